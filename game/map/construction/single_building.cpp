#include "game/map/construction/single_building.h"

#include <optional>

#include "game/economy/agora/placement.h"
#include "game/economy/buildings/access.h"
#include "game/economy/buildings/lifecycle.h"
#include "game/economy/buildings/statistics.h"
#include "game/economy/calendar.h"
#include "game/economy/storage/storage.h"
#include "game/figures/animals/herding.h"
#include "game/figures/figure.h"
#include "game/map/construction/building_setup.h"
#include "game/map/construction/gatehouse.h"
#include "game/map/construction/placement.h"
#include "game/map/construction/stadium.h"
#include "game/map/construction/tool.h"
#include "game/map/construction/undo.h"
#include "game/map/footprints.h"
#include "game/map/routes/route_search.h"
#include "game/map/searches/area_queries.h"
#include "game/map/searches/road_access.h"
#include "game/map/searches/water_tiles.h"
#include "game/myth/gods/god.h"
#include "game/myth/heroes/hero.h"
#include "game/myth/monuments/monument.h"
#include "game/myth/myth_table.h"
#include "game/scenario/messages/advice.h"
#include "game/scenario/scenario_settings.h"

namespace orvo {

namespace {

constexpr int kMaxDocks = 10;
constexpr int kMaxWarshipWharves = 6;
constexpr int kAgorasWithAdvice = 3;

// A building about to be placed.
struct Plan {
    int type;
    TilePos pressed;
    TilePos held;
    TilePos pos;  // its top-left tile
    int side;

