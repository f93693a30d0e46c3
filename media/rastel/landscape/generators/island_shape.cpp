// Every step changes the mask in place, so the later cells of a scan see what it did to the earlier ones.

#include "media/rastel/landscape/generators/island_shape.h"

#include "media/rastel/landscape/shapes/fraying.h"
#include "media/rastel/landscape/shapes/span_fill.h"

using namespace qv;

namespace {

// Three cells of water, and the land around them.
struct Pocket {
    std::array<Point, 3> water;
    std::array<Point, 7> rim;
};

// The cells are tested in this order, which keeps the last two from reading above the map: its top row is sea.
constexpr Pocket kPockets[] = {
    {{{{0, 0}, {1, 0}, {1, 1}}}, {{{-1, 0}, {0, 1}, {1, 2}, {2, 1}, {2, 0}, {1, -1}, {0, -1}}}},
    {{{{0, 0}, {1, 0}, {0, 1}}}, {{{-1, 0}, {-1, 1}, {0, 2}, {1, 1}, {2, 0}, {1, -1}, {0, -1}}}},
    {{{{0, 0}, {1, 0}, {0, -1}}}, {{{-1, 0}, {0, 1}, {1, 1}, {2, 0}, {1, -1}, {0, -2}, {-1, -1}}}},
    {{{{0, 0}, {1, 0}, {1, -1}}}, {{{-1, 0}, {0, 1}, {1, 1}, {2, 0}, {2, -1}, {1, -2}, {0, -1}}}},
};

// Where land may lie before the coast is traced: two rings of quads stay sea.
Rect room_for_land(MapSize size) { return rect_between({2, 2}, {size.width - 4, size.height - 4}); }

void flood_outside(Landscape& landscape, const Mask& land, const Rect& kept) {
    for (const Point cell : by_rows(land.all())) {
        if (!contains(kept, cell)) land[cell] = textures_of(landscape)[cell] = 0;
    }
}

// A spur hangs on the outline without being part of it, and has sea on two sides or more.
void remove_spurs(const Mask& land, const Outline& coast, const Rect& reach) {
    for (const Point cell : by_columns(reach)) {
        if (!land[cell] || coast.listed[cell]) continue;
        const auto open_sides = std::count_if(
            kSides.begin(), kSides.end(), [&](Point side) { return !coast.listed[cell + side] && !land[cell + side]; });
        if (open_sides >= 2 && any_side(cell, [&](Point beside) { return coast.listed[beside]; })) land[cell] = 0;
    }
}

// Fills a straight channel that begins here, when land closes both of its ends and lines both of its sides.
void fill_channel(const Mask& land, Point start, Point step) {
    if (!land[start - step]) return;
    const Point bank = across(step);
    Point end = start;
    do {
        if (!land[end - bank] || !land[end + bank]) return;
        end = end + step;
        if (step == kRight ? end.x >= land.width - 2 : end.y >= land.height - 2) return;
    } while (!land[end]);
    for (Point cell = start; cell != end; cell = cell + step) land[cell] = 1;
}

void fill_channels(const Mask& land) {
    for (const Point cell : by_columns(land.interior())) {
        if (land[cell]) continue;
        fill_channel(land, cell, kRight);
        fill_channel(land, cell, kDown);
    }
}

void fill_pockets(const Mask& land) {
    for (const Point cell : by_columns(land.inner_quads())) {
        const auto is_land = [&](Point offset) { return land[cell + offset] != 0; };
        for (const auto& [water, rim] : kPockets) {
            if (std::any_of(water.begin(), water.end(), is_land) || !std::all_of(rim.begin(), rim.end(), is_land))
                continue;
            for (const Point offset : water) land[cell + offset] = 1;
        }
    }
}

// A cheap test that rules out most of the open sea.
bool sees_land_all_round(const Mask& land, Point cell) {
    return std::all_of(kSides.begin(), kSides.end(), [&](Point side) {
        Point seen = cell;
        while (land.contains(seen + side) && !land[seen]) seen = seen + side;
        const int position = side.x != 0 ? seen.x : seen.y, size = side.x != 0 ? land.width : land.height;
        return side.x + side.y < 0 ? position > 1 : position < size - 2;
    });
}

// QV_CoordinateOutOfRange when the area leaks to the map's outermost ring.
int fill_enclosed_area(const Mask& walls, const Mask& visited, Point start) {
    visited.copy_from(walls);
    const auto is_open = [&](Point cell) { return !walls[cell]; };
    return fill_spans(visited, start, AtEdge::Stop, is_open, is_open, [](Point, Point) {});
}

int fill_lakes(const Mask& land, const Mask& before, const Mask& visited, const Rect& reach) {
    before.copy_from(land);
    for (const Point cell : by_columns(reach)) {
        if (land[cell] || !sees_land_all_round(land, cell)) continue;
        const int status = fill_enclosed_area(before, visited, cell);
        if (status == QV_OutOfMemory) return status;
        if (status == QV_OK) land[cell] = 1;
    }
    return QV_OK;
}

}  // namespace

int qv::shape_island(Landscape& landscape, const Mask& land, Outline& coast, const std::uint16_t* presetMask,
                     std::uint32_t seed, const RoundArea& area) {
    const WorkMask before(land), visited(land);
    if (!before || !visited || !coast.listed) return QV_OutOfMemory;
    if (presetMask) {
        std::copy_n(presetMask, land.point_count(), land.cells);
    } else if (const int status = mark_round_area(land, seed, area)) {
        return status;
    }
    flood_outside(landscape, land, room_for_land(land));
    ShiftRegisterRandom random(seed);
    fray_island(land, random);
    if (const int status = trace_shape_outline(land, coast)) return status;

    // None of these steps can put land outside its room again.
    const Rect reach = rect_between({1, 1}, area.centre + Point{area.maxRadius - 1, area.maxRadius - 1});
    remove_spurs(land, coast, reach);
    fill_channels(land);
    fill_pockets(land);
    if (const int status = fill_lakes(land, before, visited, reach)) return status;
    sink_sea(landscape, land, land.quads());
    return QV_OK;
}
