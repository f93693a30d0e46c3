#include "game/ui/construction/build_availability.h"

#include <algorithm>
#include <optional>

#include "game/economy/trade/partners.h"
#include "game/map/construction/tool.h"
#include "game/myth/heroes/hero.h"
#include "game/scenario/campaign/mission.h"
#include "game/scenario/messages/message_log.h"
#include "game/scenario/phrases/phrase_ids.h"
#include "game/scenario/scenario_settings.h"
#include "game/shell/base/game_flags.h"
#include "game/ui/construction/build_rules.h"
#include "game/ui/side_panel/build_buttons.h"

namespace orvo {

Slots<std::uint8_t, kBuildPermissionCount> build_permission_counters;

namespace {

constexpr int kMostPermissions = 10;
constexpr int kColonyMonument = 3;

Slots<Slots<bool, kMaxBuildEntries>, kBuildGroupCount> allowed_flags;

// For the groups whose entries come and go between refreshes.
std::optional<bool> current_answer(BuildGroup group, int entry) {
    switch (group) {
        case BuildGroup::TradePartners: return city_can_trade(entry - 1);
        case BuildGroup::LargeSanctuaries: return is_building_type_allowed(entry);
        case BuildGroup::Monuments: return build_permission_counters[entry] != 0;
        case BuildGroup::Heroes: return hero_hall_buildable(entry - 1);
        default: return std::nullopt;
    }
}

// A heading is allowed when the group that it opens offers something.
bool is_entry_available(BuildGroup group, int entry) {
    if (const auto answer = current_answer(group, entry)) return *answer;
    if (is_editor_group(group)) return false;
    const auto opened = build_header_group(entry);
    return opened ? group_has_allowed_entry(*opened) : is_building_type_allowed(entry);
}

void refresh_group(BuildGroup group) {
    allowed_flags[group].fill(false);
    for (int index = 0; const int entry : build_group_entries(group)) {
        allowed_flags[group][index++] = is_entry_available(group, entry);
    }
}

void refresh_menu_and_buttons() {
    refresh_build_availability();
    refresh_overseer_buttons();
}

}  // namespace

void allow_all_build_entries() {
    for (auto& flags : allowed_flags) flags.fill(true);
}

// Only the overseer's group holds headings, so it comes last.
void refresh_build_availability() {
    if (debug_mode_flag || editor_active) return allow_all_build_entries();
    for (int group = kBuildGroupCount - 1; group >= 0; --group) refresh_group(static_cast<BuildGroup>(group));
}

bool is_build_entry_allowed(BuildGroup group, int position) {
    return build_entry(group, position) != 0 && allowed_flags[group][position - 1];
}

std::vector<int> offered_build_entries(BuildGroup group) {
    std::vector<int> positions;
    for (int position = 1; const int entry = build_entry(group, position); ++position) {
        if (current_answer(group, entry).value_or(is_build_entry_allowed(group, position)))
            positions.push_back(position);
    }
    return positions;
}

bool group_has_allowed_entry(BuildGroup group) { return !offered_build_entries(group).empty(); }

void add_build_permission(int monument) {
    if (!build_permission_counters.holds(monument) || build_permission_counters[monument] >= kMostPermissions) return;
    const std::size_t offered_before = offered_build_entries(BuildGroup::Monuments).size();
    ++build_permission_counters[monument];
    refresh_menu_and_buttons();
    if (offered_build_entries(BuildGroup::Monuments).size() > offered_before) flash_aesthetics_button();
}

void remove_build_permission(int monument) {
    if (build_permission_counters[monument] == 0) return;
    if (--build_permission_counters[monument] == 0) construction.build_type = BUILD_NOTHING;
    refresh_menu_and_buttons();
}

void grant_scenario_build_permission() {
    if (play_mode == PLAY_SINGLE_MAP || scenario.permission_grant != 1) return;
    scenario.permission_grant = 0;
    post_urgent_message(MESSAGE_GENERAL, 0, 0,
                        phrase_context(PHRASE_colony_monument_title, PHRASE_colony_monument_initial_announcement));
    add_build_permission(kColonyMonument);
}

}  // namespace orvo
