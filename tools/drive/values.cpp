#include "tools/drive/values.h"

#include <algorithm>
#include <span>

#include "game/audio/music.h"
#include "game/economy/building.h"
#include "game/economy/buildings/lifecycle.h"
#include "game/economy/calendar.h"
#include "game/economy/city.h"
#include "game/economy/games.h"
#include "game/figures/figure.h"
#include "game/figures/figure_table.h"
#include "game/map/construction/tool.h"
#include "game/map/disasters/disasters.h"
#include "game/myth/army/company_pass.h"
#include "game/myth/army/company_selection.h"
#include "game/myth/gods/god.h"
#include "game/myth/heroes/hero.h"
#include "game/myth/monuments/monument.h"
#include "game/scenario/goals/goal.h"
#include "game/scenario/goals/outcome.h"
#include "game/scenario/messages/message_log.h"
#include "game/scenario/world/world_city.h"
#include "game/shell/base/display.h"
#include "game/shell/base/frame_clock.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/missing.h"
#include "game/shell/base/screen.h"
#include "game/shell/base/settings.h"
#include "game/shell/base/string_utils.h"
#include "game/shell/save/chunk_tables.h"
#include "game/ui/city/tooltips.h"
#include "game/ui/messages/message_window.h"
#include "game/ui/side_panel/overseers.h"
#include "platform/headless/sound_output.h"
#include "tools/drive/driver.h"
#include "tools/drive/editor_values.h"
#include "tools/drive/survey.h"

