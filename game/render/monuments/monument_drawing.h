#pragma once

#include "game/shell/base/geometry.h"

namespace orvo {

// What moves on a monument part: the artisan at work, its fires and the glow of its god's presence. (x, y) is where
// the view draws the part's anchor tile.
void monument_draw_part_extras(int building, int x, int y);

// The outline of a monument under the construction cursor. Also turns it when R is pressed.
void monument_place_preview(int type);

constexpr int kWholePhase = -1;

// What the model editor has picked, and the view plays in a loop.
struct ModelEditorSelection {
    int part = 0;  // a building id
    int step = kWholePhase;
    Point anchor;  // where the part was last drawn
    int frame_counter = 0;
};

extern ModelEditorSelection model_editor;

class ModelPhase;

// The tick of the path at which the editor now draws the selected part's artisan.
int model_editor_tick(const ModelPhase& path);

}  // namespace orvo
