#include "game/ui/kit/button_text.h"

#include "game/shell/base/screen.h"
#include "game/ui/kit/panels.h"

namespace orvo {
namespace {

int left(const UiButton& rect, int dx) { return origin_x + rect.x1 + dx; }

int top(const UiButton& rect, int dy) { return origin_y + rect.y1 + dy; }

}  // namespace

int draw_text_in_rect(std::string_view text, const UiButton& rect, Font font, int colour, int dx, int dy) {
    return draw_text(text, left(rect, dx), top(rect, dy), font, colour);
}

int draw_text_centered_in_rect(std::string_view text, const UiButton& rect, Font font, int colour, int dx, int dy) {
    return draw_text_centered(text, left(rect, dx), top(rect, dy), rect.width() + 1, font, colour);
}

int draw_text_id_in_rect(TextGroup group, int index, const UiButton& rect, Font font, int colour, int dx, int dy) {
    return draw_text_id(group, index, left(rect, dx), top(rect, dy), font, colour);
}

int draw_text_id_centered_in_rect(TextGroup group, int index, const UiButton& rect, Font font, int colour, int dx,
                                  int dy) {
    return draw_text_id_centered(group, index, left(rect, dx), top(rect, dy), rect.width(), font, colour);
}

int draw_number_in_rect(int value, char prefix, std::string_view suffix, const UiButton& rect, Font font, int colour,
                        int dx, int dy) {
    return draw_number(value, prefix, suffix, left(rect, dx), top(rect, dy), font, colour);
}

int draw_number_centered_in_rect(int value, char prefix, std::string_view suffix, const UiButton& rect, Font font,
                                 int colour, int dx, int dy) {
    return draw_number_centered(value, prefix, suffix, left(rect, dx), top(rect, dy), rect.width(), font, colour);
}

int draw_date_in_rect(int kind, int year, const UiButton& rect, Font font, int colour, int dx, int dy) {
    return draw_date(kind, year, left(rect, dx), top(rect, dy), font, colour);
}

void draw_button_frame(const UiButton& rect, bool highlighted, int dx, int dy) {
    draw_button_frame_at(rect, highlighted, origin_x + dx, origin_y + dy);
}

void draw_button_frame_at(const UiButton& rect, bool highlighted, int x, int y) {
    draw_colour_box(x + rect.x1, y + rect.y1, rect.width(), rect.height(), highlighted);
}

}  // namespace orvo
