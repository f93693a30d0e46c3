#include <algorithm>
#include <string>

#include "game/figures/figure.h"
#include "game/myth/army/company.h"
#include "game/myth/army/company_selection.h"
#include "game/myth/army/war_footing.h"
#include "game/render/draw/sprites.h"
#include "game/shell/base/hooks/windows.h"
#include "game/shell/base/keyboard.h"
#include "game/shell/base/mouse.h"
#include "game/shell/text/draw_text.h"
#include "game/ui/military/military_input.h"
#include "game/ui/military/military_panel.h"
#include "game/ui/military/military_texts.h"
#include "game/ui/military/panel_page.h"

namespace orvo {

int company_list_top = 0;

namespace {

// A longer selection shows three names and two arrows.
constexpr int kListRows = 5;
constexpr int kScrolledRows = 3;
constexpr int kUpRow = 3;
constexpr int kDownRow = 4;
constexpr int kRowPitch = 20;
constexpr int kListMargin = 6;
constexpr int kMoralePerWord = 5;

// Of TextGroup::Military.
enum {
    kRabble = 34,
    kHoplites,
    kHorsemen,
    kMorale,
    kFirstMoraleWord,
    kUp = 66,
    kDown,
    kGeneralsInCommand,
    kAmazons = 70
};
// Of TextGroup::MilitaryPage.
enum { kGoToCompany = 70, kFirstFormationHelp = 73, kTurnHelp = 76, kCallToArms, kSendHome, kHelp = 85 };
// Help pages.
enum { kRabbleHelp = 104, kHopliteHelp, kHorsemanHelp };

using FormationButtons = std::array<ImageGroup, 3>;

const Company& current_company() { return companies[selected_companies.current()]; }

void open_company_help() {
    const int type = current_company().soldier_type;
    open_message_window(type == FIG_RABBLE    ? kRabbleHelp
                        : type == FIG_HOPLITE ? kHopliteHelp
                                              : kHorsemanHelp,
                        false, false);
}

PageButtons buttons = make_page_buttons(company_command_button, open_company_help);

bool mostly_in_field() {
    const SelectionSplit split = count_selected_companies();
    return split.in_fort < split.in_field;
}

bool list_scrolls() { return selected_companies.count > kListRows; }

FormationButtons formation_buttons() {
    using enum ImageGroup;
    if (selected_kind_count() > 1) return {MixedHoldButton, MixedAttackButton, MixedSpecialButton};
    switch (current_company().soldier_type) {
        case FIG_RABBLE: return {RabbleHoldButton, RabbleAttackButton, RabbleSkirmishButton};
        case FIG_HOPLITE: return {HopliteHoldButton, HopliteAttackButton, HopliteWedgeButton};
        default: return {HorsemanHoldButton, HorsemanAttackButton, HorsemanRaidButton};
    }
}

void dress_buttons() {
    const Company& company = current_company();
    const FormationButtons formations = formation_buttons();
    for (int mode = 0; mode < std::ssize(formations); ++mode) {
        buttons[COMPANY_HOLD + mode].image_group = formations[mode];
        buttons[COMPANY_HOLD + mode].pressed = company.attack_mode == mode;
    }
    buttons[COMPANY_LOCATE].image_group = ImageGroup::LocateUnitButton;
    buttons[COMPANY_LOCATE].state = selected_companies.count == 1 ? ButtonState::Enabled : ButtonState::Disabled;
    buttons[COMPANY_TURN].image_group =
        company.line_formation ? ImageGroup::RanksAlongButton : ImageGroup::RanksAcrossButton;
    buttons[COMPANY_MUSTER].image_group = mostly_in_field() ? ImageGroup::SendHomeButton : ImageGroup::CallToArmsButton;
}

int panel_help_text(int button) {
    switch (button) {
        case COMPANY_LOCATE: return selected_companies.count == 1 ? kGoToCompany : -1;
        case COMPANY_TURN: return kTurnHelp;
        case COMPANY_MUSTER: return mostly_in_field() ? kSendHome : kCallToArms;
        case COMPANY_HOLD:
        case COMPANY_ATTACK:
        case COMPANY_SPECIAL: return kFirstFormationHelp + button - COMPANY_HOLD;
        case kHelpCommand: return kHelp;
        default: return -1;
    }
}

int soldiers_word(int id) {
    if (companies[id].soldier_type == FIG_HOPLITE) return kHoplites;
    if (companies[id].soldier_type == FIG_HORSEMAN) return kHorsemen;
    return kArtemisGuardians.holds(id) ? kAmazons : kRabble;
}

// The row of the list that the mouse is on, or -1.
int hovered_row() {
    const Rect card = page_card();
    const Rect list{card.x, card.y + kListMargin, card.width, kListRows * kRowPitch};
    return list.contains(mouse.position()) ? (mouse.y - list.y) / kRowPitch : -1;
}

// The text of a row, or -1.
int row_text(int row) {
    const int count = selected_companies.count;
    if (list_scrolls() && row == kUpRow) return company_list_top > 0 ? kUp : -1;
    if (list_scrolls() && row == kDownRow) return company_list_top + kScrolledRows < count ? kDown : -1;
    const int entry = company_list_top + row;
    return entry < count ? companies[selected_companies.ids[entry]].name_index : -1;
}

// Companies also leave the selection by falling.
void keep_list_in_range() {
    company_list_top = list_scrolls() ? std::clamp(company_list_top, 0, selected_companies.count - kScrolledRows) : 0;
}

}  // namespace

void company_list_click(int row) {
    const int entry = company_list_top + row;
    if (list_scrolls() && row >= kScrolledRows) {
        if (!keyboard.ctrl_held) company_list_top += row == kDownRow ? kScrolledRows : -kScrolledRows;
    } else if (entry < selected_companies.count) {
        const int id = selected_companies.ids[entry];
        if (keyboard.ctrl_held) {
            company_selection_remove(id);
        } else {
            company_selection_clear();
            company_selection_add(id);
        }
        request_redraw();
    }
    keep_list_in_range();
}

void draw_company_card(int id, int x, int y, int width) {
    const Company& company = companies[id];
    if (auto_defence) {
        draw_text_id_multiline(TextGroup::Military, kGeneralsInCommand, x, y + 10, width - kListMargin, Font::Panel);
        return;
    }
    const auto draw_line = [&](const std::string& first, int word, int line_y) {
        draw_text_centered(first + ' ' + text_get(TextGroup::Military, word), x, line_y, width, Font::Panel);
    };
    draw_text_id_centered(TextGroup::Military, company.name_index, x, y + 10, width, Font::PanelHeading);
    draw_line(std::to_string(company.member_count), soldiers_word(id), y + 25);
    const int morale = std::clamp<int>(company.morale, 0, kMaxMorale);
    draw_line(text_get(TextGroup::Military, kMorale), kFirstMoraleWord + morale / kMoralePerWord, y + 40);

    const Figure& standard = figures[company.standard];
    if (standard.image) draw_image(standard.image, x + width / 3, y + 60);
    if (standard.extra_image) draw_image(standard.extra_image, x + width / 3 + 9, y + 60);
}

void draw_company_list(int x, int y, int width) {
    if (selected_companies.count == 1 || auto_defence)
        return draw_company_card(selected_companies.current(), x, y, width);
    keep_list_in_range();
    for (int row = 0; row < kListRows; ++row) {
        const int text = row_text(row);
        const Font font = row == hovered_row() ? Font::PanelHeading : Font::Panel;
        if (text >= 0)
            draw_text_id_centered(TextGroup::Military, text, x, y + kListMargin + row * kRowPitch + 4, width, font);
    }
}

void draw_military_panel() {
    dress_buttons();
    const int status = selected_companies.count > 0 ? company_status_text(selected_companies.current()).text : -1;
    draw_panel_page(first_image(ImageGroup::CompanyPagePlaque),
                    {TextGroup::MilitaryPage, panel_help_text(hovered_page_button(buttons))},
                    {TextGroup::MilitaryPage, status}, buttons);
    const Rect card = page_card();
    draw_company_list(card.x, card.y, card.width);
}

bool company_panel_input() {
    if (selected_companies.count == 0) {
        open_screen(ScreenId::City);
        return true;
    }
    if (page_buttons_input(buttons)) return true;
    const int row = hovered_row();
    if (row >= 0 && mouse.left_released && !auto_defence) company_list_click(row);
    return row >= 0;
}

}  // namespace orvo
