#include <utility>

#include "game/map/map_geometry.h"
#include "game/render/draw/shapes.h"
#include "game/render/draw/sprites.h"
#include "game/scenario/scenario_settings.h"
#include "game/shell/base/frame_clock.h"
#include "game/shell/base/mouse.h"
#include "game/shell/text/draw_text.h"
#include "game/ui/city/city_frame.h"
#include "game/ui/city/game_menus.h"
#include "game/ui/editor/world/map_objects.h"
#include "game/ui/editor/world/route_editor.h"
#include "game/ui/editor/world/side_panels.h"
#include "game/ui/editor/world_editor.h"
#include "game/ui/kit/panels.h"
#include "game/ui/world/world_screens.h"
#include "game/ui/world/world_view.h"

namespace orvo {
namespace {

enum EditorText {
    kAddCity = 9,
    kAddLabel = 10,
    kTitle = 225,
};

constexpr Point kTitleAt{15, -116};  // from the screen's bottom left corner
constexpr int kScrollStep = 20;
constexpr int kStates = 4;  // the images of one button

void select_editor_mode() {
    world_editor.mode = static_cast<WorldMode>(widget_param);
    world_editor.dragged_node = -1;
    if (world_editor.mode == WorldMode::View) return;
    world_editor.tool = world_editor.mode == WorldMode::Routes ? WorldTool::Routes : WorldTool::None;
}

void leave_worldmap_editor() {
    close_worldmap_editor();
    open_screen(ScreenId::City);
}

constexpr UiTextButton mode_button(WorldMode mode) {
    const int index = static_cast<int>(mode);
    return {6, 22 + 41 * index, 44, 40, ImageGroup::WorldEditorModes, kStates * index, select_editor_mode, index};
}

constexpr UiTextButton bottom_button(int index, Handler on_click) {
    return {12 + 58 * index, 552, 54, 44, ImageGroup::WorldEditorActions, kStates * index, on_click};
}

UiTextButton panel_buttons[] = {
    mode_button(WorldMode::Objects),
    mode_button(WorldMode::View),
    mode_button(WorldMode::Routes),
    mode_button(WorldMode::Picture),
    bottom_button(0, delete_selected_map_object),
    bottom_button(1, clear_world_map),
    bottom_button(2, leave_worldmap_editor),
};

// Each carries the entry of its caption as its parameter.
UiTextButton object_buttons[] = {
    {61, 66, 116, 34, ImageGroup::WorldEditorObjectButton, 0, [] { start_placing_object(SLOT_CITY); }, kAddCity},
    {61, 107, 116, 34, ImageGroup::WorldEditorObjectButton, 0, [] { start_placing_object(SLOT_LABEL); }, kAddLabel},
};

// The captions stand in the middle of their stone bars, lit with the bar under the mouse.
void draw_object_buttons(Point origin) {
    draw_text_buttons(origin.x, origin.y, object_buttons);
    for (const UiTextButton& button : object_buttons) {
        const Rect area{origin.x + button.x, origin.y + button.y, button.width, button.height};
        const Font font = area.contains(mouse.position()) ? Font::Hover : Font::Body;
        const int drop = (button.height - font_metrics(font).line_height) / 2;
        draw_text_centered(editor_text(button.param), area.x, area.y + drop, area.width, font);
    }
}

void draw_title_panel() {
    const Rect view = world_map_view();
    const int top = view.y + view.height;
    draw_tiled_panel(0, top, screen_width - kWorldEditorPanelWidth, screen_height - top);
    draw_text_id(TextGroup::Editor, kTitle, kTitleAt.x, screen_height + kTitleAt.y, Font::Large);
}

void draw_selection_mark() {
    const WorldMapSlot& slot = world_slots[world_editor.slot];
    const Point middle = slot.kind == SLOT_LABEL ? Point{} : Point{slot.width / 2, slot.height / 2};
    const Point corner = world_to_screen(Point{slot.x, slot.y} - middle);
    draw_marching_outline(corner.x - 2, corner.y - 2, slot.width + 4, slot.height + 4);
}

void draw_map() {
    draw_world_map();
    const Rect area = world_picture_area();
    const ScopedClip clip({area.x, area.y, area.x + area.width, area.y + area.height});
    if (world_editor.tool == WorldTool::Routes) draw_world_routes(&world_routes[world_editor.route]);
    if (world_editor.tool == WorldTool::Selected) draw_selection_mark();
}

void draw_editor_mode_panel() {
    const Point origin = world_editor_panel_origin();
    switch (world_editor.mode) {
        case WorldMode::Objects:
            if (world_editor.tool == WorldTool::Selected) draw_map_object_panel();
            draw_object_buttons(origin);
            break;
        case WorldMode::View: break;
        case WorldMode::Routes: draw_route_panel(); break;
        case WorldMode::Picture: draw_picture_and_price_panel(); break;
    }
}

void draw_panel() {
    const Point origin = world_editor_panel_origin();
    draw_image(ImageGroup::WorldEditorPanel, 0, screen_width - kWorldEditorPanelWidth, 0);
    buttons_dirty = true;
    draw_editor_mode_panel();
    for (UiTextButton& button : panel_buttons) {
        if (button.on_click == select_editor_mode) button.pressed = button.param == static_cast<int>(world_editor.mode);
    }
    draw_text_buttons(origin.x, origin.y, panel_buttons);
}

void scroll_world() {
    const int direction = edge_scroll_direction();
    // The arrow keys move a selected object instead.
    if (direction == kNoScroll || world_editor.tool == WorldTool::Selected || !scroll_step_due()) return;
    world_map.scroll_x += direction_steps[direction].x * kScrollStep;
    world_map.scroll_y += direction_steps[direction].y * kScrollStep;
    hold_world_scroll();
}

void refresh_bookkeeping() {
    count_world_map_slots();
    refresh_world_slot_images();
    for (WorldCity& place : world_cities) place.routes_shown = place.used;
    if (world_editor.tool != WorldTool::Selected || !edited_city()) return;
    compact_slot_city_goods(world_slots[world_editor.slot]);
    get_city_relation(*edited_city());
    enforce_unique_player_city();
    tick_world_map_slots();
    rebuild_world_trade_tables(false);
}

// The new or the selected object goes where the mouse is; then the object under the mouse is the selected one.
void click_on_map() {
    if (world_editor.tool == WorldTool::Placing) {
        place_world_map_object(world_map.slot_count);
    } else if (world_editor.tool == WorldTool::Selected) {
        place_world_map_object(world_editor.slot);
    }
    if (const int slot = find_worldmap_slot_at_mouse() - 1; slot >= 0) select_world_map_slot(slot);
}

// A button that is only losing its light must not swallow a click on the map.
bool panel_buttons_input(std::span<UiTextButton> buttons) {
    const Point origin = world_editor_panel_origin();
    return process_text_buttons(origin.x, origin.y, buttons) && !mouse_on_world_picture();
}

void objects_input() {
    if (panel_buttons_input(object_buttons)) return;
    if (world_editor.tool == WorldTool::Selected) {
        if (world_editor_input_delay > 0 && world_editor_input_delay-- > 0) return;
        if (map_object_panel_input()) return;
    }
    if (mouse.right_pressed) world_editor.tool = WorldTool::None;
    if (mouse.left_pressed && mouse_on_world_picture()) pressed_widget = &world_editor;
    if (mouse.left_released && std::exchange(pressed_widget, nullptr) == &world_editor) click_on_map();
}

class WorldMapEditorWindow final : public ScreenWindow {
public:
    void open() override {
        world_editor = {};
        world_map.editing = true;
        open_world_map();
        world_map.scroll_x += kWorldEditorPanelWidth / 2;
        rebuild_world_cities_from_slots();
        refresh_bookkeeping();
        open_screen(ScreenId::WorldMapEditor);
    }

    void handle_input() override {
        if (handle_menu_bar(menu_bar_of(ScreenId::WorldMapEditor))) return;
        refresh_bookkeeping();
        scroll_world();
        if (world_editor.dragged_node < 0 && panel_buttons_input(panel_buttons)) return;
        switch (world_editor.mode) {
            case WorldMode::Objects: objects_input(); break;
            case WorldMode::View: break;
            case WorldMode::Routes: route_editor_input(); break;
            case WorldMode::Picture: picture_and_price_panel_input(); break;
        }
    }

    void redraw() override { draw(); }

    void draw() override {
        draw_worldmap_screen_frame();
        draw_map();
        draw_title_panel();
        draw_top_bar(true);
        draw_panel();
    }
};

}  // namespace

ScreenWindow& get_worldmap_editor_window() {
    static WorldMapEditorWindow window;
    return window;
}

void close_worldmap_editor() {
    if (!std::exchange(world_map.editing, false)) return;
    store_world_map_view();
    reset_world_map_scroll();
}

}  // namespace orvo
