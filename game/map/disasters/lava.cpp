// Lava pours from a crater, the map's border or a few tiles around its point, and cools where it lies.

#include <algorithm>

#include "game/map/disasters/disaster_zone.h"
#include "game/map/terrain/ground_images.h"
#include "game/map/terrain/tile_images.h"
#include "game/scenario/phrases/phrase_ids.h"
#include "game/shell/base/hooks/effects.h"
#include "game/shell/base/random.h"

namespace orvo {
namespace {

constexpr DisasterKind kLava{
    .event_kind = EVENT_LAVA,
    .alert_category = 4,
    .zone_flag = TERRAIN_LAVA_ZONE,
    .phrase_base = PHRASE_lava_title,
    .ticks_per_layer = 20,
    .sound = UiEffect::Lava,
    .after_spreading = DISASTER_COOLING,
};

constexpr TerrainFlags kBurntAway = TERRAIN_TREES | TERRAIN_ROCK_MASK | TERRAIN_WATER | TERRAIN_GARDEN | TERRAIN_ROAD |
                                    TERRAIN_SCRUB | TERRAIN_MEADOW | TERRAIN_RUBBLE;

constexpr int kTicksPerCoolingPercent = 3;
constexpr int kHotTint = 0xF863;  // full red; green and blue come back as the lava cools
constexpr int kTintSteps = 15;
constexpr int kTintGreenShift = 6;

constexpr int kVentPasses = 100;
constexpr int kVentTiles = 10;
constexpr int kVentOdds = 8;

constexpr int kFewestBubbles = 15;
constexpr int kBubbleSpread = 8;

// A crater is painted as an earthquake zone inside the lava zone.
bool is_crater(const DisasterTile& tile) { return terrain_has(tile.index, TERRAIN_QUAKE_ZONE); }

class LavaZone final : public DisasterZone {
public:
    LavaZone(int slot, TilePos origin) : DisasterZone(kLava, slot, origin) {}

    int cooling_percent() const override { return std::clamp(record().hold_periods, 0, 100); }

    int tint_colour() const override {
        const int cooled = cooling_percent() * kTintSteps / 100;
        return kHotTint | cooled | cooled << kTintGreenShift;
    }

private:
    void prepare_seeds() override {
        if (std::ranges::any_of(tiles_, is_crater)) {
            touches_edge_ = false;
            for (DisasterTile& tile : tiles_) tile.layer = is_crater(tile) ? kSeedLayer : 0;
        } else if (!touches_edge_) {
            grow_vent();
        }
    }

    // Without a crater, a crooked cluster of seeds grows out from the origin.
    void grow_vent() {
        int chosen = 0;
        for (int pass = 0; pass < kVentPasses && chosen < kVentTiles; ++pass) {
            for (DisasterTile& tile : tiles_) {
                if (random_next() % kVentOdds != 0 || !extends_vent(tile)) continue;
                tile.layer = kSeedLayer;
                ++chosen;
            }
        }
    }

    bool extends_vent(const DisasterTile& tile) {
        int seeds = 0;
        for (int direction = 0; direction < kDirectionCount; ++direction) {
            const DisasterTile* neighbour = tile_at(tile.index + direction_offsets[direction]);
            if (neighbour == nullptr) return false;
            seeds += direction % 2 == 0 && neighbour->layer == kSeedLayer;
        }
        return seeds == 1;
    }

    void step_aftermath() override {
        if (record().state == DISASTER_COOLING && step_hold(kTicksPerCoolingPercent) >= 100) {
            record().state = DISASTER_FINISHED;
        }
    }

    void apply(const DisasterTile& tile, Change) override {
        destroy_building_on(tile);
        grids.structure_piece[tile.index] = 0;
        grids.terrain[tile.index] = (grids.terrain[tile.index] & ~kBurntAway) | TERRAIN_LAVA;
        grids.tile_marks[tile.index] &= ~MARK_QUAKE;
        finish_tile(tile.index);

        refresh_routes_around(tile);
        rebuild_ground_images(tile.within(1), false, false);
        refresh_shores_and_roads_around(tile);
        refresh_lava_images_rect(tile.within(2));
        remove_figures_on(tile);
    }

    void spawn_effects(const DisasterTileGroup& group, int percent) override {
        if (group.empty()) return;
        const auto some_bubbles = [] { return kFewestBubbles + random_next() % kBubbleSpread; };
        const int size = static_cast<int>(group.size());
        const int first = random_position_in(group);
        for_run_of_tiles(group, first, size > some_bubbles() ? size : some_bubbles(), [&](const DisasterTile& tile) {
            if (tile.edge && !terrain_has(tile.index, TERRAIN_LAVA)) return;
            spawn_tile_object_effect_k1(tile.pos.x, tile.pos.y, tile.direction, percent);
        });
    }

    void spawn_random_effect(const DisasterTileGroup& group) override {
        if (group.empty()) return;
        const DisasterTile& tile = group[random_position_in(group)];
        spawn_tile_object_effect_k2(tile.pos.x, tile.pos.y, tile.direction);
    }

    void spawn_seed_effect(const DisasterTileGroup& group) override {
        if (group.empty()) return;
        const DisasterTile& tile = group[random_position_in(group)];
        spawn_tile_object_effect_k3(tile.pos.x, tile.pos.y);
    }
};

}  // namespace

std::unique_ptr<DisasterZone> make_lava_zone(int slot, TilePos origin) {
    return std::make_unique<LavaZone>(slot, origin);
}

}  // namespace orvo
