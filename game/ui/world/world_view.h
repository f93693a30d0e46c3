#pragma once

#include <optional>
#include <vector>

#include "game/scenario/world/world_map.h"
#include "game/scenario/world/world_routes.h"
#include "game/shell/base/geometry.h"

// What the world map's screen, its panels and its editor share.
namespace orvo {

Point get_worldmap_panel_origin();
// The part of the screen that shows the picture.
Rect world_picture_area();
Point world_to_screen(Point in_picture);
// Keeps the scroll inside the picture.
void hold_world_scroll();
// By the screen's edges and the arrow keys.
void scroll_world_map();

// Null when no city is selected.
WorldCity* selected_world_city();
bool is_worldmap_city_shown(const WorldCity& place);

// An army on the map, as it was last drawn.
struct WorldMapMarkerHit {
    int event;
    Rect area;
    bool by_sea;
    bool lent;  // the troops that another city has added
};

extern std::vector<WorldMapMarkerHit> world_markers;
extern int selected_world_marker;  // into `world_markers`; -1 none

struct WorldMapHit {
    int slot = 0;  // index + 1; 0 none
    int marker = -1;
};

WorldMapHit find_worldmap_objects_at_mouse();
// How far the mouse is from the middle of the slot's object, when it is inside the box around it.
std::optional<int> mouse_distance_to_slot(const WorldMapSlot& slot);

// Draws the armies on the road and lists them in `world_markers`.
void draw_route_markers();
// All routes, as the editor shows them; the selected one with its nodes.
void draw_world_routes(const WorldRoute* selected);
void draw_world_route(const WorldRoute& route, bool show_nodes);

// Beside the city's picture, on the side that its slot names.
void draw_world_city_name(const WorldMapSlot& slot, const WorldCity& place, Rect sprite);

void draw_tiled_panel(int x, int y, int width, int height);
void draw_worldmap_screen_frame();
// The icon of a good, or of money, troops or food.
int item_icon_image(int item);

void draw_selected_city_info(const WorldCity& place);
void draw_worldmap_marker_info(const WorldMapMarkerHit& marker);

// These open a panel for the selected city.
void open_relation_panel();
void open_request_list();
void open_gift_list();
void open_event_list();
void open_history_panel();

}  // namespace orvo
