#include "game/map/terrain/cliff_rules.h"

#include <array>
#include <string_view>

namespace orvo {

namespace {

using enum CliffShape;

// A pattern gives, for each neighbour clockwise from north, how much higher it is: '0', '1', '2', '~' for at most one
// step up or down, '*' for anything. The rule stands for its quarter turns too, which are tried in the order given.
struct Rule {
    std::string_view pattern;
    std::string_view turns;
    int raise;
    CliffShape shape = None;
};

// clang-format off
constexpr Rule kRules[] = {
    {"11112222", "0123", 1},
    {"11100221", "0123", 1},
    {"00021*00", "0123", 0, StepLeft},
    {"000*1200", "0123", 0, StepRight},
    {"2*2*2*2*", "0",    2},
    {"*2*2*2*2", "0",    2},
    {"222**2**", "0123", 2},
    {"**2***2*", "01",   2},
    {"***2***2", "01",   2},
    {"2*****22", "0123", 0, TallNook},
    {"*1*1*1*1", "0",    1},
    {"1*1*1*1*", "0",    1},
    {"111~~1~~", "0123", 1},
    {"~~1~~~1~", "01",   1},
    {"~~~1~~~1", "01",   1},
    {"*1*1*1**", "0123", 1},
    {"1*****11", "0123", 0, Nook},
    {"**020***", "0123", 0, TallCorner},
    {"**010***", "0123", 0, Corner},
    {"**0*2*0*", "0123", 0, Tall},
    {"**0~1~0*", "0123", 0, Ramp},
    {"**0~1~0*", "0123", 0, Low},
    {"**121***", "0123", 1},
    {"**122***", "0123", 1},
    {"**221***", "0123", 1},
    {"**211***", "0123", 1},
    {"**112***", "0123", 1},
    {"**011***", "0123", 0, Low},
    {"****110*", "1230", 0, Ramp},
    {"****110*", "1230", 0, Low},
    {"1*****10", "0123", 1},
    {"11*00000", "0",    1},
    {"*****001", "0",    1},
    {"1*****00", "0",    1},
};
// clang-format on

using Rises = std::array<int, kDirectionCount>;

bool fits(std::string_view pattern, int turns, const Rises& rises) {
    for (int direction = 0; direction < kDirectionCount; ++direction) {
        const char wanted = pattern[direction];
        const int rise = rises[(direction + 2 * turns) & 7];
        if (wanted == '~' ? std::abs(rise) > 1 : wanted != '*' && rise != wanted - '0') return false;
    }
    return true;
}

struct Match {
    const Rule* rule = nullptr;
    int turns = 0;
};

Match first_rule_for(int tile) {
    Rises rises;
    for (int direction = 0; direction < kDirectionCount; ++direction) {
        rises[direction] = grids.height[tile + direction_offsets[direction]] - grids.height[tile];
    }
    if (*std::max_element(rises.begin(), rises.end()) <= 0) return {};
    for (const Rule& rule : kRules) {
        if (rule.shape == Ramp && !terrain_has(tile, TERRAIN_RAMP)) continue;
        for (const char turns : rule.turns) {
            if (fits(rule.pattern, turns - '0', rises)) return {&rule, turns - '0'};
        }
    }
    return {};
}

CliffShape eased_shape(int tile, Cliff cliff) {
    switch (cliff.shape) {
        case Corner: return SlopeCorner;
        case Nook: return SlopeNook;
        case Ramp: return LongRamp;
        case Low: {
            const int left = direction_offsets[(cliff.direction() + DIR_W) & 7];
            const bool on_left = terrain_has(tile + left, TERRAIN_CLIFF_RAMP);
            const bool on_right = terrain_has(tile - left, TERRAIN_CLIFF_RAMP);
            if (on_left) return on_right ? Slope : SlopeEndA;
            return on_right ? SlopeEndB : LoneSlope;
        }
        default: return cliff.shape;
    }
}

}  // namespace

int Cliff::direction() const {
    return shape == Corner || shape == SlopeCorner ? opposite_direction(2 * turns) : 2 * turns;
}

TerrainFlags Cliff::flags() const {
    switch (shape) {
        case None: return 0;
        case StepLeft:
        case StepRight:
        case Tall:
        case TallCorner:
        case TallNook: return TERRAIN_BLOCKED | TERRAIN_STEEP_CLIFF;
        case Corner:
        case Nook:
        case SlopeCorner:
        case SlopeNook: return TERRAIN_BLOCKED | TERRAIN_STEEP_CLIFF | TERRAIN_LOW_CLIFF;
        default: return TERRAIN_BLOCKED;
    }
}

Cliff match_cliff_rules(int tile) {
    Match match = first_rule_for(tile);
    for (; match.rule && match.rule->raise > 0; match = first_rule_for(tile)) {
        if (grids.height[tile] >= kMaxHeight) return {};
        grids.height[tile] = static_cast<std::uint8_t>(std::min(grids.height[tile] + match.rule->raise, kMaxHeight));
    }
    if (!match.rule) return {};
    Cliff cliff{match.rule->shape, static_cast<std::uint8_t>(match.turns)};
    if (terrain_has(tile, TERRAIN_CLIFF_RAMP)) cliff.shape = eased_shape(tile, cliff);
    return cliff;
}

}  // namespace orvo
