#include "game/figures/figure.h"
#include "game/figures/trades/trade_actions.h"
#include "game/map/routes/route_grids.h"
#include "game/myth/gods/god_traits.h"
#include "game/myth/monuments/layout.h"
#include "game/myth/monuments/part_model.h"

namespace orvo {
namespace {

// A phase without a path takes one tick more than this.
constexpr int kWorkAmount = 50;
constexpr int kTicksBetweenRequests = 30;

// Artisans finish each stage of a monument before they begin the next.
enum class Stage { Floors, Temple, Statues, Rest };

bool belongs_to_stage(const MonumentModel& part, Stage stage) {
    switch (stage) {
        case Stage::Floors: return part.is_floor_piece();
        case Stage::Temple: return part.is_main_block() || part.follows_main_block();
        case Stage::Statues: return part.is_statue() || part.is_sculpture_piece();
        default: return true;
    }
}

bool is_on_a_job(const Figure& figure) {
    return figure.type == FIG_ARTISAN && figure.action.is_any(ArtisanAction::ToPart, ArtisanAction::Working);
}

bool take_artisan(const MonumentModel& part, int artisan_id, bool commit) {
    Figure& artisan = figures[artisan_id];
    Building& site = part.record();
    if (part.is_finished() || artisan.type != FIG_ARTISAN || part.follows_main_block()) return false;
    // A phase with a path forgets an artisan who has gone; one without keeps his id for `artisan_at_work` to clear.
    const bool booked = is_artisan_for_part(site.worker, part.building());
    if (part.current_path() && !booked) site.worker = 0;
    if (booked) return false;
    if (!commit) return true;

    artisan.action = ArtisanAction::ToPart;
    artisan.set_destination(site.road_tile());
    artisan.formation_tile = site.tile_index;
    artisan.destination_building = part.building();
    artisan.action_timer = 0;
    artisan.roam_distance = 0;  // his action counter
    site.worker = artisan_id;
    return true;
}

void show_new_phase(const MonumentModel& part, int phase) {
    part.set_phase(phase);
    monument_refresh_part(part.building(), false);
    recompute_land_routes(TileRect::square(part.record().x, part.record().y, part.part_size()));
}

void finish_phase(const MonumentModel& part) {
    part.record().work_step = 0;
    if (part.current_phase() < part.phase_count() - 1) show_new_phase(part, part.current_phase() + 1);
    if (!part.is_main_block()) return;
    for_each_monument_part(part.building(), [&](const MonumentModel& other) {
        if (other.follows_main_block()) show_new_phase(other, part.current_phase());
    });
}

void add_to_summary(MonumentSummary& summary, const MonumentModel& part) {
    const Building& site = part.record();
    if (!part.is_finished()) {
        const int phases_left = part.phase_count() - std::max(part.current_phase(), 0) - 1;
        summary.timber_needed += phases_left * part.need().timber;
        summary.marble_needed += phases_left * part.need().marble;
        summary.sculpture_needed += phases_left * part.need().sculpture;
    }
    summary.timber_delivered += site.delivered_timber;
    summary.marble_delivered += site.delivered_marble;
    summary.sculpture_delivered += site.delivered_sculpture;
    if (site.destroyed) summary.any_destroyed = true;

    if (!artisan_at_work(part.building())) {
        if (!part.is_finished()) ++summary.parts_waiting;
        return;
    }
    if (figures[site.worker].action == ArtisanAction::Working) summary.artisan = site.worker;
    summary.category = std::max<int>(summary.category, part.work_category());
    const Materials lacking = part.outstanding_needs();
    summary.timber_lacking += lacking.timber;
    summary.marble_lacking += lacking.marble;
    summary.sculpture_lacking += lacking.sculpture;
    ++summary.parts_in_work;
}

MonumentSummary summarise(int building, int percent) {
    MonumentSummary summary{};
    int highest_category = WORK_FLOOR;
    for_each_monument_part(building, [&](const MonumentModel& part) {
        add_to_summary(summary, part);
        if (part.current_phase() < part.phase_count()) {
            highest_category = std::max<int>(highest_category, part.work_category());
        }
    });
    summary.percent = percent;
    summary.timber_missing = summary.timber_needed - summary.timber_delivered;
    summary.marble_missing = summary.marble_needed - summary.marble_delivered;
    summary.sculpture_missing = summary.sculpture_needed - summary.sculpture_delivered;
    summary.marble_balance = summary.marble_needed - summary.parts_in_work;
    if (summary.category == WORK_OTHER) summary.category = highest_category;
    return summary;
}

}  // namespace

int monument_cost(int type) {
    return is_large_sanctuary_type(type) ? god_traits(type - BUILD_LARGE_SANC_ORVO).sanctuary_marble : 0;
}

int monument_total_materials(int type) {
    if (type == BUILD_PALACE) return 0;
    int timber = 0;
    MonumentSite{type, {}, 0}.for_each_entry(
        [&](const MonumentLayoutPart& part) { timber += part.part_class->placement_timber; });
    return timber;
}

int monument_progress(int building, MonumentSummary* summary) {
    int total = 0;
    int done = 0;
    for_each_monument_part(building, [&](const MonumentModel& part) {
        const int steps = part.phase_count() - 1;
        total += steps * part.phase_weight();
        done += std::clamp(part.current_phase(), 0, steps) * part.phase_weight();
    });
    const int percent = total > 0 ? done * 100 / total : 100;
    if (summary) *summary = summarise(building, percent);
    return percent;
}

int monument_find_work(int artisan) {
    for (int id = 1; id < kBuildingCount; ++id) {
        const Building& building = buildings[id];
        if (!building.in_use() || !is_monument_type(building.type)) continue;
        if (const int part = monument_next_artisan_part(id, artisan)) return part;
        id += std::max(monument_layout_part_count(building.type) - 1, 0);
    }
    return 0;
}

int monument_next_artisan_part(int root, int artisan) {
    for (const Stage stage : {Stage::Floors, Stage::Temple, Stage::Statues, Stage::Rest}) {
        bool work_left = false;
        const int taken = find_monument_part(root, [&](const MonumentModel& part) {
            if (!belongs_to_stage(part, stage) || part.is_finished()) return false;
            work_left = true;
            return take_artisan(part, artisan, true);
        });
        if (work_left) return taken;
    }
    return 0;
}

bool is_artisan_for_part(int figure, int building) {
    return is_on_a_job(figures[figure]) && figures[figure].formation_tile == buildings[building].tile_index;
}

bool artisan_at_work(int building) {
    std::int32_t& worker = buildings[building].worker;
    const Figure& artisan = figures[worker];
    if (worker && artisan.is_alive() && artisan.destination_building == building && is_on_a_job(artisan)) return true;
    worker = 0;
    return false;
}

void MonumentModel::do_artisan_work(int artisan_id, int next_action) const {
    Figure& artisan = figures[artisan_id];
    if (is_finished()) {
        artisan.action = next_action;
        return;
    }

    // A part with a path draws the artisan itself.
    const ModelPhase* path = current_path();
    if (path) artisan.ghost = 1;

    if (!materials_complete()) {
        if (++artisan.action_timer <= kTicksBetweenRequests) return;
        request_materials();
        artisan.action_timer = 0;
        return;
    }

    const int ticks = path ? path->phase_duration() : kWorkAmount + 1;
    if (++record().work_step < ticks) return;
    artisan.action = next_action;
    if (path) artisan.ghost = 0;
    finish_phase(*this);
}

void monument_part_work(int building, int artisan_id, int next_action) {
    if (const auto part = part_model_of_building(building)) part->do_artisan_work(artisan_id, next_action);
}

}  // namespace orvo
