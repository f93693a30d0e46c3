#pragma once

#include "game/figures/figure.h"

// Every tile keeps a chain of the figures that stand on it.

namespace orvo {

// The figures of a chain: `for (Figure& figure : figures_on_tile(tile))`. The walk ends even on a damaged chain, and
// the loop's body may take the present figure off the tile.
class FigureChain {
public:
    explicit FigureChain(int first) { move_to(first); }

    FigureChain begin() const { return *this; }
    std::nullptr_t end() const { return nullptr; }
    bool operator!=(std::nullptr_t) const { return id_ > 0 && id_ < kMaxFigures && links_ <= kMaxFigures; }
    Figure& operator*() const { return figures[id_]; }
    void operator++() { move_to(next_ == id_ ? 0 : next_); }

private:
    void move_to(int id) {
        id_ = id;
        next_ = id > 0 ? figures[id].next_on_tile : 0;
        ++links_;
    }

    int id_ = 0;
    int next_ = 0;
    int links_ = 0;
};

FigureChain figures_on_tile(int tile);

void link_figure_on_tile(int id);
void unlink_figure_from_tile(int id);

// Takes it out of the chain of `grid_index` itself, which for an effect is not the tile that the view assigns.
void unlink_figure_from_raw_tile(int id);

// Sets `x`, `y` and `grid_index`, and changes chains.
void move_figure_to_tile(Figure& figure, TilePos to);

// Cuts a loop in the chain that runs on from the figure.
void repair_figure_chain(int id);

int count_figures_on_tile(int tile);

// The company of the first player soldier or standard on the tile, or 0.
int tile_first_soldier_company(int tile);
// The company whose standard stands on the tile, or 0.
int tile_standard_company(int tile);
int tile_first_trireme(int tile);

// The first figure on the tile that the player's soldiers attack, or 0.
int tile_first_enemy(int tile);

// The first figure on the tile that enemies attack, or 0.
int tile_first_friendly(int tile);

int figure_tile_first_enemy(int id);
int figure_tile_first_friendly(int id);

// The building in use on the figure's tile, or 0.
int figure_tile_building(int id);

// Whether an enemy soldier or ship is within 12 tiles of either point.
bool enemy_soldiers_near(int x1, int y1, int x2, int y2);

}  // namespace orvo
