#include "media/rastel/landscape/dice.h"
#include "media/rastel/landscape/shapes/round_area.h"
#include "media/rastel/landscape/texture_table.h"

using namespace qv;

namespace {

// A single texture costs no draw.
std::int16_t pick(TextureRange textures, StandardRandom& random) {
    return textures.count == 1 ? textures.number(0) : textures.any(random);
}

struct Spot {
    Point point;
    std::int16_t number;
};

Spot left_spot(const Rect& half, TextureRange textures, StandardRandom& random) {
    const int y = half.y + random.below(half.height), x = half.x + random.below(half.width);
    return {{x, y}, pick(textures, random)};
}

Spot right_spot(const Rect& half, TextureRange textures, StandardRandom& random) {
    const int x = half.x + random.below(half.width);
    const std::int16_t number = pick(textures, random);
    return {{x, half.y + random.below(half.height)}, number};
}

struct Spreader {
    Landscape& land;
    StandardRandom& random;
    TextureRange textures;
    TextureList filter;

    bool qualifies(Point point) const {
        if (!filter.textures) return true;
        const int number = textures_of(land)[point];
        return has_entry_for(land, number) &&
               std::count(filter.textures, filter.textures + filter.count, land.textures[number - 1]) > 0;
    }

    bool has_room(const Rect& half) const {
        constexpr int kReach = StdRandomSource::kLargest + 1;
        for (const Point point :
             by_rows({half.x, half.y, std::min(half.width, kReach), std::min(half.height, kReach)})) {
            if (qualifies(point)) return true;
        }
        return false;
    }

    void spread(const Rect& half, int spots, decltype(left_spot) draw_spot) const {
        for (int painted = 0; painted < spots && has_room(half); ++painted) {
            Spot spot;
            do spot = draw_spot(half, textures, random);
            while (!qualifies(spot.point));
            textures_of(land)[spot.point] = spot.number;
        }
    }
};

}  // namespace

int LS_createBasicTextureMap(Landscape* landscape, uint32_t seed, Texture* const* textures, int count) {
    if (any_bad(landscape, textures) || count < 1) return QV_IllegalParameter;
    if (count > LS_MOST_TEXTURES) return QV_TooManyTextures;
    NewTable table(count);
    if (!table) return QV_OutOfMemory;
    std::copy_n(textures, count, table.textures.get());
    table.install_in(*landscape);

    StandardRandom random(seed);
    const TextureMap numbers = textures_of(*landscape);
    for (int y = 0; y < numbers.height; ++y) {
        for (const int first_column : {0, 1}) {
            for (int x = first_column; x < numbers.width; x += 2) numbers[{x, y}] = pick({0, count}, random);
        }
    }
    return QV_OK;
}

int LS_spreadExtendedTextures(Landscape* landscape, uint32_t seed, Texture* const* textures, int count, int spots,
                              int x, int z, int w, int h, Texture* const* filterTextures, int filterCount) {
    if (any_bad(landscape, textures) || count < 1 || filterCount < 0) return QV_IllegalParameter;
    if ((filterTextures || filterCount > 0) && is_bad_read_ptr(filterTextures)) return QV_IllegalParameter;
    const Rect area = size_of(*landscape).clipped_area(x, z, w, h);
    if (area.empty()) return QV_OK;

    StandardRandom random(seed);
    Spreader spreader{*landscape, random, {}, {filterTextures, filterCount}};
    if (const int status = append_textures(*landscape, {textures, count}, spreader.textures)) return status;
    const int half = area.width / 2;
    spreader.spread({area.x, area.y, std::max(half, 1), area.height}, spots / 2, left_spot);
    spreader.spread({area.x + half, area.y, area.width - half, area.height}, spots - spots / 2, right_spot);
    return QV_OK;
}

int LS_texturateRoundArea(Landscape* landscape, uint32_t seed, int centreX, int centreZ, int innerRadius,
                          int outerRadius, int variation, Texture* const* textures, int count) {
    if (is_bad_write_ptr(landscape) || is_bad_read_ptr(textures)) return QV_IllegalParameter;
    const TextureMap numbers = textures_of(*landscape);
    const RoundArea area{{centreX, centreZ}, innerRadius, outerRadius, variation};
    if (const int status = check_round_area(numbers, area)) return status;
    if (count < 1) return QV_IllegalParameter;

    StandardRandom random(seed);
    TextureRange appended;
    if (const int status = append_textures(*landscape, {textures, count}, appended)) return status;
    const WorkMask disc(numbers);
    if (!disc) return QV_OutOfMemory;
    if (const int status = mark_round_area(disc, random.source(), area)) return status;
    for (int y = 0; y < disc.height; ++y) {
        for (int x = disc.width - 1; x >= 0; --x) {
            if (disc[{x, y}]) numbers[{x, y}] = pick(appended, random);
        }
    }
    return QV_OK;
}
