#include "game/map/terrain/patterns.h"

#include <array>
#include <string_view>
#include <vector>

#include "game/shell/base/hooks/view.h"

// The painter of the terrain images links this file too, so it calls nothing of the game but view_orientation().

namespace orvo {

namespace {

struct Pieces {
    std::array<std::uint8_t, 4> offsets;
    std::uint8_t variants = 1;
};

// A pattern has a character for each neighbour, clockwise from north: 'S' set, '-' clear, '.' either. A row stands for
// `turns` rows, each a quarter turn further than the last.
struct Shape {
    std::string_view pattern;
    int turns;
};

struct Row {
    Shape shape;
    Pieces pieces;
};

// Four tables share these patterns.
struct OutlineRow {
    Shape shape;
    Pieces shore, lava, quarry, wall;
};

// clang-format off
constexpr OutlineRow kOutlines[] = {
    {{"S.S.S.S.", 1}, {{79, 79, 79, 79}},    {{77, 77, 77, 77}},    {{37, 37, 37, 37}},   {{26, 26, 26, 26}}},
    {{"S.S.S.-.", 4}, {{47, 46, 45, 44}},    {{45, 44, 43, 42}},    {{59, 58, 51, 50}},   {{15, 10, 5, 16}}},
    {{"S.-.S.-.", 2}, {{40, 42, 40, 42}, 2}, {{38, 40, 38, 40}, 2}, {{57, 56, 57, 56}},   {{1, 4, 1, 4}}},
    {{"S.S.---.", 4}, {{32, 28, 24, 36}, 4}, {{30, 26, 22, 34}, 4}, {{10, 6, 18, 14}},    {{10, 7, 5, 12}}},
    {{"S.S.-S-.", 4}, {{77, 76, 75, 78}},    {{75, 74, 73, 76}},    {{54, 53, 52, 55}},   {{10, 22, 5, 12}}},
    {{"S.-----.", 4}, {{16, 12, 8, 20}, 4},  {{14, 10, 6, 18}, 4},  {{7, 19, 15, 11}, 3}, {{3, 2, 1, 4}}},
    {{"S.-S---.", 4}, {{69, 66, 63, 72}},    {{67, 64, 61, 70}},    {{41, 38, 47, 44}},   {{22, 24, 1, 4}}},
    {{"S.---S-.", 4}, {{70, 67, 64, 73}},    {{68, 65, 62, 71}},    {{42, 39, 48, 45}},   {{25, 22, 1, 4}}},
    {{"S.-S-S-.", 4}, {{71, 68, 65, 74}},    {{69, 66, 63, 72}},    {{43, 40, 49, 46}},   {{22, 22, 1, 4}}},
    {{"-S-S-S-S", 1}, {{62, 62, 62, 62}},    {{60, 60, 60, 60}},    {{22, 22, 22, 22}},   {{22, 22, 22, 22}}},
    {{"-S-S-S--", 4}, {{60, 59, 58, 61}},    {{58, 57, 56, 59}},    {{26, 25, 24, 23}},   {{22, 22, 23, 22}}},
    {{"-S---S--", 2}, {{48, 49, 48, 49}},    {{46, 47, 46, 47}},    {{32, 31, 32, 31}},   {{17, 18, 17, 18}}},
    {{"-S-S----", 4}, {{56, 55, 54, 57}},    {{54, 53, 52, 55}},    {{27, 30, 29, 28}},   {{22, 21, 19, 22}}},
    {{"-S------", 4}, {{52, 51, 50, 53}},    {{50, 49, 48, 51}},    {{34, 36, 35, 33}},   {{21, 20, 19, 22}}},
    {{"--------", 1}, {{0, 0, 0, 0}, 6},     {{0, 0, 0, 0}, 6},     {{0, 0, 0, 0}, 6},    {{0, 0, 0, 0}}},
};

constexpr Row kCrack[] = {
    {{"S.S.S.S.", 1}, {{29, 29, 29, 29}}},
    {{"S.S.S.-.", 4}, {{25, 28, 27, 26}}},
    {{"S.S.-.-.", 4}, {{8, 14, 12, 10}, 2}},
    {{"S.-.S.-.", 2}, {{0, 4, 0, 4}, 4}},
    {{"S.-.-.-.", 4}, {{16, 22, 18, 20}, 2}},
    {{"-.-.-.-.", 1}, {{24, 24, 24, 24}}},
    {{"........", 1}, {{24, 24, 24, 24}}},
};

constexpr Row kBorder[] = {
    {{"S.S.S.S.", 1}, {{14, 14, 14, 14}, 6}},
    {{"S.S.S.-.", 4}, {{14, 14, 14, 14}, 6}},
    {{"S.-.S.-.", 2}, {{14, 14, 14, 14}, 6}},
    {{"S.S.S.-.", 4}, {{14, 14, 14, 14}, 6}},
    {{"S.S.---.", 4}, {{1, 7, 5, 3}}},
    {{"S.-----.", 4}, {{0, 6, 4, 2}}},
    {{"-S---S--", 2}, {{12, 13, 12, 13}}},
    {{"-S------", 4}, {{8, 11, 10, 9}}},
    {{"--------", 1}, {{14, 14, 14, 14}, 6}},
};

constexpr Row kQuarryEdge[] = {
    {{"S.S.S.S.", 1}, {{0, 0, 0, 0}, 6}},
    {{"S.S.S.-.", 4}, {{0, 0, 0, 0}, 6}},
    {{"S.-.S.-.", 2}, {{0, 0, 0, 0}, 6}},
    {{"S.S.S.-.", 4}, {{0, 0, 0, 0}, 6}},
    {{"S.S.---.", 4}, {{10, 6, 18, 14}}},
    {{"S.-----.", 4}, {{7, 19, 15, 11}, 3}},
    {{"S.-S---.", 4}, {{26, 33, 30, 29}}},
    {{"S.---S-.", 4}, {{27, 32, 31, 28}}},
    {{"-S------", 4}, {{23, 22, 25, 24}}},
    {{"--------", 1}, {{0, 0, 0, 0}, 6}},
};

constexpr Row kRoad[] = {
    {{"S.S.S.S.", 1}, {{17, 17, 17, 17}}},
    {{"S.S.S.-.", 4}, {{13, 16, 15, 14}}},
    {{"S.S.-.-.", 4}, {{4, 7, 6, 5}}},
    {{"S.-.S.-.", 2}, {{0, 1, 0, 1}}},
    {{"S.-.-.-.", 4}, {{8, 11, 10, 9}}},
    {{"-.-.-.-.", 1}, {{12, 12, 12, 12}}},
    {{"........", 1}, {{12, 12, 12, 12}}},
};

constexpr Row kWideRoadCross[] = {
    {{"S-S-S-S-", 1}, {{17, 17, 17, 17}}},
};

// The four kinds of junction are listed together for each quarter turn.
constexpr Row kWideRoadJunctions[] = {
    {{"S-S-S.-.", 4}, {{13, 16, 15, 14}}},
    {{"SSSSS.-.", 4}, {{18, 21, 20, 19}}},
    {{"S-SSS.-.", 4}, {{26, 33, 32, 31}}},
    {{"SSS-S.-.", 4}, {{30, 29, 28, 27}}},
};

constexpr Row kWideRoad[] = {
    {{"SSS.---.", 4}, {{22, 25, 24, 23}}},
    {{"S-S-SSSS", 4}, {{34, 37, 36, 35}}},
    {{"S-S-S-SS", 4}, {{38, 41, 40, 39}}},
    {{"SSSSS-SS", 4}, {{42, 45, 44, 43}}},
    {{"SSS-SSS-", 2}, {{46, 47, 46, 47}}},
    {{"S.S.-.-.", 4}, {{4, 7, 6, 5}}},
    {{"S.-.S.-.", 2}, {{0, 1, 0, 1}}},
    {{"S.-.-.-.", 4}, {{8, 11, 10, 9}}},
    {{"--------", 1}, {{12, 12, 12, 12}}},
    {{"SSSSSSSS", 1}, {{48, 48, 48, 48}}},
    {{"........", 1}, {{12, 12, 12, 12}}},
};

constexpr Row kAvenue[] = {
    {{"S-S-S-S-", 1}, {{0, 0, 0, 0}}},
    {{"SSS-S-S-", 4}, {{1, 4, 3, 2}}},
    {{"SSSSS-S-", 4}, {{7, 6, 5, 8}}},
    {{"S-SSS-SS", 1}, {{10, 9, 10, 9}}},
    {{"SSSSSSS-", 4}, {{14, 13, 11, 12}}},
    {{"-.SSSSS.", 4}, {{23, 19, 31, 27}}},
    {{"-.S-S-S.", 4}, {{26, 22, 34, 30}}},
    {{"-.S-SSS.", 4}, {{24, 20, 32, 28}}},
    {{"-.SSS-S.", 4}, {{25, 21, 33, 29}}},
    {{"-.-.SSS.", 4}, {{39, 37, 35, 41}}},
    {{"-.-.S-S.", 4}, {{40, 38, 36, 42}}},
    {{"S.-.S.-.", 2}, {{43, 44, 43, 44}}},
    {{"-.-.-.S.", 4}, {{48, 47, 46, 45}}},
    {{"........", 1}, {{15, 15, 15, 15}}},
};
// clang-format on

using Rows = std::vector<PatternRow>;

void add_turn(Rows& rows, Shape shape, Pieces pieces, int turn) {
    PatternRow row{0, 0, {}, pieces.variants};
    for (int direction = 0; direction < kDirectionCount; ++direction) {
        const int bit = 1 << ((direction + 2 * turn) & 7);
        if (shape.pattern[direction] == 'S') row.set |= bit;
        if (shape.pattern[direction] == '-') row.clear |= bit;
    }
    for (int view = 0; view < 4; ++view) row.offsets[(view + turn) & 3] = pieces.offsets[view];
    rows.push_back(row);
}

void add_turns(Rows& rows, Shape shape, Pieces pieces) {
    for (int turn = 0; turn < shape.turns; ++turn) add_turn(rows, shape, pieces, turn);
}

Rows expand(std::span<const Row> source) {
    Rows rows;
    for (const Row& row : source) add_turns(rows, row.shape, row.pieces);
    return rows;
}

Rows expand_wide_road() {
    Rows rows = expand(kWideRoadCross);
    for (int turn = 0; turn < 4; ++turn) {
        for (const Row& row : kWideRoadJunctions) add_turn(rows, row.shape, row.pieces, turn);
    }
    for (const Row& row : kWideRoad) add_turns(rows, row.shape, row.pieces);
    return rows;
}

Rows expand(Pieces OutlineRow::*column) {
    Rows rows;
    for (const OutlineRow& row : kOutlines) add_turns(rows, row.shape, row.*column);
    return rows;
}

constexpr int kSampleSets = 256;
constexpr std::int8_t kNoRow = -1;

// There are only 256 sets of samples, so each one's row is looked up once.
class Matcher {
public:
    explicit Matcher(PatternTable table) : rows_(pattern_rows(table)) {
        first_fit_.fill(kNoRow);
        last_fit_.fill(kNoRow);
        for (int bits = 0; bits < kSampleSets; ++bits) {
            for (std::size_t index = 0; index < rows_.size(); ++index) {
                if (!rows_[index].fits({static_cast<std::uint8_t>(bits)})) continue;
                last_fit_[bits] = static_cast<std::int8_t>(index);
                if (first_fit_[bits] == kNoRow) first_fit_[bits] = last_fit_[bits];
            }
        }
        reset_cycles();
    }

