#pragma once

#include "game/shell/save/chunk_file.h"

namespace orvo {

// Whether the map's size and the counts and dates of a file are possible ones. Ids need no check, because every array
// that they index takes any value.
bool is_sound(const StagedFile& file);

// Ends every text that was read inside its field.
void terminate_loaded_texts();

}  // namespace orvo
