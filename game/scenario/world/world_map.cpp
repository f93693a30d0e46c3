#include "game/scenario/world/world_map.h"

#include <algorithm>

#include "game/scenario/scenario_settings.h"
#include "game/scenario/world/world_routes.h"
#include "game/shell/base/mouse.h"
#include "game/shell/base/screen.h"
#include "game/shell/base/sprite_groups.h"

namespace orvo {

Slots<WorldMapSlot, kWorldSlots> world_slots;
Slots<WorldMapView, kWorldViews> world_views;
WorldMapState world_map;

namespace {

constexpr const char* kWorldPictureSet = "Orvo_MapOfGreece10";
constexpr ImageGroup kPlacedPicture = image_group_in_slot(SLOT_DESTRUCTION, 5);
constexpr int kBottomMargin = 150;
constexpr int kFirstTraderDays = 4;
constexpr int kFreshTradeState = 10;

// Calls visit(slot, city) for every used slot that shows a city.
template <class Visit>
void for_each_city_slot(Visit visit) {
    for (WorldMapSlot& slot : world_slots) {
        if (WorldCity* place = get_slot_world_city(slot); place && slot.state != 0) visit(slot, *place);
    }
}

int first_free_city() {
    return static_cast<int>(std::ranges::find(world_cities, 0, &WorldCity::used) - world_cities.begin());
}

void derive_trade_flags(WorldCity& place, bool clear_traded) {
    const bool is_player = place.kind == CITY_PLAYER;
    for (int good = 1; good <= kLastGoodItem; ++good) {
        place.sells[good] = is_player ? city_produces(place, good) : city_in_sell_list(place, good);
        place.buys[good] = !is_player && city_in_buy_list(place, good);
        if (clear_traded && (city_in_sell_list(place, good) || city_in_buy_list(place, good))) place.traded[good] = 0;
    }
}

// When the editor has made a second city of this kind, the one that was not just edited turns foreign.
void keep_kind_unique(WorldCityKind kind) {
    for (WorldMapSlot& slot : world_slots) {
        if (slot.state != 0 && slot.edit_timer != 0) --slot.edit_timer;
    }
    int count = 0;
    for_each_city_slot([&](WorldMapSlot&, WorldCity& place) { count += place.kind == kind; });
    if (count < 2) return;
    for_each_city_slot([&](WorldMapSlot& slot, WorldCity& place) {
        if (place.kind == kind && slot.edit_timer == 0) place.kind = CITY_FOREIGN;
    });
}

}  // namespace

WorldCity* get_slot_world_city(const WorldMapSlot& slot) {
    return slot.kind == SLOT_CITY ? get_world_city(slot.target) : nullptr;
}

int world_slot_image(const WorldMapSlot& slot) {
    if (const WorldCity* place = get_slot_world_city(slot)) return world_city_picture(*place);
    return slot.kind == SLOT_LABEL ? 0 : first_image(kPlacedPicture);
}

Point world_slot_anchor(const WorldMapSlot& slot) { return {slot.x, slot.y}; }

int count_world_map_slots() {
    const auto placed = std::ranges::count_if(world_slots, [](const WorldMapSlot& slot) { return slot.state > 1; });
    return world_map.slot_count = std::min(static_cast<int>(placed), kWorldSlots - 1);
}

void clear_world_map_slots() {
    world_slots = {};
    for (WorldRoute& route : world_routes) free_world_route(route);
    count_world_map_slots();
}

void remove_world_map_slot(int index) {
    if (world_slots[index].state == 0) return;
    const WorldMapSlot& removed = world_slots[index];
    if (removed.kind == SLOT_CITY) {
        for_each_city_slot([&](WorldMapSlot& other, WorldCity&) {
            if (WorldRoute* route = find_world_route(removed.target, other.target)) free_world_route(*route);
        });
    }
    for (; world_slots[index + 1].state != 0; ++index) world_slots[index] = world_slots[index + 1];
    world_slots[index] = {};
}

void reset_world_map() {
    world_slots = {};
    world_views = {};
    world_routes = {};
    for (WorldRoute& route : world_routes) reset_world_route(route);
    count_world_map_slots();
}

void refresh_world_slot_sprites() {
    for (WorldMapSlot& slot : world_slots) {
        if (slot.state != 0 && slot.kind == SLOT_CITY) slot.image = static_cast<std::uint16_t>(world_slot_image(slot));
    }
}

void refresh_world_slot_images() {
    refresh_world_slot_sprites();
    for (WorldMapSlot& slot : world_slots) {
        if (slot.state == 0 || slot.kind != SLOT_CITY) continue;
        const ImageSize size = sprite_image_size(world_slot_image(slot));
        slot.width = size.width;
        slot.height = size.height;
    }
}

void update_world_city_picture(const WorldCity& place) { world_slots[place.slot].image = world_city_picture(place); }

void compact_slot_city_goods(const WorldMapSlot& slot) {
    if (WorldCity* place = get_slot_world_city(slot)) compact_city_goods_lists(*place);
}

void rebuild_world_cities_from_slots() {
    for (WorldCity& place : world_cities) place.used = 0;
    for_each_city_slot([](WorldMapSlot& slot, WorldCity& named) {
        if (named.used) slot.target = first_free_city();
        world_cities[slot.target].used = 1;
        world_cities[slot.target].index = slot.target;
    });
    rebuild_world_trade_tables(true);
}

void rebuild_world_trade_tables(bool full) {
    for_each_city_slot([&](WorldMapSlot& slot, WorldCity& place) {
        place.by_sea = is_sea_route_to_player(slot.target);
        derive_trade_flags(place, full);
        if (!full) return;
        place.trade_state_a = kFreshTradeState;
        place.trader_countdown = kFirstTraderDays;
        place.trader_busy = 0;
        place.traders.fill(0);
        place.slot = world_slots.id_of(slot);
    });
}

void enforce_unique_player_city() {
    keep_kind_unique(CITY_PLAYER);
    world_views[scenario.player_map_slot].checked = 1;
}

void tick_world_map_slots() { keep_kind_unique(CITY_PARENT); }

void open_world_map() {
    world_map.picture_number = std::clamp(world_map.picture_number, 1, kWorldPictures);
    if (load_sprite_set(kWorldPictureSet, SLOT_WORLD_MAP)) {
        const ImageSize size = sprite_image_size(first_image(ImageGroup::WorldPicture));
        world_map.width = size.width;
        world_map.height = size.height;
    }
    clamp_world_map_scroll();
}

Rect world_map_view() {
    return {kWorldViewMargin, kWorldViewMargin, screen_width - 2 * kWorldViewMargin,
            screen_height - kBottomMargin - kWorldViewMargin};
}

bool mouse_in_world_map_view() { return world_map_view().contains(mouse.position()); }

void clamp_world_map_scroll() {
    const Rect view = world_map_view();
    world_map.scroll_x = std::max(world_map.width - view.width, 0) / 2;
    world_map.scroll_y = std::max(world_map.height - view.height, 0) / 2;
}

void reset_world_map_scroll() { clamp_world_map_scroll(); }

void store_world_map_view() {
    world_views[scenario.player_map_slot].scroll_x = world_map.scroll_x;
    world_views[scenario.player_map_slot].scroll_y = world_map.scroll_y;
}

}  // namespace orvo
