#include "game/ui/military/military_advisor.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <vector>

#include "game/economy/building.h"
#include "game/figures/ships/trireme.h"
#include "game/myth/army/company_members.h"
#include "game/myth/army/company_orders.h"
#include "game/myth/army/company_pass.h"
#include "game/myth/army/formations.h"
#include "game/myth/army/invasion/army_spawning.h"
#include "game/render/draw/sprites.h"
#include "game/scenario/events/event_kinds.h"
#include "game/scenario/events/requests.h"
#include "game/scenario/scenario_settings.h"
#include "game/shell/base/hooks/view.h"
#include "game/shell/text/draw_text.h"
#include "game/ui/advisors/advisor_window.h"
#include "game/ui/construction/build_rules.h"
#include "game/ui/kit/buttons.h"
#include "game/ui/kit/dialog_layout.h"
#include "game/ui/kit/panels.h"
#include "game/ui/military/military_texts.h"

namespace orvo {

namespace {

constexpr Point kPanelOffset{-75, -28};
constexpr int kColumnTiles = 17;
constexpr int kColumnWidth = 280;
constexpr int kLeftX = 20;
constexpr int kRightX = kLeftX + kColumnWidth;
constexpr int kFirstBlockY = 28;
constexpr int kHeadHeight = 17;
constexpr std::size_t kArmyLists = 3;  // first, the city's own companies: one list for each soldier type
constexpr int kBlockGap = 32;
constexpr int kRowHeight = 16;
constexpr int kLocateWidth = 170;
constexpr int kOrderX = 188;
constexpr int kOrderEnd = 262;
constexpr int kOrderPieceWidth = 13;
constexpr int kWharfRows = 6;

constexpr int kAlliesCode = 0;
constexpr int kGuardiansCode = FIG_HERO;

// Of TextGroup::MilitaryPage.
enum { kArmyTitle = 13, kHorsemenHead, kHoplitesHead, kRabbleHead, kMenHead, kFleetTitle = 32 };
enum {
    kAlliesTitle = 54,
    kIn,
    kNoThreat,
    kThreatExpected,
    kEnemiesInCity,
    kNoCalls = 60,
    kCallWaits,
    kOnTheWay,
    kComingHome
};
enum { kAlliesHead = 67, kGuardiansHead, kNoShip, kNoWorkers = 81 };
constexpr int kUnfinishedCallShift = 3;
constexpr int kNone = 55;                                          // of TextGroup::CulturePage
enum { kSoldierUnit = 46, kCompanyUnit = 48, kTriremeUnit = 50 };  // of TextGroup::Units

// Painter and input both go by these, so that the texts and the click areas agree.
struct UnitList {
    int code;
    int tooltip_base;
    Point rows_at;           // on the screen
    std::vector<int> units;  // companies, or wharves
};

// The tooltip of a list's row is its base plus the row's index.
constexpr int kHorsemenTooltips = 1800;
constexpr int kHoplitesTooltips = 1900;
constexpr int kRabbleTooltips = 2000;
constexpr int kFleetTooltips = 2100;
constexpr int kAlliesTooltips = 2200;
constexpr int kGuardiansTooltips = 2300;
// Where the right-hand lists begin, from the page's top.
constexpr int kFleetListY = 33;
constexpr int kAlliesListY = 178;
constexpr int kGuardiansListY = 387;

int tooltip_id = 0;

Point on_page(int x, int y) { return advisor_page_corner(kPanelOffset) + Point{x, y}; }

// A scenario that lets the player build no warship wharf allows no warships: the fleet then lists nothing.
bool warships_allowed() { return scenario.allowed[ALLOW_WARSHIP_WHARF] != 0; }

std::vector<int> units_of(int code) {
    std::vector<int> units;
    if (code == FIG_TRIREME) {
        if (!warships_allowed()) return units;
        for_each_building_of_type(BUILD_WARSHIP_WHARF, [&](const Building& wharf) {
            if (std::ssize(units) < kWharfRows) units.push_back(building_id_of(wharf));
        });
        return units;
    }
    const bool own = code != kAlliesCode && code != kGuardiansCode;
    for_each_company(own                   ? kPlayerCompanies
                     : code == kAlliesCode ? kAlliedCompanies
                                           : kGuardianCompanies,
                     [&](const Company& company) {
                         if (!own || company.soldier_type == code) units.push_back(company_id_of(company));
                     });
    return units;
}

std::vector<UnitList> lay_out_lists() {
    std::vector<UnitList> lists;
    int y = kFirstBlockY;
    for (const auto& [type, tooltip_base] : {std::pair{FIG_HORSEMAN, kHorsemenTooltips},
                                             {FIG_HOPLITE, kHoplitesTooltips},
                                             {FIG_RABBLE, kRabbleTooltips}}) {
        lists.push_back({type, tooltip_base, on_page(kLeftX + 5, y + kHeadHeight), units_of(type)});
        if (const int rows = std::ssize(lists.back().units)) y += rows * kRowHeight + kBlockGap;
    }
    lists.push_back({FIG_TRIREME, kFleetTooltips, on_page(kRightX, kFleetListY), units_of(FIG_TRIREME)});
    lists.push_back({kAlliesCode, kAlliesTooltips, on_page(kRightX, kAlliesListY), units_of(kAlliesCode)});
    lists.push_back({kGuardiansCode, kGuardiansTooltips, on_page(kRightX, kGuardiansListY), units_of(kGuardiansCode)});
    return lists;
}

void write(int text, Point at, Font font) { draw_text_id(TextGroup::MilitaryPage, text, at.x, at.y, font); }

void write_title(int text, Point at) {
    draw_text_id_centered(TextGroup::MilitaryPage, text, at.x, at.y, kColumnWidth, Font::Body);
}

void draw_status(UnitStatus status, Point row) {
    if (status.text < 0) return;
    constexpr int kPieces = (kOrderEnd - kOrderX) / kOrderPieceWidth;
    for (int i = 0; status.takes_order && i < kPieces; ++i) {
        const int piece = i == 0 ? 0 : i < kPieces - 1 ? 4 : 8;
        draw_image(ImageGroup::OrderButtonPieces, piece, row.x + kOrderX + i * kOrderPieceWidth, row.y);
    }
    draw_text_id_centered(TextGroup::MilitaryPage, status.text, row.x + kOrderX, row.y + 4, kPieces * kOrderPieceWidth,
                          status.takes_order ? Font::PanelGood : Font::Panel);
}

void draw_company_row(int id, Point row) {
    const Company& company = companies[id];
    draw_image(ImageGroup::CompanyStandards, company.name_index, row.x, row.y);
    draw_image(ImageGroup::UnitIcons, company_kind_icon(id), row.x + 28, row.y);
    draw_text_id(TextGroup::Military, company.name_index, row.x + 54, row.y + 4, Font::Panel);
    draw_number(company.member_count, 0, "", row.x + 169, row.y + 4, Font::Panel);
    draw_status(company_status_text(id), row);
}

// Workers whom the player has sent ashore are not missed.
bool lacks_workers(const Building& wharf) {
    return wharf.employees <= 0 && !(wharf.production_flags & kWharfProductionOff);
}

void draw_wharf_row(int wharf, Point row) {
    const int ship = wharf_trireme(wharf);
    const Point text_at = row + Point{42, 4};
    draw_image(ImageGroup::UnitIcons, kTriremeIcon, row.x + 14, row.y);
    if (lacks_workers(buildings[wharf])) return write(kNoWorkers, text_at, Font::PanelWarning);
    if (!ship) return write(kNoShip, text_at, Font::Panel);
    write(warship_health_text(ship), text_at, is_nearly_sunk(ship) ? Font::PanelWarning : Font::Panel);
    draw_status(warship_status_text(wharf), row);
}

void draw_box(const UnitList& list, Point corner, int rows, int head) {
    draw_inset_panel(corner.x, corner.y, kColumnTiles, rows);
    if (head >= 0) {
        write(head, corner + Point{5, 5}, Font::PanelHeading);
        write(kMenHead, corner + Point{174, 5}, Font::PanelHeading);
    }
    // An empty group of allies says so; the fleet's panel says so only where no warships are allowed.
    const bool says_none = list.code == FIG_TRIREME ? !warships_allowed() : list.units.empty();
    if (says_none) {
        draw_text_id_centered(TextGroup::CulturePage, kNone, corner.x, corner.y + rows * kPanelTile / 2 - 4,
                              kColumnTiles * kPanelTile, Font::Panel);
    }
}

void draw_list(const UnitList& list) {
    const Point corner = list.rows_at - Point{5, kHeadHeight};
    const int rows = std::ssize(list.units);
    switch (list.code) {
        case FIG_TRIREME: draw_box(list, on_page(kRightX, kFirstBlockY), 7, -1); break;
        case kAlliesCode: draw_box(list, corner, 12, kAlliesHead); break;
        case kGuardiansCode: draw_box(list, corner, 6, kGuardiansHead); break;
        default:
            if (rows > 0) draw_box(list, corner, rows + 2, kHorsemenHead + (FIG_HORSEMAN - list.code));
    }
    for (int row = 0; row < rows; ++row) {
        const Point at = list.rows_at + Point{0, row * kRowHeight};
        list.code == FIG_TRIREME ? draw_wharf_row(list.units[row], at) : draw_company_row(list.units[row], at);
    }
}

// How far the event has come: a text from kCallWaits on, or kNoCalls.
int call_stage(const ScenarioEvent& event) {
    const bool quest =
        event.kind == EVENT_GOD_QUEST && (event_has_choice(event, ITEM_TROOPS) || event_has_choice(event, ITEM_HERO));
    if (!quest && !(is_request_event(event) && event.active && event.subtype == ITEM_TROOPS)) return kNoCalls;
    if (event.state >= REQUEST_ARMY_BACK_WON &&
        event.state <= (quest ? REQUEST_ARMY_BACK_WON : REQUEST_ARMY_BACK_LOST)) {
        return kComingHome;
    }
    if (event.state == REQUEST_ARMY_OUT) return kOnTheWay;
    return (quest ? is_god_quest_open(event) : is_request_event_due(event)) ? kCallWaits : kNoCalls;
}

// The call that has come farthest.
int military_threat_text() {
    std::pair farthest{int{kNoCalls}, true};
    for (const ScenarioEvent& event : listed_events()) {
        farthest = std::max(farthest, std::pair{call_stage(event), event.has(EVENT_FLAG_DONE)});
    }
    return farthest.first + (farthest.second ? 0 : kUnfinishedCallShift);
}

std::string counted(int number, int unit) {
    return std::to_string(number) + ' ' + text_get(TextGroup::Units, unit + (number != 1));
}

void draw_summary() {
    const auto page_text = [](int text) { return std::string(text_get(TextGroup::MilitaryPage, text)); };
    const int threat = military.enemy_figures > 0 ? kEnemiesInCity
                       : any_invasion_pending()   ? kThreatExpected
                                                  : kNoThreat;
    const std::string lines[] = {counted(military.player_soldiers, kSoldierUnit) + ' ' + page_text(kIn) + ' ' +
                                     counted(military.player_companies, kCompanyUnit) + ' ' +
                                     counted(military.triremes, kTriremeUnit),
                                 page_text(threat), page_text(military_threat_text())};
    Point at = on_page(kLeftX + 28, 485);
    for (const std::string& line : lines) {
        draw_image(ImageGroup::ListBullet, 0, at.x, at.y + 2);
        draw_text(line, at.x + 18, at.y, Font::Body);
        at.y += 20;
    }
}

// A row's buttons pass its unit and its list's code.
void locate_military_row() {
    const int unit = widget_param;
    if (widget_param2 != FIG_TRIREME) {
        center_view_on_tile(figures[companies[unit].standard].grid_index);
    } else if (const int ship = wharf_trireme(unit); ship && !figures[ship].dispatch_flag) {
        center_view_on_tile(figures[ship].grid_index);
    } else {
        center_view_on_tile(buildings[unit].tile_index);
    }
    close_advisor_window();
}

void order_company(int id) {
    const CompanyStatus status = company_status(id, true);
    if (status == CompanyStatus::Marching || status == CompanyStatus::InField) {
        order_company_return(id);
    } else if (company_status_text(id).takes_order && order_company_out(companies[id].ordered_tile(), id)) {
        company_repeat_formation(id);
    }
}

void order_warship(int wharf) {
    if (lacks_workers(buildings[wharf]) || !warship_status_text(wharf).takes_order) return;
    const int ship = wharf_trireme(wharf);
    const bool standing_down = figures[ship].action.is_any(TRIREME_STANDING_DOWN, TRIREME_STOOD_DOWN);
    standing_down ? order_trireme_stand_to(ship) : order_trireme_stand_down(ship);
}

void order_military_row() {
    if (widget_param2 == kAlliesCode) return locate_military_row();
    widget_param2 == FIG_TRIREME ? order_warship(widget_param) : order_company(widget_param);
    request_redraw();
}

}  // namespace

void draw_military_advisor_page() {
    write_title(kArmyTitle, on_page(kLeftX, 12));
    write_title(kFleetTitle, on_page(kRightX, 12));
    write_title(kAlliesTitle, on_page(kRightX - 5, 145));
    const std::vector<UnitList> lists = lay_out_lists();
    for (const UnitList& list : lists) draw_list(list);
    draw_summary();
}

bool advisor_military_page_input() {
    // A press is remembered by its button's address, so the tables outlive the frame.
    static std::array<std::array<UiButton, 2 * kPlayerCompanies.size()>, 6> tables;
    tooltip_id = 0;
    auto table = tables.begin();
    for (const UnitList& list : lay_out_lists()) {
        const std::span<UiButton> buttons(table++->data(), 2 * list.units.size());
        for (int row = 0; row < std::ssize(list.units); ++row) {
            const int top = row * kRowHeight;
            // The sixth warship's locate area is shorter.
            constexpr int kSixthShipRow = 5;
            constexpr int kSixthShipLocateWidth = 115;
            const int locate_width = list.code == kAlliesCode                           ? kOrderX
                                     : list.code == FIG_TRIREME && row == kSixthShipRow ? kSixthShipLocateWidth
                                                                                        : kLocateWidth;
            buttons[2 * row] = {0,        top, locate_width, top + kRowHeight, locate_military_row, list.units[row],
                                list.code};
            buttons[2 * row + 1] = {kOrderX,         top,      kOrderEnd, top + kRowHeight, order_military_row,
                                    list.units[row], list.code};
        }
        const int hovered = button_index_at_mouse(list.rows_at.x, list.rows_at.y, buttons);
        if (hovered) tooltip_id = list.tooltip_base + hovered - 1;
        if (dispatch_button_click(list.rows_at.x, list.rows_at.y, buttons)) return true;
    }
    return false;
}

int military_page_tooltip_id() { return tooltip_id; }

bool tooltip_index_in_range(int list_code, int row) { return row >= 0 && row < std::ssize(units_of(list_code)); }

int military_row_status(int list_code, int row) {
    if (!tooltip_index_in_range(list_code, row)) return -1;
    const int unit = units_of(list_code)[row];
    return (list_code == FIG_TRIREME ? warship_status_text(unit) : company_status_text(unit)).tooltip;
}

}  // namespace orvo
