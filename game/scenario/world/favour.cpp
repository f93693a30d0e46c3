#include "game/scenario/world/favour.h"

namespace orvo {
namespace {

HistoryRole role_of(CityRelation relation) {
    switch (relation) {
        case RELATION_ALLY: return ROLE_ALLY;
        case RELATION_RIVAL: return ROLE_RIVAL;
        case RELATION_VASSAL: return ROLE_VASSAL;
        case RELATION_COLONY: return ROLE_COLONY;
        default: return ROLE_KINDRED;
    }
}

}  // namespace

void change_favour(WorldCity& place, int change, HistoryLine line) {
    add_city_favour(place, change);
    line.city = world_cities.id_of(place);
    line.favour_change = change;
    log_city_history(line);
}

void spread_favour(WorldCity& concerned, int own_change, const HistoryLine& line,
                   const std::function<int(CityRelation)>& others_change) {
    for (WorldCity& place : world_cities) {
        if (!place.used || !is_world_city_active(place)) continue;
        const CityRelation relation = get_city_relation(place);
        const bool own = &place == &concerned;
        HistoryLine told = line;
        told.role = own ? ROLE_CONCERNED : line.role != ROLE_CONCERNED ? line.role : role_of(relation);
        if (const int change = own ? own_change : others_change(relation)) change_favour(place, change, told);
    }
}

}  // namespace orvo
