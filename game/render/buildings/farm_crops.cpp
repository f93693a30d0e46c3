#include "game/render/buildings/farm_crops.h"

#include "game/economy/farms/farms.h"
#include "game/render/city/geometry.h"
#include "game/render/draw/sprites.h"

namespace orvo {

void draw_farm_crops(int farm_id, int x, int y) {
    // The plots lie along the two front edges. Each is given by half cells and rows from the topmost tile.
    constexpr Point kPlots[kFarmPlotCount] = {{-2, 2}, {-1, 3}, {0, 4}, {1, 3}, {2, 2}};
    constexpr int kBackToFront[kFarmPlotCount] = {0, 4, 1, 3, 2};
    for (const int plot : kBackToFront) {
        const int image = farm_plot_image(farm_id, plot);
        const Point at{x + kHalfCellWidth * kPlots[plot].x, y + kRowHeight * kPlots[plot].y};
        draw_sprite_facing(image, at, is_view_mirrored());
        draw_tile_top_facing(image, at, is_view_mirrored());
    }
}

}  // namespace orvo
