#include "game/ui/info/figure_strip.h"

#include <algorithm>
#include <array>

#include "game/figures/figure.h"
#include "game/figures/speech.h"
#include "game/map/grids.h"
#include "game/render/city/city_view.h"
#include "game/render/draw/sprites.h"
#include "game/shell/base/hooks/sound.h"
#include "game/shell/base/sprite_groups.h"
#include "game/ui/info/info_pages.h"

namespace orvo {
namespace {

constexpr int kThumbnailSide = 48;
constexpr int kThumbnailPitch = 60;
constexpr Point kFeetInThumbnail{24, 40};
constexpr Cell kCellInSmallView{2, 8};
constexpr int kNobodyHere = 0;  // of TextGroup::Land

std::array<std::array<Pixel, kThumbnailSide * kThumbnailSide>, kMostListedFigures> thumbnails;

void render_figure_thumbnail(const Figure& figure, std::span<Pixel> thumbnail) {
    const Cell cell = find_screen_cell(figure.grid_index);
    const int row = cell.row - kCellInSmallView.row - 2 * grids.height[figure.grid_index];
    const Point anchor = image_anchor_offsets(figure.image);
    // A figure that is indoors is not drawn: it is then shown on its tile.
    selected_figure_position = Point{city_view.view_x + kCellWidth * kCellInSmallView.column + kHalfCellWidth,
                                     city_view.view_y + kRowHeight * kCellInSmallView.row} -
                               anchor;
    draw_city_view_at({cell.column - kCellInSmallView.column, row & ~1}, figure.id());

    // The block stays on the view's left and top; it is also kept inside the frame at the other two sides, so
    // that it never reads past the screen.
    const Point corner = selected_figure_position + anchor - kFeetInThumbnail;
    get_screen_block({std::clamp(corner.x, city_view.view_x, city_view.view_right - kThumbnailSide),
                      std::clamp(corner.y, city_view.view_y, city_view.view_bottom - kThumbnailSide), kThumbnailSide,
                      kThumbnailSide},
                     thumbnail);
}

// Each click chooses the figure's words afresh, from what the city is like now.
void choose_figure_speech() {
    info.selected_figure = widget_param;
    compute_speech_line(info.figure());
    speak_walker_line(info.figure());
    request_redraw();
}

constinit std::array<UiButton, kMostListedFigures> thumbnail_buttons = [] {
    std::array<UiButton, kMostListedFigures> buttons;
    for (int i = 0; i < kMostListedFigures; ++i) {
        const int x = 26 + kThumbnailPitch * i;
        buttons[i] = {x, 46, x + 50, 96, choose_figure_speech, i};
    }
    return buttons;
}();

void hear_more() { next_mood_line(info.figure()); }

UiTextButton speech_button[] = {{418, 204, 16, 16, ImageGroup::SpeechButton, 0, hear_more}};

}  // namespace

void render_figure_thumbnails() {
    if (info.figures.empty()) return;
    setup_viewport_small();
    for (std::size_t i = 0; i < info.figures.size(); ++i)
        render_figure_thumbnail(figures[info.figures[i]], thumbnails[i]);
    setup_viewport();
}

bool draw_figure_section() {
    page_inset(40, info.figure() && is_carrier_type(figures[info.figure()].type) ? 15 : 12);
    if (info.figures.empty()) {
        page_centred(text_get(TextGroup::Land, kNobodyHere), 120);
        return true;
    }
    for (int i = 0; i < std::ssize(info.figures); ++i) {
        const Point at = info.corner + Point{27 + kThumbnailPitch * i, 47};
        draw_colour_box(at.x - 2, at.y - 2, kThumbnailSide + 4, kThumbnailSide + 4, i == info.selected_figure);
        put_screen_block({at.x, at.y, kThumbnailSide, kThumbnailSide}, thumbnails[i]);
    }
    return draw_figure_page(info.figure());
}

void draw_speech_button() {
    if (has_further_mood_line(info.figure())) draw_text_buttons(info.corner.x, info.corner.y, speech_button);
}

bool figure_strip_input() {
    if (page_buttons_input(0, 0, std::span(thumbnail_buttons).first(info.figures.size()))) return true;
    return has_further_mood_line(info.figure()) && process_text_buttons(info.corner.x, info.corner.y, speech_button);
}

}  // namespace orvo
