#include "game/economy/buildings/type_info.h"
#include "game/economy/models.h"
#include "game/economy/people/population.h"
#include "game/myth/gods/god_routine.h"
#include "game/myth/gods/sanctuary.h"
#include "game/shell/base/hooks/effects.h"
#include "game/shell/base/hooks/sound.h"
#include "game/shell/base/random.h"

namespace orvo {
namespace {

constexpr int kLookAheadSteps = 3;
constexpr int kBlessingDays = 15;
constexpr int kPeopleOfABlessing = 5;

// Their blessing fades by itself; that of other buildings is used up by their next load or walker.
constexpr BuildingType kFadingBlessings[] = {BUILD_GYMNASIUM, BUILD_STADIUM,    BUILD_PODIUM,
                                             BUILD_THEATRE,   BUILD_TAX_OFFICE, BUILD_HORSE_RANCH};

bool lists(std::span<const BuildingType> types, int type) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

bool is_dear_to(int god, const Building& building) {
    if (god == GOD_APHRODITE) return is_house_type(building.type) && building.pop > 0 && !building.plague;
    if (god != GOD_ORVO) return lists(god_traits(god).blessed_types, building.type);
    for (int other = GOD_ORVO + 1; other < GOD_COUNT; ++other) {
        if (is_dear_to(other, building)) return true;
    }
    return false;
}

bool god_may_bless_building(const Figure& god, const Building& building) {
    return !walker_ban_days[building.type] && !building.burning && is_dear_to(god.kind, building);
}

void start_blessing(Figure& god, int building, int direction) {
    god.direction = direction;
    god.action = GodAction::Bless;
    god.company = 0;
    god.destination_building = building;
    god.anim_frame = 0;
    buildings[building].blessing = 1;
    play_god_figure_sound(god.id(), FigureSound::Sanctify);
}

}  // namespace

int god_bless_chance(const Figure& god) { return god_traits(god.kind).bless_chance; }

void god_bless_nearby(Figure& god) {
    if (god.tile_progress != 0 || god.flags & GodFlag::Beaten) return;
    int direction = random_next() % kDirectionCount;
    const int turn = random_next() & 2 ? 1 : kDirectionCount - 1;
    const int centre = tile_index(tile_ahead(god, kLookAheadSteps));

    std::array<int, kDirectionCount> seen{};
    for (int& seen_here : seen) {
        const int id = grids.building_id[centre + direction_offsets[direction]];
        const Building& building = buildings[id];
        const bool is_new = std::find(seen.begin(), seen.end(), id) == seen.end();
        seen_here = id;
        if (id && is_new && !building.blessing && god_may_bless_building(god, building)) {
            const int chance = god_bless_chance(god) / std::max(building_type_info(building.type).size, 1);
            if (random_next() % 100 < chance) return start_blessing(god, id, direction);
        }
        direction = (direction + turn) % kDirectionCount;
    }
}

void god_bless_step(Figure& god) {
    if (buildings[god.destination_building].blessing) {
        if (at_blessing_frame(god)) {
            spawn_god_gift_effect(god.id(), god.destination_building);
            ++god.anim_frame;
        }
        if (!at_last_frame(god, GodImage::Work)) return;
    }
    god.action = GodAction::Roam;
    god.destination_building = 0;
    teleport(god, god.tile());
    god_start_roaming(god);
}

void house_take_in_people(int id, int most) {
    Building& house = buildings[id];
    const int gap = house_model_value(house_level_of_type(house.type), HOUSE_CAPACITY) - house.pop;
    const int people = std::min(gap, most);
    if (people <= 0) return;
    house.pop += people;
    house.spare_room = gap - people;
    population_add(people);
}

void building_blessing_day(int id) {
    Building& building = buildings[id];
    if (!building.blessing || ++building.blessing <= kBlessingDays) return;
    if (is_house_type(building.type)) house_take_in_people(id, kPeopleOfABlessing);
    if (is_house_type(building.type) || lists(kFadingBlessings, building.type)) building.blessing = 0;
}

}  // namespace orvo
