// What becomes of those whom a monster kills or a reveller leads away.

#include "game/figures/figure_actions.h"
#include "game/figures/figure_images.h"
#include "game/figures/figure_table.h"
#include "game/figures/movement.h"
#include "game/figures/trades/trade_actions.h"
#include "game/myth/army/company.h"
#include "game/myth/gods/god_actions.h"
#include "game/myth/monsters/monster_routine.h"
#include "game/scenario/scenario_settings.h"
#include "game/shell/base/hooks/sound.h"
#include "game/shell/base/sprite_groups.h"

namespace orvo {
namespace {

constexpr std::uint16_t kBloodTint = 0x7C00;
constexpr std::uint16_t kStoneTint = 0x6318;
constexpr int kStatueTicks = 9999;

constexpr int kFollowerSpeed = 7;
constexpr int kFollowerAimTicks = 20;

void strike_down(Figure& victim) {
    victim.start_dying();
    std::int16_t& place = companies[victim.company].members[victim.company_slot];
    if (place == victim.id()) place = 0;
}

void maul(Figure& victim) {
    victim.tint = kBloodTint;
    strike_down(victim);
}

void replace_by_statue(Figure& victim) {
    victim.mark_removed();
    const int id = create_figure(victim.ruler, FIG_TURNED_TO_STONE, victim.x, victim.y, victim.facing(), true);
    if (!id) return;
    figures[id].image = figures[id].image_variant = victim.image;
    figures[id].tile_progress = victim.tile_progress;
}

// A caravan is turned to stone with all its animals.
void petrify(Figure& victim) {
    const int caravan = victim.type == FIG_CARAVAN ? victim.id() : 0;
    for (int id = kMaxFigures - 1; caravan && id > 0; --id) {
        Figure& animal = figures[id];
        if (animal.is_alive() && animal.type == FIG_VAN_FOLLOWER && caravan_of_follower(id) == caravan) {
            replace_by_statue(animal);
        }
    }
    replace_by_statue(victim);
}

bool leads_on(const Figure& leader) {
    return is_standing(leader) && !leader.is_defeated() && leader.action != GodAction::Vanish;
}

void drop_out_of_file(Figure& follower) {
    follower.mark_removed();
    if (!follower.leader) return;
    if (follower.follower) figures[follower.follower].leader = follower.leader;
    figures[follower.leader].follower = follower.follower;
}

// Without a leader it walks off the map, and the rest of the file after it.
void follow(Figure& follower) {
    if (!leads_on(figures[follower.leader])) follower.leader = 0;
    const Figure& leader = figures[follower.leader];
    const TilePos goal = follower.leader ? leader.tile() : scenario.entry_point.pos();
    if (goal != follower.destination() && (!follower.leader || at_tile_centre(follower))) head_for(follower, goal);

    const bool behind = follower.leader && reach(follower, leader) >= 1;
    figure_move_at_speed(follower.id(), kFollowerSpeed + (behind ? 1 : 0));
    if (follower.direction == MOVE_LOST || (follower.direction == MOVE_ARRIVED && !follower.leader)) {
        drop_out_of_file(follower);
    } else if (follower.direction == MOVE_REPLAN) {
        drop_route(follower);
    } else if (follower.leader && follower.action_timer > kFollowerAimTicks && at_tile_centre(follower)) {
        follower.action_timer = 0;
        head_for(follower, goal);
    }
}

// A follower's `kind` is the figure type that it once was; FIG_MONSTER stands for a satyr.
ImageGroup follower_images(const Figure& follower) {
    if (follower.kind == FIG_MONSTER) return monster_image_group(follower.action).group;
    const FigureImageGroups& groups = figure_type_info(follower.kind).image_groups;
    return follower.is_dying() ? groups.dying : groups.walking;
}

}  // namespace

void monster_kill_victim(int monster_id, int victim_id) {
    Figure& monster = figures[monster_id];
    Figure& victim = figures[victim_id];
    if (monster.kind == MONSTER_HYDRA || monster.kind == MONSTER_KRAKEN) return maul(victim);
    if (monster.kind == MONSTER_MEDUSA) return petrify(victim);
    play_figure_death_sound(victim_id);
    strike_down(victim);
    monster.flags |= MonsterFlag::HasKilled;
}

void kill_step(Figure& monster) {
    Figure& victim = figures[monster.target];
    if (victim.type == FIG_HERO) return monster.start_dying();
    if (--monster.action_timer > 0) return;
    if (victim.is_alive() && monster.kind <= MONSTER_CERBERUS) maul(victim);
    if (victim.is_alive() && monster.kind == MONSTER_MEDUSA) petrify(victim);
    set_monster_action(monster, monster.previous_action, monster.action_param);
}

void figure_action_turned_to_stone() {
    Figure& statue = figures[current_figure];
    statue.ghost = 0;
    statue.tint = kStoneTint;
    statue.image = statue.image_variant;  // a load clears `image`
    if (++statue.action_timer > kStatueTicks) statue.mark_removed();
}

void figure_action_piper_follower() {
    Figure& follower = figures[current_figure];
    ++follower.action_timer;
    follower.route_mode = ROUTE_ATTACK_WALLS;
    follower.ghost = 0;
    if (!follower.is_dying()) follow(follower);

    const ImageGroup group = follower_images(follower);
    const int view = figure_view_direction(follower);
    if (!follower.is_dying()) {
        follower.image = sprite_group_advance_frame(group, follower.anim_frame, view);
        return;
    }
    follower.image = sprite_group_frame_image(group, follower.action_timer / 2, view);
    if (follower.kind != FIG_MONSTER || follower.action_timer > 2 * sprite_group_frame_count(group)) {
        drop_out_of_file(follower);
    }
}

}  // namespace orvo
