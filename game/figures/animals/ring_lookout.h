#pragma once

#include "game/figures/tile_chains.h"
#include "game/map/rings.h"

namespace orvo {

// The first figure that passes test(const Figure&) in the square rings `first` to `last` around a tile, or null.
// Ring 0 is the tile itself.
template <class Test>
Figure* find_figure_in_rings(TilePos centre, int first, int last, Test test) {
    constexpr TilePos kCentre[] = {{0, 0}};
    for (int ring = first; ring <= last; ++ring) {
        for (const TilePos step : ring == 0 ? std::span<const TilePos>(kCentre) : square_ring(ring)) {
            const TilePos place = centre + step;
            if (!is_on_map(place.x, place.y)) continue;
            for (Figure& figure : figures_on_tile(tile_index(place))) {
                if (test(figure)) return &figure;
            }
        }
    }
    return nullptr;
}

}  // namespace orvo
