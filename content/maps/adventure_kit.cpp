#include "content/maps/adventure_kit.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "game/scenario/campaign/adventure_file.h"
#include "game/scenario/campaign/adventure_package.h"
#include "game/scenario/campaign/mission.h"
#include "game/scenario/goals/goal_sets.h"
#include "game/shell/base/files.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/settings.h"
#include "game/shell/save/saved_games.h"
#include "game/ui/front_end/pack_chooser.h"

namespace orvo::maps {

namespace {

int colonies_added = 0;

void require(bool condition, std::string_view complaint) {
    if (!condition) throw std::runtime_error(std::string(current_adventure_name()).append(": ").append(complaint));
}

void write(const std::string& path, const Bytes& bytes) {
    require(write_whole_file(path, bytes), "cannot write " + path);
}

EpisodeRecord& store_mission(int slot, const MissionDescription& mission) {
    require(goal_list.size() > 0, "a mission without goals is never won");
    adventure.cities[slot] = scenario;
    adventure.myth_tables[slot] = myth_table;
    adventure.events[slot] = event_list.events;
    adventure.event_counts[slot] = event_list.count;
    store_goal_set(is_colony_slot(slot) ? slot - kEpisodeSlots : slot, is_colony_slot(slot));
    for (const int kind : mission.hidden_overseers) adventure.overseer_flags[slot][kind] = 0;
    adventure.world_map_flags[slot] = mission.world_map;
    event_list_init();
    goal_list = {};

    EpisodeRecord& record = adventure.records[slot];
    record.title_message = mission.briefing_message;
    record.victory_message = mission.victory_message;
    return record;
}

const char* complaint_about(PackageFault fault) {
    switch (fault) {
        case PackageFault::NoParentMap: return "the parent map was not kept";
        case PackageFault::WrongSiteCount: return "the world has too many colony sites";
        case PackageFault::NoColonyMap: return "a colony site has no colony";
        case PackageFault::NoPlayerCity: return "the world has no city for the player";
        case PackageFault::TooManyFoods: return "there are more than four foods";
        default: return "";
    }
}

}  // namespace

void begin_adventure(const AdventureDescription& description) {
    set_current_adventure(description.name);
    reset_adventure();
    adventure.episode_count = colonies_added = 0;
    adventure.state = description.state;
    adventure.picture = description.picture;
    adventure.first_message = adventure.list_message = description.list_message;
    adventure.ending_message = description.ending_message;
}

int add_colony_site(CityDescription description) {
    description.kind = CITY_COLONY;
    description.status = STATUS_COLONY;
    const int index = add_city(description);
    world_cities[index].shown = 0;
    return index;
}

void keep_parent_map() { write(get_adventure_map_path(0), write_map_chunks()); }

void set_own_goods(std::initializer_list<GoodType> goods) {
    require(std::ssize(goods) <= scenario.own_goods.size(), "too many goods");
    scenario.own_goods = {};
    std::ranges::copy(goods, scenario.own_goods.begin());
}

void add_episode(const MissionDescription& mission) {
    require(adventure.episode_count < kEpisodeSlots, "too many episodes");
    EpisodeRecord& record = store_mission(adventure.episode_count++, mission);
    record.end_step = mission.colony_follows ? END_FOUND_COLONY : END_NEXT_EPISODE;
    adventure.colony_steps += mission.colony_follows;
}

void add_colony(const MissionDescription& mission) {
    require(colonies_added < kColonySlots, "too many colonies");
    const int slot = kEpisodeSlots + colonies_added++;
    store_mission(slot, mission);
    write(get_adventure_map_path(slot), write_map_chunks());
}

void finish_adventure() {
    EndStep& last_step = adventure.records[adventure.episode_count - 1].end_step;
    require(last_step == END_NEXT_EPISODE, "an episode must come last");
    last_step = END_CAMPAIGN;
    require(save_adventure_settings(), "cannot save the settings");
    const PackageFault fault = check_adventure_package().fault;
    require(fault == PackageFault::None, complaint_about(fault));
    write(get_adventure_package_path(), write_adventure_package());
}

void start_tutorial() {
    editor_active = false;
    settings.custom_game = 0;
    play_mode = PLAY_ADVENTURE_LIST;
    start_campaign(0);
    require(begin_mission(), "the first episode does not start");
}

void save_tutorial(int tutorial) {
    require(adventure.state == ADVENTURE_TUTORIAL && current_adventure_name() == tutorial_pack_name(tutorial),
            "this is not the pack of that tutorial");
    write(tutorial_game_path(tutorial), write_game_chunks());
}

}  // namespace orvo::maps
