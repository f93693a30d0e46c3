#include "game/myth/gods/wrath.h"

#include "game/economy/people/health.h"
#include "game/economy/trade/partners.h"
#include "game/figures/figure_images.h"
#include "game/myth/army/company.h"
#include "game/myth/army/invasion/army_spawning.h"
#include "game/myth/gods/god_routine.h"
#include "game/scenario/events/event_list.h"
#include "game/scenario/scenario_settings.h"
#include "game/shell/base/hooks/effects.h"
#include "game/shell/base/random.h"
#include "game/shell/base/settings.h"

namespace orvo {
namespace {

constexpr int kBlockadeDays = 192;
constexpr int kSatyrs = 3;
constexpr int kLureRange = 8;
constexpr int kDaysOfTheDead = 4;

constexpr int kArtemisArmyKind = 4;
constexpr int kAresArmyKind = 5;
constexpr int kSoldierGoingHome = 3;
constexpr TilePos kNowhere{255, 255};

constexpr int kStormRange = 6;
constexpr FigureType kStormVictims[] = {FIG_FISHING_BOAT, FIG_TRADESHIP, FIG_TRIREME, FIG_URCHIN_COLLECTOR};

constexpr int kSparkRadius = 4;
constexpr int kMostSparks = 10;
constexpr int kSparkPercent = 6;
constexpr int kFullFireRisk = 1000;
constexpr BuildingType kHouseTypes[] = {BUILD_HOUSE1,       BUILD_HOUSE2,       BUILD_HOUSE3,       BUILD_HOUSE4,
                                        BUILD_HOUSE5,       BUILD_HOUSE6,       BUILD_HOUSE7,       BUILD_ELITE_VACANT,
                                        BUILD_ELITE_HOUSE0, BUILD_ELITE_HOUSE1, BUILD_ELITE_HOUSE2, BUILD_ELITE_HOUSE3,
                                        BUILD_ELITE_HOUSE4};

// Neither struck dead by Hades nor led away by a reveller.
constexpr FigureType kSparedTypes[] = {
    FIG_AMBIENT,         FIG_FIRE,           FIG_STANDARD, FIG_TRADESHIP,      FIG_XGUY,
    FIG_FISHING_BOAT,    FIG_MAP_FLAG,       FIG_FLOTSAM,  FIG_WALLGUY,        FIG_ENEMY_ARCHER,
    FIG_ENEMY_INFANTRY,  FIG_ENEMY_HORSEMAN, FIG_HORSE,    FIG_PLAYER_MISSILE, FIG_BALLISTA,
    FIG_SHIPWRECK,       FIG_SHEEP,          FIG_GOAT,     FIG_BOAR,           FIG_ENEMY_MISSILE,
    FIG_HUNTER_SPEAR,    FIG_CONTESTANT,     FIG_TRIREME,  FIG_WOLF,           FIG_ENEMY_TRANSPORT,
    FIG_ENEMY_WARSHIP,   FIG_PLAGUE_DUDE,    FIG_GOD,      FIG_MONSTER,        FIG_HERO,
    FIG_TURNED_TO_STONE, FIG_PIPER_FOLLOWER};

bool is_mortal(const Figure& figure) {
    return std::find(std::begin(kSparedTypes), std::end(kSparedTypes), figure.type) == std::end(kSparedTypes);
}

int army_kind_of(const Figure& god) { return god.kind == GOD_ARTEMIS ? kArtemisArmyKind : kAresArmyKind; }

// A figure that is led away walks in step of its own, drawn at random; the satyrs who come with the god do not.
void add_follower(Figure& god, TilePos tile, int look_type, bool own_step) {
    Figure* last = &god;
    for_each_follower(god, [&](Figure& follower) { last = &follower; });
    const int id = create_figure(kPlayerRuler, FIG_PIPER_FOLLOWER, tile.x, tile.y, DIR_N, true);
    if (!id) return;
    Figure& follower = figures[id];
    follower.kind = look_type;
    if (own_step) follower.anim_frame = random_next() % kWalkFrames;
    follower.leader = last->id();
    last->follower = id;
    god.type_value = id;
}

void thin_out_herds() {
    bool dies = true;
    for (Figure& animal : all_figures()) {
        if ((animal.type != FIG_SHEEP && animal.type != FIG_GOAT) || !is_targetable(animal)) continue;
        if (dies) animal.start_dying();
        dies = !dies;
    }
}

void recall_army(int kind) {
    for (Figure& soldier : all_figures()) {
        Company& company = companies[soldier.company];
        if (soldier.type != FIG_ENEMY_INFANTRY || !is_standing(soldier) || company.enemy_kind != kind) continue;
        soldier.action = kSoldierGoingHome;
        company.set_target_tile(kNowhere);
    }
}

void scatter_sparks(const Figure& god) {
    std::array<int, kMostSparks> houses{};
    const int count = collect_buildings_in_square(god.id(), kHouseTypes, kSparkRadius, houses);
    for (int i = 0; i < count; ++i) {
        if (random_next() % 100 < kSparkPercent) buildings[houses[i]].fire_risk = kFullFireRisk;
    }
}

// A curse on the palace or on houses is a curse on the whole city.
void curse_city(int god) {
    if (god == GOD_HADES) {
        for (Figure& figure : all_figures()) {
            if (is_standing(figure) && is_mortal(figure)) figure.start_dying();
        }
        walker_ban_days[kCityWideWalkerBan] = kDaysOfTheDead;
    } else if (god == GOD_ATHENA) {
        walker_ban_days[BUILD_TOWER] = walker_ban_days[BUILD_WALL] = curse_days(god);
    } else if (god == GOD_APOLLO) {
        disease_start_outbreak();
    }
}

}  // namespace

int curse_days(int god) { return god_traits(god).wrath.curse_days[settings.difficulty]; }

void set_god_blockade(int god, int days) {
    switch (god) {
        case GOD_ORVO: return set_trade_message_timer(BLOCKADE_BOTH, days);
        case GOD_POSEIDON: return set_trade_message_timer(BLOCKADE_SEA, days);
        case GOD_HERMES: return set_trade_message_timer(BLOCKADE_LAND, days);
    }
}

void hostile_god_arrival_effects(Figure& god) {
    set_god_blockade(god.kind, kBlockadeDays);
    switch (god.kind) {
        case GOD_DEMETER: thin_out_herds(); break;
        case GOD_HERMES: god.prey_type = FIG_CARAVAN; break;
        case GOD_ARTEMIS:
        case GOD_ARES:
            place_army_companies(army_kind_of(god), {.infantry = kCompanySize}, scenario.entry_point.pos(),
                                 kRandomTargetPreference, kScratchEvent);
            break;
        case GOD_DIONYSUS:
            for (int i = 0; i < kSatyrs; ++i) add_follower(god, god.tile(), FIG_MONSTER, false);
            break;
    }
}

void hostile_god_side_effects(const Figure& god) {
    if (god.kind == GOD_HEPHAISTOS) scatter_sparks(god);
    if (god.kind != GOD_POSEIDON) return;
    for (int id = 0; (id = find_next_figure_near(god.id(), kStormVictims, kStormRange, id));) figures[id].start_dying();
}

void hostile_god_leave_effects(const Figure& god) {
    if (god.kind == GOD_ARTEMIS || god.kind == GOD_ARES) recall_army(army_kind_of(god));
    if ((god.kind != GOD_APHRODITE && god.kind != GOD_DIONYSUS) || !(god.flags & GodFlag::Beaten)) return;
    for_each_follower(god, [](Figure& follower) {
        if (follower.type == FIG_MONSTER) return;
        follower.mark_removed();
        follower.leader = 0;
    });
}

bool lure_bystanders(Figure& god) {
    bool any = false;
    for (int id = 0; (id = find_next_figure_near(god.id(), {}, kLureRange, id));) {
        Figure& bystander = figures[id];
        if (!is_mortal(bystander)) continue;
        add_follower(god, bystander.tile(), bystander.type, true);
        bystander.mark_removed();
        any = true;
    }
    return any;
}

void curse_strikes_type(int god, int building_type) {
    for_each_building_of_type(building_type, [](const Building& building) {
        // Of the palace, only the halls show it.
        if (building.type == BUILD_PALACE && building.size == 1) return;
        spawn_effect_k16_on_building(building_id_of(building));
        const bool keeps_boat = is_waterside_type(building.type) && building.type != BUILD_DOCK;
        if (keeps_boat && is_standing(figures[building.boat_slot])) figures[building.boat_slot].start_dying();
    });
    if (is_house_type(building_type) || building_type == BUILD_PALACE) curse_city(god);
}

}  // namespace orvo
