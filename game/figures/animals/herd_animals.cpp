#include <algorithm>

#include "game/economy/calendar.h"
#include "game/figures/animals/herd_steps.h"
#include "game/figures/animals/herding.h"
#include "game/figures/combat.h"
#include "game/figures/figure_actions.h"
#include "game/figures/figure_images.h"
#include "game/figures/steps.h"
#include "game/figures/tile_chains.h"
#include "game/map/routes/route_search.h"
#include "game/myth/army/figure_properties.h"
#include "game/shell/base/random.h"

namespace orvo {

namespace {

// A meadow with any of these on it is no place to start from; the second set is what spoils a tile for grazing.
constexpr TerrainFlags kNotPlainMeadow = 0x1D7FD80F & ~TERRAIN_MEADOW;
constexpr TerrainFlags kNotPasture =
    TERRAIN_MONUMENT_GROUND | TERRAIN_GATE | TERRAIN_WALL | TERRAIN_BLOCKED | TERRAIN_ROAD | TERRAIN_GARDEN;

// Of the grass, in `regrowth`.
constexpr int kThinGrass = 50;
constexpr int kGoodGrass = 100;
constexpr int kLushGrass = 250;

constexpr int kGrazingTries = 100;
constexpr int kGrazingRadius = 4;
constexpr int kStrollRadius = 2;
constexpr int kFirstGrazeTicks = 100;
constexpr int kLongestGraze = 70;
constexpr int kIdleTicks = 128;
constexpr int kIdleSpreadTicks = 32;
// A spell of grazing lasts the shortest time and up to the spread more.
constexpr int kShortestGrazeTicks = 20;
constexpr int kGrazeSpreadTicks = 50;
constexpr int kIdleNibbleTicks = 144;  // with this much of its idling left it still nibbles
constexpr int kFillPerMonth = 9;

struct HerdImages {
    ImageGroup walking, dying, grazing, resting;
};

constexpr HerdImages kWoollySheep{ImageGroup::SheepWalk, ImageGroup::SheepDie, ImageGroup::SheepGraze,
                                  ImageGroup::SheepRest};
constexpr HerdImages kShornSheep{ImageGroup::ShornSheepWalk, ImageGroup::ShornSheepDie, ImageGroup::ShornSheepGraze,
                                 ImageGroup::ShornSheepRest};
constexpr HerdImages kGoat{ImageGroup::GoatWalk, ImageGroup::GoatDie, ImageGroup::GoatGraze, ImageGroup::GoatRest};

bool is_pasture(int tile) { return terrain_has(tile, TERRAIN_MEADOW) && !terrain_has(tile, kNotPasture); }

bool is_built_over(int tile) { return terrain_has(tile, TERRAIN_MONUMENT_GROUND) || grids.building_id[tile] != 0; }

bool has_it_to_itself(int tile, const Figure& animal) {
    for (const Figure& figure : figures_on_tile(tile)) {
        if (figure.type != FIG_XGUY && &figure != &animal) return false;
    }
    return true;
}

bool is_being_built_on(TilePos place) {
    return herd_area.active && place.x >= herd_area.first.x && place.x < herd_area.end.x &&
           place.y >= herd_area.first.y && place.y < herd_area.end.y;
}

bool is_good_grazing(TilePos place, const Figure& animal) {
    if (!is_on_map(place.x, place.y) || is_being_built_on(place)) return false;
    const int tile = tile_index(place);
    return grids.building_id[tile] == 0 && is_pasture(tile) && grids.regrowth[tile] >= kThinGrass &&
           grids.route_distance[tile] > 0 && has_it_to_itself(tile, animal);
}

void graze_a_while(Figure& animal) { animal.action_timer = random_next() % kGrazeSpreadTicks + kShortestGrazeTicks; }

// The counter rises while the animal goes hungry.
void note_grazing(Figure& animal, bool alone) {
    const int grass = grids.regrowth[animal.grid_index];
    if ((alone && !is_pasture(animal.grid_index)) || grass < kThinGrass) {
        ++animal.grazing_counter;
    } else if (grass >= kLushGrass) {
        animal.grazing_counter = 0;
    } else if (grass >= kGoodGrass) {
        --animal.grazing_counter;
    }
}

void animal_graze_step(Figure& animal) {
    if (--animal.action_timer != 0) {
        if (animal.action_timer > kLongestGraze || animal.action_timer < 0) animal.action_timer = kLongestGraze;
        return;
    }
    const int tile = animal.grid_index;
    if (is_built_over(tile)) return animal.start_dying();
    const bool alone = has_it_to_itself(tile, animal);
    note_grazing(animal, alone);
    if (random_next() % 8 != 0 && alone && is_pasture(tile)) return graze_a_while(animal);
    grids.regrowth[tile] = 0;
    if (!animal_pick_grazing_tile(animal, HERD_GOING_TO_GRAZE, kGrazingRadius)) graze_a_while(animal);
}

void animal_idle_step(Figure& animal) {
    if (--animal.action_timer > 0) return;
    animal.action_timer = kIdleTicks + random_next() % kIdleSpreadTicks;
    animal.direction = random_next() % kDirectionCount;
    if (random_next() % 4 == 0) animal_pick_grazing_tile(animal, HERD_STROLLING, kStrollRadius);
}

void animal_fill_step(Figure& animal) {
    if (animal.fill_month == calendar.month) return;
    animal.fill_month = calendar.month;
    animal.effect_byte = std::min(animal.effect_byte + kFillPerMonth, kFullFill);
    animal.herd_counter = 0;
}

void check_herder(Figure& animal) {
    const Figure& herder = figures[animal.herder];
    if (!herder.is_alive() || (herder.type != herder_type_of(animal.type) && herder.type != FIG_PRIEST))
        animal.herder = 0;
}

// A sheep that is stuck where a building has gone up is lost; a goat gets by.
void walk(Figure& animal, HerdAction next) {
    const int result = travel(animal, figure_speed(animal.id()));
    if (result < MOVE_ARRIVED) return;
    if (result != MOVE_ARRIVED && animal.type == FIG_SHEEP && is_built_over(animal.grid_index))
        return animal.start_dying();
    if (travel_ended(result)) animal.action = next;
    if (result == MOVE_ARRIVED && next == HERD_GRAZING) animal.action_timer = kFirstGrazeTicks;
}

void choose_pasture(Figure& animal) {
    animal.ghost = 1;
    if (--animal.action_timer > 0 || animal_pick_grazing_tile(animal, HERD_GOING_TO_GRAZE, kGrazingRadius)) return;
    ++animal.grazing_counter;
    animal.action_timer = kFirstGrazeTicks;
    animal.action = HERD_GRAZING;
}

void step_action(Figure& animal) {
    switch (animal.action) {
        case static_cast<int>(FigureAction::Dying): figure_dying_tick(animal.id()); break;
        case static_cast<int>(FigureAction::Fighting): figure_fight_tick(animal.id()); break;
        case HERD_CHOOSING: choose_pasture(animal); break;
        case HERD_GOING_TO_GRAZE: walk(animal, HERD_GRAZING); break;
        case HERD_STROLLING:
        case HERD_DRIVEN:
        case HERD_DRIVEN_BACK: walk(animal, HERD_IDLING); break;
        case HERD_HELD:
            animal.ghost = 1;
            if (!animal.herder) animal.action = HERD_CHOOSING;
            break;
        case HERD_GRAZING: animal_graze_step(animal); break;
        case HERD_IDLING: animal_idle_step(animal); break;
        default: animal.action = HERD_CHOOSING;
    }
}

int cycled_image(Figure& animal, ImageGroup group, int frames) {
    advance_anim_frame(animal, frames);
    return walking_image(animal, group);
}

int herd_image(Figure& animal, const HerdImages& images) {
    constexpr int kGrazeFrames = 5;
    constexpr int kIdleFrames = 8;
    switch (animal.action) {
        case static_cast<int>(FigureAction::Dying):
        case HERD_SLAIN: return held_frame_image(images.dying, animal.action_timer);
        case static_cast<int>(FigureAction::Fighting):
            return directed_image(images.walking, 0, figure_view_direction(animal));
        case HERD_HELD: return directed_image(images.resting, 0, figure_view_direction(animal));
        case HERD_CHOOSING:
        case HERD_GRAZING: return cycled_image(animal, images.grazing, kGrazeFrames);
        case HERD_IDLING:
            return cycled_image(animal, animal.action_timer >= kIdleNibbleTicks ? images.grazing : images.resting,
                                kIdleFrames);
        default: return cycled_image(animal, images.walking, kWalkFrames);
    }
}

Figure& step_current_animal() {
    Figure& animal = figures[current_figure];
    animal.route_mode = ROUTE_MEADOW;
    animal.draw_offset_on = 0;
    animal.ghost = 0;
    check_herder(animal);
    animal_fill_step(animal);
    step_action(animal);
    return animal;
}

}  // namespace

bool animal_pick_grazing_tile(Figure& animal, HerdAction action, int radius) {
    if (!terrain_has(animal.grid_index, TERRAIN_MEADOW) || terrain_has(animal.grid_index, kNotPlainMeadow))
        return false;
    can_reach_tile_meadow(animal.x, animal.y, kNoTarget, kNoTarget);
    const auto draw_offset = [&] { return random_next() % (2 * std::max(radius, 0) + 1) - radius; };
    TilePos place;
    bool good = false;
    for (int attempt = 0; attempt < kGrazingTries && !good; ++attempt) {
        place = animal.tile() + TilePos{draw_offset(), draw_offset()};
        animal.set_destination(place);  // each tile looked at is kept, even when none will do
        good = is_good_grazing(place, animal);
    }
    // For want of better it makes do with the last tile that it looked at.
    if (!good && (place.x == 0 || place.y == 0 || !is_on_map(place.x, place.y))) return false;
    head_for(animal, place);
    animal.action = action;
    return true;
}

void figure_action_sheep() {
    Figure& sheep = step_current_animal();
    sheep.image = herd_image(sheep, sheep.effect_byte >= kFullFill ? kWoollySheep : kShornSheep);
}

void figure_action_goat() {
    Figure& goat = step_current_animal();
    goat.image = herd_image(goat, kGoat);
}

}  // namespace orvo
