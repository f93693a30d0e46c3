#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "game/scenario/campaign/adventure_file.h"
#include "game/scenario/events/divine_events.h"
#include "game/scenario/events/requests.h"
#include "game/scenario/goals/goal_texts.h"
#include "game/scenario/world/world_city.h"
#include "game/shell/base/fixed_text.h"
#include "game/shell/base/hooks/message_boxes.h"
#include "game/shell/base/hooks/sound.h"
#include "game/shell/base/hooks/windows.h"
#include "game/shell/base/mouse.h"
#include "game/shell/base/settings.h"
#include "game/shell/text/draw_text.h"
#include "game/ui/campaign/briefing_page.h"
#include "game/ui/campaign/mission_flow.h"
#include "game/ui/campaign/mission_windows.h"
#include "game/ui/front_end/pack_chooser.h"
#include "game/ui/front_end/page.h"
#include "game/ui/kit/panels.h"

namespace orvo {
namespace {

constexpr int kColumns = 37;
constexpr int kRows = 33;
constexpr int kWidth = kColumns * kPanelTile;
constexpr int kMargin = 24;
constexpr int kInnerColumns = kColumns - 3;
constexpr int kInnerWidth = kInnerColumns * kPanelTile;
constexpr int kGoalColumnWidth = 340;
constexpr int kWidestName = 559;
constexpr Point kGoalBox = {kMargin, 70};
constexpr int kSeparatorTop = 44;  // between the city's name and the headings of the goal columns
constexpr int kButtonTop = 484;
constexpr int kButtonBottom = kButtonTop + 25;

constexpr int kColonyDeliveryBox = 26;
constexpr int kDeliveryBox = 28;

constexpr TextId kGoalsHeading{TextGroup::Editor, 276};
constexpr TextId kProgressHeading{TextGroup::Editor, 277};
constexpr TextId kVictory{TextGroup::MissionEnd, 0};
constexpr TextId kContinueLabel{TextGroup::MissionEnd, 2};
constexpr TextId kIntroductionLabel{TextGroup::MissionEnd, 39};
constexpr TextId kQuitLabel{TextGroup::MissionEnd, 40};
constexpr TextId kBackLabel{TextGroup::MessageWindow, 0};
constexpr int kFirstTutorialLabel = 14;

BriefingText text;

// Null unless the goal is a quest that the player has been told of.
const ScenarioEvent* quest_details_if_open(const ScenarioGoal& goal) {
    const ScenarioEvent* event = goal.kind == GOAL_QUEST ? get_event(goal.p1) : nullptr;
    return event && is_event_announced(*event) ? event : nullptr;
}

bool can_deliver(const ScenarioGoal& goal) { return goal.kind == GOAL_DELIVERY && delivery_possible(goal); }

void answer_delivery_box() {
    if (message_box_answer) deliver_goal_goods(goal_list.goals[message_box_param_a]);
}

Point briefing_corner() {
    const Point shift = current_screen == ScreenId::AdventureWon ? Point{100, -20} : Point{};
    const Point corner = page_origin() + Point{8, 48} + shift;
    return {std::max(corner.x, 0), std::min(corner.y, screen_height - kRows * kPanelTile)};
}

class QuestDetailsWindow final : public ScreenWindow {
public:
    static constexpr int kClosed = -1;

    void show(int goal) {
        goal_ = goal;
        open();
    }
    void close() { goal_ = kClosed; }
    bool is_open() const { return goal_ != kClosed; }

    void open() override { request_redraw(); }
    void redraw() override {}

    void draw() override {
        constexpr int kPanelColumns = 28;
        constexpr int kPanelWidth = kPanelColumns * kPanelTile;
        const ScenarioEvent* quest = quest_details_if_open(goal_list.goals[goal_]);
        if (!quest) return;
        const auto [x, y] = dialog_origin() + Point{50, 50};
        draw_framed_panel(x, y, kPanelColumns, 12);
        draw_text(god_quest_title(*quest), x + kMargin, y + 18, Font::Gold);
        draw_panel_bar(x + kPanelTile, y + 34, kPanelColumns - 2);
        draw_text_wrapped(god_quest_announcement(*quest), x + kMargin + 8, y + 54, kPanelWidth - 2 * kMargin - 8,
                          Font::Body);
    }

