#pragma once

namespace orvo {

enum class FileDialogMode { SaveGame = 0, LoadGame = 1, LoadMap = 2 };

// Cancelling returns to the screen that it was opened from.
void open_file_dialog(FileDialogMode mode);
// Carries the dialog out, or cancels it.
void commit_save_game(bool accepted);

// For games. Enter commits; a right release cancels.
void draw_save_game_dialog();
void save_game_dialog_input();

// For the editor's maps. Enter commits; a right press cancels.
void draw_file_dialog();
void file_dialog_input();

void scroll_file_list(bool down);  // one row

}  // namespace orvo