    void reset_cycles() { cycles_.assign(rows_.size(), 0); }

    std::optional<PatternMatch> match(NeighbourSamples samples, int seed, bool from_end) {
        const int index = (from_end ? last_fit_ : first_fit_)[samples.bits];
        if (index == kNoRow) return std::nullopt;
        const PatternRow& row = rows_[index];
        if (seed < 0) seed = cycles_[index] = (cycles_[index] + 1) % row.variants;
        return PatternMatch{row.offsets[(view_orientation() / 2) & 3], seed % row.variants};
    }

private:
    std::span<const PatternRow> rows_;
    std::vector<int> cycles_;
    std::array<std::int8_t, kSampleSets> first_fit_;
    std::array<std::int8_t, kSampleSets> last_fit_;
};

std::vector<Matcher> prepare_pattern_tables() {
    std::vector<Matcher> prepared;
    for (int table = 0; table < static_cast<int>(PatternTable::Count); ++table)
        prepared.emplace_back(static_cast<PatternTable>(table));
    return prepared;
}

std::vector<Matcher> matchers = prepare_pattern_tables();

}  // namespace

std::span<const PatternRow> pattern_rows(PatternTable table) {
    // In the order of PatternTable.
    static const Rows tables[] = {expand(&OutlineRow::shore),
                                  expand(&OutlineRow::lava),
                                  expand(&OutlineRow::quarry),
                                  expand(&OutlineRow::wall),
                                  expand(kCrack),
                                  expand(kBorder),
                                  expand(kQuarryEdge),
                                  expand(kRoad),
                                  expand_wide_road(),
                                  expand(kAvenue)};
    return tables[static_cast<int>(table)];
}

std::optional<PatternMatch> match_neighbour_pattern(PatternTable table, NeighbourSamples samples, int seed,
                                                    bool from_end) {
    return matchers[static_cast<int>(table)].match(samples, seed, from_end);
}

PatternMatch match_or_first(PatternTable table, NeighbourSamples samples, int seed) {
    return match_neighbour_pattern(table, samples, seed).value_or(PatternMatch{});
}

void reset_pattern_cycles() {
    for (Matcher& matcher : matchers) matcher.reset_cycles();
}

}  // namespace orvo
