#include "game/myth/army/figure_properties.h"

#include <algorithm>

#include "game/economy/models.h"
#include "game/figures/figure.h"
#include "game/myth/army/company.h"
#include "game/myth/gods/god.h"
#include "game/myth/myth_table.h"

namespace orvo {

namespace {

constexpr int kRowsPerEnemyKind = 6;
constexpr int kMaxDefence = 19;  // at 20 no blow would ever land
constexpr int kAthenaRangedDefence = 4;
constexpr int kHermesTraderPercent = 150;
constexpr int kHermesCarrierPercent = 133;
constexpr int kSlowestTrireme = 3;

int god_combat_class(const Figure& god) {
    return gods[god.kind].hostile == 1 ? COMBAT_HOSTILE_GOD : COMBAT_FRIENDLY_GOD;
}

int monster_combat_class(const Figure& monster) {
    const int role = monster_role_of(monster.kind);
    const bool friendly = role < 0 ? (monster.flags & FIGURE_NO_DEATH_MESSAGE) != 0 : role >= kFirstInvaderRole;
    return friendly ? COMBAT_FRIENDLY_MONSTER : COMBAT_HOSTILE_MONSTER;
}

EnemyUnit enemy_unit_of(int type) {
    switch (type) {
        case FIG_ENEMY_ARCHER: return EnemyUnit::Archer;
        case FIG_ENEMY_HORSEMAN: return EnemyUnit::Horseman;
        case FIG_ENEMY_WARSHIP: return EnemyUnit::Warship;
        case FIG_ENEMY_TRANSPORT: return EnemyUnit::Transport;
        default: return EnemyUnit::Infantry;
    }
}

// The kind of a figure's company, which is set back to the last kind when it reads higher. A figure with no company,
// or of a pack, is of kind 0; a god's company field is a counter and names none.
int company_enemy_kind(const Figure& figure) {
    if (figure.type == FIG_GOD || figure.company <= 0 || figure.company >= kCompanyCount) return 0;
    Company& company = companies[figure.company];
    if (company.is_pack()) return 0;
    company.enemy_kind = std::min<int>(company.enemy_kind, kEnemyKindCount - 1);
    return company.enemy_kind;
}

// The rowers are the wharf's workers. A part of a crew rows as the last full quarter that it fills, and half a crew or
// less does not row at all.
int crew_percent(const Figure& trireme) {
    constexpr int kFullCrew = 100;
    constexpr int kThreeQuarters = 75;
    constexpr int kHalf = 50;
    const int staffing = staffing_percent(buildings[trireme.agent_for]);
    if (staffing == kFullCrew) return kFullCrew;
    if (staffing > kThreeQuarters) return kThreeQuarters;
    return staffing > kHalf ? kHalf : 0;
}

int trireme_property(const Figure& trireme, FigureProperty property, int value) {
    if (property == PROP_SPEED) return std::max(value * crew_percent(trireme) / 100, kSlowestTrireme);
    if (property == PROP_ATTACK || property == PROP_RANGED_ATTACK) return value * crew_percent(trireme) / 100;
    return value;
}

// A cart behind a priest or a stonecutter has to keep his pace.
bool hermes_hastens(const Figure& carrier) {
    const int leader_type = figures[carrier.leader].type;
    return leader_type != FIG_PRIEST && leader_type != FIG_MINER && god_sanctuary_active(GOD_HERMES);
}

int uncapped_property(const Figure& figure, FigureProperty property) {
    const int enemy_kind = company_enemy_kind(figure);
    if (is_invader_type(figure.type)) return enemy_model_value(enemy_kind, enemy_unit_of(figure.type), property);
    const int value = figure_model[figure.type][property];
    switch (figure.type) {
        case FIG_GOD: return property == PROP_COMBAT_CLASS ? god_combat_class(figure) : value;
        case FIG_MONSTER: return property == PROP_COMBAT_CLASS ? monster_combat_class(figure) : value;
        case FIG_TRIREME: return trireme_property(figure, property, value);
        case FIG_RABBLE:
        case FIG_HOPLITE:
        case FIG_HORSEMAN:
        case FIG_HERO:
            if (property == PROP_RANGED_DEFENCE && god_sanctuary_active(GOD_ATHENA))
                return value + kAthenaRangedDefence;
            return value;
        case FIG_CARAVAN:
        case FIG_TRADESHIP:
        case FIG_VAN_FOLLOWER:
            if (property == PROP_SPEED && god_sanctuary_active(GOD_HERMES)) return value * kHermesTraderPercent / 100;
            return value;
        case FIG_CART:
        case FIG_WAREHOUSEMAN:
        case FIG_OXCART:
        case FIG_DELIVERYMAN:
            return property == PROP_SPEED && hermes_hastens(figure) ? value * kHermesCarrierPercent / 100 : value;
        default: return value;
    }
}

}  // namespace

int figure_property(int figure, FigureProperty property) {
    const int value = uncapped_property(figures[figure], property);
    return property == PROP_DEFENCE || property == PROP_RANGED_DEFENCE ? std::min(value, kMaxDefence) : value;
}

int enemy_model_value(int kind, EnemyUnit unit, FigureProperty property) {
    return enemy_model[std::clamp(kind, 0, kEnemyKindCount - 1) * kRowsPerEnemyKind + static_cast<int>(unit)][property];
}

bool figure_lent_to_army(int id) {
    const Figure& figure = figures[id];
    if (is_player_soldier_type(figure.type)) return figure.company > 0 && companies[figure.company].is_lent();
    return figure.type == FIG_TRIREME && figure.unit_number >= 0;
}

}  // namespace orvo