    void handle_input() override {
        if (mouse.right_released) close();
    }

private:
    int goal_ = kClosed;
};

QuestDetailsWindow quest_window;

void act_on_goal() {
    const ScenarioGoal& goal = goal_list.goals[widget_param];
    if (quest_details_if_open(goal)) quest_window.show(widget_param);
    if (can_deliver(goal))
        open_message_box(scenario.is_colony() ? kColonyDeliveryBox : kDeliveryBox, answer_delivery_box, 2,
                         widget_param);
}

// The mission's goals and its text. The windows that follow a victory are made of the same.
class BriefingWindow : public ScreenWindow {
public:
    void open() override {
        open_as(ScreenId::EpisodeWindow);
        if (!settings.custom_game) return text.open_message(get_briefing_message_entry(scenario.episode));
        text.open(std::string(text_of(scenario.title)), "", std::string(text_of(scenario.description)));
    }

    void redraw() override { draw_city_background(); }

    void draw() override {
        const Point corner = briefing_corner();
        goal_list.assign_sanctuaries();
        lay_out_buttons();
        draw_framed_panel(corner.x, corner.y, kColumns, kRows);
        draw_heading(corner);
        draw_goals(corner);
        const int text_top = kGoalBox.y + goal_box_height() + 8;
        text.draw({corner.x + kMargin, corner.y + text_top, kInnerWidth, kButtonTop - text_top});
        for (int i = 0; i < button_count_; ++i)
            draw_framed_button(buttons_[i], labels_[i], hovered_button == i + 1, corner);
        if (quest_window.is_open()) quest_window.draw();
    }

    void handle_input() override {
        if (quest_window.is_open()) return quest_window.handle_input();
        if (mouse.right_released && current_screen == ScreenId::EpisodeWindow) return close();
        const Point corner = briefing_corner();
        if (!handle_buttons(corner.x, corner.y, std::span(buttons_).first(button_count_))) text.handle_input();
    }

protected:
    static void open_as(ScreenId screen) {
        open_screen(screen);
        quest_window.close();
    }

    // The buttons share the bottom of the window in the order in which they are offered.
    void offer(TextId label, Handler on_click, int param = 0) {
        buttons_[button_count_] = {0, kButtonTop, 0, kButtonBottom, on_click, param};
        labels_[button_count_++] = text_get(label);
    }

    void offer_tutorial_buttons() {
        for (const int step : {TUTORIAL_PREVIOUS, TUTORIAL_CHOOSER, TUTORIAL_NEXT, TUTORIAL_AGAIN}) {
            if (step == TUTORIAL_PREVIOUS && !pack_chooser_can_go_back()) continue;
            if (step == TUTORIAL_NEXT && !pack_chooser_can_go_on()) continue;
            const TextId label{TextGroup::GameChoice, kFirstTutorialLabel + step - TUTORIAL_PREVIOUS};
            offer(
                label, [] { tutorial_navigation(widget_param); }, step);
        }
    }

    virtual void offer_buttons() {
        if (has_current_tutorial()) offer_tutorial_buttons();
    }

private:
    static constexpr int kMostButtons = 6 + kMaxGoals;
    static constexpr int kWidestButton = 180;

    static void close() { open_screen(ScreenId::City); }

    static bool is_after_victory() { return current_screen != ScreenId::EpisodeWindow; }

    static void draw_heading(Point corner) {
        const int name = world_cities[find_player_world_city()].name;
        const bool too_wide = text_id_width(TextGroup::CityNames, name, Font::Large) > kWidestName;
        draw_text_id_centered(too_wide ? TextGroup::CityShortNames : TextGroup::CityNames, name, corner.x,
                              corner.y + 18, kWidth, Font::Large);
        const Point row = goal_row_corner(corner + kGoalBox, 0);
        const int y = corner.y + 51;
        if (is_after_victory()) {
            draw_text_centered(text_get(kVictory), corner.x, y, kWidth, Font::PanelGood);
        } else {
            draw_panel_bar(corner.x + kPanelTile, corner.y + kSeparatorTop, kColumns - 2);
            draw_text(text_get(kGoalsHeading), corner.x + kMargin, y, Font::Gold);
            draw_text(text_get(kProgressHeading), row.x + kGoalColumnWidth, y, Font::Gold);
        }
    }

