#include "game/scenario/campaign/adventure_package.h"

#include <algorithm>
#include <optional>

#include "game/economy/goods.h"
#include "game/figures/map_start_figures.h"
#include "game/map/grids.h"
#include "game/map/terrain/terrain_depth.h"
#include "game/scenario/campaign/adventure_file.h"
#include "game/scenario/world/world_goods.h"
#include "game/shell/base/files.h"
#include "game/shell/base/hooks/message_boxes.h"
#include "game/shell/base/settings.h"
#include "game/shell/base/string_utils.h"
#include "game/shell/base/text_store.h"
#include "game/shell/save/saved_games.h"
#include "game/shell/save/scenario_start.h"

namespace orvo {
namespace {

constexpr int kMostFoods = 4;

enum Box {
    BOX_NOT_PACKED = 141,
    BOX_PACKED = 145,
    BOX_TOO_MANY_FOODS = 151,
    BOX_SITE_COUNT = 153,
    BOX_NO_PARENT_MAP = 155,
};
enum EditorText {
    TEXT_COLONY = 16,
    TEXT_CANNOT_PACK_TITLE = 29,
    TEXT_NO_PLAYER_CITY = 30,
    TEXT_PACKAGE_EXISTS_TITLE = 33,
    TEXT_NO_COLONY_MAP = 40,
};

bool has_map(int slot) { return file_exists_with_disc_fallback(get_adventure_map_path(slot)); }

// Counts the different foods of all the missions seen so far.
class FoodTally {
public:
    void add_world() { count_world_goods(&counts_); }
    void add(const auto& goods) {
        for (const int good : goods) {
            if (is_food_good(good)) ++counts_[good];
        }
    }
    bool too_many() const {
        return std::ranges::count_if(counts_, [](int count) { return count != 0; }) > kMostFoods;
    }

private:
    WorldGoodCounts counts_{};
};

std::optional<int> first_slot_with_too_many_foods(WorldCity& home) {
    FoodTally foods;
    const auto own_goods = home.own_goods;
    for (int slot = 0; slot < adventure.episode_count; ++slot) {
        const ScenarioSettings& mission = get_mission_city_record(slot);
        home.own_goods = mission.own_goods;
        foods.add_world();
        home.own_goods = own_goods;
        foods.add(mission.buy_list);
        foods.add(mission.sell_list);
        if (foods.too_many()) return slot;
    }
    for (int slot = kEpisodeSlots; slot < kEpisodeSlots + adventure.colony_site_count; ++slot) {
        foods.add(get_mission_city_record(slot).own_goods);
        if (foods.too_many()) return slot;
    }
    return std::nullopt;
}

std::string mission_name(int slot) {
    if (!is_colony_slot(slot)) return format_int(slot + 1);
    return text_get(TextGroup::AdventureEditor, TEXT_COLONY) + (' ' + format_int(slot - kEpisodeSlots + 1));
}

void tell(TextGroup group, int title, int body, std::initializer_list<std::string_view> values) {
    run_modal_message_box(text_get(group, title), fill_markers(text_get(group, body), values), ModalButtons::Ok);
}

void report(PackageCheck check) {
    const auto box = [](Box title, std::initializer_list<std::string_view> values) {
        tell(TextGroup::MessageBoxes, title, title + 1, values);
    };
    switch (check.fault) {
        case PackageFault::None: return;
        case PackageFault::NoParentMap: return box(BOX_NO_PARENT_MAP, {get_adventure_map_name(0)});
        case PackageFault::WrongSiteCount:
            return box(BOX_SITE_COUNT, {format_int(adventure.colony_site_count), format_int(count_colonies())});
        case PackageFault::NoColonyMap:
            return tell(TextGroup::AdventureEditor, TEXT_CANNOT_PACK_TITLE, TEXT_NO_COLONY_MAP,
                        {get_adventure_map_name(check.slot)});
        case PackageFault::NoPlayerCity:
            return tell(TextGroup::AdventureEditor, TEXT_CANNOT_PACK_TITLE, TEXT_NO_PLAYER_CITY, {});
        case PackageFault::TooManyFoods: return box(BOX_TOO_MANY_FOODS, {mission_name(check.slot)});
    }
}

}  // namespace

PackageCheck check_adventure_package() {
    if (!has_map(0)) return {PackageFault::NoParentMap};
    if (count_colonies() != adventure.colony_site_count) return {PackageFault::WrongSiteCount};
    for (int slot = kEpisodeSlots; slot < kEpisodeSlots + adventure.colony_site_count; ++slot) {
        if (!has_map(slot)) return {PackageFault::NoColonyMap, slot};
    }
    WorldCity* home = get_world_city(find_player_world_city());
    if (!home) return {PackageFault::NoPlayerCity};
    if (const auto slot = first_slot_with_too_many_foods(*home)) return {PackageFault::TooManyFoods, *slot};
    return {};
}

void append_adventure_maps(Bytes& package) {
    adventure.map_offsets.fill(0);
    int found = 0;
    for (const int slot : kMapSlots) {
        const auto map = read_file(get_adventure_map_path(slot));
        if (!map) continue;
        adventure.map_offsets[found++] = static_cast<std::int32_t>(package.size());
        append_bytes(package, *map);
    }
}

Bytes write_adventure_package() {
    Bytes package = write_adventure_with_goals();
    append_adventure_maps(package);
    std::ranges::copy(write_adventure_with_goals(), package.begin());  // now with the maps' offsets
    return package;
}

bool build_adventure_package() {
    if (!save_adventure_settings()) return false;
    const std::string path = get_adventure_package_path();
    if (file_exists_with_disc_fallback(path) && !ask_overwrite(TEXT_PACKAGE_EXISTS_TITLE)) return false;
    if (const PackageCheck check = check_adventure_package(); check.fault != PackageFault::None) {
        report(check);
        return false;
    }
    const bool written = write_whole_file(path, write_adventure_package());
    run_modal_message_box(written ? BOX_PACKED : BOX_NOT_PACKED, ModalButtons::Ok);
    return written;
}

bool reload_adventure_package_settings() { return read_adventure_with_goals(get_adventure_package_path()); }

EpisodeRecord& get_mission_record(int slot) {
    reload_adventure_package_settings();
    return get_mission_city_record(slot).episode;
}

int map_offset_of(int slot) { return adventure.map_offsets[std::ranges::find(kMapSlots, slot) - kMapSlots]; }

bool load_adventure_city(bool skip_clamp) {
    if (settings.campaign_episode == kNoCampaignEpisode) return false;
    const int difficulty = settings.difficulty;
    clear_map_grids();
    terrain_depth_params_init();
    if (!reload_adventure_package_settings()) return false;
    const int offset = map_offset_of(settings.campaign_episode);
    if (offset <= 0) return false;
    const Bytes bytes = read_file(get_adventure_package_path(), offset).value_or(Bytes());
    ByteReader file(bytes);
    if (!read_map_chunks(file)) return false;

    player_world_slot = scenario.player_map_slot;
    settings.difficulty = difficulty;
    scenario.load_marker = 0;
    if (!skip_clamp) clamp_scenario_value();
    finish_map_load();
    return true;
}

}  // namespace orvo
