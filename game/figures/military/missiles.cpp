#include <algorithm>

#include "game/economy/building.h"
#include "game/economy/buildings/fire.h"
#include "game/figures/combat.h"
#include "game/figures/figure_actions.h"
#include "game/figures/figure_images.h"
#include "game/figures/movement.h"
#include "game/figures/tile_chains.h"
#include "game/myth/army/company.h"
#include "game/myth/gods/god.h"
#include "game/myth/gods/god_actions.h"
#include "game/myth/monsters/monster.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/hooks/effects.h"
#include "game/shell/base/hooks/sound.h"
#include "game/shell/base/hooks/view.h"
#include "game/shell/base/sprite_groups.h"

namespace orvo {

namespace {

constexpr int kStepsPerTick = 4;
constexpr int kLongestFlight = 120;
constexpr int kBoltDrop = 3;  // pixels a tick
constexpr int kHeadings = 32;
constexpr int kFirstImageHeading = 13;
constexpr int kBurstEffect = 4;

// A blow against a building: the damage that it bears, and the damage done.
struct Impact {
    int limit;
    int damage;
};

constexpr Impact kGodImpact{10, 100};
constexpr Impact kMonsterImpact{4, 2};

// A shot without a shadow is animated.
struct ShotLook {
    ImageGroup shot;
    ImageGroup shadow = ImageGroup::None;
    bool directed = false;
};

constexpr ShotLook kStone{ImageGroup::StoneShot, ImageGroup::StoneShadow};
constexpr ShotLook kArrow{ImageGroup::ArrowShot, ImageGroup::ArrowShadow, true};
constexpr ShotLook kJavelin{ImageGroup::StadiumBall, ImageGroup::JavelinShadow, true};

ShotLook god_shot(int god) {
    switch (god) {
        case GOD_ORVO: return {ImageGroup::OrvoShot};
        case GOD_POSEIDON: return {ImageGroup::PoseidonShot};
        case GOD_DEMETER: return {ImageGroup::DemeterShot};
        case GOD_APOLLO: return {ImageGroup::ApolloShot};
        case GOD_ARTEMIS: return {ImageGroup::ArtemisShot};
        case GOD_APHRODITE: return {ImageGroup::AphroditeShot};
        case GOD_HERMES: return {ImageGroup::HermesShot};
        case GOD_ATHENA: return {ImageGroup::AthenaShot};
        case GOD_DIONYSUS: return {ImageGroup::DionysusShot};
        default: return {ImageGroup::Fireball};
    }
}

ShotLook monster_shot(int kind) {
    switch (kind) {
        case MONSTER_CERBERUS:
        case MONSTER_MINOTAUR:
        case MONSTER_DRAGON:
        case MONSTER_HARPIES: return {ImageGroup::Fireball};
        case MONSTER_HECTOR: return kJavelin;
        default: return {ImageGroup::MonsterShot};
    }
}

ShotLook look_of(const Figure& missile, const Figure& shooter) {
    switch (shooter.type) {
        case FIG_GOD: return god_shot(shooter.kind);
        case FIG_MONSTER: return monster_shot(shooter.kind);
        case FIG_RABBLE: return kArtemisGuardians.holds(shooter.company) ? kArrow : kStone;
        case FIG_WALLGUY:
        case FIG_BALLISTA: return kArrow;
        case FIG_TRIREME: return kJavelin;
        case FIG_ENEMY_ARCHER: {
            const int kind = companies[shooter.company].enemy_kind;
            return kind == 0 ? kStone : kind == 1 ? kJavelin : kArrow;
        }
        default: return missile.type == FIG_ENEMY_MISSILE ? kJavelin : kStone;
    }
}

void show_missile(Figure& missile, ShotLook look) {
    const int heading = (missile.direction - 4 * view_orientation() - kFirstImageHeading) & (kHeadings - 1);
    if (look.shadow == ImageGroup::None) {
        missile.image = animated_image(missile, look.shot, heading / 4);
        missile.extra_image = 0;
        return;
    }
    const int offset = look.directed ? heading : 0;
    missile.image = first_image(look.shot) + offset;
    missile.extra_image = first_image(look.shadow) + offset;
}

// The cow stays for as long as its landing takes.
void show_flying_cow(Figure& missile) {
    if (missile.is_alive() && missile.effect_byte == 0) return show_missile(missile, {ImageGroup::FlyingCow});
    if (missile.effect_byte == 1) play_ui_effect(UiEffect::ArcherImpact);
    const bool landing = missile.effect_byte < 2 * sprite_group_frame_count(ImageGroup::CowImpact);
    missile.state = landing && missile.effect_byte > 0 ? FigureState::Alive : FigureState::Remove;
    missile.image = held_frame_image(ImageGroup::CowImpact, missile.effect_byte / 2);
}

// True when its time is up.
bool count_flight(Figure& missile) {
    missile.draw_offset_on = 1;
    if (++missile.tile_progress > kLongestFlight) missile.mark_removed();
    return missile.tile_progress > kLongestFlight;
}

// A company that trades shots with another turns on it.
void set_on(int company, int foe) {
    if (company <= 0 || !companies[company].in_use) return;
    companies[company].follow_timer = kCombatPasses;
    companies[company].follow_company = foe;
}

void burst(const Figure& missile) { spawn_effects_k0_in_square(missile.x, missile.y, 1, false, kBurstEffect); }

// False when there is none on the missile's tile.
bool strike_building(const Figure& missile, const Figure& shooter, Impact impact) {
    const int building = figure_tile_building(missile.id());
    if (!building) return false;
    play_figure_hurt_sound(shooter.id());
    building_damage_tile(buildings[building].tile_index, impact.limit, impact.damage, -1);
    return true;
}

void land_enemy_missile(const Figure& missile, Figure& shooter) {
    if (shooter.type == FIG_GOD && !strike_building(missile, shooter, kGodImpact)) {
        if (shooter.action == GodAction::Smash) shooter.destination_building = 0;
        play_god_figure_sound(shooter.id(), FigureSound::Miss);
    } else if (shooter.type == FIG_MONSTER) {
        strike_building(missile, shooter, kMonsterImpact);
        if (!buildings[shooter.destination_building].in_use()) shooter.destination_building = 0;
    }
}

}  // namespace

void figure_action_player_missile() {
    Figure& missile = figures[current_figure];
    const Figure& shooter = figures[missile.agent_for];
    if (!shooter.is_alive()) return missile.mark_removed();
    const bool is_cow = alternative_missiles && (shooter.type == FIG_WALLGUY || shooter.type == FIG_BALLISTA);
    if (is_cow && missile.effect_byte > 0) {
        ++missile.effect_byte;
        return show_flying_cow(missile);
    }

    count_flight(missile);
    const bool arrived = figure_move_steps(current_figure, kStepsPerTick);
    const int hit = figure_tile_first_enemy(current_figure);
    if (!arrived && shooter.type == FIG_BALLISTA) missile.height = std::max(missile.height - kBoltDrop, 0);
    if (hit) {
        const int struck_company = figures[hit].company;
        resolve_hit(missile.agent_for, hit, true);
        set_on(struck_company, shooter.company);
    } else if (arrived && shooter.type == FIG_GOD) {
        play_god_figure_sound(missile.agent_for, FigureSound::Miss);
    }
    if (hit || arrived) {
        missile.mark_removed();
        ++missile.effect_byte;
    }
    is_cow ? show_flying_cow(missile) : show_missile(missile, look_of(missile, shooter));
    if (arrived && shooter.type == FIG_GOD) burst(missile);
}

void figure_action_enemy_missile() {
    Figure& missile = figures[current_figure];
    Figure& shooter = figures[missile.agent_for];
    if (shooter.is_free()) return missile.mark_removed();

    const bool arrived = count_flight(missile) || figure_move_steps(current_figure, kStepsPerTick);
    const int hit = figure_tile_first_friendly(current_figure);
    if (hit || arrived) missile.mark_removed();
    if (hit) {
        const Figure& victim = figures[hit];
        if (!shooter.is_alive() && (victim.type == FIG_TRIREME || victim.type == FIG_FISHING_BOAT)) return;
        resolve_hit(missile.agent_for, hit, true);
        set_on(shooter.company, victim.company);
    } else if (arrived) {
        land_enemy_missile(missile, shooter);
    }
    show_missile(missile, look_of(missile, shooter));
    if (arrived && (shooter.type == FIG_GOD || shooter.type == FIG_MONSTER)) burst(missile);
}

}  // namespace orvo
