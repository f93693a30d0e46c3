#include <algorithm>

#include "game/economy/goods.h"
#include "game/render/draw/shapes.h"
#include "game/render/draw/sprites.h"
#include "game/ui/editor/picker_actions.h"
#include "game/ui/editor/world/map_objects.h"
#include "game/ui/editor/world/side_panels.h"

namespace orvo {
namespace {

enum EditorText {
    kBuys = 5,
    kQuantities = 33,
    kSells = 36,
    kFavour = 72,
    kMilitary = 241,
    kWealth = 242,
    kDemand = 243,
    kTribute = 244,
    kLeader = 245,
    kActive = 248,
    kInactive = 249,
    kHidden = 306,
    kVisible = 307,
    kNoRescue = 315,
    kMayRescue = 316,
    kProduces = 343,
    kShowTrade = 344,
    kHideTrade = 345,
};

constexpr int kPeoples = 5;
constexpr int kDistantPeoples = 9;
constexpr int kNameStyles = 4;
constexpr int kHighestWealth = 5;
constexpr int kMostTradedGoods = 4;
constexpr int kGoodBoxSide = 26;
constexpr int kGoodBoxPitch = 30;
constexpr int kOwnGoodsInRow = 7;

WorldMapSlot& edited_slot() { return world_slots[world_editor.slot]; }
// The fields are shown only while the slot has a city.
WorldCity& place() { return world_cities[edited_slot().target]; }

template <int first, int last>
bool kind_in() {
    return place().kind >= first && place().kind <= last;
}

constexpr Condition is_player = kind_in<CITY_PLAYER, CITY_PLAYER>;
constexpr Condition has_dealings = kind_in<CITY_COLONY, CITY_PARENT>;
constexpr Condition is_peopled = kind_in<CITY_COLONY, CITY_DISTANT>;
constexpr Condition is_abroad = kind_in<CITY_COLONY, CITY_LANDMARK>;

bool shows_trade() { return is_peopled() || (is_player() && world_editor.player_trade_shown); }

PickerPlace keypad_place() { return {653, screen_height - 314}; }
PickerPlace jump_keypad_place() { return {453, screen_height - 314}; }
PickerPlace list_place() { return {373, screen_height - 534}; }

std::vector<int> whole_group(TextGroup group) { return values_below(text_group_count(group)); }

void jump_to_city() {
    static std::int32_t number;
    number = 0;
    enter_number(picker_target(number), jump_keypad_place(), [] {
        if (world_cities.holds(number) && world_cities[number].used) select_world_map_slot(world_cities[number].slot);
    });
}

void edit_kind() {
    pick_from({CITY_PLAYER, CITY_COLONY, CITY_FOREIGN, CITY_DISTANT, CITY_LANDMARK}, TextGroup::CityKinds,
              picker_target(place().kind), {423, screen_height - 314}, mark_world_slot_edited);
}

void edit_name() {
    pick_from(whole_group(TextGroup::CityNames), TextGroup::CityNames, picker_target(place().name), {100, 10});
}

void cycle_name_style() { edited_slot().style = static_cast<WorldSlotStyle>((edited_slot().style + 1) % kNameStyles); }

void edit_leader() {
    pick_from(whole_group(TextGroup::Leaders), TextGroup::Leaders, picker_target(place().character), {0, 30, 28});
}

int people_count() { return place().kind == CITY_DISTANT ? kDistantPeoples : kPeoples; }
TextGroup people_names() { return place().kind == CITY_DISTANT ? TextGroup::DistantPeoples : TextGroup::Nationalities; }

void edit_people() {
    pick_from(values_below(people_count()), people_names(), picker_target(place().picture), list_place());
}

template <std::int32_t WorldCity::*value, int lowest = 0, int highest = INT32_MAX>
constexpr Field number_field(int x, int y, int width, Condition shown) {
    const Handler edit = [] {
        enter_number(picker_target(place().*value), keypad_place(),
                     [] { place().*value = std::clamp(place().*value, lowest, highest); });
    };
    return {{x, y, x + width, y + 20, edit}, [](int) { return std::to_string(place().*value); }, shown};
}

template <std::int16_t WorldCity::*item>
constexpr Field item_field(int y) {
    const Handler edit = [] {
        pick_from(values_below(ITEM_HERO + 1, {GOOD_NONE, ITEM_TROOPS}), TextGroup::Goods, picker_target(place().*item),
                  {261, 160});
    };
    return {{112, y, 200, y + 20, edit},
            [](int) { return std::string(text_peek(TextGroup::Goods, place().*item)); },
            has_dealings};
}

// A colony and a landmark stand in no relation; a distant city keeps the one it has.
void cycle_status() {
    if (place().kind == CITY_COLONY || place().kind == CITY_LANDMARK) place().status = STATUS_COLONY;
    if (place().kind == CITY_COLONY || place().kind == CITY_LANDMARK || place().kind == CITY_DISTANT) return;
    place().status = place().status == STATUS_ALLY    ? STATUS_RIVAL
                     : place().status == STATUS_RIVAL ? STATUS_VASSAL
                                                      : STATUS_ALLY;
}

void toggle_demand() {
    if (place().status != STATUS_RIVAL) return;
    place().tribute_mode = place().tribute_mode == TRIBUTE_NONE ? TRIBUTE_DEMANDS : TRIBUTE_NONE;
}

// Puts right what a change of kind has left over.
void settle_city() {
    if (place().kind == CITY_COLONY || place().kind == CITY_LANDMARK) place().status = STATUS_COLONY;
    if (is_peopled() && (place().picture < 0 || place().picture >= people_count())) place().picture = 0;
    if (place().kind == CITY_LANDMARK || (is_player() && world_editor.player_trade_shown))
        place().favour = place().goodwill = place().grievance = 0;
}

std::string text_in(TextGroup group, int index) { return text_peek(group, index); }

// The player's city has only the first six, and the others all but the first.
Field city_fields[] = {
    {{22, 420, 200, 440, [] { world_editor.player_trade_shown = !world_editor.player_trade_shown; }},
     [](int) { return editor_text(world_editor.player_trade_shown ? kHideTrade : kShowTrade); }},
    {{123, 244, 161, 264, jump_to_city}, [](int) { return std::to_string(edited_slot().target); }},
    {{22, 220, 122, 242, edit_kind}, [](int) { return text_in(TextGroup::CityKinds, place().kind); }},
    {{22, 244, 122, 264, edit_name}, [](int) { return city_name_within(place(), 100); }},
    {{123, 220, 183, 242, cycle_name_style},
     [](int) { return text_in(TextGroup::NamePositions, edited_slot().style); }},
    {{83, 529, 183, 549, [] { place().no_rescue = !place().no_rescue; }},
     [](int) { return editor_text(place().no_rescue ? kNoRescue : kMayRescue); }},
    {{100, 266, 200, 286, edit_leader}, [](int) { return text_in(TextGroup::Leaders, place().character); }, is_peopled},
    {{22, 288, 100, 308, edit_people}, [](int) { return text_in(people_names(), place().picture); }, is_peopled},
    {{122, 288, 192, 308, open_city_attribute_dialog, kQuantities}, editor_text, is_peopled},
    number_field<&WorldCity::military, 1, kUnbeatableMilitary>(100, 310, 30, is_abroad),
    number_field<&WorldCity::wealth, 1, kHighestWealth>(100, 332, 30, is_peopled),
    {{22, 354, 92, 374, cycle_status},
     [](int) { return text_in(TextGroup::CityStatus, place().status); },
     has_dealings},
    {{93, 354, 193, 374, toggle_demand},
     [](int) { return text_in(TextGroup::TributeModes, place().tribute_mode); },
     kind_in<CITY_FOREIGN, CITY_FOREIGN>},
    number_field<&WorldCity::demand_base>(72, 376, 38, has_dealings),
    number_field<&WorldCity::tribute_amount>(72, 398, 38, has_dealings),
    item_field<&WorldCity::demand_item>(376),
    item_field<&WorldCity::tribute_item>(398),
    number_field<&WorldCity::favour, 0, kMaxFavour>(80, 442, 30, has_dealings),
    {{123, 420, 193, 440, [] { place().shown = !place().shown; }},
     [](int) { return editor_text(place().shown ? kActive : kInactive); },
     is_abroad},
    {{112, 442, 193, 462, [] { place().set_flag(CITY_FLAG_HIDDEN, !place().is_hidden()); }},
     [](int) { return editor_text(place().is_hidden() ? kHidden : kVisible); },
     kind_in<CITY_FOREIGN, CITY_LANDMARK>},
};
constexpr int kPlayerCityFields = 6;

constexpr Caption kCityCaptions[] = {
    {kLeader, {0, 270}, is_peopled},    {kMilitary, {0, 314}, is_abroad},    {kWealth, {0, 336}, is_peopled},
    {kDemand, {10, 380}, has_dealings}, {kTribute, {10, 402}, has_dealings}, {kFavour, {0, 446}, has_dealings},
    {kBuys, {0, 470}, shows_trade},     {kSells, {0, 500}, shows_trade},     {kProduces, {6, 290}, is_player},
};

void edit_label() {
    pick_from(whole_group(TextGroup::MapLabels), TextGroup::MapLabels, picker_target(edited_slot().target),
              list_place());
}

Field label_fields[] = {
    {{22, 220, 192, 240, edit_label}, [](int) { return text_in(TextGroup::MapLabels, edited_slot().target); }},
};

// ---- The boxes of goods ----

enum GoodsList { BOUGHT, SOLD, OWN };

std::uint8_t& entry_of(int list, int index) {
    return list == OWN ? place().own_goods[index] : list == SOLD ? place().sell_list[index] : place().buy_list[index];
}

void edit_good() {
    std::uint8_t& entry = entry_of(widget_param, widget_param2);
    if (widget_param == OWN) {
        std::vector<int> goods = values_below(GOOD_FLEECE + 1);
        std::erase_if(goods,
                      [&](int good) { return good != GOOD_NONE && good != entry && city_produces(place(), good); });
        pick_from(goods, TextGroup::Goods, picker_target(entry), {200, 150, kOwnGoodsInRow}, check_world_food_pick);
    } else {
        pick_from(offered_trade_goods(place(), entry), TextGroup::Goods, picker_target(entry), {200, 0, 9},
                  check_world_food_pick);
    }
    listbox.check_food_limit = widget_param != BOUGHT;
}

void add_boxes(std::vector<UiButton>& boxes, GoodsList list, int count, Point corner, int pitch) {
    for (int index = 0; index < count; ++index) {
        const Point at = corner + Point{index % kOwnGoodsInRow * pitch, index / kOwnGoodsInRow * kGoodBoxPitch};
        boxes.push_back({at.x, at.y, at.x + kGoodBoxSide, at.y + kGoodBoxSide, edit_good, list, index});
    }
}

std::span<UiButton> good_boxes() {
    static std::vector<UiButton> boxes = [] {
        std::vector<UiButton> all;
        add_boxes(all, BOUGHT, kMostTradedGoods, {50, 466}, kGoodBoxPitch);
        add_boxes(all, SOLD, kMostTradedGoods, {50, 496}, kGoodBoxPitch);
        add_boxes(all, OWN, decltype(WorldCity::own_goods)::size(), {6, 310}, kGoodBoxSide + 2);
        return all;
    }();
    constexpr std::size_t kTradeBoxes = 2 * kMostTradedGoods;
    const std::size_t first = shows_trade() ? 0 : kTradeBoxes;
    return std::span(boxes).subspan(first, (is_player() ? boxes.size() : kTradeBoxes) - first);
}

void draw_good_boxes(Point origin) {
    for (const UiButton& box : good_boxes()) {
        draw_rect_sunken(origin.x + box.x1, origin.y + box.y1, kGoodBoxSide, kGoodBoxSide);
        const int good = entry_of(box.param, box.param2);
        if (is_storable_good(good))
            draw_image(ImageGroup::GoodIcon, good, origin.x + box.x1 + 1, origin.y + box.y1 + 1);
    }
}

}  // namespace

std::string city_name_within(const WorldCity& city, int width) {
    const char* name = text_peek(TextGroup::CityNames, city.name);
    return text_width(name, Font::Body) < width ? name : text_peek(TextGroup::CityShortNames, city.name);
}

std::vector<int> offered_trade_goods(const WorldCity& city, int current) {
    std::vector<int> goods = values_below(kStoredGoodCount, {GOOD_HORSES});
    const auto is_listed = [&](int good) {
        return good != GOOD_NONE && (city_in_buy_list(city, good) || city_in_sell_list(city, good));
    };
    if (std::ranges::count_if(goods, is_listed) >= kMostTradedGoods) return {GOOD_NONE};
    std::erase_if(goods, [&](int good) { return good != current && is_listed(good); });
    return goods;
}

std::span<Field> select_worldmap_editor_buttons() {
    if (!edited_city()) return std::span(label_fields).first(edited_slot().kind == SLOT_LABEL);
    return is_player() ? std::span<Field>(city_fields).first(kPlayerCityFields)
                       : std::span<Field>(city_fields).subspan(1);
}

void draw_map_object_panel() {
    const Point origin = world_editor_panel_origin();
    if (edited_city()) {
        settle_city();
        draw_captions(kCityCaptions, origin);
        draw_good_boxes(origin);
    }
    draw_fields(select_worldmap_editor_buttons(), origin);
}

bool map_object_panel_input() {
    const Point origin = world_editor_panel_origin();
    bool hit = handle_fields(select_worldmap_editor_buttons(), origin);
    if (!hit && edited_city()) {
        hit = button_index_at_mouse(origin.x, origin.y, good_boxes());
        dispatch_button_click(origin.x, origin.y, good_boxes());
    }
    if (hit && pressed_widget) mark_world_slot_edited();
    return hit;
}

}  // namespace orvo
