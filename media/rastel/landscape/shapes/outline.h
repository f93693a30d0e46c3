#pragma once

#include "media/base/lists.h"
#include "media/rastel/landscape/grid.h"

namespace qv {

// Points in the order of a walk.
class Path {
public:
    int count() const { return yList_.count; }
    Point operator[](int index) const { return {xList_.get(index), yList_.get(index)}; }

    // False when there was no memory.
    [[nodiscard]] bool append(Point point) { return xList_.append(point.x) && yList_.append(point.y); }

    void keep_first(int kept) {
        xList_.removeRange(kept, xList_.count);
        yList_.removeRange(kept, yList_.count);
    }

private:
    IntList xList_, yList_;
};

// A chain of a shape's cells that border the outside. None lies on the map's outermost ring.
struct Outline {
    explicit Outline(MapSize size) : listed(size) {}

    Path points;
    WorkGrid<bool> listed;  // whether a cell is one of the points
    int outlineLength = 0;  // the number of points, when the chain is closed
};

// Follows the first border, from the left, that is long enough to go round the whole shape. QV_IllegalParameter when
// there is no shape; QV_CoordinateOutOfRange when it has no such border or reaches the outermost ring.
int trace_shape_outline(const Mask& shapeMask, Outline& outline);

}  // namespace qv
