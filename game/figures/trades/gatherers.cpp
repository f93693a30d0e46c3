// Woodcutters and miners walk out to a tree, a rock or a quarry, work there and bring the yield home.

#include <optional>

#include "game/figures/carriers/carts.h"
#include "game/figures/figure_actions.h"
#include "game/figures/figure_images.h"
#include "game/figures/steps.h"
#include "game/figures/tile_chains.h"
#include "game/figures/trades/procession.h"
#include "game/figures/trades/trade_actions.h"
#include "game/figures/walker_steps.h"
#include "game/map/searches/resources.h"
#include "game/map/terrain/neighbours.h"
#include "game/map/terrain/regrowth.h"
#include "game/map/terrain/tile_images.h"
#include "game/myth/gods/god_actions.h"
#include "game/myth/monuments/monument.h"
#include "game/shell/base/hooks/sound.h"

namespace orvo {
namespace {

using enum GathererAction;

constexpr int kSearchDelay = 10;
constexpr int kFellingTicks = 408;
constexpr int kTimberPerTree = 25;
constexpr int kAxeBlowFrame = 11;
constexpr int kPickFrames = 10;
constexpr int kPickBlowFrame = 1;

// A quarry tile's regrowth level: untouched, cut down by one step, then 0.
constexpr int kMarbleInWork = 100;

struct Mine {
    TerrainFlags terrain;
    int work_ticks;
    int yield;
    RouteMode route_mode;
    ImageGroup walking, working, carrying, dying;

