// A landscape's data block: a header, the three maps, and four columns with a value for each texture entry.

#include <bit>
#include <cstring>

#include "media/rastel/landscape/grid.h"
#include "media/rastel/landscape/record.h"
#include "media/rastel/landscape/texture_table.h"

using namespace qv;

namespace {

static_assert(std::endian::native == std::endian::little, "numbers are copied into blocks as they lie in memory");

struct LandscapeData {
    std::uint32_t size;
    QV_Vector position;
    QV_Vector scale;
    std::int32_t width;
    std::int32_t height;
    std::int32_t colourMode;
    std::int32_t textureCount;
};
static_assert(sizeof(LandscapeData) == 68);

constexpr std::int64_t kTagBytes = sizeof(LandscapeTextureEntry::tag);
constexpr std::int64_t kInfoBytes = sizeof(LandscapeTextureEntry::info);

// Where each section begins.
struct Layout {
    explicit Layout(const LandscapeData& header) {
        // More points than this fit no block, and would overflow the sums.
        const std::int64_t points = std::min<std::int64_t>(std::int64_t{header.width} * header.height, UINT32_MAX);
        const std::int64_t entries = header.textureCount;
        colours = heights + points;
        numbers = colours + points * shades_per_point(header.colourMode);
        flags = numbers + points * sizeof(std::int16_t);
        alphas = flags + entries * sizeof(std::uint32_t);
        tags = alphas + entries;
        infos = tags + entries * kTagBytes;
        end = infos + entries * kInfoBytes;
    }

    std::int64_t heights = sizeof(LandscapeData), colours, numbers, flags, alphas, tags, infos, end;
};

// Calls `copy(array, offset, bytes)` for each section that is one of the landscape's arrays.
template <class Copy>
void for_each_array(const Landscape& land, const Layout& at, Copy copy) {
    copy(land.heightMap, at.heights, at.colours - at.heights);
    copy(land.colourMap, at.colours, at.numbers - at.colours);
    copy(land.textureMap, at.numbers, at.flags - at.numbers);
    if (land.textureCount == 0) return;
    copy(land.textureFlags, at.flags, at.alphas - at.flags);
    copy(land.textureAlpha, at.alphas, at.tags - at.alphas);
}

bool read_header(LandscapeData& header, const void* block, std::uint32_t size) {
    if (size < sizeof header) return false;
    std::memcpy(&header, block, sizeof header);
    return header.size == size && header.width >= 0 && header.height >= 0 && header.textureCount >= 0;
}

bool is_bad_list(const LandscapeTextureEntry* list, int count) {
    return count < 0 || (count > 0 && is_bad_read_ptr(list));
}

}  // namespace

int LS_convertToData(const Landscape* landscape, void** blockOut, uint32_t* sizeOut, const LandscapeTextureEntry* list,
                     int listCount) {
    if (any_bad(landscape, blockOut, sizeOut) || is_bad_list(list, listCount)) return QV_IllegalParameter;
    const Landscape& land = *landscape;
    LandscapeData header{0, land.position, land.scale, land.width, land.height, land.colourMode, land.textureCount};
    const Layout at(header);
    Owned<std::uint8_t[]> block = allocate<std::uint8_t>(at.end);
    if (!block) return QV_OutOfMemory;
    header.size = static_cast<std::uint32_t>(at.end);

    const auto write = [&](const void* from, std::int64_t offset, std::int64_t bytes) {
        std::memcpy(&block[offset], from, bytes);
    };
    write(&header, 0, sizeof header);
    for_each_array(land, at, write);
    for (int i = 0; i < land.textureCount; ++i) {
        const auto* record = std::find_if(list, list + listCount, [&](const LandscapeTextureEntry& candidate) {
            return candidate.texture == land.textures[i];
        });
        if (record == list + listCount) return QV_TextureNotFound;
        write(&record->tag, at.tags + i * kTagBytes, kTagBytes);
        write(record->info, at.infos + i * kInfoBytes, kInfoBytes);
    }
    *blockOut = block.release();
    *sizeOut = header.size;
    return QV_OK;
}

int LS_getTextureListFromData(const void* block, uint32_t size, LandscapeTextureEntry** listOut, int* countOut) {
    if (any_bad(block, listOut, countOut)) return QV_IllegalParameter;
    LandscapeData header;
    if (!read_header(header, block, size)) return QV_FileHeaderDestroyed;
    const Layout at(header);
    if (at.end != size) return QV_FileHeaderDestroyed;

    auto list = allocate_zeroed<LandscapeTextureEntry>(header.textureCount);
    if (!list && header.textureCount > 0) return QV_OutOfMemory;
    const auto* bytes = static_cast<const std::uint8_t*>(block);
    for (int i = 0; i < header.textureCount; ++i) {
        std::memcpy(&list[i].tag, bytes + at.tags + i * kTagBytes, kTagBytes);
        std::memcpy(list[i].info, bytes + at.infos + i * kInfoBytes, kInfoBytes);
    }
    *listOut = list.release();
    *countOut = header.textureCount;
    return QV_OK;
}

int LS_createFromData(Landscape** out, Device3D* device, const void* block, uint32_t size,
                      const LandscapeTextureEntry* list, int listCount) {
    if (any_bad(out, block) || is_bad_list(list, listCount)) return QV_IllegalParameter;
    LandscapeData header;
    if (!read_header(header, block, size) || Layout(header).end != size) return QV_FileHeaderDestroyed;
    if (is_bad_write_ptr(device)) return QV_IllegalParameter;
    const Layout at(header);

    // The landscape is made first, as a plain creation would make it; the texture table comes after.
    OwnedLandscape land;
    if (const int status = create_landscape(land, device, header.width, header.height, header.colourMode))
        return status;
    if (header.textureCount > LS_MOST_TEXTURES) return QV_TooManyTextures;
    if (listCount != header.textureCount) return QV_IllegalParameter;
    if (const int status = resize_table(*land, header.textureCount)) return status;
    land->position = header.position;
    land->scale = header.scale;
    for_each_array(*land, at, [&](void* to, std::int64_t offset, std::int64_t bytes) {
        std::memcpy(to, static_cast<const std::uint8_t*>(block) + offset, bytes);
    });
    for (const int number : textures_of(*land)) {
        if (number < 0) return QV_FileHeaderDestroyed;
    }
    for (int i = 0; i < listCount; ++i) {
        if (is_bad_write_ptr(list[i].texture)) return QV_TextureNotFound;
        land->textures[i] = list[i].texture;
    }
    *out = land.release();
    return QV_OK;
}
