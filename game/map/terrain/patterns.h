#pragma once

#include <optional>
#include <span>

#include "game/map/terrain/neighbours.h"

namespace orvo {

// The tables that choose a tile's picture from its neighbours. Each says what a set sample stands for.
enum class PatternTable {
    Shore,           // not water, or not marsh
    Lava,            // not lava
    QuarryInterior,  // not part of this level of the quarry
    Wall,            // neither wall nor gate
    Crack,           // part of the crack
    Border,          // not deep water; or, on a beach's bank, beach
    QuarryEdge,      // not quarry
    Road,            // road
    WideRoad,        // road; these pieces also fill the corners between roads
    Avenue,          // road, avenue or boulevard
    Count
};

struct PatternRow {
    std::uint8_t set;         // the samples that must be set
    std::uint8_t clear;       // the samples that must not be
    std::uint8_t offsets[4];  // into the image group, for each quarter turn of the view
    std::uint8_t variants;    // images that follow each offset

    constexpr bool fits(NeighbourSamples samples) const {
        return (samples.bits & set) == set && (samples.bits & clear) == 0;
    }
};

struct PatternMatch {
    int offset = 0;
    int variant = 0;

    constexpr int piece() const { return offset + variant; }
};

// In place of a seed: each match of a row takes that row's next variant.
constexpr int kCycleVariants = -1;

std::span<const PatternRow> pattern_rows(PatternTable table);

// The first row that fits (the last with `from_end`), for the current view rotation. `seed` picks the variant.
std::optional<PatternMatch> match_neighbour_pattern(PatternTable table, NeighbourSamples samples, int seed,
                                                    bool from_end = false);
// The same, with the first piece when no row fits.
PatternMatch match_or_first(PatternTable table, NeighbourSamples samples, int seed);
void reset_pattern_cycles();

}  // namespace orvo
