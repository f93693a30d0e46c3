#include "game/ui/info/storage_controls.h"

#include "game/economy/storage/orders.h"
#include "game/scenario/phrases/text_tokens.h"
#include "game/shell/base/hooks/message_boxes.h"
#include "game/shell/base/hooks/view.h"
#include "game/shell/base/screen.h"
#include "game/ui/info/info_window.h"

namespace orvo {
namespace {

constexpr int kOrderRowWidth = 110;
constexpr int kTradeRowWidth = 103;
constexpr int kArrowSize = 17;
constexpr int kDown = 1;  // the first parameter of an arrow
constexpr int kUp = 0;

// Entries of TextGroup::MessageBoxes.
constexpr int kAskToStopExport = 171;
constexpr int kAskToStopImport = 173;

// The switch that waits for the player's answer.
struct TradeSwitch {
    int building = 0;
    int good = GOOD_NONE;
    TradeState state = TRADE_NONE;
} pending_switch;

GoodType good_in_row(int row, int mode) { return list_building_goods(info_window_building(), mode)[row]; }

void storage_toggle_order() {
    if (const GoodType good = good_in_row(widget_param - 1, LIST_BOTH))
        storage_cycle_order(info_window_building(), good);
    request_redraw();
}

void refuse_all_goods() {
    storage_refuse_all(info_window_building());
    request_redraw();
}

// Any first parameter but an arrow's direction changes nothing.
template <TradeListMode mode>
void change_limit() {
    const bool arrow = widget_param == kDown || widget_param == kUp;
    if (const GoodType good = good_in_row(widget_param2, mode); arrow && good) {
        storage_change_limit(info_window_building(), good, widget_param == kDown);
    }
    request_redraw();
}

void carry_out_pending_switch() {
    trade_stop_conflicts(pending_switch.building, pending_switch.state, pending_switch.good);
    trade_set_state(pending_switch.building, pending_switch.good, pending_switch.state);
    request_redraw();
}

void trade_confirm_toggle() {
    if (message_box_answer) carry_out_pending_switch();
}

void trade_toggle_state() {
    const int id = info_window_building();
    const GoodType good = good_in_row(widget_param - 1, widget_param2);
    if (good == GOOD_NONE) return;
    pending_switch = {id, good, storage_of(buildings[id]).trade_state[good]};

    const TradeConflicts conflicts = count_conflicting_trade_buildings(id, pending_switch.state, good);
    if (conflicts.count == 0) return carry_out_pending_switch();
    text_city_a = conflicts.world_city;
    text_city_b = buildings[id].sub_type;
    text_conflict_good = good;
    open_message_box(pending_switch.state == TRADE_IMPORT_OFF ? kAskToStopExport : kAskToStopImport,
                     trade_confirm_toggle, 2, text_city_a, text_city_b);
}

void trade_building_next() {
    const int next = find_next_trade_building(info_window_building(), widget_param == kDown);
    if (!next) return;
    info_window_show_building(next);
    center_view_on_tile(buildings[next].tile_index);
    request_redraw();
}

template <int Rows>
constexpr std::array<UiButton, Rows> make_rows(int width, Handler on_click, int list = 0) {
    std::array<UiButton, Rows> rows;
    for (int row = 0; row < Rows; ++row) {
        const int y = kOrderRowHeight * row;
        rows[row] = {0, y, width, y + kOrderRowHeight, on_click, row + 1, list, on_info_help_clicked};
    }
    return rows;
}

// A pair of arrows in each row.
template <int Rows>
constexpr std::array<UiImageButton, kLimitButtonsPerRow * Rows> make_arrows(Handler on_click) {
    std::array<UiImageButton, kLimitButtonsPerRow * Rows> arrows;
    for (int row = 0; row < Rows; ++row) {
        const int y = kOrderRowHeight * row;
        arrows[kLimitButtonsPerRow * row] = {0, y, ImageGroup::SmallArrowDown, kArrowSize, on_click, kDown, row};
        arrows[kLimitButtonsPerRow * row + 1] = {kArrowSize, y,  ImageGroup::SmallArrowUp, kArrowSize, on_click,
                                                 kUp,        row};
    }
    return arrows;
}

}  // namespace

std::array<UiButton, kOrderRows> storage_order_rows = make_rows<kOrderRows>(kOrderRowWidth, storage_toggle_order);
std::array<UiImageButton, kLimitButtonsPerRow* kGoodTableSize> storage_limit_buttons =
    make_arrows<kGoodTableSize>(change_limit<LIST_BOTH>);
std::array<UiButton, 1> storage_refuse_all_button = make_rows<1>(kOrderRowHeight, refuse_all_goods);

std::array<std::array<UiButton, kTradeRows>, 2> trade_order_rows = {
    make_rows<kTradeRows>(kTradeRowWidth, trade_toggle_state, LIST_FIRST),
    make_rows<kTradeRows>(kTradeRowWidth, trade_toggle_state, LIST_SECOND)};
std::array<std::array<UiImageButton, kLimitButtonsPerRow * kTradeRows>, 2> trade_limit_buttons = {
    make_arrows<kTradeRows>(change_limit<LIST_FIRST>), make_arrows<kTradeRows>(change_limit<LIST_SECOND>)};
std::array<UiImageButton, 2> trade_building_step_buttons = make_arrows<1>(trade_building_next);

}  // namespace orvo
