#include "game/economy/farms/growers.h"

#include <algorithm>

#include "game/economy/city.h"
#include "game/economy/farms/farms.h"
#include "game/economy/sorted_node_pool.h"
#include "game/economy/walkers/spawning.h"
#include "game/figures/routes.h"
#include "game/map/routes/route_search.h"
#include "game/myth/gods/god.h"

namespace orvo {
namespace {

constexpr ByStaffing kDelays{32, 16, 8, 4, 1};
constexpr ByStaffing kMostGrowers{0, 1, 2, 3, 4};
constexpr int kTreesPerTender = 4;
constexpr int kTendingDays = 160;
constexpr int kFruitStock = 500;
constexpr int kFirstWait = 30;  // ticks; each further grower waits a little longer
constexpr int kFurtherWait = 10;

bool is_ripe(const Building& tree) { return (tree.harvest & kRipeBit) != 0; }

// A tree whose fruit the city wants.
bool is_wanted(const Building& tree) { return is_orchard_tree_type(tree.type) && !city.production_off[tree.good]; }

// A tree whose fruit the city wants and no curse holds back.
bool is_worked(const Building& tree) { return is_wanted(tree) && !walker_ban_days[tree.type]; }

std::int16_t& fruit_stock(Building& orchard, const Building& tree) {
    return tree.type == BUILD_OLIVE_TREE ? orchard.goods : orchard.second_goods;
}

// Orchards flood from the same two places every few days, mostly over a map that has not changed.
void flood_from(TilePos start) { flood_remembered(OVER_LAND | MOVE_SLOPE, start.x, start.y); }
int distance_to(const Building& tree) { return grids.route_distance[tree.tile_index]; }

// A picker takes over another grower's tree only when he has less far to go.
int distance_of_assigned_grower(const Building& tree) {
    const Figure& grower = figures[tree.agent];
    return tree.agent ? grower.route_length - grower.route_step : INT32_MAX;
}

// The nearest ripe tree from this id on for a new picker, by the distances of the last flood.
Building* orchard_best_ripe_tree(int first_id) {
    Building* best = nullptr;
    for (int id = first_id; id <= highest_building_id && id < kBuildingCount; ++id) {
        Building& tree = buildings[id];
        if (!tree.in_use() || !is_wanted(tree) || !is_ripe(tree) || distance_to(tree) <= 0) continue;
        if (tree.progress == 0) {
            tree.harvest &= ~kRipeBit;
            continue;
        }
        if (distance_to(tree) >= distance_of_assigned_grower(tree)) continue;
        if (!best || distance_to(tree) < distance_to(*best)) best = &tree;
    }
    return best;
}

// The free trees, those first that are near and were tended long ago.
SortedNodePool orchard_trees_to_tend() {
    SortedNodePool trees;
    for_each_building([&](const Building& tree) {
        if (!is_orchard_tree_type(tree.type) || tree.agent || is_ripe(tree) || distance_to(tree) <= 0) return;
        trees.insert(distance_to(tree) + (tree.harvest & kTendingMask) / 2, building_id_of(tree));
    });
    return trees;
}

// The first tree from this id on that is assigned to the grower, or 0.
int find_tree_of_grower(int grower_id, int first_id) {
    for (int id = std::max(first_id, 1); id <= highest_building_id && id < kBuildingCount; ++id) {
        if (buildings[id].in_use() && buildings[id].agent == grower_id && is_worked(buildings[id])) return id;
    }
    return 0;
}

void head_home(Figure& grower, GrowerAction action) {
    grower.set_destination(buildings[grower.agent_for].road_tile());
    grower.action = action;
}

void head_for_tree(Figure& grower, int tree_id, GrowerAction action) {
    release_route_slot(grower.id());
    if (!tree_id) return head_home(grower, GrowerAction::GoingHome);
    grower.set_destination(buildings[tree_id].pos());
    grower.destination_building = static_cast<std::int16_t>(tree_id);
    grower.action = action;
}

Figure* send_grower(Building& orchard, GrowerAction action, int sent_before) {
    Figure* grower = send_walker(orchard, FIG_GROWER, orchard.road_tile(), action);
    if (!grower) return nullptr;
    grower->action_timer = static_cast<std::int16_t>(kFirstWait + kFurtherWait * sent_before);
    ++orchard.figures_out;
    return grower;
}

// Returns false when the orchard has sent all that it may, or could send no more.
bool send_pickers(Building& orchard, int most, int& sent) {
    // A tree that cannot be picked now is passed over with the trees before it: the next search starts after it.
    for (int first_id = 1;;) {
        Building* tree = orchard_best_ripe_tree(first_id);
        if (!tree) return true;
        if (walker_ban_days[tree->type] || fruit_stock(orchard, *tree) >= kFruitStock) {
            first_id = building_id_of(*tree) + 1;
            continue;
        }
        if (orchard.figures_out >= most) return false;
        const Figure* picker = send_grower(orchard, GrowerAction::NextTreeToPick, sent);
        if (!picker) return false;
        ++sent;
        const int relieved = tree->agent;
        tree->agent = id_of(*picker);
        if (relieved) grower_next_ripe_tree(relieved);
    }
}

// One tender sees to up to four trees, and only while none of the orchard's growers is out.
void send_tenders(Building& orchard, int sent) {
    const SortedNodePool trees = orchard_trees_to_tend();
    const Figure* tender = nullptr;
    int trees_left = 0;
    for (const SortedNodePool::Node& node : trees.nodes().first(std::min(trees.size(), kTreesPerTender))) {
        Building& tree = buildings[node.value];
        if (!is_worked(tree)) continue;
        if (trees_left > 0) {
            tree.agent = id_of(*tender);
            --trees_left;
            continue;
        }
        if (orchard.figures_out > 0) return;
        tender = send_grower(orchard, GrowerAction::NextTreeToTend, sent);
        if (!tender) continue;
        tree.agent = id_of(*tender);
        trees_left = kTreesPerTender - 1;
    }
}

// The tree at which the grower stands; null when it has been cleared meanwhile.
Building* tree_of(const Figure& grower) {
    Building& tree = buildings[grower.destination_building];
    return is_orchard_tree_type(tree.type) ? &tree : nullptr;
}

}  // namespace

bool orchard_send_growers(int orchard_id, int staffing) {
    Building& orchard = buildings[orchard_id];
    if (staffing <= 0 || !interval_passed(orchard, kDelays.at(staffing))) return false;
    const int most = kMostGrowers.at(staffing);
    if (orchard.figures_out >= most) return true;

    // Ripe trees are weighed by their distance from the orchard itself, trees to tend by that from its road. An
    // orchard hemmed in on its north and west sides has no way out from its corner; its road serves for both then.
    int sent = 0;
    flood_from(orchard.pos());
    if (grids.route_distance[tile_index(orchard.road_tile())] <= 0) flood_from(orchard.road_tile());
    if (!send_pickers(orchard, most, sent)) return true;
    flood_from(orchard.road_tile());
    send_tenders(orchard, sent);
    return true;
}

void orchard_forget_grower(int grower_id) {
    for_each_building([&](Building& tree) {
        if (is_orchard_tree_type(tree.type) && tree.agent == grower_id) tree.agent = 0;
    });
}

void grower_next_tree(int grower_id) {
    Figure& grower = figures[grower_id];
    head_for_tree(grower, find_tree_of_grower(grower_id, grower.destination_building + 1), GrowerAction::WalkingToTend);
}

void grower_next_ripe_tree(int grower_id) {
    head_for_tree(figures[grower_id], find_tree_of_grower(grower_id, 1), GrowerAction::WalkingToPick);
}

void grower_tend_wait(int grower_id) {
    Figure& grower = figures[grower_id];
    if (--grower.action_timer > 0) return;
    grower.action = GrowerAction::NextTreeToTend;
    if (Building* tree = tree_of(grower)) {
        tree->harvest = static_cast<std::uint16_t>((tree->harvest & kRipeBit) | kTendingDays);
        tree->agent = 0;
    }
}

void grower_pick_wait(int grower_id) {
    Figure& grower = figures[grower_id];
    if (--grower.action_timer > 0) return;
    if (Building* tree = tree_of(grower); tree && is_ripe(*tree)) {
        grower.trade_byte = static_cast<std::uint8_t>(farm_progress_percent(building_id_of(*tree)));
        tree->harvest &= ~kRipeBit;
        tree->progress = tree->agent = 0;
    }
    head_home(grower, GrowerAction::CarryingFruit);
}

void grower_deliver_fruit(int grower_id) {
    const Figure& grower = figures[grower_id];
    const Building& tree = buildings[grower.destination_building];
    std::int16_t& stock = fruit_stock(buildings[grower.agent_for], tree);
    stock = static_cast<std::int16_t>(std::min(stock + grower.trade_byte, kFruitStock));
    city.goods_this_year[tree.type == BUILD_OLIVE_TREE ? GOOD_OLIVES : GOOD_GRAPES] += grower.trade_byte;
}

}  // namespace orvo
