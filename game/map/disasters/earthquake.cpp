// An earthquake breaks the ground of its zone into rock, from its point outward or from the map's border inward.

#include "game/map/disasters/disaster_zone.h"
#include "game/map/terrain/tile_images.h"
#include "game/scenario/phrases/phrase_ids.h"
#include "game/shell/base/hooks/effects.h"
#include "game/shell/base/random.h"

namespace orvo {
namespace {

constexpr DisasterKind kEarthquake{
    .event_kind = EVENT_EARTHQUAKE,
    .alert_category = 1,
    .zone_flag = TERRAIN_QUAKE_ZONE,
    .phrase_base = PHRASE_quake_title,
    .ticks_per_layer = 20,
    .sound = UiEffect::Earthquake,
    .after_spreading = DISASTER_FINISHED,
};

constexpr TerrainFlags kSwallowed =
    TERRAIN_TREES | TERRAIN_ROCK_MASK | TERRAIN_WATER | TERRAIN_ROAD | TERRAIN_SCRUB | TERRAIN_MEADOW | TERRAIN_RUBBLE;

// The quake's tiles show no effect of their own, but the draws that would choose them are made all the same, so
// that the game's random numbers run as they always have.
constexpr int kFewestTremors = 5;
constexpr int kTremorSpread = 4;
constexpr int kTremorOdds = 4;

class QuakeZone final : public DisasterZone {
public:
    QuakeZone(int slot, TilePos origin) : DisasterZone(kEarthquake, slot, origin) {}

private:
    void apply(const DisasterTile& tile, Change) override {
        destroy_building_on(tile);
        grids.structure_piece[tile.index] = 0;
        grids.terrain[tile.index] = (grids.terrain[tile.index] & ~kSwallowed) | TERRAIN_ROCK;
        grids.tile_marks[tile.index] |= MARK_QUAKE;

        refresh_routes_around(tile);
        refresh_shores_and_roads_around(tile);
        refresh_lava_images_rect(tile.within(1));
        refresh_quake_rock_images_rect(tile.within(2));
        // The dust was once drawn in one of two sizes; the draw stays so that the random sequence does, but the
        // debris carries no value.
        random_next();
        spawn_effects_k0_in_square(tile.pos.x, tile.pos.y, 1, false);
        remove_figures_on(tile);
    }

    void spawn_effects(const DisasterTileGroup& group, int) override {
        if (group.empty()) return;
        random_position_in(group);
        if (static_cast<int>(group.size()) <= kFewestTremors + random_next() % kTremorSpread) random_next();
    }

    void spawn_random_effect(const DisasterTileGroup& group) override { draw_for_rare_tremor(group); }
    void spawn_seed_effect(const DisasterTileGroup& group) override { draw_for_rare_tremor(group); }

    static void draw_for_rare_tremor(const DisasterTileGroup& group) {
        if (random_next() % kTremorOdds != 0 || group.empty()) return;
        random_position_in(group);
    }
};

}  // namespace

std::unique_ptr<DisasterZone> make_quake_zone(int slot, TilePos origin) {
    return std::make_unique<QuakeZone>(slot, origin);
}

}  // namespace orvo
