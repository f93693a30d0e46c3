#pragma once

namespace orvo {

// The tools that build many things with one drag.
struct Drag {
    int type;
    int x1, y1;  // the press
    int x2, y2;
    bool preview;
};

bool is_drag_built(int type);
// Builds, or shows what would be built, and counts it in the tool's `drag_count`.
void run_drag(const Drag& drag);

}  // namespace orvo
