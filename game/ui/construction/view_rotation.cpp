#include "game/ui/construction/view_rotation.h"

#include "game/map/construction/placement.h"
#include "game/map/construction/tool.h"
#include "game/map/construction/undo.h"
#include "game/map/footprints.h"
#include "game/map/terrain/ground_images.h"
#include "game/render/city/geometry.h"
#include "game/scenario/messages/advice.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/hooks/effects.h"
#include "game/shell/base/screen.h"

namespace orvo {
namespace {

// Quarter turns, positive forward.
int quarter_turns(ViewTurn turn) {
    constexpr int kWayToNorth[] = {0, -1, 2, 1};
    if (turn == ViewTurn::ToNorth) return kWayToNorth[view_orientation() / 2];
    return turn == ViewTurn::Forward ? 1 : -1;
}

void turn_quarter(bool forward) {
    forward ? rotate_view_forward() : rotate_view_back();
    rebuild_all_tile_images(forward ? 1 : -1);
}

}  // namespace

void rotate_view_button(ViewTurn turn) {
    const int turns = quarter_turns(turn);
    if (turns == 0) return;

    // The grids that a drag keeps for its preview are of the old rotation.
    const bool dragging = construction.press_active && !editor_active;
    if (dragging) {
        cancel_construction_preview();
        clear_preview_marks();
    }
    unlink_all_effects();
    for (int done = 0; done < std::abs(turns); ++done) turn_quarter(turns > 0);
    relink_all_effects();
    if (dragging) begin_undo_capture();

    compute_minimap_extent();
    layout_city_view();
    request_redraw();
    show_popup_message(ADVICE_FACING_NORTH + view_orientation() / 2);
}

}  // namespace orvo
