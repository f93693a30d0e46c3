#include "content/art/kit/noise.h"
#include "content/art/modeller/architecture.h"
#include "content/art/modeller/props.h"
#include "content/art/painters.h"
#include "content/art/terrain/pieces.h"

// Outcrops, ores, the marble quarry and rubble.
namespace art {
namespace {

Material veined(Colour rock, Colour vein, Colour fleck) {
    return Material([=, stone = rough_stone(rock).pattern](Vec3 p, Vec3 normal) {
        const float seam = std::abs(noise(p.x * 5, p.y * 5, p.z * 8) - 0.5f);
        if (seam < 0.025f) return vein;
        return seam < 0.05f ? fleck : stone(p, normal);
    });
}

// Eight outcrops of one tile, four of two and two of three.
Sprite outcrop(int index, const Material& stone) {
    const int tiles = index < 8 ? 1 : index < 12 ? 2 : 3;
    const float middle = tiles / 2.f;
    Dice dice(index);
    Model rocks;
    for (int i = 0; i < 3 + 3 * tiles * tiles; ++i) {
        const float reach = i == 0 ? 0 : std::sqrt(dice.between(0.2f, 1));
        const float size = (0.17f + 0.15f * tiles) * (1 - 0.58f * reach) * dice.between(0.8f, 1.1f);
        const Vec3 centre =
            Vec3{middle, middle, 0.3f * size} + turned(137.5f * (i + index))({reach * (middle - size), 0, 0});
        rocks.lump(centre, {size, size, size * dice.between(0.9f, 1.5f)}, stone, 11 * index + i, true);
    }
    if (index % 3 == 0) rocks.add(bush(index, kOlive), at(tiles - 0.2f, tiles - 0.25f) * scaled(0.8f));
    const auto gravel = [=](float x, float y) { return rgb(0xB0A484) * (1 + 0.3f * speckle(x, y, index)); };
    return tile_sprite(tiles, yard(tiles, gravel), rocks);
}

// Each level of the quarry lies a few pixels below the one around it.
Sprite quarry(PatternTable table, int piece, int level) {
    constexpr float kLedge = 0.26f, kWallDepth = 0.14f;
    const NeighbourSamples higher = piece < 6 ? NeighbourSamples{} : piece_neighbours(table, piece);
    const auto floor = [=](int depth, float x, float y) {
        const float vein = smooth_step(0.04f, 0, std::abs(tile_grain(x, y, 3, piece) - 0.12f));
        const Colour stone = depth == 0 ? kMarble * (1 + 0.05f * speckle(x, y, piece)) : paving(kMarble, 2)(x, y);
        return mix(stone, rgb(0x8C98AC), 0.4f * vein + 0.25f * tile_grain(x, y, 2, piece)) * (1 - 0.07f * depth);
    };
    // Unworked marble breaks through the ground in slabs.
    Model slabs;
    Dice dice(piece);
    for (int i = 0; level == 0 && piece < 6 && i < piece % 3; ++i) {
        const float size = dice.between(0.14f, 0.26f);
        slabs.lump({dice.between(0.3f, 0.7f), dice.between(0.3f, 0.7f), 0}, {size, size, 0.55f * size}, marble(),
                   piece + i, true);
    }
    const Ground ground = [=, land = open_land(piece)](float x, float y) {
        const float inside = distance_to_neighbours(higher, x, y);
        if (level == 0)
            return mix(land(x, y), floor(0, x, y), smooth_step(0.2f, 0.3f, inside + 0.3f * wobble(x, y, piece)));
        if (inside < kLedge) return floor(level - 1, x, y);
        const bool on_wall = distance_to_neighbours(higher, x - kWallDepth, y - kWallDepth) < kLedge;
        return floor(level, x, y) * (on_wall ? 0.72f : 1);
    };
    return tile_sprite(1, ground, slabs);
}

Sprite rubble(int index) {
    Dice dice(index + 50);
    Model ruin;
    for (int i = 0; i < 9; ++i) {
        const Vec3 place{dice.between(0.18f, 0.82f), dice.between(0.18f, 0.82f), 0.02f};
        const float size = dice.between(0.05f, 0.13f);
        ruin.lump(place, {size, size, 0.8f * size},
                  rough_stone(i % 4 == 0 ? kTerracotta
                              : i % 2    ? kLimestone
                                         : kGreyStone),
                  i, true);
    }
    ruin.add(Model().rod({-0.3f, 0, 0.03f}, {0.3f, 0, 0.16f}, 0.025f, rgb(0x33271F)),
             at(0.5f, 0.5f) * turned(70.f * index));
    if (index % 3 == 0) ruin.box({0.2f, 0.18f, 0.6f, 0.28f}, 0, 0.26f, masonry(kLimestone * 0.85f));
    const auto ashes = [=](float x, float y) { return rgb(0x7C7060) * (1 + 0.4f * speckle(x, y, index)); };
    return tile_sprite(1, yard(1, ashes), ruin);
}

}  // namespace

void paint_rocks(Gallery& gallery) {
    const auto paint = [&](ImageGroup group, const Material& stone) {
        gallery.paint(group, [=](int index) { return outcrop(index, stone); });
    };
    paint(ImageGroup::Rock, rough_stone(rgb(0xACA698)));
    paint(ImageGroup::CliffRock, rough_stone(rgb(0xCDBB98)));
    paint(ImageGroup::CopperRock, veined(rgb(0x9A7458), rgb(0x3FB898), rgb(0xD87A3A)));
    paint(ImageGroup::SilverRock, veined(rgb(0x868C98), rgb(0xFFFFFF), rgb(0xB4C4DC)));
    gallery.paint(ImageGroup::QuarryTop, [](int i) { return quarry(PatternTable::QuarryEdge, i, 0); });
    gallery.paint(ImageGroup::QuarryMiddle, [](int i) { return quarry(PatternTable::QuarryInterior, i, 1); });
    gallery.paint(ImageGroup::QuarryDeep, [](int i) { return quarry(PatternTable::QuarryInterior, i, 2); });
    gallery.paint(ImageGroup::Rubble, rubble);
}

}  // namespace art
