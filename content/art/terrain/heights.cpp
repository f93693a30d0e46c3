#include "content/art/painters.h"
#include "content/art/terrain/hillside.h"
#include "content/art/terrain/pieces.h"
#include "content/art/terrain/roads.h"

// Cliffs, ramps and slopes. Each lies on the lower tile and climbs to the higher one beside it.
namespace art {
namespace {

// Paints image `index` of a piece that rises towards a side or a corner.
using Shape = std::function<Sprite(Compass rises, int index, int seed)>;

constexpr int kClockwise = 1;
constexpr int kAnticlockwise = -1;

// The sides of a slope that meet a cliff, as seen facing uphill.
struct Flanks {
    bool clockwise = false;
    bool anticlockwise = false;
};
constexpr Flanks kClockwiseFlank{true, false};
constexpr Flanks kAnticlockwiseFlank{false, true};
constexpr Flanks kBothFlanks{true, true};

enum class Track { None, Dirt, Paved };

// The land beside a hill may be bare or deep in scrub, so its pieces take a middling scrub that sits well by either.
Ground hill_cover(int seed) {
    constexpr float kHillScrub = 0.4f;
    return scrub_land(kHillScrub, seed);
}

float climb_to(int direction, float x, float y) { return 1 - distance_to(direction, x, y); }
float climb_from(int direction, float x, float y) { return distance_to(direction + 4, x, y); }

// From the foot (0) to the brow (1): scree, a craggy face with a ledge, and a level top.
float cliff_profile(float climb, float x, float y, int seed) {
    const float crags = 0.5f * wobble(x, y, seed) + 0.16f * tile_grain(x, y, 14, seed);
    const float t = climb + 4 * climb * (1 - climb) * crags;
    return 0.1f * smooth_step(0, 0.4f, t) + 0.45f * smooth_step(0.26f, 0.48f, t) + 0.45f * smooth_step(0.5f, 0.74f, t);
}

// An even rise that turns into the cliff beside it; `climb` and `cliff_climb` differ where the slope is the longer.
float flanked(Flanks flanks, int rises, float climb, float cliff_climb, float x, float y, float tiles, int seed) {
    const auto nearness = [&](bool flanked_here, int turn) {
        return flanked_here ? smooth_step(0.2f, 0.02f, distance_to(rises + 2 * turn, x / tiles, y / tiles) * tiles) : 0;
    };
    const float cliff =
        std::max(nearness(flanks.clockwise, kClockwise), nearness(flanks.anticlockwise, kAnticlockwise));
    return mix(climb, cliff_profile(clamp01(cliff_climb), x, y, seed), cliff);
}

Ground with_track(Track track, int rises, int seed) {
    const Ground surface = track == Track::Paved  ? paved_surface()
                           : track == Track::Dirt ? gravel_surface(seed)
                                                  : hill_cover(seed);
    return [=, land = hill_cover(seed)](float x, float y) {
        return mix(surface(x, y), land(x, y), smooth_step(0.3f, 0.36f, std::abs(distance_to(rises + 2, x, y) - 0.5f)));
    };
}

Shape crag(std::function<float(int rises, float x, float y, int seed)> height) {
    return [=](Compass rises, int, int seed) {
        return hillside_sprite(
            1, [&](float x, float y) { return height(rises, x, y, seed); }, hill_cover(seed), seed);
    };
}

Shape cliff(int steps) {
    return crag([=](int rises, float x, float y, int seed) {
        return steps * cliff_profile(climb_to(rises, x, y), x, y, seed);
    });
}

Shape nook(int steps) {
    return crag([=](int rises, float x, float y, int seed) {
        return steps * cliff_profile(climb_from(rises, x, y), x, y, seed);
    });
}

// One step up along a side, and a second at one of its corners.
Shape stepped_cliff(int turn) {
    return crag([=](int rises, float x, float y, int seed) {
        return cliff_profile(climb_to(rises, x, y), x, y, seed) +
               cliff_profile(climb_to(rises + turn, x, y), x, y, seed);
    });
}

Shape ramp(Track track) {
    return [=](Compass rises, int, int seed) {
        const auto height = [&](float x, float y) {
            const float climb = climb_to(rises, x, y);
            return flanked(kBothFlanks, rises, climb, climb, x, y, 1, seed);
        };
        return hillside_sprite(1, height, with_track(track, rises, seed), seed);
    };
}

// Two tiles long: the upper one, then the lower.
Shape long_slope(Flanks flanks, Track track = Track::None) {
    return [=](Compass rises, int lower, int seed) {
        const auto height = [&](float x, float y) {
            const float climb = climb_to(rises, x, y) - lower;
            return flanked(flanks, rises, (1 + climb) / 2, climb, x, y, 1, seed);
        };
        return hillside_sprite(1, height, with_track(track, rises, seed + lower), seed);
    };
}

Shape wide_slope(Flanks flanks) {
    return [=](Compass rises, int, int seed) {
        const auto height = [&](float x, float y) {
            const float climb = climb_to(rises, x / 2, y / 2);
            return flanked(flanks, rises, climb, 2 * climb - 1, x, y, 2, seed);
        };
        return hillside_sprite(2, height, hill_cover(seed), seed);
    };
}

Shape wide_nook() {
    return [](Compass rises, int, int seed) {
        return hillside_sprite(
            2, [&](float x, float y) { return climb_from(rises, x / 2, y / 2); }, hill_cover(seed), seed);
    };
}

}  // namespace

void paint_heights(Gallery& gallery) {
    const auto paint = [&](const Shape& shape, std::initializer_list<std::pair<ImageGroup, Compass>> groups) {
        for (const auto& entry : groups) {
            gallery.paint(entry.first,
                          [=](int index) { return shape(entry.second, index, static_cast<int>(entry.first)); });
        }
    };
    using enum ImageGroup;
    paint(cliff(1), {{CliffE, kEast},
                     {CliffE2, kEast},
                     {CliffN, kNorth},
                     {CliffN2, kNorth},
                     {CliffN3, kNorth},
                     {CliffN4, kNorth},
                     {CliffS, kSouth},
                     {CliffS2, kSouth},
                     {CliffW, kWest},
                     {CliffW2, kWest},
                     {CliffW3, kWest},
                     {CliffW4, kWest}});
    paint(cliff(2), {{TallCliffE, kEast},
                     {TallCliffE2, kEast},
                     {TallCliffN, kNorth},
                     {TallCliffN2, kNorth},
                     {TallCliffN3, kNorth},
                     {TallCliffN4, kNorth},
                     {TallCliffS, kSouth},
                     {TallCliffS2, kSouth},
                     {TallCliffW, kWest},
                     {TallCliffW2, kWest},
                     {TallCliffW3, kWest},
                     {TallCliffW4, kWest}});
    paint(cliff(1), {{CliffCornerNE, kNorthEast},
                     {CliffCornerNE2, kNorthEast},
                     {CliffCornerNW, kNorthWest},
                     {CliffCornerNW2, kNorthWest},
                     {CliffCornerSE, kSouthEast},
                     {CliffCornerSE2, kSouthEast},
                     {CliffCornerSW, kSouthWest},
                     {CliffCornerSW2, kSouthWest}});
    paint(cliff(2), {{TallCliffCornerNE, kNorthEast},
                     {TallCliffCornerNE2, kNorthEast},
                     {TallCliffCornerNW, kNorthWest},
                     {TallCliffCornerNW2, kNorthWest},
                     {TallCliffCornerSE, kSouthEast},
                     {TallCliffCornerSE2, kSouthEast},
                     {TallCliffCornerSW, kSouthWest},
                     {TallCliffCornerSW2, kSouthWest}});
    paint(nook(1),
          {{CliffNookNE, kNorthEast}, {CliffNookNW, kNorthWest}, {CliffNookSE, kSouthEast}, {CliffNookSW, kSouthWest}});
    paint(nook(2), {{TallCliffNookNE, kNorthEast},
                    {TallCliffNookNW, kNorthWest},
                    {TallCliffNookSE, kSouthEast},
                    {TallCliffNookSW, kSouthWest}});
    paint(stepped_cliff(kAnticlockwise),
          {{CliffStepLeftE, kEast}, {CliffStepLeftN, kNorth}, {CliffStepLeftS, kSouth}, {CliffStepLeftW, kWest}});
    paint(stepped_cliff(kClockwise),
          {{CliffStepRightE, kEast}, {CliffStepRightN, kNorth}, {CliffStepRightS, kSouth}, {CliffStepRightW, kWest}});
    paint(ramp(Track::None), {{RampE, kEast}, {RampN, kNorth}, {RampS, kSouth}, {RampW, kWest}});
    paint(ramp(Track::Dirt), {{RampRoadE, kEast}, {RampRoadN, kNorth}, {RampRoadS, kSouth}, {RampRoadW, kWest}});
    paint(ramp(Track::Paved), {{RampPavedE, kEast}, {RampPavedN, kNorth}, {RampPavedS, kSouth}, {RampPavedW, kWest}});
    paint(long_slope(kBothFlanks, Track::None),
          {{LongRampE, kEast}, {LongRampN, kNorth}, {LongRampS, kSouth}, {LongRampW, kWest}});
    paint(long_slope(kBothFlanks, Track::Dirt),
          {{LongRampRoadE, kEast}, {LongRampRoadN, kNorth}, {LongRampRoadS, kSouth}, {LongRampRoadW, kWest}});
    paint(long_slope(kBothFlanks, Track::Paved),
          {{LongRampPavedE, kEast}, {LongRampPavedN, kNorth}, {LongRampPavedS, kSouth}, {LongRampPavedW, kWest}});
    paint(long_slope(kBothFlanks),
          {{LoneSlopeE, kEast}, {LoneSlopeN, kNorth}, {LoneSlopeS, kSouth}, {LoneSlopeW, kWest}});
    paint(long_slope({}), {{SlopeE, kEast}, {SlopeN, kNorth}, {SlopeS, kSouth}, {SlopeW, kWest}});
    paint(long_slope(kClockwiseFlank),
          {{SlopeEndBE, kEast}, {SlopeEndBN, kNorth}, {SlopeEndBS, kSouth}, {SlopeEndBW, kWest}});
    paint(long_slope(kAnticlockwiseFlank),
          {{SlopeEndAE, kEast}, {SlopeEndAN, kNorth}, {SlopeEndAS, kSouth}, {SlopeEndAW, kWest}});
    paint(wide_slope({}), {{WideSlopeE, kEast},
                           {WideSlopeE2, kEast},
                           {WideSlopeE3, kEast},
                           {WideSlopeE4, kEast},
                           {WideSlopeN, kNorth},
                           {WideSlopeN2, kNorth},
                           {WideSlopeN3, kNorth},
                           {WideSlopeN4, kNorth},
                           {WideSlopeS, kSouth},
                           {WideSlopeS2, kSouth},
                           {WideSlopeS3, kSouth},
                           {WideSlopeS4, kSouth},
                           {WideSlopeW, kWest},
                           {WideSlopeW2, kWest},
                           {WideSlopeW3, kWest},
                           {WideSlopeW4, kWest}});
    paint(wide_slope(kClockwiseFlank),
          {{WideSlopeEndBE, kEast}, {WideSlopeEndBN, kNorth}, {WideSlopeEndBS, kSouth}, {WideSlopeEndBW, kWest}});
    paint(wide_slope(kAnticlockwiseFlank),
          {{WideSlopeEndAE, kEast}, {WideSlopeEndAN, kNorth}, {WideSlopeEndAS, kSouth}, {WideSlopeEndAW, kWest}});
    paint(wide_slope({}), {{SlopeCornerNE, kNorthEast},
                           {SlopeCornerNE2, kNorthEast},
                           {SlopeCornerNW, kNorthWest},
                           {SlopeCornerNW2, kNorthWest},
                           {SlopeCornerSE, kSouthEast},
                           {SlopeCornerSE2, kSouthEast},
                           {SlopeCornerSW, kSouthWest},
                           {SlopeCornerSW2, kSouthWest}});
    paint(wide_nook(),
          {{SlopeNookNE, kNorthEast}, {SlopeNookNW, kNorthWest}, {SlopeNookSE, kSouthEast}, {SlopeNookSW, kSouthWest}});
}

}  // namespace art
