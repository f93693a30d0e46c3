// Figures that are no creatures: flames, the editor's flags and the carriers of visual effects.

#include "game/figures/markers.h"

#include "game/figures/figure_actions.h"
#include "game/figures/figure_images.h"
#include "game/figures/movement.h"
#include "game/figures/tile_chains.h"
#include "game/figures/walker_steps.h"
#include "game/map/grids.h"
#include "game/scenario/scenario_settings.h"
#include "game/shell/base/hooks/effects.h"
#include "game/shell/base/hooks/sound.h"
#include "game/shell/base/sprite_groups.h"

namespace orvo {
namespace {

constexpr int kTileMiddle = kSubStepsPerTile / 2;

struct FlamePlacement {
    int tiles;
    int sub_steps;
};

constexpr Slots<FlamePlacement, 6> kFlamePlacements{{{0, 0}, {0, 7}, {0, 14}, {1, 7}, {1, 14}, {2, 7}}};
constexpr int kFlameLooks = 5;
constexpr int kFlameTicks = 15;
constexpr int kFlagTicks = 16;
constexpr int kTicksPerFrame = 2;

// The images of the flag symbols.
enum FlagSymbol {
    SYMBOL_DISASTER,
    SYMBOL_INVASION,
    SYMBOL_ENTRY,
    SYMBOL_EXIT,
    SYMBOL_RIVER_IN,
    SYMBOL_RIVER_OUT,
    SYMBOL_FISH,
    SYMBOL_URCHIN,
    SYMBOL_WOLF,
    SYMBOL_BOAR,
    SYMBOL_LANDING,
    SYMBOL_MONSTER,
};

// A run of flag kinds, one for each point of a list.
struct FlagFamily {
    int first_kind;
    int count;
    FlagSymbol symbol;
    TilePos (*point)(int index);
};

constexpr FlagFamily kFlagFamilies[] = {
    {2, 1, SYMBOL_ENTRY, [](int) { return scenario.entry_point.pos(); }},
    {3, 1, SYMBOL_EXIT, [](int) { return scenario.exit_point.pos(); }},
    {4, 1, SYMBOL_RIVER_IN, [](int) { return scenario.river_entry.pos(); }},
    {5, 1, SYMBOL_RIVER_OUT, [](int) { return scenario.river_exit.pos(); }},
    {6, 8, SYMBOL_FISH, [](int i) { return scenario.fishing_points.at(i); }},
    {14, 4, SYMBOL_WOLF, [](int i) { return scenario.killer_points.at(i); }},
    {18, 4, SYMBOL_BOAR, [](int i) { return scenario.prey_points.at(i); }},
    {22, 8, SYMBOL_URCHIN, [](int i) { return scenario.urchin_points.at(i); }},
    {30, 3, SYMBOL_MONSTER, [](int i) { return scenario.monster_points.at(i); }},
    {33, 16, SYMBOL_INVASION, [](int i) { return scenario.invasion_points.at(i); }},
    {49, 8, SYMBOL_DISASTER, [](int i) { return scenario.disaster_points.at(i); }},
    {57, 3, SYMBOL_LANDING, [](int i) { return scenario.disembark_points.at(i); }},
};

}  // namespace

void spawn_fire_at_building(int building_id, int x, int y, int placement) {
    const Building& building = buildings[building_id];
    if (is_agora_type(building.type)) return;

    const auto [tiles, sub_steps] = kFlamePlacements[placement];
    if (const int id = create_figure(kPlayerRuler, FIG_FIRE, x + tiles, y + tiles, DIR_N, true)) {
        Figure& fire = figures[id];
        figure_set_destination(id, fire.x15, fire.y15, fire.x15 + sub_steps, fire.y15 + sub_steps, false);
        fire.type_counter = 1;
        fire.kind = building.type;
        fire.ship_action = grids.random_byte[building.tile_index] % kFlameLooks;
        fire.destination_building = building_id;
    }
    play_ui_effect(UiEffect::Fire);
}

void fire_action() {
    Figure& fire = acting_figure();
    const Building& building = destination_of(fire);
    fire.draw_offset_on = 1;
    if (building.burning == 0 || building.type != fire.kind || building.state == BuildingState::Destroyed) {
        fire.mark_removed();
    }
    if (++fire.tile_progress >= kFlameTicks) fire.tile_progress = 0;
    const ImageGroup flames = ImageGroup::BuildingFire1 + std::clamp(fire.ship_action, 0, kFlameLooks - 1);
    fire.image = first_image(flames) + fire.tile_progress / kTicksPerFrame;
}

void map_flag_action() {
    Figure& flag = acting_figure();
    advance_anim_frame(flag, kFlagTicks);
    flag.image = first_image(ImageGroup::MapFlagPole) + flag.anim_frame / kTicksPerFrame;

    TilePos at = flag.tile();
    for (const FlagFamily& family : kFlagFamilies) {
        const int index = flag.kind - family.first_kind;
        if (index < 0 || index >= family.count) continue;
        at = family.point(index);
        flag.extra_image = first_image(ImageGroup::MapFlagSymbol) + family.symbol;
    }
    if (!is_on_map(at.x, at.y)) at = {};  // a corner outside the playable area, where nobody sees it
    move_figure_to_tile(flag, at);
    flag.x15 = at.x * kSubStepsPerTile + kTileMiddle;
    flag.y15 = at.y * kSubStepsPerTile + kTileMiddle;
}

void ambient_action() { effect_step(current_figure); }

void xguy_action() { acting_figure().mark_removed(); }

}  // namespace orvo
