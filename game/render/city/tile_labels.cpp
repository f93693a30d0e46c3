#include "game/render/city/tile_labels.h"

#include <cstdlib>

#include "game/figures/tile_chains.h"
#include "game/shell/base/settings.h"
#include "game/shell/text/draw_text.h"

namespace orvo {
namespace {

constexpr Point kLabelOffset{24, 10};
constexpr int kLabelledTrail = 7;

template <auto MapGrids::*grid>
int grid_value(int tile) {
    return static_cast<int>((grids.*grid)[tile]);
}

template <auto Building::*field>
int building_value(int tile) {
    return buildings[grids.building_id[tile]].*field;
}

int trail_value(int tile) { return get_service_trail(kLabelledTrail, tile); }

// By `label_grid_selector`.
constexpr Slots<int (*)(int), 28> kLabelSources{{
    grid_value<&MapGrids::building_id>,       grid_value<&MapGrids::terrain>,
    grid_value<&MapGrids::tile_marks>,        grid_value<&MapGrids::terrain_image>,
    grid_value<&MapGrids::draw_bits>,         grid_value<&MapGrids::info_mark>,
    grid_value<&MapGrids::random_byte>,       grid_value<&MapGrids::first_figure>,
    grid_value<&MapGrids::structure_piece>,   grid_value<&MapGrids::movement_classes>,
    grid_value<&MapGrids::route_distance>,    building_value<&Building::has_water>,
    building_value<&Building::access>,        building_value<&Building::entry_distance>,
    building_value<&Building::damage>,        building_value<&Building::pop>,
    grid_value<&MapGrids::desirability>,      grid_value<&MapGrids::paint_lock>,
    grid_value<&MapGrids::ship_water>,        grid_value<&MapGrids::passability>,
    grid_value<&MapGrids::wall_damage>,       count_figures_on_tile,
    grid_value<&MapGrids::rubble_type>,       grid_value<&MapGrids::search_scratch>,
    grid_value<&MapGrids::wall_walk>,         grid_value<&MapGrids::road_network>,
    grid_value<&MapGrids::road_fill_scratch>, trail_value,
}};

}  // namespace

void draw_tile_label(const ViewCell& cell) {
    const auto source = kLabelSources[settings.label_grid_selector];
    const int value = source ? source(cell.tile) : 0;
    if (value == 0) return;
    const Point at = cell.at + kLabelOffset;
    const auto magnitude = static_cast<int>(std::llabs(value));
    draw_number(magnitude, ' ', " ", at.x, at.y, Font::Plain, value < 0 ? kRed : kWhite);
}

}  // namespace orvo
