#pragma once

#include <span>
#include <string_view>

#include "game/map/map_geometry.h"

namespace orvo {

struct PartClass;

// One record of a layout file.
struct MonumentLayoutPart {
    TilePos offset;  // of its corner tile from the monument's origin, unrotated
    int part_id;
    int height;  // levels above the site
    int size;
    const PartClass* part_class;
};

using LayoutParts = std::span<const MonumentLayoutPart>;

// The parts that are buildings, the root first, and those that only cover ground. Empty without a layout.
LayoutParts layout_parts(int type);
LayoutParts layout_extra_parts(int type);

// Null for a building that is no monument part.
const MonumentLayoutPart* layout_entry_of_building(int building);

// Replace the type's layout. A file that is missing or faulty leaves it without parts.
bool load_layout_for_type(int type, std::string_view path);
bool read_layout_file(int type, std::string_view path);
bool read_layout_text(int type, std::string_view text);

// Where a square of this size lies after the monument is turned by 0..3 quarters.
TilePos rotated_position(TilePos offset, int size, int rotation);

// A layout at a place on the map.
struct MonumentSite {
    int type;
    TilePos origin;
    int rotation;

    TilePos point(TilePos offset) const { return origin + rotated_position(offset, 1, rotation); }
    TileRect area(const MonumentLayoutPart& part) const;

    // Calls visit(const MonumentLayoutPart&) for every part and then for every extra part.
    template <class Visit>
    void for_each_entry(Visit visit) const {
        for (const MonumentLayoutPart& part : layout_parts(type)) visit(part);
        for (const MonumentLayoutPart& part : layout_extra_parts(type)) visit(part);
    }
};

MonumentSite monument_site(int building);

}  // namespace orvo
