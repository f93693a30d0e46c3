#pragma once

#include <initializer_list>
#include <string_view>

#include "content/maps/world_kit.h"
#include "game/scenario/campaign/adventure.h"

namespace orvo::maps {

// Makes an adventure out of what the map kit and the world kit leave in the game's state, and writes it with the
// game's own writers. It is made in the order of this file. What cannot be done throws std::runtime_error.

// A message is an entry of content/messages/, with its title, caption and body.
struct AdventureDescription {
    std::string_view name;  // of its files and in the list; a tutorial's is fixed, see tutorial_pack_name
    AdventureState state = ADVENTURE_BUILT_IN;
    int picture = 0;  // 0..8
    int list_message;
    int ending_message;
};

struct MissionDescription {
    int briefing_message;  // a colony's caption describes its site on the map
    int victory_message;
    bool colony_follows = false;
    // Only a tutorial can hold these back.
    std::initializer_list<int> hidden_overseers = {};
    bool world_map = true;
};

void begin_adventure(const AdventureDescription& description);

// For the parent map's world, before finish_world. The sites are the colonies 1, 2... in the order of their adding.
int add_colony_site(CityDescription description);
// Keeps the finished map, with its world, as the one on which all episodes are played.
void keep_parent_map();

// What the city can produce from the next mission on. A whole adventure may have four foods.
void set_own_goods(std::initializer_list<GoodType> goods);

// These two take the goals, events, gods, goods and permissions that are set now; the first episode also takes the
// funds and the year. They then clear the goals and the events. Events count their years from the mission's start.
void add_episode(const MissionDescription& mission);
// Also keeps the finished map. Its world is the parent's, so its events name the parent map's cities.
void add_colony(const MissionDescription& mission);

// Checks the adventure and writes its package.
void finish_adventure();

// Starts the first episode of the adventure just finished. The caller may build in it and run it for a while...
void start_tutorial();
// ...and then saves it as tutorial 0..15.
void save_tutorial(int tutorial);

}  // namespace orvo::maps
