#pragma once

#include <string>

#include "game/shell/base/hooks/sound.h"

// The paths of the spoken lines. Each is empty where there is no such line.
namespace orvo {

constexpr int kVoicedEpisodes = 14;

// What a god or a hero says of an event.
std::string god_event_voice(int god, GodVoice line);
std::string hero_event_voice(int hero);

std::string episode_voice(int episode, MissionMusic kind);
std::string campaign_victory_voice();

// What a clicked figure says. `kind` counts from 1, in the order of the portraits of its family.
std::string walker_speech(int kind, int line);
std::string god_speech(int kind, int line);
std::string hero_speech(int kind, int line);
std::string monster_speech(int kind);

}  // namespace orvo
