#include "game/map/construction/linear_structure.h"
#include "game/map/construction/tool.h"
#include "game/map/footprints.h"
#include "game/map/routes/road_laying.h"
#include "game/map/terrain/neighbours.h"
#include "game/map/terrain/road_images.h"
#include "game/render/construction/ghost_kinds.h"
#include "game/render/draw/sprites.h"
#include "game/shell/base/hooks/view.h"

namespace orvo {

namespace {

// The cursor may come no nearer to the map's edges than this.
constexpr int kLinearGhostNear = 2;
constexpr int kLinearGhostFar = 3;
constexpr TerrainFlags kBlocksLinearGhost = BLOCKS_BUILDING & ~(TERRAIN_ROAD | TERRAIN_GARDEN);
static_assert(kBlocksLinearGhost == 0x2dfed60f);

// 0 where no road can lie.
int road_ghost_image(int tile) {
    if (is_quake_rock(tile))
        return elevation_rock_takes_road(tile) ? first_image(ImageGroup::RoadOverCrack) + elevation_image_axis(tile)
                                               : 0;
    if (terrain_has(tile, TERRAIN_BEACH) || is_beach_bank(tile)) {
        const int beach = first_image(ImageGroup::Beach);
        return slope_takes_road(tile) ? beach + slope_road_image(grids.terrain_image[tile] - beach) : 0;
    }
    if (terrain_has(tile, BLOCKS_BUILDING)) return 0;
    const bool along_x = !north_or_south_has_flags(tile, TERRAIN_ROAD) && east_or_west_has_flags(tile, TERRAIN_ROAD);
    return first_image(grids.tile_marks[tile] & MARK_QUAKE ? ImageGroup::RoadPaved : ImageGroup::Road) + along_x;
}

}  // namespace

void draw_road_ghost() {
    const TilePos pos = cursor_pos();
    const int image = road_ghost_image(tile_index(pos));
    if (image == 0 || is_too_deep_in_debt() || is_near_playable_edge(pos.x, pos.y, kBuildMargin))
        return draw_tile_marker(ghost_position(pos), true);
    draw_ghost_image(image, ghost_position(pos));
}

void draw_linear_structure_ghost(int type) {
    const LinearStructure& structure = *linear_structure_of(type);
    const TilePos pos = cursor_pos();
    const int cursor = tile_index(pos);
    const auto snap = construction.press_active ? std::nullopt : structure.snap_to_road(pos.x, pos.y);
    const LinearStructure::Section section = structure.section_at(cursor, snap ? snap->orientation : structure.orientation);
    const auto tile_at = [&](int position) { return section.first_tile + position * section.step; };

    const bool near_border = pos.x <= kLinearGhostNear || pos.x + 1 >= map_width - kLinearGhostFar ||
                             pos.y <= kLinearGhostNear || pos.y + 1 >= map_height - kLinearGhostFar;
    const bool invalid = near_border || terrain_has(cursor, TERRAIN_OUTSIDE_MAP) ||
                         terrain_has(cursor - section.step, TERRAIN_OUTSIDE_MAP) ||
                         terrain_has(cursor + section.step, TERRAIN_OUTSIDE_MAP) || !terrain_has(cursor, TERRAIN_ROAD) ||
                         is_too_deep_in_debt();
    const auto is_blocked = [&](int position) {
        const int tile = tile_at(position);
        return is_beach_bank(tile) || terrain_has(tile, kBlocksLinearGhost | TERRAIN_BEACH) ||
               has_blocking_figure(tile);
    };
    bool fits = !invalid;
    for (int position = 0; position < structure.width; ++position) fits = fits && !is_blocked(position);

    // The pictures go by place across the section, not by which tile is the road.
    static constexpr ImageGroup kGhostGroups[] = {ImageGroup::AvenueRoad, ImageGroup::AvenueGhost,
                                                  ImageGroup::AvenueSides};
    for (int position = 0; position < structure.width; ++position) {
        const Point at = ghost_position(tile_pos(tile_at(position)));
        fits ? draw_ghost_image(first_image(kGhostGroups[position]), at)
             : draw_tile_marker(at, invalid || is_blocked(position));
    }
}

}  // namespace orvo
