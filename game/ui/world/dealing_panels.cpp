// The panels from which the player asks a city for something or sends it a gift.

#include <algorithm>
#include <vector>

#include "game/render/draw/sprites.h"
#include "game/scenario/phrases/text_tokens.h"
#include "game/scenario/world/city_answers.h"
#include "game/scenario/world/dealings.h"
#include "game/shell/base/hooks/message_boxes.h"
#include "game/ui/kit/button_text.h"
#include "game/ui/kit/list_box.h"
#include "game/ui/world/world_panel.h"
#include "game/ui/world/world_view.h"

namespace orvo {
namespace {

constexpr int kNoRivalBox = 72;
constexpr int kConfirmStrikeBox = 74;
constexpr int kGiftSizesHeight = 144;  // room for every size, however many are offered
constexpr int kGiftSizeRight = 280;
constexpr int kGiftSizeRowHeight = 24;

// Entries of TextGroup::CityDealings.
enum DealingText {
    kGiftTitle = 0,
    kRequestTitle = 1,
    kAskFor = 3,  // one for each RequestAnswer from ANSWER_GRANTS on
    kAskForTroops = 7,
    kAskForStrike,
    kRefusesTroops,
    kRefusesStrike,
    kRefusesGoods,
    kRefusesFood,
    kTroopsTooSoon,
    kStrikeTooSoon,
    kGoodsTooSoon,
    kFoodTooSoon,
    kNoTroops,
    kNoStrikeForce,
    kNothingToAsk,
    kNothingToGive,
    kSmallGift = 22,  // then medium and large
};

struct Choice {
    std::string label;
    int item;
    Handler on_click;  // null for one that is only listed
    int param;
};

// A column of buttons, each with an item's icon.
class ChoicePanel final : public WorldPanel {
public:
    struct Kind {
        DealingText title;
        DealingText when_empty;
        int width;
        Handler go_back = nullptr;
        int height = 0;     // by the rows when 0
        int row_right = 0;  // by the width when 0
        int row_height = kRowPitch - 1;
    };

    void open(Kind kind, std::vector<Choice> choices) {
        kind_ = kind;
        choices_ = std::move(choices);
        const int rows = static_cast<int>(choices_.size());
        show(kind.width, kind.height ? kind.height : std::max(rows, 1) * kRowPitch + 60);
        buttons_.clear();
        for (int row = 0; row < rows; ++row) {
            const int top = kTop + kRowPitch * row;
            const int right = kind.row_right ? kind.row_right : area_.width - 20;
            buttons_.push_back({20, top, right, top + kind.row_height, choices_[row].on_click, choices_[row].param});
        }
    }

    void draw(const WorldCity& place) override {
        draw_frame({TextGroup::CityDealings, kind_.title}, place);
        if (choices_.empty()) {
            draw_text_id_centered(TextGroup::CityDealings, kind_.when_empty, area_.x, area_.y + kTop + 7, area_.width,
                                  Font::Body);
        }
        for (int row = 0; row < std::ssize(choices_); ++row) {
            const Choice& choice = choices_[row];
            const Point at{area_.x + buttons_[row].x1, area_.y + buttons_[row].y1};
            const bool hovered = choice.on_click && hovered_button == row + 1;
            draw_button_frame_at(buttons_[row], hovered, area_.x, area_.y);
            if (choice.on_click) draw_sprite(item_icon_image(choice.item), at.x + 4, at.y + 2);
            draw_text(choice.label, at.x + 32, at.y + 7,
                      !choice.on_click ? Font::PanelNote
                      : hovered        ? Font::Hover
                                       : Font::Body);
        }
    }

    void handle_input() override { handle_buttons(area_.x, area_.y, buttons_); }
    void go_back() override { kind_.go_back ? kind_.go_back() : WorldPanel::go_back(); }

private:
    static constexpr int kTop = 40;
    static constexpr int kRowPitch = 28;

