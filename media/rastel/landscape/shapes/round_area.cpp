#include "media/rastel/landscape/shapes/round_area.h"

#include "media/base/lists.h"
#include "media/rastel/bitmap/access.h"
#include "media/rastel/drawing/line_walk.h"
#include "media/rastel/landscape/dice.h"
#include "media/rastel/render3d/numbers.h"

using namespace qv;

namespace {

constexpr double kRimPointsPerCell = 3;
constexpr int kRimPointsPerRadius = 20;  // a little more than a full turn takes
constexpr int kKeepCoursePercent = 60;
constexpr std::uint8_t kInside = 255;

float draw_radius_change(RandomSource& random, int roughness) {
    const auto change = static_cast<float>(random.nextReal() * roughness / 2);
    return random.next() % 2 == 1 ? -change : change;
}

bool trace_rim(PointList& rim, RandomSource& random, const RoundArea& area) {
    const auto step = static_cast<float>(std::asin(1 / (kRimPointsPerCell * area.maxRadius)));
    auto radius = static_cast<float>(area.minRadius + (area.maxRadius - area.minRadius) * random.nextReal());
    float change = draw_radius_change(random, area.roughness);
    for (float radians = 0; radians < kFullTurn; radians += step) {
        const Angle angle(radians);
        if (!rim.append({area.centre.x + radius * angle.cos, area.centre.y + radius * angle.sin})) return false;
        radius = std::clamp<float>(radius + change, area.minRadius, area.maxRadius);
        if (random.next() % kPercentOutcomes > kKeepCoursePercent) change = draw_radius_change(random, area.roughness);
    }
    return true;
}

// Only the pixels on the map are plotted, so that the rim is closed where it leaves the map too.
void draw_rim(Bitmap& raster, const PointList& rim) {
    const MapSize size{raster.width, raster.height};
    const auto pixel_of = [](const FloatPoint& point) { return Point{truncated(point.x), truncated(point.y)}; };
    for (int i = 0; i < rim.count; ++i) {
        const Point from = pixel_of(rim.get(i)), to = pixel_of(rim.get((i + 1) % rim.count));
        const Rect on_map = size.cut(std::min(from.x, to.x), std::min(from.y, to.y), std::abs(to.x - from.x) + 1,
                                     std::abs(to.y - from.y) + 1);
        if (on_map.empty()) continue;
        walk_line(from.x, from.y, to.x, to.y, [&](int x, int y) {
            if (size.contains({x, y})) row_of(raster, y)[x] = kInside;
            return QV_OK;
        });
    }
}

}  // namespace

int qv::check_round_area(MapSize size, const RoundArea& area) {
    if (!size.contains(area.centre)) return QV_CoordinateOutOfRange;
    if (area.minRadius > area.maxRadius || area.roughness < 0 || area.maxRadius < 1) return QV_IllegalParameter;
    // The steps round a far larger rim would vanish in a float, and the walk would never end.
    return area.maxRadius > LS_LARGEST_RADIUS || area.minRadius < -LS_LARGEST_RADIUS ? QV_IllegalParameter : QV_OK;
}

int qv::mark_round_area(const Mask& mask, RandomSource& random, const RoundArea& area) {
    PointList rim(kRimPointsPerRadius * area.maxRadius);
    if (rim.capacity() == 0 || !trace_rim(rim, random, area)) return QV_OutOfMemory;

    Bitmap* made = nullptr;
    if (const int status = QV_createBitmap(&made, mask.width, mask.height, QV_FORMAT_GREY, 0, 0, &builtinBitmapMethods))
        return status;
    const OwnedBitmap raster(made);
    if (const int status = QV_fillRect(made, 0, 0, mask.width, mask.height, 0)) return status;
    draw_rim(*raster, rim);
    if (const int status = QV_floodFill(made, area.centre.x, area.centre.y, 0, kInside)) return status;
    for (const Point point : by_rows(mask.all())) {
        if (row_of(*raster, point.y)[point.x]) mask[point] = 1;
    }
    return QV_OK;
}

int qv::mark_round_area(const Mask& mask, std::uint32_t seed, const RoundArea& area) {
    if (const int status = check_round_area(mask, area)) return status;
    ShiftRegisterRandom random(seed);
    return mark_round_area(mask, random.source(), area);
}
