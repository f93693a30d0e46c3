#include "game/ui/side_panel/alerts.h"

#include <algorithm>
#include <iterator>

#include "game/economy/calendar.h"
#include "game/map/grids.h"
#include "game/shell/base/hooks/view.h"
#include "game/shell/base/hooks/windows.h"
#include "game/shell/base/screen.h"
#include "game/ui/side_panel/bottom_row.h"

namespace orvo {
namespace {

constexpr int kNone = -1;
constexpr int kLastKindOfCategory[kAlertCategories] = {6, 8, 11, 14};
constexpr int kMaxPlaces = 20;
constexpr int kAlertDays = 9;
constexpr int kNeverYear = 9999;

// The fields before kAlertLocationField.
constexpr std::int32_t AlertLocations::*kFields[] = {&AlertLocations::year, &AlertLocations::month,
                                                     &AlertLocations::day, &AlertLocations::count,
                                                     &AlertLocations::cursor};

int last_category = kNone;

int category_of(int kind) {
    const auto last = std::ranges::lower_bound(kLastKindOfCategory, kind);
    return kind < 0 || last == std::end(kLastKindOfCategory) ? kNone : last - kLastKindOfCategory;
}

std::int64_t days_since(const AlertLocations& alert) {
    const std::int64_t years = std::int64_t{calendar.year} - alert.year;
    return (years * kMonthsPerYear + calendar.month - alert.month) * kDaysPerMonth + calendar.day - alert.day;
}

}  // namespace

int alert_kind(int category) {
    if (!alert_locations.holds(category)) return kNone;
    const int kind = alert_locations[category].kind;
    return category_of(kind) == category ? kind : kNone;
}

bool has_alert(int category) { return alert_kind(category) != kNone; }

void add_alert_location(int kind, int tile) {
    const int category = category_of(kind);
    if (category == kNone) return;
    alert_locations[category] = {category, kind, calendar.year, calendar.month, calendar.day, {{tile}}, 1, 0, 0, {}};
    last_category = category;
}

void add_alert_location_at(int kind, int x, int y) { add_alert_location(kind, tile_index(x, y)); }

void append_alert_location(int kind, int location) {
    AlertLocations& alert = alert_locations[category_of(kind)];
    if (alert.count < kMaxPlaces) alert.locations[alert.count++] = location;
}

void set_last_alert_field(int field, int index, int value) {
    if (last_category == kNone || field < 0) return;
    AlertLocations& alert = alert_locations[last_category];
    if (field < kAlertLocationField) alert.*kFields[field] = index;
    if (field == kAlertLocationField) alert.locations[index] = value;
}

void go_to_alert_location(int category) {
    AlertLocations& alert = alert_locations[category];
    // A damaged count (from a saved game) leaves nothing to show.
    if (alert.count < 0 || alert.count > kMaxPlaces) {
        alert.count = 0;
        alert.done = 1;
    } else {
        if (alert.cursor >= 0 && alert.cursor < alert.count) {
            const int tile = alert.locations[alert.cursor++];
            if (tile > 0 && tile < kGridCells) center_view_on_tile(tile);
        }
        if (alert.cursor >= alert.count) alert.done = 1;
    }
    request_redraw();
}

void expire_alert(int category, bool hovered, bool pressed) {
    if (!has_alert(category)) return;
    AlertLocations& alert = alert_locations[category];
    if (!(alert.done && !pressed) && (hovered || days_since(alert) < kAlertDays)) return;
    alert.kind = kNone;
    alert.count = alert.cursor = 0;
}

void init_alert_locations() {
    for (int category = 0; category < kAlertCategories; ++category) {
        alert_locations[category].category = category;
        alert_locations[category].kind = kNone;
    }
    update_alert_buttons();
}

void reset_alert_locations() {
    init_alert_locations();
    for (AlertLocations& alert : alert_locations) {
        alert.year = kNeverYear;
        alert.month = alert.day = alert.done = 0;
    }
}

}  // namespace orvo
