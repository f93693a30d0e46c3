#include "game/ui/debug/debug_panels.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "game/economy/building.h"
#include "game/economy/calendar.h"
#include "game/economy/city.h"
#include "game/economy/models.h"
#include "game/economy/people/population.h"
#include "game/figures/figure_table.h"
#include "game/figures/routes.h"
#include "game/map/construction/tool.h"
#include "game/map/construction/undo.h"
#include "game/map/routes/route_search.h"
#include "game/myth/army/company_pass.h"
#include "game/render/city/city_view.h"
#include "game/render/city/geometry.h"
#include "game/render/city/overlay.h"
#include "game/render/draw/sprites.h"
#include "game/scenario/messages/message_log.h"
#include "game/shell/base/hooks/panels.h"
#include "game/shell/base/mouse.h"
#include "game/shell/text/draw_text.h"
#include "game/ui/kit/panels.h"
#include "game/ui/side_panel/build_buttons.h"

namespace orvo {
namespace {

enum Panel { FIGURE_PANEL, NETWORK_PANEL, EVOLVE_PANEL, BUILDING_PANEL, GENERAL_LINES, PANEL_COUNT };

constexpr Key kPanelKeys[PANEL_COUNT] = {Key::F1, Key::F2, Key::F3, Key::F4, Key::F11};
constexpr int kPanelColumns = 12;
constexpr int kLinePitch = 14;
constexpr int kLeftX = 8;
constexpr int kRightX = 100;

bool panel_shown[PANEL_COUNT];
int watched_figure = 0;

std::string value(int number, std::string_view label = "") { return std::to_string(number).append(label); }

std::string joined(const auto& numbers, std::string_view separator) {
    std::string text;
    for (const int number : numbers) text.append(text.empty() ? "" : separator).append(value(number));
    return text;
}

// Writes lines of one or two columns, downwards.
struct Lines {
    int y;
    int right_x = kRightX;
    int ink = 0;

    // The colour is the left text's; the right one keeps the panel's ink.
    void add(std::string_view left, std::string_view right = "", int colour = 0) {
        const int left_end = kLeftX + draw_text(left, kLeftX, y, Font::Plain, colour ? colour : ink);
        draw_text(right, std::max(right_x, left_end), y, Font::Plain, ink);
        y += kLinePitch;
    }

