#include "game/economy/buildings/lifecycle.h"
#include "game/map/construction/tool.h"
#include "game/map/construction/undo.h"
#include "game/map/footprints.h"
#include "game/map/grids.h"
#include "game/map/terrain/ground_images.h"
#include "game/map/terrain/heights.h"
#include "game/myth/gods/god.h"
#include "game/myth/monuments/layout.h"
#include "game/myth/monuments/part_model.h"
#include "game/shell/base/hooks/view.h"
#include "game/shell/base/sprite_groups.h"

namespace orvo {
namespace {

// Trees are felled for a sanctuary, but not for the palace.
constexpr TerrainFlags kBlocksPalace = BLOCKS_BUILDING_OR_BEACH | TERRAIN_MONUMENT_GROUND;
constexpr TerrainFlags kBlocksSanctuary = kBlocksPalace & ~TERRAIN_TREES;

constexpr int kBuildingSiteVariants = 6;
constexpr int kSlopeMargin = 2;

struct SlopeRule {
    int higher_neighbours;  // a bit for each direction of the view
    int image;
};

constexpr SlopeRule kSlopeRules[] = {
    {1, 5},   {2, 6},   {3, 5},   {4, 7},    {6, 7},    {7, 9},   {8, 0},   {12, 7},   {14, 7},
    {15, 9},  {16, 1},  {24, 1},  {28, 10},  {30, 10},  {32, 2},  {48, 1},  {56, 1},   {60, 10},
    {62, 10}, {64, 3},  {96, 3},  {112, 11}, {120, 11}, {128, 4}, {129, 5}, {131, 5},  {135, 9},
    {143, 9}, {192, 3}, {193, 8}, {195, 8},  {224, 3},  {225, 8}, {227, 8}, {240, 11}, {248, 11},
};

void set_up_part(int id, int index, const MonumentSite& site) {
    const TileRect area = site.area(layout_parts(site.type)[index]);
    Building& part = buildings[id];
    part.x = area.x0;
    part.y = area.y0;
    part.tile_index = tile_index(part.pos());
    part.size = area.width();
    part.sub_type = index;
    part.rotation = site.rotation;
    part.phase = part.worker = part.reserved_monument_84 = 0;
    part.parent_part = index > 0 ? id - 1 : 0;
    part.next_part = 0;
    if (index > 0) buildings[id - 1].next_part = id;
    monument_refresh_part(id, false);
    add_building_to_undo(id);
}

void lay_as_ground(int building, TileRect area, PartImage picture) {
    const bool varies = picture.image == first_image(ImageGroup::BuildingSite);
    for_each_tile(area, [&](int x, int y, int tile) {
        grids.draw_bits[tile] = DRAW_ANCHOR;
        grids.terrain[tile] |= TERRAIN_MONUMENT_GROUND | TERRAIN_BUILDING;
        grids.building_id[tile] = building;
        grids.tile_marks[tile] &= ~(MARK_SIZE | MARK_PREVIEW);
        const bool is_corner = (x == area.x0 || x == area.x1) && (y == area.y0 || y == area.y1);
        if (!picture.image || (picture.corners_only && !is_corner)) return;
        grids.terrain_image[tile] = picture.image + (varies ? grids.random_byte[tile] % kBuildingSiteVariants : 0);
    });
}

// Marks the grounds, taking `cleared` off them, and lifts the raised parts. False when the monument has neither.
bool shape_ground(int root, TerrainFlags cleared) {
    const MonumentSite site = monument_site(root);
    const int base_height = buildings[root].base_height;
    bool any_raised = false;
    TileRect raised;
    site.for_each_entry([&](const MonumentLayoutPart& part) {
        const TileRect area = site.area(part);
        if (part.height != 0) {
            raised = any_raised ? TileRect{std::min(raised.x0, area.x0), std::min(raised.y0, area.y0),
                                           std::max(raised.x1, area.x1), std::max(raised.y1, area.y1)}
                                : area;
            any_raised = true;
        }
        for_each_tile(area, [&](int, int, int tile) {
            TerrainFlags& terrain = grids.terrain[tile];
            if (part.part_id >= PART_GROUNDS) terrain = (terrain & ~cleared) | TERRAIN_MONUMENT_GROUND;
            if (part.height != 0) grids.height[tile] = base_height + part.height;
        });
    });
    // The slopes up to the raised tiles lie beside them.
    if (any_raised) recompute_terrain_rect(raised.grown(kSlopeMargin));
    return any_raised || !layout_extra_parts(site.type).empty();
}

}  // namespace

bool monument_can_place(int tile, int type) {
    if (layout_parts(type).empty()) return false;
    const MonumentSite site{type, tile_pos(tile), construction.orientation};
    const TerrainFlags obstacles = type == BUILD_PALACE ? kBlocksPalace : kBlocksSanctuary;
    const auto is_blocked = [&](int x, int y, int covered) {
        return is_near_playable_edge(x, y, kBuildMargin) || terrain_has(covered, obstacles);
    };
    bool fits = true;
    site.for_each_entry([&](const MonumentLayoutPart& part) {
        const TileRect area = site.area(part);
        fits = fits && area.is_on_map() && !any_tile(area, is_blocked);
    });
    return fits;
}

void monument_create(int x, int y, int root) {
    const MonumentSite site{buildings[root].type, {x, y}, construction.orientation};
    const int count = monument_layout_part_count(site.type);
    if (count == 0) return;

    set_up_part(root, 0, site);
    int made = 1;
    for (; made < count; ++made) {
        const TileRect area = site.area(layout_parts(site.type)[made]);
        if (!building_create(site.type, area.x0, area.y0, 1, root + made)) break;
        set_up_part(root + made, made, site);
    }
    god_link_sanctuary(root);

    const int base_height = grids.height[buildings[root].tile_index];
    for (int id = root; id < root + made; ++id) buildings[id].base_height = base_height;
    if (shape_ground(root, 0)) refresh_whole_map();
}

void monument_refresh_part(int building, bool relayer) {
    const auto part = part_model_of_building(building);
    if (!part) return;
    const PartImage picture = part->part_image();
    const Building& site = part->record();
    const int size = part->part_size();
    if (picture.as_ground) {
        lay_as_ground(building, TileRect::square(site.x, site.y, size), picture);
    } else {
        mark_footprint_on_grids(building, site.x, site.y, size, size, picture.image, TERRAIN_BUILDING);
    }
    if (relayer && site.sub_type == 0) shape_ground(building, TERRAIN_MEADOW);
}

int monument_slope_image(int tile) {
    if (!terrain_has(tile, TERRAIN_MONUMENT_GROUND)) return 0;
    int higher_neighbours = 0;
    for (int i = 0; i < kDirectionCount; ++i) {
        const int neighbour = tile + direction_offsets[(i + view_orientation()) % kDirectionCount];
        const int rise = grids.height[neighbour] - grids.height[tile];
        if (rise < -2 || rise > 1) return 0;
        if (rise == 1) higher_neighbours |= 1 << i;
    }
    for (const SlopeRule& rule : kSlopeRules) {
        if (rule.higher_neighbours == higher_neighbours) return first_image(ImageGroup::MonumentSteps) + rule.image;
    }
    return 0;
}

}  // namespace orvo
