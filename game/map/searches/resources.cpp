#include "game/map/searches/resources.h"

#include <algorithm>
#include <vector>

#include "game/figures/tile_chains.h"
#include "game/map/routes/route_search.h"
#include "game/map/terrain/neighbours.h"
#include "game/map/terrain/regrowth.h"

namespace orvo {

namespace {

constexpr int kGathererAtWork = 8;  // the action of a figure that cuts or digs

bool is_ore(TerrainFlags kind) { return kind == TERRAIN_COPPER_ROCK || kind == TERRAIN_SILVER_ROCK; }

bool has_figure_of_type(int tile, FigureType type) {
    for (const Figure& figure : figures_on_tile(tile)) {
        if (figure.type == type) return true;
    }
    return false;
}

// A quarry is dug in terraces: no tile goes a level deeper before all its neighbours have come down to it.
bool quarry_tile_may_be_dug(int tile, bool lenient) {
    const int level = grids.regrowth[tile];
    if (level == kFullyGrown) return all_neighbours_have_flags(tile, TERRAIN_REGROWING);
    if (level == 0 || (level == kQuarryMiddleLevel && !lenient))
        return count_samples(sample_regrowth_at_most(tile, level)) == kDirectionCount;
    return true;
}

// The places that one route search looks for.
class Batch {
public:
    Batch(TilePos from, TerrainFlags kind) : from_(from), kind_(kind) {}

    void add(int stand, int resource) {
        stands_.push_back(stand);
        resources_.push_back(resource);
    }

    bool is_full() const {
        const std::size_t most_from_one_tile = is_ore(kind_) ? kDirectionCount : 1;
        return stands_.size() + most_from_one_tile > kResourceBatch;
    }

    std::optional<ResourceSite> search_and_empty() {
        if (stands_.empty()) return std::nullopt;
        const int found = kind_ == TERRAIN_REGROWING ? can_reach_any_19c(from_.x, from_.y, stands_)
                                                     : can_reach_any_11d(from_.x, from_.y, stands_);
        if (found != 0) return ResourceSite{tile_pos(stands_[found - 1]), tile_pos(resources_[found - 1])};
        stands_.clear();
        resources_.clear();
        return std::nullopt;
    }

private:
    TilePos from_;
    TerrainFlags kind_;
    std::vector<int> stands_;
    std::vector<int> resources_;
};

// Row by row over the playable part of the area, until `test(tile)` holds.
template <class Test>
void any_playable_tile(TileRect area, Test test) {
    area = area.clamped();
    for (int y = area.y0; y <= area.y1; ++y) {
        const int end = std::min(area.x1 + 1, row_end_x[y]);
        for (int x = std::max(area.x0, row_first_x[y]), tile = tile_index(x, y); x < end; ++x, ++tile) {
            if (test(tile)) return;
        }
    }
}

void add_places_beside_rock(Batch& batch, int rock) {
    if (rock_tile_being_mined(rock, FIG_MINER)) return;
    for (int direction = next_standing_tile(rock, -1); direction >= 0;
         direction = next_standing_tile(rock, direction)) {
        const int stand = rock + direction_offsets[direction];
        if (figures[grids.first_figure[stand]].type != FIG_MINER) batch.add(stand, rock);
    }
}

}  // namespace

int next_standing_tile(int tile, int after) {
    for (int direction = after + 1; direction < kDirectionCount; ++direction) {
        const int beside = tile + direction_offsets[direction];
        const bool walkable = grids.movement_classes[beside] & (OVER_LEVEL_ROADS | MOVE_OPEN);
        if (walkable && grids.building_id[beside] == 0 && grids.height[beside] == grids.height[tile]) return direction;
    }
    return -1;
}

bool rock_tile_being_mined(int tile, int figure_type) {
    for (const int offset : direction_offsets) {
        for (const Figure& figure : figures_on_tile(tile + offset)) {
            if (figure.type == figure_type && figure.action == kGathererAtWork) return true;
        }
    }
    return false;
}

std::optional<ResourceSite> search_terrain_resource(int x, int y, int min_level, TerrainFlags kind, TileRect area,
                                                    bool lenient) {
    const bool for_miner = is_ore(kind) || kind == TERRAIN_REGROWING;
    if (!for_miner && !regrowth_state.trees_reachable) return std::nullopt;
    const TerrainFlags mask = (is_ore(kind) ? TERRAIN_ROCK_MASK : kind) | TERRAIN_OUTSIDE_MAP;

    Batch batch({x, y}, kind);
    std::optional<ResourceSite> site;
    any_playable_tile(area, [&](int tile) {
        if ((grids.terrain[tile] & mask) != kind) return false;
        if (has_figure_of_type(tile, for_miner ? FIG_MINER : FIG_WOODCUTTER)) return false;
        if (grids.regrowth[tile] < min_level) return false;
        if (is_ore(kind)) {
            add_places_beside_rock(batch, tile);
        } else if (kind != TERRAIN_REGROWING || quarry_tile_may_be_dug(tile, lenient)) {
            batch.add(tile, tile);
        }
        if (batch.is_full()) site = batch.search_and_empty();
        return site.has_value();
    });
    if (!site) site = batch.search_and_empty();

    if (!site && kind == TERRAIN_TREES) regrowth_state.trees_reachable = 0;
    if (!site && is_ore(kind)) regrowth_state.rock_search_failed = 1;
    return site;
}

std::optional<ResourceSite> find_route_on_terrain(int x, int y, int min_level, TerrainFlags kind, bool lenient) {
    return search_terrain_resource(x, y, min_level, kind, whole_map(), lenient);
}

}  // namespace orvo
