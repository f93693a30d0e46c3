#include "game/figures/ships/flotsam.h"

#include "game/figures/figure_actions.h"
#include "game/figures/figure_images.h"
#include "game/figures/steps.h"
#include "game/figures/tile_chains.h"
#include "game/map/searches/water_tiles.h"
#include "game/myth/army/figure_properties.h"
#include "game/scenario/scenario_settings.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/random.h"

namespace orvo {

namespace {

enum FlotsamAction : uint8_t { FLOTSAM_WAITING = 6, FLOTSAM_DRIFTING, FLOTSAM_STARTING_OVER };

struct Piece {
    int kind;
    int delay;
};

constexpr Piece kPieces[] = {{3, 10},  {1, 50},  {3, 100},  {2, 130},  {1, 200},  {3, 250}, {2, 400},
                             {3, 430}, {2, 500}, {1, 600},  {3, 70},   {3, 750},  {2, 820}, {3, 830},
                             {3, 900}, {3, 980}, {1, 1010}, {2, 1030}, {0, 1200}, {1, 1300}};

constexpr Slots<ImageGroup, 4> kFlotsamGroups{
    {ImageGroup::FlotsamJar, ImageGroup::FlotsamPlank, ImageGroup::FlotsamBranch, ImageGroup::FlotsamWeed}};

// The shorter a piece drifted, the longer it waits: a blocked river is not tried again and again.
struct Rest {
    int least_drift;
    int ticks;
    int spread;
};

constexpr Rest kRests[] = {{400, 0, 8}, {200, 50, 16}, {100, 100, 32}, {50, 200, 64}, {INT16_MIN, 300, 0x8000}};

constexpr int kWreckFrames = 36;
constexpr int kWreckPlaced = 1000;  // in `action_timer`

void drift(Figure& piece) {
    piece.work_flag = !piece.work_flag;
    if (!piece.work_flag) return;  // the current moves it on every second tick
    ++piece.action_timer;
    advance_anim_frame(piece);
    figure_move_at_speed(piece.id(), figure_speed(piece.id()));
    if (piece.direction >= MOVE_ARRIVED) piece.action = FLOTSAM_STARTING_OVER;
}

void start_over(Figure& piece) {
    const Rest* rest = kRests;
    while (piece.action_timer < rest->least_drift) ++rest;
    piece.action_timer = static_cast<int16_t>(rest->ticks + random_next() % rest->spread);
    piece.action = FLOTSAM_WAITING;
    piece.ghost = 1;
    piece.coverage_flag = 0;
    release_route_slot(piece.id());

    // It stays off the tile's chain until it drifts again.
    unlink_figure_from_tile(piece.id());
    piece.x = scenario.river_entry.x;
    piece.y = scenario.river_entry.y;
    piece.grid_index = tile_index(piece.tile());
    piece.x15 = piece.x * kSubStepsPerTile;
    piece.y15 = piece.y * kSubStepsPerTile;
}

}  // namespace

int spawn_flotsam(TilePos source, bool enabled) {
    if (!enabled || (!editor_active && !scenario.river_flag)) return 0;
    for (const Figure& figure : all_figures()) {
        if (!figure.is_free() && figure.type == FIG_FLOTSAM) remove_figure(figure.id());
    }
    int last = 0;
    for (const Piece& plan : kPieces) {
        Figure* piece = spawn_figure(FIG_FLOTSAM, source);
        if (!piece) break;
        piece->action = FLOTSAM_WAITING;
        piece->kind = plan.kind;
        piece->action_timer = plan.delay;
        last = piece->id();
    }
    return last;
}

void figure_action_flotsam() {
    Figure& piece = figures[current_figure];
    piece.water_mode = WATER_MODE_DIAGONAL;
    if (!scenario.river_exit.is_set()) return;
    piece.ghost = 0;
    piece.extra_image = 0;
    piece.route_mode = ROUTE_OPEN_GROUND;
    switch (piece.action) {
        case FLOTSAM_WAITING:
            piece.ghost = 1;
            if (--piece.action_timer > 0) break;
            piece.action = FLOTSAM_DRIFTING;
            piece.action_timer = 0;
            piece.set_destination(scenario.river_exit.pos());
            break;
        case FLOTSAM_DRIFTING: drift(piece); break;
        case FLOTSAM_STARTING_OVER: start_over(piece); break;
        default: piece.action = FLOTSAM_WAITING;
    }
    const bool hidden = editor_active && !scenario.river_flag;
    piece.image = hidden ? 0 : held_frame_image(kFlotsamGroups[piece.kind], piece.anim_frame);
}

void figure_action_shipwreck() {
    Figure& wreck = figures[current_figure];
    wreck.ghost = wreck.lift_ticks = wreck.on_structure = 0;
    wreck.water_mode = WATER_MODE_SHIP;
    if (++wreck.anim_frame >= kWreckFrames) wreck.mark_removed();
    if (wreck.action_timer < kWreckPlaced) {
        move_figure_to_tile(wreck, find_open_water_for_wreck(current_figure).value_or(wreck.tile()));
        wreck.x15 = wreck.x * kSubStepsPerTile + kSubStepsPerTile / 2;
        wreck.y15 = wreck.y * kSubStepsPerTile + kSubStepsPerTile / 2;
        wreck.action_timer = kWreckPlaced;
    }
    wreck.image = held_frame_image(ImageGroup::Shipwreck, wreck.anim_frame);
}

}  // namespace orvo
