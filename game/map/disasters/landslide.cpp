// A slide raises the ground at the foot of a slope by one step, and lowers as many tiles of the slope.

#include "game/map/disasters/landslide.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>

#include "game/economy/buildings/fire.h"
#include "game/map/construction/undo.h"
#include "game/map/editor/brush.h"
#include "game/map/routes/route_grids.h"
#include "game/map/terrain/heights.h"
#include "game/map/terrain/neighbours.h"
#include "game/shell/base/random.h"

namespace orvo {

LandslideSites landslide_sites;

namespace {

constexpr int kShortestSlide = 2;
constexpr int kLongestSlide = 5;
constexpr int kRefreshMargin = 3;

// A slide that threatens something makes a better event.
constexpr int kBuildingScoreFactor = 10;
constexpr int kRoadScoreFactor = 3;
constexpr int kSteepnessFactor = 3;

constexpr TerrainFlags kFirmGround = TERRAIN_ROCK | TERRAIN_WATER | TERRAIN_LAVA_ZONE | TERRAIN_FLOOD_ZONE |
                                     TERRAIN_BEACH | TERRAIN_REGROWING | TERRAIN_MARSH | TERRAIN_LAVA |
                                     TERRAIN_QUAKE_ZONE | TERRAIN_DEEP_WATER | TERRAIN_MONUMENT_GROUND;
constexpr TerrainFlags kLostOnCliffs =
    TERRAIN_TREES | TERRAIN_ROCK_MASK | TERRAIN_WATER | TERRAIN_ROAD | TERRAIN_SCRUB | TERRAIN_MEADOW | TERRAIN_RUBBLE;

int height_of(int tile) { return grids.height[tile]; }
bool is_outside(int tile) { return terrain_has(tile, TERRAIN_OUTSIDE_MAP); }

// Whether the tile may change: it and its neighbours are loose ground, and these lie between the two heights.
bool can_shift(int tile, int lowest, int highest) {
    const auto hinders = [&](int at) {
        return terrain_has(at, kFirmGround) || height_of(at) < lowest || height_of(at) > highest;
    };
    return !terrain_has(tile, kFirmGround) && count_samples(sample_neighbours(tile, hinders)) == 0;
}

void destroy_building_at(int tile) {
    if (grids.building_id[tile] != 0) building_destroy_at_tile(tile_x(tile), tile_y(tile), tile);
}

void set_landslide_tile(int tile, int height) {
    grids.terrain[tile] &= ~TERRAIN_ROAD;
    destroy_building_at(tile);
    grids.height[tile] = height;
}

void clear_blocked_ground(TileRect area) {
    for_each_tile(area, [](int, int, int tile) {
        if (terrain_has(tile, TERRAIN_BLOCKED) && !terrain_has(tile, TERRAIN_RUBBLE)) destroy_building_at(tile);
    });
    for_each_tile(area, [](int, int, int tile) {
        if (terrain_has(tile, TERRAIN_BLOCKED)) grids.terrain[tile] &= ~kLostOnCliffs;
    });
}

struct Outcome {
    int score = 0;  // 0: there is no such slide
    int direction = 0;
    TileRect box;
    bool hits_road = false;
    bool hits_building = false;
};

// Works out one slide, and with `apply` carries it out. Rows run up the slope, columns across it.
class Slide {
public:
    Slide(int tile, int direction, int length, bool apply)
        : site_(tile),
          along_(direction_offsets[direction]),
          across_(direction_offsets[(direction + DIR_E) % kDirectionCount]),
          length_(length),
          foot_height_(height_of(tile)),
          peak_(foot_height_),
          apply_(apply) {
        outcome_.direction = direction;
        outcome_.box = TileRect::around(tile_x(tile), tile_y(tile), 0);
    }

    Outcome run() {
        if (!meets_slope() || !bury_plain() || !bury_foot() || !strip_slope()) return {};
        const int factor = outcome_.hits_building ? kBuildingScoreFactor : outcome_.hits_road ? kRoadScoreFactor : 1;
        outcome_.score = std::max((peak_ - foot_height_) * balance_ * kSteepnessFactor / top_row_ * factor, 0);
        return outcome_;
    }

private:
    struct Column {
        int next_row = 0;  // 0 until its slope is found
        int level = 0;
    };

    int tile_at(int row, int column) const { return site_ + row * along_ + column * across_; }
    Column& column_at(int column) { return columns_[column + length_]; }

    // Rules out most tiles of a map at a glance.
    bool meets_slope() const {
        for (int row = 1; row <= length_; ++row) {
            if (height_of(tile_at(row, 0)) > foot_height_) return true;
        }
        return false;
    }

    void shift(int tile, int height) {
        const auto [x, y] = tile_pos(tile);
        TileRect& box = outcome_.box;
        box = {std::min(box.x0, x), std::min(box.y0, y), std::max(box.x1, x), std::max(box.y1, y)};
        outcome_.hits_road |= terrain_has(tile, TERRAIN_ROAD);
        outcome_.hits_building |= grids.building_id[tile] != 0;
        if (apply_) set_landslide_tile(tile, height);
    }

    bool bury(int tile) {
        if (is_outside(tile) || height_of(tile) != foot_height_ || !can_shift(tile, foot_height_ - 1, UINT8_MAX))
            return false;
        ++raised_;
        shift(tile, foot_height_ + 1);
        return true;
    }

    // The half disc on the side away from the slope.
    bool bury_plain() {
        for (int row = -length_; row <= 0; ++row) {
            const int half_width = static_cast<int>(std::sqrt(length_ * length_ - row * row));
            for (int column = -half_width; column <= half_width; ++column) {
                if (!bury(tile_at(row, column))) return false;
            }
        }
        return true;
    }

