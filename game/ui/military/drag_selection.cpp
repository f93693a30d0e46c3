#include <algorithm>
#include <bitset>
#include <optional>

#include "game/figures/figure.h"
#include "game/figures/tile_chains.h"
#include "game/map/construction/tool.h"
#include "game/map/map_geometry.h"
#include "game/myth/army/company.h"
#include "game/myth/army/company_selection.h"
#include "game/render/city/geometry.h"
#include "game/render/draw/shapes.h"
#include "game/ui/military/military_input.h"
#include "game/ui/military/military_panel.h"

namespace orvo {

namespace {

constexpr int kSmallestSide = 3;  // pixels

// Its corners are tiles, so it stays on the ground while the view scrolls.
struct DragSelection {
    int start_tile;
    int end_tile;
};

std::optional<DragSelection> drag;

Point centre_on_screen(int tile) {
    const Point corner = tile_to_screen(tile_x(tile), tile_y(tile));
    return corner + Point{kTileWidth / 2, kTileHeight / 2 - kPixelsPerHeightLevel * grids.height[tile]};
}

// Cut to the view; the right and bottom edges belong to it.
ClipRect drag_rectangle() {
    const Point start = centre_on_screen(drag->start_tile);
    const Point end = centre_on_screen(drag->end_tile);
    const ClipRect view = city_view.clip();
    return {std::max(std::min(start.x, end.x), view.left), std::max(std::min(start.y, end.y), view.top),
            std::min(std::max(start.x, end.x), view.right - 1), std::min(std::max(start.y, end.y), view.bottom - 1)};
}

bool can_be_selected(const Figure& figure) {
    if (!figure.is_alive() || (!is_player_soldier_type(figure.type) && figure.type != FIG_STANDARD)) return false;
    const Company& company = companies[figure.company];
    return kFriendlyCompanies.holds(figure.company) && !company.is_lent() &&
           !(company.is_allied_army() && company.dispatched);
}

}  // namespace

bool is_drag_selecting() { return drag.has_value(); }

void begin_drag_selection() { drag = {construction.mouse_tile, construction.mouse_tile}; }

void cancel_drag_selection() { drag.reset(); }

bool is_selection_rect_valid() {
    if (!drag) return false;
    const ClipRect area = drag_rectangle();
    return area.right - area.left >= kSmallestSide && area.bottom - area.top >= kSmallestSide;
}

void update_drag_selection() {
    if (drag && construction.mouse_tile) drag->end_tile = construction.mouse_tile;
    if (!is_selection_rect_valid()) return;
    const ClipRect area = drag_rectangle();
    draw_rect_outline(area.left, area.top, area.right - area.left + 1, area.bottom - area.top + 1, kWhite);
}

// The rectangle is covered cell by cell of the view, and the tile of each cell is looked at. Each cell row holds two
// rows of diamonds, so a point every half cell across meets every cell.
void finish_drag_selection() {
    if (!drag) return;
    const ClipRect area = drag_rectangle();
    std::bitset<kCompanyCount> inside;
    for (int row = 0, y = area.top; row < kGridSide && y <= area.bottom; ++row, y += kRowHeight) {
        for (int step = 0, x = area.left; step < 2 * kGridSide && x <= area.right; ++step, x += kHalfCellWidth) {
            const int tile = tile_at_screen_point(x, y);
            if (tile == 0) continue;
            for (const Figure& figure : figures_on_tile(tile)) {
                if (can_be_selected(figure)) inside.set(figure.company);
            }
        }
    }
    company_selection_clear();
    // Past the list's twenty, a company keeps its mark without being listed.
    for (int id = kFriendlyCompanies.first; id <= kFriendlyCompanies.last; ++id) {
        if (!inside[id]) continue;
        company_selection_add(id);
        companies[id].selected = 1;
    }
    drag.reset();
    company_list_top = 0;
    request_redraw();
}

}  // namespace orvo
