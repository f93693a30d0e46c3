#pragma once

#include "game/economy/city.h"
#include "game/scenario/events/event_engine.h"
#include "game/scenario/events/event_messages.h"
#include "game/scenario/messages/message_log.h"
#include "game/scenario/scenario_settings.h"
#include "game/scenario/world/city_history.h"
#include "game/scenario/world/world_map.h"
#include "game/scenario/world/world_routes.h"
#include "game/shell/base/screen.h"
#include "tests/support/city_test.h"

namespace orvo {

// A city with five neighbours, each in the slot of its own index, at the start of the scenario's first month.
class WorldTest : public CityTest {
protected:
    enum Place { HOME, ALLY, OTHER_ALLY, RIVAL, OTHER_RIVAL, VASSAL };

    void SetUp() override {
        CityTest::SetUp();
        constexpr WorldCityStatus kStatus[] = {STATUS_ALLY,  STATUS_ALLY,  STATUS_ALLY,
                                               STATUS_RIVAL, STATUS_RIVAL, STATUS_VASSAL};
        for (int index = ALLY; index <= VASSAL; ++index) {
            WorldCity& place = world_cities[index] = {};
            make_default_foreign_city(place);
            place.status = kStatus[index];
            place.name = index;
            place.shown = place.trade_open = 1;
            WorldMapSlot& slot = world_slots[index];
            slot.kind = SLOT_CITY;
            slot.state = kSlotPlaced;
            slot.target = index;
            slot.x = slot.y = 100 * index;
        }
        refresh_world_slot_images();
        build_all_world_routes();
        rebuild_world_cities_from_slots();
        city_history.count = 0;
        calendar.year = scenario.start_year;
        calendar.month = 0;
        current_event_index = -1;
    }

    // An event that happens once, so many months from now.
    static ScenarioEvent& schedule(EventKind kind, int months, int place, int item = 0, int amount = 0, int type = 0) {
        ScenarioEvent& event = *add_event(true);
        event.kind = kind;
        event.flags = 0;
        event.type = type;
        event.subtype_spec = ValueSpec::single(item);
        event.amount_spec = ValueSpec::single(amount);
        event.city_spec = ValueSpec::single(place);
        set_event_date(event, months);
        event.year_spec = ValueSpec::single(event.year_offset);
        prepare_event(event);
        return event;
    }

    // Only the events' part of so many month ends.
    static void pass_months(int count) {
        for (int i = 0; i < count; ++i) {
            current_screen = ScreenId::WorldMap;  // where no message opens
            process_events();
            if (++calendar.month == kMonthsPerYear) calendar.month = 0, ++calendar.year;
        }
    }

    static MessageContext& last_message() { return message_log.entries[0].context; }
    static int last_phrase() { return message_log.count == 0 ? kNoPhrase : last_message().announcement_phrase; }
};

}  // namespace orvo
