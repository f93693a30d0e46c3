#include "game/figures/figure.h"
#include "game/figures/ships/trireme.h"
#include "game/myth/army/war_footing.h"
#include "game/shell/base/hooks/windows.h"
#include "game/shell/base/sprite_groups.h"
#include "game/shell/text/draw_text.h"
#include "game/ui/military/military_input.h"
#include "game/ui/military/military_panel.h"
#include "game/ui/military/military_texts.h"
#include "game/ui/military/panel_page.h"

namespace orvo {

namespace {

constexpr int kTriremeHelpPage = 103;
constexpr int kImagesPerButton = 4;
constexpr int kGeneralsInCommand = 68;  // of TextGroup::Military

// Of TextGroup::Ships.
enum {
    kHull = 2,
    kGoToShip = 48,
    kRepairHelp,
    kHoldHelp,
    kHuntHelp,
    kPatrolHelp,
    kSendAshore,
    kManTheOars,
    kHelp = 58
};

enum Plaque { kSailingPlaque, kAttackingPlaque, kHomewardPlaque, kStillPlaque };

struct OrderButton {
    ShipCommand command;
    TriremeAction action;  // it shows pressed during this one
};

// In the order of ImageGroup::ShipOrderButtons.
constexpr OrderButton kOrderButtons[] = {{SHIP_REPAIR, TRIREME_GOING_TO_REPAIR},
                                         {SHIP_HOLD, TRIREME_HOLDING},
                                         {SHIP_HUNT, TRIREME_HUNTING},
                                         {SHIP_PATROL, TRIREME_PATROLLING}};

void open_military_help() { open_message_window(kTriremeHelpPage, false, false); }

PageButtons buttons = make_page_buttons(ship_command_button, open_military_help);

int ship_status_image(const Figure& ship) {
    if (ship.tile() == ship.destination() && ship.direction == MOVE_ARRIVED) return kStillPlaque;
    if (ship.action.is_any(TRIREME_GOING_TO_REPAIR, TRIREME_PATROLLING, TRIREME_MOVING)) return kSailingPlaque;
    if (ship.action.is_any(TRIREME_STANDING_DOWN, TRIREME_GOING_TO_LAY_UP)) return kHomewardPlaque;
    return ship.action == TRIREME_ATTACKING ? kAttackingPlaque : kStillPlaque;
}

bool crew_is_leaving(const Figure& ship) { return ship.action.is_any(TRIREME_STANDING_DOWN, TRIREME_STOOD_DOWN); }

void dress_buttons(const Figure& ship) {
    // A ship that is moving on an order shows what it will do when it gets there.
    const ActionByte action = ship.action == TRIREME_MOVING ? ship.action_param : ship.action;
    for (int i = 0; i < std::ssize(kOrderButtons); ++i) {
        UiTextButton& button = buttons[kOrderButtons[i].command];
        button.image_group = ImageGroup::ShipOrderButtons;
        button.image_offset = i * kImagesPerButton;
        button.pressed = action == kOrderButtons[i].action;
    }
    buttons[SHIP_LOCATE].image_group = ImageGroup::LocateUnitButton;
    buttons[SHIP_CREW].image_group =
        crew_is_leaving(ship) ? ImageGroup::CrewAboardButton : ImageGroup::CrewAshoreButton;
    buttons[SHIP_CREW].pressed = action == TRIREME_STOOD_DOWN;
    for (int command = 0; command < kCommandCount; ++command) {
        buttons[command].state =
            ship_obeys(static_cast<ShipCommand>(command)) ? ButtonState::Enabled : ButtonState::Disabled;
    }
}

void draw_ship_info(int ship, Rect card) {
    if (auto_defence) {
        draw_text_id_multiline(TextGroup::Military, kGeneralsInCommand, card.x, card.y + 10, card.width, Font::Panel);
        return;
    }
    draw_text_id_centered(TextGroup::Ships, kHull, card.x, card.y + 20, card.width, Font::PanelHeading);
    draw_text_id_centered(TextGroup::Ships, trireme_damage_band(ship), card.x, card.y + 38, card.width,
                          is_nearly_sunk(ship) ? Font::PanelWarning : Font::Panel);
}

}  // namespace

int soldier_state_text(const Figure& ship, int button) {
    switch (button) {
        case SHIP_LOCATE: return kGoToShip;
        case SHIP_REPAIR: return kRepairHelp;
        case SHIP_CREW: return ship.action == TRIREME_STOOD_DOWN ? kManTheOars : kSendAshore;
        case SHIP_HOLD: return kHoldHelp;
        case SHIP_HUNT: return kHuntHelp;
        case SHIP_PATROL: return kPatrolHelp;
        case kHelpCommand: return kHelp;
        default: return -1;
    }
}

void draw_figure_military_info() {
    const int id = selected_ship_figure();
    if (!id) return;
    const Figure& ship = figures[id];
    dress_buttons(ship);
    draw_panel_page(first_image(ImageGroup::ShipPagePlaque) + ship_status_image(ship),
                    {TextGroup::Ships, soldier_state_text(ship, hovered_page_button(buttons))},
                    {TextGroup::Ships, trireme_status_text(id)}, buttons);
    draw_ship_info(id, page_card());
}

bool ship_panel_input() { return page_buttons_input(buttons); }

}  // namespace orvo
