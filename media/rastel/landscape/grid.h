#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "media/base/heap.h"
#include "media/base/pointers.h"
#include "media/rastel/bitmap/formats.h"

// The maps of a landscape and the masks over them, addressed by points.
namespace qv {

// A column and a row, or a step. The row is the world's z.
struct Point {
    int x, y;

    friend bool operator==(Point, Point) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(int times, Point step) { return {times * step.x, times * step.y}; }
};

constexpr Point kLeft{-1, 0}, kRight{1, 0}, kUp{0, -1}, kDown{0, 1};
constexpr std::array<Point, 4> kSides{kDown, kRight, kUp, kLeft};
constexpr std::array<Point, 4> kQuadCorners{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};

// The step at right angles to a side, towards higher columns or rows.
constexpr Point across(Point side) { return side.x == 0 ? kRight : kDown; }

template <class Test>
bool any_side(Point point, Test test) {
    return std::any_of(kSides.begin(), kSides.end(), [&](Point side) { return test(point + side); });
}

// Both corners are inclusive.
inline Rect rect_between(Point first, Point last) {
    return {first.x, first.y, last.x - first.x + 1, last.y - first.y + 1};
}

inline bool contains(const Rect& area, Point point) {
    return point.x >= area.x && point.y >= area.y && point.x - area.x < area.width && point.y - area.y < area.height;
}

// The points of a rectangle, for a range-based loop.
template <bool ByRows>
class PointRange {
public:
    explicit PointRange(const Rect& area) : area_(area), point_{area.x, area.y} {}

    struct End {};
    PointRange begin() const { return *this; }
    End end() const { return {}; }
    Point operator*() const { return point_; }

    bool operator!=(End) const { return point_.x - area_.x < area_.width && point_.y - area_.y < area_.height; }

    void operator++() {
        if constexpr (ByRows) {
            if (++point_.x - area_.x == area_.width) point_ = {area_.x, point_.y + 1};
        } else {
            if (++point_.y - area_.y == area_.height) point_ = {point_.x + 1, area_.y};
        }
    }

private:
    Rect area_;
    Point point_;
};

// The order matters wherever a pass draws random numbers or sees its own changes.
inline auto by_rows(const Rect& area) { return PointRange<true>(area); }
inline auto by_columns(const Rect& area) { return PointRange<false>(area); }

struct MapSize {
    int width, height;

    std::int64_t point_count() const { return std::int64_t{width} * height; }
    bool contains(Point point) const { return qv::contains(all(), point); }

    Rect all() const { return {0, 0, width, height}; }
    // The points that begin a quad: all but the last row and column.
    Rect quads() const { return {0, 0, width - 1, height - 1}; }
    // All but the outermost ring.
    Rect interior() const { return {1, 1, width - 2, height - 2}; }
    // The quads that have a quad on every side.
    Rect inner_quads() const { return {1, 1, width - 3, height - 3}; }

    // What lies on the map of a rectangle; all zero when that is nothing.
    Rect cut(std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h) const {
        const std::int64_t left = std::max<std::int64_t>(x, 0), right = std::min<std::int64_t>(x + w, width);
        const std::int64_t top = std::max<std::int64_t>(y, 0), bottom = std::min<std::int64_t>(y + h, height);
        if (right <= left || bottom <= top) return {};
        return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                static_cast<int>(bottom - top)};
    }

    // The two readings of a caller's area: one that begins before the map is cut there, or is moved onto it.
    Rect clipped_area(int x, int y, int w, int h) const { return cut(x, y, w < 0 ? width : w, h < 0 ? height : h); }
    Rect moved_area(int x, int y, int w, int h) const { return clipped_area(std::max(x, 0), std::max(y, 0), w, h); }

    // Whether a disc stays clear of the outermost ring.
    bool has_room_for(Point centre, std::int64_t radius) const {
        return contains(centre) && centre.x - radius >= 1 && centre.y - radius >= 1 && centre.x + radius <= width - 2 &&
               centre.y + radius <= height - 2;
    }
};

// A view of cells that someone else owns.
template <class Cell>
struct Grid : MapSize {
    Cell* cells;

    Cell& operator[](Point point) const { return cells[std::ptrdiff_t{point.y} * width + point.x]; }
    Cell at_or_zero(Point point) const { return contains(point) ? (*this)[point] : Cell{}; }
    Cell* begin() const { return cells; }
    Cell* end() const { return cells + point_count(); }

    void clear() const { std::fill(begin(), end(), Cell{}); }

    template <class Other>
    void copy_from(const Grid<Other>& other) const {
        std::copy(other.begin(), other.end(), cells);
    }

    void set_quad(Point quad, int value) const {
        for (const Point corner : kQuadCorners) (*this)[quad + corner] = static_cast<Cell>(value);
    }
};

using HeightMap = Grid<std::uint8_t>;
using TextureMap = Grid<std::int16_t>;
using Mask = Grid<std::uint16_t>;

// A map for the length of a call, all zero or a copy. It is false when there was no memory.
template <class Cell>
class WorkGrid : public Grid<Cell> {
public:
    explicit WorkGrid(MapSize size) : Grid<Cell>{size, nullptr}, storage_(allocate_zeroed<Cell>(size.point_count())) {
        this->cells = storage_.get();
    }

    template <class Other>
    static WorkGrid copy_of(const Grid<Other>& original) {
        WorkGrid copy{MapSize(original)};
        if (copy) copy.copy_from(original);
        return copy;
    }

    explicit operator bool() const { return storage_ != nullptr; }

    // Frees one of a landscape's maps and takes its place.
    void replace(Cell*& map) {
        heap_delete(map);
        map = storage_.release();
    }

private:
    Owned<Cell[]> storage_;
};

using WorkHeights = WorkGrid<std::uint8_t>;
using WorkTextures = WorkGrid<std::int16_t>;
using WorkMask = WorkGrid<std::uint16_t>;

inline MapSize size_of(const Landscape& land) { return {land.width, land.height}; }
inline HeightMap heights_of(const Landscape& land) { return {size_of(land), land.heightMap}; }
inline TextureMap textures_of(const Landscape& land) { return {size_of(land), land.textureMap}; }
inline Mask mask_over(const Landscape& land, std::uint16_t* cells) { return {size_of(land), cells}; }

// The texture map as the shape of the land.
inline Mask land_of(const Landscape& land) {
    return mask_over(land, reinterpret_cast<std::uint16_t*>(land.textureMap));
}

constexpr int shades_per_point(int colour_mode) { return colour_mode == LS_COLOURED_LIGHT ? 3 : 1; }

// Takes the texture from the quads of an area that are not on the land, and lowers their corners to 0.
inline void sink_sea(Landscape& landscape, const Mask& land, const Rect& area) {
    for (const Point quad : by_rows(area)) {
        if (land[quad]) continue;
        textures_of(landscape)[quad] = 0;
        heights_of(landscape).set_quad(quad, 0);
    }
}

// The average of `value(point)` over a point and its eight neighbours, weighted 1 3 1 / 3 9 3 / 1 3 1.
template <class Value>
int softened(Point centre, Value value) {
    constexpr int kTotalWeight = 25;
    const auto weight = [](int offset) { return offset == 0 ? 3 : 1; };
    int sum = 0;
    for (const Point offset : by_rows({-1, -1, 3, 3}))
        sum += weight(offset.x) * weight(offset.y) * value(centre + offset);
    return sum / kTotalWeight;
}

}  // namespace qv
