#include "game/economy/buildings/fire.h"

#include <algorithm>

#include "game/economy/buildings/lifecycle.h"
#include "game/economy/city.h"
#include "game/economy/models.h"
#include "game/economy/notices.h"
#include "game/economy/people/population.h"
#include "game/economy/storage/storage.h"
#include "game/figures/markers.h"
#include "game/figures/military/wall_guards.h"
#include "game/map/construction/gatehouse.h"
#include "game/map/construction/undo.h"
#include "game/map/footprints.h"
#include "game/map/routes/route_grids.h"
#include "game/map/terrain/road_images.h"
#include "game/myth/monuments/monument.h"
#include "game/scenario/messages/advice.h"
#include "game/scenario/scenario_settings.h"
#include "game/shell/base/frame_clock.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/hooks/effects.h"
#include "game/shell/base/hooks/sound.h"
#include "game/shell/base/random.h"
#include "game/shell/base/sprite_groups.h"

namespace orvo {
namespace {

constexpr int kFullRisk = 1000;
constexpr int kDaysUntilRuins = 16;
constexpr int kDaysOfFire = 32;
constexpr int kHighFireLevelRisk = 3;
constexpr int kSharedFireDistance = 2;  // a second superintendent joins in only when he is this near

// Fires and collapses are each reported in the same way.
struct DisasterNotice {
    PhraseId title;
    int alert_kind;
    int advice_slot;  // of its counter and its cooldown
    std::optional<std::uint32_t> last_opened;
};

DisasterNotice fire_notice{PHRASE_fire_title, 0, 1, {}};
DisasterNotice collapse_notice{PHRASE_collapsed_building_title, 5, 2, {}};

void report(DisasterNotice& notice, const Building& building) {
    constexpr int kQuietMilliseconds = 15'000;  // a run of disasters opens one window
    constexpr int kCooldownMonths = 12;

    // The window opens for the first of a kind in a year, and not again while a run of them goes on.
    const bool quiet_before = !notice.last_opened || elapsed_since(*notice.last_opened) > kQuietMilliseconds;
    if (quiet_before) notice.last_opened = clock_ms();
    const bool cooled_down = advice_state.cooldowns[notice.advice_slot] <= 0;
    if (cooled_down) advice_state.cooldowns[notice.advice_slot] = kCooldownMonths;
    message_log.open_at_once = quiet_before && cooled_down;
    const MessageContext context = notice_context_with_reason(notice.title);
    post_city_message(MESSAGE_DESTRUCTION, building.type, building.tile_index, &context, notice.alert_kind);
    ++advice_state.counters[notice.advice_slot];
}

bool is_avenue(int type) { return type == BUILD_AVENUE || type == BUILD_BOULEVARD; }
bool is_on_water(const Building& building) { return terrain_has(building.tile_index, TERRAIN_WATER); }

void raise_dust(const Building& building) {
    if (building.type == BUILD_RUIN) return;
    const bool has_yard = building.type == BUILD_STOREHOUSE || building.type == BUILD_TRADING_POST;
    spawn_effects_k0_in_square(building.x, building.y, has_yard ? storage_yard_size(building.type) : building.size,
                               true);
}

// An agora has no footprint of its own: its road stays when it falls.
void leave_rubble(const Building& building) {
    const int id = building_id_of(building);
    if (building.type == BUILD_GATEHOUSE) {
        set_multipart_building_images(id);
    } else if (!is_agora_type(building.type)) {
        clear_footprint_from_grids(id, building.x, building.y, building.size, building.size);
    }
}

void start_burning(Building& building, int cause) {
    building.burning = static_cast<std::int16_t>((building.random_byte & 7) + 1);
    building.burn_figure = building.employees = 0;
    building.type_flag = 1;
    building.fire_cause = static_cast<std::uint8_t>(cause);
}

void show_as_ruin(const Building& ruin) {
    const int image = first_image(ImageGroup::Rubble) + (grids.random_byte[ruin.tile_index] & 7);
    mark_footprint_on_grids(building_id_of(ruin), ruin.x, ruin.y, 1, 1, image, TERRAIN_BUILDING);
    spawn_fire_at_building(building_id_of(ruin), ruin.x, ruin.y);
}

// Of the buildings of one tile, only the parts of a storage yard burn.
int burning_side(const Building& building) {
    if (is_bay_storage_type(building.type) || building.type == BUILD_STOREHOUSE_BAY) return 1;
    return building.size >= 2 && building.size <= kMaxFootprintSide ? building.size : 0;
}

template <class Visit>
void for_each_dry_tile(TilePos origin, int side, Visit visit) {
    for_each_tile(TileRect::square(origin.x, origin.y, side), [&](int x, int y, int tile) {
        if (!terrain_has(tile, TERRAIN_WATER)) visit(x, y);
    });
}

void ignite(int id) {
    building_set_on_fire(id, 0, false);
    building_chain_collapse(id, true);
}

bool never_collapses(const Building& building) {
    return building.type == BUILD_HOUSE1 || building.type == BUILD_HOUSE2 || building.type == BUILD_ELITE_VACANT ||
           terrain_has(building.tile_index, TERRAIN_BEACH);
}

void raise_fire_risk(Building& building) {
    const int rate = building_model_value(building.type, MODEL_FIRE_RISK);
    int risk = building.fire_risk + (random_a15() % 5 + 1) * rate;
    if (building.is_house) {
        if (building.pop <= 0) risk = 0;
    } else if (rate == 0) {
        risk = 0;
    } else if (scenario.fire_level == kHighFireLevel) {
        risk += kHighFireLevelRisk;
    }
    building.fire_risk = static_cast<std::int16_t>(risk);
}

// True when the building fell. Each building's fire risk grows on one day in eight.
bool run_daily_risks(Building& building, int todays_slot) {
    const int id = building_id_of(building);
    const int damage = building.damage + building_model_value(building.type, MODEL_COLLAPSE_RISK);
    building.damage = static_cast<std::int16_t>(never_collapses(building) ? 0 : damage);
    if (building.damage >= kFullRisk) {
        report(collapse_notice, building);
        building_collapse(id);
        return true;
    }

    random_next();
    if (((id + grids.random_byte[building.tile_index]) & 7) != todays_slot) return false;
    raise_fire_risk(building);
    if (building.fire_risk >= kFullRisk) {
        report(fire_notice, building);
        ignite(id);
    }
    return false;
}

void spread_fire(const Building& building) {
    const int days_between_tries = scenario.fire_level == kHighFireLevel ? 4 : 8;
    if (building.burning % days_between_tries != 0) return;
    random_next();
    if ((building.random_byte & 3) != (random_a7() & 3)) return;

    for (const int turn : {0, -1, 1}) {
        const int neighbour = grids.building_id[building.tile_index + direction_offsets[(random_a3() + turn) & 7]];
        if (!neighbour || buildings[neighbour].type_flag || !building_can_burn(neighbour)) continue;
        ignite(neighbour);
        play_ui_effect(UiEffect::Fire);
        return;
    }
}

void list_fire(int id) {
    ++burning_list.burning_total;
    burning_list.ids[burning_list.count] = static_cast<std::int16_t>(id);
    burning_list.count = std::min(burning_list.count + 1, burning_list.ids.size() - 1);
}

void refresh_after_destruction(int x, int y) {
    relocate_wall_guards();
    refresh_road_images_around(x, y, 3);
    recompute_land_routes();
    recompute_wall_walk_grid();
}

void destroy_building(int part_id, int main_id) {
    Building& main = buildings[main_id];
    const Building& part = buildings[part_id];
    if (is_monument_type(main.type) && main.type != BUILD_PALACE) {
        if (!main.in_use()) return;
        spawn_effects_k0_in_square(part.x, part.y, part.size, true);
        monument_part_on_destroyed(part_id);
        return;
    }
    if (!main.in_use_or_new()) return leave_rubble(main);

    building_collapse(main_id);
    if (terrain_has(main.tile_index, TERRAIN_BUILDING)) {
        grids.terrain[main.tile_index] &= ~TERRAIN_BUILDING;
        refresh_road_images_around(main.x, main.y, 3);
    }
}

}  // namespace

Building* create_burning_ruin(int x, int y, int cause) {
    const int id = building_create(BUILD_RUIN, x, y);
    if (!id) return nullptr;
    start_burning(buildings[id], cause);
    show_as_ruin(buildings[id]);
    return &buildings[id];
}

BurningList burning_list;

void buildings_fire_collapse_risk() {
    if (freeze_flag) return;
    random_next();
    const int todays_slot = random_a3();
    bool any_fell = false;
    for_each_building([&](Building& building) {
        if (building.type == BUILD_RUIN || building.burning || !building.is_main_part()) return;
        if (building.type != BUILD_STOREHOUSE_BAY) any_fell |= run_daily_risks(building, todays_slot);
    });
    if (any_fell) recompute_land_routes();
}

void buildings_burn_step() {
    burning_list.count = burning_list.burning_total = 0;
    bool any_fell = false;
    for_each_building([&](Building& building) {
        if (!building.is_main_part()) return;
        building.burning = std::max<std::int16_t>(building.burning, 0);
        if (!building.burning) return;

        const int id = building_id_of(building);
        if (++building.burning > kDaysOfFire) {
            building_collapse(id);
            any_fell = true;
            return;
        }
        if (building.burning > kDaysUntilRuins && building.type != BUILD_RUIN) buildings_burn_chain_to_ruins(id);
        if (building.fire_cause) return;
        list_fire(id);
        spread_fire(building);
    });
    if (any_fell) recompute_land_routes();
}

void building_set_on_fire(int id, int cause, bool make_ruins) {
    Building& building = buildings[id];
    if (is_avenue(building.type)) return;
    if (building.type == BUILD_GATEHOUSE) return turn_multipart_building_to_ruin(id);

    building.fire_risk = building.damage = building.entry_distance = 0;
    cancel_pending_undo();
    if (is_agora_type(building.type)) {
        if (make_ruins) {
            building.state = BuildingState::Gone;
        } else {
            start_burning(building, cause);
        }
        return;
    }

    if ((make_ruins || is_on_water(building)) && building.type != BUILD_DOCK) {
        building.state = BuildingState::Gone;
        if (is_on_water(building)) leave_rubble(building);  // or its tiles would name a record that is no more
    }
    for_each_dry_tile(building.pos(), burning_side(building), [&](int x, int y) {
        if (make_ruins) {
            create_burning_ruin(x, y, cause);
        } else {
            start_burning(building, cause);
            spawn_fire_at_building(id, x, y);
        }
    });
    if (is_waterside_type(building.type)) recompute_ship_water_grid();
}

void building_burn_to_ruin(int id) {
    Building& building = buildings[id];
    building_release(id);
    leave_rubble(building);
    spawn_effects_k0_in_square(building.x, building.y, building.size, true);
    if (building.is_house) population_remove(building.pop);
    building.is_house = 0;
    building.pop = building.parent_part = building.next_part = 0;
    if (is_agora_type(building.type) || is_on_water(building)) {
        building.state = BuildingState::Gone;
        return;
    }

    const int side = building.size;
    building.type = BUILD_RUIN;
    building.state = BuildingState::InUse;
    building.size = 1;
    building.good = GOOD_NONE;
    start_burning(building, 0);
    show_as_ruin(building);
    for_each_dry_tile(building.pos(), side, [&](int x, int y) {
        if (building.pos() == TilePos{x, y}) return;
        if (Building* ruin = create_burning_ruin(x, y, 0)) ruin->burning = building.burning;
    });
}

void buildings_burn_chain_to_ruins(int id) {
    for_each_part(get_building_root_part(id),
                  [](const Building& part) { building_burn_to_ruin(building_id_of(part)); });
}

void building_chain_collapse(int id, bool set_fire) {
    for_each_part(get_building_root_part(id), [&](Building& part) {
        if (!set_fire) {
            leave_rubble(part);
            part.state = BuildingState::Destroyed;
        } else if (!part.burning) {
            building_set_on_fire(building_id_of(part), 0, false);
        }
    });
}

void building_collapse(int id) {
    cancel_pending_undo();
    raise_dust(buildings[id]);
    building_chain_collapse(id, false);
}

bool building_can_burn(int id) {
    const BuildingType type = buildings[id].type;
    const bool recreation = (type >= BUILD_REC_AREA && type <= BUILD_REC_AREA_23) || type == BUILD_REC_AREA1;
    return !recreation && type != BUILD_COMMEMORATIVE && (type < BUILD_PLAIN_MONUMENT || type > BUILD_UNUSED_167);
}

int nearest_fire(int x, int y) {
    struct Nearest {
        int id = 0;
        int distance = INT16_MAX;
    } unattended, attended;

    for (int i = 0; i < std::min(burning_list.count, burning_list.ids.size()); ++i) {
        const int id = burning_list.ids[i];
        const Building& fire = buildings[id];
        if (!fire.in_use() || !fire.is_main_part() || !fire.burning || fire.fire_cause) continue;
        if (fire.entry_distance <= 0) continue;
        Nearest& nearest = fire.burn_figure ? attended : unattended;
        const int distance = tile_distance({x, y}, fire.pos());
        if (distance < nearest.distance) nearest = {id, distance};
    }
    if (unattended.id) return unattended.id;
    return attended.distance <= kSharedFireDistance ? attended.id : 0;
}

bool building_damage_tile(int tile, int limit, int damage, int attacker) {
    std::int16_t& total = grids.wall_damage[tile];
    total = static_cast<std::int16_t>(std::min(total + damage, INT16_MAX));
    city.last_attacker = static_cast<std::uint8_t>(attacker);
    if (buildings[grids.building_id[tile]].type == BUILD_PALACE) city.palace_attacker = city.last_attacker;
    if (total <= limit) return false;
    building_destroy_at_tile(tile_x(tile), tile_y(tile), tile);
    return true;
}

void building_destroy_at_tile(int x, int y, int tile) {
    const int id = grids.building_id[tile];
    const int main_id = id ? get_building_root_part(id) : 0;
    if (id && !is_avenue(buildings[main_id].type)) {
        destroy_building(id, main_id);
    } else {
        if (terrain_has(tile, TERRAIN_WALL)) remove_wall_guards_near({x, y});
        clear_footprint_from_grids(id, x, y, 1, 1);
    }
    refresh_after_destruction(x, y);
}

}  // namespace orvo
