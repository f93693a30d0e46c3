#include "game/economy/building.h"
#include "game/figures/ships/trireme.h"
#include "game/figures/tile_chains.h"
#include "game/map/construction/tool.h"
#include "game/myth/army/company_selection.h"
#include "game/myth/army/war_footing.h"
#include "game/shell/base/hooks/view.h"
#include "game/shell/base/screen.h"
#include "game/ui/kit/buttons.h"
#include "game/ui/military/military_input.h"
#include "game/ui/military/military_texts.h"

namespace orvo {

namespace {

// The serial tells the ship from a later figure with its id.
struct SelectedShip {
    int id = 0;
    int serial = 0;
} selected_ship;

int own_trireme_on(int tile) {
    const int ship = tile_first_trireme(tile);
    return figures[ship].ruler == kPlayerRuler && trireme_takes_orders(ship) ? ship : 0;
}

bool is_limping_home(int ship) {
    return figures[ship].action == TRIREME_GOING_TO_REPAIR && ship_hull_percent(ship) <= kCrippledHullPercent;
}

void toggle_crew(int ship) {
    if (figures[ship].action.is_any(TRIREME_STANDING_DOWN, TRIREME_STOOD_DOWN)) {
        order_trireme_stand_to(ship);
    } else {
        order_trireme_stand_down(ship);
    }
}

}  // namespace

int selected_ship_figure() {
    const bool same =
        figures[selected_ship.id].serial == selected_ship.serial && trireme_takes_orders(selected_ship.id);
    return same ? selected_ship.id : 0;
}

void clear_selected_ship() { selected_ship = {}; }

// A ship is longer than its tile, so a click beside it counts.
bool select_unit_at_mouse() {
    const int tile = construction.mouse_tile;
    // While a building is chosen the press is the building's, as it is for a standard.
    if (!tile || (current_screen == ScreenId::City && construction.build_type != 0)) return false;
    int ship = own_trireme_on(tile);
    for (int direction = 0; direction < kDirectionCount && !ship && !tile_first_enemy(tile); ++direction) {
        ship = own_trireme_on(tile + direction_offsets[direction]);
    }
    if (!ship) return false;
    selected_ship = {ship, figures[ship].serial};
    open_screen(ScreenId::CityFigureSelected);
    return true;
}

bool ship_obeys(ShipCommand command) {
    const int ship = selected_ship_figure();
    if (!ship) return false;
    // With its crew ashore the wharf needs no workers, so their lack is no bar to calling the crew back.
    const bool ashore = figures[ship].action == TRIREME_STOOD_DOWN;
    if (command == SHIP_LOCATE) return ashore || buildings[figures[ship].agent_for].employees > 0;
    if (auto_defence || is_limping_home(ship)) return false;
    return ashore ? command == SHIP_CREW : wharf_can_crew(ship);
}

void order_selected_unit() {
    if (auto_defence) return;
    const int ship = selected_ship_figure();
    const int tile = construction.mouse_tile;
    if (!ship || !tile || figures[ship].action == TRIREME_LAUNCHED) {
        clear_selected_ship();
        return open_screen(ScreenId::City);
    }
    if (!ship_obeys(SHIP_HOLD)) return;
    if (const int enemy = tile_first_enemy(tile)) {
        order_trireme_attack(ship, enemy);
    } else {
        order_trireme_move(ship, tile_pos(tile));
    }
}

void ship_command_button() {
    const auto command = static_cast<ShipCommand>(widget_param);
    if (settings.game_paused || !ship_obeys(command)) return;
    const int ship = selected_ship_figure();
    const int action = figures[ship].action;
    switch (command) {
        case SHIP_LOCATE: center_view_on_tile(figures[ship].grid_index); break;
        case SHIP_REPAIR: ship_return_to_dock(ship); break;
        case SHIP_CREW: toggle_crew(ship); break;
        case SHIP_HOLD: order_trireme_hold(ship); break;
        case SHIP_HUNT:
            if (action != TRIREME_HUNTING) ship_start_hunting(ship);
            break;
        case SHIP_PATROL:
            if (action != TRIREME_PATROLLING) order_trireme_patrol(ship);
            break;
    }
}

}  // namespace orvo
