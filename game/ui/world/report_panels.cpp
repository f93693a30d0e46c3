// The panels that tell how a city stands with the player: its mood, its requests and its history.

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "game/economy/goods.h"
#include "game/render/draw/sprites.h"
#include "game/scenario/events/event_kinds.h"
#include "game/scenario/events/event_places.h"
#include "game/scenario/events/requests.h"
#include "game/scenario/phrases/text_tokens.h"
#include "game/scenario/world/city_history.h"
#include "game/ui/advisors/request_dialog.h"
#include "game/ui/kit/button_text.h"
#include "game/ui/kit/scroll_bar.h"
#include "game/ui/military/dispatch_window.h"
#include "game/ui/world/world_panel.h"
#include "game/ui/world/world_view.h"

namespace orvo {
namespace {

constexpr TextId kRelationTitle{TextGroup::Editor, 290};
constexpr TextId kHistoryTitle{TextGroup::Editor, 284};
constexpr TextId kNoHistory{TextGroup::Editor, 83};
constexpr TextId kEventsTitle{TextGroup::CityDealings, 2};
constexpr TextId kNoEvents{TextGroup::CityDealings, 21};
constexpr TextId kOverdue{TextGroup::AdministrationPage, 199};

// Which of the nine sentences of its class describes the city.
int mood_sentence(const WorldCity& place) {
    if (place.goodwill > kStrongMood) return place.goodwill == kMaxMood ? 5 : 6;
    if (place.grievance > kStrongMood) return place.grievance == kMaxMood ? 8 : 7;
    return place.favour > 80 ? 0 : place.favour > 60 ? 1 : place.favour >= 40 ? 2 : place.favour >= 20 ? 3 : 4;
}

class RelationPanel final : public WorldPanel {
public:
    void open() { show(480, 368); }

    void draw(const WorldCity& place) override {
        constexpr Slots<int, RELATION_PLAYER> kFirstSentence = {{0, 18, 9, 36, 27}};  // by CityRelation
        draw_frame(kRelationTitle, place);
        draw_inset();
        const CityRelation relation = get_city_relation(place);
        if (!kFirstSentence.holds(relation)) return;
        draw_text_wrapped(city_text({TextGroup::CityRelations, kFirstSentence[relation] + mood_sentence(place)}, place),
                          inset().x + 16, inset().y + 16, inset().width - 32, Font::Body);
    }
};

void click_event_row() {
    const ScenarioEvent* event = get_event(widget_param);
    if (!event) return;
    open_screen(ScreenId::WorldMap);
    if (event->subtype == ITEM_TROOPS) return open_dispatch_window(event->index);
    show_request_dialog(request_readiness(*event), event->index);
}

class EventPanel final : public WorldPanel {
public:
    void open(const WorldCity& place) {
        rebuild_active_event_list();
        requests_.clear();
        for (int row = 0; row < active_requests.count; ++row) {
            const ScenarioEvent& event = event_list.events[active_requests.rows[row].event_index];
            if (is_request_event(event) && get_event_world_city(event) == &place)
                requests_.push_back(active_requests.rows[row]);
        }
        show(496, 416);
        scrollbar_init(bar_, area_.x + 454, area_.y + kTop, kRows * kRowPitch, static_cast<int>(requests_.size()),
                       kRows);
    }

    void draw(const WorldCity& place) override {
        draw_frame(kEventsTitle, place);
        if (requests_.empty())
            draw_text_centered(text_get(kNoEvents), area_.x, area_.y + kTop, area_.width, Font::Body);
        lay_out_rows();
        for (int row = 0; row < std::ssize(buttons_); ++row) {
            draw_button_frame_at(buttons_[row], hovered_button == row + 1, area_.x, area_.y);
            draw_request(requests_[bar_.first + row], {area_.x + buttons_[row].x1, area_.y + buttons_[row].y1});
        }
        if (bar_.total > kRows) scrollbar_draw(bar_);
    }

    void handle_input() override {
        if (bar_.total > kRows) scrollbar_handle_input(bar_);
        lay_out_rows();
        handle_buttons(area_.x, area_.y, buttons_);
    }

private:
    static constexpr int kRows = 7;
    static constexpr int kTop = 96;
    static constexpr int kRowPitch = 42;

    void lay_out_rows() {
        buttons_.resize(std::clamp(bar_.total - bar_.first, 0, kRows));
        for (int row = 0; row < std::ssize(buttons_); ++row) {
            const int top = kTop + kRowPitch * row;
            buttons_[row] = {
                38, top, 438, top + kRowPitch - 2, click_event_row, requests_[bar_.first + row].event_index};
        }
    }

