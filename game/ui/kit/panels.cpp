#include "game/ui/kit/panels.h"

#include <algorithm>

#include "game/render/draw/shapes.h"
#include "game/render/draw/sprites.h"
#include "game/shell/base/frame_clock.h"
#include "game/shell/text/draw_text.h"
#include "game/shell/text/text_field.h"

namespace orvo {

Slots<int, 10> panel_open_stage;

namespace {

// A panel's images are a square sheet, row by row: a border around this many variants each way.
constexpr int kFramedVariants = 10;
constexpr int kInsetVariants = 5;

// In ImageGroup::ButtonPieces.
constexpr int kFirstRowPiece = 0;
constexpr int kFirstPanelPiece = 6;
constexpr int kFirstBarPiece = 26;
constexpr int kPiecesAcross = 3;

// A painter shows from the stage at which it is two tiles long.
constexpr int kPanelStageLag = 13;
constexpr int kBarStageLag = 18;
constexpr int kShortestSpan = 2;
constexpr int kPopupStage = 100;

constexpr int kNoPiece = -1;
constexpr int kFramePiecesPerLook = 8;
constexpr int kFramePieces[3][3] = {{0, 1, 2}, {7, kNoPiece, 3}, {6, 5, 4}};

constexpr std::uint32_t kCaretShownMs = 400;
constexpr std::uint32_t kCaretHiddenMs = 200;

// The sheet's column for tile `i` of `count`; likewise for rows.
constexpr int sheet_place(int i, int count, int variants = 1) {
    return i == 0 ? 0 : i == count - 1 ? variants + 1 : 1 + (i - 1) % variants;
}

void draw_sheet_row(int first, int variants, int x, int y, int columns) {
    for (int column = 0; column < columns; ++column) {
        draw_sprite(first + sheet_place(column, columns, variants), x + column * kPanelTile, y);
    }
}

void draw_sheet(int first, int variants, int x, int y, int columns, int rows) {
    for (int row = 0; row < rows; ++row) {
        const int row_start = first + sheet_place(row, rows, variants) * (variants + 2);
        draw_sheet_row(row_start, variants, x, y + row * kPanelTile, columns);
    }
}

struct TileSpan {
    int start;   // pixels
    int length;  // tiles
};

// What is not grown yet is missing at both ends.
TileSpan grown_span(int start, int tiles, int growth) {
    const int shown = growth < kShortestSpan ? 0 : std::min(tiles, growth);
    return {start + (tiles - shown) * kPanelTile / 2, shown};
}

int button_piece(int piece) { return first_image(ImageGroup::ButtonPieces) + piece; }

bool caret_is_shown() {
    static bool shown = false;
    static std::uint32_t last_change = 0;
    if (frame_time - last_change >= (shown ? kCaretShownMs : kCaretHiddenMs)) {
        shown = !shown;
        last_change = frame_time;
    }
    return shown;
}

}  // namespace

void draw_framed_panel(int x, int y, int columns, int rows) {
    draw_sheet(first_image(ImageGroup::FramedPanel), kFramedVariants, x, y, columns, rows);
}

void draw_inset_panel(int x, int y, int columns, int rows) {
    draw_sheet(first_image(ImageGroup::InsetPanel), kInsetVariants, x, y, columns, rows);
}

void draw_panel_interior(int x, int y, int columns, int rows) {
    const int first = first_image(ImageGroup::FramedPanel);
    for (int row = 0; row < rows; ++row) {
        const int row_start = first + (1 + row % kFramedVariants) * (kFramedVariants + 2);
        for (int column = 0; column < columns; ++column) {
            draw_sprite(row_start + 1 + column % kFramedVariants, x + column * kPanelTile, y + row * kPanelTile);
        }
    }
}

void draw_inset_panel_bottom_row(int x, int y, int columns) {
    const int bottom_row = first_image(ImageGroup::InsetPanel) + (kInsetVariants + 1) * (kInsetVariants + 2);
    draw_sheet_row(bottom_row, kInsetVariants, x, y, columns);
}

void draw_panel_bar(int x, int y, int columns) { draw_sheet_row(first_image(ImageGroup::PanelBar), 1, x, y, columns); }

void draw_colour_box(int x, int y, int width, int height, bool highlighted) {
    const int first = first_image(ImageGroup::HighlightFrame) + (highlighted ? kFramePiecesPerLook : 0);
    const int columns = (width + kPanelTile - 1) / kPanelTile;
    const int rows = (height + kPanelTile - 1) / kPanelTile;
    // The last tile is pulled back to end on the last pixel.
    const auto offset = [](int tile, int size) {
        return tile == 0 ? 0 : std::min(tile * kPanelTile, size - kPanelTile);
    };
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int piece = kFramePieces[sheet_place(row, rows)][sheet_place(column, columns)];
            if (piece != kNoPiece) draw_sprite(first + piece, x + offset(column, width), y + offset(row, height));
        }
    }
}

void mark_popup_panel_open() { panel_open_stage[kPopupPanel] = kPopupStage; }

void draw_open_animated_row(int panel, int x, int y, int columns, bool highlighted) {
    const TileSpan across = grown_span(x, columns, panel_open_stage[panel] - kPanelStageLag);
    draw_sheet_row(button_piece(kFirstRowPiece + highlighted * kPiecesAcross), 1, across.start, y, across.length);
}

void draw_open_animated_panel(int panel, int x, int y, int columns, int rows, int look) {
    const int growth = panel_open_stage[panel] - kPanelStageLag;
    const TileSpan across = grown_span(x, columns, growth);
    const TileSpan down = grown_span(y, rows, growth);
    const int first = button_piece(kFirstPanelPiece + look * kPiecesAcross * kPiecesAcross);
    draw_sheet(first, 1, across.start, down.start, across.length, down.length);
}

void draw_open_animated_bar(int panel, int x, int y, int columns, int mode, int look) {
    const int growth = mode == kFullWidthBar ? columns : panel_open_stage[panel] - kBarStageLag;
    const TileSpan across = grown_span(x, columns, growth);
    if (across.length < kShortestSpan) return;
    const int left_end = button_piece(kFirstBarPiece + look * kPiecesAcross);
    for (int tile = 0; tile < across.length; ++tile) draw_sprite(left_end + 1, across.start + tile * kPanelTile, y);
    draw_sprite(left_end, across.start, y);
    draw_sprite(left_end + 2, across.start + (across.length - 1) * kPanelTile, y);
}

void draw_text_caret(int x, int y, int colour) {
    if (!caret_is_shown()) return;
    x += text_pen.cursor_x;
    y += text_pen.cursor_y;
    if (text_insert_mode) {
        draw_line(x - 3, y - 3, x + 1, y - 3, colour);
        draw_line(x - 1, y - 3, x - 1, y + 13, colour);
        draw_line(x - 3, y + 14, x + 1, y + 14, colour);
    } else {
        fill_rect(x, y + 14, text_pen.cursor_width, 2, colour);
    }
}

}  // namespace orvo