    static void draw_goals(Point corner) {
        constexpr int kStatusWidth = kInnerWidth - kGoalColumnWidth - 18;
        draw_goal_box(corner + kGoalBox, kInnerColumns);
        for (int i = 0; i < goal_list.size(); ++i) {
            ScenarioGoal& goal = goal_list.goals[i];
            const Point row = goal_row_corner(corner + kGoalBox, i);
            const bool met = goal_is_kept(goal);
            const std::string status = goal_status_line(goal);
            const Font font = text_width(status, Font::Body) > kStatusWidth ? Font::Plain : Font::Body;
            draw_goal_row(goal_briefing_line(goal), met, row, kGoalColumnWidth - 4);
            draw_text(clip_text(status, kStatusWidth, font), row.x + kGoalColumnWidth, row.y + 3, font);
        }
    }

    void lay_out_buttons() {
        button_count_ = 0;
        if (!is_after_victory() && text.can_go_back()) offer(kBackLabel, [] { text.go_back(); });
        offer_buttons();
        const int pitch = std::min(kWidestButton, kInnerWidth / std::max(button_count_, 1));
        for (int i = 0; i < button_count_; ++i) {
            buttons_[i].x1 = (kWidth - pitch * button_count_) / 2 + i * pitch + 2;
            buttons_[i].x2 = buttons_[i].x1 + pitch - 4;
        }
        for (int i = 0; i < goal_list.size(); ++i) {
            if (!quest_details_if_open(goal_list.goals[i]) && !can_deliver(goal_list.goals[i])) continue;
            const Point row = goal_row_corner(kGoalBox, i);
            buttons_[button_count_] = {row.x - 4,   row.y, row.x + kInnerWidth - 16, row.y + kGoalRowHeight,
                                       act_on_goal, i};
            labels_[button_count_++] = "";
        }
    }

    std::array<UiButton, kMostButtons> buttons_;
    std::array<const char*, kMostButtons> labels_{};
    int button_count_ = 0;
};

class VictoryWindow final : public BriefingWindow {
public:
    void open() override {
        open_as(ScreenId::Victory);
        music_pending_ = true;
        // A single map has no victory text of its own: it shows its title and description again.
        if (settings.custom_game)
            return text.open(std::string(text_of(scenario.title)), text_get(kVictory),
                             std::string(text_of(scenario.description)));
        const int entry = scenario.episode.victory_message;
        text.open_message(entry);
        text.set_subtitle(text_get(kVictory));
    }

    void draw() override {
        if (std::exchange(music_pending_, false)) play_mission_music(MissionMusic::Victory);
        BriefingWindow::draw();
    }

private:
    void offer_buttons() override { offer(kContinueLabel, continue_after_victory); }

    bool music_pending_ = false;
};

// The end of an adventure.
class ContinueWindow final : public BriefingWindow {
public:
    void open() override {
        open_as(ScreenId::AdventureWon);
        music_pending_ = true;
        load_adventure_settings(current_adventure_name());
        text.open_message(adventure.ending_message);
    }

    void redraw() override { draw_frontend_background(FrontendPicture::Victory5); }

    void draw() override {
        if (std::exchange(music_pending_, false)) play_campaign_victory();
        BriefingWindow::draw();
    }

private:
    void offer_buttons() override {
        if (has_current_tutorial()) return offer_tutorial_buttons();
        offer(kIntroductionLabel, start_introductory_campaign);
        offer(kQuitLabel, [] { open_screen(ScreenId::ClosingPicture1); });
    }

    bool music_pending_ = false;
};

BriefingWindow briefing_window;
VictoryWindow victory_window;
ContinueWindow continue_window;

}  // namespace

ScreenWindow& get_episode_window() { return briefing_window; }
ScreenWindow& get_victory_window() { return victory_window; }
ScreenWindow& get_continue_window() { return continue_window; }
ScreenWindow& get_quest_details_window() { return quest_window; }

void open_victory_window() { victory_window.open(); }

}  // namespace orvo
