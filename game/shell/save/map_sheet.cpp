// "Orvomaps.bmp" is an 8-bit picture on which a map maker can compare many maps at a glance.
#include "game/map/grids.h"
#include "game/shell/base/bmp.h"
#include "game/shell/base/files.h"
#include "game/shell/save/scenario_start.h"

namespace orvo {
namespace {

constexpr const char* kSheetFile = "Orvomaps.bmp";
constexpr int kSheetWidth = 1000;
// The sheet is worked on in a buffer of this size; a larger file is left alone.
constexpr std::size_t kSheetBufferBytes = 1'500'000;

// clang-format off
constexpr Slots<Point, 34> kPlaces = {{
    {2, 20}, {86, 20}, {179, 20}, {303, 20}, {426, 20}, {576, 20}, {740, 20}, {902, 20},
    {4, 164}, {143, 164}, {280, 164}, {417, 164}, {566, 164}, {703, 164}, {848, 164},
    {4, 334}, {131, 334}, {260, 334}, {387, 334}, {516, 334}, {643, 334}, {771, 334},
    {4, 540}, {168, 540}, {331, 540}, {496, 540}, {660, 540}, {824, 540},
    {4, 770}, {168, 770}, {331, 770}, {496, 770}, {660, 770}, {824, 770},
}};
// clang-format on

enum SheetColour : std::uint8_t {
    INK_GROUND = 2,
    INK_SECOND_GROUND = 3,
    INK_WATER = 4,
    INK_ROAD = 8,
    INK_TREES = 11,
    INK_ROCK = 16
};

constexpr std::uint8_t kSecondGroundBit = 0x20;

SheetColour colour_of(int tile) {
    switch (grids.terrain[tile]) {
        case TERRAIN_TREES: return INK_TREES;
        case TERRAIN_ROCK: return INK_ROCK;
        case TERRAIN_WATER: return INK_WATER;
        case TERRAIN_ROAD: return INK_ROAD;
        default: return grids.draw_bits[tile] & kSecondGroundBit ? INK_SECOND_GROUND : INK_GROUND;
    }
}

}  // namespace

void write_map_sheet_thumbnail(int slot) {
    auto sheet = read_file(kSheetFile, 0, kSheetBufferBytes + 1);
    if (sheet && sheet->size() > kSheetBufferBytes) return;
    const auto pixels = sheet ? bmp_pixel_offset(*sheet) : std::nullopt;
    if (!pixels || !kPlaces.holds(slot)) return;
    for_each_tile(whole_map(), [&](int x, int y, int tile) {
        const std::size_t position = *pixels + (kPlaces[slot].y + y) * kSheetWidth + kPlaces[slot].x + x;
        if (position < sheet->size()) (*sheet)[position] = colour_of(tile);
    });
    write_whole_file(kSheetFile, *sheet);
}

}  // namespace orvo
