#pragma once

namespace orvo {

enum class FileDialogMode { SaveGame = 0, LoadGame = 1, LoadMap = 2 };

// Cancelling returns to the screen that it was opened from.
void open_file_dialog(FileDialogMode mode);
// Carries the dialog out, or cancels it.
void commit_save_game(bool accepted);

void redraw_file_dialog();
// Games are saved and loaded in the first, the editor opens its maps in the second.
void draw_save_game_dialog();
void draw_file_dialog();

// Enter commits. A right release cancels the save dialog, and a right press the load dialog.
void save_game_dialog_input();
void file_dialog_input();

void scroll_file_list(bool down);  // one row
// The name of the row, counted from the first one shown, becomes the typed name. A row past the list's end does
// nothing.
void choose_file_row(int row);

}  // namespace orvo
