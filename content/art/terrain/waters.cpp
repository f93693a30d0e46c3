#include "content/art/kit/noise.h"
#include "content/art/painters.h"
#include "content/art/terrain/pieces.h"

// Sea, shores, beaches, marsh and lava. The shore runs through the water tile, so the land beside it needs no pieces.
namespace art {
namespace {

constexpr int kWaterFrames = 6;
constexpr int kFirstShorePiece = 8;
constexpr int kBorderPieces = 15;
constexpr float kWaterline = 0.42f;

float frame_phase(int frame) { return static_cast<float>(frame % kWaterFrames) / kWaterFrames; }

NeighbourSamples land_around(int piece) {
    return piece < kFirstShorePiece ? NeighbourSamples{} : piece_neighbours(PatternTable::Shore, piece);
}

// From `land` over wet sand and foam into the shallows.
Ground shore(NeighbourSamples neighbours, Ground land, int seed) {
    return [=, beach = sand(seed), water = shallow_water(hash01(seed))](float x, float y) {
        const float clean = distance_to_neighbours(neighbours, x, y);
        const float out = clean + 0.8f * clean * (1 - clean) * wobble(x, y, seed);
        const Colour dry = mix(land(x, y), beach(x, y), smooth_step(0.06f, 0.22f, out + 0.16f * speckle(x, y, seed)));
        const Colour wet = dry * mix(1, 0.82f, smooth_step(kWaterline - 0.12f, kWaterline, out));
        const Colour shallows = mix(rgb(0x8AD2C4), water(x, y), smooth_step(kWaterline, 0.95f, out));
        const float foam = smooth_step(0.06f, 0.01f, std::abs(out - kWaterline - 0.03f)) * (0.7f + speckle(x, y, seed));
        return mix(out < kWaterline ? wet : shallows, kWhite, 0.85f * foam);
    };
}

Ground deep_water(int index) {
    constexpr int kOpenSea = kBorderPieces - 1;
    const int piece = index % kBorderPieces;
    const float phase = frame_phase(index / kBorderPieces);
    const NeighbourSamples shallows =
        piece == kOpenSea ? NeighbourSamples{} : piece_neighbours(PatternTable::Border, piece);
    return [=, shallow = shallow_water(phase)](float x, float y) {
        const Colour deep = mix(rgb(0x1A64A4), rgb(0x6FB4DC), 0.1f + 0.5f * ripples(x, y, phase));
        return mix(shallow(x, y), deep, smooth_step(0, 1, distance_to_neighbours(shallows, x, y)));
    };
}

// Grass that thins out towards the sand.
Ground bank(int piece) {
    return [=, beach = piece_neighbours(PatternTable::Border, piece), grass = scrub_land(0.5f, piece),
            dunes = sand(piece)](float x, float y) {
        const float inland =
            distance_to_neighbours(beach, x, y) + 0.3f * wobble(x, y, piece) + 0.4f * speckle(x, y, piece);
        return mix(dunes(x, y), grass(x, y), smooth_step(0.2f, 0.7f, inland));
    };
}

// Water whose shore is grassy on one side, and turns to sand at one end. Each side has a straight shore and two
// corners, each with the sand first against the clock and then with it.
Ground bank_meets_sand(int piece) {
    constexpr Compass kGrassySides[] = {kSouth, kWest, kNorth, kEast};
    const int grassy = kGrassySides[piece / 6];
    const int sandy = grassy + (piece % 2 ? 2 : 6);
    NeighbourSamples land;
    land.set(grassy, true);
    land.set(sandy & 7, piece % 6 >= 2);
    const auto ground = [=, grass = open_land(piece), dunes = sand(piece)](float x, float y) {
        return mix(dunes(x, y), grass(x, y), smooth_step(0.2f, 0.8f, distance_to(sandy, x, y)));
    };
    return shore(land, ground, piece);
}

Ground beach(int index) {
    constexpr int kFirstBank = 6, kFirstMeeting = 18, kFirstBankRoad = 42;
    if (index < kFirstBank) return sand(index);
    if (index < kFirstMeeting) return bank(index - kFirstBank);
    if (index < kFirstBankRoad) return bank_meets_sand(index - kFirstMeeting);
    const int piece = 2 * (index - kFirstBankRoad);
    const bool runs_north = piece % 4 == 0;
    return [=, ground = bank(piece), track = trodden_earth(index)](float x, float y) {
        return mix(track(x, y) * 0.92f, ground(x, y), smooth_step(0.24f, 0.32f, std::abs((runs_north ? x : y) - 0.5f)));
    };
}

Sprite marsh(NeighbourSamples land, float reed_height, int seed) {
    const auto wetness = [=](float x, float y) {
        const float inside = distance_to_neighbours(land, x, y);
        return inside * (1 + 0.8f * wobble(x, y, seed));
    };
    const auto ground = [=, firm = scrub_land(0.3f, seed)](float x, float y) {
        const Colour pools = mix(rgb(0x5A7A44), rgb(0x4F8C88), smooth_step(-0.05f, 0.1f, tile_grain(x, y, 5, seed)));
        return mix(firm(x, y), pools * (1 + 0.16f * speckle(x, y, seed)), smooth_step(0.12f, 0.45f, wetness(x, y)));
    };
    Dice dice(seed);
    Model reeds;
    for (int stalk = 0; stalk < 46; ++stalk) {
        const Vec3 foot{dice.between(0.08f, 0.92f), dice.between(0.08f, 0.92f), 0};
        const Vec3 tip =
            foot + Vec3{dice.between(-0.04f, 0.04f), dice.between(-0.04f, 0.04f), reed_height * dice.between(0.6f, 1)};
        if (wetness(foot.x, foot.y) > 0.4f)
            reeds.limb(foot, tip, 0.017f, 0.009f, mix(rgb(0x6E9C40), kStraw, dice.between(0, 0.8f)));
    }
    return tile_sprite(1, ground, reeds);
}

// The game lays the edge pieces over the ground, and darkens all of them as the flow cools.
Sprite lava(int index) {
    constexpr int kFrames = 6;
    // Plates of dark crust float on the flow, with the melt glowing through the cracks between them. While the lava is
    // hot the game keeps only the red of it, so the light of the cracks against the dark of the plates carries it.
    const auto molten = [=](float x, float y) {
        const float cracks =
            std::abs(0.7f * tiling_noise(x * 4, y * 4, 4, 5) + 0.3f * tiling_noise(x * 8, y * 8, 8, 3) - 0.5f);
        const float veins = std::abs(tiling_noise(x * 8, y * 8, 8, 9) - 0.5f);
        const float pulse = 0.015f * std::sin(kFullTurn * (frame_phase(index) + x + y));
        const float glow = std::max(smooth_step(0.09f, 0.02f, cracks + pulse), 0.6f * smooth_step(0.05f, 0.01f, veins));
        const Colour plate = mix(rgb(0x2E1A16), rgb(0x6A3422), 0.5f + 0.8f * (speckle(x, y, index) - 0.5f));
        const Colour melt = mix(rgb(0xE8501A), rgb(0xFFD848), smooth_step(0.5f, 1, glow));
        return mix(plate, melt, glow);
    };
    const Sprite flow = tile_sprite(1, molten);
    if (index < kFrames) return flow;
    const Image cover = tile_sprite(1, [=, edge = piece_neighbours(PatternTable::Lava, index)](float x, float y) {
                            return kWhite * (distance_to_neighbours(edge, x, y) + 0.2f * wobble(x, y, index));
                        }).image;
    return cutout(Image::from(cover.width(), cover.height(), [&](int x, int y) {
        const float inside = cover.get(x, y).colour.r;
        return Pixel{mix(rgb(0x30201C), flow.image.get(x, y).colour, smooth_step(0.25f, 0.5f, inside)),
                     inside > 0.2f ? 1.f : 0.f};
    }));
}

}  // namespace

void paint_waters(Gallery& gallery) {
    gallery.paint(ImageGroup::Water, [](int i) {
        return tile_sprite(1, i < kFirstShorePiece ? shallow_water(frame_phase(i)) : shore(land_around(i), sand(i), i));
    });
    gallery.paint(ImageGroup::Shore,
                  [](int i) { return tile_sprite(1, shore(land_around(i), scrub_land(0.3f, i), i)); });
    gallery.paint(ImageGroup::DeepWater, [](int i) { return tile_sprite(1, deep_water(i)); });
    gallery.paint(ImageGroup::Beach, [](int i) { return tile_sprite(1, beach(i)); });
    gallery.paint(ImageGroup::Marsh,
                  [](int i) { return marsh(land_around(i), i < kFirstShorePiece ? 0.1f : 0.24f, i); });
    gallery.paint(ImageGroup::MarshGrown, [](int i) { return marsh({}, 0.42f, i); });
    gallery.paint(ImageGroup::Lava, lava);
}

}  // namespace art
