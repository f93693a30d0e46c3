#include "content/maps/world_kit.h"

#include <stdexcept>
#include <string>

#include "game/myth/army/invasion/army_spawning.h"
#include "game/scenario/events/event_list.h"
#include "game/shell/base/text_store.h"

namespace orvo::maps {

namespace {

constexpr int kHome = 0;  // the slot and the index of the player's city
constexpr int kLabelWidth = 90;
constexpr int kLabelHeight = 20;
constexpr int kTributePerWealth = 150;
constexpr int kInvasionWarningMonths = 24;
constexpr int kMonsterWarningMonths = 12;

int index_of(TextGroup group, std::string_view text) {
    for (int index = 0; index < text_group_count(group); ++index) {
        if (text == text_peek(group, index)) return index;
    }
    throw std::runtime_error("the string table lacks " + std::string(text));
}

WorldMapSlot& add_slot(WorldSlotKind kind, int target, Point at) {
    WorldMapSlot& slot = world_slots[count_world_map_slots()];
    slot.kind = kind;
    slot.state = kSlotPlaced;
    slot.target = target;
    slot.x = at.x;
    slot.y = at.y;
    return slot;
}

void list_wares(WorldCity& place, Slots<std::uint8_t, 4>& list, std::initializer_list<Ware> wares) {
    int entry = 0;
    for (const Ware& ware : wares) {
        list[entry++] = ware.good;
        place.quantity[ware.good] = ware.loads;
    }
}

void lay_route(int to, const CityDescription& description) {
    WorldRoute& route = *first_free_world_route();
    const auto add_node = [&](Point at) {
        route.nodes[route.node_count].x = at.x;
        route.nodes[route.node_count++].y = at.y;
    };
    route.used = 1;
    route.city_a = kHome;
    route.city_b = to;
    route.route_type = description.route;
    route.step = 8;
    add_node({world_slots[kHome].x, world_slots[kHome].y});
    for (const Point at : description.via) add_node(at);
    add_node(description.at);
    get_world_route_length(route);
}

}  // namespace

void place_player_city(std::string_view name, Point at) {
    world_slots[kHome].x = at.x;
    world_slots[kHome].y = at.y;
    world_cities[kHome].name = index_of(TextGroup::CityNames, name);
    world_cities[kHome].favour = kNeutralFavour;
}

int add_city(const CityDescription& description) {
    int index = 0;
    while (world_cities[index].used) ++index;
    if (!world_cities.holds(index)) throw std::runtime_error("the world is full");
    WorldCity& place = world_cities[index] = {};
    place.used = place.shown = place.trade_open = place.routes_shown = 1;
    place.name = index_of(TextGroup::CityNames, description.name);
    place.character = index_of(TextGroup::Leaders, description.leader);
    place.kind = description.kind;
    place.status = description.status;
    place.picture = description.people;
    place.wealth = description.wealth;
    place.military = description.military;
    place.favour = description.favour;
    place.tribute_item = place.demand_item = ITEM_MONEY;
    place.tribute_amount = place.demand_base = kTributePerWealth * place.wealth;
    place.tribute_mode = place.status == STATUS_VASSAL ? TRIBUTE_PAYS : TRIBUTE_NONE;
    list_wares(place, place.buy_list, description.buys);
    list_wares(place, place.sell_list, description.sells);
    add_slot(SLOT_CITY, index, description.at);
    lay_route(index, description);
    return index;
}

void add_label(std::string_view text, Point at) {
    WorldMapSlot& slot = add_slot(SLOT_LABEL, index_of(TextGroup::MapLabels, text), at - Point{kLabelWidth / 2, 0});
    slot.width = kLabelWidth;
    slot.height = kLabelHeight;
}

void finish_world() {
    count_world_map_slots();
    refresh_world_slot_images();
    build_all_world_routes();
    rebuild_world_cities_from_slots();
}

ScenarioEvent& schedule(EventKind kind, int year, int month, int place) {
    ScenarioEvent* event = add_event(true);
    if (!event) throw std::runtime_error("the event list is full");
    event->kind = kind;
    event->flags = 0;
    event->year_spec = ValueSpec::single(year);
    event->start_month = month;
    set_event_city(*event, place);
    return *event;
}

ScenarioEvent& schedule(EventKind kind, int year, int month, int place, int item, int amount) {
    ScenarioEvent& event = schedule(kind, year, month, place);
    event.subtype_spec = ValueSpec::single(item);
    event.amount_spec = ValueSpec::single(amount);
    return event;
}

void ask(ScenarioEvent& request, RequestType type, int months) {
    request.type = type;
    request.months_allowed = months;
}

ScenarioEvent& schedule_invasion(int year, int month, int invader, int point, int soldiers) {
    ScenarioEvent& invasion = schedule(EVENT_INVASION, year, month, point, 1, soldiers);
    invasion.target_spec = ValueSpec::single(invader);
    invasion.months_allowed = kInvasionWarningMonths;
    invasion.myth_handle = kRandomTargetPreference;
    return invasion;
}

ScenarioEvent& schedule_monster(int year, int month, int role, MonsterEventType type, int aggression,
                                const std::array<TargetCategory, 3>& targets) {
    ScenarioEvent& monster = schedule(EVENT_MONSTER, year, month, 0, role, 1);
    monster.type = type;
    monster.months_allowed = kMonsterWarningMonths;
    monster.monster_aggression = aggression;
    monster.myth_handle = targets[0];
    monster.monster_second_target = targets[1];
    monster.monster_third_target = targets[2];
    return monster;
}

void repeat(ScenarioEvent& event, int least, int most) {
    event.flags = EVENT_FLAG_REPEATING;
    event.year_spec = ValueSpec::range(least, most + 1);
}

void add_goal(GoalKind kind, int p1, int p2) {
    if (goal_list.size() == kMaxGoals) throw std::runtime_error("there are too many goals");
    goal_list.goals[goal_list.count++] = {kind, p1, p2, 0, 0, 0, {}};
}

}  // namespace orvo::maps
