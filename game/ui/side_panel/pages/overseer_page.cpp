#include "game/ui/side_panel/pages/overseer_page.h"

#include <algorithm>
#include <utility>

#include "game/shell/base/mouse.h"
#include "game/shell/base/string_utils.h"
#include "game/ui/city/city_frame.h"
#include "game/ui/kit/buttons.h"
#include "game/ui/kit/panels.h"
#include "game/ui/side_panel/overseers.h"

namespace orvo {
namespace {

constexpr int kLinePitch = 14;
constexpr int kNumberPitch = 17;
constexpr int kBarPitch = 7;
constexpr int kMargin = 4;

struct Page {
    void (*draw)(PageWriter page);
    bool (*input)() = nullptr;
};

constexpr Page kPages[OVERSEER_COUNT] = {
    {draw_housing_page},
    {draw_food_page},
    {draw_industry_page, industry_page_input},
    {draw_distribution_page, distribution_page_input},
    {draw_hygiene_page},
    {draw_administration_page, administration_page_input},
    {draw_culture_page},
    {draw_mythology_summary, mythology_summary_input},
    {draw_military_page, military_page_input},
    {draw_aesthetics_page, aesthetics_page_input},
    {draw_overview_panel, overview_panel_input},
};

// In tiles: what the overlay buttons leave.
int page_rows() {
    constexpr int kRoom = 220;
    return (kRoom - kOverlayPitch * std::ssize(current_overseer().overlays)) / kPanelTile + 2;
}

int page_top() { return kPageBottom - page_rows() * kPanelTile; }

// The longest run of whole words that fits a line.
std::string_view first_line(std::string_view text, Font font, int width) {
    while (text_width(text, font) > width - kMargin && text.find(' ') != text.npos) {
        text = text.substr(0, text.rfind(' '));
    }
    return text;
}

}  // namespace

void PageWriter::line(std::string_view text, Font font) { line_in(text, font, 0, kPageWidth); }

void PageWriter::line_in(std::string_view text, Font font, int indent, int width) {
    while (!text.empty()) {
        const std::string_view part = first_line(text, font, width);
        draw_text_centered(part, x + indent, y, width, font);
        y += kLinePitch;
        text.remove_prefix(std::min(part.size() + 1, text.size()));
    }
}

void PageWriter::number(int value) {
    draw_text_centered(format_int(value), x, y + 1, kPageWidth, Font::Light);
    y += kNumberPitch;
}

void PageWriter::pair(std::string_view label, Font label_font, std::string_view value, Font value_font) {
    draw_text(label, x + kMargin, y, label_font);
    draw_text_right(value, x, y, kPageWidth - kMargin, value_font);
    y += kLinePitch;
}

void PageWriter::bar() {
    draw_panel_bar(x, y + 1, kPageColumns);
    y += kBarPitch;
}

Rect PageWriter::row(int height) {
    y += height;
    return {x, y - height, kPageWidth, height};
}

PageWriter begin_page() { return {side_panel_x + kPageX, page_top() + kMargin + 1}; }

bool row_clicked(const void* row) {
    if (mouse.left_pressed) pressed_widget = row;
    return mouse.left_released && std::exchange(pressed_widget, nullptr) == row;
}

void draw_overseer_page() {
    draw_inset_panel(side_panel_x + kPageX, page_top(), kPageColumns, page_rows());
    kPages[side_panel.overseer_kind].draw(begin_page());
}

bool page_buttons_input() {
    const auto input = kPages[side_panel.overseer_kind].input;
    return input && input();
}

}  // namespace orvo
