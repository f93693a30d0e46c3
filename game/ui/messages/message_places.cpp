#include "game/ui/messages/message_places.h"

#include "game/economy/people/health.h"
#include "game/map/map_geometry.h"
#include "game/myth/army/company.h"
#include "game/scenario/messages/message_log.h"
#include "game/shell/base/hooks/view.h"
#include "game/shell/base/screen.h"
#include "game/shell/base/text_store.h"

namespace orvo {
namespace {

std::size_t message_go_to_cursor;

void look_at(int tile) {
    if (tile > 0 && tile < kGridCells) center_view_on_tile(tile);
}

// An army has moved on since it landed.
int tile_of_army(int serial, int landing_place) {
    for (const Company& company : companies) {
        if (company.in_use && company.is_invader() && company.member_count > 0 && company.army_serial == serial) {
            return tile_index(company.position());
        }
    }
    return landing_place;
}

}  // namespace

void go_to_message_location() {
    const CityMessage& message = message_log.entries[message_log.selected];
    const int kind = message_text_entry(message.type).kind;
    if (kind == MESSAGE_KIND_LOCATION_LIST) return go_to_next_message_location();
    look_at(kind == MESSAGE_KIND_BUILDING ? tile_of_army(message.value, message.location) : message.location);
    open_screen(ScreenId::City);
}

// The places are those of the latest outbreak, which are not saved, so the message's own count cannot be trusted.
void go_to_next_message_location() {
    if (message_go_to_cursor < outbreak.tiles.size()) look_at(outbreak.tiles[message_go_to_cursor++]);
    if (message_go_to_cursor >= outbreak.tiles.size()) {
        rewind_message_locations();
        current_screen = ScreenId::City;
    }
    request_redraw();
}

void rewind_message_locations() { message_go_to_cursor = 0; }

}  // namespace orvo
