#include "game/ui/construction/build_menu.h"

#include <algorithm>
#include <utility>

#include "game/economy/trade/partners.h"
#include "game/map/construction/tool.h"
#include "game/shell/base/frame_clock.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/mouse.h"
#include "game/shell/base/screen.h"
#include "game/ui/construction/build_rules.h"
#include "game/ui/construction/construction_cursor.h"
#include "game/ui/construction/editor_palette.h"
#include "game/ui/kit/dialog_layout.h"
#include "game/ui/side_panel/build_buttons.h"

namespace orvo {

BuildMenuState build_menu;

namespace {

constexpr int kSubmenuTop = 110;
constexpr int kSubmenuGap = 97;
constexpr int kRowWidth = 256;
constexpr int kRowHeight = 20;
constexpr int kRowPitch = 24;

constexpr int kFirstTurnableMonument = 10;
constexpr int kEntriesRedraw = 2;  // the redraw level at which the sub-menu lays its entries afresh

struct SubmenuLayout {
    int first_row_y;
    int background_tiles;
};

// By the number of rows; the last serves for any more.
constexpr SubmenuLayout kLayouts[] = {
    {24, 14},  {322, 9},  {306, 10}, {274, 12}, {258, 13}, {226, 15},  {210, 16},  {178, 18}, {162, 19},
    {130, 21}, {114, 22}, {82, 24},  {66, 25},  {34, 27},  {18, 28},   {-14, 30},  {-30, 31}, {-46, 32},
    {-62, 33}, {-78, 34}, {-78, 35}, {-94, 36}, {-94, 37}, {-110, 38}, {-110, 39}, {162, 19},
};

// The menu keeps the number of rows it opened with; each row shows what the group offers in its place now.
void refresh_rows() {
    std::vector<int> rows = offered_build_entries(build_menu.open_group);
    rows.resize(std::min(rows.size(), static_cast<std::size_t>(build_menu.offered_count)));
    if (rows == build_menu.rows) return;
    build_menu.rows = std::move(rows);
    redraw_request = std::max(redraw_request, kEntriesRedraw);
}

void show_group(BuildGroup group) {
    build_menu.open_group = group;
    build_menu.offered_count = std::min<int>(std::ssize(offered_build_entries(group)), kMaxSubmenuRows);
    refresh_rows();
    const SubmenuLayout& layout =
        kLayouts[std::min(static_cast<std::size_t>(build_menu.offered_count), std::size(kLayouts) - 1)];
    build_menu.first_row_y = layout.first_row_y;
    build_menu.background_tiles = layout.background_tiles;
    build_menu.hovered_row = 0;
    open_screen(ScreenId::BuildSubMenu);
}

void reset_choice() {
    build_menu.choice_time = frame_counter;
    construction.needs_meadow = construction.road_only = construction.wall_only = false;
    construction.orientation = 0;
    construction.cursor_locked = false;
    construction.cursor_tile = construction.cursor_x = construction.cursor_y = 0;
    construction.mouse_tile = construction.mouse_x = construction.mouse_y = 0;
}

void take_up_tool(int type, int sub_kind = 0) {
    construction.build_type = type;
    construction.sub_kind = sub_kind;
    construction.needs_meadow = is_farm_type(type) || type == BUILD_GOAT || type == BUILD_SHEEP;
    construction.road_only = type == BUILD_NO_ACCESS;
    construction.wall_only = type == BUILD_TOWER;
    construction.orientation =
        type == BUILD_GATEHOUSE || (type == BUILD_COMMEMORATIVE && sub_kind >= kFirstTurnableMonument);
}

void return_to_city() {
    return_panel_to_report();
    clear_construction_drag();
    open_screen(ScreenId::City);
}

int row_under_mouse() {
    const Point origin = build_submenu_origin();
    for (int row = 0; row < std::ssize(build_menu.rows); ++row) {
        if (mouse_in_rect(origin.x, origin.y + kRowPitch * row, kRowWidth, kRowHeight)) return row + 1;
    }
    return 0;
}

std::optional<BuildGroup> numbered_group_of(int type) {
    if (type == BUILD_DOCK || type == BUILD_TRADING_POST) return BuildGroup::TradePartners;
    if (type == BUILD_COMMEMORATIVE) return BuildGroup::Monuments;
    if (type == BUILD_HEROES_HALL) return BuildGroup::Heroes;
    return std::nullopt;
}

}  // namespace

void open_build_submenu(BuildGroup group) {
    if (editor_active && current_screen == ScreenId::BuildSubMenu) return;
    group == BuildGroup::Clear || group == BuildGroup::Roads ? choose_build_entry(group, 1) : show_group(group);
}

void choose_build_entry(BuildGroup group, int position) {
    reset_choice();
    build_menu.open_group = group;
    const int entry = build_entry(group, position);
    if (is_editor_group(group)) {
        choose_editor_entry(group, position);
    } else if (group == BuildGroup::TradePartners) {
        const int partner = nth_trade_partner(entry - 1);
        take_up_tool(partner < 0 ? BUILD_NOTHING : city_trade_building_type(partner), partner);
    } else if (group == BuildGroup::Monuments) {
        take_up_tool(BUILD_COMMEMORATIVE, entry);
    } else if (group == BuildGroup::Heroes) {
        take_up_tool(BUILD_HEROES_HALL, entry - 1);
    } else if (const auto opened = build_header_group(entry)) {
        take_up_tool(BUILD_NOTHING);
        clear_construction_drag();
        return show_group(*opened);
    } else {
        take_up_tool(entry);
    }
    return_to_city();
}

Point build_submenu_origin() {
    return {current_panel_x() - kSubmenuGap - dialog_label_width(), kSubmenuTop + build_menu.first_row_y};
}

bool build_submenu_input() {
    refresh_rows();
    build_menu.hovered_row = row_under_mouse();
    if (build_menu.hovered_row == 0 || !mouse.left_pressed) return false;
    choose_build_entry(build_menu.open_group, build_menu.rows[build_menu.hovered_row - 1]);
    return true;
}

bool choose_build_type(int type, int choice) {
    if (const auto group = numbered_group_of(type)) {
        const std::vector<int> offered = offered_build_entries(*group);
        if (std::find(offered.begin(), offered.end(), choice) == offered.end()) return false;
        choose_build_entry(*group, choice);
        return true;
    }
    if (!debug_mode_flag && !editor_active && !is_building_type_allowed(type)) return false;
    reset_choice();
    take_up_tool(type);
    return_to_city();
    return true;
}

}  // namespace orvo
