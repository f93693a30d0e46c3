#include "tools/drive/building.h"

#include <cstdio>
#include <optional>
#include <utility>

#include "game/economy/building.h"
#include "game/economy/city.h"
#include "game/map/construction/tool.h"
#include "game/scenario/messages/advice.h"
#include "game/shell/app/frame.h"
#include "game/shell/base/screen.h"
#include "game/shell/base/string_utils.h"
#include "game/ui/construction/build_menu.h"
#include "game/ui/construction/construction_cursor.h"
#include "tools/drive/boxes.h"
#include "tools/drive/values.h"

namespace drive {
namespace {

using namespace orvo;

int tile_at(const Line& line, int index) {
    const TilePos pos = TilePos{line.integer(index), line.integer(index + 1)} + line.shift;
    if (!is_on_map(pos.x, pos.y)) throw ScriptError("that tile is not on the map");
    return tile_index(pos);
}

// What any construction changes some part of.
auto footprint_of_city() {
    return std::tuple(city.treasury, building_serial_counter, std::vector(grids.terrain.begin(), grids.terrain.end()));
}

void use_tool(int from, int to) {
    move_construction_cursor(from);
    apply_construction_click();
    move_construction_cursor(to);
    drag_construction();
    release_construction();
}

// The advice that the game gave, which says why.
std::string shown_advice() {
    std::string advice;
    for (const PopupSlot& slot : popup_slots) {
        if (slot.used) advice += ' ' + slot.text;
    }
    return advice.empty() ? " Nothing changed." : advice;
}

// TYPE or TYPE:SUB, as the menu would choose it.
bool choose_tool(const std::string& name) {
    const std::size_t colon = name.find(':');
    const int choice = colon == name.npos ? 0 : parse_int(name.substr(colon + 1));
    refresh_build_availability();
    return choose_build_type(building_type_of(name.substr(0, colon)), choice);
}

// Gives the reason when nothing is built.
std::optional<std::string> try_to_build(const Line& line) {
    const int from = tile_at(line, 2);
    const int to = line.words.size() > 4 ? tile_at(line, 4) : from;

    const AnsweringBoxes answering;
    const ScreenId screen = std::exchange(current_screen, ScreenId::City);
    layout_popup_messages();
    std::optional<std::string> refusal = " The menu does not offer it.";
    if (choose_tool(line.word(1))) {
        const auto before = footprint_of_city();
        use_tool(from, to);
        refusal = footprint_of_city() == before ? std::optional(shown_advice()) : std::nullopt;
    }
    construction.build_type = BUILD_NOTHING;
    // A question that the tool has asked stays open for the script to click.
    if (current_screen == ScreenId::City) open_screen(screen);
    return refusal;
}

}  // namespace

void take_tool(const Line& line) {
    if (!choose_tool(line.word(1))) std::printf("tool refused: %s\n", line.rest.c_str());
}

void build(const Line& line) {
    if (const auto refusal = try_to_build(line))
        std::printf("build refused: %s:%s\n", line.rest.c_str(), refusal->c_str());
}

void place(const Line& line) {
    constexpr int kTries = 200, kTicksBetween = 8;
    const AnsweringBoxes answering;
    for (int tries = 1; const auto refusal = try_to_build(line); ++tries) {
        if (tries == kTries) return fail("cannot place " + line.rest + ":" + *refusal);
        for (int tick = 0; tick < kTicksBetween; ++tick) run_tick();
    }
}

}  // namespace drive
