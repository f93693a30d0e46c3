#include "tools/drive/war.h"

#include "game/economy/city.h"
#include "game/map/grids.h"
#include "game/myth/army/company.h"
#include "game/myth/army/recruits.h"
#include "game/myth/behaviour/target_search.h"
#include "game/scenario/events/event_list.h"
#include "game/scenario/events/event_messages.h"
#include "game/scenario/messages/message_log.h"
#include "game/scenario/scenario_settings.h"
#include "game/scenario/world/world_city.h"
#include "game/shell/base/screen.h"

namespace drive {
namespace {

using namespace orvo;

constexpr int kRival = kWorldCities - 1;
constexpr int kWarningMonths = 2;

}  // namespace

void invade(const Line& line) {
    WorldCity& rival = world_cities[kRival];
    make_default_foreign_city(rival);
    rival.used = 1;
    rival.shown = 1;
    rival.index = kRival;

    const TilePos tile{line.integer(2), line.integer(3)};
    const int point = terrain_has(tile_index(tile), TERRAIN_WATER) ? kLandInvasionPoints : 0;
    scenario.invasion_points.set(point, tile);
    ScenarioEvent* invasion = add_runtime_event(EVENT_INVASION);
    if (!invasion) return fail("the event list is full");
    invasion->subtype = 1;
    invasion->target = kRival;
    invasion->city = point + 1;
    invasion->amount = line.integer(1);
    invasion->months_allowed = kWarningMonths;
    invasion->myth_handle = TARGET_COMMON_FOLK;
}

void muster(const Line& line) {
    const auto set_levy = [](std::int32_t& recruits, std::int32_t& company_count, int soldiers) {
        recruits = soldiers;
        company_count = (soldiers + kCompanySize - 1) / kCompanySize;
    };
    set_levy(city.recruits_hoplites, city.companies_hoplites, line.integer(1));
    set_levy(city.recruits_horsemen, city.companies_horsemen, line.integer(2));
    set_levy(city.recruits_rabble, city.companies_rabble, line.integer(3));
    levies_update();
}

void reply(const Line& line) {
    const std::string& name = line.word(1);
    const int bit = name == "bribe"     ? REPLY_BRIBE
                    : name == "fight"   ? REPLY_FIGHT
                    : name == "give_in" ? REPLY_GIVE_IN
                                        : 0;
    if (!bit) throw ScriptError("no such reply: " + name);
    for (int i = 0; i < message_log.count; ++i) {
        MessageContext& context = message_log.entries[i].context;
        if (!(context.reply_flags & bit)) continue;
        open_screen(ScreenId::City);
        return answer_event_message(context, bit);
    }
    fail("no message offers the reply " + name);
}

}  // namespace drive
