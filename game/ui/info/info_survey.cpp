// What a right-click finds on a tile.

#include <algorithm>

#include "game/economy/buildings/lifecycle.h"
#include "game/economy/buildings/type_info.h"
#include "game/economy/city.h"
#include "game/economy/models.h"
#include "game/economy/people/evolution.h"
#include "game/economy/storage/goods_lists.h"
#include "game/economy/storage/storage.h"
#include "game/figures/ships/trireme.h"
#include "game/figures/tile_chains.h"
#include "game/map/construction/stadium.h"
#include "game/map/disasters/disasters.h"
#include "game/map/footprints.h"
#include "game/map/searches/road_access.h"
#include "game/myth/army/company.h"
#include "game/myth/gods/god.h"
#include "game/myth/gods/god_status.h"
#include "game/myth/heroes/hero.h"
#include "game/scenario/phrases/text_tokens.h"
#include "game/scenario/scenario_settings.h"
#include "game/scenario/world/world_city.h"
#include "game/shell/base/hooks/sound.h"
#include "game/ui/info/info_state.h"

namespace orvo {

InfoWindowState info;

namespace {

constexpr int kNuisanceRadius = 6;
constexpr int kNoHelpPage = 0;  // the help button then opens the general page

// Help pages.
constexpr Slots<int, GOD_COUNT> kSanctuaryHelp{{62, 61, 56, 52, 54, 53, 51, 60, 55, 59, 57, 58}};
constexpr Slots<int, HERO_COUNT> kHallHelp{{63, 64, 65, 66, 67, 68}};

constexpr TilePos kListingOrder[] = {{0, 0}, {0, -1}, {0, 1}, {1, 0}, {-1, 0}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};

LandKind rock_kind(int tile) {
    if (tile_pos(tile) == scenario.entry_point.pos()) return LandKind::EntryMarker;
    if (tile_pos(tile) == scenario.exit_point.pos()) return LandKind::ExitMarker;
    switch (grids.terrain[tile] & TERRAIN_ROCK_MASK) {
        case TERRAIN_COPPER_ROCK: return LandKind::Copper;
        case TERRAIN_SILVER_ROCK: return LandKind::Silver;
        default: return LandKind::Rock;
    }
}

LandKind water_kind(int tile) {
    const auto lies_at = [&](const auto& points, int i) {
        return points.is_set(i) && tile_distance(points.at(i), tile_pos(tile)) <= 1;
    };
    for (int i = 0; i < scenario.fishing_points.size(); ++i) {
        if (lies_at(scenario.fishing_points, i)) return LandKind::FishingGround;
        if (lies_at(scenario.urchin_points, i)) return LandKind::UrchinBed;
    }
    return LandKind::Water;
}

LandKind lava_kind(int tile) {
    const int slot = disaster_slot_of_tile(tile);
    return slot < 0 || disaster_slots[slot].state == DISASTER_FINISHED ? LandKind::ColdLava : LandKind::HotLava;
}

// Nothing when the tile's building is to be shown.
std::optional<LandKind> classify_land(int tile, int building) {
    const auto has = [&](TerrainFlags flags) { return terrain_has(tile, flags); };
    const bool built_on = has(TERRAIN_BUILDING);
    // A piece of a structure with no building of its own: a bridge over water, or bare ground.
    if (!grids.building_id[tile] && grids.structure_piece[tile]) {
        return has(TERRAIN_WATER) ? LandKind::Bridge : LandKind::Empty;
    }
    if (is_quake_rock(tile)) return LandKind::QuakeRock;
    if (has(TERRAIN_TREES)) return LandKind::Trees;
    if (has(TERRAIN_REGROWING)) return LandKind::Quarry;
    if (has(TERRAIN_ROCK)) return rock_kind(tile);
    if (has(TERRAIN_WATER) && !has(TERRAIN_BEACH) && !built_on) return water_kind(tile);
    if (has(TERRAIN_GARDEN)) return LandKind::Park;
    if (has(TERRAIN_LAVA)) return lava_kind(tile);
    if (has(TERRAIN_ROAD) && (!built_on || !building)) return LandKind::Road;
    if (has(TERRAIN_RUBBLE)) return LandKind::Rubble;
    if (has(TERRAIN_MARSH)) return LandKind::Marsh;
    if (has(TERRAIN_WALL)) return LandKind::Wall;
    if (!built_on) {
        if (has(TERRAIN_BEACH) && !has(TERRAIN_WATER)) return LandKind::Beach;
        if (has(TERRAIN_MEADOW)) return LandKind::Meadow;
        if (has(TERRAIN_BEACH)) return LandKind::WetBeach;
    }
    return building ? std::nullopt : std::optional(LandKind::Empty);
}

int building_on(int tile) {
    int id = grids.building_id[tile];
    const int type = buildings[id].type;
    if (is_agora_type(type) && terrain_has(tile, TERRAIN_ROAD)) id = 0;
    return id ? id : monument_extra_part_at_tile(tile);
}

int building_that_answers_for(int id) {
    const int type = buildings[id].type;
    const bool is_part = type == BUILD_STOREHOUSE_BAY || type == BUILD_EMPTY_VENDOR || is_agora_stall_type(type) ||
                         type == BUILD_STADIUM || type == BUILD_PALACE || type == BUILD_HORSE_CORRAL;
    if (is_part) id = get_building_root_part(id);
    return buildings[id].type == BUILD_DOCK ? buildings[id].next_part : id;
}

bool has_road(const Building& building) {
    const int id = building_id_of(building);
    switch (building.type) {
        case BUILD_GRANARY:
        case BUILD_STOREHOUSE:
        case BUILD_TRADING_POST: {
            const int side = building.type == BUILD_STOREHOUSE ? 3 : 4;
            return find_road_next_to_footprint(building.x, building.y, side).has_value();
        }
        case BUILD_DOCK_HOUSE: return buildings[get_building_root_part(id)].access > 0;
        case BUILD_STADIUM: {
            const TileRect ground = stadium_rectangle(id);
            return stadium_has_road_access(ground.x0, ground.y0, building.orientation).has_value();
        }
        case BUILD_PALACE: return find_palace_tile().has_value();
        case BUILD_HORSE_RANCH: return building.access > 0;
        default:
            return (is_monument_type(building.type)
                        ? monument_exit_tile(id)
                        : find_road_next_to_footprint(building.x, building.y, building.size))
                .has_value();
    }
}

RoadAccess road_access_of(const Building& building) {
    // An agora is built on a road, so only the loss of the road its walkers use can cut it off.
    if (!is_agora_type(building.type) && !has_road(building)) return RoadAccess::None;
    // A new building has no road tile until the next day's survey of the roads, and a monument keeps its
    // artisans' place there.
    const bool surveyed = building.road_tile() != TilePos{} && !is_monument_type(building.type);
    const bool lost = surveyed && !terrain_has(tile_index(building.road_tile()), TERRAIN_ROAD);
    return lost ? RoadAccess::Lost : RoadAccess::Good;
}

// A new trade building offers each of its partner's goods, switched off.
void fix_trade_order_states(const Building& building) {
    const WorldCity& partner = world_cities[building.sub_type];
    for (int good = kFirstGood; good <= kLastStoredGood; ++good) {
        TradeState& state = storage_of(building).trade_state[good];
        if (state != TRADE_NONE || !world_city_trades_good(partner, good)) continue;
        if (city_in_sell_list(partner, good)) {
            state = TRADE_IMPORT_OFF;
        } else if (city_in_buy_list(partner, good)) {
            state = TRADE_EXPORT_OFF;
        }
    }
}

int help_page_of(const Building& building) {
    if (building.type == BUILD_HEROES_HALL) {
        return building.sub_type >= 0 && building.sub_type < HERO_COUNT ? kHallHelp[building.sub_type] : kNoHelpPage;
    }
    if (is_monument_type(building.type)) {
        // A sanctuary speaks of its god; a monument without a god (the palace among them) has no page of its own.
        const int god = monument_god_index(building_id_of(building));
        if (god < 0 || god >= GOD_COUNT) return kNoHelpPage;
        if (is_large_sanctuary_type(building.type)) return kSanctuaryHelp[god];
    }
    return building_type_info(building.type).info_kind;
}

bool is_listed(const Figure& figure) {
    if (figure.state == FigureState::Remove || figure.is_dying()) return false;
    switch (figure.type) {
        case FIG_NULL:
        case FIG_AMBIENT:
        case FIG_FIRE:
        case FIG_XGUY:
        case FIG_MAP_FLAG:
        case FIG_FLOTSAM:
        case FIG_PLAYER_MISSILE:
        case FIG_BALLISTA:
        case FIG_ENEMY_MISSILE:
        case FIG_HUNTER_SPEAR: return false;
        case FIG_RABBLE:
        case FIG_HOPLITE:
        case FIG_HORSEMAN:
        case FIG_HERO: return !figure.ghost;
        case FIG_STANDARD: return companies[figure.company].lent_to_army < 0;
        case FIG_TRIREME: return figure.unit_number < 0 && figure.action != TRIREME_LEAVING;
        case FIG_GOD: return figure_info_allowed(figure.id());
        default: return true;
    }
}

void list_figures(int tile) {
    for (const TilePos step : kListingOrder) {
        for (const Figure& figure : figures_on_tile(tile + tile_step(step))) {
            if (std::ssize(info.figures) == kMostListedFigures) return;
            if (!is_listed(figure)) continue;
            info.figures.push_back(figure.id());
            compute_speech_line(figure.id());
        }
    }
}

void note_listed_company() {
    for (const int id : info.figures) {
        const Figure& figure = figures[id];
        if (is_player_soldier_type(figure.type) || figure.type == FIG_STANDARD) info.company_of_figure = figure.company;
    }
}

// What a building takes from the desirability of a place this far from it; 0 or less.
int nuisance_at(int type, int distance) {
    const int value = building_model_value(type, MODEL_DESIRABILITY);
    if (value >= 0 || distance > building_model_value(type, MODEL_DESIRABILITY_RANGE)) return 0;
    return std::min(value + building_model_value(type, MODEL_DESIRABILITY_STEP) * std::max(distance - 1, 0), 0);
}

}  // namespace

int find_worst_nuisance(const Building& house) {
    int worst = 0;
    int worst_effect = 0;
    for_each_tile(TileRect::around(house.x, house.y, kNuisanceRadius), [&](int x, int y, int tile) {
        const int id = grids.building_id[tile];
        const Building& other = buildings[id];
        if (!id || !other.in_use() || (other.is_house && other.type >= house.type)) return;
        const int effect = nuisance_at(other.type, tile_distance(house.pos(), {x, y}));
        if (effect >= worst_effect) return;
        worst_effect = effect;
        worst = other.type == BUILD_HORSE_CORRAL ? get_building_root_part(id) : id;
    });
    return worst;
}

void compute_info_values() {
    const int asked = info.building;
    info.building = building_that_answers_for(asked);
    const Building& building = info.shown();
    // A part gives way to the building that answers for it, and the window looks about that building's place.
    if (info.building != asked) info.grid_index = building.tile_index;
    info.staffing_percent = building.type == BUILD_DOCK_HOUSE
                                ? staffing_percent(buildings[get_building_root_part(info.building)])
                                : staffing_percent(building);
    info.road_access = road_access_of(building);
    info.help_id = help_page_of(building);
    text_monument_type = building.type;

    if (building.is_house) {
        info.nuisance = find_worst_nuisance(building);
        city.info_variant = info.nuisance != 0;
        house_evolve_status(info.building);
    }
    if (is_trade_building_type(building.type)) fix_trade_order_states(building);
    if (building.type == BUILD_HEROES_HALL) check_hero_requirements(building.sub_type);
}

bool survey_info_tile(int tile) {
    const LandKind last_kind = info.land_kind;
    info = {};
    info.land_kind = last_kind;  // the one thing kept from the last opening
    info.grid_index = tile;
    info.building = building_on(tile);
    info.former_building_type = grids.rubble_type[tile];
    if (info.building && info.shown().state == BuildingState::Free) return false;

    build_city_goods_lists();
    if (is_monument_type(info.shown().type)) {
        info.building = monument_root(info.building);
        info.monument.percent = monument_progress(info.building, &info.monument);
    }
    const std::optional<LandKind> land = classify_land(tile, info.building);
    info.mode = land ? InfoMode::Land : InfoMode::Building;
    if (land) {
        info.land_kind = *land;
    } else {
        compute_info_values();
    }
    list_figures(info.grid_index);
    note_listed_company();
    return true;
}

}  // namespace orvo
