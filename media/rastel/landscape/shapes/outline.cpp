#include "media/rastel/landscape/shapes/outline.h"

#include <optional>

using namespace qv;

namespace {

constexpr Point kRing[] = {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};
constexpr int kBacktrackLimits[] = {50, 60};

// The first inside cell on a line of the map's quads.
std::optional<Point> first_inside(const Mask& mask, Point from, Point step) {
    for (; contains(mask.quads(), from); from = from + step) {
        if (mask[from]) return from;
    }
    return {};
}

// The columns and the rows that the shape occupies, counted together.
int extent_of(const Mask& mask) {
    int total = 0;
    for (int x = 0; x < mask.width; ++x) total += first_inside(mask, {x, 0}, kDown).has_value();
    for (int y = 0; y < mask.height; ++y) total += first_inside(mask, {0, y}, kRight).has_value();
    return total;
}

struct Tracer {
    const Mask& mask;
    Outline& outline;
    int extent;
    int backtrack_limit;
    bool outsideSeen = false;

    // The outline goes on with the first new inside cell that follows an outside one.
    bool probe_outline_cell(Point cell) {
        if (!mask[cell]) outsideSeen = true;
        return mask[cell] && outsideSeen && !outline.listed[cell];
    }

    // The second round finds the cells that the first passed before it had seen the outside.
    std::optional<Point> scan_around(Point cell) {
        for (int round = 0; round < 2; ++round) {
            for (const Point offset : kRing) {
                if (probe_outline_cell(cell + offset)) return cell + offset;
            }
        }
        return {};
    }

    int append(Point cell) {
        outline.listed[cell] = true;
        ++outline.outlineLength;
        return outline.points.append(cell) ? QV_OK : QV_OutOfMemory;
    }

    // Ends an open chain, which counts as just long enough when it has gone far.
    int give_up(Point cell, bool may_serve) {
        outline.outlineLength = may_serve && outline.points.count() >= extent ? extent + 2 : 0;
        return append(cell);
    }

    int attempt(Point start) {
        Path& points = outline.points;
        for (int i = 0; i < points.count(); ++i) outline.listed[points[i]] = false;
        points.keep_first(0);
        outline.outlineLength = 0;

        Point cell = start;
        do {
            if (!contains(mask.interior(), cell)) return QV_CoordinateOutOfRange;
            outsideSeen = false;
            std::optional<Point> next;
            for (int back = 2; !(next = scan_around(cell));) {
                if (back > points.count()) return give_up(cell, true);
                cell = points[points.count() - back];
                if (++back > backtrack_limit) return give_up(cell, false);
            }
            cell = *next;
            if (const int status = append(cell)) return status;
        } while (cell != start);
        return QV_OK;
    }
};

}  // namespace

int qv::trace_shape_outline(const Mask& shapeMask, Outline& outline) {
    if (is_bad_write_ptr(shapeMask.cells)) return QV_IllegalParameter;
    if (!outline.listed) return QV_OutOfMemory;
    const int extent = extent_of(shapeMask);
    if (extent == 0) return QV_IllegalParameter;
    for (const int limit : kBacktrackLimits) {
        Tracer tracer{shapeMask, outline, extent, limit};
        for (int x = 0; x < shapeMask.width; ++x) {
            const std::optional<Point> start = first_inside(shapeMask, {x, 0}, kDown);
            if (!start) continue;
            if (const int status = tracer.attempt(*start)) return status;
            if (outline.outlineLength > extent) return QV_OK;
        }
    }
    return QV_CoordinateOutOfRange;
}
