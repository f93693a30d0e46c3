#pragma once

#include <string_view>

#include "game/shell/base/byte_io.h"

// Damages the game's files and has it read them. Nothing is expected but that it neither crashes nor hangs. `edits` is
// any bytes at all: each five of them say where to write which value. The game must have been started.
namespace orvo {

// Loads a sound game, damages its rows, saves and loads it, and plays on if it loads.
void play_damaged_game(std::string_view sound_game, ConstByteSpan edits);

// The same for the rows of a map.
void play_damaged_map(std::string_view map_name, ConstByteSpan edits);

// These damage the bytes of a file as it is stored, and may cut it short.
void read_damaged_game_file(std::string_view sound_game, ConstByteSpan edits);
void read_damaged_adventure(std::string_view adventure_name, ConstByteSpan edits);
void read_damaged_progress(ConstByteSpan edits);
void read_damaged_sprites(ConstByteSpan edits);
void read_damaged_texts(ConstByteSpan edits);
void read_damaged_models(ConstByteSpan edits);

}  // namespace orvo