    static void draw_request(const ActiveRequest& request, Point at) {
        const ScenarioEvent& event = event_list.events[request.event_index];
        const int item = event.subtype;
        draw_image(event_has_enough_goods(event) ? ImageGroup::RequestCanBeMet : ImageGroup::RequestCannotBeMet, 0,
                   at.x + 8, at.y + 10);
        draw_sprite(item_icon_image(item), at.x + 36, at.y + 9);
        const TextGroup names = event.amount > 1 || item == GOOD_MARBLE ? TextGroup::GoodsAsked : TextGroup::Goods;
        if (item == ITEM_TROOPS) {
            draw_text(text_get(names, item), at.x + 66, at.y + 13, Font::Body);
        } else {
            draw_text(std::to_string(event.amount) + " " + text_get(names, item), at.x + 66, at.y + 5, Font::Body);
            draw_text(std::to_string(loads_in_stock(item)), at.x + 66, at.y + 22, Font::Plain);
        }
        if (event.state == REQUEST_OVERDUE) {
            draw_text(text_get(kOverdue), at.x + 320, at.y + 13, Font::Warning);
        } else {
            draw_image(ImageGroup::RequestClock, 0, at.x + 330, at.y + 10);
            draw_text(std::to_string(request.months_left), at.x + 352, at.y + 13, Font::Body);
        }
    }

    std::vector<ActiveRequest> requests_;
    std::vector<UiButton> buttons_;
    ScrollBar bar_;
};

class HistoryPanel final : public WorldPanel {
public:
    void open(const WorldCity& place) {
        show(592, 368);
        const Rect list = inset();
        scrollbar_init(bar_, list.x + list.width - 44, list.y, list.height,
                       city_history_count(city_history, place.index), (list.height - 8) / kRowPitch);
    }

    void draw(const WorldCity& place) override {
        draw_frame(kHistoryTitle, place);
        draw_inset();
        if (bar_.total == 0) draw_text_centered(text_get(kNoHistory), area_.x, inset().y + 16, area_.width, Font::Body);
        for (int row = 0; row < bar_.visible; ++row) {
            const CityHistoryEntry* entry = city_history_entry(city_history, place.index, bar_.first + row);
            if (entry) draw_entry(*entry, {inset().x + 8, inset().y + 8 + kRowPitch * row});
        }
        if (bar_.total > bar_.visible) scrollbar_draw(bar_);
    }

    void handle_input() override {
        if (bar_.total > bar_.visible) scrollbar_handle_input(bar_);
    }

private:
    static constexpr int kRowPitch = 16;

    // One to three chevrons, up or down: a change in favour of a third of the scale earns a second, of two thirds a
    // third. A line with no change to show, a fresh one among them, has none.
    static constexpr int kThirdOfChange = 32;
    static constexpr int kTwoThirdsOfChange = 65;
    static constexpr int kFirstDownIcon = 3;

    static int change_icon(int change) {
        if (change > 0) return change > kTwoThirdsOfChange ? 2 : change > kThirdOfChange ? 1 : 0;
        return change >= -(kThirdOfChange + 1) ? kFirstDownIcon
               : change >= -kTwoThirdsOfChange ? kFirstDownIcon + 1
                                               : kFirstDownIcon + 2;
    }

    static void draw_entry(const CityHistoryEntry& entry, Point at) {
        if (entry.favour_change != 0 && entry.favour_change != kNoFavourChange) {
            draw_image(ImageGroup::FavourChange, change_icon(entry.favour_change), at.x, at.y - 1);
        }
        draw_text_id(TextGroup::Months, entry.month, at.x + 20, at.y, Font::Body);
        draw_date(1, entry.year, at.x + 56, at.y, Font::Body);
        draw_text(get_history_text(entry), at.x + 140, at.y, Font::Body);
    }

    ScrollBar bar_;
};

RelationPanel relation_panel;
EventPanel event_panel;
HistoryPanel history_panel;

}  // namespace

void open_relation_panel() {
    if (selected_active_city()) relation_panel.open();
}

void open_event_list() {
    if (const WorldCity* place = selected_active_city()) event_panel.open(*place);
}

void open_history_panel() {
    if (const WorldCity* place = selected_world_city()) history_panel.open(*place);
}

}  // namespace orvo
