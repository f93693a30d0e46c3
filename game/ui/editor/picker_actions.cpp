#include "game/ui/editor/picker_actions.h"

#include "game/economy/goods.h"
#include "game/economy/trade/traders.h"
#include "game/figures/map_start_figures.h"
#include "game/scenario/world/world_goods.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/save/scenario_start.h"
#include "game/ui/editor/map/point_resets.h"
#include "game/ui/editor/world_editor.h"
#include "game/ui/kit/dialog_layout.h"
#include "game/ui/kit/list_box.h"
#include "game/ui/kit/panels.h"

namespace orvo {

std::int32_t new_map_preset = 0;

namespace {

constexpr int kMostFoodsInWorld = 4;
constexpr int kFoodLimitText = 0;
constexpr int kRightClickHint = 1;
constexpr int kNoticeColumns = 35;

}  // namespace

void new_map_preset_chosen() {
    if (new_map_preset < 0 || new_map_preset >= kMapPresetCount) return;
    create_empty_map(new_map_preset);
    if (!editor_active) return;
    reset_world_map();
    rebuild_world_cities_from_slots();
    trade_ledger_reset();
    reset_map_figures();
    reset_editor_map_points();
    reset_goods_prices();
}

void check_world_food_pick() {
    const int good = listbox.target.get();
    if (!listbox.check_food_limit || !is_food_good(good)) return;
    listbox.target.set(GOOD_NONE);
    WorldGoodCounts offers{};
    const int other_foods = count_world_goods(&offers);
    const bool refused = other_foods + (offers[good] == 0) > kMostFoodsInWorld;
    listbox.target.set(refused ? listbox.previous_byte : good);
    if (!refused) return;
    current_screen = listbox.saved_screen = ScreenId::FoodLimitNotice;
    draw_food_limit_notice();
}

void draw_food_limit_notice() {
    constexpr int kWidth = kNoticeColumns * kPanelTile;
    const Point origin = dialog_origin();
    draw_dialog_framed_panel(origin.x + 16, origin.y + 32, kNoticeColumns, 4, origin);
    draw_dialog_text_id_centered(TextGroup::Advice, kFoodLimitText, origin.x + 19, origin.y + 48, kWidth, Font::Plain,
                                 0, origin);
    draw_dialog_text_id_centered(TextGroup::Hints, kRightClickHint, origin.x + 16, origin.y + 68, kWidth, Font::Body, 0,
                                 origin);
}

}  // namespace orvo
