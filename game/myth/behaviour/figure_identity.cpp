#include "game/myth/behaviour/figure_identity.h"

#include "game/economy/building.h"
#include "game/figures/figure_table.h"
#include "game/myth/army/company.h"
#include "game/myth/gods/god_traits.h"
#include "game/myth/heroes/hero.h"
#include "game/myth/monuments/monument.h"
#include "game/shell/base/text_groups.h"

namespace orvo {
namespace {

constexpr int group_id(TextGroup group) { return static_cast<int>(group); }
constexpr int kCitizenNames = group_id(TextGroup::CitizenNames);
constexpr Slots<int, 6> kEnemyNameGroups{{kCitizenNames, group_id(TextGroup::TrojanNames),
                                          group_id(TextGroup::PersianNames), group_id(TextGroup::CentaurNames),
                                          group_id(TextGroup::AmazonNames), kCitizenNames}};

enum Portrait : int {
    PORTRAIT_COPPER_MINER = 218,
    PORTRAIT_SILVER_MINER = 219,
    PORTRAIT_STONECUTTER = 220,
    PORTRAIT_FIRST_VENDOR = 222,  // in the order of the stall types
    PORTRAIT_ACTOR_CONTESTANT = 233,
    PORTRAIT_STADIUM_CONTESTANT = 234,
    PORTRAIT_ATHLETE_CONTESTANT = 235,
    PORTRAIT_PHILOSOPHER_CONTESTANT = 236,
    PORTRAIT_FIRST_HERO = 312,
    PORTRAIT_SATYR = 318,
};

constexpr Slots<int, MONSTER_COUNT> kMonsterPortraits{
    {324, 325, 320, 321, 328, 327, 319, 322, 330, 323, 329, 326, kNoPortrait, PORTRAIT_SATYR}};

// The porters of a horse trainer are the horses.
bool is_led_horse(const Figure& figure) {
    return figure.type == FIG_VENDOR_ASSISTANT && buildings[figure.agent_for].type == BUILD_HORSE_TRAINER;
}

int contestant_portrait(int school) {
    switch (school) {
        case BUILD_COLLEGE: return PORTRAIT_PHILOSOPHER_CONTESTANT;
        case BUILD_GYMNASIUM: return PORTRAIT_ATHLETE_CONTESTANT;
        case BUILD_STADIUM: return PORTRAIT_STADIUM_CONTESTANT;
        default: return PORTRAIT_ACTOR_CONTESTANT;
    }
}

int miner_portrait(int home) {
    if (home == BUILD_MINT || is_monument_type(home)) return PORTRAIT_SILVER_MINER;
    if (home == BUILD_FOUNDRY) return PORTRAIT_COPPER_MINER;
    return home == BUILD_STONECUTTER_WORKHOUSE ? PORTRAIT_STONECUTTER : kNoPortrait;
}

}  // namespace

int figure_name_group(int id) {
    const Figure& figure = figures[id];
    if (is_led_horse(figure)) return kNoNameGroup;
    if (figure.type == FIG_AGORAVENDOR) return kCitizenNames;
    if (is_enemy_soldier_type(figure.type)) {
        const int kind = companies[figure.company].enemy_kind;
        return kEnemyNameGroups.holds(kind) ? kEnemyNameGroups[kind] : kCitizenNames;
    }
    return figure_type_info(figure.type).name_group;
}

int figure_portrait_id(int id) {
    const Figure& figure = figures[id];
    const int home = buildings[figure.agent_for].type;
    if (is_led_horse(figure)) return kNoPortrait;
    switch (figure.type) {
        case FIG_AGORAVENDOR:
            return is_agora_stall_type(home) ? PORTRAIT_FIRST_VENDOR + home - BUILD_FOOD_VENDOR : kNoPortrait;
        case FIG_CONTESTANT: return figure.agent_for ? contestant_portrait(figure.kind) : kNoPortrait;
        case FIG_MINER: return miner_portrait(home);
        case FIG_GOD: return god_traits(figure.kind).portrait;
        case FIG_MONSTER: return kMonsterPortraits.holds(figure.kind) ? kMonsterPortraits[figure.kind] : kNoPortrait;
        case FIG_PIPER_FOLLOWER: return PORTRAIT_SATYR;
        case FIG_HERO: return figure.kind < HERO_COUNT ? PORTRAIT_FIRST_HERO + figure.kind : kNoPortrait;
        default: return figure_type_info(figure.type).portrait;
    }
}

}  // namespace orvo
