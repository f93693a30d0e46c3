#include "game/ui/editor/world/map_objects.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "game/map/editor/brush.h"
#include "game/scenario/world/world_routes.h"
#include "game/shell/base/hooks/message_boxes.h"
#include "game/shell/base/mouse.h"
#include "game/shell/base/sprite_groups.h"
#include "game/ui/editor/world_editor.h"
#include "game/ui/world/world_view.h"

namespace orvo {

WorldEditorState world_editor;

namespace {

constexpr int kOutsideObjectsBox = 2;
constexpr int kTooManyCitiesBox = 34;

constexpr int kPanelMargin = 8;
constexpr ImageSize kLabelSize{90, 20};
// Cities stay this near the picture's centre, where the smallest screen shows them.
constexpr Point kCityReach{299, 285};

bool city_fits_at(Point centre, ImageSize size) {
    return std::abs(centre.x - world_map.width / 2) + size.width / 2 <= kCityReach.x &&
           std::abs(centre.y - world_map.height / 2) + size.height / 2 <= kCityReach.y;
}

ImageSize size_of(const WorldMapSlot& slot) {
    return slot.kind == SLOT_LABEL ? kLabelSize : sprite_image_size(world_slot_image(slot));
}

void move_slot(int index, Point to) {
    WorldMapSlot& slot = world_slots[index];
    slot.x = to.x;
    slot.y = to.y;
    if (slot.kind == SLOT_CITY) move_routes_of_slot(index);
    map_edited = true;
}

void found_city(int index) {
    WorldCity& place = *get_slot_world_city(world_slots[index]);
    place = {};
    make_default_foreign_city(place);
    place.name = world_slots[index].target;  // one of its own, until the author picks one
    refresh_world_slot_images();
    rebuild_world_cities_from_slots();
    build_routes_from_slot(index);
}

void remove_slot(int index) {
    remove_world_map_slot(index);
    count_world_map_slots();
    rebuild_world_cities_from_slots();
    world_editor.tool = WorldTool::None;
    map_edited = true;
}

bool lies_outside(const WorldMapSlot& slot) {
    return slot.state != 0 && (slot.x > world_map.width || slot.y > world_map.height);
}

void remove_or_fetch_outside_objects() {
    for (int index = kWorldSlots - 1; index >= 0; --index) {
        if (!lies_outside(world_slots[index])) continue;
        const ImageSize size = size_of(world_slots[index]);
        message_box_answer ? remove_slot(index)
                           : move_slot(index, {world_map.width - size.width, world_map.height - size.height});
    }
}

}  // namespace

Point world_editor_panel_origin() { return {screen_width - kWorldEditorPanelWidth + kPanelMargin, 0}; }

bool mouse_on_world_picture() { return mouse_in_world_map_view() && mouse.x < screen_width - kWorldEditorPanelWidth; }

Point mouse_in_world_picture() { return mouse.position() - world_to_screen({0, 0}); }

WorldCity* edited_city() {
    const WorldMapSlot& slot = world_slots[world_editor.slot];
    return slot.state != 0 ? get_slot_world_city(slot) : nullptr;
}

void mark_world_slot_edited() {
    world_slots[world_editor.slot].edit_timer = kSlotEditFrames;
    map_edited = true;
}

void start_placing_object(WorldSlotKind kind) {
    world_editor.tool = WorldTool::Placing;
    world_editor.placing = kind;
}

bool place_world_map_object(int index) {
    if (!mouse_on_world_picture() || !world_slots.holds(index)) return false;
    WorldMapSlot slot = world_slots[index];
    const bool is_new = slot.state == 0;
    if (is_new) {
        slot = {};
        slot.kind = world_editor.placing;
    }
    const Point at = mouse_in_world_picture();
    const ImageSize size = size_of(slot);
    if (slot.kind == SLOT_CITY && !city_fits_at(at, size)) return false;
    if (slot.kind == SLOT_CITY && is_new) {
        const WorldCity* free = std::ranges::find(world_cities, 0, &WorldCity::used);
        if (free == world_cities.end()) {
            world_editor.tool = WorldTool::None;
            open_message_box(kTooManyCitiesBox, nullptr, 1);
            return false;
        }
        slot.target = free - world_cities.begin();
    }
    slot.state = kSlotPlaced;
    slot.width = size.width;
    slot.height = size.height;
    world_slots[index] = slot;
    // A label is drawn from its corner, and all else around its middle.
    move_slot(index, slot.kind == SLOT_LABEL ? at - Point{size.width / 2, size.height / 2} : at);
    if (slot.kind == SLOT_CITY && is_new) found_city(index);
    count_world_map_slots();
    select_world_map_slot(index);
    return true;
}

// In the editor every object counts, however far its middle lies.
int find_worldmap_slot_at_mouse() {
    if (!mouse_on_world_picture()) return 0;
    int found = 0;
    int nearest = INT_MAX;
    for (const WorldMapSlot& slot : world_slots) {
        const std::optional<int> distance = slot.state != 0 ? mouse_distance_to_slot(slot) : std::nullopt;
        if (!distance || *distance >= nearest) continue;
        nearest = *distance;
        found = world_slots.id_of(slot) + 1;
    }
    return found;
}

void select_world_map_slot(int slot) {
    world_editor.slot = std::clamp(slot, 0, std::max(world_map.slot_count - 1, 0));
    world_editor.tool = world_slots[world_editor.slot].state != 0 ? WorldTool::Selected : WorldTool::None;
}

void nudge_world_map_slot(int direction, int step) {
    if (world_editor.tool != WorldTool::Selected) return;
    const WorldMapSlot& slot = world_slots[world_editor.slot];
    const int dx = direction == DIR_E ? step : direction == DIR_W ? -step : 0;
    const int dy = direction == DIR_S ? step : direction == DIR_N ? -step : 0;
    move_slot(world_editor.slot, {slot.x + dx, slot.y + dy});
}

void delete_selected_map_object() {
    if (world_editor.tool == WorldTool::Selected) remove_slot(world_editor.slot);
}

void clear_world_map() {
    clear_world_map_slots();
    rebuild_world_cities_from_slots();
    if (world_editor.tool == WorldTool::Selected) world_editor.tool = WorldTool::None;
    map_edited = true;
}

void apply_world_picture() {
    open_world_map();
    map_edited = true;
    if (std::ranges::any_of(world_slots, lies_outside))
        open_message_box(kOutsideObjectsBox, remove_or_fetch_outside_objects, 2);
}

}  // namespace orvo
