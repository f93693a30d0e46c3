#pragma once

// Bring the records just read from a file of an older version up to date.
namespace orvo {

void upgrade_loaded_game(int version);
void upgrade_loaded_map(int version);

}  // namespace orvo
