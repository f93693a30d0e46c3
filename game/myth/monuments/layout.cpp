#include "game/myth/monuments/layout.h"

#include <charconv>
#include <vector>

#include "game/myth/monuments/part_model.h"
#include "game/shell/base/files.h"

namespace orvo {
namespace {

struct MonumentLayout {
    std::vector<MonumentLayoutPart> parts;
    std::vector<MonumentLayoutPart> extra_parts;
};

struct LayoutFile {
    BuildingType type;
    std::string_view path;
};

constexpr LayoutFile kLayoutFiles[] = {
    {BUILD_PLAIN_MONUMENT, "Model\\Sanctuary.txt"},
    {BUILD_PALACE, "Model\\Palace.txt"},
    {BUILD_LARGE_SANC_ORVO, "Model\\Sanctuary_ORVO.txt"},
    {BUILD_LARGE_SANC_POSEIDON, "Model\\Sanctuary_POSEIDON.txt"},
    {BUILD_LARGE_SANC_DEMETER, "Model\\Sanctuary_DEMETER.txt"},
    {BUILD_LARGE_SANC_APOLLO, "Model\\Sanctuary_APOLLO.txt"},
    {BUILD_LARGE_SANC_ARTEMIS, "Model\\Sanctuary_ARTEMIS.txt"},
    {BUILD_LARGE_SANC_ARES, "Model\\Sanctuary_ARES.txt"},
    {BUILD_LARGE_SANC_APHRODITE, "Model\\Sanctuary_APHRODITE.txt"},
    {BUILD_LARGE_SANC_HERMES, "Model\\Sanctuary_HERMES.txt"},
    {BUILD_LARGE_SANC_ATHENA, "Model\\Sanctuary_ATHENA.txt"},
    {BUILD_LARGE_SANC_HEPHAISTOS, "Model\\Sanctuary_HEPHAISTOS.txt"},
    {BUILD_LARGE_SANC_DIONYSUS, "Model\\Sanctuary_DIONYSUS.txt"},
    {BUILD_LARGE_SANC_HADES, "Model\\Sanctuary_HADES.txt"},
};

// By building type.
Slots<MonumentLayout, kBuildingTypeCount> layouts;

// A number farther from 0 than this cannot place a part on any map, and would take the sums and pixel offsets of its
// positions beyond 32 bits; such a record is faulty.
constexpr std::int32_t kFarthestLayoutNumber = 1 << 24;

// Four numbers with commas between them. Blanks may come before a number, but not before a comma.
std::optional<MonumentLayoutPart> parse_record(std::string_view text) {
    std::array<std::int32_t, 4> values{};
    for (std::int32_t& value : values) {
        if (&value != values.data()) {
            if (!text.starts_with(',')) return std::nullopt;
            text.remove_prefix(1);
        }
        text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n+"), text.size()));
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc{} || value < -kFarthestLayoutNumber || value > kFarthestLayoutNumber)
            return std::nullopt;
        text.remove_prefix(end - text.data());
    }
    const auto [x, y, part_id, height] = values;
    const auto model = part_model(part_id);
    if (!model) return std::nullopt;
    return MonumentLayoutPart{{x, y}, part_id, height, part_size_of_part(part_id), &model->part_class()};
}

}  // namespace

bool read_layout_text(int type, std::string_view text) {
    if (!is_monument_type(type)) return false;
    layouts[type] = {};
    MonumentLayout layout;
    for (std::size_t at = text.find('{'); at != std::string_view::npos; at = text.find('{', at + 1)) {
        const auto part = parse_record(text.substr(at + 1));
        if (!part) return false;
        (part->part_id >= PART_GROUNDS ? layout.extra_parts : layout.parts).push_back(*part);
    }
    layouts[type] = std::move(layout);
    return true;
}

bool read_layout_file(int type, std::string_view path) {
    const std::optional<std::string> text = read_text_file(path);
    return read_layout_text(type, text.value_or("")) && text;
}

// Layouts are kept by type, so every monument type has room for one and any other type is refused by the reader.
bool load_layout_for_type(int type, std::string_view path) { return read_layout_file(type, path); }

bool load_monuments() {
    bool all_read = true;
    for (const LayoutFile& file : kLayoutFiles) all_read &= load_layout_for_type(file.type, file.path);
    // A part without a model file has no phases to read and counts as not read.
    for (int part_id = 0; part_id <= PART_LAST; ++part_id) all_read &= part_model(part_id)->load_phase_file();
    return all_read;
}

bool is_monument_type(int type) {
    return is_large_sanctuary_type(type) || type == BUILD_PALACE || type == BUILD_PLAIN_MONUMENT;
}

int monument_god_index(int building) {
    const int type = buildings[building].type;
    return is_large_sanctuary_type(type) ? type - BUILD_LARGE_SANC_ORVO : -1;
}

LayoutParts layout_parts(int type) { return layouts[type].parts; }
LayoutParts layout_extra_parts(int type) { return layouts[type].extra_parts; }
int monument_layout_part_count(int type) { return static_cast<int>(layout_parts(type).size()); }
int monument_extra_part_count(int type) { return static_cast<int>(layout_extra_parts(type).size()); }
int monument_root(int building) { return building - buildings[building].sub_type; }

const MonumentLayoutPart* layout_entry_of_building(int building) {
    const Building& part = buildings[building];
    const LayoutParts parts = layout_parts(part.type);
    return static_cast<std::size_t>(part.sub_type) < parts.size() ? &parts[part.sub_type] : nullptr;
}

TilePos rotated_position(TilePos offset, int size, int rotation) {
    const int far_x = 1 - offset.x - size;
    const int far_y = 1 - offset.y - size;
    switch (rotation) {
        case 0: return offset;
        case 1: return {offset.y, far_x};
        case 2: return {far_x, far_y};
        default: return {far_y, offset.x};
    }
}

TileRect MonumentSite::area(const MonumentLayoutPart& part) const {
    const TilePos corner = origin + rotated_position(part.offset, part.size, rotation);
    return TileRect::square(corner.x, corner.y, part.size);
}

MonumentSite monument_site(int building) {
    const Building& root = buildings[monument_root(building)];
    MonumentSite site{buildings[building].type, root.pos(), root.rotation};
    const LayoutParts parts = layout_parts(site.type);
    if (!parts.empty()) site.origin = root.pos() - rotated_position(parts[0].offset, parts[0].size, root.rotation);
    return site;
}

TilePos monument_origin_tile(int building) { return monument_site(building).origin; }

TileRect monument_bounds_at(int type, int x, int y, int rotation) {
    const MonumentSite site{type, {x, y}, rotation};
    TileRect bounds{map_width - 1, map_height - 1, 0, 0};
    site.for_each_entry([&](const MonumentLayoutPart& part) {
        const TileRect area = site.area(part);
        bounds = {std::min(bounds.x0, area.x0), std::min(bounds.y0, area.y0), std::max(bounds.x1, area.x1),
                  std::max(bounds.y1, area.y1)};
    });
    return bounds;
}

TileRect monument_bounds(int building) {
    const MonumentSite site = monument_site(building);
    return monument_bounds_at(site.type, site.origin.x, site.origin.y, site.rotation);
}

}  // namespace orvo
