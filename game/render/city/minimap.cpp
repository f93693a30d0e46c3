#include "game/render/city/minimap.h"

#include <algorithm>
#include <utility>

#include "game/figures/tile_chains.h"
#include "game/map/construction/bridges.h"
#include "game/map/disasters/disasters.h"
#include "game/myth/army/company.h"
#include "game/render/city/overlay.h"
#include "game/render/city/view_cell.h"
#include "game/render/draw/shapes.h"
#include "game/render/sprites/sprite_set.h"
#include "game/scenario/scenario_settings.h"
#include "game/shell/base/mouse.h"

namespace orvo {
namespace {

constexpr int kPixelsPerCell = 2;

// In ImageGroup::MinimapPalette.
constexpr int kGardenColour = 50;
constexpr int kMonumentColour = 55;
constexpr int kWallColour = 60;

// In ImageGroup::MinimapLava.
constexpr int kLavaCoolingSteps = 6;
constexpr int kFirstDesirabilityColour = 8;
constexpr int kImagesPerColour = 5;

constexpr int kWorstDesirability = -10;
constexpr int kBestDesirability = 70;
constexpr int kDesirabilityPerStep = 10;
constexpr int kNeutralDesirabilityStep = 2;
constexpr int kBestDesirabilityStep = 9;

constexpr int kScrubPerShade = 16;
constexpr int kMeadowPerShade = 32;
constexpr int kDeeplyCutQuarry = 100;

constexpr TerrainFlags kColouredTerrain = TERRAIN_TREES | TERRAIN_ROCK_MASK | TERRAIN_WATER | TERRAIN_GARDEN |
                                          TERRAIN_ROAD | TERRAIN_SCRUB | TERRAIN_BLOCKED | TERRAIN_MEADOW |
                                          TERRAIN_WALL | TERRAIN_BEACH | TERRAIN_REGROWING | TERRAIN_MARSH |
                                          TERRAIN_LAVA | TERRAIN_DEEP_WATER | TERRAIN_MONUMENT_GROUND;

// The largest footprint has no image of its own, and is made of four of 3 x 3 tiles.
constexpr int kQuarterImage = 2;
constexpr Point kQuarterOffsets[] = {{3, -5}, {3, 1}, {0, -2}, {6, -2}};

struct BuildingColour {
    BuildingType first;
    BuildingType last;
    ImageGroup group;
};

constexpr BuildingColour kBuildingColours[] = {
    {BUILD_HOUSE1, BUILD_HOUSE7, ImageGroup::MinimapHouse},
    {BUILD_ELITE_VACANT, BUILD_ELITE_HOUSE4, ImageGroup::MinimapEliteHouse},
    {BUILD_REC_AREA, BUILD_REC_AREA_23, ImageGroup::MinimapAesthetics},
    {BUILD_WHEAT_FARM, BUILD_CARROT_FARM, ImageGroup::MinimapFood},
    {BUILD_GRAPEVINE, BUILD_ORCHARD, ImageGroup::MinimapFood},
    {BUILD_SHEEP_FARM, BUILD_GOAT_FARM, ImageGroup::MinimapFood},
    {BUILD_FISHING_WHARF, BUILD_HUNTING_LODGE, ImageGroup::MinimapFood},
    {BUILD_MINT, BUILD_TIMBER_MILL, ImageGroup::MinimapIndustry},
    {BUILD_WINERY, BUILD_CONSTRUCTION_GUILD, ImageGroup::MinimapIndustry},
    {BUILD_GRANARY, BUILD_EMPTY_VENDOR, ImageGroup::MinimapDistribution},
    {BUILD_FOOD_VENDOR, BUILD_HORSE_TRAINER, ImageGroup::MinimapDistribution},
    {BUILD_FOUNTAIN1, BUILD_INFIRMARY, ImageGroup::MinimapHygiene},
    {BUILD_COLLEGE, BUILD_THEATRE, ImageGroup::MinimapCulture},
    {BUILD_LARGE_SANC_ORVO, BUILD_ALTAR, ImageGroup::MinimapTemple},
    {BUILD_PALACE, BUILD_PALACE, ImageGroup::MinimapAdministration},
    {BUILD_AVENUE, BUILD_COMMEMORATIVE, ImageGroup::MinimapAesthetics},
    {BUILD_LARGE_BRIDGE, BUILD_SUPER_OFFICE, ImageGroup::MinimapHygiene},
    {BUILD_TAX_OFFICE, BUILD_NO_ACCESS, ImageGroup::MinimapAdministration},
    {BUILD_GUARDPOST, BUILD_GUARDPOST, ImageGroup::MinimapHygiene},
    {BUILD_HEROES_HALL, BUILD_HEROES_HALL, ImageGroup::MinimapTemple},
    {BUILD_BOULEVARD, BUILD_DORIC_COLUMN, ImageGroup::MinimapAesthetics},
    {BUILD_WALL, BUILD_WARSHIP_WHARF, ImageGroup::MinimapMilitary},
    {BUILD_IONIC_COLUMN, BUILD_CORIN_COLUMN, ImageGroup::MinimapAesthetics},
};

Rect last_area;
bool redraw_requested = true;

// The first cell shown of a map that spans `low`..`high` of `limit` cells.
int first_shown(int low, int high, int limit, int shown, int view_middle) {
    if (high - low + 1 <= shown) return (limit - shown) / 2;
    return std::clamp(view_middle - shown / 2, low, high - shown);
}

Cell compute_minimap_origin(int width, int height) {
    const auto& [min, max] = city_view.map_bounds;
    const Cell middle{city_view.draw_column + city_view.view_columns / 2, city_view.draw_row + city_view.view_rows / 2};
    return {first_shown(min.column, max.column, kCellColumns, width, middle.column),
            first_shown(min.row, max.row, kCellRows, height, middle.row) & ~1};
}

// Odd rows begin one pixel left of the clip rectangle.
void plot_pixels(Point at, Pixel left, Pixel right) {
    if (at.x >= clip_rect().left) put_pixel(at.x, at.y, left);
    put_pixel(at.x + 1, at.y, right);
}

void plot_minimap_image(int image, Point at) {
    ImageRecord* record = find_image(image);
    const PixelRuns* colours = record ? image_pixels(*record, ImageLayer::Body) : nullptr;
    if (!colours || colours->pixels.size() < kPixelsPerCell) return;
    if (std::exchange(record->unpainted, false)) report_missing_image(image);
    plot_pixels(at, colours->pixels[0], colours->pixels[1]);
}

// ---- Figures ----

// Enemies are shown in a colour that stands out against the scenario's landscape.
Pixel enemy_colour() {
    constexpr Pixel kByClimate[] = {0x181F, 0x7800, 0x080F};
    return kByClimate[std::min<std::size_t>(scenario.climate, std::size(kByClimate) - 1)];
}

// What the first fighter on a tile makes of it.
enum class FighterStatus { None, Soldier, Enemy, Beast };
enum class ShipKind { None, Ours, Enemy };

FighterStatus fighter_status(int tile) {
    for (const Figure& figure : figures_on_tile(tile)) {
        if (is_player_soldier_type(figure.type)) {
            return companies[figure.company].is_lent() ? FighterStatus::None : FighterStatus::Soldier;
        }
        if (is_enemy_soldier_type(figure.type)) return FighterStatus::Enemy;
        if (figure.type == FIG_BOAR || figure.type == FIG_WOLF) return FighterStatus::Beast;
    }
    return FighterStatus::None;
}

ShipKind ship_kind(int tile) {
    for (const Figure& figure : figures_on_tile(tile)) {
        if (figure.type == FIG_TRIREME || figure.type == FIG_FISHING_BOAT || figure.type == FIG_TRADESHIP) {
            return ShipKind::Ours;
        }
        if (is_enemy_ship_type(figure.type)) return ShipKind::Enemy;
    }
    return ShipKind::None;
}

bool tile_has_minimap_figure(int tile) {
    for (const Figure& figure : figures_on_tile(tile)) {
        const bool shown = current_overlay_id == OverlayId::None ? is_criminal_type(figure.type)
                                                                 : current_overlay().shows_figure(figure.id());
        if (shown) return true;
    }
    return false;
}

bool plot_figures(int tile, Point at) {
    if (grids.first_figure[tile] == 0) return false;
    const FigureType first = figures[grids.first_figure[tile]].type;
    if (first == FIG_AMBIENT) return false;
    const FighterStatus status = fighter_status(tile);
    const ShipKind ship = ship_kind(tile);
    if (status == FighterStatus::None && ship == ShipKind::None && !tile_has_minimap_figure(tile)) return false;
    if (is_mythic_type(first)) {
        plot_minimap_image(first_image(ImageGroup::MinimapGod + (first - FIG_GOD)), at);
    } else {
        const bool enemy = status == FighterStatus::Enemy || (status == FighterStatus::None && ship == ShipKind::Enemy);
        const Pixel colour = enemy ? enemy_colour() : kBlack;
        plot_pixels(at, colour, colour);
    }
    return true;
}

// ---- Terrain ----

ImageGroup rock_colours(TerrainFlags terrain) {
    switch (terrain & TERRAIN_ROCK_MASK) {
        case TERRAIN_COPPER_ROCK: return ImageGroup::MinimapCopper;
        case TERRAIN_SILVER_ROCK: return ImageGroup::MinimapSilver;
        default: return ImageGroup::MinimapRock;
    }
}

int quarry_shade(int tile) {
    if (grids.regrowth[tile] == kFullyGrown) return 0;
    return grids.regrowth[tile] < kDeeplyCutQuarry ? 4 : 3;
}

// The tile's random byte picks among a colour's shades.
int terrain_colour_image(int tile) {
    using enum ImageGroup;
    const TerrainFlags terrain = grids.terrain[tile] & kColouredTerrain;
    const int random = grids.random_byte[tile];
    if (terrain == 0) return first_image(MinimapGround) + (random & 6);
    if (terrain == TERRAIN_SCRUB) {
        return first_image(MinimapScrub) + (random & 1) + std::max(grids.scrub_amount[tile] / kScrubPerShade - 1, 0);
    }
    if (terrain & TERRAIN_WATER) {
        if (terrain & TERRAIN_ROAD && grids.structure_piece[tile] != BRIDGE_NONE) return first_image(MinimapRoad);
        return first_image(terrain & TERRAIN_DEEP_WATER ? MinimapDeepWater : MinimapWater) + (random & 3);
    }
    if (terrain & TERRAIN_TREES) return first_image(MinimapTrees) + (random & 3);
    if (terrain & TERRAIN_ROCK) return first_image(rock_colours(terrain)) + (random & 3);
    if (terrain & TERRAIN_MEADOW) return first_image(MinimapMeadow) + grids.meadow_level[tile] / kMeadowPerShade;
    if (terrain & TERRAIN_REGROWING) return first_image(MinimapQuarry) + quarry_shade(tile) + (random & 1);
    if (terrain & TERRAIN_WALL) return first_image(MinimapPalette) + kWallColour;
    if (terrain & TERRAIN_BEACH) return first_image(MinimapBeach) + (random & 7);
    if (terrain & TERRAIN_MARSH) return first_image(MinimapTrees) + (random & 4);
    if (terrain & TERRAIN_LAVA) {
        return first_image(MinimapLava) + (random & 1) + disaster_cooling_percent(tile) * kLavaCoolingSteps / 100;
    }
    if (terrain & TERRAIN_BLOCKED) return first_image(MinimapCliff) + (random & 3);
    if (terrain & TERRAIN_ROAD) return first_image(MinimapRoad);
    if (terrain & TERRAIN_GARDEN) return first_image(MinimapPalette) + kGardenColour;
    return terrain & TERRAIN_MONUMENT_GROUND ? first_image(MinimapPalette) + kMonumentColour : 0;
}

// ---- Buildings ----

ImageGroup minimap_building_group(int type) {
    for (const BuildingColour& colour : kBuildingColours) {
        if (type >= colour.first && type <= colour.last) return colour.group;
    }
    return ImageGroup::None;
}

void plot_footprint(int first_image, int code, Point at) {
    if (code == 0) {
        plot_minimap_image(first_image, at);
    } else if (code < kLargestFootprintCode) {
        draw_sprite(first_image + code, at.x, at.y - code);
    } else if (code == kLargestFootprintCode) {
        for (const Point offset : kQuarterOffsets) {
            draw_sprite(first_image + kQuarterImage, at.x + offset.x, at.y + offset.y);
        }
    }
}

void plot_building(int tile, Point at) {
    if (!is_draw_anchor(tile)) return;
    const int id = grids.building_id[tile];
    if (current_overlay_id != OverlayId::None) {
        return plot_footprint(current_overlay().minimap_image(id, tile), footprint_code(tile), at);
    }
    const ImageGroup group = minimap_building_group(buildings[id].type);
    if (group == ImageGroup::None) {
        const int colour = terrain_has(tile, TERRAIN_MONUMENT_GROUND) ? kMonumentColour : kWallColour;
        return plot_minimap_image(first_image(ImageGroup::MinimapPalette) + colour, at);
    }
    const ScopedTint tint(buildings[id].burning ? kRedTint : kNoTint);
    plot_footprint(first_image(group), footprint_code(tile), at);
}

// ---- Cells ----

bool is_within_scroll_limits(Cell cell) {
    const auto& [min, max] = city_view.scroll_limits;
    return cell.row >= min.row && cell.row <= ((max.row - 1) & ~1) && cell.column >= min.column &&
           cell.column <= max.column;
}

void plot_cell(Cell cell, Point at) {
    if (cell.column < 0 || cell.column >= kCellColumns) return;
    const int tile = city_view.tile_at(cell.column, cell.row);
    if (!is_within_scroll_limits(cell) || tile == kNoTile || terrain_has(tile, TERRAIN_OUTSIDE_MAP)) {
        return plot_minimap_image(first_image(ImageGroup::MinimapBackground), at);
    }
    const int step = current_overlay_id == OverlayId::Desirability ? minimap_desirability_index(tile) : -1;
    if (step >= 0) {
        const int colour = kFirstDesirabilityColour + kImagesPerColour * step;
        return plot_minimap_image(first_image(ImageGroup::MinimapLava) + colour, at);
    }
    if (plot_figures(tile, at)) return;
    if (grids.building_id[tile] != 0 && terrain_has(tile, TERRAIN_BUILDING)) return plot_building(tile, at);
    plot_minimap_image(terrain_colour_image(tile), at);
}

}  // namespace

void draw_minimap(int x, int y, int width, int height) {
    last_area = {x, y, kPixelsPerCell * width, height};
    set_clip_rect({x, y, x + last_area.width, y + height});
    const Cell origin = compute_minimap_origin(width, height);
    for (int row = 0; row < height; ++row) {
        if (origin.row + row < 0 || origin.row + row >= kCellRows) continue;
        for (int column = 0; column < width; ++column) {
            plot_cell({origin.column + column, origin.row + row}, {x + kPixelsPerCell * column - row % 2, y + row});
        }
    }
    draw_rect_outline(x + kPixelsPerCell * std::max(city_view.draw_column - origin.column, 0),
                      y + city_view.draw_row - origin.row, kPixelsPerCell * city_view.view_columns, city_view.view_rows,
                      kRed);
    reset_clip_rect();
}

int minimap_tile_at_mouse(int x, int y, int width, int height) {
    const int row = mouse.y - y;
    const int across = mouse.x - x + (row & 1);
    if (!Rect{0, 0, kPixelsPerCell * width, height}.contains({across, row})) return 0;
    const Cell origin = compute_minimap_origin(width, height);
    const int tile = city_view.tile_at(origin.column + across / kPixelsPerCell, origin.row + row);
    return tile == kNoTile ? 0 : tile;
}

Rect minimap_area() { return last_area; }

void request_minimap_redraw() { redraw_requested = true; }

bool take_minimap_redraw_request() { return std::exchange(redraw_requested, false); }

int minimap_desirability_index(int tile) {
    const int desirability = grids.desirability[tile];
    if (desirability == 0 && !terrain_has(tile, TERRAIN_BUILDING)) return -1;
    if (desirability < kWorstDesirability) return 0;
    if (desirability >= kBestDesirability) return kBestDesirabilityStep;
    return desirability / kDesirabilityPerStep + kNeutralDesirabilityStep;
}

}  // namespace orvo
