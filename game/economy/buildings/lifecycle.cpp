#include "game/economy/buildings/lifecycle.h"

#include <algorithm>

#include "game/economy/agora/agora.h"
#include "game/economy/agora/placement.h"
#include "game/economy/buildings/type_info.h"
#include "game/economy/city.h"
#include "game/economy/notices.h"
#include "game/economy/people/population.h"
#include "game/figures/figure.h"
#include "game/map/construction/building_setup.h"
#include "game/map/construction/gatehouse.h"
#include "game/map/construction/stadium.h"
#include "game/map/construction/undo.h"
#include "game/map/footprints.h"
#include "game/map/routes/route_grids.h"
#include "game/map/searches/area_queries.h"
#include "game/map/terrain/road_images.h"
#include "game/myth/army/rally_points.h"
#include "game/myth/army/recruits.h"
#include "game/myth/gods/god.h"
#include "game/myth/gods/sanctuary.h"
#include "game/myth/heroes/hero.h"
#include "game/myth/monuments/monument.h"
#include "game/shell/base/hooks/view.h"
#include "game/shell/base/sprite_groups.h"

namespace orvo {
namespace {

constexpr Slots<ImageGroup, 7> kHouseImages{{ImageGroup::HouseHut, ImageGroup::HouseShack, ImageGroup::HouseHovel,
                                             ImageGroup::HouseHomestead, ImageGroup::HouseTenement,
                                             ImageGroup::HouseApartment, ImageGroup::HouseTownhouse}};

// By god.
constexpr Slots<PhraseId, GOD_COUNT> kSanctuaryCompletePhrases{{
    PHRASE_orvo_sanctuary_complete_title,
    PHRASE_poseidon_sanctuary_complete_title,
    PHRASE_demeter_sanctuary_complete_title,
    PHRASE_apollo_sanctuary_complete_title,
    PHRASE_artemis_sanctuary_complete_title,
    PHRASE_ares_sanctuary_complete_title,
    PHRASE_aphrodite_sanctuary_complete_title,
    PHRASE_hermes_sanctuary_complete_title,
    PHRASE_athena_sanctuary_complete_title,
    PHRASE_hephaestus_sanctuary_complete_title,
    PHRASE_dionysus_sanctuary_complete_title,
    PHRASE_hades_sanctuary_complete_title,
}};

void refresh_build_menu() {
    refresh_build_availability();
    refresh_overseer_buttons();
}

void forget_palace() {
    city.palace_tile = city.palace_id = 0;
    city.palace_x = city.palace_y = -1;
    city.palace_present = 0;
}

void remove_horses(const Building& ranch) {
    for (int slot = 0; slot < kRanchHorses; ++slot) {
        Figure& horse = figures[ranch.stock[slot]];
        if (horse.is_alive() && horse.type == FIG_HORSE) horse.mark_removed();
    }
}

void release_by_type(Building& building) {
    const int id = building_id_of(building);
    switch (building.type) {
        case BUILD_AGORA_SMALL:
        case BUILD_AGORA_LARGE: agora_clear_road_tiles(id); break;
        case BUILD_STADIUM: city.stadium_present = 0; break;
        case BUILD_PALACE:
            if (building.tile_index == city.palace_tile) forget_palace();
            break;
        case BUILD_COMMEMORATIVE:
            if (commemorative_counts[building.sub_type] > 0) --commemorative_counts[building.sub_type];
            break;
        case BUILD_NO_ACCESS:
        case BUILD_THINGAMABOB: refresh_road_images_around(building.x, building.y, 3); break;
        case BUILD_HEROES_HALL: unlink_hero_hall(building.sub_type, id); break;
        case BUILD_HORSE_RANCH: remove_horses(building); break;
        case BUILD_WARSHIP_WHARF: city.warship_wharf_count = std::max(city.warship_wharf_count - 1, 0); break;
        default: break;
    }
}

// A paved statue is drawn as single tiles, but must be taken off the grids as one square.
void join_statue_footprint(const Building& statue) {
    const int side = is_god_statue(statue.sub_type) ? 4 : 3;
    std::uint8_t& marks = grids.tile_marks[statue.tile_index];
    marks = static_cast<std::uint8_t>((marks & ~MARK_SIZE) | (side - 1));
}

// What the removals of one sweep leave to do.
struct SweepChanges {
    bool walls = false;
    bool routes = false;
    bool menus = false;
    bool undoable = false;
};

void carry_out_removal(int id, SweepChanges& changes) {
    const Building& building = buildings[id];
    const BuildingType type = building.type;
    changes.routes = true;
    changes.walls |= type == BUILD_TOWER || type == BUILD_GATEHOUSE;
    // Whatever a clearing pulls down, but the palace, its undo can put back.
    changes.undoable |= type != BUILD_PALACE;

    if (type == BUILD_GATEHOUSE) {
        remove_gatehouse_parts(id);
        building_delete(id);
        return;
    }
    changes.menus = true;
    if (is_elite_house(type)) {
        remove_elite_house_footprint(id);
    } else if (!is_agora_type(type)) {
        if (type == BUILD_COMMEMORATIVE) join_statue_footprint(building);
        remove_building_footprint(id, building.x, building.y);
    }
    building_delete(id);
}

void redraw_waterside(int id) {
    const Building& building = buildings[id];
    const int water_side_in_view = building.orientation - view_orientation() / 2;
    const int image =
        first_image(building_type_info(building.type).image_group) + mirror_quarter_direction(water_side_in_view);
    if (building.type == BUILD_WARSHIP_WHARF) {
        mark_shore_footprint_3x3(id, building.x, building.y, image);
    } else {
        mark_shore_footprint_2x2(id, building.x, building.y, image);
    }
}

void set_house_image(int id, int image) {
    const Building& house = buildings[id];
    mark_footprint_on_grids(id, house.x, house.y, house.size, house.size, image, TERRAIN_BUILDING);
}

void set_house_level(Building& house, int type) {
    house.type = static_cast<BuildingType>(type);
    house.sub_type = static_cast<std::int16_t>(house_level_of_type(type));
}

void complete_monument(Building& monument) {
    const int id = building_id_of(monument);
    const int god = monument_god_index(id);
    monument.completion_announced = 1;
    post_notice(notice_context(kSanctuaryCompletePhrases[kSanctuaryCompletePhrases.holds(god) ? god : GOD_HADES]));
    sanctuary_guardians_create(id);
    sanctuary_set_offering_level(id);
    monument_activate_extra_parts(id);
    monument.unfinished_monument = 0;
}

}  // namespace

Slots<Building, kBuildingCount> buildings;
std::int32_t highest_building_id;
std::int32_t highest_building_id_ever;
std::int32_t building_serial_counter;
std::int32_t relocated_building_count;
std::int32_t lost_building_count;
Slots<std::uint8_t, 40> commemorative_counts;

void buildings_clear_all() {
    buildings.fill({});
    highest_building_id = highest_building_id_ever = 0;
    building_serial_counter = 0;
}

void building_release(int id) {
    Building& building = buildings[id];
    if (building.storage_id) storage_of(building).in_use = 0;
    building.storage_id = 0;
    release_by_type(building);
    if (is_monument_type(building.type) && building.sub_type == 0) {
        monument_remove_from_map(id);
        refresh_build_menu();
    }
    if (is_agora_stall_type(building.type)) agora_stall_remove(id);
}

void building_delete(int id) {
    const bool becomes_slot = is_agora_stall_type(buildings[id].type) && agora_of_part(id);
    building_release(id);
    if (!becomes_slot) buildings[id] = {};
    rally_points_stale = true;
}

void buildings_recount_highest() {
    highest_building_id = kBuildingCount - 1;
    while (highest_building_id > 0 && buildings[highest_building_id].state == BuildingState::Free) {
        --highest_building_id;
    }
    highest_building_id_ever = std::max(highest_building_id_ever, highest_building_id);
    storage_recount_highest();
}

void buildings_sweep_states() {
    SweepChanges changes;
    for (int id = 1; id <= highest_building_id && id < kBuildingCount; ++id) {
        Building& building = buildings[id];
        switch (building.state) {
            case BuildingState::Created: building.state = BuildingState::InUse; break;
            case BuildingState::Destroyed:
                if (building.is_house) population_remove(building.pop);
                building_delete(id);
                break;
            case BuildingState::Gone: building_delete(id); break;
            case BuildingState::Removed:
            case BuildingState::Demolished: carry_out_removal(id, changes); break;
            default: break;
        }
    }
    if (changes.walls) refresh_all_wall_images();
    if (changes.menus) refresh_build_menu();
    if (changes.routes) recompute_land_routes();
    // A clearing can be taken back only once its buildings are really gone.
    if (changes.undoable && construction_undo.undo_type == BUILD_DIG) arm_undo();
}

void buildings_after_load() {
    for_each_building([](const Building& building) {
        const int id = building_id_of(building);
        if (is_elite_house(building.type)) {
            set_building_part_images(id);
        } else if (is_waterside_type(building.type)) {
            redraw_waterside(id);
        } else if (building.type == BUILD_STADIUM && building.is_main_part()) {
            place_stadium(id, building.x, building.y, false);
        } else if (building.type == BUILD_COMMEMORATIVE) {
            set_building_footprint_images(building.type, id, building.x, building.y, building.size, false, false);
        } else if (building.type == BUILD_GATEHOUSE) {
            draw_multipart_building(id);
        } else if (is_monument_type(building.type)) {
            monument_refresh_part(id, false);
        }
    });
}

void building_fix_position(int id) {
    Building& building = buildings[id];
    if (grids.building_id[building.tile_index] == id && building.tile_index == tile_index(building.pos())) return;

    ++relocated_building_count;
    const auto origin = find_tile(whole_map(), [id](int, int, int tile) { return grids.building_id[tile] == id; });
    if (!origin) {
        building.state = BuildingState::Destroyed;
        ++lost_building_count;
        return;
    }
    building.x = static_cast<std::int16_t>(origin->x);
    building.y = static_cast<std::int16_t>(origin->y);
    building.tile_index = tile_index(*origin);
}

void monuments_check_completion() {
    bool any_completed = false;
    for_each_building([&](Building& monument) {
        if (!monument.is_main_part() || !is_monument_type(monument.type) || monument.type == BUILD_PALACE) return;
        if (monument.completion_announced || monument_progress(building_id_of(monument)) < 100) return;
        complete_monument(monument);
        any_completed = true;
    });
    if (any_completed) refresh_build_availability();
}

int house_level_image(int level) { return first_image(kHouseImages[level]); }
int vacant_lot_image() { return first_image(ImageGroup::VacantLot); }

void house_set_type(int id, int type) {
    Building& house = buildings[id];
    if (is_common_house(house.type) && is_common_house(type)) {
        set_house_level(house, type);
        set_house_image(id, house_level_image(house.sub_type) + grids.random_byte[house.tile_index] % 2);
    } else if (is_elite_house(house.type) && !is_common_house(type)) {
        set_house_level(house, type);
        set_building_part_images(id);
    }
}

void house_reset_to_lot(int id) {
    Building& house = buildings[id];
    if (is_elite_house(house.type)) return house_set_type(id, BUILD_ELITE_HOUSE0);
    set_house_level(house, BUILD_HOUSE1);
    set_house_image(id, vacant_lot_image());
}

int find_building(int start, int type, int flags) {
    for (int id = std::max(start, 1); id <= highest_building_id && id < kBuildingCount; ++id) {
        const Building& building = buildings[id];
        if ((flags & FIND_IN_USE) && !building.in_use()) continue;
        if ((flags & FIND_STAFFED) && !building.employees) continue;
        if ((flags & FIND_MAIN_PART) && !building.is_main_part()) continue;
        if ((flags & FIND_TYPE) && building.type != type) continue;
        if ((flags & FIND_ROAD_ADJACENT) && !building.road_adjacent) continue;
        return id;
    }
    return 0;
}

int count_warship_wharves() {
    int count = 0;
    for_each_building_of_type(BUILD_WARSHIP_WHARF, [&](const Building&) { ++count; });
    return count;
}

int house_amount_in_ten_thousands(int id) {
    constexpr std::int64_t kUnit = 10'000;
    const Building& house = buildings[id];
    return house.is_house ? static_cast<int>((house.year_tax + kUnit / 2) / kUnit) : 0;
}

int mirror_quarter_direction(int quarter) { return is_view_mirrored() ? 3 - (quarter & 3) : quarter & 3; }

}  // namespace orvo
