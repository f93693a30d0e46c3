#include "game/render/city/overlay_ground.h"

#include "game/map/terrain/ground_images.h"
#include "game/render/city/minimap.h"
#include "game/render/city/overlay.h"

namespace orvo {
namespace {

// The images of a plate, counted from the first of ImageGroup::OverlayPlate.
enum PlatePiece {
    PLATE_SINGLE = -2,
    PLATE_INNER,
    PLATE_TOP,
    PLATE_UPPER_RIGHT,
    PLATE_RIGHT,
    PLATE_LOWER_RIGHT,
    PLATE_BOTTOM,
    PLATE_LOWER_LEFT,
    PLATE_LEFT,
    PLATE_UPPER_LEFT,
};
constexpr int kHousePlates = 10;

constexpr int kStorehouseSide = 3;
constexpr int kTradeYardSide = 4;

// Terrain that keeps its own look under the desirability overlay.
constexpr TerrainFlags kUncolouredTerrain =
    TERRAIN_TREES | TERRAIN_ROCK_MASK | TERRAIN_WATER | TERRAIN_GARDEN | TERRAIN_ROAD | TERRAIN_BLOCKED | TERRAIN_RAMP |
    TERRAIN_RUBBLE | TERRAIN_REGROWING | TERRAIN_MARSH | TERRAIN_LAVA | TERRAIN_DEEP_WATER | TERRAIN_MONUMENT_GROUND;

struct PlacedImage {
    int image = 0;
    Point at;
};

// `place` is relative to the leftmost tile of the footprint.
PlatePiece plate_piece(Point place, int side) {
    if (side == 1) return PLATE_SINGLE;
    const int up_right = (place.x / kHalfCellWidth - place.y / kRowHeight) / 2;
    const int down_right = (place.x / kHalfCellWidth + place.y / kRowHeight) / 2;
    const auto third = [=](int steps) { return steps == 0 ? 0 : steps == side - 1 ? 2 : 1; };
    constexpr PlatePiece kPieces[3][3] = {
        {PLATE_LEFT, PLATE_LOWER_LEFT, PLATE_BOTTOM},
        {PLATE_UPPER_LEFT, PLATE_INNER, PLATE_LOWER_RIGHT},
        {PLATE_TOP, PLATE_UPPER_RIGHT, PLATE_RIGHT},
    };
    return kPieces[third(up_right)][third(down_right)];
}

void draw_plate(const ViewCell& cell, Point leftmost, int side) {
    const bool house = buildings[grids.building_id[cell.tile]].is_house;
    const int first = first_image(ImageGroup::OverlayPlate) + (house ? kHousePlates : 0);
    for_each_footprint_place(side, [&](Point place) {
        const Point at = leftmost + place;
        if (current_overlay_id == OverlayId::Desirability) {
            draw_desirability_ground(cell.tile, at);
            draw_desirability_top(cell.tile, at);
        } else {
            draw_sprite(first + plate_piece(place, side), at.x, at.y);
        }
    });
}

// A storage yard is drawn from its office, whose corner of the yard goes round as the view turns.
void draw_yard_plate(const ViewCell& cell, int side) {
    constexpr Point kOfficeToLeftCorner[] = {{-1, 1}, {0, 0}, {-1, -1}, {-2, 0}};
    const Point step = kOfficeToLeftCorner[view_orientation() / 2];
    draw_plate(cell, cell.at + Point{kHalfCellWidth * (side - 1) * step.x, kRowHeight * (side - 1) * step.y}, side);
}

PlacedImage desirability_image(int tile, Point at) {
    if (terrain_has(tile, kUncolouredTerrain) && !terrain_has(tile, TERRAIN_BUILDING)) {
        if (!is_draw_anchor(tile)) return {};
        return {grids.terrain_image[tile], footprint_image_position(at, footprint_code(tile))};
    }
    if (terrain_has(tile, TERRAIN_WALL)) return {plain_ground_image(tile), at};
    const int step = minimap_desirability_index(tile);
    if (step < 0) return {grids.terrain_image[tile], at};
    const bool house = buildings[grids.building_id[tile]].is_house;
    return {first_image(house ? ImageGroup::DesirabilityHouse : ImageGroup::DesirabilityGround) + step, at};
}

}  // namespace

void draw_neutral_ground(Point at) { draw_image(ImageGroup::OverlayPlate, PLATE_SINGLE, at.x, at.y); }

void draw_overlay_building(const ViewCell& cell) {
    const int id = grids.building_id[cell.tile];
    if (id == 0) return;
    const CityOverlay& overlay = current_overlay();
    const int code = footprint_code(cell.tile);
    if (overlay.shows_building(id, cell.tile)) {
        const Point at = footprint_image_position(cell.at, code);
        return draw_sprite_facing(grids.terrain_image[cell.tile], at, is_building_mirrored(id));
    }
    if (current_overlay_id == OverlayId::Military && overlay.has_marker(id, cell.tile)) {
        return overlay.draw_marker(cell.at, id, cell.tile);
    }
    switch (buildings[id].type) {
        case BUILD_STOREHOUSE_BAY: return;
        case BUILD_STOREHOUSE: return draw_yard_plate(cell, kStorehouseSide);
        case BUILD_DOCK_HOUSE:
        case BUILD_TRADING_POST: return draw_yard_plate(cell, kTradeYardSide);
        default:
            if (code <= kLargestFootprintCode) draw_plate(cell, cell.at, code + 1);
    }
}

void draw_desirability_ground(int tile, Point at) {
    const PlacedImage placed = desirability_image(tile, at);
    draw_sprite(placed.image, placed.at.x, placed.at.y);
}

void draw_desirability_top(int tile, Point at) {
    const PlacedImage placed = desirability_image(tile, at);
    draw_tile_top(placed.image, placed.at.x, placed.at.y);
}

}  // namespace orvo
