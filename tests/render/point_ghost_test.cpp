#include "game/map/construction/tool.h"
#include "game/render/city/city_view.h"
#include "game/render/construction/ghost.h"
#include "game/shell/base/game_flags.h"
#include "game/ui/construction/map_points.h"
#include "tests/render/screen_test.h"
#include "tests/support/city_test.h"

namespace orvo {
namespace {

constexpr Pixel kGreenTint = 0x1FE3;
constexpr Pixel kRedTint = 0xF863;

class PointGhostTest : public CityTest {
protected:
    void TearDown() override { editor_active = false; }

    enum class Marker { None, Green, Red, Mixed };

    // Draws the ghost of the editor's tool over an empty screen and tells the colour that tinted it.
    static Marker marker_of(int type, TilePos pos) {
        editor_active = true;
        construction = {.build_type = type, .cursor_tile = tile_index(pos), .cursor_x = pos.x, .cursor_y = pos.y};
        center_view_on_tile(tile_index(pos));
        std::ranges::fill(screen_pixels(), kColourKey);
        draw_construction_preview();
        int drawn = 0, beyond_green = 0, beyond_red = 0;
        for (const Pixel pixel : screen_pixels()) {
            if (pixel == kColourKey) continue;
            ++drawn;
            beyond_green += (pixel & ~kGreenTint) != 0;
            beyond_red += (pixel & ~kRedTint) != 0;
        }
        if (drawn == 0) return Marker::None;
        if (beyond_green == 0) return Marker::Green;
        return beyond_red == 0 ? Marker::Red : Marker::Mixed;
    }
};

// The entry and exit belong at the edge: the ghost shows a tile green wherever a click there would set the point.
TEST_F(PointGhostTest, AnEntryPointsGhostIsGreenWhereAClickSetsIt) {
    // A row whose first playable tile the view can be centred on.
    const int row = kMapSide / 4;
    const int first = row_first_x[row];
    for (const int depth : {0, 1, 2, 3, 6}) {
        SCOPED_TRACE(depth);
        const TilePos pos = {first + depth, row};
        const Marker marker = marker_of(BUILD_MAP_ENTRY_POINT, pos);
        const bool settable = place_map_point(pos);
        EXPECT_EQ(settable, depth < 4);
        EXPECT_EQ(marker, settable ? Marker::Green : Marker::Red);
    }
}

}  // namespace
}  // namespace orvo
