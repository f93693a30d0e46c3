#include "game/economy/buildings/lifecycle.h"
#include "game/economy/buildings/type_info.h"
#include "game/map/construction/building_setup.h"
#include "game/map/construction/gatehouse.h"
#include "game/map/construction/placement.h"
#include "game/map/construction/stadium.h"
#include "game/map/construction/tool.h"
#include "game/map/footprints.h"
#include "game/map/searches/area_queries.h"
#include "game/map/searches/road_access.h"
#include "game/myth/heroes/hero.h"
#include "game/render/city/geometry.h"
#include "game/render/construction/ghost_kinds.h"
#include "game/render/draw/sprites.h"
#include "game/shell/base/keyboard.h"

namespace orvo {

namespace {

constexpr Point kOfficeRoofOffset = {-4, -42};
// In the order of a footprint's tiles: (1, 1), and the rest of a 4 x 4's middle, (1, 2), (2, 1) and (2, 2).
constexpr int kCentreTile = 3;
constexpr int kGodStatueLeftTile = 6;
constexpr int kGodStatueRightTile = 7;
constexpr int kGodStatueFrontTile = 8;

GhostSquare square_for(int type) {
    GhostSquare square{cursor_pos(), std::max(placement_side(type), 1)};
    if (type == BUILD_TOWER) square.obstacles &= ~TERRAIN_WALL;
    if (type == BUILD_NO_ACCESS || type == BUILD_DIG) {
        square.obstacles = type == BUILD_DIG ? 0 : TERRAIN_BUILDING;
        square.minds_figures = false;
    }
    return square;
}

// What is asked of the site as a whole.
bool suits_tool(int type, const GhostSquare& square) {
    const auto [x, y] = footprint_top_left(square.held.x, square.held.y, square.side);
    const int tile = tile_index(x, y);
    if (construction.needs_meadow && !rect_has_flags(x, y, square.side, 0, TERRAIN_MEADOW)) return false;
    if (construction.wall_only && !rect_all_have_flags(x, y, square.side, 0, TERRAIN_WALL)) return false;
    const bool is_level_road = terrain_has(tile, TERRAIN_ROAD) && !terrain_has(tile, TERRAIN_BLOCKED | TERRAIN_RAMP) &&
                               grids.structure_piece[tile] == 0;
    if (construction.road_only && !is_level_road) return false;
    if (type == BUILD_HEROES_HALL && !hero_hall_buildable(construction.sub_kind)) return false;
    // The distance from the map's edge is measured from the cursor's own tile, however the view is turned.
    const bool is_clear_of_edge =
        TileRect::square(square.held.x, square.held.y, square.side).grown(kBuildMargin).is_on_map();
    return !is_too_deep_in_debt() && is_clear_of_edge && !rect_has_flags(x, y, square.side, 1, TERRAIN_OUTSIDE_MAP);
}

// Draws the markers when the building cannot stand here.
bool fits_or_marked(int type, const GhostSquare& square) {
    const bool suits = suits_tool(type, square);
    if (suits && square.is_free()) return true;
    square.draw_markers(!suits);
    return false;
}

int ghost_image_of(int type) {
    if (type == BUILD_HOUSE1) return vacant_lot_image();
    if (building_type_info(type).image_group == ImageGroup::None) return 0;
    return default_building_image(type) + (type == BUILD_COMMEMORATIVE ? construction.sub_kind - 1 : 0);
}

void draw_plain_markers(TilePos held, int side, bool red) {
    for (int k = 0; k < side * side; ++k) draw_tile_marker(ghost_position(held) + footprint_tile_screen(k), red);
}

// Draws two ghosts so that the nearer one covers the other.
template <class DrawA, class DrawB>
void draw_back_to_front(Point centre_a, DrawA draw_a, Point centre_b, DrawB draw_b) {
    if (centre_a.y <= centre_b.y) draw_a();
    draw_b();
    if (centre_a.y > centre_b.y) draw_a();
}

Point centre_of(TilePos held, int side) { return ghost_position(held) + Point{0, side * kRowHeight}; }

}  // namespace

void draw_storage_yard_ghost(int type, TilePos held, int side) {
    const Point at = ghost_position(held);
    const int office = default_building_image(type);
    draw_ghost_image(office, at);
    draw_ghost_image(office + 1, at + kOfficeRoofOffset);
    for (int k = 1; k < side * side; ++k)
        draw_ghost_image(first_image(ImageGroup::EmptyBay), at + footprint_tile_screen(k));
}

void draw_generic_ghost(int type) {
    if (construction.orientation > 0 && consume_rotate_key())
        construction.orientation = construction.orientation == 1 ? 2 : 1;
    const GhostSquare square = square_for(type);
    if (!fits_or_marked(type, square)) return;
    if (is_bay_storage_type(type)) return draw_storage_yard_ghost(type, square.held, square.side);
    const int image = ghost_image_of(type);
    image != 0 ? draw_ghost_image(image, ghost_position(square.held)) : square.draw_markers(false);
}

void draw_elite_house_ghost() {
    struct Quarter {
        int tile, image;
    };
    static constexpr Quarter kBackToFront[] = {{0, 3}, {4, 0}, {5, 4}, {8, 2}};
    if (!fits_or_marked(BUILD_ELITE_VACANT, {cursor_pos(), kEliteHouseSide})) return;
    const ScopedTint tint(kGreenTint);
    for (const Quarter& quarter : kBackToFront) {
        const Point at = ghost_position(cursor_pos()) + footprint_tile_screen(quarter.tile);
        draw_sprite(first_image(ImageGroup::EliteLot) + quarter.image, at.x, at.y);
        draw_tile_top(first_image(ImageGroup::EliteLot) + quarter.image, at.x, at.y);
    }
}

void draw_horse_ranch_ghost() {
    const GhostSquare ranch = square_for(BUILD_HORSE_RANCH);
    const TilePos corner = footprint_top_left(ranch.held.x, ranch.held.y, ranch.side);
    const GhostSquare corral{footprint_held_corner(corner + kCorralOffset, kCorralSide), kCorralSide};
    if (is_too_deep_in_debt() || !ranch.is_free() || !corral.is_free()) {
        ranch.draw_markers(is_too_deep_in_debt());
        corral.draw_markers(is_too_deep_in_debt());
        return;
    }
    draw_back_to_front(
        centre_of(ranch.held, ranch.side),
        [&] { draw_ghost_image(first_image(ImageGroup::HorseRanch), ghost_position(ranch.held)); },
        centre_of(corral.held, corral.side),
        [&] { draw_ghost_image(first_image(ImageGroup::HorseCorral), ghost_position(corral.held)); });
}

void draw_commemorative_ghost() {
    if (consume_rotate_key()) construction.orientation = (construction.orientation + 1) & 3;
    const GhostSquare square = square_for(BUILD_COMMEMORATIVE);
    if (!fits_or_marked(BUILD_COMMEMORATIVE, square)) return;
    // The statue stands on the middle tile, a god's on the middle four, and the paving runs round it.
    const auto is_under_statue = [god = is_god_statue(construction.sub_kind)](int k) {
        return k == kCentreTile ||
               (god && (k == kGodStatueRightTile || k == kGodStatueLeftTile || k == kGodStatueFrontTile));
    };
    const Point at = ghost_position(square.held);
    for (int k = 0; k < square.side * square.side; ++k) {
        if (!is_under_statue(k))
            draw_ghost_image(first_image(ImageGroup::SanctuaryPaving), at + footprint_tile_screen(k));
    }
    draw_ghost_image(statue_centre_image(construction.sub_kind, construction.orientation),
                     at + footprint_tile_screen(kCentreTile));
}

void draw_wharf_ghost(int type) {
    const auto [x, y] = cursor_pos();
    if (fit_shore_2x2(x, y, true) != 0 || is_too_deep_in_debt()) return draw_plain_markers(cursor_pos(), 2, true);
    draw_ghost_image(waterside_image(type), ghost_position(cursor_pos()));
}

void draw_warship_wharf_ghost(ImageGroup group) {
    const auto [x, y] = cursor_pos();
    if (fit_shore_3x3(x, y, true) != 0 || is_too_deep_in_debt()) return draw_plain_markers(cursor_pos(), 3, true);
    draw_ghost_image(first_image(group) + mirror_quarter_direction(construction.shore_view_orientation),
                     ghost_position(cursor_pos()));
}

void draw_dock_ghost() {
    const TilePos dock = cursor_pos();
    const bool on_shore = fit_shore_2x2(dock.x, dock.y, true) == 0 && !is_too_deep_in_debt();
    const TilePos house = dock + dock_house_view_offset(construction.shore_view_orientation);
    if (dock_site_blocked()) {
        draw_plain_markers(dock, 2, !on_shore);
        draw_plain_markers(house, kDockHouseSide, true);
        return;
    }
    draw_back_to_front(
        centre_of(house, kDockHouseSide), [=] { draw_storage_yard_ghost(BUILD_DOCK_HOUSE, house, kDockHouseSide); },
        centre_of(dock, 2), [=] { draw_ghost_image(waterside_image(BUILD_DOCK), ghost_position(dock)); });
}

void draw_gatehouse_ghost() {
    if (consume_rotate_key()) construction.orientation = construction.orientation != 1;
    const auto [x, y] = cursor_pos();
    const bool fits = gatehouse_fits(x, y, construction.orientation);
    if (!fits) construction.preview_shown = false;
    for (const GatehousePart& part : gatehouse_parts(x, y, construction.orientation)) {
        if (fits) {
            draw_ghost_image(first_image(part.group) + gatehouse_image_variant(construction.orientation),
                             ghost_position(footprint_held_corner(part.pos, part.side)));
            continue;
        }
        for_each_tile(TileRect::square(part.pos.x, part.pos.y, part.side), [&](int part_x, int part_y, int) {
            draw_tile_marker(ghost_position({part_x, part_y}), !gatehouse_tile_fits(part_x, part_y, part.passage));
        });
    }
}

void draw_stadium_ghost() {
    if (consume_rotate_key()) construction.orientation = (construction.orientation - 1) & 1;
    const StadiumLayout& layout = stadium_layout(construction.orientation);
    const TilePos held = cursor_pos();
    if (stadium_fits(held.x, held.y, TERRAIN_EVERY_BIT, false)) {
        draw_ghost_image(first_image(layout.ghost_images[0]), ghost_position(held));
        draw_ghost_image(first_image(layout.ghost_images[1]),
                         ghost_position(held + layout.second_part - layout.first_part));
        return;
    }
    for (int across = 0; across < layout.view_size.x; ++across) {
        for (int down = 0; down < layout.view_size.y; ++down)
            draw_tile_marker(ghost_position(held + view_step(across, down)), true);
    }
}

}  // namespace orvo
