#include "game/map/construction/backup.h"

#include "game/map/construction/linear_structure.h"
#include "game/map/grids.h"

namespace orvo {

namespace {

// The copies of `info_mark` and `structure_piece` are saved, and so lie among the grids.
struct ConstructionBackup {
    decltype(grids.terrain) terrain;
    decltype(grids.building_id) building_id;
    decltype(grids.terrain_image) terrain_image;
    decltype(grids.tile_marks) tile_marks;
    decltype(grids.draw_bits) draw_bits;
};

ConstructionBackup backup;

}  // namespace

// Other buildings keep their images, which may have changed since.
void restore_linear_structure_images() {
    for_each_playable_tile([](int, int, int tile) {
        if (grids.building_id[tile] == 0 || is_linear_structure_tile(tile))
            grids.terrain_image[tile] = backup.terrain_image[tile];
    });
    boulevard.refresh();
    avenue.refresh();
}

void take_construction_backup() {
    backup.terrain = grids.terrain;
    backup.building_id = grids.building_id;
    backup.terrain_image = grids.terrain_image;
    backup.tile_marks = grids.tile_marks;
    backup.draw_bits = grids.draw_bits;
    grids.undo_backup_a = grids.info_mark;
    grids.undo_backup_b = grids.structure_piece;
}

void restore_ground_from_backup() {
    grids.terrain = backup.terrain;
    grids.tile_marks = backup.tile_marks;
    grids.draw_bits = backup.draw_bits;
    grids.info_mark = grids.undo_backup_a;
    restore_linear_structure_images();
}

void restore_terrain_flags_from_backup() {
    grids.terrain = backup.terrain;
    grids.info_mark = grids.undo_backup_a;
}

void restore_building_ids_from_backup() { grids.building_id = backup.building_id; }

void restore_bridges_from_backup() { grids.structure_piece = grids.undo_backup_b; }

}  // namespace orvo