    Kind kind_{};
    std::vector<Choice> choices_;
    std::vector<UiButton> buttons_;
};

// Two, so that a gift's row can open its sizes while it is being clicked.
ChoicePanel item_panel;
ChoicePanel size_panel;
int chosen_gift;
int strike_target;

int selected_slot() { return world_map.selected_slot - 1; }

void order_strike() {
    if (!message_box_answer || !world_cities.holds(strike_target)) return;
    create_player_request_event(selected_slot(), ITEM_STRIKE, world_cities[strike_target].slot);
}

void confirm_strike() {
    text_city_b = strike_target;
    open_message_box(kConfirmStrikeBox, order_strike, 2);
}

void open_strike_target_picker(const WorldCity& striker) {
    text_city_a = striker.index;
    listbox_init();
    for (const WorldCity& target : world_cities) {
        if (target.used && can_city_strike(striker, &target)) listbox.order[listbox.count++] = target.index;
    }
    if (listbox.count == 0) return open_message_box(kNoRivalBox, nullptr, 1);
    listbox.own_order = true;
    listbox.lists_cities = true;
    listbox.text_group = TextGroup::CityNames;
    listbox.x = 150;
    listbox.y = 50;
    listbox.on_done = confirm_strike;
    listbox_open_list(picker_target(strike_target));
}

void ask_for_item() {
    open_screen(ScreenId::WorldMap);
    if (widget_param == ITEM_STRIKE) return open_strike_target_picker(*selected_world_city());
    create_player_request_event(selected_slot(), widget_param);
}

int request_label(int item, AskReason reason, RequestAnswer answer) {
    const auto by_item = [&](int troops, int strike, int food, int other) {
        return item == ITEM_TROOPS ? troops : item == ITEM_STRIKE ? strike : item == ITEM_FOOD ? food : other;
    };
    switch (reason) {
        case ASK_ALLOWED: return by_item(kAskForTroops, kAskForStrike, kAskFor + int{answer}, kAskFor + int{answer});
        case ASK_TOO_SOON: return by_item(kTroopsTooSoon, kStrikeTooSoon, kFoodTooSoon, kGoodsTooSoon);
        case ASK_NO_TROOPS: return item == ITEM_TROOPS ? kNoTroops : kNoStrikeForce;
        default: return by_item(kRefusesTroops, kRefusesStrike, kRefusesFood, kRefusesGoods);
    }
}

void send_chosen_gift() {
    open_screen(ScreenId::WorldMap);
    send_gift_to_world_city(selected_slot(), chosen_gift, widget_param);
}

void open_gift_sizes() {
    const int item = chosen_gift = widget_param;
    std::vector<Choice> sizes;
    for (int size = 0; size < kGiftSizes && stock_of_item(item) >= gift_size_amount(item, size); ++size) {
        const int amount = gift_size_amount(item, size);
        const TextId label{TextGroup::CityDealings, kSmallGift + size};
        sizes.push_back({city_text(label, *selected_world_city(), item, amount / item_load_units(item)), item,
                         send_chosen_gift, amount});
    }
    size_panel.open(
        {kGiftTitle, kNothingToGive, 300, open_gift_list, kGiftSizesHeight, kGiftSizeRight, kGiftSizeRowHeight},
        std::move(sizes));
}

}  // namespace

void open_request_list() {
    const WorldCity* place = selected_active_city();
    if (!place) return;
    std::vector<Choice> requests;
    for (int item = kLastFoodItem + 1; item <= ITEM_STRIKE; ++item) {
        const AskReason reason = item == ITEM_HERO ? ASK_IMPOSSIBLE : request_availability(*place, item);
        if (reason == ASK_IMPOSSIBLE) continue;
        const TextId label{TextGroup::CityDealings, request_label(item, reason, city_request_answer(*place, item))};
        requests.push_back(
            {city_text(label, *place, item), item, reason == ASK_ALLOWED ? ask_for_item : nullptr, item});
    }
    item_panel.open({kRequestTitle, kNothingToAsk, 520}, std::move(requests));
}

void open_gift_list() {
    if (!selected_active_city()) return;
    std::vector<Choice> gifts;
    for (int item = 0; item < ITEM_COUNT; ++item) {
        if (!may_be_given(item) || stock_of_item(item) < gift_size_amount(item, 0)) continue;
        gifts.push_back({text_get(TextGroup::Goods, item), item, open_gift_sizes, item});
    }
    item_panel.open({kGiftTitle, kNothingToGive, 200}, std::move(gifts));
}

}  // namespace orvo
