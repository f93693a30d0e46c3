#include "tools/drive/survey.h"

#include <algorithm>
#include <cstdio>

#include "game/map/grids.h"

namespace drive {
namespace {

using namespace orvo;

struct TileKind {
    std::string_view name;
    char letter;
    TerrainFlags flags;

    bool fits(int tile) const { return (grids.terrain[tile] & flags) == flags; }
};

// The first that fits counts.
constexpr TileKind kTileKinds[] = {
    {"outside", ' ', TERRAIN_OUTSIDE_MAP},
    {"lava", 'L', TERRAIN_LAVA},
    {"building", 'B', TERRAIN_BUILDING},
    {"gate", 'G', TERRAIN_GATE},
    {"wall", 'W', TERRAIN_WALL},
    {"road", '+', TERRAIN_ROAD},
    {"water", '~', TERRAIN_WATER},
    {"crack", 'x', TERRAIN_QUAKE_ZONE | TERRAIN_ROCK},
    {"crag", 'R', TERRAIN_CLIFF_ROCK},
    {"copper", 'c', TERRAIN_COPPER_ROCK},
    {"silver", 's', TERRAIN_SILVER_ROCK},
    {"rock", 'r', TERRAIN_ROCK},
    {"marble", 'm', TERRAIN_REGROWING},
    {"trees", 'T', TERRAIN_TREES},
    {"slope", '/', TERRAIN_CLIFF_RAMP},
    {"ramp", '=', TERRAIN_RAMP},
    {"cliff", '^', TERRAIN_BLOCKED},
    {"rubble", '%', TERRAIN_RUBBLE},
    {"garden", '*', TERRAIN_GARDEN},
    {"marsh", ';', TERRAIN_MARSH},
    {"beach", ':', TERRAIN_BEACH},
    {"meadow", '"', TERRAIN_MEADOW},
    {"open", '.', 0},
};

const TileKind& kind_of(int tile) {
    return *std::ranges::find_if(kTileKinds, [tile](const TileKind& kind) { return kind.fits(tile); });
}

}  // namespace

void survey(const Line& line) {
    const TileRect area = TileRect{line.integer(1), line.integer(2), line.integer(3), line.integer(4)}.clamped();
    std::printf("    ");
    for (int x = area.x0; x <= area.x1; ++x) std::putchar(x % 10 ? ' ' : '0' + x / 10 % 10);
    for_each_tile(area, [&](int x, int y, int tile) {
        if (x == area.x0) std::printf("\n%3d ", y);
        std::putchar(kind_of(tile).letter);
    });
    std::putchar('\n');
}

int count_tiles(const std::string& kind) {
    if (std::ranges::find(kTileKinds, kind, &TileKind::name) == std::end(kTileKinds))
        throw ScriptError("no such kind of tile: " + kind);
    int count = 0;
    for_each_tile(whole_map(), [&](int, int, int tile) { count += kind_of(tile).name == kind; });
    return count;
}

}  // namespace drive
