#pragma once

#include <optional>

#include "game/map/grids.h"

namespace orvo {

// Avenues and boulevards are laid along a road in sections that span it. All sections of one type are one building.
class LinearStructure {
public:
    // A section's tiles lie side by side across the road.
    struct Section {
        int first_tile;
        int step;
        int road_position;  // which of the tiles is the road, from 0
    };

    struct Snap {
        TilePos pos;
        int orientation;
    };

    constexpr LinearStructure(int building_type, int section_width) : type(building_type), width(section_width) {}

    const int type;
    const int width;  // tiles across: 2 or 3
    int building = 0;
    int section_count = 0;
    // Odd when the road runs along x. With 2 and 3 an avenue's side tile lies east or south of the road.
    int orientation = 0;

    // Counts the sections in the tool's `drag_count`.
    void drag(bool preview, int x0, int y0, int x1, int y1);
    void remove_at(bool mark_only, int x, int y);
    // Removes the sections that have no other beside them and returns their number.
    int remove_isolated_sections();
    std::optional<Snap> snap_to_road(int x, int y) const;
    Section section_at(int tile, int section_orientation) const;

    void recount();
    void update_images();
    void refresh();

    void delete_building();  // after a map is loaded
    void find_building();    // after a game is loaded

private:
    int drag_orientation(TilePos start, TilePos end, bool along_x, const std::optional<Snap>& snap) const;
    bool section_possible(const Section& section) const;
    void ensure_building();
    void place_section(const Section& section);
    void remove_section(const Section& section);
    bool owns(int tile) const;
};

extern LinearStructure boulevard;
extern LinearStructure avenue;

// The avenue or the boulevard for their building types; null for any other.
LinearStructure* linear_structure_of(int type);
bool is_linear_structure_tile(int tile);
// The road tile of the section that covers a tile.
int linear_road_tile(int tile);
// The step from such a tile to the next section.
int linear_step_along(int tile);

}  // namespace orvo
