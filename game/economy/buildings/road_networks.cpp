#include "game/economy/buildings/road_networks.h"

#include <algorithm>
#include <vector>

#include "game/economy/city.h"
#include "game/map/grids.h"

namespace orvo {
namespace {

constexpr int kHighestNetworkId = 255;  // all further networks share it
constexpr int kStepsPerSegment = 31;

int next_segment = 1;  // numbers the stretches of the fill, for the debug display

bool continues_road(int tile) {
    const MovementClasses classes = grids.movement_classes[tile];
    return (classes & (MOVE_ROAD | MOVE_RAMP_ROAD)) || ((classes & MOVE_UNUSED) && terrain_has(tile, TERRAIN_RAMP));
}

void rank_network(RoadNetworkRank network) {
    auto& ranking = city.road_networks;
    RoadNetworkRank* place = std::find_if(ranking.begin(), ranking.end(),
                                          [&](const RoadNetworkRank& ranked) { return ranked.size < network.size; });
    if (place == ranking.end()) return;
    std::copy_backward(place, ranking.end() - 1, ranking.end());
    *place = network;
}

}  // namespace

int road_network_fill(int start_tile, int network_id) {
    int size = 0;
    const auto claim = [&](int tile) {
        grids.road_network[tile] = static_cast<std::uint8_t>(network_id);
        grids.road_fill_scratch[tile] = static_cast<std::uint8_t>(next_segment);
        ++size;
    };

    // The walk follows one branch to its end; the forks wait in the queue.
    std::vector<int> forks{start_tile};
    claim(start_tile);
    int branch_steps = 0;
    for (std::size_t next_fork = 0; next_fork < forks.size(); ++next_fork) {
        for (int tile = forks[next_fork]; tile >= 0;) {
            int ahead = -1;
            for (const int direction : kEdgeDirections) {
                const int neighbour = tile + direction_offsets[direction];
                if (grids.road_network[neighbour] || !continues_road(neighbour)) continue;
                claim(neighbour);
                if (ahead < 0) {
                    ahead = neighbour;
                } else {
                    forks.push_back(neighbour);
                }
            }
            if (ahead >= 0 && ++branch_steps % kStepsPerSegment == 0) ++next_segment;
            tile = ahead;
        }
    }
    return size;
}

void road_networks_update() {
    city.road_networks.fill({});
    grids.road_network.fill(0);
    grids.road_fill_scratch.fill(0);
    next_segment = 1;

    int network_id = 0;
    for_each_tile(whole_map(), [&](int, int, int tile) {
        if ((grids.terrain[tile] & (TERRAIN_ROAD | TERRAIN_WATER)) != TERRAIN_ROAD || grids.road_network[tile]) return;
        network_id = std::min(network_id + 1, kHighestNetworkId);
        rank_network({network_id, road_network_fill(tile, network_id)});
    });
}

}  // namespace orvo
