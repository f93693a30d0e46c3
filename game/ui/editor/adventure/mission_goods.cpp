#include "game/ui/editor/adventure/mission_goods.h"

#include <algorithm>
#include <utility>

#include "game/economy/goods.h"
#include "game/render/draw/shapes.h"
#include "game/render/draw/sprites.h"
#include "game/scenario/campaign/adventure.h"
#include "game/scenario/world/world_city.h"
#include "game/shell/text/draw_text.h"
#include "game/ui/editor/adventure/mission_slots.h"
#include "game/ui/editor/forms.h"
#include "game/ui/editor/mission_settings.h"

namespace orvo {
namespace {

enum EditorText {
    kBuys = 5,
    kSells = 36,
    kMilitary = 294,
    kWealth = 295,
    kFirstMilitaryLevel = 296,
    kFirstWealthLevel = 301,
};
constexpr TextId kFavour{TextGroup::AdventureEditor, 31};

constexpr int kLevels = 5;
constexpr int kMostTradedGoods = 4;
constexpr int kBoxSide = 26;
constexpr int kFirstBoxX = 224;
constexpr int kOwnGoodsInRow = 7;
constexpr int kSellingY = 144;
constexpr int kBuyingY = 204;
constexpr int kTradePitch = 60;

using GoodsList = std::span<std::uint8_t>;

GoodsPage page = GoodsPage::Own;

GoodsList own_goods() { return scenario.own_goods.items; }
GoodsList bought() { return scenario.buy_list.items; }
GoodsList sold() { return scenario.sell_list.items; }

bool holds(GoodsList list, int good) { return std::ranges::count(list, good) > 0; }
int length_of(GoodsList list) { return list.size() - std::ranges::count(list, GOOD_NONE); }

// False when the list does not hold `from`.
bool replace_good(GoodsList list, int from, int to) {
    const auto entry = std::ranges::find(list, from);
    if (entry == list.end()) return false;
    *entry = to;
    sort_goods_list(list);
    return true;
}

bool add_good(GoodsList list, int good) { return replace_good(list, GOOD_NONE, good); }
bool remove_good(GoodsList list, int good) { return replace_good(list, good, GOOD_NONE); }

std::string good_text(int good) {
    const std::string name = text_get(TextGroup::Goods, good);
    if (page == GoodsPage::Own || !(holds(bought(), good) || holds(sold(), good))) return name;
    return name + ": " + editor_text(holds(bought(), good) ? kBuys : kSells);
}

// Only the city's own goods are told by their font; the traded ones say which list they are on.
bool is_picked_own_good(int good) { return page == GoodsPage::Own && holds(own_goods(), good); }

std::vector<Field> good_fields = [] {
    std::vector<Field> fields;
    const Handler pick = [] { page == GoodsPage::Own ? toggle_own_good(widget_param) : cycle_list_good(widget_param); };
    for (int good = kFirstGood; good <= kLastStoredGood; ++good) {
        fields.push_back(
            {{24, 26 + 20 * good, 190, 45 + 20 * good, pick, good}, good_text, nullptr, is_picked_own_good});
    }
    return fields;
}();

template <GoodsList (*list)(), int index>
constexpr Field quantity_field(int y) {
    const int x = kFirstBoxX + kTradePitch * index - 15;
    return {{x, y + 30, x + 56, y + 50, [] { cycle_good_period(scenario.quantity[list()[index]]); }},
            [](int) { return trade_quantity_text(scenario.quantity[list()[index]]); },
            [] { return list()[index] != GOOD_NONE; }};
}

template <int first_text>
void pick_level(std::int32_t& level) {
    pick_from(values_below(kLevels), TextGroup::Editor, picker_target(level), {origin_x + 240, origin_y + 200});
    listbox.text_remap = [](TextId label) { return TextId{label.group, first_text + label.index}; };
}

std::string level_text(int caption, int first_text, int level) {
    return editor_text(caption) + ' ' + editor_text(first_text + std::clamp(level, 0, kLevels - 1));
}

std::int32_t& military() { return adventure.military[edited_mission_slot()]; }
std::int32_t& wealth() { return adventure.wealth[edited_mission_slot()]; }
std::int32_t& favour() { return adventure.favour[edited_mission_slot()]; }

void edit_favour() {
    enter_number(picker_target(favour()), {300, 100}, [] { favour() = std::clamp(favour(), 0, kMaxFavour); });
}

Field trade_fields[] = {
    quantity_field<sold, 0>(kSellingY),
    quantity_field<sold, 1>(kSellingY),
    quantity_field<sold, 2>(kSellingY),
    quantity_field<sold, 3>(kSellingY),
    quantity_field<bought, 0>(kBuyingY),
    quantity_field<bought, 1>(kBuyingY),
    quantity_field<bought, 2>(kBuyingY),
    quantity_field<bought, 3>(kBuyingY),
    {{209, 300, 450, 325, [] { pick_level<kFirstMilitaryLevel>(military()); }},
     [](int) { return level_text(kMilitary, kFirstMilitaryLevel, military()); }},
    {{209, 332, 450, 357, [] { pick_level<kFirstWealthLevel>(wealth()); }},
     [](int) { return level_text(kWealth, kFirstWealthLevel, wealth()); }},
    {{209, 364, 450, 389, edit_favour}, [](int) { return text_get(kFavour) + (' ' + std::to_string(favour())); }},
};

void draw_goods(GoodsList list, int y, int pitch) {
    for (int index = 0; index < std::ssize(list); ++index) {
        const Point at = dialog_origin() +
                         Point{kFirstBoxX + pitch * (index % kOwnGoodsInRow), y + pitch * (index / kOwnGoodsInRow)};
        draw_rect_sunken(at.x, at.y, kBoxSide, kBoxSide);
        if (is_storable_good(list[index])) draw_image(ImageGroup::GoodIcon, list[index], at.x + 1, at.y + 1);
    }
}

}  // namespace

void sort_goods_list(std::span<std::uint8_t> list) {
    std::ranges::sort(list, {}, [](std::uint8_t good) { return std::pair(good == GOOD_NONE, good); });
    std::fill(std::unique(list.begin(), list.end()), list.end(), GOOD_NONE);
}

void toggle_own_good(int good) {
    if (!remove_good(own_goods(), good)) add_good(own_goods(), good);
}

void cycle_list_good(int good) {
    if (remove_good(bought(), good)) {
        add_good(sold(), good);
    } else if (!remove_good(sold(), good) && length_of(bought()) + length_of(sold()) < kMostTradedGoods) {
        add_good(bought(), good);
    }
}

void enter_goods_screen(GoodsPage which) {
    page = which;
    for (const GoodsList list : {own_goods(), bought(), sold()}) sort_goods_list(list);
    open_screen(ScreenId::ItemPicker);
}

void draw_item_picker() {
    const bool own = page == GoodsPage::Own;
    draw_editor_page({0, 0}, 30, 28, "");
    draw_fields(good_fields);
    if (own) return draw_goods(own_goods(), kSellingY, 30);
    draw_goods(sold(), kSellingY, kTradePitch);
    draw_goods(bought(), kBuyingY, kTradePitch);
    draw_fields(trade_fields);
}

void item_picker_input() {
    if (left_by_right_click(ScreenId::EditorSettings) || handle_fields(good_fields)) return;
    if (page == GoodsPage::Trade) handle_fields(trade_fields);
}

}  // namespace orvo
