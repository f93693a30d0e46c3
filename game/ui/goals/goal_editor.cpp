#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/economy/building_types.h"
#include "game/economy/goods.h"
#include "game/myth/gods/god.h"
#include "game/myth/myth_table.h"
#include "game/scenario/events/event_list.h"
#include "game/scenario/goals/goal_texts.h"
#include "game/shell/base/mouse.h"
#include "game/ui/editor/adventure_editor.h"
#include "game/ui/editor/events/event_pages.h"
#include "game/ui/editor/forms.h"
#include "game/ui/editor/mission_settings.h"
#include "game/ui/kit/button_text.h"
#include "game/ui/kit/list_box.h"
#include "game/ui/kit/panels.h"

namespace orvo {
namespace {

// Entries of TextGroup::Editor.
enum EditorText { kTitle = 47, kAddGoal = 273, kRemoveGoal = 274, kNoGoalsYet = 280 };

constexpr Point kPickerPlace{300, 200};
constexpr Point kLongPickerPlace{150, 110};
constexpr int kMaxWarships = 6;
constexpr int kAnyGodChoice = GOD_COUNT;
// A new goal's dialog waits for the picker of its kind to be gone.
constexpr int kOpenDelayFrames = 2;

// The dialog of a goal with two settings: what is wanted, and how many.
struct GoalDialog {
    GoalKind kind;
    const char* (*subject)(const ScenarioGoal&);
    Handler choose_subject;
    std::int32_t ScenarioGoal::*amount;
    Handler choose_amount;
};

int selected;
int open_countdown;
const GoalDialog* open_dialog;

ScenarioGoal& selected_goal() { return goal_list.goals[selected]; }

void enter_number(std::int32_t& value, Handler on_done = nullptr) {
    enter_number(picker_target(value), {origin_x + kPickerPlace.x, origin_y + kPickerPlace.y}, on_done);
}

void pick_from(const std::vector<int>& values, TextGroup labels, PickerTarget target, Handler on_done = nullptr,
               Point place = kLongPickerPlace) {
    pick_from(values, labels, target, {origin_x + place.x, origin_y + place.y}, on_done);
}

// A goal for one god asks for one sanctuary; a goal for any god keeps its count until the count is set.
void settle_god() {
    ScenarioGoal& goal = selected_goal();
    if (!gods.holds(goal.p1)) {
        goal.p1 = GOD_NONE;
    } else {
        goal.p3 = 1;
    }
}

void settle_sanctuary_count() {
    ScenarioGoal& goal = selected_goal();
    goal.p3 = goal.p1 == GOD_NONE ? std::clamp(goal.p3, 1, kMaxSanctuaries) : 1;
}

void choose_god() {
    pick_from(values_below(kAnyGodChoice + 1), TextGroup::Gods, picker_target(selected_goal().p1), settle_god);
}

void choose_sanctuary_count() {
    selected_goal().p1 == GOD_NONE ? enter_number(selected_goal().p3, settle_sanctuary_count)
                                   : settle_sanctuary_count();
}

void step_military_class() {
    ScenarioGoal& goal = selected_goal();
    switch (goal.p1) {
        case MILITARY_RABBLE: goal.p1 = MILITARY_HOPLITES; break;
        case MILITARY_HOPLITES: goal.p1 = MILITARY_HORSEMEN; break;
        case MILITARY_HORSEMEN: goal.p1 = MILITARY_WARSHIPS, goal.p2 = std::min(goal.p2, kMaxWarships); break;
        default: goal.p1 = MILITARY_RABBLE; break;
    }
    request_redraw();
}

void choose_good() {
    ScenarioGoal& goal = selected_goal();
    // A delivery's good is the first byte of its first word; the three after it stay as they are.
    const PickerTarget target = goal.kind == GOAL_DELIVERY ? PickerTarget{&goal.p1, 1} : picker_target(goal.p1);
    pick_from(values_below(kStoredGoodCount), TextGroup::Goods, target);
}

void choose_house_level() {
    pick_from({BUILD_HOUSE1, BUILD_HOUSE2, BUILD_HOUSE3, BUILD_HOUSE4, BUILD_HOUSE5, BUILD_HOUSE6, BUILD_HOUSE7,
               BUILD_ELITE_HOUSE1, BUILD_ELITE_HOUSE2, BUILD_ELITE_HOUSE3, BUILD_ELITE_HOUSE4},
              TextGroup::Buildings, picker_target(selected_goal().p1));
}

void choose_target() { enter_number(selected_goal().p2); }

const char* god_name(const ScenarioGoal& goal) {
    return text_get(TextGroup::Gods, gods.holds(goal.p1) ? goal.p1 : kAnyGodChoice);
}
const char* class_name(const ScenarioGoal& goal) { return military_class_name(goal.p1); }
const char* good_name(const ScenarioGoal& goal) { return text_get(TextGroup::Goods, goal.delivery_good()); }
const char* house_name(const ScenarioGoal& goal) { return text_get(TextGroup::Buildings, goal.p1); }

constexpr GoalDialog kDialogs[] = {
    {GOAL_SANCTUARY, god_name, choose_god, &ScenarioGoal::p3, choose_sanctuary_count},
    {GOAL_MILITARY, class_name, step_military_class, &ScenarioGoal::p2, choose_target},
    {GOAL_PRODUCTION, good_name, choose_good, &ScenarioGoal::p2, choose_target},
    {GOAL_HOUSING, house_name, choose_house_level, &ScenarioGoal::p2, choose_target},
    {GOAL_DELIVERY, good_name, choose_good, &ScenarioGoal::p2, choose_target},
};

bool owns_event(const ScenarioGoal& goal) { return goal.kind == GOAL_QUEST || goal.kind == GOAL_MONSTER; }

// The goals of one number; a goal of any other kind without a dialog of its own, an old delivery pack or a kind that
// no editor writes, opens nothing.
constexpr GoalKind kOneNumberGoals[] = {GOAL_POPULATION,     GOAL_TREASURY,   GOAL_VASSAL, GOAL_PROFIT,
                                        GOAL_TRADE_PARTNERS, GOAL_TIME_LIMIT, GOAL_SURVIVE};

void edit_goal(int index) {
    if (index >= goal_list.size()) return;
    selected = index;
    goal_list.sanctuary_conflict_reported = false;
    request_redraw();
    ScenarioGoal& goal = selected_goal();
    if (const GoalDialog* dialog = std::ranges::find(kDialogs, goal.kind, &GoalDialog::kind);
        dialog != std::end(kDialogs)) {
        open_dialog = dialog;
    } else if (std::ranges::find(kOneNumberGoals, goal.kind) != std::end(kOneNumberGoals)) {
        enter_number(goal.p1);
    } else if (owns_event(goal) && get_event(goal.p1)) {
        event_list.editor_selection = goal.p1;
        open_event_dialog();
    }
}

// The selection stays where it is, even past the end once the last goal has gone; it then stands for the last goal.
void remove_goal() {
    if (goal_list.size() == 0) return;
    const int index = std::min(selected, goal_list.size() - 1);
    ScenarioGoal& goal = goal_list.goals[index];
    if (goal.kind == GOAL_SANCTUARY) goal_list.assign_sanctuaries();
    if (owns_event(goal)) remove_event(std::exchange(goal.p1, -1), true);
    goal_list.erase(index);
    rebuild_goal_editor_status();
    request_redraw();
}

void goal_kind_chosen() {
    ScenarioGoal& goal = selected_goal();
    switch (goal.kind) {
        case GOAL_POPULATION: goal.p1 = 1000; break;
        case GOAL_PROFIT: goal.p1 = 1000, goal.p2 = 0; break;
        case GOAL_TREASURY: goal.p1 = 5000; break;
        case GOAL_SANCTUARY: goal.p1 = goal.p2 = GOD_NONE, goal_list.assign_sanctuaries(); break;
        case GOAL_MILITARY: goal.p1 = MILITARY_HOPLITES, goal.p2 = 8; break;
        case GOAL_QUEST: goal.p1 = add_goal_event_kind4(); break;
        case GOAL_MONSTER: goal.p1 = add_goal_event_kind26(); break;
        case GOAL_TRADE_PARTNERS: goal.p1 = 5; break;
        case GOAL_TIME_LIMIT:
        case GOAL_SURVIVE: goal.p1 = 10; break;
        case GOAL_VASSAL: goal.p1 = 0; break;
        case GOAL_PRODUCTION:
        case GOAL_HOUSING:
        case GOAL_DELIVERY: goal.p1 = goal.p2 = goal.p3 = 0; break;
        default: return remove_goal();
    }
    open_countdown = kOpenDelayFrames;
}

void add_goal() {
    if (goal_list.size() == kMaxGoals) return;
    selected = goal_list.size();
    goal_list.count = selected + 1;
    selected_goal() = {};
    std::vector<int> kinds = values_below(GOAL_TRADE_PARTNERS + 1);
    kinds.push_back(GOAL_DELIVERY);
    pick_from(kinds, TextGroup::Goals, picker_target(selected_goal().kind), goal_kind_chosen, kPickerPlace);
    listbox.on_dismiss = remove_goal;
}

void close_dialog() {
    open_dialog = nullptr;
    request_redraw();
}

constexpr UiButton goal_row(int row) {
    return {48, 100 + 36 * row, 592, 130 + 36 * row, [] { edit_goal(widget_param); }, row};
}

UiButton list_buttons[] = {
    goal_row(0),
    goal_row(1),
    goal_row(2),
    goal_row(3),
    goal_row(4),
    goal_row(5),
    {100, 340, 300, 370, add_goal},
    {340, 340, 540, 370, remove_goal},
};

UiButton dialog_buttons[] = {
    {110, 230, 350, 258, [] { open_dialog->choose_subject(); }},
    {370, 230, 490, 258, [] { open_dialog->choose_amount(); }},
};

UiTextButton close_button[] = {{530, 254, 24, 24, ImageGroup::HelpCloseButtons, kCloseImage, close_dialog}};

void draw_goal_list(int hovered) {
    draw_framed_panel(origin_x + 32, origin_y + 48, 36, 22);
    draw_text_id_centered(TextGroup::Editor, kTitle, origin_x, origin_y + 64, 640, Font::Large);
    if (goal_list.size() == 0)
        draw_text_id_centered(TextGroup::Editor, kNoGoalsYet, origin_x, origin_y + 180, 640, Font::Body);
    for (int row = 0; row < goal_list.size(); ++row) {
        draw_labelled_button(list_buttons[row], goal_line(goal_list.goals[row]), row == selected || hovered == row + 1);
    }
    draw_labelled_button(list_buttons[kMaxGoals], text_get(TextGroup::Editor, kAddGoal), hovered == kMaxGoals + 1);
    draw_labelled_button(list_buttons[kMaxGoals + 1], text_get(TextGroup::Editor, kRemoveGoal),
                         hovered == kMaxGoals + 2);
}

void draw_dialog(const GoalDialog& dialog) {
    const ScenarioGoal& goal = selected_goal();
    draw_framed_panel(origin_x + 72, origin_y + 168, 31, 8);
    draw_text_centered(goal_line(goal), origin_x, origin_y + 194, 640, Font::Body);
    draw_labelled_button(dialog_buttons[0], dialog.subject(goal), hovered_button == 1);
    draw_labelled_button(dialog_buttons[1], std::to_string(goal.*dialog.amount), hovered_button == 2);
    buttons_dirty = true;
    draw_text_buttons(origin_x, origin_y, close_button);
}

class GoalEditorWindow final : public ScreenWindow {
public:
    void open() override {
        selected = 0;
        open_countdown = 0;
        open_dialog = nullptr;
        open_screen(ScreenId::ScenarioGoals);
    }

    void handle_input() override {
        if (open_dialog) {
            if (mouse.right_pressed) return close_dialog();
            if (!process_text_buttons(origin_x, origin_y, close_button))
                handle_buttons(origin_x, origin_y, dialog_buttons);
        } else if (open_countdown > 0) {
            if (--open_countdown == 0) edit_goal(selected);
        } else if (mouse.right_pressed) {
            open_screen(ScreenId::EditorSettings);
        } else {
            handle_buttons(origin_x, origin_y, list_buttons);
        }
    }

    void redraw() override { get_adventure_editor_window().redraw(); }

    void draw() override {
        draw_goal_list(open_dialog ? 0 : hovered_button);
        if (open_dialog) draw_dialog(*open_dialog);
    }
};

}  // namespace

ScreenWindow& get_goal_editor_window() {
    static GoalEditorWindow window;
    return window;
}

}  // namespace orvo
