#include "tools/drive/map_clicks.h"

#include "game/economy/building.h"
#include "game/figures/figure_table.h"
#include "game/map/grids.h"
#include "game/render/city/geometry.h"
#include "game/scenario/messages/advice.h"
#include "tools/drive/gestures.h"

namespace drive {
namespace {

using namespace orvo;
using platform::MouseButton;

void look_and_click(int tile, MouseButton button) {
    center_view_on_tile(tile);
    wait_frames(1);
    steps.push_back([=] {
        const Point centre{kTileWidth / 2, kTileHeight / 2 - kPixelsPerHeightLevel * grids.height[tile]};
        click(tile_to_screen(tile_x(tile), tile_y(tile)) + centre, button);
    });
}

// The tile of the first figure or building of a type, or 0.
int tile_of_first(const std::string& type) {
    for (const Figure& figure : all_figures()) {
        if (figure.is_alive() && type == figure_type_info(figure.type).name) return figure.grid_index;
    }
    for (const Building& building : buildings) {
        if (building.in_use_or_new() && type == building_type_name(building.type)) return building.tile_index;
    }
    return 0;
}

void click_first(const std::string& type, MouseButton button) {
    const int tile = tile_of_first(type);
    tile ? look_and_click(tile, button) : fail("there is no " + type);
}

int tile_named(const Line& line) { return tile_index(line.integer(1), line.integer(2)); }

}  // namespace

void click_tile(const Line& line) { look_and_click(tile_named(line), MouseButton::Left); }
void click_figure(const Line& line) { click_first(line.word(1), MouseButton::Left); }

void inspect(const Line& line) {
    layout_popup_messages();
    line.words.size() > 2 ? look_and_click(tile_named(line), MouseButton::Right)
                          : click_first(line.word(1), MouseButton::Right);
}

}  // namespace drive
