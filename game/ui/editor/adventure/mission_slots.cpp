#include "game/ui/editor/adventure/mission_slots.h"

#include <algorithm>
#include <string>

#include "game/map/editor/brush.h"
#include "game/scenario/campaign/adventure.h"
#include "game/scenario/goals/goal_sets.h"
#include "game/shell/base/files.h"
#include "game/shell/base/screen.h"
#include "game/shell/save/scenario_start.h"
#include "game/ui/editor/map_files.h"
#include "game/ui/editor/world_editor.h"

namespace orvo {
namespace {

constexpr int kLastEpisode = kEpisodeSlots - 1;

void renumber_episodes() {
    for (int episode = 0; episode < kEpisodeSlots; ++episode) adventure.records[episode].mission_number = episode + 1;
}

void insert_episode(int episode) {
    if (adventure.episode_count == kEpisodeSlots) return;
    for (int slot = kLastEpisode; slot > episode; --slot) copy_episode(slot, slot - 1);
    clear_episode(episode);
    if (episode == 0) adventure.records[1].start_mode = START_RETURN_TO_PARENT;
    adventure.records[episode].end_step = END_NEXT_EPISODE;
    ++adventure.episode_count;
    renumber_episodes();
}

void delete_episode(int episode) {
    if (adventure.episode_count == 1) return;
    if (episode < adventure.episode_count - 1) {
        for (int slot = episode; slot < kLastEpisode; ++slot) copy_episode(slot, slot + 1);
        if (episode == 0) adventure.records[0].start_mode = START_NEW_CITY;
    }
    if (episode == --adventure.episode_count) adventure.records[episode - 1].end_step = END_CAMPAIGN;
    clear_episode(kLastEpisode);
    renumber_episodes();
}

bool open_map_of(int slot) {
    adventure.modified = true;
    create_folder(get_adventure_file_path(""));
    const std::string name = get_adventure_map_name(slot);
    if (file_exists_with_disc_fallback(get_adventure_map_path(slot))) return open_map_in_editor(name);
    open_new_map_in_editor(name, MAP_112);
    return true;
}

}  // namespace

void cycle_episode_step(int episode) {
    adventure.modified = true;
    const auto episodes = std::span(adventure.records.items).first(adventure.episode_count);
    adventure.colony_steps = std::ranges::count(episodes, END_FOUND_COLONY, &EpisodeRecord::end_step);
    const bool colony_possible =
        adventure.colony_site_count <= kColonySlots && adventure.colony_steps <= adventure.colony_site_count;
    EndStep& step = adventure.records[episode].end_step;
    step = step != END_FOUND_COLONY && colony_possible ? END_FOUND_COLONY : END_NEXT_EPISODE;
    if (episode != adventure.episode_count - 1) return;
    if (adventure.episode_count < kEpisodeSlots) ++adventure.episode_count;
    adventure.records[adventure.episode_count - 1].end_step = END_CAMPAIGN;
}

void apply_episode_pick(int episode, int pick) {
    adventure.modified = true;
    if (pick == PICK_END_HERE) {
        adventure.records[episode].end_step = END_CAMPAIGN;
        adventure.episode_count = episode + 1;
    }
    if (pick == PICK_INSERT_EPISODE) insert_episode(episode);
    if (pick == PICK_DELETE_EPISODE) delete_episode(episode);
}

void apply_colony_pick(int colony, int pick) {
    adventure.modified = true;
    pick == PICK_CLEAR_COLONY ? clear_colony(colony) : copy_colony(colony, pick - PICK_FIRST_COLONY);
    // A mission is known by its number, which the copy must not share with its source.
    adventure.records[kEpisodeSlots + colony].mission_number = kFirstColonyMission + colony;
}

int edited_mission_slot() { return adventure.editor.slot + (adventure.editor.is_colony == 1 ? kEpisodeSlots : 0); }

void open_mission_slot() {
    const int slot = edited_mission_slot();
    adventure.cities[slot].episode = adventure.records[slot];
    scenario = adventure.cities[slot];
    // The gods are the first episode's throughout.
    myth_table = adventure.myth_tables[0];
    myth_table.position_flag = adventure.myth_tables[slot].position_flag;
    myth_table.sanctuary_limit = adventure.myth_tables[slot].sanctuary_limit;
    myth_apply_to_gods();
    event_list.events = adventure.events[slot];
    event_list.count = adventure.event_counts[slot];
    event_list.editor_selection = -1;
    event_list.editor_first_row = 0;
    load_goal_set(adventure.editor.slot, adventure.editor.is_colony == 1);
}

void store_mission_slot() {
    const int slot = edited_mission_slot();
    adventure.cities[slot] = scenario;
    adventure.records[slot] = scenario.episode;
    adventure.myth_tables[slot] = myth_table;
    adventure.events[slot] = event_list.events;
    adventure.event_counts[slot] = event_list.count;
    store_goal_set(adventure.editor.slot, adventure.editor.is_colony == 1);
}

void edit_adventure_map(int slot) {
    if (open_map_of(slot)) open_screen(ScreenId::City);
}

void edit_adventure_world() {
    if (!open_map_of(0)) return;
    if (!file_exists_with_disc_fallback(get_adventure_map_path(0)) && load_or_save_map(MapFileAction::Save))
        map_edited = false;
    get_worldmap_editor_window().open();
}

}  // namespace orvo
