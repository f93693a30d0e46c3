#include "game/economy/kept_buildings.h"
#include "game/figures/figure_images.h"
#include "game/figures/figure_table.h"
#include "game/myth/myth_table.h"
#include "game/scenario/events/divine_events.h"
#include "game/shell/base/hooks/view.h"
#include "game/shell/base/sprite_groups.h"

namespace orvo {

int figures_updated;
std::uint32_t figure_passes;

namespace {

void drop_stale_pursuer(Figure& figure, int id) {
    if (figure.targeted_by == 0) return;
    const Figure& pursuer = figures[figure.targeted_by];
    if (!pursuer.is_alive() || pursuer.target != id) figure.targeted_by = 0;
}

// The event that brought a monster tells of its end; a monster that came without one is announced here.
void report_monster_gone(const Figure& monster) {
    if ((monster.flags & FIGURE_NO_DEATH_MESSAGE) || myth_is_invader_role(monster.kind)) return;
    if (!end_monster_event_by_kind(monster.kind)) announce_monster_slain(monster.kind);
}

}  // namespace

// Figures take buildings out of use, by fire or collapse, but none come into use before the next tick.
void update_figures() {
    const KeptBuildings kept;
    figures_updated = 0;
    ++figure_passes;
    for (int id = 1; id < kMaxFigures; ++id) {
        Figure& figure = figures[id];
        if (figure.is_free()) continue;
        current_figure = id;
        drop_stale_pursuer(figure, id);
        ++figures_updated;
        if (const auto action = figure_type_info(figure.type).action) action();

        if (figure.state != FigureState::Remove) continue;
        if (figure.type == FIG_MONSTER) report_monster_gone(figure);
        if (figure.type != FIG_NULL) remove_figure(id);  // unless its routine removed it already
    }
    current_figure = kMaxFigures;
}

void refresh_figure_images(bool all) {
    for (const Figure& figure : all_figures()) {
        if (figure.is_free()) continue;
        const auto routine = figure_type_info(figure.type).image_routine;
        if (routine == nullptr || (!all && routine == clear_figure_image)) continue;
        current_figure = figure.id();
        routine();
    }
}

void clear_figure_image() {
    Figure& figure = figures[current_figure];
    figure.image = figure.extra_image = 0;
}

// After a load or a turn of the view. The direction is taken as it stands, against the view, before the next step
// sets the image again.
void immigrant_image() {
    Figure& immigrant = figures[current_figure];
    const FigureImageGroups& groups = figure_type_info(immigrant.type).image_groups;
    const auto group_start = [](ImageGroup group) { return group == ImageGroup{} ? 0 : first_image(group); };
    int view = immigrant.direction - view_orientation();
    if (immigrant.is_dying()) {
        const int frames = sprite_group_frame_count(groups.dying);
        int frame = immigrant.action_timer < frames ? immigrant.action_timer : frames - 1;
        if (view < 0) ++frame;
        immigrant.image = group_start(groups.dying) + frame + view;
    } else {
        if (view < 0) view += kImagesPerFrame;
        immigrant.image = group_start(groups.walking) + immigrant.anim_frame * kImagesPerFrame + view;
    }
    immigrant.extra_image = 0;
}

}  // namespace orvo
