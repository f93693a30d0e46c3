#include "game/scenario/campaign/adventure.h"

#include <algorithm>

#include "game/scenario/goals/goal_sets.h"
#include "game/scenario/world/world_city.h"
#include "game/shell/base/fixed_text.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/settings.h"
#include "game/shell/base/string_utils.h"
#include "game/shell/base/text_store.h"

namespace orvo {

AdventureSettings adventure;

namespace {

constexpr TextId kAdventuresRoot{TextGroup::FileNames, 3};
constexpr int kDefaultMilitary = 2;
constexpr int kDefaultWealth = 2;

void copy_slot(int to, int from) {
    adventure.cities[to] = adventure.cities[from];
    adventure.records[to] = adventure.records[from];
    adventure.myth_tables[to] = adventure.myth_tables[from];
    adventure.events[to] = adventure.events[from];
    adventure.event_counts[to] = adventure.event_counts[from];
    adventure.overseer_flags[to] = adventure.overseer_flags[from];
}

EpisodeRecord& clear_slot(int slot) {
    adventure.cities[slot] = {};
    adventure.cities[slot].allowed.fill(1);
    MythSlotTable& myth = adventure.myth_tables[slot] = {};
    myth.position.fill(-1);
    myth.extra_monster = -1;
    adventure.events[slot] = {};
    adventure.event_counts[slot] = 0;
    adventure.overseer_flags[slot].fill(1);

    EpisodeRecord& record = adventure.records[slot] = {};
    record.campaign_number = 1;
    record.mission_number = slot + 1;
    record.title_message = record.second_message = record.victory_message = kNoMessage;
    set_text(record.adventure_name, current_adventure_name());
    return record;
}

bool is_message(int entry) { return entry >= 0 && entry < kMessageTextCount; }

}  // namespace

std::string_view current_adventure_name() { return text_of(settings.adventure_name); }

bool is_adventure_name_sound(std::string_view name) {
    const auto is_forbidden = [](unsigned char c) { return c < ' ' || c == 0x7F || c == '/' || c == '\\' || c == ':'; };
    return !name.empty() && name.size() < sizeof settings.adventure_name && name != "." && name != ".." &&
           std::ranges::none_of(name, is_forbidden);
}

void set_current_adventure(std::string_view name) {
    set_text(settings.adventure_name, std::string(is_adventure_name_sound(name) ? name : ""));
}

std::string get_adventures_root() { return text_get(kAdventuresRoot); }

std::string get_adventure_folder() {
    // The list of maps sets whichever of the two flags applies.
    const bool plain_map = editor_active ? editor_map_from_command_line : settings.custom_game != 0;
    return plain_map ? "maps\\" : get_adventure_file_path("");
}

std::string get_adventure_file_path(std::string_view file, std::string_view name) {
    return is_adventure_name_sound(name) ? get_adventures_root().append(name).append("\\").append(file) : "";
}

std::string get_adventure_settings_path(std::string_view name) {
    return get_adventure_file_path(std::string(name) + ".set", name);
}

std::string get_adventure_package_path(std::string_view name) {
    return is_adventure_name_sound(name) ? get_adventures_root().append(name).append(".pak") : "";
}

std::string get_adventure_map_name(int slot, std::string_view name) {
    if (is_colony_slot(slot)) return std::string(name) + 'C' + format_int(slot - kEpisodeSlots + 1) + ".map";
    return std::string(name) + (slot == 0 ? "P.map" : "");
}

std::string get_adventure_map_path(int slot, std::string_view name) {
    return get_adventure_file_path(get_adventure_map_name(slot, name), name);
}

void copy_episode(int to, int from) {
    copy_slot(to, from);
    adventure.military[to] = adventure.military[from];
    adventure.wealth[to] = adventure.wealth[from];
    adventure.favour[to] = adventure.favour[from];
    adventure.world_map_flags[to] = adventure.world_map_flags[from];
    copy_episode_goal_set(to, from);
}

void clear_episode(int slot) {
    EpisodeRecord& record = clear_slot(slot);
    record.start_mode = slot == 0 ? START_NEW_CITY : START_RETURN_TO_PARENT;
    if (slot == 0) record.end_step = END_CAMPAIGN;
    adventure.military[slot] = kDefaultMilitary;
    adventure.wealth[slot] = kDefaultWealth;
    adventure.favour[slot] = kNeutralFavour;
    adventure.world_map_flags[slot] = 1;
    clear_episode_goal_set(slot);
}

void copy_colony(int to, int from) {
    copy_slot(kEpisodeSlots + to, kEpisodeSlots + from);
    copy_colony_goal_set(to, from);
}

void clear_colony(int index) {
    EpisodeRecord& record = clear_slot(kEpisodeSlots + index);
    record.end_step = END_NEXT_EPISODE;
    record.start_mode = START_COLONY;
    adventure.colony_site_names[index] = -1;
    clear_colony_goal_set(index);
}

void reset_adventure() {
    adventure.version = kAdventureVersion;
    adventure.episode_count = 1;
    adventure.colony_steps = adventure.colony_site_count = adventure.picture = 0;
    for (EpisodeRecord& record : adventure.records) episode_record_init(record);
    for (int slot = 0; slot < kEpisodeSlots; ++slot) clear_episode(slot);
    for (int index = 0; index < kColonySlots; ++index) clear_colony(index);
    adventure.editor = {-1, -1, -1, -1, -1, -1, -1, -1};
    adventure.first_message = adventure.list_message = adventure.ending_message = kNoMessage;
    adventure.map_offsets.fill(0);
    adventure.state = ADVENTURE_PLAYERS;
    adventure.modified = false;
}

void count_colony_sites() {
    adventure.colony_site_count = 0;
    for (int index = 0; index < kColonySlots; ++index) {
        const WorldCity* site = get_world_city(nth_colony(index + 1));
        adventure.colony_site_names[index] = site ? site->name : -1;
        if (site) ++adventure.colony_site_count;
    }
}

const char* message_text_title(int entry) { return is_message(entry) ? message_title(entry) : ""; }
const char* message_text_caption(int entry) { return is_message(entry) ? message_caption(entry) : ""; }
const char* message_text_body(int entry) { return is_message(entry) ? message_body(entry) : ""; }

}  // namespace orvo
