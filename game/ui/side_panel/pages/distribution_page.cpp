#include <array>
#include <vector>

#include "game/economy/city.h"
#include "game/economy/storage/goods_lists.h"
#include "game/economy/trade/partners.h"
#include "game/shell/base/string_utils.h"
#include "game/ui/city/city_frame.h"
#include "game/ui/kit/buttons.h"
#include "game/ui/kit/panels.h"
#include "game/ui/side_panel/pages/overseer_page.h"

// The city's stock of each good. A click on a row stockpiles the good, or releases it.
namespace orvo {
namespace {

// Sixteen rows of one height, headings too, from the panel's left edge and the screen's top.
constexpr int kRows = 16;
constexpr int kRowHeight = 13;
constexpr Point kFirstRow{59, 85};
constexpr int kRowWidth = 123;
constexpr int kNoticeFrames = 50;
constexpr int kStockWidth = 96;  // where the stock column ends when the exports have one too

// Rows that hold no good.
constexpr int kExportsHeading = -2;
constexpr int kImportsHeading = -1;

// In TextGroup::TradeOrders.
enum Text { SENT = 13, IMPORTS = 17, EXPORTS, STOCKPILING = 25, RELEASED };

std::vector<int> goods_rows;
std::array<int, kRows> countdowns;  // frames for which a clicked row says what was done

void add_goods(TradeState state) {
    for (const GoodType good : city_goods_list) {
        if (good != GOOD_HORSES && trade_table[good].state == state) goods_rows.push_back(good);
    }
}

void build_goods_rows() {
    trade_table_reset();
    build_city_goods_lists();
    goods_rows.clear();
    add_goods(TRADE_NONE);
    goods_rows.push_back(kExportsHeading);
    add_goods(TRADE_EXPORT_ON);
    goods_rows.push_back(kImportsHeading);
    add_goods(TRADE_IMPORT_ON);
    if (goods_rows.size() > kRows) goods_rows.resize(kRows);
}

// Where a row is drawn: across the page, in the height of its button.
Rect row_line(int row) { return {side_panel_x + kPageX, kFirstRow.y + kRowHeight * row, kPageWidth, kRowHeight}; }
Rect row_button(int row) { return {side_panel_x + kFirstRow.x, kFirstRow.y + kRowHeight * row, kRowWidth, kRowHeight}; }

int loads_stored(int good) {
    const int in_granaries = is_food_good(good) ? city.food_in_granaries[good] : 0;
    return (in_granaries + city.stock_in_storehouses[good] + city.stock_in_trade_buildings[good]) / load_size(good);
}

void draw_heading(Rect area, int heading) {
    draw_panel_bar(area.x, area.y, kPageColumns);
    PageWriter{area.x, area.y + 3}.pair(
        text_get(TextGroup::TradeOrders, heading == kExportsHeading ? EXPORTS : IMPORTS), Font::PanelHeading,
        heading == kExportsHeading ? text_get(TextGroup::TradeOrders, SENT) : "", Font::PanelWarning);
}

void draw_good(Rect area, int row, bool exported) {
    const int good = goods_rows[row];
    const bool held = city.goods_held[good];
    PageWriter line{area.x, area.y + 1};
    if (countdowns[row] > 0) {  // what the click did, in red
        --countdowns[row];
        draw_text_id_centered(TextGroup::TradeOrders, held ? STOCKPILING : RELEASED, line.x, line.y, kPageWidth,
                              Font::Plain, kRedColour);
        return;
    }
    const Font font = hovered_text_button == kFirstGoodsRowId + row ? Font::PanelHeading
                      : held                                        ? Font::PanelWarning
                                                                    : Font::Panel;
    const std::string name = text_get(TextGroup::Goods, good);
    const int sent = exported ? city.stock_reserved_for_trade[good] / load_size(good) : 0;
    draw_number_right(loads_stored(good), 0, "", line.x, line.y, kStockWidth, font);
    line.pair(held ? "(" + name + ")" : name, font, sent != 0 ? format_int(sent) : "", Font::PanelWarning);
}

void toggle_stockpile_row(int row) {
    if (goods_rows[row] < 0 || countdowns[row] > 0) return;
    countdowns[row] = kNoticeFrames;
    city.goods_held[goods_rows[row]] = !city.goods_held[goods_rows[row]];
}

}  // namespace

int stockpile_flag_of_row(int row) {
    return row < std::ssize(goods_rows) && goods_rows[row] >= 0 ? city.goods_held[goods_rows[row]] != 0 : -1;
}

void draw_distribution_page(PageWriter) {
    build_goods_rows();
    bool traded = false;
    for (int row = 0; row < std::ssize(goods_rows); ++row) {
        traded |= goods_rows[row] < 0;
        const Rect area = row_line(row);
        goods_rows[row] < 0 ? draw_heading(area, goods_rows[row]) : draw_good(area, row, traded);
    }
}

bool distribution_page_input() {
    for (int row = 0; row < std::ssize(goods_rows); ++row) {
        if (!mouse_on_widget(row_button(row))) continue;
        hovered_text_button = kFirstGoodsRowId + row;
        if (row_clicked(&countdowns[row])) toggle_stockpile_row(row);
        return true;
    }
    return false;
}

}  // namespace orvo
