#pragma once

#include "game/shell/save/chunk_file.h"

namespace orvo {

ChunkTable game_chunk_table();
// Its first rows, which are enough to describe a mission without loading its city.
ChunkTable game_summary_chunk_table();
ChunkTable map_chunk_table();

// A row of a saved game, which records who saved it.
struct SavedNames {
    char reserved[32];
    char player[32];
};
extern SavedNames saved_names;

// The version of the file just read, until its after-load steps have run; otherwise kFileVersion.
extern int file_version;

}  // namespace orvo
