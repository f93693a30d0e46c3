#pragma once

#include <cstddef>
#include <cstdint>

#include "game/scenario/world/world_city.h"
#include "game/shell/base/geometry.h"

namespace orvo {

constexpr int kWorldSlots = 200;
constexpr int kWorldViews = 40;
constexpr int kWorldPictures = 10;
constexpr int kWorldViewMargin = 16;  // the editor's frame around the picture
constexpr int kSlotPlaced = 2;
constexpr int kSlotEditFrames = 10;

enum WorldSlotKind : std::uint8_t { SLOT_PICTURE = 0, SLOT_CITY = 1, SLOT_LABEL = 2 };
// Where a city's name stands.
enum WorldSlotStyle : std::uint8_t { NAME_BELOW = 0, NAME_ABOVE = 1, NAME_RIGHT = 2, NAME_LEFT = 3 };

// An object on the world picture. The used slots are kept together at the front.
struct WorldMapSlot {
    WorldSlotKind kind;
    std::uint8_t state;         // 0 free, else kSlotPlaced
    std::uint8_t banner_frame;  // of the city's banner
    std::uint8_t revolt_frame;  // of its mark of rebellion
    std::int16_t x;
    std::int16_t y;
    std::int16_t width;
    std::int16_t height;
    std::uint16_t image;  // too narrow for a placed picture: ask world_slot_image
    std::uint8_t reserved_14[5];
    WorldSlotStyle style;
    std::uint8_t reserved_20[4];
    std::uint8_t target;  // its world city, or its text in TextGroup::MapLabels
    std::uint8_t edit_timer;
    std::uint8_t reserved_26[14];
};
static_assert(sizeof(WorldMapSlot) == 40);
static_assert(offsetof(WorldMapSlot, target) == 24);

struct WorldMapView {
    std::int16_t scroll_x;
    std::int16_t scroll_y;
    std::int16_t checked;  // the editor has made sure of the player's city
};

struct WorldMapState {
    std::int32_t scroll_x = 0;  // these four are saved
    std::int32_t scroll_y = 0;
    std::int32_t selected_slot = 0;   // index + 1; 0 none
    std::int32_t picture_number = 1;  // 1..kWorldPictures
    int width = 1800;                 // of the picture
    int height = 1200;
    int slot_count = 0;
    bool editing = false;  // the editor's world map is open
};

extern Slots<WorldMapSlot, kWorldSlots> world_slots;
extern Slots<WorldMapView, kWorldViews> world_views;
extern WorldMapState world_map;

// Null for a slot that shows no city.
WorldCity* get_slot_world_city(const WorldMapSlot& slot);
int world_slot_image(const WorldMapSlot& slot);
// Where the routes of a slot's city end.
Point world_slot_anchor(const WorldMapSlot& slot);

int count_world_map_slots();
void clear_world_map_slots();
void remove_world_map_slot(int slot);
void reset_world_map();
// Gives every city's slot its picture; the second also takes the slot's size from it.
void refresh_world_slot_sprites();
void refresh_world_slot_images();
// The same for one city, after its kind or status has changed.
void update_world_city_picture(const WorldCity& place);
void compact_slot_city_goods(const WorldMapSlot& slot);

void rebuild_world_cities_from_slots();
// Derives what each city buys and sells from its lists; `full` also starts its trade afresh.
void rebuild_world_trade_tables(bool full);
// The editor's two passes that keep to one player's city and one parent city.
void enforce_unique_player_city();
void tick_world_map_slots();

// Loads the picture and centres the view on it.
void open_world_map();
// The part of the screen that shows the picture in the editor.
Rect world_map_view();
bool mouse_in_world_map_view();
void clamp_world_map_scroll();
void reset_world_map_scroll();
// Remembers the scroll in the scenario's view record.
void store_world_map_view();

}  // namespace orvo
