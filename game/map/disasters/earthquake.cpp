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
        spawn_effects_k0_in_square(tile.pos.x, tile.pos.y, 1, false, 1 + random_next() % 2);
        remove_figures_on(tile);
    }
};

}  // namespace

std::unique_ptr<DisasterZone> make_quake_zone(int slot, TilePos origin) {
    return std::make_unique<QuakeZone>(slot, origin);
}

}  // namespace orvo
