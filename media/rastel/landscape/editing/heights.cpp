#include "media/rastel/landscape/dice.h"
#include "media/rastel/landscape/shapes/round_area.h"

using namespace qv;

namespace {

constexpr int kHighest = UINT8_MAX;
constexpr int kShortestSplitSide = 3;

// Midpoint displacement. A point that holds 0 counts as not yet set.
struct Displacement {
    HeightMap heights;
    StandardRandom& random;
    std::int64_t roughness;
    int low, high;

    void displace(Point point, int average) const {
        if (heights[point] != 0) return;
        const std::int64_t height = average + random.below(2 * roughness + 1) - roughness;
        heights[point] = static_cast<std::uint8_t>(std::clamp<std::int64_t>(height, low, high));
    }

    // The parts share their border lines. A side too short to split is left whole.
    void subdivide_height_rect(Point first, Point last) const {
        const Rect area = rect_between(first, last);
        const bool wide = area.width >= kShortestSplitSide, tall = area.height >= kShortestSplitSide;
        if (!wide && !tall) return;
        const Point middle{first.x + area.width / 2, first.y + area.height / 2};
        const int top_left = heights[first], top_right = heights[{last.x, first.y}];
        const int bottom_left = heights[{first.x, last.y}], bottom_right = heights[last];
        if (wide) displace({middle.x, first.y}, (top_left + top_right) / 2);
        if (tall) displace({first.x, middle.y}, (top_left + bottom_left) / 2);
        if (wide) displace({middle.x, last.y}, (bottom_left + bottom_right) / 2);
        if (tall) displace({last.x, middle.y}, (top_right + bottom_right) / 2);
        if (wide && tall) displace(middle, (top_left + top_right + bottom_left + bottom_right) / 4);

        subdivide_height_rect(first, middle);
        if (wide) subdivide_height_rect({middle.x, first.y}, {last.x, middle.y});
        if (tall) subdivide_height_rect({first.x, middle.y}, {middle.x, last.y});
        if (wide && tall) subdivide_height_rect(middle, last);
    }
};

struct HeightStatistics {
    int average = 0, lowest = kHighest, highest = 0;

    void include(int height) {
        lowest = std::min(lowest, height);
        highest = std::max(highest, height);
    }

    std::uint8_t graded(int height, int base, int span) const {
        const int offset = highest == lowest ? 0 : (height - average) * span / (highest - lowest);
        return static_cast<std::uint8_t>(std::clamp(base + offset, 0, kHighest));
    }
};

// The average is that of the rows' averages.
HeightStatistics height_statistics(const HeightMap& heights, const Rect& area) {
    if (area.empty()) return {0, 0, 0};
    HeightStatistics statistics;
    std::int64_t row_averages = 0;
    for (int y = area.y; y < area.y + area.height; ++y) {
        std::int64_t sum = 0;
        for (const Point point : by_rows({area.x, y, area.width, 1})) {
            sum += heights[point];
            statistics.include(heights[point]);
        }
        row_averages += sum / area.width;
    }
    statistics.average = static_cast<int>(row_averages / area.height);
    return statistics;
}

HeightStatistics masked_height_statistics(const HeightMap& heights, const Mask& mask) {
    HeightStatistics statistics;
    std::int64_t sum = 0, count = 0;
    for (const Point point : by_rows(mask.all())) {
        if (!mask[point]) continue;
        sum += heights[point];
        ++count;
        statistics.include(heights[point]);
    }
    statistics.average = count > 0 ? static_cast<int>(sum / count) : 0;
    return statistics;
}

// Smooths the wanted points inside an area, whose border then copies its inner neighbours.
template <class Wanted>
int soften(Landscape& land, const Rect& area, Wanted wanted) {
    const HeightMap old = heights_of(land);
    WorkHeights soft = WorkHeights::copy_of(old);
    if (!soft) return QV_OutOfMemory;
    for (const Point point : by_rows({area.x + 1, area.y + 1, area.width - 2, area.height - 2})) {
        if (wanted(point)) soft[point] = static_cast<std::uint8_t>(softened(point, [&](Point at) { return old[at]; }));
    }
    const auto copy_border = [&](const Rect& border, Point inward) {
        for (const Point point : by_rows(border)) {
            if (soft.contains(point + inward)) soft[point] = soft[point + inward];
        }
    };
    copy_border({area.x, area.y, 1, area.height}, kRight);
    copy_border({area.x + area.width - 1, area.y, 1, area.height}, kLeft);
    copy_border({area.x, area.y, area.width, 1}, kDown);
    copy_border({area.x, area.y + area.height - 1, area.width, 1}, kUp);
    soft.replace(land.heightMap);
    return QV_OK;
}

}  // namespace

int LS_clearHeightMap(Landscape* landscape) {
    if (is_bad_write_ptr(landscape)) return QV_IllegalParameter;
    heights_of(*landscape).clear();
    return QV_OK;
}

