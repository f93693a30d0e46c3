#include "game/render/monuments/monument_drawing.h"

#include <cstdint>

#include "game/economy/city.h"
#include "game/figures/figure.h"
#include "game/figures/trades/trade_actions.h"
#include "game/map/construction/tool.h"
#include "game/map/grids.h"
#include "game/myth/gods/god.h"
#include "game/myth/gods/sanctuary.h"
#include "game/myth/monuments/layout.h"
#include "game/myth/monuments/part_model.h"
#include "game/render/animation/placement.h"
#include "game/render/city/geometry.h"
#include "game/render/construction/ghost.h"
#include "game/render/draw/sprites.h"
#include "game/shell/base/keyboard.h"
#include "game/shell/base/screen.h"

namespace orvo {

ModelEditorSelection model_editor;

// The editor loops over the selected step from its first tick to its last, both included, so a step that takes no
// time is shown standing at its start. A step whose end lies before its start has no ticks.
int model_editor_tick(const ModelPhase& path) {
    const int counter = model_editor.frame_counter;
    if (model_editor.step == kWholePhase) return path.phase_duration() > 0 ? counter % path.phase_duration() : 0;
    const std::optional<TimeRange> range = path.segment_time_range(model_editor.step);
    if (!range || range->end < range->first) return 0;
    const std::int64_t ticks = std::int64_t{range->end} - range->first + 1;
    return static_cast<int>(range->first + counter % ticks);
}

namespace {

constexpr Point kTempleFlame{58, 26};
constexpr Point kAltarFire{59, -15};  // the bowl in the middle of the altar
constexpr int kAltarFirePace = 30;

void draw_work_animation(const MonumentModel& part, Point at) {
    const ModelPhase* path = part.current_path();
    if (!path) return;
    int tick = part.record().work_step;
    if (current_screen == ScreenId::ModelEditor) {
        ++model_editor.frame_counter;
        if (part.building() != model_editor.part) return;
        model_editor.anchor = at;
        tick = model_editor_tick(*path);
    } else if (!part.record().worker || figures[part.record().worker].action != ArtisanAction::Working) {
        return;
    }
    const ArtisanPose pose = path->phase_pose_at(tick);
    if (pose.image) draw_sprite(pose.image, at.x + pose.offset.x, at.y + pose.offset.y);
}

// A flame burns before whichever end of a staffed temple faces the viewer.
void draw_temple_flame(const MonumentModel& part, Point at) {
    if (!part.is_main_block() && !part.follows_main_block()) return;
    const Building& root = buildings[monument_root(part.building())];
    const bool front_in_view = (view_orientation() + 2 * root.rotation) % kDirectionCount < kDirectionCount / 2;
    if (!part.animation_in_all_views() && front_in_view != part.is_main_block()) return;
    if (root.employees <= 0) return;
    const bool mirrored = root.rotation == (is_view_mirrored() ? 0 : 1);
    const BuildingFrame frame = building_frame(at, part.part_image().image, mirrored);
    draw_fixed_animation(part.building(), frame, ImageGroup::MonumentFlame, kTempleFlame);
}

// The fire plays once; when it has burnt down, the altar is ready for the next priest.
void draw_offering_fire(const MonumentModel& altar, Point at) {
    Building& site = altar.record();
    if (site.offering_fire == OFFERING_NONE) return;
    const ImageGroup fire =
        site.offering_fire == OFFERING_ANIMAL ? ImageGroup::AnimalOffering : ImageGroup::FoodOffering;
    std::uint8_t& frame = grids.structure_piece[site.tile_index];
    const int last_frame = frame;
    const int image = sprite_group_advance_frame(fire, frame, 0, kAltarFirePace);
    if (frame < last_frame) {
        site.offering_fire = OFFERING_NONE;
        buildings[monument_root(altar.building())].offering_made = 0;
        return;
    }
    const bool mirrored = is_view_mirrored();
    Point anchor = image_anchor_offsets(image);
    if (mirrored) anchor.x = sprite_image_size(image).width - anchor.x;
    draw_sprite_facing(image, at + kAltarFire - anchor, mirrored);
}

void draw_god_overlay(const MonumentModel& part, Point at) {
    if (part.part_class().first_id != PART_FIRST_SACRED_WAY) return;
    const int god = monument_god_index(part.building());
    if (god == GOD_NONE || !gods[god].figure) return;
    std::uint8_t& frame = grids.structure_piece[part.record().tile_index];
    const int image = sprite_group_advance_frame(ImageGroup::HeroHallFire, frame, 0);
    const Point place = at + Point{kTileWidth / 2, kTileHeight} - image_anchor_offsets(image);
    draw_sprite(image, place.x, place.y);
}

// A monument faces one of two ways.
void follow_rotation_key() {
    if (consume_rotate_key()) ++construction.orientation;
    if (construction.orientation != 1) construction.orientation = 0;
}

}  // namespace

void monument_draw_part_extras(int building, int x, int y) {
    const auto part = part_model_of_building(building);
    if (!part) return;
    const Point at{x, y};
    draw_work_animation(*part, at);
    draw_temple_flame(*part, at);
    if (part->takes_offerings()) draw_offering_fire(*part, at);
    draw_god_overlay(*part, at);
}

void monument_place_preview(int type) {
    // The colour is settled before the key turns the monument, so it follows the turn a frame later.
    const bool one_too_many = type == BUILD_PALACE ? city.palace_present : sanctuary_limit_reached();
    const bool refused = one_too_many || !monument_can_place(construction.cursor_tile, type) || is_too_deep_in_debt();
    follow_rotation_key();
    const MonumentSite site{type, {construction.cursor_x, construction.cursor_y}, construction.orientation};
    site.for_each_entry([&](const MonumentLayoutPart& part) {
        for_each_tile(site.area(part), [&](int x, int y, int) { draw_tile_marker(ghost_position({x, y}), refused); });
    });
}

}  // namespace orvo
