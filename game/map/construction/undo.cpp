#include "game/map/construction/undo.h"

#include <utility>
#include <vector>

#include "game/economy/agora/agora.h"
#include "game/economy/buildings/type_info.h"
#include "game/economy/city.h"
#include "game/economy/storage/storage.h"
#include "game/economy/walkers/walker_pass.h"
#include "game/map/construction/backup.h"
#include "game/map/construction/building_setup.h"
#include "game/map/construction/gatehouse.h"
#include "game/map/construction/linear_structure.h"
#include "game/map/construction/tool.h"
#include "game/map/footprints.h"
#include "game/map/routes/route_grids.h"
#include "game/map/terrain/ground_images.h"
#include "game/myth/heroes/hero.h"
#include "game/myth/monuments/monument.h"
#include "game/shell/base/hooks/view.h"
#include "game/shell/base/screen.h"

namespace orvo {

ConstructionUndo construction_undo;

namespace {

constexpr int kUndoTicks = 500;

// The record of each listed building, as it was when it was listed.
Slots<Building, kMaxUndoBuildings> building_copies;

// What a clearing preview has marked, which may be more than the list can hold.
std::vector<std::pair<int, BuildingState>> previewed_buildings;

// Calls visit(building, its copy) for each listed building.
template <class Visit>
void for_each_listed(Visit visit) {
    for (int slot = 0; slot < construction_undo.count; ++slot)
        visit(buildings[construction_undo.building_ids[slot]], building_copies[slot]);
}

bool is_listed(int id) {
    const auto* first = construction_undo.building_ids.begin();
    return std::find(first, first + construction_undo.count, id) != first + construction_undo.count;
}

void empty_list() {
    construction_undo.building_ids.fill(0);
    construction_undo.count = 0;
}

void lapse() {
    cancel_pending_undo();
    request_redraw();
}

// These are undone whatever has happened to the buildings since.
bool lapses_only_with_time(int type) {
    return type == BUILD_ROAD || type == BUILD_DIG || type == BUILD_AVENUE || type == BUILD_BOULEVARD ||
           type == BUILD_LARGE_BRIDGE || type == BUILD_GARDENS || type == BUILD_WALL;
}

bool has_changed(const Building& building, const Building& copy) {
    const bool is_gone = building.state == BuildingState::Removed || building.state == BuildingState::Destroyed ||
                         building.state == BuildingState::Gone;
    const bool is_lived_in = construction_undo.undo_type == BUILD_HOUSE1 && building.pop > 0;
    return is_gone || is_lived_in || building.tile_index != copy.tile_index || building.type != copy.type;
}

void apply_lapse_rules() {
    if (lapses_only_with_time(construction_undo.undo_type)) return;
    bool changed = construction_undo.count == 0;
    for_each_listed([&](const Building& building, const Building& copy) { changed |= has_changed(building, copy); });
    if (changed) lapse();
}

void restore_storage_record(Building& building) {
    if (StorageRecord& record = storage_of(building); building.storage_id != 0 && !record.in_use) {
        record.in_use = 1;
        record.owner = static_cast<std::int16_t>(building_id_of(building));
        highest_storage_id = std::max<int>(highest_storage_id, building.storage_id);
    } else {
        building.storage_id = static_cast<std::uint8_t>(storage_record_alloc(building_id_of(building)));
    }
}

// Its walkers and boats went with the building, and so did the city's notes on it.
void restore_by_type(Building& building) {
    switch (building.type) {
        case BUILD_ORCHARD:
        case BUILD_SHEEP_FARM:
        case BUILD_GOAT_FARM:
        case BUILD_HUNTING_LODGE:
        case BUILD_MINT:
        case BUILD_FOUNDRY:
        case BUILD_CONSTRUCTION_GUILD:
        case BUILD_GYMNASIUM:
        case BUILD_PODIUM:
        case BUILD_THEATRE: building.figures_out = 0; break;
        case BUILD_STADIUM:
            building.figures_out = 0;
            city.stadium_present = 1;
            break;
        case BUILD_WARSHIP_WHARF: ++city.warship_wharf_count; [[fallthrough]];
        case BUILD_FISHING_WHARF:
        case BUILD_URCHIN_COLLECTOR: building.boat_slot = 0; break;
        case BUILD_HEROES_HALL: link_hero_hall(building.sub_type, building_id_of(building)); break;
        case BUILD_HORSE_RANCH: ranch_restore_horses(building); break;
        case BUILD_PALACE:
            if (!building.is_main_part()) break;
            city.palace_present = 1;
            city.palace_id = building_id_of(building);
            city.palace_tile = building.tile_index;
            city.palace_x = building.x;
            city.palace_y = building.y;
            break;
        default: break;
    }
}

void restore_building_after_undo(Building& building) {
    const int id = building_id_of(building);
    building.state = BuildingState::InUse;
    highest_building_id = std::max(highest_building_id, id);
    if (building.is_house) building.pop = 0;
    set_building_footprint_images(building.type, id, building.x, building.y, building_type_info(building.type).size,
                                  false, true);
    if (is_agora_stall_type(building.type)) agora_update(id);
    if (building.type == BUILD_GRANARY || is_bay_storage_type(building.type) || is_agora_type(building.type))
        restore_storage_record(building);
    restore_by_type(building);
    show_curse_on_building(id);
}

// Only the buildings come back; trees and roads stay cleared.
void undo_clearing() {
    // A building of several parts needs all of them to be put on the map.
    for_each_listed([](Building& building, const Building& copy) { building = copy; });
    for_each_listed([](Building& building, const Building&) { restore_building_after_undo(building); });
    for_each_listed([](const Building& building, const Building&) {
        const int id = building_id_of(building);
        if (is_monument_type(building.type) && building.sub_type == 0 && monument_progress(id) >= 100)
            monument_activate_extra_parts(id);
    });
    clear_preview_marks();
}

void remove_new_building(Building& building) {
    if (building.type == BUILD_GATEHOUSE) remove_gatehouse_parts(building_id_of(building));
    if (building.type == BUILD_COMMEMORATIVE) add_build_permission(building.sub_type);
    if (building.type == BUILD_STADIUM) {
        const int other_half = building.next_part > 0 ? building.next_part : building.parent_part;
        if (other_half > 0) buildings[other_half].state = BuildingState::Removed;
    }
    building.state = BuildingState::Removed;
}

void undo_linear_structure(LinearStructure& structure) {
    restore_building_ids_from_backup();
    restore_ground_from_backup();
    if (structure.section_count == 0) structure.delete_building();
}

void take_back_construction() {
    switch (const int type = construction_undo.undo_type) {
        case BUILD_DIG: return undo_clearing();
        case BUILD_ROAD:
        case BUILD_WALL:
            restore_terrain_flags_from_backup();
            restore_linear_structure_images();
            return rebuild_garden_images();
        case BUILD_GRAPEVINE:
        case BUILD_OLIVE_TREE:
        case BUILD_GARDENS: return restore_ground_from_backup();
        case BUILD_LARGE_BRIDGE:
            restore_bridges_from_backup();
            restore_terrain_flags_from_backup();
            restore_linear_structure_images();
            return recompute_ship_water_grid();
        case BUILD_AVENUE:
        case BUILD_BOULEVARD: return undo_linear_structure(*linear_structure_of(type));
        default: return for_each_listed([](Building& building, const Building&) { remove_new_building(building); });
    }
}

}  // namespace

bool begin_undo_capture() {
    release_undo_marks();
    construction_undo = {.undo_type = construction.build_type, .available = true};
    for (const Building& building : buildings) {
        // Such a building is still on the grids, and the backup would bring it back.
        if (building.state == BuildingState::Demolished || building.state == BuildingState::Removed)
            cancel_pending_undo();
        if (building.state == BuildingState::Removed) return false;
    }
    take_construction_backup();
    return true;
}

bool add_building_to_undo(int id) {
    if (id <= 0 || is_listed(id)) return false;
    if (construction_undo.count == kMaxUndoBuildings) {
        cancel_pending_undo();
        return false;
    }
    const int slot = construction_undo.count++;
    construction_undo.building_ids[slot] = static_cast<std::int16_t>(id);
    building_copies[slot] = buildings[id];
    if (is_agora_stall_type(buildings[id].type)) agora_save_stock_for_undo(id, building_copies[slot]);
    return true;
}

bool is_building_in_undo(int id) { return id > 0 && can_undo() && is_listed(id); }

void mark_building_cleared(int id, bool preview) {
    Building& building = buildings[id];
    if (building.state == BuildingState::Demolished) return;
    if (preview) {
        previewed_buildings.emplace_back(id, building.state);
    } else if (building.type != BUILD_PALACE) {
        add_building_to_undo(id);
    }
    building.state = BuildingState::Demolished;
    building.desirability_mark = 1;
}

void release_undo_marks() {
    for (const auto& [id, state] : previewed_buildings) {
        if (buildings[id].state == BuildingState::Demolished) buildings[id].state = state;
        buildings[id].desirability_mark = 0;
    }
    previewed_buildings.clear();
    empty_list();
}

void arm_undo() {
    construction_undo.armed = true;
    construction_undo.timeout = kUndoTicks;
    construction_undo.refund = construction.build_cost;
    // A new building may still have moved while it was set up.
    if (construction_undo.undo_type != BUILD_DIG)
        for_each_listed([](const Building& building, Building& copy) { copy = building; });
    request_redraw();
}

void step_undo_timer() {
    if (!can_undo()) return;
    if (construction_undo.timeout < 1) {
        empty_list();
        return lapse();
    }
    --construction_undo.timeout;
    apply_lapse_rules();
}

void perform_undo() {
    if (can_undo()) apply_lapse_rules();
    if (!can_undo()) return;
    cancel_pending_undo();
    construction.build_type = BUILD_NOTHING;
    city.treasury += construction_undo.refund;
    city.construction_this_year -= construction_undo.refund;
    for (int good = kFirstGood; good <= kLastStoredGood; ++good) {
        if (construction_undo.goods_to_return[good] > 0) city_store_good(good, construction_undo.goods_to_return[good]);
    }
    take_back_construction();
    empty_list();
    recompute_land_routes();
    recompute_wall_walk_grid();
    storage_relink_all();
    refresh_build_availability();
    refresh_overseer_buttons();
    request_redraw();
}

}  // namespace orvo
