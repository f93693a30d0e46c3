// Artisans leave their guild to build the parts of monuments.

#include "game/figures/figure_actions.h"
#include "game/figures/figure_images.h"
#include "game/figures/map_start_figures.h"
#include "game/figures/routes.h"
#include "game/figures/tile_chains.h"
#include "game/figures/trades/trade_actions.h"
#include "game/figures/walkers/street_steps.h"
#include "game/map/map_geometry.h"
#include "game/myth/monuments/monument.h"
#include "game/shell/base/hooks/sound.h"
#include "game/shell/base/random.h"

namespace orvo {
namespace {

using enum ArtisanAction;

constexpr int kTicksInGuild = 10;
constexpr int kLeastJobSearchTicks = 30;  // and up to as many again
constexpr int kMaterialRequestTicks = 30;
constexpr int kJobsPerOuting = 8;
constexpr int kFidgetOdds = 4;
constexpr int kIdleFrame = 3;
constexpr int kChiselBlowFrame = 8;

bool is_bound_for_monument(const Figure& artisan) { return is_monument_type(destination_of(artisan).type); }

void sign_off(Figure& artisan) {
    artisan.mark_removed();
    if (Building& guild = home_of(artisan); guild.figures_out > 0) --guild.figures_out;
}

void go_home(Figure& artisan) { change_course(artisan, GoingHome, home_of(artisan).road_tile()); }

// The part that takes him sets his action and his destination.
bool ask_for_work(Figure& artisan) {
    const bool hired = find_monument_work(artisan.id()) != 0;
    artisan.action_timer = 0;
    if (!hired) return false;
    release_route_slot(artisan.id());
    artisan.roam_distance = 0;
    return true;
}

void seek_work(Figure& artisan) {
    ++artisan.action_timer;
    if (artisan.ghost) {
        artisan.ghost = artisan.action_timer <= kTicksInGuild;
        return;
    }
    if (artisan.action_timer > kLeastJobSearchTicks + random_next() % kLeastJobSearchTicks && ask_for_work(artisan)) {
        artisan.anim_frame = 0;
        return;
    }
    if (has_roamed_enough(artisan)) {
        const Building& guild = home_of(artisan);
        if (road_near(guild, guild.pos())) {
            change_course(artisan, ReturningIdle, guild.road_tile());
            artisan.roam_distance = 0;
        } else {
            artisan.start_dying();
        }
    }
    roam(artisan);
    if (artisan.action != SeekingWork) artisan.anim_frame = 0;
}

// One whose part has gone finishes where he stands.
void reach_part(Figure& artisan) {
    if (!is_bound_for_monument(artisan)) {
        artisan.action = GoingHome;
        return;
    }
    begin_action(artisan, Working);
    const TilePos place = destination_of(artisan).road_tile();
    if (artisan.tile() != place) move_figure_to_tile(artisan, place);
}

// When the part itself is out of reach, the road beside its monument will do.
void try_another_way(Figure& artisan) {
    const auto road = is_bound_for_monument(artisan) ? monument_exit_tile(artisan.destination_building) : std::nullopt;
    if (road && *road != artisan.destination()) {
        artisan.set_destination(*road);
    } else {
        begin_action(artisan, SeekingWork);
    }
}

void walk_to_part(Figure& artisan) {
    artisan.route_mode = ROUTE_PREFER_ROADS;
    if (is_bound_for_monument(artisan)) {
        artisan.route_mode = ROUTE_MONUMENT_SITE;
        if (++artisan.action_timer > kMaterialRequestTicks) {
            monument_part_request_materials(artisan.destination_building);
            artisan.action_timer = 0;
        }
    }
    if (walk_and_replan(artisan) == MOVE_ARRIVED) {
        reach_part(artisan);
    } else if (artisan.direction == MOVE_LOST) {
        try_another_way(artisan);
    }
}

void fidget(Figure& artisan) {
    if (artisan.action_timer != 0 || random_next() % kFidgetOdds != 0) return;
    const int turn = random_next() % 2 != 0 ? 1 : kDirectionCount - 1;
    artisan.direction = (artisan.facing() + turn) % kDirectionCount;
}

void finish_job(Figure& artisan) {
    if (++artisan.jobs_in_a_row >= kJobsPerOuting) {
        artisan.jobs_in_a_row = 0;
    } else if (ask_for_work(artisan)) {
        return;
    }
    go_home(artisan);
}

// False while he waits for materials.
bool work(Figure& artisan) {
    const int part = artisan.destination_building;
    if (part == 0) {
        begin_action(artisan, SeekingWork);
        return false;
    }
    if (!is_bound_for_monument(artisan)) {
        go_home(artisan);
        return false;
    }
    const bool supplied = monument_part_materials_complete(part);
    if (!supplied) fidget(artisan);
    monument_part_work(part, artisan.id(), static_cast<int>(GoingHome));
    if (artisan.action == GoingHome) finish_job(artisan);
    return supplied;
}

void walk_to_guild(Figure& artisan) {
    artisan.route_mode = ROUTE_MONUMENT_SITE;
    if (walk_and_replan(artisan) < MOVE_ARRIVED) return;
    if (artisan.action != ReturningIdle || artisan.direction != MOVE_ARRIVED) return sign_off(artisan);
    begin_action(artisan, SeekingWork);
    artisan.ghost = 1;
}

void show_artisan(Figure& artisan, bool chiselling) {
    const int view = figure_view_direction(artisan);
    if (artisan.action != Working) return show_walker(artisan, Fall::Slow);
    artisan.image = chiselling ? directed_image(ImageGroup::ArtisanChisel, artisan.anim_frame / 2, view)
                               : directed_image(ImageGroup::ArtisanWalk, kIdleFrame, view);
    if (chiselling && artisan.anim_frame == kChiselBlowFrame) play_figure_work_sound(artisan.id());
}

}  // namespace

void figure_action_artisan() {
    Figure& artisan = acting_figure();
    const Building& guild = home_of(artisan);
    const bool employed = guild.in_use() && guild.type == BUILD_CONSTRUCTION_GUILD && guild.employees > 0;
    begin_street_tick(artisan, kMiddlingWalk, employed);
    if (!employed) return;
    if (!artisan.action.is_any(FigureAction::Dying, SeekingWork)) artisan.ghost = 0;

    bool chiselling = false;
    switch (artisan.action.as<ArtisanAction>()) {
        case SeekingWork: seek_work(artisan); break;
        case ToPart: walk_to_part(artisan); break;
        case Working: chiselling = work(artisan); break;
        case GoingHome:
        case ReturningIdle: walk_to_guild(artisan); break;
        default:
            step_dying_or_fighting(artisan);
            if (artisan.is_dying() && !artisan.is_alive()) sign_off(artisan);
    }
    show_artisan(artisan, chiselling);
}

}  // namespace orvo
