#include <algorithm>

#include "game/render/draw/shapes.h"
#include "game/render/draw/sprites.h"
#include "game/shell/base/screen.h"
#include "game/shell/text/draw_text.h"
#include "game/ui/city/city_frame.h"
#include "game/ui/kit/panels.h"
#include "game/ui/world/world_screens.h"
#include "game/ui/world/world_view.h"

namespace orvo {
namespace {

constexpr Pixel kLabelColour = 0xAB0A;
constexpr Pixel kNameColour = 0xFE59;
constexpr int kLabelWidth = 90;
constexpr int kNodeImage = 5;
constexpr int kMarkLevels = 5;
constexpr int kSoldiersPerMark = 20;
constexpr int kMarkHeight = 10;

void draw_dot(int image, int x, int y) {
    const Point at = world_to_screen({x, y});
    draw_sprite(image, at.x, at.y);
}

void draw_trade_routes() {
    const int home = find_player_world_city();
    for (WorldRoute& route : world_routes) {
        if (!keep_route_if_whole(route) || (route.city_a != home && route.city_b != home)) continue;
        if (can_trade_with_world_city_index(route.city_a == home ? route.city_b : route.city_a))
            draw_world_route(route, false);
    }
}

// Once in the font's own dark colour, then a pixel up and to the left in the given one.
void draw_shadowed(const char* text, Point at, Pixel colour) {
    draw_text(text, at.x, at.y, Font::Plain);
    draw_text(text, at.x - 1, at.y - 1, Font::Plain, colour);
}

void draw_label(const WorldMapSlot& slot) {
    const char* text = text_get(TextGroup::MapLabels, slot.target);
    draw_shadowed(text, world_to_screen({slot.x + (kLabelWidth - text_width(text, Font::Plain)) / 2, slot.y}),
                  kLabelColour);
}

int animated_image(ImageGroup group, std::uint8_t& frame) {
    return sprite_group_frame_count(group) > 1 ? sprite_group_advance_frame(group, frame, 0) : first_image(group);
}

// A rival flies no banner. A foreign city of no known standing is taken for a rival from now on, but keeps its
// banner this once.
ImageGroup foreign_banner(WorldCity& place) {
    switch (place.status) {
        case STATUS_ALLY: return ImageGroup::WorldAllyBanner;
        case STATUS_RIVAL: return ImageGroup::None;
        case STATUS_VASSAL: return ImageGroup::WorldVassalBanner;
        default: place.status = STATUS_RIVAL; return ImageGroup::WorldVassalBanner;
    }
}

ImageGroup banner_of(WorldCity& place) {
    switch (place.kind) {
        case CITY_PLAYER: return ImageGroup::WorldPlayerBanner;
        case CITY_COLONY:
        case CITY_PARENT: return ImageGroup::WorldVassalBanner;
        case CITY_FOREIGN: return foreign_banner(place);
        default: return ImageGroup::None;
    }
}

// Spears for the army at home and shields for the military level, to either side of `top`.
void draw_strength_marks(const WorldCity& place, Point top) {
    const auto mark = [](ImageGroup group, int level) {
        return first_image(group) + std::clamp(level, 1, kMarkLevels) - 1;
    };
    const int army = mark(ImageGroup::WorldArmyMark, get_city_army_strength(place) / kSoldiersPerMark);
    const int defence = mark(ImageGroup::WorldDefenceMark, place.military);
    draw_sprite(army, top.x - sprite_image_size(army).width, top.y - sprite_image_size(army).height);
    draw_sprite(defence, top.x, top.y - sprite_image_size(defence).height);
}

void draw_city_marks(WorldMapSlot& slot, WorldCity& place, Rect sprite) {
    const Point centre = world_to_screen({slot.x, slot.y});
    if (const ImageGroup group = banner_of(place); group != ImageGroup::None) {
        const int banner = animated_image(group, slot.banner_frame);
        draw_sprite(banner, sprite.x + sprite.width, sprite.y + sprite.height - sprite_image_size(banner).height);
    }
    if (place.kind >= CITY_COLONY && place.kind <= CITY_PARENT) draw_strength_marks(place, {centre.x, sprite.y});
    if (place.in_rebellion())
        draw_sprite(animated_image(ImageGroup::WorldRevolt, slot.revolt_frame), centre.x - 6, centre.y - 12);
}

// Every city's picture stands on the map; one that takes no part, or a site not yet settled, goes unnamed.
void draw_slot(WorldMapSlot& slot) {
    if (slot.kind == SLOT_LABEL) return draw_label(slot);
    const int image = world_slot_image(slot);
    const ImageSize size = sprite_image_size(image);
    const Point corner = world_to_screen({slot.x - size.width / 2, slot.y - size.height / 2});
    const Rect sprite{corner.x, corner.y, size.width, size.height};
    draw_sprite(image, sprite.x, sprite.y);
    WorldCity* place = get_slot_world_city(slot);
    if (!place) return;
    if (is_worldmap_city_shown(*place)) {
        draw_world_city_name(slot, *place, sprite);
        if (place->shown) draw_city_marks(slot, *place, sprite);
    }
    const bool unnamed_in_play = place->is_hidden() || (place->kind == CITY_COLONY && !place->shown);
    if (world_map.editing && unnamed_in_play) {
        constexpr int kFrameMargin = 4;
        draw_colour_box(sprite.x - kFrameMargin, sprite.y - kFrameMargin, sprite.width + 2 * kFrameMargin,
                        sprite.height + 2 * kFrameMargin, true);
    }
}

}  // namespace

void draw_world_city_name(const WorldMapSlot& slot, const WorldCity& place, Rect sprite) {
    constexpr int kGap = 3;
    const char* name = text_get(TextGroup::CityNames, place.name);
    const int width = text_width(name, Font::Plain);
    const int height = font_metrics(Font::Plain).line_height;
    Point at{sprite.x + (sprite.width - width) / 2, sprite.y + (sprite.height - height) / 2};
    switch (slot.style) {
        case NAME_ABOVE: at.y = sprite.y - kMarkHeight - height - kGap; break;
        case NAME_RIGHT: at.x = sprite.x + sprite.width + kGap; break;
        case NAME_LEFT: at.x = sprite.x - width - kGap; break;
        default: at.y = sprite.y + sprite.height + kGap; break;
    }
    draw_text(name, at.x, at.y, Font::Plain, kNameColour);
}

void draw_world_route(const WorldRoute& route, bool show_nodes) {
    if (route.point_count == 0) return;
    if (world_map.editing && !(world_cities[route.city_a].routes_shown && world_cities[route.city_b].routes_shown))
        return;
    const int dot =
        first_image(route.route_type == WORLD_ROUTE_LAND ? ImageGroup::WorldLandDots : ImageGroup::WorldSeaDots);
    for (const WorldRoutePoint& point : world_route_points(route)) draw_dot(dot, point.x, point.y);
    for (int node = 0; show_nodes && node < route.node_count; ++node) {
        draw_dot(dot + kNodeImage, route.nodes[node].x, route.nodes[node].y);
    }
}

void draw_world_routes(const WorldRoute* selected) {
    for (WorldRoute& route : world_routes) {
        if (keep_route_if_whole(route)) draw_world_route(route, &route == selected);
    }
}

void draw_world_map() {
    hold_world_scroll();
    const Rect area = world_picture_area();
    draw_picture_window(first_image(ImageGroup::WorldPicture),
                        {world_map.scroll_x, world_map.scroll_y, area.width, area.height}, area.x, area.y);
    // The campaign map has no menus: its strip over the map is the bar's bare stone, which it draws itself.
    if (current_screen == ScreenId::CampaignMap) return;
    if (!world_map.editing) draw_top_bar(true);

    const ScopedClip clip({area.x, area.y, area.x + area.width, area.y + area.height});
    if (!world_map.editing) draw_trade_routes();
    for (WorldMapSlot& slot : world_slots) {
        if (slot.state == 0) break;
        draw_slot(slot);
    }
    draw_route_markers();
}

}  // namespace orvo
