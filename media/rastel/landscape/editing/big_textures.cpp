#include <span>

#include "media/rastel/bitmap/access.h"
#include "media/rastel/landscape/dice.h"
#include "media/rastel/landscape/grid.h"
#include "media/rastel/landscape/texture_table.h"

using namespace qv;

namespace {

TextureList tiles_of(const BigTexture& big) { return {big.tiles, big.columns * big.rows}; }

int cut_tiles(BigTexture& big, Device3D* device, Bitmap* bitmap, int size) {
    const Grid<Texture*> tiles{{big.columns, big.rows}, big.tiles};
    for (const Point tile : by_rows(tiles.all())) {
        if (const int status = call(device->methods->createTexture, &tiles[tile], device, size, size, QV_FORMAT_555, 1))
            return status;
        Bitmap* level = tiles[tile]->levelBitmaps[0];
        if (const int status =
                call(level->methods->bltCopy, level, 0, 0, bitmap, tile.x * size, tile.y * size, size, size))
            return status;
    }
    return QV_OK;
}

// The tiles are appended to the table unless the first of them is there.
int find_tiles(Landscape& land, const BigTexture& big, TextureRange& tiles) {
    tiles = {find_texture(land, big.tiles[0]), tiles_of(big).count};
    if (tiles.first_entry == land.textureCount) return append_textures(land, tiles_of(big), tiles);
    return tiles.count > LS_MOST_TEXTURES - tiles.first_entry ? QV_TooManyTextures : QV_OK;
}

struct BlockLayer {
    TextureMap numbers;
    TextureRange material;
    Rect area;
    StandardRandom& random;

    bool is_free(Point point) const { return contains(area, point) && material.holds(numbers[point]); }

    bool wants(const BigTexture& big, const Rect& block, bool is_last) const {
        if (!big.wholeBlocksOnly) return is_last || random.below(kPercentOutcomes) <= big.chance;
        for (const Point point : by_rows(block)) {
            if (!is_free(point)) return false;
        }
        return random.below(kPercentOutcomes) < big.chance;
    }

    void lay(const BigTexture& big, TextureRange tiles, bool is_last) const {
        for (int y = area.y; y < area.y + area.height; y += big.rows) {
            for (int x = area.x; x < area.x + area.width; x += big.columns) {
                const Rect block{x, y, big.columns, big.rows};
                if (!wants(big, block, is_last)) continue;
                for (const Point point : by_rows(block)) {
                    if (is_free(point)) numbers[point] = tiles.number((point.y - y) * big.columns + point.x - x);
                }
            }
        }
    }
};

}  // namespace

int LS_createBigTexture(BigTexture** out, int columns, int rows) {
    if (is_bad_write_ptr(out) || columns < 1 || rows < 1) return QV_IllegalParameter;
    Owned<BigTexture> big = allocate_record<BigTexture>();
    Owned<Texture*[]> tiles = allocate_zeroed<Texture*>(std::int64_t{columns} * rows);
    if (!big || !tiles) return QV_OutOfMemory;
    *big = {columns, rows, tiles.release(), false, 0};
    *out = big.release();
    return QV_OK;
}

int LS_createBigTextureBitmap(BigTexture** out, Device3D* device, Bitmap* bitmap, int tileSize) {
    if (any_bad(out, device, bitmap) || tileSize < 1) return QV_IllegalParameter;
    if (bitmap->width % tileSize != 0 || bitmap->height % tileSize != 0) return QV_IllegalSize;
    BigTexture* big = nullptr;
    if (const int status = LS_createBigTexture(&big, bitmap->width / tileSize, bitmap->height / tileSize))
        return status;
    if (const int status = cut_tiles(*big, device, bitmap, tileSize)) {
        LS_deleteBigTexture(big, true);
        return status;
    }
    *out = big;
    return QV_OK;
}

int LS_deleteBigTexture(BigTexture* big, bool deleteTiles) {
    if (is_bad_write_ptr(big)) return QV_IllegalParameter;
    for (Texture*& tile : std::span(big->tiles, tiles_of(*big).count)) {
        if (!deleteTiles || !tile) continue;
        if (const int status = call(tile->ownerDevice->methods->deleteTexture, tile)) return status;
        tile = nullptr;
    }
    heap_delete(big->tiles);
    heap_delete(big);
    return QV_OK;
}

int LS_setMaterialBigTextureCount(Material* material, int count) {
    if (is_bad_write_ptr(material) || count < 0) return QV_IllegalParameter;
    Owned<BigTexture*[]> list = allocate_zeroed<BigTexture*>(count);
    if (!list && count > 0) return QV_OutOfMemory;
    std::copy_n(material->bigTextures, std::min(material->bigTextureCount, count), list.get());
    heap_delete(material->bigTextures);
    material->bigTextures = list.release();
    material->bigTextureCount = count;
    return QV_OK;
}

int LS_setMaterialBigTextures(Material* material, int first, BigTexture* const* list, int count) {
    if (any_bad(material, list) || first < 0 || count < 1 || count > material->bigTextureCount - first)
        return QV_IllegalParameter;
    const std::span added(list, count);
    if (std::any_of(added.begin(), added.end(), is_bad_write_ptr)) return QV_IllegalParameter;
    std::copy(added.begin(), added.end(), material->bigTextures + first);

    std::int64_t total = 0;
    for (const BigTexture* big : added) total += tiles_of(*big).count;
    int next = material->textureCount;
    if (const int status = grow_table(*material, total)) return status;
    for (const BigTexture* big : added) {
        if (const int status = fill_table(material, next, tiles_of(*big), 0, 0)) return status;
        next += tiles_of(*big).count;
    }
    return QV_OK;
}

int LS_setBigTextures(Landscape* landscape, uint32_t seed, const Material* material, int x, int z, int w, int h) {
    if (any_bad(landscape, material)) return QV_IllegalParameter;
    const std::span list(material->bigTextures, material->bigTextureCount);
    if (std::any_of(list.begin(), list.end(), is_bad_write_ptr)) return QV_IllegalParameter;
    StandardRandom random(seed);
    const TextureMap numbers = textures_of(*landscape);
    const BlockLayer layer{numbers, range_of(*material), numbers.moved_area(x, z, w, h), random};
    for (std::size_t i = 0; i < list.size(); ++i) {
        TextureRange tiles;
        if (const int status = find_tiles(*landscape, *list[i], tiles)) return status;
        layer.lay(*list[i], tiles, i + 1 == list.size());
    }
    return QV_OK;
}
