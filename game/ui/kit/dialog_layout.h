#pragma once

#include <span>
#include <string_view>

#include "game/shell/base/geometry.h"
#include "game/shell/base/screen.h"
#include "game/shell/text/draw_text.h"
#include "game/ui/kit/buttons.h"

// A translation may move the texts, buttons and panels of any dialog with the file "dialog.loc". The painters here
// take screen positions and the window's origin, and draw at the file's place for them if it has one.
namespace orvo {

struct DialogOverride {
    std::int32_t key_x;  // the position asked for, from the origin; of a button, its number from 1
    std::int32_t key_y;
    std::int32_t new_x;
    std::int32_t new_y;
    std::int32_t width;
    std::int32_t height;
};

enum class OverrideKind { Button, Text, Frame };

// The type of the building that the info window shows, 0 unless it shows one: each type has a layout of its own.
// The info window defines it.
int info_window_building_type();

void load_dialog_loc();
int dialog_loc_index(ScreenId screen);
const DialogOverride* find_dialog_override(OverrideKind kind, int dialog, int key_x, int key_y);

int draw_dialog_text_id(TextGroup group, int index, int x, int y, Font font, int colour, Point origin);
int draw_dialog_text_id_centered(TextGroup group, int index, int x, int y, int width, Font font, int colour,
                                 Point origin);
int draw_dialog_text_id_wrapped(TextGroup group, int index, int x, int y, int width, Font font, int colour,
                                Point origin);
int draw_dialog_text_id_centered_in_rect(TextGroup group, int index, const UiButton& rect, Font font, int colour,
                                         int dx, int dy, Point origin);
int draw_dialog_text_id_at_rect(TextGroup group, int index, const UiButton& rect, Font font, int colour, int dx, int dy,
                                Point origin);
int draw_dialog_number_text(int value, char prefix, std::string_view suffix, int x, int y, Font font, int colour,
                            Point origin);
// A signed number and its singular or plural text.
int draw_dialog_text_id_in_rect(TextGroup group, int index, int value, int x, int y, Font font, int colour,
                                Point origin);

void draw_dialog_highlight_frame(int x, int y, int width, int height, bool highlighted, Point origin);
void draw_dialog_wide_bar(int panel, int x, int y, int columns, int mode, int look, Point origin);
void draw_dialog_inset_panel(int x, int y, int columns, int rows, Point origin);
void draw_dialog_framed_panel(int x, int y, int columns, int rows, Point origin);

// Passes `hovered` through, except on the call that moves the table to the file's places, which gives 0.
int register_dialog_hover_area(std::span<UiButton> buttons, int hovered);

int widest_text_in_group(TextGroup group);
void compute_group_label_widths();
int dialog_text_offset(TextGroup group);  // the width of the group's drop-down menu, in tiles
// How far a building's name stands in from the left end of its bar in the build menu.
constexpr int kBuildLabelInset = 8;
int dialog_label_units();  // the widest building name with its insets, in tiles
int dialog_label_width();  // the same in pixels, with a margin

}  // namespace orvo
