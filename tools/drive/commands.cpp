#include "tools/drive/commands.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <map>

#include "game/economy/calendar.h"
#include "game/economy/city.h"
#include "game/map/construction/undo.h"
#include "game/map/map_geometry.h"
#include "game/render/city/geometry.h"
#include "game/scenario/campaign/adventure.h"
#include "game/scenario/difficulty_tables.h"
#include "game/scenario/goals/outcome.h"
#include "game/scenario/messages/advice.h"
#include "game/scenario/messages/message_log.h"
#include "game/scenario/scenario_settings.h"
#include "game/shell/app/frame.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/hooks/view.h"
#include "game/shell/base/screen.h"
#include "game/shell/base/settings.h"
#include "game/shell/save/saved_games.h"
#include "game/shell/save/scenario_start.h"
#include "game/ui/dialogs/options.h"
#include "game/ui/kit/buttons.h"
#include "tools/drive/boxes.h"
#include "tools/drive/building.h"
#include "tools/drive/gestures.h"
#include "tools/drive/help.h"
#include "tools/drive/map_clicks.h"
#include "tools/drive/monkey.h"
#include "tools/drive/png.h"
#include "tools/drive/survey.h"
#include "tools/drive/values.h"
#include "tools/drive/war.h"

namespace drive {
namespace {

using orvo::FileResult;
using platform::MouseButton;

orvo::Point point_at(const Line& line, int index) { return {line.integer(index), line.integer(index + 1)}; }

void run_ticks(const Line& line) {
    const AnsweringBoxes answering;
    for (int left = line.integer(1); left > 0; --left) orvo::run_tick();
}

void print_result(const Line& line, FileResult result) {
    std::printf("%s %s\n", line.words[0].c_str(), result == FileResult::Ok ? "ok" : "failed");
}

const std::string& path_of(const Line& line) {
    line.word(1);
    return line.rest;
}

void save(const Line& line) {
    const AnsweringBoxes answering;
    print_result(line, orvo::save_game_file(path_of(line), true));
}

void load(const Line& line) {
    const AnsweringBoxes answering;
    const FileResult result = orvo::load_saved_game(path_of(line), true);
    if (result == FileResult::Ok) {
        orvo::editor_active = false;
        orvo::open_screen(orvo::ScreenId::City);
    }
    print_result(line, result);
}

void look_at(const Line& line) {
    orvo::center_view_on_tile(orvo::tile_index(line.integer(1), line.integer(2)));
    wait_frames(1);
}

// The game itself never folds the side panel away; this shows how the city looks when it is.
void fold_panel(const Line&) {
    orvo::side_panel_collapsed = !orvo::side_panel_collapsed;
    orvo::setup_viewport();
    orvo::request_redraw();
    wait_frames(1);
}

void skip_messages(const Line&) {
    orvo::drop_queued_messages();
    orvo::layout_popup_messages();
    orvo::open_screen(orvo::ScreenId::City);
    wait_frames(1);
}

// With the arrows of the difficulty dialog. The purse changes as the menu's would have made it, and what the city has
// already spent stays spent.
void set_difficulty(const Line& line) {
    const int wanted = std::clamp<int>(line.integer(1), orvo::DIFFICULTY_VERY_EASY, orvo::DIFFICULTY_IMPOSSIBLE);
    const int purse_before = orvo::scale_funds_by_difficulty(orvo::scenario.initial_funds);
    while (orvo::settings.difficulty != wanted) {
        orvo::widget_param = orvo::settings.difficulty > wanted;
        orvo::change_difficulty();
    }
    const int change = orvo::scale_funds_by_difficulty(orvo::scenario.initial_funds) - purse_before;
    orvo::city.treasury += change;
    orvo::city.treasury_at_year_start += change;
}

void print(const Line& line) {
    std::printf("%s %s\n", line.word(1).c_str(), std::to_string(value_named(line.word(1))).c_str());
}

bool compare(std::int64_t a, const std::string& relation, std::int64_t b) {
    const std::pair<std::string_view, bool> kResults[] = {{"==", a == b}, {"!=", a != b}, {"<", a < b},
                                                          {"<=", a <= b}, {">", a > b},   {">=", a >= b}};
    for (const auto& [name, holds] : kResults) {
        if (name == relation) return holds;
    }
    throw ScriptError("no such comparison: " + relation);
}

// `remember NAME` keeps a value, and `expect NAME OP remembered` compares with it.
std::map<std::string, std::int64_t> remembered;

std::int64_t expected_value(const Line& line) {
    const std::string& text = line.word(3);
    if (text == "remembered" && remembered.contains(line.word(1))) return remembered[line.word(1)];
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) throw ScriptError("not a value: " + text);
    return value;
}

void expect(const Line& line) {
    const std::int64_t actual = value_named(line.word(1));
    if (!compare(actual, line.word(2), expected_value(line))) {
        fail("expected " + line.rest + ", but it is " + std::to_string(actual));
    }
}

// `until NAME OP VALUE MONTHS`
void run_until(const Line& line) {
    const AnsweringBoxes answering;
    const auto holds = [&] { return compare(value_named(line.word(1)), line.word(2), expected_value(line)); };
    constexpr int kLooksPerDay = 3;
    for (int looks = line.integer(4) * orvo::kDaysPerMonth * kLooksPerDay; looks > 0 && !holds(); --looks) {
        for (int tick = 0; tick < orvo::kTicksPerDay / kLooksPerDay; ++tick) orvo::run_tick();
    }
    expect(line);
}

void shot(const Line& line) {
    if (!write_screen_png(path_of(line))) fail("cannot write " + line.rest);
}

// Only a tutorial has overseers to allow, and the editor lists none.
void set_adventure_state(const Line& line) {
    orvo::adventure.state = static_cast<orvo::AdventureState>(
        std::clamp<int>(line.integer(1), orvo::ADVENTURE_BUILT_IN, orvo::ADVENTURE_TUTORIAL));
    orvo::request_redraw();
}

void win(const Line&) {
    orvo::victory_forced = true;
    orvo::check_scenario_outcome();
    wait_frames(1);
}

struct Command {
    std::string_view name;
    void (*run)(const Line& line);
};

constexpr Command kCommands[] = {
    {"frames", [](const Line& line) { wait_frames(line.integer(1)); }},
    {"ticks", run_ticks},
    {"until", run_until},
    {"survey", survey},
    {"win", win},
    {"move", [](const Line& line) { move_mouse(point_at(line, 1)); }},
    {"click", [](const Line& line) { click(point_at(line, 1), MouseButton::Left); }},
    {"rclick", [](const Line& line) { click(point_at(line, 1), MouseButton::Right); }},
    {"drag", [](const Line& line) { drag(point_at(line, 1), point_at(line, 3)); }},
    {"press", [](const Line& line) { press(point_at(line, 1)); }},
    {"release", [](const Line& line) { release(point_at(line, 1)); }},
    {"wheel", [](const Line& line) { turn_wheel(line.integer(1)); }},
    {"key", [](const Line& line) { press_key(line.word(1)); }},
    {"type", [](const Line& line) { type_text(line.rest); }},
    {"answer", [](const Line& line) { queue_answer(line.word(1)); }},
    {"build", build},
    {"place", place},
    {"tool", take_tool},
    {"undo", [](const Line&) { orvo::perform_undo(); }},
    {"look", look_at},
    {"fold_panel", fold_panel},
    {"invade", invade},
    {"muster", muster},
    {"reply", reply},
    {"click_tile", click_tile},
    {"click_figure", click_figure},
    {"inspect", inspect},
    {"help", open_help},
    {"click_link", click_link},
    {"list_messages", list_messages},
    {"skip_messages", skip_messages},
    {"difficulty", set_difficulty},
    {"adventure_state", set_adventure_state},
    {"save", save},
    {"load", load},
    {"monkey", [](const Line& line) { run_monkey(line.integer(1), line.integer(2)); }},
    {"print", print},
    {"remember", [](const Line& line) { remembered[line.word(1)] = value_named(line.word(1)); }},
    {"expect", expect},
    {"shot", shot},
};

}  // namespace

void run_command(const Line& line) {
    const auto command = std::ranges::find(kCommands, line.words[0], &Command::name);
    if (command == std::end(kCommands)) throw ScriptError("no such command: " + line.words[0]);
    command->run(line);
}

}  // namespace drive
