#include "game/render/city/terrain_drawing.h"

#include "game/map/disasters/disasters.h"
#include "game/myth/monuments/monument.h"
#include "game/render/buildings/farm_crops.h"
#include "game/render/city/overlay.h"
#include "game/render/city/overlay_ground.h"
#include "game/render/monuments/monument_drawing.h"
#include "game/shell/base/game_flags.h"

namespace orvo {

bool view_tick_flag = false;

namespace {

constexpr int kFillerImages = 58;
constexpr int kWaterFrames = 6;
constexpr int kDeepWaterImagesPerFrame = 15;
constexpr Pixel kFloodZoneTint = 0x001F;
constexpr int kHoldPeriodsPerSpeedClass = 10;
constexpr int kFarmFootprintCode = 2;
constexpr int kMoltenImages = 6;  // the first images of ImageGroup::Lava, inside the flow

constexpr Point kLeftLintelOffset{-2, -43};
constexpr Point kRightLintelOffset{29, -43};

// Walls and gardens turn with the view as buildings do.
constexpr TerrainFlags kMirroredTerrain = TERRAIN_WALL | TERRAIN_GARDEN;

bool is_tile_mirrored(int tile) {
    return is_view_mirrored() && (grids.building_id[tile] != 0 || terrain_has(tile, kMirroredTerrain));
}

Point image_position(const ViewCell& cell) { return footprint_image_position(cell.at, footprint_code(cell.tile)); }

void draw_filler(Point at) {
    const int variant = ((at.x + at.y) % kFillerImages + kFillerImages) % kFillerImages;
    draw_image(ImageGroup::PlainGround, variant, at.x, at.y);
}

// The editor shows the disaster zones in colour.
Pixel ground_tint(int tile) {
    if (!editor_active) return highlight_tint(grids.building_id[tile]);
    return (terrain_has(tile, TERRAIN_LAVA_ZONE) ? kRedTint : kNoTint) |
           (terrain_has(tile, TERRAIN_FLOOD_ZONE) ? kFloodZoneTint : kNoTint);
}

// Only open water moves: a shore's image lies outside the run of frames.
int animate_water(int tile, int image) {
    const bool deep = terrain_has(tile, TERRAIN_DEEP_WATER);
    const int first = first_image(deep ? ImageGroup::DeepWater : ImageGroup::Water);
    const int step = deep ? kDeepWaterImagesPerFrame : 1;
    const int count = kWaterFrames * step;
    if (image < first || image >= first + count) return image;
    return grids.terrain_image[tile] = first + (image - first + step) % count;
}

void draw_with_top(int image, Point at) {
    draw_sprite(image, at.x, at.y);
    draw_tile_top(image, at.x, at.y);
}

// The tint is made for the molten flow. A tile at the rim of the flow still shows the land beneath, a cliff say,
// which it would turn purple.
bool shows_molten_flow(int tile) {
    const int first = first_image(ImageGroup::Lava);
    return grids.terrain_image[tile] >= first && grids.terrain_image[tile] < first + kMoltenImages;
}

// Lava glows and churns while it spreads, and ever more slowly as it cools.
void draw_lava(int tile, int image, Point at) {
    if (const int edge = lava_overlay(tile)) {
        const ScopedTint untinted(kNoTint);
        draw_with_top(image, at);
        const ScopedTint glow(static_cast<Pixel>(lava_tint_colour(tile)));
        draw_image(ImageGroup::Lava, edge, at.x, at.y);
        return;
    }
    const DisasterSlot& zone = disaster_slots[disaster_slot_of_tile(tile)];
    const bool spreading = zone.state == DISASTER_SPREADING;
    const bool cooling = zone.state == DISASTER_COOLING;
    if (spreading || (cooling && animation_class_steps(zone.hold_periods / kHoldPeriodsPerSpeedClass))) {
        advance_lava_frame(tile);
    }
    const bool glows = (spreading || cooling) && shows_molten_flow(tile);
    const ScopedTint glow(glows ? static_cast<Pixel>(lava_tint_colour(tile)) : sprite_tint_mask);
    draw_with_top(image, at);
}

bool is_building_under_overlay(int tile) {
    return current_overlay_id != OverlayId::None && terrain_has(tile, TERRAIN_BUILDING);
}

// A tree or a bush with a big figure behind it is drawn whole with the ground, so that the figure walks over it.
bool gives_way_to_figure(const ViewCell& cell) {
    return !terrain_has(cell.tile, BLOCKS_BUILDING) && big_figure_stands_behind(cell);
}

void draw_single_tile(const ViewCell& cell, int image) {
    const int tile = cell.tile;
    if (view_tick_flag && terrain_has(tile, TERRAIN_WATER)) image = animate_water(tile, image);
    if (terrain_has(tile, TERRAIN_LAVA)) return draw_lava(tile, image, cell.at);
    if (terrain_has(tile, kMirroredTerrain)) return draw_sprite_facing(image, cell.at, is_view_mirrored());

    if (is_building_under_overlay(tile)) {
        draw_overlay_building(cell);
    } else if (is_building_mirrored(grids.building_id[tile])) {
        draw_sprite_mirrored(image, cell.at.x, cell.at.y);
    } else if (current_overlay_id == OverlayId::Desirability) {
        draw_desirability_ground(tile, cell.at);
    } else {
        draw_sprite(image, cell.at.x, cell.at.y);
    }
    if (gives_way_to_figure(cell)) draw_tile_top(image, cell.at.x, cell.at.y);
}

bool is_column_building_at(int tile) {
    const BuildingType type = buildings[grids.building_id[tile]].type;
    return type == BUILD_DORIC_COLUMN || type == BUILD_IONIC_COLUMN || type == BUILD_CORIN_COLUMN;
}

void draw_column_lintels(const ViewCell& cell) {
    if (!is_column_building_at(cell.tile)) return;
    const bool mirrored = is_view_mirrored();
    const int left = first_image(mirrored ? ImageGroup::ColumnLintelRight : ImageGroup::ColumnLintelLeft);
    const int right = first_image(mirrored ? ImageGroup::ColumnLintelLeft : ImageGroup::ColumnLintelRight);
    if (is_column_building_at(cell.tile_up_left())) draw_sprite_facing(left, cell.at + kLeftLintelOffset, mirrored);
    if (is_column_building_at(cell.tile_up_right())) draw_sprite_facing(right, cell.at + kRightLintelOffset, mirrored);
}

void draw_own_top(const ViewCell& cell) {
    draw_tile_top_facing(grids.terrain_image[cell.tile], image_position(cell), is_tile_mirrored(cell.tile));
}

void draw_upper_part_under_overlay(const ViewCell& cell) {
    const int tile = cell.tile;
    if (terrain_has(tile, TERRAIN_BUILDING)) {
        if (!current_overlay().shows_building(grids.building_id[tile], tile)) return;
        draw_own_top(cell);
        draw_column_lintels(cell);
    } else if (current_overlay_id == OverlayId::Desirability) {
        terrain_has(tile, TERRAIN_GARDEN) ? draw_own_top(cell) : draw_desirability_top(tile, cell.at);
    } else if (current_overlay().shows_terrain(grids.terrain[tile])) {
        draw_own_top(cell);
    }
}

}  // namespace

void draw_terrain_cell(const ViewCell& cell) {
    const int tile = cell.tile;
    if (tile == kNoTile) return draw_filler(cell.at);
    if (current_overlay_id != OverlayId::None && !current_overlay().shows_terrain(grids.terrain[tile])) {
        return draw_neutral_ground(cell.at);
    }
    if (!is_draw_anchor(tile)) return;

    const ScopedTint tint(ground_tint(tile));
    const bool previewed = grids.tile_marks[tile] & MARK_PREVIEW;
    const int image = previewed ? first_image(ImageGroup::PreviewCover) : grids.terrain_image[tile];
    if (footprint_code(tile) == 0) {
        draw_single_tile(cell, image);
    } else if (is_building_under_overlay(tile) && !terrain_has(tile, TERRAIN_GARDEN)) {
        draw_overlay_building(cell);
    } else {
        draw_sprite_facing(image, image_position(cell), is_tile_mirrored(tile));
    }
}

void draw_upper_part(const ViewCell& cell) {
    if (current_overlay_id != OverlayId::None) return draw_upper_part_under_overlay(cell);

    const int id = grids.building_id[cell.tile];
    const int code = footprint_code(cell.tile);
    const bool lava = code == 0 && terrain_has(cell.tile, TERRAIN_LAVA) && shows_molten_flow(cell.tile);
    const ScopedTint tint(lava ? static_cast<Pixel>(lava_tint_colour(cell.tile)) : highlight_tint(id));
    if (code > 0 || !gives_way_to_figure(cell)) draw_own_top(cell);
    if (id == 0) return;

    const BuildingType type = buildings[id].type;
    if (code == kFarmFootprintCode && is_crop_farm_type(type)) {
        const Point top_tile = image_position(cell);
        draw_farm_crops(id, top_tile.x, top_tile.y);
    }
    if (is_monument_type(type)) monument_draw_part_extras(id, cell.at.x, cell.at.y);
    draw_column_lintels(cell);
}

}  // namespace orvo
