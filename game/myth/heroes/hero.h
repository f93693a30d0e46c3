#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "game/shell/base/slots.h"

namespace orvo {

enum Hero : std::int32_t {
    HERO_NONE = -1,
    HERO_ACHILLES,
    HERO_HERCULES,
    HERO_JASON,
    HERO_ODYSSEUS,
    HERO_PERSEUS,
    HERO_THESEUS,
    HERO_COUNT
};

constexpr int kHeroRequirements = 5;

struct HeroState {
    std::int32_t figure;
    std::int32_t hall;
    std::int32_t kind;
    std::uint8_t announced;  // from then on the hall may be built
    Slots<std::uint8_t, kHeroRequirements> requirement_met;
    std::uint8_t all_met;
    std::uint8_t reserved_19;
    std::int32_t quest_value;  // the text that says why the hero is needed, -1 none
    std::uint8_t summoned;
    std::uint8_t paid;
    std::uint8_t ready_announced;  // the player was told that all requirements are met
    std::uint8_t reserved_27;
};
static_assert(sizeof(HeroState) == 28);
static_assert(offsetof(HeroState, announced) == 12 && offsetof(HeroState, all_met) == 18);
static_assert(offsetof(HeroState, quest_value) == 20 && offsetof(HeroState, summoned) == 24);

extern Slots<HeroState, HERO_COUNT> heroes;

enum class RequirementKind {
    Goods,      // parameter: the good
    Figures,    // parameter: FIG_HORSE or FIG_TRIREME
    Companies,  // parameters: a soldier class and its figure type, twice
    Sanctuary,  // parameters: gods; the amount says which of those that the scenario has
    GoodHousing,
    Culture,  // parameter: not 0 at the hall, 0 in the whole city
    Invaded,
    Population,
    Sentiment,
    Health,
    EliteHouses,
    Treasury,
    NearPalace,
    Desirability,
    WalledIn,
};

struct HeroRequirement {
    RequirementKind kind;
    int amount;
    std::array<int, 4> parameters;
};

const HeroRequirement& hero_requirement(int hero, int index);
// What the city has of the thing asked for: units, companies, people, a rating or a sanctuary's percent.
int hero_requirement_progress(int hero, const HeroRequirement& requirement);
// The god whose sanctuary is asked for, or -1 when the scenario has none of those named.
int hero_requirement_god(const HeroRequirement& requirement);

// Tests the five requirements and stores the results in the record.
void check_hero_requirements(int hero);
bool hero_requirement_met(int hero, RequirementKind kind);
// Takes the goods, horses and money that the hero asks for.
void pay_hero_requirements(int hero);

void reset_heroes();

bool create_hero_figure(int hero, int hall, int x, int y);
void remove_hero_figure(int hero, int hall);
bool hero_figure_alive(int hero);
// The hero's live figure, or 0.
int hero_record_figure(int hero);

// The hero's hall while it stands, or 0.
int hero_hall_building(int hero);
void link_hero_hall(int hero, int building);
void unlink_hero_hall(int hero, int building);
bool hero_hall_buildable(int hero);

// The hero may be summoned now.
bool hero_ready(int hero);
// Pays the requirements and has the hero set out.
void summon_hero(int hero);

// Tells the player that the hero is needed, which allows the hall. A negative `reason_phrase` means the hero's own.
void hero_arrival_message(int hero, int quest_value, int reason_phrase);

// The monster is one of the two that this hero can slay.
bool hero_can_fight(int hero_figure, int monster_figure);
// The quest value of a hero who is called against this monster, or for this god's quest; -1 when there is none.
int hero_victory_message_id(int hero, int monster_kind);
int monster_quest_value(int god);

bool building_type_near_footprint(int building, int type, int radius);

}  // namespace orvo
