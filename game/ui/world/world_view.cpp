#include "game/ui/world/world_view.h"

#include <algorithm>
#include <cstdlib>

#include "game/render/draw/sprites.h"
#include "game/shell/base/mouse.h"
#include "game/shell/base/screen.h"
#include "game/ui/city/city_frame.h"

namespace orvo {
namespace {

constexpr int kTopBarHeight = 30;
constexpr int kHitMargin = 8;
constexpr int kHitDistance = 30;

constexpr int kBorder = 16;
constexpr int kBorderPiece = 86;
enum BorderImage { BORDER_UPRIGHT, BORDER_LEVEL, BORDER_CORNER };

// Calls draw(offset) for the pieces that cover `length`; the last one overlaps its neighbour and ends flush.
template <class Draw>
void cover(int length, int piece, Draw draw) {
    for (int offset = 0; offset < length; offset += piece) draw(std::min(offset, length - piece));
}

void draw_border(Rect area) {
    const int right = area.x + area.width - kBorder;
    const int bottom = area.y + area.height - kBorder;
    for (const int y : {area.y, bottom}) {
        cover(area.width, kBorderPiece,
              [&](int dx) { draw_image(ImageGroup::WorldFrame, BORDER_LEVEL, area.x + dx, y); });
    }
    for (const int x : {area.x, right}) {
        cover(area.height, kBorderPiece,
              [&](int dy) { draw_image(ImageGroup::WorldFrame, BORDER_UPRIGHT, x, area.y + dy); });
        for (const int y : {area.y, bottom}) draw_image(ImageGroup::WorldFrame, BORDER_CORNER, x, y);
    }
}

int distance_to_mouse(Point centre) { return std::max(std::abs(mouse.x - centre.x), std::abs(mouse.y - centre.y)); }

int distance_to_mouse(Rect area) { return distance_to_mouse(Point{area.x + area.width / 2, area.y + area.height / 2}); }

// Where a slot's picture begins: its image is drawn centred on its point.
Point slot_corner(const WorldMapSlot& slot) {
    const ImageSize size = sprite_image_size(world_slot_image(slot));
    return world_to_screen({slot.x - size.width / 2, slot.y - size.height / 2});
}

Rect hit_area(const WorldMapSlot& slot) {
    const Point at = slot_corner(slot) - Point{kHitMargin, kHitMargin};
    return {at.x, at.y, slot.width + 2 * kHitMargin + 1, slot.height + 2 * kHitMargin + 1};
}

Point slot_middle(const WorldMapSlot& slot) { return slot_corner(slot) + Point{slot.width / 2, slot.height / 2}; }

// The picture reaches 16 pixels past the city's side panel; on the smallest screen the world's panel starts there,
// on wider ones it stands where the city's panel does and covers that strip.
constexpr int kPanelOverlap = 16;
constexpr int kSmallestScreenWidth = 800;

int world_picture_width() { return side_panel_x + kPanelOverlap; }

}  // namespace

Point get_worldmap_panel_origin() {
    return {world_picture_width() - (screen_width > kSmallestScreenWidth ? kPanelOverlap : 0), 0};
}

Rect world_picture_area() {
    Rect area{0, kTopBarHeight, world_picture_width(), screen_height - kTopBarHeight};
    if (world_map.editing) area = world_map_view();
    return {area.x, area.y, std::min(area.width, world_map.width), std::min(area.height, world_map.height)};
}

Point world_to_screen(Point in_picture) {
    const Rect area = world_picture_area();
    return in_picture + Point{area.x - world_map.scroll_x, area.y - world_map.scroll_y};
}

void hold_world_scroll() {
    const Rect area = world_picture_area();
    world_map.scroll_x = std::clamp(world_map.scroll_x, 0, std::max(world_map.width - area.width - 1, 0));
    world_map.scroll_y = std::clamp(world_map.scroll_y, 0, std::max(world_map.height - area.height - 1, 0));
}

WorldCity* selected_world_city() { return get_slot_world_city(world_slots[world_map.selected_slot - 1]); }

bool is_worldmap_city_shown(const WorldCity& place) {
    return world_map.editing || !(place.is_hidden() || (place.kind == CITY_COLONY && !place.shown));
}

std::optional<int> mouse_distance_to_slot(const WorldMapSlot& slot) {
    if (!hit_area(slot).contains(mouse.position())) return std::nullopt;
    return distance_to_mouse(slot_middle(slot));
}

WorldMapHit find_worldmap_objects_at_mouse() {
    WorldMapHit hit;
    int nearest = kHitDistance;
    for (const WorldMapSlot& slot : world_slots) {
        const WorldCity* place = get_slot_world_city(slot);
        if (slot.state == 0 || (place && !is_worldmap_city_shown(*place))) continue;
        const std::optional<int> distance = mouse_distance_to_slot(slot);
        if (!distance || *distance >= nearest) continue;
        nearest = *distance;
        hit.slot = world_slots.id_of(slot) + 1;
    }
    for (int marker = 0; marker < std::ssize(world_markers); ++marker) {
        if (distance_to_mouse(world_markers[marker].area) >= nearest) continue;
        nearest = distance_to_mouse(world_markers[marker].area);
        hit = {.marker = marker};
    }
    return hit;
}

void draw_tiled_panel(int x, int y, int width, int height) {
    constexpr int kStoneWidth = 70, kStoneHeight = 40;
    cover(height, kStoneHeight, [&](int dy) {
        cover(width, kStoneWidth, [&](int dx) { draw_image(ImageGroup::WorldPanelStone, 0, x + dx, y + dy); });
    });
    draw_border({x, y, width, height});
}

// Level pieces along the top and the bottom, upright ones down the sides below the top's, each edge ending with a
// piece flush with its end; corner pieces at the top left and the bottom right.
void draw_worldmap_screen_frame() {
    const int right = screen_width - kBorder;
    const int bottom = screen_height - kBorder;
    for (const int y : {0, bottom}) {
        for (int i = 0; i < screen_width / kBorderPiece; ++i) {
            draw_image(ImageGroup::WorldFrame, BORDER_LEVEL, i * kBorderPiece, y);
        }
        draw_image(ImageGroup::WorldFrame, BORDER_LEVEL, screen_width - kBorderPiece, y);
    }
    for (const int x : {0, right}) {
        for (int i = 0; i < screen_height / kBorderPiece; ++i) {
            draw_image(ImageGroup::WorldFrame, BORDER_UPRIGHT, x, kBorder + i * kBorderPiece);
        }
        draw_image(ImageGroup::WorldFrame, BORDER_UPRIGHT, x, screen_height - kBorderPiece);
    }
    draw_image(ImageGroup::WorldFrame, BORDER_CORNER, 0, 0);
    draw_image(ImageGroup::WorldFrame, BORDER_CORNER, right, bottom);
}

int item_icon_image(int item) {
    constexpr int kAnyFoodIcon = 19;
    if (item == ITEM_MONEY) return first_image(ImageGroup::MoneyIcon);
    if (item == ITEM_FOOD) return first_image(ImageGroup::GoodIcon) + kAnyFoodIcon;
    return is_good_item(item) ? first_image(ImageGroup::GoodIcon) + item : first_image(ImageGroup::TroopsIcon);
}

}  // namespace orvo