    // The flat tiles between the site and the slope, which every column must meet.
    bool bury_foot() {
        for (int row = 1; row <= length_; ++row) {
            for (int column = -length_; column <= length_; ++column) {
                const int tile = tile_at(row, column);
                if (column_at(column).next_row != 0) continue;
                if (!is_outside(tile) && height_of(tile) > foot_height_) {
                    column_at(column) = {row, foot_height_ + 1};
                    ++balance_;
                } else if (!bury(tile)) {
                    return false;
                }
            }
        }
        return balance_ == width();
    }

    bool strip_slope() {
        while (raised_ > 0) {
            for (int column = -length_; column <= length_; ++column) {
                if (!strip_next_tile(column)) return false;
            }
            if (balance_ < -width()) return false;
        }
        return true;
    }

    bool strip_next_tile(int number) {
        Column& column = column_at(number);
        top_row_ = std::max(top_row_, column.next_row);
        const int tile = tile_at(column.next_row++, number);
        const int height = height_of(tile);
        peak_ = std::max(peak_, height);
        if (is_outside(tile) || height < column.level) return false;
        if (height == column.level) {
            --balance_;
            return true;
        }
        if (!can_shift(tile, 0, height + 1)) return false;
        --raised_;
        ++balance_;
        column.level = height - 1;
        shift(tile, height - 1);
        return true;
    }

    int width() const { return 2 * length_ + 1; }

    const int site_;
    const int along_;
    const int across_;
    const int length_;
    const int foot_height_;
    int peak_;
    const bool apply_;
    std::array<Column, 2 * kLongestSlide + 1> columns_{};
    int raised_ = 0;   // tiles that the slope has yet to supply
    int balance_ = 0;  // rises with every step up the slope, falls with every flat tile on it
    int top_row_ = 0;
    Outcome outcome_;
};

// The best of the four directions; chance decides between equals.
Outcome evaluate_site(int tile, int length) {
    Outcome best;
    int ties = 0;
    for (const int direction : kEdgeDirections) {
        const Outcome outcome = Slide(tile, direction, length, false).run();
        if (outcome.score > best.score) {
            best = outcome;
            ties = 0;
        } else if (outcome.score != 0 && outcome.score == best.score && random_next() % ++ties == 0) {
            best = outcome;
        }
    }
    return best;
}

bool overlap(const LandslideBox& a, const LandslideBox& b) {
    return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
}

// Of sites that overlap, only the best is kept.
void add_candidate(std::deque<LandslideSite>& candidates, const LandslideSite& site) {
    for (auto other = candidates.begin(); other != candidates.end();) {
        if (!overlap(other->box, site.box)) {
            ++other;
        } else if (other->score < site.score) {
            other = candidates.erase(other);
        } else {
            return;
        }
    }
    candidates.push_front(site);
}

void keep_if_among_best(const LandslideSite& site) {
    auto& [site_count, sites] = landslide_sites;
    if (site_count < kMaxLandslideSites) {
        sites[site_count++] = site;
    } else if (LandslideSite* worst = std::ranges::min_element(sites, {}, &LandslideSite::score);
               worst->score < site.score) {
        *worst = site;
    }
}

// The sites come from a file.
bool is_sound(const LandslideSite& site) {
    return site.length >= kShortestSlide && site.length <= kLongestSlide && grids.terrain.holds(site.tile) &&
           !is_index_outside_playable_area(site.tile);
}

void settle_ground(TileRect area) {
    recompute_terrain_rect(area);
    clear_blocked_ground(area);
    refresh_tree_area(area);
    recompute_terrain_rect(area);
    refresh_ground_area(area);
    clear_blocked_ground(area);
    recompute_land_routes(area);
}

}  // namespace

void scan_landslide_sites() {
    std::deque<LandslideSite> candidates;
    for (int length = kLongestSlide; length >= kShortestSlide && candidates.empty(); --length) {
        for_each_playable_tile([&](int, int, int tile) {
            const Outcome outcome = evaluate_site(tile, length);
            if (outcome.score == 0) return;
            const auto [x0, y0, x1, y1] = outcome.box;
            add_candidate(candidates, {tile, outcome.direction, length, outcome.score, {x0, y0, x1, y1}, 0});
        });
    }
    landslide_sites.site_count = 0;  // the records beyond the count are left as they are
    for (const LandslideSite& site : candidates) keep_if_among_best(site);
}

void settle_loaded_landslide_sites() {
    auto& [site_count, sites] = landslide_sites;
    site_count = std::clamp(site_count, 0, kMaxLandslideSites);
    for (LandslideSite& site : sites) site.reserved_32 = 0;
}

int apply_best_site() {
    auto& [site_count, sites] = landslide_sites;
    site_count = std::clamp(site_count, 0, kMaxLandslideSites);
    const LandslideSite* chosen = nullptr;
    Outcome best;
    for (int i = 0; i < site_count; ++i) {
        if (!is_sound(sites[i])) continue;
        const Outcome outcome = evaluate_site(sites[i].tile, sites[i].length);
        if ((!outcome.hits_road && !outcome.hits_building) || outcome.score <= best.score) continue;
        chosen = &sites[i];
        best = outcome;
    }
    if (chosen == nullptr) return 0;

    Slide(chosen->tile, best.direction, chosen->length, true).run();
    settle_ground(best.box.grown(kRefreshMargin));
    cancel_pending_undo();  // it would copy the old terrain back over the new heights
    return chosen->tile;
}

}  // namespace orvo
