#include "game/ui/city/tooltip_texts.h"

#include <algorithm>

#include "game/economy/building.h"
#include "game/economy/buildings/statistics.h"
#include "game/economy/city.h"
#include "game/figures/figure_types.h"
#include "game/myth/army/war_footing.h"
#include "game/myth/monuments/monument.h"
#include "game/render/city/geometry.h"
#include "game/render/city/overlay.h"
#include "game/scenario/items.h"
#include "game/scenario/world/city_answers.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/mouse.h"
#include "game/ui/advisors/advisor_pages.h"
#include "game/ui/advisors/overview_page.h"
#include "game/ui/editor/world_editor.h"
#include "game/ui/info/info_window.h"
#include "game/ui/kit/dialog_layout.h"
#include "game/ui/kit/menus.h"
#include "game/ui/military/military_advisor.h"
#include "game/ui/side_panel/alerts.h"
#include "game/ui/side_panel/bottom_row.h"
#include "game/ui/side_panel/overseers.h"
#include "game/ui/side_panel/pages/military_page.h"
#include "game/ui/side_panel/pages/overseer_page.h"
#include "game/ui/world/world_view.h"

namespace orvo {
namespace {

using Choice = std::optional<TooltipChoice>;

// In TextGroup::Tooltips. A FIRST_ entry begins a run.
enum Tip {
    HELP = 1,
    CLOSE = 2,
    BRIEFING = 9,
    MESSAGE_LOG = 11,
    WORLD_MAP = 17,
    MINIMAP = 36,
    NO_COMPANIES,
    NO_WHARVES,
    NO_TOWERS,
    FIRST_ROTATION = 44,
    FIRST_MENU = 51,
    FIRST_TOP_BAR_FIELD = 61,
    FIRST_ADVISOR_TIP = 61,  // + the advisor screen's `AdvisorTip`
    TRADE_PARTNER = 109,
    TAX_RATE = 130,
    MONUMENT = 131,
    EMPTY_ADVISOR_PAGE = 151,
    FIRST_ALERT_PLACE = 152,  // + the alert kind + 1
    STOCKPILE = 168,
    SEND_HOME = 170,
    CALL_UP,
    STAND_SHIPS_DOWN,
    MAN_SHIPS,
    STAND_TOWERS_DOWN,
    MAN_TOWERS,
    AUTO_DEFENCE_ON,
    AUTO_DEFENCE_OFF,
    FIRST_ALERT,
    OPEN_REQUEST = 193,
    OVERDUE_REQUEST,
    HORSEMEN,
    HOPLITES,
    RABBLE,
    ALLIES = 199,
    TRIREME,
    FIRST_COMPANY_ORDER,
    FIRST_SHIP_ORDER = 207,
};

enum AdvisorPage {
    PAGE_LABOUR = 1,
    PAGE_MILITARY,
    PAGE_EMPTY,
    PAGE_TRADE = 6,
    PAGE_POPULATION,
    PAGE_FINANCE = 12,
    PAGE_OVERVIEW,
};
constexpr int kAdvisorTips = 15;      // the ids from ADVISOR_TIP_HELP that have a tip
constexpr int kSilentAdvisorIds = 5;  // and the ids after them, which have none
constexpr int kEmptyPageButton = 19;

// The info window's help and close buttons and the ids after them give the tips from HELP on.
constexpr int kInfoWindowTips = 20;
// From the pages' first id; the pairs are the two arrows of one control.
constexpr int kFirstInfoPageId = 40;
constexpr int kInfoPageTips[] = {71, 71, 72, 72, 73, 74, 70, 76, 77, 78, 79, 80, 81, 82, 83};
constexpr int kFirstTradeCityId = 2700;

// The rows of the military advisor have two ids each: the unit, and its order button.
struct AdvisorList {
    int first_id;
    int rows;
    int list_code;
    Tip unit;
    int first_order;  // 0 for a list without orders
};
constexpr AdvisorList kAdvisorLists[] = {
    {1800, 20, FIG_HORSEMAN, HORSEMEN, FIRST_COMPANY_ORDER},
    {1900, 20, FIG_HOPLITE, HOPLITES, FIRST_COMPANY_ORDER},
    {2000, 20, FIG_RABBLE, RABBLE, FIRST_COMPANY_ORDER},
    {2100, 6, FIG_TRIREME, TRIREME, FIRST_SHIP_ORDER},
    {2200, 10, 0, ALLIES, 0},
    {2300, 4, FIG_HERO, RABBLE, FIRST_COMPANY_ORDER},
};

bool in_run(int id, int first, int count) { return id >= first && id < first + count; }

Choice delayed(int index, TextGroup group = TextGroup::Tooltips) { return TooltipChoice{text_get(group, index)}; }

Choice for_id(int id) {
    const std::optional<int> index = tooltip_text_for_id(id);
    return index ? Choice{{text_get(TextGroup::Tooltips, *index), true}} : std::nullopt;
}

int military_command_tip(int command) {
    const MilitaryState state = military_state();
    const int tips[] = {
        state == MILITARY_CALLED_UP ? SEND_HOME
        : state == MILITARY_NONE    ? NO_COMPANIES
                                    : CALL_UP,
        type_count[BUILD_WARSHIP_WHARF] == 0 ? NO_WHARVES
        : city.sea_alert                     ? STAND_SHIPS_DOWN
                                             : MAN_SHIPS,
        type_count[BUILD_TOWER] == 0 ? NO_TOWERS
        : city.towers_manned         ? STAND_TOWERS_DOWN
                                     : MAN_TOWERS,
        auto_defence ? AUTO_DEFENCE_ON : AUTO_DEFENCE_OFF,
    };
    return tips[command];
}

// `first` + `state`, where a state of -1 has no tip.
std::optional<int> tip_of_state(int first, int state) {
    return state < 0 ? std::nullopt : std::optional(first + state);
}

std::optional<int> advisor_list_tip(int id) {
    for (const AdvisorList& list : kAdvisorLists) {
        const int row = (id - list.first_id) / 2;
        if (!in_run(id, list.first_id, 2 * list.rows) || !tooltip_index_in_range(list.list_code, row)) continue;
        if (id % 2 == 0 || list.first_order == 0) return list.unit;
        return tip_of_state(list.first_order, military_row_status(list.list_code, row));
    }
    return std::nullopt;
}

Choice city_tooltip() {
    if (editor_active) return std::nullopt;
    if (side_panel_collapsed) return TooltipChoice{};
    if (side_panel.minimap_hovered) return delayed(MINIMAP);
    if (hovered_menu_entry) return delayed(FIRST_MENU + hovered_menu_entry - 1);
    if (side_panel.top_bar_zone) return delayed(FIRST_TOP_BAR_FIELD + side_panel.top_bar_zone - 1);
    if (side_panel.rotation_third) return delayed(FIRST_ROTATION + side_panel.rotation_third - 1);
    if (side_panel.alert_hovered) return delayed(FIRST_ALERT_PLACE + side_panel.alert_hovered);
    if (tile_under_mouse() != 0 && current_overlay_id == OverlayId::None) return std::nullopt;
    if (const Choice tip = for_id(hovered_text_button); tip || side_panel.overseer_kind != OVERSEER_MILITARY)
        return tip;
    if (const char* name = hovered_unit_name()) return TooltipChoice{name, true, true};
    return std::nullopt;
}

Choice advisor_tooltip() {
    if (mouse.x >= city_view.view_right) return city_tooltip();
    const int id = hovered_text_button;
    if (in_run(id, ADVISOR_TIP_HELP, kAdvisorTips)) return delayed(FIRST_ADVISOR_TIP + id);
    if (in_run(id, ADVISOR_TIP_HELP + kAdvisorTips, kSilentAdvisorIds)) return TooltipChoice{};
    switch (settings.last_advisor_page) {
        case PAGE_LABOUR:
        case PAGE_POPULATION: return TooltipChoice{};
        case PAGE_MILITARY: return for_id(military_page_tooltip_id());
        case PAGE_EMPTY: return hovered_button == kEmptyPageButton ? delayed(EMPTY_ADVISOR_PAGE) : std::nullopt;
        case PAGE_OVERVIEW: return for_id(id);
        case PAGE_TRADE: return id >= kFirstTradeCityId ? delayed(TRADE_PARTNER) : std::nullopt;
        case PAGE_FINANCE: return hovered_image_button ? delayed(TAX_RATE) : std::nullopt;
        default: return std::nullopt;
    }
}

// The list gives its help button the id 10 and its close button 11. A row under the mouse says nothing, but keeps the
// delay running.
Choice message_list_tooltip() {
    constexpr int kHelpId = 10;
    if (in_run(hovered_text_button, kHelpId, 2)) return delayed(HELP + hovered_text_button - kHelpId);
    return hovered_button != 0 ? Choice{TooltipChoice{}} : std::nullopt;
}

// A monument between its laying out and its last phase, whose buttons are about its work.
bool shows_monument_at_work() {
    constexpr int kFirstWorkPhase = 2, kLastWorkPhase = 14;
    if (!is_monument_type(info_window_building_type())) return false;
    const int phase = buildings[info_window_building()].phase;
    return phase >= kFirstWorkPhase && phase <= kLastWorkPhase;
}

Choice info_window_tooltip() {
    const int id = hovered_text_button;
    if (in_run(id, INFO_TIP_HELP, kInfoWindowTips)) return delayed(HELP + id - INFO_TIP_HELP);
    if (in_run(id, kFirstInfoPageId, std::ssize(kInfoPageTips))) return delayed(kInfoPageTips[id - kFirstInfoPageId]);
    return hovered_button && shows_monument_at_work() ? delayed(MONUMENT) : std::nullopt;
}

// The world map's tips are in TextGroup::Editor.
Choice world_map_tooltip() {
    constexpr int kAskId = 16, kConquerId = 20;
    constexpr std::pair<int, int> kTips[] = {{15, 333},         {kAskId, 308}, {17, 310}, {18, 311}, {19, 312},
                                             {kConquerId, 313}, {21, 331},     {22, 332}, {23, 335}, {2500, 334}};
    constexpr int kSilentIds[] = {13, 14, 24};  // back, help and trade say nothing, but keep the delay running
    if (std::ranges::find(kSilentIds, hovered_text_button) != std::end(kSilentIds)) return TooltipChoice{};
    const WorldCity* place = selected_world_city();
    for (const auto& [id, tip] : kTips) {
        if (id != hovered_text_button) continue;
        const bool variant = place && ((id == kAskId && city_request_answer(*place, ITEM_FOOD) == 1) ||
                                       (id == kConquerId && place->in_rebellion()));
        return delayed(tip + variant, TextGroup::Editor);
    }
    return std::nullopt;
}

Choice price_page_tooltip() {
    const int good = icon_picker_hit();
    return good > GOOD_NONE ? delayed(good, TextGroup::Goods) : std::nullopt;
}

}  // namespace

std::optional<int> tooltip_text_for_id(int id) {
    constexpr int kBottomRowTips[] = {MESSAGE_LOG, BRIEFING, WORLD_MAP};
    constexpr int kAfterAlerts = kFirstBottomRowId + kAlertCategories;
    constexpr int kRunLength = 100, kMilitaryCommands = 4;
    if (in_run(id, kFirstBottomRowId, kAlertCategories))
        return tip_of_state(FIRST_ALERT, alert_kind(id - kFirstBottomRowId));
    if (in_run(id, kAfterAlerts, std::size(kBottomRowTips))) return kBottomRowTips[id - kAfterAlerts];
    if (in_run(id, kFirstGoodsRowId, kRunLength))
        return tip_of_state(STOCKPILE, stockpile_flag_of_row(id - kFirstGoodsRowId));
    if (in_run(id, kFirstMilitaryCommandId, kMilitaryCommands))
        return military_command_tip(id - kFirstMilitaryCommandId);
    if (in_run(id, kFirstPanelRequestId, kRunLength) || in_run(id, kFirstPageRequestId, kRunLength)) {
        return tip_of_state(OPEN_REQUEST, event_row_is_state_one(id % kRunLength));
    }
    return advisor_list_tip(id);
}

std::optional<TooltipChoice> choose_tooltip() {
    switch (current_screen) {
        case ScreenId::City: return city_tooltip();
        case ScreenId::Advisors: return advisor_tooltip();
        case ScreenId::InfoWindow: return info_window_tooltip();
        case ScreenId::MessageLog: return message_list_tooltip();
        case ScreenId::WorldMap: return world_map_tooltip();
        case ScreenId::GoodsPrices: return price_page_tooltip();
        case ScreenId::WorldMapEditor: return TooltipChoice{};
        default: return std::nullopt;
    }
}

}  // namespace orvo
