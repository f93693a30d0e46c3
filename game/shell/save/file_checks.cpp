#include "game/shell/save/file_checks.h"

#include <algorithm>

#include "game/economy/building.h"
#include "game/economy/buildings/fire.h"
#include "game/economy/calendar.h"
#include "game/map/map_geometry.h"
#include "game/scenario/events/event_list.h"
#include "game/scenario/messages/advice.h"
#include "game/scenario/messages/message_log.h"
#include "game/scenario/scenario_settings.h"
#include "game/scenario/world/city_history.h"
#include "game/shell/base/fixed_text.h"
#include "game/shell/base/settings.h"

namespace orvo {
namespace {

constexpr int kFurthestYear = 2'000'000;

struct Limit {
    const std::int32_t* variable;
    int lowest;
    int highest;
};

constexpr Limit kLimits[] = {
    {&settings.difficulty, 0, kDifficultyCount - 1},
    {&calendar.year, -kFurthestYear, kFurthestYear},
    {&calendar.month, 0, kMonthsPerYear - 1},
    {&calendar.day, 0, kDaysPerMonth - 1},
    {&calendar.tick, 0, kTicksPerDay - 1},
    {&highest_building_id, 0, kBuildingCount},
    {&burning_list.count, 0, decltype(burning_list.ids)::size()},
    {&event_list.count, 0, kEventSlots},
    {&message_log.count, 0, kMaxCityMessages},
    {&city_history.count, 0, kHistoryEntries},
};

bool is_centred_in_grid(const ScenarioSettings& map) {
    const auto is_side = [](int tiles) { return tiles > 0 && tiles <= kMaxMapSide; };
    if (!is_side(map.map_width) || !is_side(map.map_height)) return false;
    const int corner = tile_step((kGridSide - map.map_width) / 2, (kGridSide - map.map_height) / 2);
    return map.map_offset == corner && map.map_row_skip == kGridSide - map.map_width;
}

}  // namespace

bool is_sound(const StagedFile& file) {
    const auto holds = [&file](const Limit& limit) {
        const int value = file.value_of(*limit.variable).value_or(limit.lowest);
        return value >= limit.lowest && value <= limit.highest;
    };
    const auto map = file.value_of(scenario);
    return map && is_centred_in_grid(*map) && std::ranges::all_of(kLimits, holds);
}

void terminate_loaded_texts() {
    terminate_text(current_map_name);
    terminate_text(scenario.title);
    terminate_text(scenario.description);
    terminate_text(scenario.player_name);
    terminate_text(scenario.episode.adventure_name);
    terminate_text(prepared_advice_text.items);
}

}  // namespace orvo
