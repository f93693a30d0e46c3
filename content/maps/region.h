#pragma once

#include <bitset>
#include <initializer_list>

#include "game/map/map_geometry.h"

namespace orvo::maps {

// A set of tiles of the current map. Landscapes are composed of these: `(blob(...) | blob(...)) - sea.grown(2)`.
class Region {
public:
    // The tiles for which `test(x, y)` holds.
    template <class Test>
    static Region where(Test test) {
        Region region;
        for_each_tile(whole_map(), [&](int x, int y, int tile) { region.tiles_[tile] = test(x, y); });
        return region;
    }

    bool contains(int x, int y) const { return is_on_map(x, y) && tiles_[tile_index(x, y)]; }

    friend Region operator|(Region a, const Region& b) { return a.tiles_ |= b.tiles_, a; }
    friend Region operator&(Region a, const Region& b) { return a.tiles_ &= b.tiles_, a; }
    friend Region operator-(Region a, const Region& b) { return a.tiles_ &= ~b.tiles_, a; }

    Region grown(int tiles) const;
    Region shrunk(int tiles) const;
    // Without the specks, spurs and gaps that are less than three tiles wide.
    Region rounded() const;

private:
    std::bitset<kGridCells> tiles_;
};

// Smooth noise, 0..1, whose features are about `scale` tiles across. Each seed gives another pattern.
double noise(double x, double y, double scale, int seed);

Region everywhere();
Region box(TileRect rect);
// A disc with a ragged rim.
Region blob(TilePos centre, double radius);
// A winding band through the points.
Region band(std::initializer_list<TilePos> points, double width);
// Scattered patches about `scale` tiles across, which cover more of the map as `share` goes from 0 to 1.
Region patches(double scale, double share, int seed);

}  // namespace orvo::maps
