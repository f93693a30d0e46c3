// A heavy load travels as a train: its carrier walks ahead, then come the oxen, and last the wagon.

#include <algorithm>

#include "game/figures/carriers/carts.h"
#include "game/figures/figure_actions.h"
#include "game/figures/figure_images.h"
#include "game/figures/roaming.h"
#include "game/figures/walker_steps.h"
#include "game/map/grids.h"
#include "game/shell/base/sprite_groups.h"

namespace orvo {
namespace {

constexpr int kMaxTrainLinks = 8;
constexpr int kMaxOxen = 4;
constexpr int kOxLag = 12;  // sub-steps behind the figure ahead
constexpr int kWagonLag = 13;
constexpr int kWagonDrop = 17;  // pixels

int oxen_for(const Figure& carrier) {
    const int loads = carrier.amount / kUnitsPerLoad;
    if (loads >= kMaxOxen && carried_good(carrier) == GOOD_MARBLE) return 1;
    return std::clamp(loads, 1, kMaxOxen);
}

bool hauls_heavy_good(const Figure& figure) {
    return is_carrier_type(figure.type) && is_heavy_good(carried_good(figure));
}

// All three kinds of carrier wait in the same action.
bool is_standing(const Figure& carrier) { return carrier.action == CartAction::Waiting; }

void stand_behind(Figure& figure, const Figure& carrier) {
    figure.anim_frame = 0;
    figure.direction = carrier.direction;
}

void follow(Figure& figure, int lag) { oxcart_follow(figure.id(), figure.leader, lag, true); }

void step_ox(Figure& ox) {
    const Figure& leader = figures[ox.leader];
    advance_anim_frame(ox);
    if (leader.is_dying()) {
        ox.start_dying();
        follow(ox, kOxLag);
    } else if (hauls_heavy_good(leader)) {
        if (is_standing(leader) || leader.direction >= MOVE_ARRIVED) return stand_behind(ox, leader);
        follow(ox, kOxLag);
    } else if (leader.type == FIG_OXCART && leader.action == OxcartAction::Ox) {
        follow(ox, kOxLag);
    } else {
        ox.mark_removed();
    }
}

void step_wagon(Figure& wagon, const Figure& head) {
    const Figure& leader = figures[wagon.leader];
    if (hauls_heavy_good(leader)) {
        follow(wagon, kWagonLag);
    } else if (leader.type == FIG_OXCART && leader.action.is_any(OxcartAction::Ox, FigureAction::Dying)) {
        if (is_standing(head)) return stand_behind(wagon, head);
        follow(wagon, kWagonLag);
    } else {
        wagon.mark_removed();
    }
}

// One frame a tick, so that when the wagon is gone does not hang on the speed of the screen.
void show_dying(Figure& figure) {
    figure.image = held_frame_image(ImageGroup::OxDie, figure.action_timer);
    if (++figure.action_timer >= sprite_group_frame_count(ImageGroup::OxDie)) figure.mark_removed();
}

void show_wagon(Figure& wagon, Figure& head) {
    update_cart_image(head.id(), wagon.id());
    wagon.image = 0;
    wagon.extra_image = head.extra_image + figure_view_direction(wagon);
    wagon.sub_x = 0;
    wagon.sub_y = kWagonDrop;
}

}  // namespace

void face_cart_to_road(int id) {
    Figure& carrier = figures[id];
    if (!is_heavy_good(carried_good(carrier))) return;
    const int first = carrier.direction < MOVE_ARRIVED ? carrier.direction : 0;
    for (const int turn : kEdgeDirections) {
        const int direction = (first + turn) % kDirectionCount;
        if (!terrain_has(carrier.grid_index + direction_offsets[direction], TERRAIN_ROAD)) continue;
        carrier.direction = direction;
        return;
    }
}

void create_oxcart_train(ActionByte next_action) {
    Figure& carrier = acting_figure();
    const auto create = [&] {
        return create_figure(home_of(carrier).owner, FIG_OXCART, carrier.x, carrier.y, DIR_N, true);
    };

    const int wagon = create();
    if (wagon == 0) return carrier.mark_removed();
    int last = carrier.id();
    for (int count = oxen_for(carrier); count > 0; --count) {
        const int ox = create();
        if (ox == 0) return carrier.mark_removed();
        figures[ox].action = OxcartAction::Ox;
        figures[ox].leader = last;
        last = ox;
    }
    figures[wagon].action = OxcartAction::Wagon;
    figures[wagon].kind = carrier.cart_byte1;
    figures[wagon].leader = last;

    carrier.action_timer = kCartPatience;
    carrier.action = next_action;
}

int oxcart_train_head(int id, int& links) {
    for (links = 1; links <= kMaxTrainLinks; ++links) {
        id = figures[id].leader;
        if (id <= 0 || is_carrier_type(figures[id].type)) return std::max(id, 0);
    }
    return 0;
}

int oxcart_train_head_of(int id) {
    int links = 0;
    return oxcart_train_head(id, links);
}

void figure_action_oxcart() {
    Figure& figure = acting_figure();
    int links = 0;
    Figure& head = figures[oxcart_train_head(current_figure, links)];
    if (!head.is_alive()) return figure.mark_removed();

    figure.cart_byte2 = head.cart_byte2 != 0;
    figure.extra_image = 0;
    if (figure.action == OxcartAction::Ox) {
        figure.ghost = figure.draw_offset_on = 0;
        step_ox(figure);
    } else if (figure.action == OxcartAction::Wagon) {
        figure.ghost = figure.draw_offset_on = 0;
        step_wagon(figure, head);
    } else if (!figure.is_dying()) {
        figure.mark_removed();
    }

    if (figure.is_dying()) {
        show_dying(figure);
    } else if (figure.action == OxcartAction::Wagon) {
        show_wagon(figure, head);
    } else {
        figure.image = walking_image(figure, oxen_image_group(figure));
    }
    head.extra_image = 0;
}

}  // namespace orvo
