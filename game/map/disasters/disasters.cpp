#include "game/map/disasters/disasters.h"

#include <array>
#include <bitset>

#include "game/map/disasters/disaster_zone.h"
#include "game/scenario/scenario_settings.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/random.h"
#include "game/shell/base/sprite_groups.h"

namespace orvo {

Slots<DisasterSlot, kDisasterSlots> disaster_slots;
bool any_disaster_active;

namespace {

constexpr int kLavaFrames = 5;
constexpr int kRepeatedDrawBudget = 10000;

std::array<std::unique_ptr<DisasterZone>, kDisasterSlots> zones;
Grid<std::uint8_t> lava_overlays;

DisasterZone* zone_in(int slot) { return disaster_slots.holds(slot) ? zones[slot].get() : nullptr; }
const DisasterZone* zone_of_tile(int tile) { return zone_in(disaster_slot_of_tile(tile)); }

std::unique_ptr<DisasterZone> make_zone(int slot) {
    if (!scenario.disaster_points.is_set(slot)) return nullptr;
    const TilePos origin = scenario.disaster_points.at(slot);
    const int tile = tile_index(origin);
    if (terrain_has(tile, TERRAIN_QUAKE_ZONE)) return make_quake_zone(slot, origin);
    if (terrain_has(tile, TERRAIN_LAVA_ZONE)) return make_lava_zone(slot, origin);
    return terrain_has(tile, TERRAIN_FLOOD_ZONE) ? make_flood_zone(slot, origin) : nullptr;
}

bool try_to_start(int slot, int event_index, int event_kind) {
    DisasterZone* zone = zone_in(slot);
    return zone != nullptr && zone->filled() && zone->kind().event_kind == event_kind && zone->start(event_index);
}

}  // namespace

void clear_disaster_zones() {
    zone_id_grid.fill(0);
    zones = {};
    any_disaster_active = false;
}

void build_disaster_zones(bool reset_slots) {
    clear_disaster_zones();
    if (editor_active) return;
    if (reset_slots) disaster_slots.fill({});
    for (int slot = 0; slot < kDisasterSlots; ++slot) {
        zones[slot] = make_zone(slot);
        if (zones[slot]) zones[slot]->fill();
    }
}

void step_disaster_zones() {
    any_disaster_active = false;
    for (const auto& zone : zones) {
        if (zone && zone->filled()) any_disaster_active |= zone->tick();
    }
}

int start_disaster_event(int event_index, int event_kind, int first_point, int last_point) {
    if (first_point < 1 || last_point > kDisasterSlots || last_point < first_point) return -1;
    const int points = last_point - first_point + 1;
    std::bitset<kDisasterSlots> tried;
    for (int budget = kRepeatedDrawBudget; budget > 0 && static_cast<int>(tried.count()) < points;) {
        const int slot = first_point - 1 + random_next() % points;
        if (tried[slot]) {
            --budget;
            continue;
        }
        tried[slot] = true;
        if (try_to_start(slot, event_index, event_kind)) return slot;
    }
    return -1;
}

bool disaster_zone_exists(int slot) { return zone_in(slot) != nullptr; }

int disaster_slot_of_tile(int tile) { return zone_id_grid[tile] - 1; }

int disaster_cooling_percent(int tile) {
    const DisasterZone* zone = zone_of_tile(tile);
    return zone != nullptr ? zone->cooling_percent() : 0;
}

int lava_tint_colour(int tile) {
    const DisasterZone* zone = zone_of_tile(tile);
    return zone != nullptr ? zone->tint_colour() : 0;
}

int lava_overlay(int tile) { return lava_overlays[tile]; }

void set_lava_overlay(int tile, int overlay) { lava_overlays[tile] = overlay; }

void advance_lava_frame(int tile) {
    const int first = first_image(ImageGroup::Lava);
    std::int32_t& image = grids.terrain_image[tile];
    if (++image >= first + kLavaFrames) image = first;
}

}  // namespace orvo
