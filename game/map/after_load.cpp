#include "game/map/after_load.h"

#include <bitset>

#include "game/economy/building.h"
#include "game/economy/buildings/type_info.h"
#include "game/figures/figure.h"
#include "game/map/construction/building_setup.h"
#include "game/map/construction/linear_structure.h"

namespace orvo {

namespace {

void restore_building_images() {
    for (int id = 1; id < kBuildingCount; ++id) {
        const Building& building = buildings[id];
        if (building.state == BuildingState::Free || building.state == BuildingState::Destroyed) continue;
        set_building_footprint_images(building.type, id, building.x, building.y, building_type_info(building.type).size,
                                      false, false);
    }
}

// Cuts the link that closes a loop, or that names no figure.
void mend_chain_from(int first) {
    std::bitset<kMaxFigures> seen;
    for (int id = first; id != 0; id = figures[id].next_on_tile) {
        seen.set(id);
        const int next = figures[id].next_on_tile;
        if (!figures.holds(next) || seen.test(next)) figures[id].next_on_tile = 0;
    }
}

}  // namespace

void rebuild_map_after_load() {
    restore_building_images();
    boulevard.refresh();
    avenue.refresh();
    for (const Figure& figure : all_figures()) {
        if (!figure.is_free()) mend_chain_from(figure.id());
    }
}

}  // namespace orvo
