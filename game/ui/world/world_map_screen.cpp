#include <algorithm>

#include "game/economy/building.h"
#include "game/economy/trade/partners.h"
#include "game/render/draw/sprites.h"
#include "game/scenario/phrases/text_tokens.h"
#include "game/scenario/world/dealings.h"
#include "game/shell/base/frame_clock.h"
#include "game/shell/base/hooks/message_boxes.h"
#include "game/shell/base/hooks/view.h"
#include "game/shell/base/hooks/windows.h"
#include "game/shell/base/mouse.h"
#include "game/shell/text/draw_text.h"
#include "game/ui/info/info_window.h"
#include "game/ui/kit/buttons.h"
#include "game/ui/military/dispatch_window.h"
#include "game/ui/side_panel/build_buttons.h"
#include "game/ui/world/world_screens.h"
#include "game/ui/world/world_view.h"

namespace orvo {
namespace {

constexpr int kHelpMessage = 88;
constexpr int kNoPierBox = 183;
constexpr int kNoTradingPostBox = 185;
constexpr int kFirstButtonTooltip = 13;
constexpr int kMapObjectTooltip = 2500;
constexpr int kScrollStep = 20;

// Entries of TextGroup::WorldMap and TextGroup::Editor.
constexpr int kHelpText = 5;
constexpr int kTradeOrdersText = 7;
constexpr int kBackText = 8;
constexpr int kInRebellionText = 329;

enum Button { BACK, HELP, RELATION, ASK, REQUESTS, GIVE, RAID, CONQUER, PREVIOUS, NEXT, HISTORY, TRADE };

void centre_view_on(const WorldMapSlot& slot) {
    const Rect area = world_picture_area();
    world_map.scroll_x = slot.x - area.width / 2;
    world_map.scroll_y = slot.y - area.height / 2;
    hold_world_scroll();
}

void select_neighbour_city(int step) {
    const WorldCity* current = selected_world_city();
    const int start = current ? world_cities.id_of(*current) + step : std::min(step, 0);
    for (int i = 0; i < kWorldCities; ++i) {
        const WorldCity& place = world_cities[(start + step * i + 2 * kWorldCities) % kWorldCities];
        if (!place.used || !place.is_visible()) continue;
        world_map.selected_slot = place.slot + 1;
        selected_world_marker = -1;
        return request_redraw();
    }
}

void march_on_selected_city(bool raid) {
    const WorldCity* place = selected_world_city();
    if (!place || !is_world_city_hostile_target(*place)) return;
    if (const ScenarioEvent* event = create_player_expedition_event(world_map.selected_slot - 1, raid)) {
        open_dispatch_window(event->index);
    }
}

void show_trade_building() {
    const WorldCity* place = selected_world_city();
    if (!place || !is_world_city_active(*place)) return;
    if (const int building = trade_building_of_city(place->index)) {
        center_view_on_tile(buildings[building].tile_index);
        open_info_window(buildings[building].tile_index);
    } else {
        text_city_a = place->index;
        open_message_box(place->by_sea ? kNoPierBox : kNoTradingPostBox, nullptr, 1);
    }
}

UiTextButton buttons[] = {
    {39, 570, 139, 25, ImageGroup::WorldButtons, 0, close_world_map},
    {13, 572, 27, 27, ImageGroup::HelpCloseButtons, kHelpImage,
     [] { open_message_window(kHelpMessage, false, false); }},
    {9, 131, 173, 30, ImageGroup::WorldButtons, 4, open_relation_panel},
    {13, 460, 51, 51, ImageGroup::WorldButtons, 8, open_request_list},
    {70, 460, 51, 51, ImageGroup::WorldButtons, 12, open_event_list},
    {127, 460, 51, 51, ImageGroup::WorldButtons, 16, open_gift_list},
    {13, 518, 79, 45, ImageGroup::WorldButtons, 20, [] { march_on_selected_city(true); }},
    {98, 518, 80, 45, ImageGroup::WorldButtons, 24, [] { march_on_selected_city(false); }},
    {11, 97, 56, 32, ImageGroup::WorldButtons, 28, [] { select_neighbour_city(-1); }},
    {119, 97, 62, 32, ImageGroup::WorldButtons, 32, [] { select_neighbour_city(1); }},
    {69, 89, 48, 40, ImageGroup::WorldButtons, 36, open_history_panel},
    {29, 202, 139, 25, ImageGroup::WorldButtons, 0, show_trade_building},
};

bool has_goods_to_trade(const WorldCity& place) {
    const auto traded = [&](int good) { return good != 0 && world_city_trades_good(place, good); };
    return can_trade_with_world_city(place) &&
           (std::ranges::any_of(place.buy_list, traded) || std::ranges::any_of(place.sell_list, traded));
}

void set_button_states(const WorldCity* place) {
    const auto enable = [](Button button, bool on, ButtonState off = ButtonState::Disabled) {
        buttons[button].state = on ? ButtonState::Enabled : off;
    };
    const bool other = place && place->kind != CITY_PLAYER;
    const bool active = other && is_world_city_active(*place);
    enable(RELATION, active, place ? ButtonState::Hidden : ButtonState::Disabled);
    enable(ASK, active && !place->in_rebellion());
    enable(REQUESTS, active);
    enable(GIVE, active);
    enable(RAID, active && is_world_city_hostile_target(*place));
    enable(CONQUER, active && is_world_city_hostile_target(*place));
    enable(HISTORY, other);
    enable(TRADE, other && has_goods_to_trade(*place), ButtonState::Hidden);
}

void draw_worldmap_panel_frame(Point origin, const WorldCity* place) {
    draw_image(ImageGroup::WorldSidePanel, 0, origin.x, origin.y);
    // A picture made for the smallest screen leaves the edges of a wider one bare.
    constexpr int kSmallestScreenWidth = 800;
    constexpr int kEdgeStripWidth = 128;
    if (screen_width > kSmallestScreenWidth && world_map.width <= kSmallestScreenWidth) {
        draw_tiled_panel(0, 0, kEdgeStripWidth, screen_height);
        draw_tiled_panel(screen_width - kEdgeStripWidth, 0, kEdgeStripWidth, screen_height);
    }
    set_button_states(place);
    buttons_dirty = true;
    draw_text_buttons(origin.x, origin.y, buttons);
}

void draw_caption(Point origin, Button which, TextGroup group, int text) {
    constexpr int kBackCaptionDrop = 8;
    const UiTextButton& button = buttons[which];
    if (button.state != ButtonState::Enabled) return;
    const int top =
        button.y + (which == BACK ? kBackCaptionDrop : (button.height - font_metrics(Font::Body).line_height) / 2 + 2);
    draw_text_id_centered(group, text, origin.x + button.x, origin.y + top, button.width, Font::Body);
}

void select_object(WorldMapHit hit) {
    world_map.selected_slot = hit.slot;
    selected_world_marker = hit.marker;
    request_redraw();
}

}  // namespace

void scroll_world_map() {
    constexpr Slots<Point, 8> kSteps = {{{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}};
    const int direction = edge_scroll_direction();
    if (direction == kNoScroll || !scroll_step_due()) return;
    world_map.scroll_x += kSteps[direction].x * kScrollStep;
    world_map.scroll_y += kSteps[direction].y * kScrollStep;
    hold_world_scroll();
}

void open_world_map_screen() {
    open_world_map();
    if (const WorldCity* home = get_world_city(find_player_world_city())) centre_view_on(world_slots[home->slot]);
    select_object({});
    open_screen(ScreenId::WorldMap);
}

void close_world_map() {
    if (world_map.editing) store_world_map_view();
    return_panel_to_report();
    open_screen(ScreenId::City);
}

void draw_worldmap_side_panel() {
    const Point origin = get_worldmap_panel_origin();
    const WorldCity* place = selected_world_city();
    draw_worldmap_panel_frame(origin, place);
    if (place) {
        draw_selected_city_info(*place);
        draw_caption(origin, TRADE, TextGroup::WorldMap, kTradeOrdersText);
        place->in_rebellion() ? draw_caption(origin, RELATION, TextGroup::Editor, kInRebellionText)
                              : draw_caption(origin, RELATION, TextGroup::CityMoods, city_mood_text(*place));
    } else if (world_map.selected_slot != 0) {
        // A selected place that is no city has nothing to tell.
    } else if (selected_world_marker >= 0 && selected_world_marker < std::ssize(world_markers)) {
        // Under a window the marker stays chosen but is not described.
        if (current_screen == ScreenId::WorldMap) draw_worldmap_marker_info(world_markers[selected_world_marker]);
    } else {
        draw_text_id_wrapped(TextGroup::WorldMap, kHelpText, origin.x + 21, 202, 146, Font::Body);
    }
    draw_caption(origin, BACK, TextGroup::WorldMap, kBackText);
}

void world_map_input() {
    scroll_world_map();
    const Point origin = get_worldmap_panel_origin();
    // A button that acts on the selected city explains itself only while it can be used and shows it.
    const bool on_button = text_button_index_at_mouse(origin.x, origin.y, buttons, kFirstButtonTooltip);
    if (on_button) {
        const int button = hovered_text_button - kFirstButtonTooltip;
        const bool acts_on_city = (button >= RELATION && button <= CONQUER) || button == HISTORY;
        if (acts_on_city && (buttons[button].state != ButtonState::Enabled || buttons[button].hover == 0))
            hovered_text_button = 0;
    }
    // A button that the mouse has just left still fades out, but the map under the mouse takes the click.
    process_text_buttons(origin.x, origin.y, buttons);
    if (on_button) return;
    if (mouse.right_pressed) return select_object({});
    if (!mouse_on_widget(world_picture_area())) return;

    const WorldMapHit hit = find_worldmap_objects_at_mouse();
    const bool on_slot = hit.slot != 0 && world_slots[hit.slot - 1].kind != SLOT_LABEL;
    if (on_slot || hit.marker >= 0) hovered_text_button = kMapObjectTooltip;
    if (mouse.left_pressed) select_object(hit);
}

}  // namespace orvo