namespace drive {
namespace {

using namespace orvo;

// Set by `value_named` for the values that take one; empty when none was given.
std::string argument;

int count_buildings() {
    const int type = argument.empty() ? BUILD_NOTHING : building_type_of(argument);
    return std::ranges::count_if(buildings, [type](const Building& building) {
        return building.in_use_or_new() && (type == BUILD_NOTHING || building.type == type);
    });
}

int count_figures() {
    return std::ranges::count_if(figures, [](const Figure& figure) {
        return figure.is_alive() && (argument.empty() || argument == figure_type_info(figure.type).name);
    });
}

int best_house() {
    int level = -1;
    for_each_house([&level](const Building& house) {
        if (house.pop > 0) level = std::max<int>(level, house.sub_type);
    });
    return level;
}

// Of the first monument of the type; -1 when there is none.
int monument_percent() {
    const int root = find_building(1, building_type_of(argument), FIND_IN_USE | FIND_TYPE);
    return root ? monument_progress(root) : -1;
}

constexpr std::string_view kGoodNames[] = {"",       "urchins", "fish",      "game",   "cheese", "carrots", "onions",
                                           "wheat",  "timber",  "bronze",    "marble", "grapes", "olives",  "fleece",
                                           "horses", "armour",  "sculpture", "oil",    "wine"};

// How far the mission's goal of that number has come: the people, the profit, the treasury, the partners or the count
// that it measures.
int goal_progress() {
    const int index = parse_int(argument);
    if (index < 0 || index >= goal_list.size()) throw ScriptError("no such goal: " + argument);
    const ScenarioGoal& goal = goal_list.goals[index];
    switch (goal.kind) {
        case GOAL_POPULATION: return city.population;
        case GOAL_PROFIT: return goal.p2;
        case GOAL_TREASURY: return city.treasury;
        case GOAL_TRADE_PARTNERS: return count_trade_partners();
        default: return goal.p3;
    }
}

// In units, of which a load has 100.
int stored_goods() {
    const auto name = std::ranges::find(kGoodNames, argument);
    if (name == std::end(kGoodNames)) throw ScriptError("no such good: " + argument);
    const int good = static_cast<int>(name - std::begin(kGoodNames));
    return city.stock_in_storehouses[good] + city.stock_in_trade_buildings[good] + city.food_in_granaries[good];
}

// The mean magnitude of one side of the last half second of sound.
int loudness(std::int16_t platform::SoundFrame::*side) {
    const auto frames = platform::headless::recent_sound(500);
    std::int64_t sum = 0;
    for (const platform::SoundFrame& frame : frames) sum += std::abs(frame.*side);
    return frames.empty() ? 0 : static_cast<int>(sum / std::ssize(frames));
}

int left_loudness() { return loudness(&platform::SoundFrame::left); }
int right_loudness() { return loudness(&platform::SoundFrame::right); }

// FNV-1a.
std::uint32_t saved_game_digest() {
    std::uint32_t hash = 2166136261u;
    for (const SaveChunkEntry& row : game_chunk_table().rows) {
        for (const std::uint8_t byte : row.bytes()) hash = (hash ^ byte) * 16777619u;
    }
    return hash;
}

// Per cent of the screen that is pure black: what a screen that forgot to paint leaves.
int black_percent() {
    const std::span screen(back_buffer, static_cast<std::size_t>(screen_width) * screen_height);
    return std::ranges::count(screen, std::uint16_t{0}) * 100 / std::ssize(screen);
}

struct Value {
    std::string_view name;
    std::function<std::int64_t()> read;
};

const Value kValues[] = {
    {"screen", [] { return static_cast<int>(current_screen); }},
    {"selected", [] { return selected_companies.count; }},
    {"width", [] { return screen_width; }},
    {"black", black_percent},
    {"full_screen", [] { return settings.full_screen; }},
    {"speed", [] { return settings.game_speed; }},
    {"scroll_speed", [] { return settings.scroll_speed; }},
    {"music_volume", [] { return settings.music_volume; }},
    {"difficulty", [] { return settings.difficulty; }},
    {"overseer", [] { return side_panel.overseer_kind; }},
    {"overlay", [] { return static_cast<int>(current_overlay_id); }},
    {"tooltip", is_tooltip_active},
    {"tax_rate", [] { return city.tax_rate; }},
    {"paused", [] { return settings.game_paused; }},
    {"editor", [] { return editor_active; }},
    {"ended", [] { return quit_requested; }},
    {"rotation", [] { return map_settings.map_orientation; }},
    {"view_column", [] { return map_settings.view_origin_column; }},
    {"view_row", [] { return map_settings.view_origin_row; }},
    {"mission", [] { return settings.campaign_episode + 1; }},
    {"year", [] { return calendar.year; }},
    {"month", [] { return calendar.month; }},
    {"tick", [] { return tick_counter; }},
    {"dragging", [] { return construction.press_active; }},
    {"population", [] { return city.population; }},
    {"treasury", [] { return city.treasury; }},
    {"months_in_debt", [] { return city.months_in_debt; }},
    {"sentiment", [] { return city.sentiment; }},
    {"buildings", count_buildings},
    {"figures", count_figures},
    {"tiles", [] { return count_tiles(argument); }},
    {"stored", stored_goods},
    {"disaster", [] { return any_disaster_active; }},
    {"blessed", [] { return std::ranges::count_if(buildings, [](const Building& b) { return b.blessing > 0; }); }},
    {"curses", [] { return std::ranges::count_if(walker_ban_days, [](int days) { return days > 0; }); }},
    {"prayers", [] { return std::ranges::count_if(gods, [](const GodState& god) { return god.power_months > 0; }); }},
    {"hostile_gods",
     [] {
         return std::ranges::count_if(gods, [](const GodState& god) { return god.hostile && god_figure(god.god); });
     }},
    {"exports", [] { return city.exports_this_year; }},
    {"imports", [] { return city.imports_this_year; }},
    {"favour", [] { return world_cities[parse_int(argument)].favour; }},
    {"message_mode", [] { return settings.message_category_modes[parse_int(argument)]; }},
    {"hero_ready", [] { return hero_ready(parse_int(argument)); }},
    {"loudness", [] { return left_loudness() + right_loudness(); }},
    {"balance", [] { return right_loudness() - left_loudness(); }},
    {"loudest", platform::headless::loudest_sample},
    {"combat_music", [] { return music_player.mode == MusicMode::Combat; }},
    {"invaded", [] { return city.months_without_invasion < kNoInvasionMonths; }},
    {"games_won", [] { return games.games_on && games.outcome == GAMES_WON; }},
    {"minted", [] { return city.walker_income + city.walker_income_last; }},
    {"unemployment", [] { return city.unemployment_percent; }},
    {"vacancies", [] { return city.unfilled_jobs; }},
    {"health", [] { return city.health; }},
    {"outbreaks", [] { return city.disease_count; }},
    {"best_house", best_house},
    {"progress", monument_percent},
    {"taxes", [] { return city.taxes_last_year; }},
    {"enemies", [] { return military.enemy_figures; }},
    {"messages", [] { return message_log.count; }},
    {"message_shown", shown_message_type},
    {"newest_message", [] { return message_log.count == 0 ? 0 : message_log.entries[0].type; }},
    {"edited", [] { return edited_value(argument); }},
    {"outcome", [] { return mission_outcome; }},
    {"goal", goal_progress},
    {"digest", saved_game_digest},
    {"missing", missing_count},
};

}  // namespace

std::int64_t value_named(const std::string& name) {
    const std::size_t colon = name.find(':');
    argument = colon == name.npos ? "" : name.substr(colon + 1);
    const auto value = std::ranges::find(kValues, name.substr(0, colon), &Value::name);
    if (value == std::end(kValues)) throw ScriptError("no such value: " + name);
    return value->read();
}

int building_type_of(const std::string& name) {
    const int type = building_type_named(name).value_or(static_cast<BuildingType>(parse_int(name)));
    if (type > BUILD_NOTHING && type < kBuildingTypeCount) return type;
    throw ScriptError("no such building type: " + name);
}

}  // namespace drive
