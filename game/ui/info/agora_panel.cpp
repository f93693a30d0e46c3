#include "game/ui/info/agora_panel.h"

#include <array>
#include <utility>

#include "game/economy/agora/agora.h"
#include "game/economy/storage/goods_lists.h"
#include "game/figures/figure.h"
#include "game/render/draw/sprites.h"
#include "game/shell/base/screen.h"
#include "game/shell/text/draw_text.h"
#include "game/ui/info/info_window.h"
#include "game/ui/kit/buttons.h"
#include "game/ui/kit/panels.h"

namespace orvo {
namespace {

constexpr int kTooltipBeforeFirstStall = 999;  // the help system's tooltip id for the stall counted 0
constexpr int kNoWorkersColour = 0xFAC1;
constexpr int kFoodIcon = 19;
constexpr int kFoodTitle = 39;  // of TextGroup::Goods

void agora_panel_toggle_row();

constexpr UiButton stall_area(int row) {
    const int x = 20 + 150 * (row % 3);
    const int y = 40 + 110 * (row / 3);
    return {x, y, x + 120, y + 80, agora_panel_toggle_row, row + 1};
}

std::array<UiButton, kStallKindCount> stall_areas = {stall_area(0), stall_area(1), stall_area(2),
                                                     stall_area(3), stall_area(4), stall_area(5)};
int hovered_stall = 0;  // counted from 1

// Horses need not be among the city's goods: they come from ranches, not from stores.
bool city_offers(const AgoraStallKind& kind) {
    if (kind.supply_class == SupplyClass::Food) return city_food_list.count > 0;
    return kind.supply_class == SupplyClass::Horses || city_goods_list.contains(kind.good);
}

void agora_panel_toggle_row() {
    agora_toggle_stall_row(info_window_building(), widget_param);
    request_redraw();
}

int stock_shown(int agora_id, const AgoraStallKind& kind) {
    if (kind.supply_class == SupplyClass::Food) return building_food_stock_total(agora_id);
    const bool in_hundredths = kind.good == GOOD_ARMOUR || kind.good == GOOD_HORSES;
    return building_stock_of_good(agora_id, kind.good) / (in_hundredths ? kUnitsPerLoad : 1);
}

StallText stall_text(int agora_id, const AgoraStallKind& kind) {
    const OrderState order = agora_order_state(agora_id, kind.good);
    if (!city_offers(kind) || (order != ORDER_ACCEPT && order != ORDER_REFUSE)) return STALL_NO_VENDOR;
    if (order == ORDER_REFUSE) return STALL_NOT_BUYING;

    const int stall_id = agora_stall_for_good(agora_id, kind.good);
    const Building& stall = buildings[stall_id];
    if (stall.employees <= 0) return STALL_NO_WORKERS;
    if (agora_stall_has_stock(stall_id)) {
        const bool has_sold = kind.supply_class == SupplyClass::Food || buildings[agora_id].sold_marks[kind.sold_mark];
        return has_sold ? STALL_SELLING : STALL_NO_CUSTOMERS;
    }
    // A vendor is out while its list has an entry where the row keeps its sold mark.
    if (figures[stall.second_agent].shopping.items[kind.sold_mark] != 0) return STALL_OUT_BUYING;
    switch (stall.no_source_reason) {
        case SOURCE_CITY_HAS_NONE: return STALL_CITY_HAS_NONE;
        case SOURCE_OUT_OF_REACH: return STALL_OUT_OF_REACH;
        case SOURCE_ONLY_STOCKPILED: return STALL_STOCKPILED;
        default: return STALL_SOLD_OUT;
    }
}

int stall_text_colour(StallText text) {
    switch (text) {
        case STALL_SELLING:
        case STALL_OUT_BUYING: return 0;
        case STALL_NO_WORKERS: return kNoWorkersColour;
        default: return kRedColour;
    }
}

void draw_agora_stall_row(int agora_id, int row, Point origin) {
    const AgoraStallKind& kind = kAgoraStallKinds[row];
    const UiButton& area = stall_areas[row];
    const auto [x, y] = origin + Point{area.x1, area.y1};
    const bool food = kind.supply_class == SupplyClass::Food;

    draw_colour_box(x, y, area.width(), area.height(), hovered_stall == row + 1);
    draw_text_id_centered(TextGroup::Goods, food ? kFoodTitle : kind.good, x, y + 6, area.width(), Font::Body);
    draw_image(ImageGroup::GoodIcon, food ? kFoodIcon : kind.good, x + 30, y + 22);
    draw_number(stock_shown(agora_id, kind), '@', "", x + 58, y + 28, Font::Body);

    const StallStatus status = agora_stall_status(agora_id, row);
    draw_text_id_multiline(TextGroup::Agora, status.text, x + 4, y + 50, area.width() - 8, Font::Plain, status.colour);
}

}  // namespace

StallStatus agora_stall_status(int agora_id, int row) {
    const StallText text = stall_text(agora_id, kAgoraStallKinds.at(row));
    return {text, stall_text_colour(text)};
}

// The food row stands for whichever food the agora lists first; a city without food leaves it nothing to toggle.
void agora_toggle_stall_row(int agora_id, int row_from_1) {
    const AgoraStallKind& kind = kAgoraStallKinds.at(row_from_1 - 1);
    if (city_offers(kind)) agora_toggle_buying(agora_id, kind.good);
}

void draw_agora_stall_panel(int agora_id, Point origin) {
    for (int row = 0; row < kStallKindCount; ++row) draw_agora_stall_row(agora_id, row, origin);
}

int agora_panel_input(Point origin) {
    const int hovered = button_index_at_mouse(origin.x, origin.y, stall_areas);
    if (std::exchange(hovered_stall, hovered) != hovered) request_redraw();
    if (hovered == 0) return 0;
    hovered_text_button = kTooltipBeforeFirstStall + hovered;
    dispatch_button_click(origin.x, origin.y, stall_areas);
    return hovered_text_button;
}

}  // namespace orvo
