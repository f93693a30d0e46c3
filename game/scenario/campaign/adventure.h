#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/myth/myth_table.h"
#include "game/scenario/events/event_list.h"
#include "game/scenario/scenario_settings.h"

// An adventure: up to ten episodes in one city, and up to four colonies. A "slot" is 0..13, see episode_record.h.
namespace orvo {

constexpr int kAdventureVersion = 5;
constexpr int kAdventureMaps = 1 + kColonySlots;
constexpr int kAdventurePictures = 9;
constexpr int kOverseerKinds = 11;

enum AdventureState : std::uint8_t { ADVENTURE_BUILT_IN = 0, ADVENTURE_PLAYERS = 1, ADVENTURE_TUTORIAL = 2 };

// Where the author was when the adventure was saved. -1 is none.
struct AdventureEditorState {
    std::int32_t slot;  // episode 0..9 or colony 0..3
    std::int32_t is_colony;
    std::int32_t picked_message;
    std::int32_t shown_message;
    std::int32_t picked_button;
    std::int32_t shown_button;
    std::int32_t picked_group;  // 0 the adventure, 1 a colony, 2 an episode
    std::int32_t shown_group;
};

// All of an adventure but its maps and its goals, in the order of its file. The messages are rows of the message text
// file, or kNoMessage.
struct AdventureSettings {
    std::int32_t version;
    std::int32_t episode_count;
    std::int32_t colony_steps;  // episodes that end with the founding of a colony
    std::int32_t colony_site_count;
    Slots<EpisodeRecord, 2 * kEpisodeSlots> records;  // by slot; the last six are spare
    Slots<ScenarioSettings, kMissionSlots> cities;    // each with a copy of its record, as of the last save
    std::int32_t picker_value;
    std::int32_t picker_index;
    Slots<std::int32_t, kColonySlots> colony_site_names;  // in TextGroup::CityNames; -1 none
    AdventureEditorState editor;
    std::int32_t first_message;
    std::int32_t list_message;    // the title and the description
    std::int32_t ending_message;  // shown when the last episode is won
    Slots<std::int32_t, kEpisodeSlots> military;
    Slots<std::int32_t, kEpisodeSlots> wealth;
    Slots<MythSlotTable, kMissionSlots> myth_tables;
    Slots<Slots<ScenarioEvent, kEventSlots>, kMissionSlots> events;
    AdventureState state;
    std::int32_t reserved_299273;
    Slots<std::int32_t, kAdventureMaps> map_offsets;  // in the package: the parent map, then the colonies'
    std::uint8_t map_buffer[500'000];                 // carried along
    Slots<std::int32_t, kMissionSlots> event_counts;
    std::uint8_t reserved_799353[31'680];
    Slots<std::int32_t, kEpisodeSlots> favour;
    std::uint8_t reserved_831073[4112];
    std::int32_t picture;
    // Only a tutorial holds these back.
    Slots<Slots<std::uint8_t, kOverseerKinds>, 2 * kEpisodeSlots> overseer_flags;
    Slots<std::uint8_t, kMissionSlots> world_map_flags;

    // Not in the file.
    bool modified;
    bool saved;  // the last attempt to save went through, or was not needed
};

extern AdventureSettings adventure;

// ---- Names and paths ----

std::string_view current_adventure_name();
// Whether the name fits its field and stays inside the adventures' folder. The paths of any other name are empty.
bool is_adventure_name_sound(std::string_view name);
// An unsound name leaves no adventure current.
void set_current_adventure(std::string_view name);

std::string get_adventures_root();
// The folder that maps are read from and written to, with its closing backslash.
std::string get_adventure_folder();
// Without a name, these are the current adventure's.
std::string get_adventure_file_path(std::string_view file, std::string_view name = current_adventure_name());
std::string get_adventure_settings_path(std::string_view name = current_adventure_name());
std::string get_adventure_package_path(std::string_view name = current_adventure_name());
std::string get_adventure_map_name(int slot, std::string_view name = current_adventure_name());
std::string get_adventure_map_path(int slot, std::string_view name = current_adventure_name());

// The slots that have a map of their own, in the order of the package.
constexpr int kMapSlots[kAdventureMaps] = {0, kEpisodeSlots, kEpisodeSlots + 1, kEpisodeSlots + 2, kEpisodeSlots + 3};

// ---- Slots ----

inline ScenarioSettings& get_mission_city_record(int slot) { return adventure.cities[slot]; }
inline MythSlotTable& get_mission_myth_table(int slot) { return adventure.myth_tables[slot]; }
inline Slots<ScenarioEvent, kEventSlots>& get_mission_events(int slot) { return adventure.events[slot]; }
inline int get_mission_event_count(int slot) { return adventure.event_counts[slot]; }
inline int get_episode_military(int episode) { return adventure.military[episode]; }
inline int get_episode_wealth(int episode) { return adventure.wealth[episode]; }
inline int get_episode_favour(int episode) { return adventure.favour[episode]; }
inline bool get_mission_overseer_flag(int slot, int kind) { return adventure.overseer_flags[slot][kind] != 0; }
inline bool get_mission_world_map_flag(int slot) { return adventure.world_map_flags[slot] != 0; }

void copy_episode(int to, int from);
void clear_episode(int slot);
// These two take colony indexes 0..3.
void copy_colony(int to, int from);
void clear_colony(int index);
// A new adventure of one episode, under the current name.
void reset_adventure();
// Takes the number and the names of the colony sites from the loaded world.
void count_colony_sites();

// Empty for an entry outside the message text file.
const char* message_text_title(int entry);
const char* message_text_caption(int entry);
const char* message_text_body(int entry);

}  // namespace orvo