    // A line of pieces one after the other, each in its own colour.
    void add_pieces(std::initializer_list<std::pair<std::string, int>> pieces) {
        int x = kLeftX;
        for (const auto& [text, colour] : pieces) x += draw_text(text, x, y, Font::Plain, colour ? colour : ink);
        y += kLinePitch;
    }
};

// All panels end at the same height. The building panel, the tallest, starts its lines closer to its title.
constexpr int kFirstLineDrop = 26;
constexpr int kBuildingFirstLineDrop = 24;
// The building ids stand out in their own blue.
constexpr int kBuildingIdColour = 0x3EFA;

Lines open_panel(std::string_view title, int rows, int first_line_drop = kFirstLineDrop) {
    constexpr int kBottom = 460;
    const int top = 2 * origin_y + kBottom - rows * kPanelTile;
    mark_popup_panel_open();
    draw_open_animated_panel(kPopupPanel, 0, top, kPanelColumns, rows, 1);
    draw_text_centered(title, 0, top + 6, kPanelColumns * kPanelTile, Font::Plain);
    return {top + first_line_drop};
}

int red_if(bool condition) { return condition ? kRedColour : 0; }

// ---- Buildings ----

void add_stock_line(Lines& lines, const Building& building) {
    if (is_workshop_type(building.type)) lines.add("raw_materials " + value(building.goods));
    if (building.type == BUILD_GRANARY)
        lines.add("food " + joined(std::span(building.stock.items).subspan(kFirstFood, kLastFood), " "));
}

std::string water_text(const Building& building) {
    if (building.has_water) return value(building.has_water, " = water sup");
    const int well = building.is_house ? building.second_water : 0;
    return value(well, well ? " = well sup" : " = no water");
}

std::string house_services(const Building& house) {
    const auto cover = [&](Coverage service, std::string_view label) { return value(house.coverage[service], label); };
    return cover(COVERAGE_ACTOR, "th") + cover(COVERAGE_PHILOSOPHER, ",") + cover(COVERAGE_ATHLETE, " ") +
           cover(COVERAGE_COMPETITOR, "hi") + "(" + value(house_model_value(house.sub_type, HOUSE_CULTURE), ")") + "(" +
           value(house_model_value(house.sub_type, HOUSE_COMPETITORS), ")");
}

void add_building_lines(Lines& lines, int id) {
    const Building& b = buildings[id];
    lines.add(value(id, " = building no"), "", red_if(!b.in_use()));
    lines.add(value(b.type, " = type"), value(b.sub_type, " = sub_type"));
    add_stock_line(lines, b);
    lines.add(value(b.pop, " = pop"), value(b.goods, " = goods"));
    lines.add(value(b.access, " = acc"), value(b.road_adjacent, " = rel"));
    lines.add(value(b.immigrant, " = immigrant"));
    lines.add(b.second_agent ? value(b.second_agent, " = SUB agent") : value(b.agent, " = agent"));
    lines.add(value(b.entry_distance, " = entry dist"), value(b.roadnet, " = roadnet"));
    lines.add(value(b.spare_room, " = spare room"), value(b.damage, " = damage"));
    lines.add(water_text(b), value(b.is_house ? b.coverage[COVERAGE_WATER] : 0, " = water dep"));
    lines.add(value(b.days_unconnected, " = days cut off"));
    lines.add(b.burning ? value(b.burning, " = fire/32") : value(b.fire_risk, " = fire risk"), "", red_if(b.burning));
    lines.add(value(b.employees, " = employees"));
    lines.add(value(b.tax_coverage, " = tax cvr"), value(b.max_pop, " = max pop"));
    const std::array<int, 4> shows{b.shows, b.show_days, b.second_countdown, b.third_countdown};
    lines.add(b.is_house ? house_services(b) : joined(shows, " "));
    lines.add(value(id, " = over ptr"));
    if (!b.is_house && !is_agora_type(b.type)) return;
    std::array<int, SLOT_ARMOUR + 1> stocks;
    for (int slot = 0; slot < std::ssize(stocks); ++slot) stocks[slot] = b.slot_stock(slot);
    lines.add(joined(stocks, " ") + " goods");
}

void add_tile_lines(Lines& lines, int tile) {
    const auto state_line = [](int id) { return value(static_cast<int>(buildings[id].state), " = alive"); };
    lines.add("Not over a building");
    lines.add(value(grids.building_id[tile], " = over ptr"));
    lines.add(text_peek(TextGroup::ConstructionTools, construction.build_type));
    lines.add(value(construction_undo.armed, " = undo_ready"));
    lines.add(value(construction_undo.available, " = undo_valid"));
    lines.add(value(construction_undo.count, " = undo_buildings"));
    lines.add(state_line(construction_undo.building_ids[construction_undo.count - 1]),
              state_line(grids.building_id[construction.cursor_tile]));
    const std::array<int, 6> bytes{grids.height[tile],       grids.draw_bits[tile],    grids.tile_marks[tile],
                                   grids.meadow_level[tile], grids.scrub_amount[tile], grids.road_network[tile]};
    lines.add(joined(bytes, ","));
    lines.add(value(buttons_dirty, " = redraw"));
}

// ---- Figures ----

void draw_route(const Figure& figure) {
    if (figure.route_slot <= 0) return;
    const ScopedClip clip(city_view.clip());
    TilePos at = figure.tile();
    for (int step = figure.route_step; step < std::min<int>(figure.route_length, kMaxRouteSteps); ++step) {
        at = at + direction_steps[route_store.route_steps[figure.route_slot][step] % 8];
        const Point place = tile_to_screen(at.x, at.y);
        draw_sprite_and_mask(first_image(ImageGroup::TileMarker), place.x,
                             place.y - kPixelsPerHeightLevel * grids.height[tile_index(at)], kRedTint);
    }
}

void add_figure_lines(Lines& lines, const Figure& f) {
    lines.add(value(f.id(), " = figure no"), value(f.ruler, " = ruler"), red_if(!f.is_alive()));
    lines.add(value(f.x, ",") + value(f.y, "  ") + value(f.grid_index % kGridSide, ",") +
              value(f.grid_index / kGridSide, " map x,y"));
    lines.add(value(f.x15 % kSubStepsPerTile, ",") + value(f.y15 % kSubStepsPerTile, " x,y bits"));
    lines.add(value(f.agent_for, " = agent_for "));
    lines.add(value(f.immigrant_to, " = immigrant_to "));
    lines.add(value(f.people, " = people "), value(f.ghost, " = ghost "));
    lines.add(figure_type_info(f.type).name);
}

void add_figure_counts(Lines& lines) {
    lines.add("Not watching a figure");
    lines.add(value(figures_updated, " Figs"));
    lines.add(value(highest_figure_id, "= current last"), value(highest_figure_id_ever, " = ever"));
    lines.add(value(count_free_route_slots(), " free route slots"));
}

}  // namespace

void draw_evolve_debug_info() {
    if (!panel_shown[EVOLVE_PANEL]) return;
    Lines lines = open_panel("Evolve info (F3)", 15);
    lines.right_x = 110;
    lines.add(value(calendar.tick, " = tick"), value(calendar.day, " = week"));
    lines.add(value(calendar.month, " = month"), value(calendar.year, " = year"));
    lines.ink = kBuildingIdColour;
    lines.add(value(highest_building_id, " = last building"), value(highest_building_id_ever, " = ever"));
    lines.ink = 0;
    lines.add(value(routing_count, " = routings"));
    lines.add(value(military.enemy_figures, " = weighted"));
}

void draw_building_debug_info() {
    if (!panel_shown[BUILDING_PANEL]) return;
    Lines lines = open_panel("Building info (F4)", 19, kBuildingFirstLineDrop);
    const int tile = tile_under_mouse();
    const int id = grids.building_id[tile];
    id > 0 ? add_building_lines(lines, id) : add_tile_lines(lines, tile);
}

void draw_figure_debug_info() {
    if (!panel_shown[FIGURE_PANEL]) return;
    const int tile = tile_under_mouse();
    if (tile == 0 || grids.first_figure[tile] != 0) watched_figure = grids.first_figure[tile];
    if (watched_figure != 0) draw_route(figures[watched_figure]);
    Lines lines = open_panel("Figure info (F1)", 15);
    watched_figure != 0 ? add_figure_lines(lines, figures[watched_figure]) : add_figure_counts(lines);
}

void draw_network_debug_info() {
    if (panel_shown[NETWORK_PANEL]) open_panel("Network info (F2)", 15);
}

void draw_general_debug_info() {
    if (!panel_shown[GENERAL_LINES]) return;
    int in_houses = 0;
    for_each_house([&](const Building& house) { in_houses += house.pop; });
    std::vector<int> docks;
    for_each_building_of_type(BUILD_DOCK, [&](const Building& dock) { docks.push_back(building_id_of(dock)); });

    Lines lines{80, 108, kWhiteColour};
    lines.add("Pop is " + value(city.population, "   tot cap  ") + value(city.housing_capacity, "  spare cap  ") +
              value(city.housing_spare_room));
    lines.add_pieces({{"  births  " + value(std::max(last_natural_growth, 0), "  deaths  ") +
                           value(std::max(-last_natural_growth, 0), "  in houses "),
                       0},
                      {value(in_houses), red_if(in_houses != city.population)}});
    std::string dock_list = "docks_list=  ";
    for (const int dock : docks) dock_list.append(value(dock, ",  "));
    lines.add("nof_docks=  " + value(docks.size()), dock_list);
    lines.y = 136;
    lines.add(value(view_orientation(), " MAP ROTATION"));
    lines.add(value(static_cast<int>(current_overlay_id), " map_style"));
    lines.y = 178;
    lines.add(value(debug_probes.was_in_int, " was_in_int"), value(debug_probes.was_in_set, " was_in_set"));
    lines.add(value(message_log.count, " alert_messages"), value(message_log.newest, " last_alert_message_shown"));
    lines.add("Auto removed man mades tiles");
    const auto& tests = debug_probes.test_values;
    lines.add(value(tests[0], " test_value1a"), value(tests[1], " test_value2a"));
    lines.add(value(tests[2], " test_value3a"), value(tests[3], " test_value4a"));
    lines.add(value(mouse.x, " mouse_x"), value(mouse.y, " mouse_y"));
    lines.add(value(mouse.changed, " mouse_movement"), value(current_panel_x(), " side_panel_x1"));
    lines.add(value(construction.press_active, " building_in_progress"));
}

bool toggle_debug_panel(Key key) {
    const auto panel = std::ranges::find(kPanelKeys, key) - kPanelKeys;
    if (panel == PANEL_COUNT) return false;
    panel_shown[panel] = !panel_shown[panel];
    tile_labels_shown = panel_shown[FIGURE_PANEL] || panel_shown[EVOLVE_PANEL] || panel_shown[BUILDING_PANEL];
    request_redraw();
    return true;
}

void clear_debug_selection() { watched_figure = 0; }

}  // namespace orvo
