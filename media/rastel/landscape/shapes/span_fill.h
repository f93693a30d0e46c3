#pragma once

#include "media/base/stack.h"
#include "media/rastel/landscape/grid.h"

namespace qv {

enum class AtEdge { Stop, GoOn };

// Fills a region row by row, marking its cells and telling each span to `filled(first, last)`. A span begins at an
// unmarked cell that `may_begin`, and spreads over the cells that are `open`. One that runs into the map's outermost
// ring is not filled, and makes the result QV_CoordinateOutOfRange.
template <class MayBegin, class Open, class Filled>
int fill_spans(const Mask& marks, Point start, AtEdge at_edge, MayBegin may_begin, Open open, Filled filled) {
    const auto first_closed = [&](Point cell, Point step) {
        while (contains(marks.interior(), cell) && open(cell)) cell = cell + step;
        return cell;
    };
    int result = QV_OK;
    Stack<Point> pending;
    if (!pending.push(start)) return QV_OutOfMemory;
    while (!pending.empty()) {
        const Point seed = pending.pop();
        if (marks[seed]) continue;
        const Point before = first_closed(seed, kLeft), after = first_closed(seed, kRight);
        if (!contains(marks.interior(), before) || !contains(marks.interior(), after)) {
            result = QV_CoordinateOutOfRange;
            if (at_edge == AtEdge::Stop) break;
            continue;
        }
        if (before == after) continue;
        std::fill(&marks[before + kRight], &marks[after], 1);
        filled(before + kRight, after + kLeft);
        // In reverse, so that the row below is followed first, from the left.
        for (const Point side : {kUp, kDown}) {
            for (Point cell = after + kLeft + side; cell.x > before.x; --cell.x) {
                if (!marks[cell] && may_begin(cell) && !pending.push(cell)) return QV_OutOfMemory;
            }
        }
    }
    return result;
}

}  // namespace qv
