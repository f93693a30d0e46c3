#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "qv_status.h"

namespace qv {

// One coordinate of the walk.
struct LineStepper {
    int position, direction, distance;
    std::int64_t error = 0;

    LineStepper(int from, int to) : position(from), direction(to < from ? -1 : 1), distance(std::abs(to - from)) {}

    void step(int longest) {
        error += distance;
        if (error <= longest) return;
        error -= longest;
        position += direction;
    }
};

// Calls `visit(x, y)` for the pixels of a line, until it returns a failure. The start is visited twice.
template <class Visit>
int walk_line(int x1, int y1, int x2, int y2, Visit visit) {
    LineStepper x(x1, x2), y(y1, y2);
    const int longest = std::max(x.distance, y.distance);
    for (int i = 0; i <= longest + 1; ++i) {
        if (const int status = visit(x.position, y.position)) return status;
        x.step(longest);
        y.step(longest);
    }
    return QV_OK;
}

}  // namespace qv