    bool is_quarry() const { return terrain == TERRAIN_REGROWING; }
};

using G = ImageGroup;
constexpr Mine kCopperMine{
    TERRAIN_COPPER_ROCK, 408, 25, ROUTE_PREFER_ROADS, G::CopperMinerWalk, G::CopperMinerWork, G::CopperMinerCarry,
    G::CopperMinerDie};
constexpr Mine kSilverMine{
    TERRAIN_SILVER_ROCK, 408, 25, ROUTE_PREFER_ROADS, G::SilverMinerWalk, G::SilverMinerWork, G::SilverMinerCarry,
    G::SilverMinerDie};
constexpr Mine kQuarry{
    TERRAIN_REGROWING, 1632, 800, ROUTE_QUARRY, G::StonecutterWalk, G::StonecutterWork, G::StonecutterWalk,
    G::StonecutterDie};

const Mine* mine_of(const Building& home) {
    if (home.type == BUILD_FOUNDRY) return &kCopperMine;
    if (home.type == BUILD_STONECUTTER_WORKHOUSE) return &kQuarry;
    return home.type == BUILD_MINT || is_monument_type(home.type) ? &kSilverMine : nullptr;
}

bool colleague_works_here(const Figure& gatherer) {
    for (const Figure& other : figures_on_tile(gatherer.grid_index)) {
        if (&other != &gatherer && other.type == gatherer.type && other.action == Working) return true;
    }
    return false;
}

void head_for_site(Figure& gatherer, const std::optional<ResourceSite>& site) {
    if (!site) return gatherer.mark_removed();
    change_course(gatherer, ToResource, site->stand);
}

// A woodcutter who is cut off from his way dies. True on arrival.
bool walk_in_woods(Figure& woodcutter) {
    if (walk_and_replan(woodcutter) == MOVE_LOST) woodcutter.start_dying();
    return woodcutter.direction == MOVE_ARRIVED;
}

void reach_tree(Figure& woodcutter) {
    const bool tree_is_free = grids.regrowth[woodcutter.grid_index] == kFullyGrown && !colleague_works_here(woodcutter);
    begin_action(woodcutter, tree_is_free ? Working : Searching);
    woodcutter.direction = woodcutter.heading;
}

void cut_tree(Figure& woodcutter) {
    if (woodcutter.anim_frame == kAxeBlowFrame) play_figure_work_sound(woodcutter.id());
    if (++woodcutter.action_timer <= kFellingTicks) return;
    grids.regrowth[woodcutter.grid_index] = 0;
    update_regrowth_image(woodcutter.grid_index);
    change_course(woodcutter, Returning, home_of(woodcutter).road_tile());
}

void show_woodcutter(Figure& woodcutter) {
    const ImageGroup group = woodcutter.action == Working     ? ImageGroup::WoodcutterWork
                             : woodcutter.action == Returning ? ImageGroup::WoodcutterCarry
                                                              : ImageGroup::WoodcutterWalk;
    show_walker(woodcutter, group, ImageGroup::WoodcutterDie, Fall::Slow);
}

// A quarry is worked level by level, from the top.
std::optional<ResourceSite> find_marble(TilePos from) {
    struct Attempt {
        int least_level;
        bool lenient;
    };
    constexpr Attempt kAttempts[] = {
        {kFullyGrown - 1, false}, {kMarbleInWork - 1, false}, {0, false}, {kMarbleInWork - 1, true}};
    for (const auto [least_level, lenient] : kAttempts) {
        if (const auto site = find_route_on_terrain(from.x, from.y, least_level, TERRAIN_REGROWING, lenient))
            return site;
    }
    return std::nullopt;
}

void prospect(Figure& miner, const Mine& mine) {
    miner.anim_frame = 0;
    if (++miner.action_timer <= kSearchDelay) return;
    const auto site =
        mine.is_quarry() ? find_marble(miner.tile()) : find_route_on_terrain(miner.x, miner.y, 0, mine.terrain);
    head_for_site(miner, site);
    if (!site) return;
    miner.resource_x = site->resource.x;
    miner.resource_y = site->resource.y;
}

// A miner who finds his rock taken looks again; one of copper or silver has waited long enough already and goes on
// searching at once, a stonecutter begins his wait anew.
void reach_rock(Figure& miner, const Mine& mine) {
    const TilePos rock{miner.resource_x, miner.resource_y};
    if (mine.is_quarry() ? colleague_works_here(miner) : rock_tile_being_mined(tile_index(rock), FIG_MINER)) {
        miner.action = Searching;
        if (mine.is_quarry()) miner.action_timer = 0;
        return;
    }
    begin_action(miner, Working);
    miner.direction = miner.heading;
    if (rock != miner.tile()) turn_towards(miner, rock);
}

void cut_marble(const Figure& miner) {
    uint8_t& level = grids.regrowth[miner.grid_index];
    if (level == kFullyGrown) {
        level = kMarbleInWork;
    } else if (level == kMarbleInWork &&
               count_samples(sample_regrowth_at_most(miner.grid_index, kMarbleInWork)) == kDirectionCount) {
        level = 0;
    }
    refresh_regrowing_images_rect(TileRect::around(miner.x, miner.y, 2));
}

void harness_oxen(const Figure& miner, int amount) {
    Figure* cart = spawn_figure(FIG_CART, miner.tile(), DIR_S, home_of(miner).owner);
    if (cart == nullptr) return;
    cart->amount = amount;
    cart->kind = GOOD_MARBLE;
    cart->agent_for = miner.agent_for;
    cart->leader = miner.id();

    // The cart's first step forms its train.
    cart->action = CartAction::FormingTrain;
    current_figure = cart->id();
    cart_action();
    current_figure = miner.id();
    cart->action = CartAction::Following;
}

void dig(Figure& miner, const Mine& mine) {
    if (miner.anim_frame == kPickBlowFrame) play_figure_work_sound(miner.id());
    if (++miner.action_timer <= mine.work_ticks) return;
    if (mine.is_quarry()) {
        cut_marble(miner);
        harness_oxen(miner, mine.yield);
    }
    change_course(miner, Returning, home_of(miner).road_tile());
}

// A blocked miner stands facing his way for a tick before he plans anew.
void face_the_way_after_a_block(Figure& miner) {
    if (miner.direction != MOVE_REPLAN) return;
    release_route_slot(miner.id());
    miner.direction = miner.heading;
}

// What the last tick's step brought decides. A stonecutter waits at the workhouse until its last block has been
// taken away.
void bring_yield_home(Figure& miner, const Mine& mine) {
    Building& home = home_of(miner);
    switch (miner.direction) {
        case MOVE_ARRIVED:
            if (mine.is_quarry() && home.goods != 0) {
                miner.anim_frame = 0;
            } else {
                home.goods += mine.yield;
                miner.mark_removed();
            }
            break;
        case MOVE_LOST: miner.mark_removed(); break;
        case MOVE_REPLAN: face_the_way_after_a_block(miner); break;
        default: walk_and_replan(miner);
    }
}

void show_miner(Figure& miner, const Mine& mine) {
    const Mine& dress = miner.action.is_any(EscortToPost, EscortWorking, EscortFollowing) ? kSilverMine : mine;
    const bool working = miner.action.is_any(Working, EscortWorking);
    advance_anim_frame(miner, working ? kPickFrames : kWalkFrames);
    const bool carrying = miner.action.is_any(Returning, EscortFollowing);
    show_walker(miner, working ? dress.working : carrying ? dress.carrying : dress.walking, dress.dying, Fall::Quick);
    // Standing, he shows his first step.
    if (miner.action.is_any(FigureAction::Fighting, Searching)) {
        miner.image = directed_image(dress.walking, 0, figure_view_direction(miner));
    }
}

}  // namespace

void figure_action_woodcutter() {
    Figure& woodcutter = acting_figure();
    woodcutter.route_mode = ROUTE_PREFER_ROADS;
    woodcutter.ghost = 0;
    if (!home_of(woodcutter).in_use()) return woodcutter.mark_removed();

    advance_anim_frame(woodcutter);
    switch (woodcutter.action.as<GathererAction>()) {
        case Searching:
            woodcutter.anim_frame = 0;
            if (--woodcutter.action_timer > 0) break;
            head_for_site(woodcutter, find_route_on_terrain(woodcutter.x, woodcutter.y, kFullyGrown, TERRAIN_TREES));
            break;
        case ToResource:
            if (walk_in_woods(woodcutter)) reach_tree(woodcutter);
            break;
        case Working: cut_tree(woodcutter); break;
        case Returning:
            if (!walk_in_woods(woodcutter)) break;
            woodcutter.direction = woodcutter.heading;
            home_of(woodcutter).goods += kTimberPerTree;
            woodcutter.mark_removed();
            break;
        default:
            if (step_dying_or_fighting(woodcutter)) break;
            woodcutter.action = Searching;
            woodcutter.action_timer = kSearchDelay;
    }
    show_woodcutter(woodcutter);
}

void figure_action_miner() {
    Figure& miner = acting_figure();
    const Mine* mine = mine_of(home_of(miner));
    if (mine == nullptr || !home_of(miner).in_use()) return miner.mark_removed();
    miner.route_mode = miner.action.is_any(EscortToPost, EscortFollowing) ? ROUTE_PROCESSION : mine->route_mode;
    miner.ghost = 0;

    switch (miner.action.as<GathererAction>()) {
        case Searching: prospect(miner, *mine); break;
        case ToResource:
            if (walk_or_vanish(miner)) reach_rock(miner, *mine);
            face_the_way_after_a_block(miner);
            break;
        case Working: dig(miner, *mine); break;
        case Returning: bring_yield_home(miner, *mine); break;
        case EscortToPost: walk_to_post(miner, EscortWorking, EscortFollowing); break;
        case EscortWorking:
            if (++miner.action_timer > mine->work_ticks) miner.action = EscortFollowing;
            break;
        case EscortFollowing: follow_procession(miner, GodAction::HadesWork, GodAction::HadesDeliver); break;
        default: die_fight_or_start(miner, Searching);
    }
    show_miner(miner, *mine);
}

}  // namespace orvo
