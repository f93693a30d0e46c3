#include "game/ui/advisors/trade_page.h"

#include <algorithm>
#include <array>
#include <span>

#include "game/economy/storage/goods_lists.h"
#include "game/economy/trade/partners.h"
#include "game/economy/trade/traders.h"
#include "game/render/draw/sprites.h"
#include "game/scenario/world/world_goods.h"
#include "game/shell/base/hooks/view.h"
#include "game/shell/base/screen.h"
#include "game/shell/text/draw_text.h"
#include "game/ui/city/city_frame.h"
#include "game/ui/kit/list_box.h"
#include "game/ui/kit/panels.h"

namespace orvo {
namespace {

constexpr int kColumns = 37;  // panel tiles
constexpr int kRows = 27;
constexpr int kShiftLeft = 80;  // from the centre of the screen, clear of the side panel
constexpr int kOpeningFrames = 5;
constexpr int kMostGoods = 15;
constexpr int kRowHeight = 22;
constexpr int kCityWidth = 110;

// From the panel's corner.
constexpr int kIconX = 24;
constexpr int kNameX = 56;
constexpr int kPriceX = 160;
constexpr int kStatusX = 220;
constexpr int kCityX[] = {340, 450};
constexpr int kFirstRowY = 61;
constexpr int kFirstHoverId[] = {2700, 2800};

// Entries of TextGroup::Trade.
enum TradeText {
    kNoText = 0,
    kImporting = 1,
    kExportingTo = 2,
    kCanImport = 3,
    kCanExport = 4,
    kCanImportOrExport = 5,
    kMoreCities = 6,
    kTitle = 9,
};

int picked_city = 0;
int hover_id = 0;

int frames_open = kOpeningFrames;

bool is_opening() { return frames_open < kOpeningFrames; }

// The panel grows from its centre.
void draw_opening_panel() {
    ++frames_open;
    const int columns = kColumns * frames_open / (kOpeningFrames + 1);
    const int rows = kRows * frames_open / (kOpeningFrames + 1);
    const Point at =
        trade_panel_corner() + Point{(kColumns - columns) * kPanelTile / 2, (kRows - rows) * kPanelTile / 2};
    draw_framed_panel(at.x, at.y, columns, rows);
}

int row_count() { return std::min(city_goods_list.count, kMostGoods); }

// The cities whose trade buildings import or export a row's good. A click on a row goes to them; only an exported
// good's row names them.
std::span<const int> cities_of_row(int row) {
    const TradeTableEntry& entry = trade_table[city_goods_list[row]];
    return {entry.world_cities.data(), static_cast<std::size_t>(entry.count)};
}

std::span<const int> cities_named_in_row(int row) {
    const bool exported = trade_table[city_goods_list[row]].state == TRADE_EXPORT_ON;
    return exported ? cities_of_row(row) : std::span<const int>{};
}

void show_trade_building(int world_city) {
    if (const int id = trade_building_of_city(world_city)) center_view_on_tile(buildings[id].tile_index);
    request_redraw();
}

void trade_panel_go_to_city() {
    const std::span<const int> cities = cities_of_row(widget_param);
    if (!cities.empty()) show_trade_building(cities[0]);
}

void trade_panel_pick_city() { show_trade_building(picked_city); }

void trade_panel_row_click() {
    const std::span<const int> cities = cities_of_row(widget_param);
    if (cities.size() == 2) show_trade_building(cities[1]);
    if (cities.size() <= 2) return;

    listbox_init();
    listbox.own_order = listbox.lists_cities = true;
    listbox.text_group = TextGroup::CityNames;
    listbox.count = static_cast<int>(cities.size()) - 1;
    std::copy(cities.begin() + 1, cities.end(), listbox.order.begin());
    listbox.on_done = trade_panel_pick_city;
    listbox_open_list(picker_target(picked_city));
}

constexpr std::array<UiButton, kMostGoods> make_column(Handler on_click) {
    std::array<UiButton, kMostGoods> column;
    for (int row = 0; row < kMostGoods; ++row) {
        column[row] = {0, kRowHeight * row, kCityWidth, kRowHeight * (row + 1), on_click, row};
    }
    return column;
}

std::array<UiButton, kMostGoods> city_buttons[] = {make_column(trade_panel_go_to_city),
                                                   make_column(trade_panel_row_click)};

TradeText trade_status(int good) {
    if (trade_table[good].state == TRADE_IMPORT_ON) return kImporting;
    if (trade_table[good].state == TRADE_EXPORT_ON) return kExportingTo;
    const bool bought = find_world_city_buying_good(good);
    if (find_world_city_selling_good(good)) return bought ? kCanImportOrExport : kCanImport;
    return bought ? kCanExport : kNoText;
}

void draw_cities(int row, Point at) {
    const std::span<const int> cities = cities_named_in_row(row);
    for (int column = 0; column < std::min<int>(cities.size(), 2); ++column) {
        const TextId label = column == 1 && cities.size() > 2
                                 ? TextId{TextGroup::Trade, kMoreCities}
                                 : TextId{TextGroup::CityNames, world_cities[cities[column]].name};
        const int x = at.x + kCityX[column];
        draw_colour_box(x, at.y, kCityWidth, kRowHeight, hover_id == kFirstHoverId[column] + row);
        draw_text_centered(text_get(label), x, at.y + 5, kCityWidth, Font::Body);
    }
}

void draw_row(int row, Point at) {
    const GoodType good = city_goods_list[row];
    trade_table_entry_check(good);
    draw_image(ImageGroup::GoodIcon, good, at.x + kIconX, at.y);
    draw_text_id(TextGroup::Goods, good, at.x + kNameX, at.y + 5, Font::Body);
    draw_number(good_prices[good], 0, "", at.x + kPriceX, at.y + 5, Font::Body);
    if (const TradeText status = trade_status(good)) {
        draw_text_id(TextGroup::Trade, status, at.x + kStatusX, at.y + 5, Font::Body);
    }
    draw_cities(row, at);
}

}  // namespace

// Centred and moved left, but never under the side panel: at 800 x 600 the centred place would run 18 pixels into it.
Point trade_panel_corner() {
    const int width = kColumns * kPanelTile;
    const int x = std::min((screen_width - width) / 2 - kShiftLeft, side_panel_x - width);
    const int y = (screen_height - kRows * kPanelTile) / 2;
    return {std::max(x, 0), std::max(y, 0)};
}

void open_trade_panel() {
    trade_table_reset();
    frames_open = 0;
}

void draw_trade_panel() {
    build_city_goods_lists();
    if (is_opening()) return draw_opening_panel();
    const auto [x, y] = trade_panel_corner();
    draw_framed_panel(x, y, kColumns, kRows);
    draw_text_id_centered(TextGroup::Trade, kTitle, x, y + 12, kColumns * kPanelTile, Font::Large);
}

void draw_trade_goods_rows() {
    if (is_opening()) return;
    const Point origin = trade_panel_corner();
    draw_inset_panel(origin.x + kPanelTile, origin.y + kFirstRowY - 7, kColumns - 2, kRows - 5);
    for (int row = 0; row < row_count(); ++row) draw_row(row, origin + Point{0, kFirstRowY + kRowHeight * row});
}

int trade_panel_input() {
    hover_id = 0;
    for (int column = 0; column < 2; ++column) {
        const auto [x, y] = trade_panel_corner() + Point{kCityX[column], kFirstRowY};
        const std::span<UiButton> buttons = std::span(city_buttons[column]).first(row_count());
        if (const int hovered = button_index_at_mouse(x, y, buttons)) hover_id = kFirstHoverId[column] + hovered - 1;
        dispatch_button_click(x, y, buttons);
    }
    return hover_id;
}

std::string format_trade_partner_label(int n, Font font, int max_width) {
    const int partner = nth_trade_partner(n);
    const auto label_with = [&](TextGroup names) {
        return std::string(text_get(TextGroup::Buildings, city_trade_building_type(partner))) + ": " +
               text_get(names, world_cities[partner].name);
    };
    const std::string full = label_with(TextGroup::CityNames);
    return text_width(full, font) < max_width ? full : label_with(TextGroup::CityShortNames);
}

}  // namespace orvo
