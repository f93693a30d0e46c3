#include <cstdlib>
#include <span>

#include "media/rastel/landscape/shapes/outline.h"

using namespace qv;

namespace {

// Its width and height are the distances from its first column and row to its last.
using ShapeRect = IntRect;
using ShapeRects = Array<ShapeRect>;

constexpr int kStrayMargin = 2;

// Both corners are inclusive.
struct Box {
    Point first, last;

    void include(Point point) {
        first = {std::min(first.x, point.x), std::min(first.y, point.y)};
        last = {std::max(last.x, point.x), std::max(last.y, point.y)};
    }

    void limit_to(const Rect& area) {
        first = {std::max(first.x, area.x), std::max(first.y, area.y)};
        last = {std::min(last.x, area.x + area.width - 1), std::min(last.y, area.y + area.height - 1)};
    }
};

// Walks away from the shape, starting in a gap, until it meets the outline again. The cells on its way are erased, and
// told to `found`.
template <class Found>
void scan_strays(const Mask& mask, const Outline& outline, Point cell, Point step, Found found) {
    if (!contains(mask.interior(), cell) || mask[cell]) return;
    for (; contains(mask.interior(), cell); cell = cell + step) {
        if (!mask[cell]) continue;
        if (outline.listed[cell]) return;
        mask[cell] = 0;
        found(cell);
    }
}

void erase_strays(const Mask& mask, const Outline& outline) {
    for (int i = 0; i < outline.points.count(); ++i) {
        for (const Point side : {kLeft, kRight, kUp, kDown})
            scan_strays(mask, outline, outline.points[i] + side, side, [](Point) {});
    }
}

void stretch_over_strays(Box& box, const Mask& mask, const Outline& outline) {
    Point &first = box.first, &last = box.last;
    for (int y = first.y; y <= last.y; ++y)
        scan_strays(mask, outline, {first.x - 1, y}, kLeft, [&](Point stray) { first.x = stray.x - kStrayMargin; });
    for (int y = first.y; y <= last.y; ++y)
        scan_strays(mask, outline, {last.x + 1, y}, kRight, [&](Point stray) { last.x = stray.x + kStrayMargin; });
    for (int x = first.x; x <= last.x; ++x)
        scan_strays(mask, outline, {x, first.y - 1}, kUp, [&](Point stray) { first.y = stray.y - kStrayMargin; });
    for (int x = first.x; x <= last.x; ++x)
        scan_strays(mask, outline, {x, last.y + 1}, kDown, [&](Point stray) { last.y = stray.y + kStrayMargin; });
}

// The box of the run that begins at `next`, which moves past it. The first point that lies too far still belongs to it.
Box take_run(const Path& points, int& next, int maxRectSize) {
    const Point start = points[next++];
    Box box{start, start};
    while (next < points.count()) {
        const Point point = points[next++];
        box.include(point);
        if (std::abs(point.x - start.x) > maxRectSize || std::abs(point.y - start.y) > maxRectSize) break;
    }
    return box;
}

int build_outline_rects(const Mask& shapeMask, const Outline& outline, int maxRectSize, int extendMode,
                        ShapeRects& rects) {
    // A stray cell stretches one rectangle only, and is then erased from this copy. It is had before the caller's mask
    // is cleaned, so that a call without memory leaves that mask as it was.
    const WorkMask strays{MapSize(shapeMask)};
    if (!strays) return QV_OutOfMemory;
    if (extendMode == LS_EXTEND_CLEAN) erase_strays(shapeMask, outline);
    strays.copy_from(shapeMask);
    rects.clear();
    for (int next = 0; next < outline.points.count();) {
        const Box run = take_run(outline.points, next, maxRectSize);
        Box box{run.first + kUp, run.last + kDown};
        box.limit_to(shapeMask.interior());
        if (extendMode != LS_EXTEND_NONE) stretch_over_strays(box, strays, outline);
        box.limit_to(shapeMask.quads());
        const Point size = box.last - box.first;
        if (!rects.append({box.first.x, box.first.y, size.x, size.y})) return QV_OutOfMemory;
    }
    return QV_OK;
}

// Whether a corner of the rectangle lies in the node.
bool touches(const ShapeRect& rect, const ShapeRectNode& node) {
    const auto has_end_in = [](int start, int length, int node_start, int node_length) {
        const auto holds = [&](int end) { return end >= node_start && end <= node_start + node_length; };
        return holds(start) || holds(start + length);
    };
    return has_end_in(rect.x, rect.width, node.x, node.width) && has_end_in(rect.y, rect.height, node.y, node.height);
}

// Gives a leaf the wanted rectangles as its children.
template <class Wanted>
int attach(ShapeRectNode& leaf, const ShapeRects& rects, Wanted wanted) {
    const auto count = std::count_if(rects.begin(), rects.end(), wanted);
    if (count == 0) return QV_OK;
    leaf.children = allocate<ShapeRectNode>(count).release();
    if (!leaf.children) return QV_OutOfMemory;
    for (const ShapeRect& rect : rects) {
        if (wanted(rect)) leaf.children[leaf.childCount++] = {rect.x, rect.y, rect.width, rect.height, nullptr, 0};
    }
    return QV_OK;
}

// `depth` is the parent's. A first child lies one deeper than its parent, and any other one deeper than its sibling.
int insert_rects_into_tree(const ShapeRectNode& parent, int depth, const ShapeRects& rects, int& walkDepth) {
    for (ShapeRectNode& node : std::span(parent.children, parent.childCount)) {
        ++depth;
        const int status = node.children
                               ? insert_rects_into_tree(node, depth, rects, walkDepth)
                               : attach(node, rects, [&](const ShapeRect& rect) { return touches(rect, node); });
        if (status != QV_OK) return status;
        // A lone top node needs no nested call.
        if (depth + node.childCount > 1) walkDepth = std::max(walkDepth, depth + node.childCount);
    }
    return QV_OK;
}

}  // namespace

int LS_createShapeRectsTree(const Landscape* landscape, uint16_t* shapeMask, ShapeRectNode** nodes, int* nodeCount,
                            int maxRectSize, int minRectSize, int sizeDivisor, uint8_t extendMode, int* walkDepth) {
    if (any_bad(nodes, nodeCount, walkDepth, landscape)) return QV_IllegalParameter;
    *nodeCount = 0;
    if (minRectSize < 0 || maxRectSize < minRectSize || sizeDivisor < 1) return QV_IllegalParameter;
    const Mask mask = mask_over(*landscape, shapeMask);
    Outline outline(mask);
    if (const int status = trace_shape_outline(mask, outline)) return status;
    *walkDepth = 0;

    int size = std::max(maxRectSize, 1);
    ShapeRects rects(kUsualListCapacity);
    if (const int status = build_outline_rects(mask, outline, size, extendMode, rects)) return status;
    ShapeRectNode root{};
    const int top_status = attach(root, rects, [](const ShapeRect&) { return true; });
    *nodes = root.children;
    *nodeCount = root.childCount;
    if (top_status != QV_OK) return top_status;

    if (extendMode == LS_EXTEND_CLEAN) extendMode = LS_EXTEND_NONE;
    while (size > minRectSize) {
        size = std::max(size / std::max(sizeDivisor, 2), minRectSize);
        if (const int status = build_outline_rects(mask, outline, size, extendMode, rects)) return status;
        if (const int status = insert_rects_into_tree(root, 0, rects, *walkDepth)) return status;
    }
    return QV_OK;
}
