#pragma once

#include <string_view>

#include "game/shell/text/draw_text.h"
#include "game/ui/kit/buttons.h"

// Texts and frames placed by a button's rectangle: at the dialog origin + its corner + (dx, dy).
namespace orvo {

int draw_text_in_rect(std::string_view text, const UiButton& rect, Font font, int colour, int dx, int dy);
int draw_text_centered_in_rect(std::string_view text, const UiButton& rect, Font font, int colour, int dx, int dy);
int draw_text_id_in_rect(TextGroup group, int index, const UiButton& rect, Font font, int colour, int dx, int dy);
int draw_text_id_centered_in_rect(TextGroup group, int index, const UiButton& rect, Font font, int colour, int dx,
                                  int dy);
int draw_number_in_rect(int value, char prefix, std::string_view suffix, const UiButton& rect, Font font, int colour,
                        int dx, int dy);
int draw_number_centered_in_rect(int value, char prefix, std::string_view suffix, const UiButton& rect, Font font,
                                 int colour, int dx, int dy);
int draw_date_in_rect(int kind, int year, const UiButton& rect, Font font, int colour, int dx, int dy);

void draw_button_frame(const UiButton& rect, bool highlighted, int dx = 0, int dy = 0);
// From (x, y) in place of the dialog origin.
void draw_button_frame_at(const UiButton& rect, bool highlighted, int x, int y);

}  // namespace orvo