int LS_setHeightMapOrigin(Landscape* landscape, int origin) {
    if (is_bad_write_ptr(landscape)) return QV_IllegalParameter;
    const HeightMap heights = heights_of(*landscape);
    const HeightStatistics range = height_statistics(heights, heights.all());
    const std::int64_t new_highest = std::int64_t{range.highest} - range.lowest + origin;
    if (new_highest < 0 || new_highest > kHighest) return QV_OK;
    if (origin < 0) return QV_IllegalParameter;
    for (std::uint8_t& height : heights) height = static_cast<std::uint8_t>(height - range.lowest + origin);
    return QV_OK;
}

int LS_createHeightMap(Landscape* landscape, uint32_t seed, const int* corners, int roughness, int lowHeight,
                       int highHeight) {
    if (is_bad_write_ptr(landscape) || any_given_but_bad(corners)) return QV_IllegalParameter;
    if (lowHeight < 0 || highHeight > kHighest || highHeight <= lowHeight || roughness < 1) return QV_IllegalParameter;
    const HeightMap heights = heights_of(*landscape);
    heights.clear();
    StandardRandom random(seed);
    const Point last{heights.width - 1, heights.height - 1};
    for (std::size_t i = 0; i < kQuadCorners.size(); ++i) {
        std::uint8_t& height = heights[{kQuadCorners[i].x * last.x, kQuadCorners[i].y * last.y}];
        if (height == 0)
            height = static_cast<std::uint8_t>(corners ? corners[i] : random.between(lowHeight, highHeight));
    }
    if (std::min(heights.width, heights.height) >= kShortestSplitSide)
        Displacement{heights, random, roughness, lowHeight, highHeight}.subdivide_height_rect({0, 0}, last);
    return QV_OK;
}

int LS_softenHeightMap(Landscape* landscape, int x, int z, int w, int h) {
    if (is_bad_write_ptr(landscape)) return QV_IllegalParameter;
    const Rect area = size_of(*landscape).clipped_area(x, z, w, h);
    return area.empty() ? QV_OK : soften(*landscape, area, [](Point) { return true; });
}

int LS_softenHeightMapRound(Landscape* landscape, uint32_t seed, int centreX, int centreZ, int innerRadius,
                            int outerRadius, int variation) {
    if (is_bad_write_ptr(landscape)) return QV_IllegalParameter;
    const WorkMask disc(size_of(*landscape));
    if (!disc) return QV_OutOfMemory;
    if (const int status = mark_round_area(disc, seed, {{centreX, centreZ}, innerRadius, outerRadius, variation}))
        return status;
    return soften(*landscape, disc.all(), [&](Point point) { return disc[point] != 0; });
}

int LS_gradeHeightMap(Landscape* landscape, int base, int span, int x, int z, int w, int h) {
    if (is_bad_write_ptr(landscape) || !is_byte(base) || !is_byte(span)) return QV_IllegalParameter;
    const HeightMap heights = heights_of(*landscape);
    const Rect area = heights.clipped_area(x, z, w, h);
    const HeightStatistics statistics = height_statistics(heights, area);
    for (const Point point : by_rows(area)) heights[point] = statistics.graded(heights[point], base, span);
    return QV_OK;
}

int LS_gradeHeightMapRound(Landscape* landscape, uint32_t seed, int centreX, int centreZ, int innerRadius,
                           int outerRadius, int variation, int span) {
    if (is_bad_write_ptr(landscape) || !is_byte(span)) return QV_IllegalParameter;
    const HeightMap heights = heights_of(*landscape);
    const WorkMask disc(heights);
    if (!disc) return QV_OutOfMemory;
    if (const int status = mark_round_area(disc, seed, {{centreX, centreZ}, innerRadius, outerRadius, variation}))
        return status;
    const HeightStatistics statistics = masked_height_statistics(heights, disc);
    for (const Point point : by_rows(disc.all())) {
        if (disc[point]) heights[point] = statistics.graded(heights[point], statistics.average, span);
    }
    return QV_OK;
}

int LS_getAverageHeight(const Landscape* landscape, int* average, int* lowest, int* highest, int x, int z, int w,
                        int h) {
    if (any_bad(landscape, average, lowest, highest)) return QV_IllegalParameter;
    const HeightMap heights = heights_of(*landscape);
    const HeightStatistics statistics = height_statistics(heights, heights.clipped_area(x, z, w, h));
    *average = statistics.average;
    *lowest = statistics.lowest;
    *highest = statistics.highest;
    return QV_OK;
}

int LS_findHillValley(const Landscape* landscape, int* foundX, int* foundZ, bool hill, int x, int z, int w, int h) {
    if (any_bad(landscape, foundX, foundZ)) return QV_IllegalParameter;
    const HeightMap heights = heights_of(*landscape);
    Point found{0, 0};
    int best = hill ? 0 : INT32_MAX;
    for (const Point point : by_rows(heights.clipped_area(x, z, w, h))) {
        const int height = heights[point];
        if (height == 0 || (hill ? height <= best : height >= best)) continue;
        best = height;
        found = point;
    }
    *foundX = found.x;
    *foundZ = found.y;
    return QV_OK;
}
