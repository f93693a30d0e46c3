#include <algorithm>

#include "game/figures/combat.h"
#include "game/figures/figure_actions.h"
#include "game/figures/figure_images.h"
#include "game/figures/military/enemy_soldier.h"
#include "game/figures/military/soldier_actions.h"
#include "game/myth/army/company.h"
#include "game/myth/army/figure_properties.h"
#include "game/shell/base/hooks/sound.h"
#include "game/shell/base/sprite_groups.h"

namespace orvo {

namespace {

constexpr int kSwingTick = 10;  // of `fight_timer`: the blow begins

struct EnemySettings {
    ImageGroup walking;
    ImageGroup fighting;
    ImageGroup dying;
};

constexpr EnemySettings kArcherImages{ImageGroup::EnemyArcherWalk, ImageGroup::EnemyArcherShoot,
                                      ImageGroup::EnemyArcherDie};
constexpr EnemySettings kInfantryImages{ImageGroup::EnemyInfantryWalk, ImageGroup::EnemyInfantryFight,
                                        ImageGroup::EnemyInfantryDie};
// The enemy's sprite set has no horses.
constexpr EnemySettings kHorsemanImages = kInfantryImages;

Figure& step_current_enemy() {
    Figure& soldier = figures[current_figure];
    soldier.extra_image = 0;
    soldier.type_counter = 1;
    figure_action_enemy_soldier(soldier);
    // The kind also picks the company's missiles, of which there are no more.
    Company& company = companies[soldier.company];
    company.enemy_kind = static_cast<std::uint8_t>(std::min<int>(company.enemy_kind, kEnemyKindCount - 1));
    return soldier;
}

int enemy_view_direction(const Figure& soldier) {
    const bool striking = soldier.is_fighting() || soldier.direction == MOVE_ATTACKING;
    return view_direction(striking ? soldier.attack_direction : soldier.facing());
}

// The blow is drawn from its start: a frame for every second tick after the swing begins.
int blow_image(const Figure& soldier, const EnemySettings& images, int view) {
    return sprite_group_frame_image(images.fighting, std::max(soldier.fight_timer - kSwingTick, 0) / 2, view);
}

void show_enemy(Figure& soldier, const EnemySettings& images) {
    const int view = enemy_view_direction(soldier);
    if (soldier.is_dying()) {
        soldier.image = held_frame_image(images.dying, soldier.action_timer / 2);
    } else if (soldier.is_fighting() && soldier.type != FIG_ENEMY_ARCHER) {
        soldier.image = blow_image(soldier, images, view);
    } else if (soldier.is_fighting() || (soldier.direction == MOVE_ATTACKING && soldier.action != INVADER_SHOOTING)) {
        soldier.image = animated_image(soldier, images.fighting, view);
    } else if (soldier.action == INVADER_REGROUPING) {
        soldier.image = sprite_group_frame_image(images.walking, 0, view);
    } else {
        soldier.image = animated_image(soldier, images.walking, view, kStepEveryCall);
    }
}

}  // namespace

void figure_action_enemy_archer() {
    Figure& archer = step_current_enemy();
    if (archer.action != INVADER_SHOOTING) return show_enemy(archer, kArcherImages);
    // The frames time the shot, so they go by ticks and not by the animation clock.
    archer.image = animated_image(archer, kArcherImages.fighting, enemy_view_direction(archer), kStepEveryCall);
    if (archer.anim_frame != 0) return;
    archer.action = INVADER_REGROUPING;
    archer.fight_timer = 0;
}

void figure_action_enemy_infantry() {
    Figure& soldier = step_current_enemy();
    if (soldier.is_fighting() && soldier.fight_timer == kSwingTick) play_figure_attack_sound(current_figure, false);
    show_enemy(soldier, kInfantryImages);
}

// A horseman of a charging company strikes and rides off again; the tick on which he turns away still shows his
// blow, facing the foe he struck.
void figure_action_enemy_horseman() {
    Figure& horseman = step_current_enemy();
    if (!horseman.is_fighting()) return show_enemy(horseman, kHorsemanImages);
    const int view = enemy_view_direction(horseman);
    const bool charging = companies[horseman.company].attack_mode == ATTACK_MODE_SPECIAL;
    if (charging && horseman.fight_timer > kSwingTick + 1 &&
        horseman_find_evade_tile(horseman, figure_property(current_figure, PROP_SEARCH_RANGE))) {
        end_fight(current_figure);
        horseman.action = INVADER_BREAKING_OFF;
    }
    horseman.image = blow_image(horseman, kHorsemanImages, view);
}

}  // namespace orvo
