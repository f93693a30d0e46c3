#pragma once

// What the files that make up a god figure's routine share. Each step is one tick of the action that it is named for.

#include "game/myth/behaviour/figure_steps.h"
#include "game/myth/behaviour/figure_targets.h"
#include "game/myth/gods/god_figure.h"
#include "game/myth/gods/god_traits.h"
#include "game/shell/base/image_groups.h"

namespace orvo {

constexpr int kGodRoamLimit = 3840;
constexpr int kHomeRoadRadius = 20;
constexpr int kHermesSpeedFactor = 3;
constexpr int kTicksBetweenAims = 50;

// --- Images ---

enum class GodImage { Walk, Vanish, Throw, Appear, Work };

struct GodImages {
    ImageGroup group = ImageGroup::None;  // None while the god has no sprite slot
    bool backwards = false;
};

GodImages god_image_group(int god, GodImage kind);
int god_image_frames(int god, GodImage kind);  // at least 1
bool at_last_frame(const Figure& god, GodImage kind);
bool at_release_frame(const Figure& god);
bool at_blessing_frame(const Figure& god);
// Athena throws with her work images.
GodImage throw_images_of(const Figure& god);
void update_god_image(Figure& god);

// --- Common moves ---

void god_vanish(Figure& god);
// Shows the god anew where it stands; it then takes `next_action`.
void god_appear(Figure& god, int next_action);
void god_start_roaming(Figure& god);
void god_throw_missile(Figure& god, TilePos target, FigureType missile);
bool missile_in_flight(const Figure& thrower);
// The tile `steps` further along the figure's route; its own tile at or without the end of one.
TilePos tile_ahead(const Figure& figure, int steps);
// Heads for the spot where the target will be in `steps` tiles, or a free one farther than that from it.
TilePos god_free_tile_near(Figure& god, const Figure& target, int steps);
// The nearest monster that threatens the city, or 0.
int nearest_hostile_monster(TilePos from);
void god_leave_water(Figure& god);

// --- Friendly gods ---

// In percent, for a building of one tile; the chance falls with the building's size.
int god_bless_chance(const Figure& god);
void god_bless_nearby(Figure& god);
void god_bless_step(Figure& god);
// Adds up to `most` people to a house that has room for them.
void house_take_in_people(int house, int most);
void god_power_step(Figure& god, int speed);
void god_visit_step(Figure& god, int speed);
void god_strike_step(Figure& god);
void god_guard_step(Figure& god, int speed);
void god_meet_hero_step(Figure& god, int speed);

// --- God against god ---

constexpr int kDuelThrows = 5;

void god_fight_start(Figure& god);
void god_fight_tick(Figure& god, int speed);
void god_fight_lost(Figure& god);
void god_fight_won(Figure& god);
bool within_duel_range(const Figure& god);

// --- Hostile gods ---

void hostile_god_step(Figure& god, int speed);

// Nobody goes to work while a reveller roams the streets.
inline void keep_walkers_indoors() {
    if (!walker_ban_days[kCityWideWalkerBan]) walker_ban_days[kCityWideWalkerBan] = 1;
}

// Calls visit(Figure&) for each figure in the file behind the god.
template <class Visit>
void for_each_follower(const Figure& god, Visit visit) {
    constexpr int kLongestFile = 1000;
    for (int id = god.follower, links = 0; id > 0 && links < kLongestFile; ++links) {
        Figure& follower = figures[id];
        if (follower.is_free()) return;
        id = follower.follower;
        visit(follower);
    }
}

}  // namespace orvo
