#include "game/render/city/figure_drawing.h"

#include <span>

#include "game/figures/tile_chains.h"
#include "game/myth/army/company.h"
#include "game/render/city/city_view.h"
#include "game/render/city/figure_order.h"
#include "game/render/city/overlay.h"
#include "game/render/effects/effect.h"
#include "game/shell/text/draw_text.h"

namespace orvo {

Point selected_figure_position;

namespace {

// From a tile's corner to where a figure in its middle has its feet, and to where its second image is counted from.
constexpr Point kFeet{31, 25};
constexpr Point kFeetToSecondImage{-2, -10};

// A quarry is dug out below the ground around it.
constexpr int kEmptyQuarryDepth = 8;
constexpr int kHalfQuarry = 100;
constexpr int kHalfQuarryDepth = 4;

// Riders, soldiers and the like keep to the front of a road tile and the back of any other, and shift as they cross.
constexpr int kShiftOnRoad = 7;
constexpr int kShiftOffRoad = -5;
constexpr Slots<int, 16> kShiftOntoRoad{{1, 2, 3, 3, 4, 5, 6, 7, -5, -5, -4, -3, -2, -1, -1, 0}};

constexpr int kCartBehindDirection = 3;
constexpr int kMissileShadowDrop = 10;
constexpr int kSailLift = 24;
constexpr int kStandardLift = 6;
constexpr int kBannerInset = 9;
constexpr Point kEmblemOffset{-1, 6};
constexpr Point kFlagNumberOffset{9, 10};

// The first kinds of the series of numbered map flags, and the end of the last series.
constexpr int kFlagSeriesStarts[] = {6, 14, 18, 22, 30, 33, 49, 57, 60};

// The cells that a figure may overlap, as (column, row) steps from an even and from an odd row. A figure that is not
// big reaches only the first few.
constexpr int kCellsUnderAnyFigure = 4;
constexpr Cell kOverlappedCells[2][9] = {
    {{0, 1}, {0, 2}, {1, 1}, {1, 0}, {-1, 2}, {0, 3}, {0, 4}, {1, 3}, {1, 2}},
    {{-1, 1}, {0, 2}, {0, 1}, {1, 0}, {-1, 2}, {-1, 3}, {0, 4}, {0, 3}, {1, 2}},
};

bool shifts_on_roads(const Figure& figure) {
    if (figure.type == FIG_AMBIENT) return effect_kind(figure) == EffectKind::Follower;
    return is_player_soldier_type(figure.type) || is_enemy_soldier_type(figure.type) || figure.type == FIG_IMMIGRANT ||
           figure.type == FIG_WOODCUTTER || figure.type == FIG_WOLF;
}

int road_shift(const Figure& figure) {
    if (!shifts_on_roads(figure)) return 0;
    const bool came_from_road = terrain_has(figure.previous_grid_index, TERRAIN_ROAD);
    if (came_from_road == (figure.on_road != 0)) return came_from_road ? kShiftOnRoad : kShiftOffRoad;
    return kShiftOntoRoad[came_from_road ? kSubStepsPerTile - figure.tile_progress : figure.tile_progress];
}

int quarry_depth(int tile) {
    if (!terrain_has(tile, TERRAIN_REGROWING)) return 0;
    if (grids.regrowth[tile] == 0) return kEmptyQuarryDepth;
    return grids.regrowth[tile] == kHalfQuarry ? kHalfQuarryDepth : 0;
}

int height_above_ground(const Figure& figure) {
    if (!figure.draw_offset_on) return figure.height;
    const bool ballista_bolt = figure.type == FIG_PLAYER_MISSILE && figures[figure.agent_for].type == FIG_BALLISTA;
    return figure.launch_steps + (ballista_bolt || figure.type == FIG_AMBIENT ? figure.height : 0);
}

Point extra_offset(const Figure& figure) { return {figure.sub_x, figure.sub_y}; }

Point feet_position(const Figure& figure, Point tile_at) {
    Point feet = tile_at + kFeet + figure_sub_tile_offset(figure);
    feet.y += road_shift(figure) + quarry_depth(figure.grid_index) - height_above_ground(figure);
    return figure.type == FIG_AMBIENT && figure.draw_offset_on ? feet + extra_offset(figure) : feet;
}

void draw_in_colour(const Figure& figure, int image, Point corner) {
    if (figure.tint != 0) {
        draw_sprite_recoloured(image, corner.x, corner.y, figure.tint);
    } else {
        draw_sprite(image, corner.x, corner.y, figure.type == FIG_AMBIENT && is_effect_mirrored(figure));
    }
}

void draw_anchored(const Figure& figure, int image, Point anchor) {
    draw_in_colour(figure, image, anchor - image_anchor_offsets(image));
}

void draw_both(const Figure& figure, Point feet, Point second_anchor, bool second_behind) {
    if (second_behind) draw_anchored(figure, figure.extra_image, second_anchor);
    draw_anchored(figure, figure.image, feet);
    if (!second_behind) draw_anchored(figure, figure.extra_image, second_anchor);
}

// Gives the top of the image, which stands on `bottom`.
Point draw_stacked(const Figure& figure, int image, Point bottom) {
    const Point corner{bottom.x, bottom.y - sprite_image_size(image).height};
    draw_in_colour(figure, image, corner);
    return corner;
}

void draw_standard(const Figure& standard, Point feet) {
    const Company& company = companies[standard.company];
    if (company.is_lent()) return;
    const Point pole = feet - image_anchor_offsets(standard.image) - Point{0, kStandardLift};
    draw_in_colour(standard, standard.image, pole);
    const Point banner = draw_stacked(standard, standard.extra_image, {pole.x + kBannerInset, pole.y});

    if (!is_player_soldier_type(company.soldier_type)) return;
    if (company.soldier_type == FIG_RABBLE && kArtemisGuardians.holds(standard.company)) return;
    const int emblem = first_image(ImageGroup::CompanyEmblem) + company.soldier_type - FIG_RABBLE;
    draw_stacked(standard, emblem, Point{pole.x, banner.y} + kEmblemOffset);
}

// From 1; 0 for a flag that is the only one of its kind.
int map_flag_number(int kind) {
    const auto next_series = std::upper_bound(std::begin(kFlagSeriesStarts), std::end(kFlagSeriesStarts), kind);
    if (next_series == std::begin(kFlagSeriesStarts) || next_series == std::end(kFlagSeriesStarts)) return 0;
    return kind - next_series[-1] + 1;
}

void draw_map_flag(const Figure& flag, Point feet) {
    if (flag.x < 0 || flag.y < 0) return;
    const Point pole = feet - image_anchor_offsets(flag.image);
    draw_in_colour(flag, flag.image, pole);
    draw_stacked(flag, flag.extra_image, pole);
    const Point label = pole + kFlagNumberOffset;
    if (const int number = map_flag_number(flag.kind))
        draw_number(number, ' ', " ", label.x, label.y, Font::Plain, kRed);
}

void draw_figure_images(const Figure& figure, Point feet) {
    if (figure.extra_image == 0) return draw_anchored(figure, figure.image, feet);
    const Point second = feet + kFeetToSecondImage + extra_offset(figure);
    switch (figure.type) {
        case FIG_IMMIGRANT:
        case FIG_EMMIGRANT:
        case FIG_HORSEMAN:
        case FIG_ENEMY_HORSEMAN: return draw_both(figure, feet, second, figure.sub_y < 0);
        case FIG_GOD: return draw_both(figure, feet, second, false);
        case FIG_HERO: return draw_both(figure, feet, second, true);
        case FIG_CART:
        case FIG_WAREHOUSEMAN:
        case FIG_OXCART:
        case FIG_DELIVERYMAN:
            return draw_both(figure, feet, second,
                             ((figure.facing() + view_orientation()) & 7) != kCartBehindDirection);
        case FIG_PLAYER_MISSILE:
        case FIG_ENEMY_MISSILE:
        case FIG_HUNTER_SPEAR: return draw_both(figure, feet, feet + Point{0, kMissileShadowDrop}, true);
        case FIG_TRIREME: return draw_both(figure, feet, second - Point{0, kSailLift}, false);
        case FIG_STANDARD: return draw_standard(figure, feet);
        case FIG_MAP_FLAG: return draw_map_flag(figure, feet);
        default: return draw_anchored(figure, figure.image, feet);
    }
}

bool can_be_redrawn(const ViewCell& cell, int tile) {
    if (is_draw_anchor(cell.tile) && is_flat_building(grids.building_id[tile])) return false;
    return current_overlay_id == OverlayId::Desirability || !is_skipped_terrain_image(grids.terrain_image[tile]);
}

// Higher ground in front of the figure was drawn with the first pass, and has to be drawn over it again.
void request_terrain_redraws(const ViewCell& cell, const Figure& figure) {
    const bool big = is_big_figure(figure.type);
    const int height = grids.height[figure.grid_index];
    const std::span<const Cell> steps = kOverlappedCells[cell.odd_row];
    for (int i = 0; i < (big ? std::ssize(steps) : kCellsUnderAnyFigure); ++i) {
        const int tile = city_view.tile_at(cell.column + steps[i].column, cell.row + steps[i].row);
        if (tile == kNoTile) continue;
        if (grids.height[tile] > height) {
            if (can_be_redrawn(cell, tile)) grids.terrain[tile] |= TERRAIN_DRAW_MARK_A;
        } else if (big && i < kCellsUnderAnyFigure) {
            grids.terrain[tile] &= ~TERRAIN_DRAW_MARK_A;
        }
    }
}

bool is_selected(int figure_id, int selection) {
    if (selection == kAllFigures) return true;
    return selection == kOverlayFigures ? current_overlay().shows_figure(figure_id) : selection == figure_id;
}

bool is_on_level(const Figure& figure, FigureLevel level) {
    return level == FigureLevel::Both || (figure.on_structure != 0) == (level == FigureLevel::OnStructure);
}

void draw_figure(const ViewCell& cell, const Figure& figure, Point at, int selection) {
    const int id = figure.id();
    if (!is_selected(id, selection)) return;
    const Point feet = feet_position(figure, at);
    if (selection == id) selected_figure_position = feet - image_anchor_offsets(figure.image);
    draw_figure_images(figure, feet);
    if (current_overlay().marks_figure(id)) current_overlay().draw_figure_marker(at, id);
    request_terrain_redraws(cell, figure);
}

}  // namespace

void draw_tile_figures(const ViewCell& cell, int tile, Point at, FigureLevel level, int selection) {
    if (grids.first_figure[tile] == 0) return;
    sort_tile_figures(tile);
    for (const Figure& figure : figures_on_tile(tile)) {
        if (!figure.ghost && is_on_level(figure, level)) draw_figure(cell, figure, at, selection);
    }
}

}  // namespace orvo