    bool is_sanctuary() const { return is_monument_type(type) && type != BUILD_PALACE; }
};

Plan plan_for(int type, TilePos pressed, TilePos held) {
    const int side = is_monument_type(type) ? 1 : placement_side(type);
    return {type, pressed, held, type == BUILD_GATEHOUSE ? held : footprint_top_left(held.x, held.y, side), side};
}

// Each test gives nothing when all is well, and otherwise the advice that says why not.
using Refusal = std::optional<int>;
constexpr int kAlreadyTold = 0;

Refusal unless(bool fine, int advice) { return fine ? Refusal() : advice; }

bool covers_reserved_point(TileRect area) { return drag_covers_reserved_point(area.x0, area.y0, area.x1, area.y1); }

bool is_dock_site_blocked(TilePos held) {
    return fit_shore_2x2(held.x, held.y, true) != 0 || compute_footprint_cost(held.x, held.y);
}

Refusal check_way_to_sea(const Plan& plan) {
    return unless(dock_site_reachable(plan.pos.x, plan.pos.y, plan.side), ADVICE_NO_WAY_TO_SEA);
}

Refusal check_warship_wharf(const Plan& plan) {
    if (fit_shore_3x3(plan.pos.x, plan.pos.y, false) != 0) return ADVICE_NEEDS_SHORE;
    if (const Refusal refusal = check_way_to_sea(plan)) return refusal;
    return unless(city.warship_wharf_count < kMaxWarshipWharves, ADVICE_WHARF_LIMIT);
}

Refusal check_dock(const Plan& plan) {
    if (type_count[BUILD_DOCK] >= kMaxDocks) return ADVICE_DOCK_LIMIT;
    return is_dock_site_blocked(plan.held) ? ADVICE_NEEDS_SHORE : check_way_to_sea(plan);
}

Refusal check_agora(const Plan& plan) {
    AgoraShape shape = agora_shape_init(plan.type, 0, true, plan.pos.x, plan.pos.y);
    if (!agora_placement_fits(shape, true))
        return plan.type == BUILD_AGORA_SMALL ? ADVICE_AGORA_NEEDS_ROAD : ADVICE_NEEDS_CLEAR_LAND;
    if (type_count[plan.type] < kAgorasWithAdvice) show_popup_message(ADVICE_AGORA_NEEDS_STALLS);
    return std::nullopt;
}

Refusal check_stall(const Plan& plan) {
    const SlotTest slot = agora_empty_slot_at_tile(plan.type, plan.pos.x, plan.pos.y);
    return unless(slot.fits, slot.is_slot ? kAlreadyTold : ADVICE_STALL_NEEDS_AGORA);
}

Refusal check_monument(const Plan& plan) {
    if (covers_reserved_point(monument_bounds_at(plan.type, plan.pos.x, plan.pos.y, construction.orientation)))
        return ADVICE_RESERVED_POINT;
    if (!monument_can_place(tile_index(plan.pos), plan.type)) return ADVICE_NEEDS_CLEAR_LAND;
    if (!plan.is_sanctuary()) return unless(!city.palace_present, ADVICE_ONLY_ONE);
    if (sanctuary_limit_reached())
        return ADVICE_SANCTUARY_LIMIT + std::min<int>(myth_table.sanctuary_limit, kMaxSanctuaries);
    return unless(advise_monument_materials(plan.type), kAlreadyTold);
}

FitRules fit_rules_of(int type) {
    if (type == BUILD_NO_ACCESS) return {.mask = TERRAIN_BUILDING, .beach_ok = true, .allow_figures = true};
    return {.mask = type == BUILD_TOWER ? ~TERRAIN_WALL : TERRAIN_EVERY_BIT};
}

Refusal check_ground(const Plan& plan) {
    const auto [x, y] = plan.pos;
    if (!fits_footprint(x, y, plan.side, plan.side, fit_rules_of(plan.type))) return ADVICE_NEEDS_CLEAR_LAND;
    if (construction.needs_meadow && !rect_has_flags(x, y, plan.side, 0, TERRAIN_MEADOW | TERRAIN_BEACH))
        return ADVICE_NEEDS_MEADOW;
    if (construction.wall_only && !rect_all_have_flags(x, y, plan.side, 0, TERRAIN_WALL)) return ADVICE_NEEDS_WALL;
    if (!construction.road_only) return std::nullopt;
    const int tile = tile_index(plan.pos);
    if (!terrain_has(tile, TERRAIN_ROAD)) return ADVICE_MUST_BE_ON_ROAD;
    return unless(!terrain_has(tile, TERRAIN_BLOCKED | TERRAIN_RAMP) && grids.structure_piece[tile] == 0,
                  ADVICE_NEEDS_CLEAR_LAND);
}

Refusal check_land_building(const Plan& plan) {
    if (const Refusal refusal = check_ground(plan)) return refusal;
    const auto [x, y] = plan.pos;
    switch (plan.type) {
        case BUILD_STADIUM:
            return unless(stadium_fits(x, y, TERRAIN_EVERY_BIT, true),
                          city.stadium_present ? ADVICE_ONLY_ONE_STADIUM : ADVICE_NEEDS_CLEAR_LAND);
        case BUILD_HORSE_RANCH:
            return unless(fits_footprint(x + kCorralOffset.x, y + kCorralOffset.y, kCorralSide, kCorralSide),
                          ADVICE_NEEDS_CLEAR_LAND);
        case BUILD_ELITE_VACANT: return unless(elite_house_allowed(x, y, true), kAlreadyTold);
        case BUILD_TAX_OFFICE: return unless(city.palace_present, ADVICE_TAX_OFFICE_NEEDS_PALACE);
        case BUILD_HEROES_HALL: return unless(hero_hall_buildable(construction.sub_kind), ADVICE_ONLY_ONE);
        default: return std::nullopt;
    }
}

Refusal check_site(const Plan& plan) {
    const auto [x, y] = plan.pos;
    // The square is taken from the press as it stands, before the rotation moves it to its top-left tile.
    if (covers_reserved_point(TileRect::square(plan.pressed.x, plan.pressed.y, plan.side)))
        return ADVICE_RESERVED_POINT;
    if (is_agora_type(plan.type)) return check_agora(plan);
    if (is_agora_stall_type(plan.type)) return check_stall(plan);
    if (is_monument_type(plan.type)) return check_monument(plan);
    switch (plan.type) {
        case BUILD_FISHING_WHARF:
        case BUILD_URCHIN_COLLECTOR: return unless(fit_shore_2x2(x, y, false) == 0, ADVICE_NEEDS_SHORE);
        case BUILD_WARSHIP_WHARF: return check_warship_wharf(plan);
        case BUILD_DOCK: return check_dock(plan);
        case BUILD_GATEHOUSE: return unless(gatehouse_fits(x, y, construction.orientation), ADVICE_NEEDS_CLEAR_LAND);
        default: return check_land_building(plan);
    }
}

void take_monument_materials(int type) {
    construction_undo.goods_to_return[GOOD_MARBLE] +=
        city_take_good(GOOD_MARBLE, monument_cost(type), TAKE_SPARE_EXPORTS);
    construction_undo.goods_to_return[GOOD_TIMBER] +=
        city_take_good(GOOD_TIMBER, monument_total_materials(type), TAKE_SPARE_EXPORTS);
}

int create_record(const Plan& plan) {
    const auto [x, y] = plan.pos;
    if (is_monument_type(plan.type)) return building_create(plan.type, x, y, monument_layout_part_count(plan.type));
    if (plan.type == BUILD_STADIUM) return create_stadium(x, y);
    if (!is_agora_stall_type(plan.type)) return building_create(plan.type, x, y);
    agora_convert_part(plan.type, x, y, true);
    return grids.building_id[tile_index(x, y)];
}

}  // namespace

bool compute_footprint_cost(int x, int y) {
    const TilePos held = TilePos{x, y} + dock_house_view_offset(construction.shore_view_orientation);
    for (int k = 0; k < kDockHouseSide * kDockHouseSide; ++k) {
        const int tile = tile_index(held) + footprint_tile_offset(k);
        if (terrain_has(tile, BLOCKS_BUILDING_OR_BEACH | TERRAIN_MONUMENT_GROUND) || is_beach_bank(tile) ||
            has_blocking_figure(tile))
            return true;
    }
    return false;
}

bool dock_site_blocked() {
    return is_too_deep_in_debt() || is_dock_site_blocked({construction.cursor_x, construction.cursor_y});
}

void preview_single_building(int type, TilePos held) {
    const auto [x, y] = held;
    switch (type) {
        case BUILD_FISHING_WHARF:
        case BUILD_URCHIN_COLLECTOR: construction.preview_shown |= fit_shore_2x2(x, y, true) == 0; return;
        case BUILD_WARSHIP_WHARF:
            construction.preview_shown |= fit_shore_3x3(x, y, true) == 0;
            if (city.warship_wharf_count < kMaxWarshipWharves) construction.preview_shown |= !dock_site_blocked();
            return;
        case BUILD_DOCK: construction.preview_shown |= !is_dock_site_blocked(held); return;
        case BUILD_STADIUM: return preview_stadium(x, y);
        case BUILD_GATEHOUSE: return preview_gatehouse(x, y, construction.orientation);
        default: break;
    }
    // The ranch only tests its square, which sets the footprint size; its ghost shows the rest.
    if (type == BUILD_HORSE_RANCH) {
        fits_square_footprint(placement_side(type), x, y, TERRAIN_EVERY_BIT, true);
        return;
    }
    // These are left to their ghosts.
    if (is_monument_type(type) || construction.needs_meadow || construction.wall_only) return;
    if (type == BUILD_TAX_OFFICE && city.palace_present) return;

    if (!construction.road_only)
        return mark_preview_if_fits(placement_side(type), x, y, TERRAIN_EVERY_BIT, false, false);
    if (terrain_has(tile_index(held), TERRAIN_ROAD))
        mark_preview_if_fits(placement_side(type), x, y, ~TERRAIN_ROAD, false, false);
}

bool place_single_building(int type, TilePos pressed, TilePos held) {
    const Plan plan = plan_for(type, pressed, held);
    if (const Refusal refusal = check_site(plan)) {
        if (*refusal != kAlreadyTold) show_popup_message(*refusal);
        return false;
    }
    // The artisans' notice comes before the general advice, which then holds back.
    if (plan.is_sanctuary() && type_count[BUILD_CONSTRUCTION_GUILD] > 0)
        show_popup_message(ADVICE_MONUMENT_NEEDS_ARTISANS);
    advise_on_construction(type, plan.pos.x, plan.pos.y, plan.side);
    construction.cursor_locked = false;
    const int id = create_record(plan);
    if (id == 0) return false;
    if (plan.is_sanctuary()) take_monument_materials(type);
    show_curse_on_building(id);
    // A monument lists its parts as it lays them out.
    if (!is_monument_type(type)) add_building_to_undo(id);
    const TilePos pos = type == BUILD_STADIUM ? buildings[id].pos() : plan.pos;
    set_building_footprint_images(type, id, pos.x, pos.y, construction.footprint_size, true, false);
    return true;
}

bool place_herd_animal(int type, TilePos pos) {
    constexpr TerrainFlags kTested = TERRAIN_GARDEN | TERRAIN_ROAD | TERRAIN_BLOCKED | TERRAIN_MEADOW | TERRAIN_WALL |
                                     TERRAIN_GATE | TERRAIN_MONUMENT_GROUND;
    constexpr int kHalfGrown = 50;  // its fleece or milk
    const int tile = tile_index(pos);
    if (grids.building_id[tile] != 0 || has_blocking_figure(tile)) return false;
    if ((grids.terrain[tile] & kTested) != TERRAIN_MEADOW) {
        show_popup_message(ADVICE_NEEDS_MEADOW);
        return false;
    }
    const FigureType animal = type == BUILD_SHEEP ? FIG_SHEEP : FIG_GOAT;
    if (!herd_placement_allowed(animal)) return false;
    const int id = create_figure(kPlayerRuler, animal, pos.x, pos.y, DIR_N, true);
    if (id == 0) return false;
    figures[id].fill_month = calendar.month;
    figures[id].effect_byte = kHalfGrown;
    return true;
}

}  // namespace orvo
