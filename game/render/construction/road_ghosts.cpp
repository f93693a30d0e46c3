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
    const auto snap =
        construction.press_active ? std::nullopt : structure.snap_to_road(construction.cursor_x, construction.cursor_y);
    const LinearStructure::Section section = structure.section_at(tile_index(snap ? snap->pos : cursor_pos()),
                                                                  snap ? snap->orientation : structure.orientation);
    const auto square_at = [&](int position) {
        return GhostSquare{tile_pos(section.first_tile + position * section.step), 1,
                           BLOCKS_BUILDING_OR_BEACH & ~(TERRAIN_ROAD | TERRAIN_GARDEN)};
    };
    const bool invalid =
        is_too_deep_in_debt() || !terrain_has(tile_index(square_at(section.road_position).held), TERRAIN_ROAD);
    bool fits = !invalid;
    for (int position = 0; position < structure.width; ++position) fits = fits && square_at(position).is_free();

    for (int position = 0; position < structure.width; ++position) {
        const ImageGroup group = position == section.road_position ? ImageGroup::AvenueGhost : ImageGroup::AvenueSides;
        fits ? draw_ghost_image(first_image(group), ghost_position(square_at(position).held))
             : square_at(position).draw_markers(invalid);
    }
}

}  // namespace orvo
