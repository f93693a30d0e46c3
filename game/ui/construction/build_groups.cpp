#include "game/ui/construction/build_groups.h"

#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

#include "game/economy/building_types.h"

namespace orvo {
namespace {

using Entries = std::vector<int>;

// Each run is given by its first and its last value.
Entries runs(std::initializer_list<std::pair<int, int>> bounds) {
    Entries entries;
    for (const auto& [first, last] : bounds) {
        for (int value = first; value <= last; ++value) entries.push_back(value);
    }
    return entries;
}

Entries numbers_to(int last) { return runs({{1, last}}); }

std::map<BuildGroup, Entries> build_menu_table = {
    {BuildGroup::Clear, {BUILD_DIG}},
    {BuildGroup::Roads, {BUILD_ROAD, BUILD_NO_ACCESS}},
    {BuildGroup::Recreation,
     {BUILD_REC_AREA1, BUILD_REC_AREA, BUILD_REC_AREA_16, BUILD_REC_AREA_17, BUILD_REC_AREA_18}},
    {BuildGroup::Drama, {BUILD_THEATRE, BUILD_DRAMA_SCHOOL}},
    {BuildGroup::Philosophy, {BUILD_COLLEGE, BUILD_PODIUM}},
    {BuildGroup::Athletics, {BUILD_STADIUM, BUILD_GYMNASIUM}},
    {BuildGroup::Ornaments,
     {BUILD_DORIC_COLUMN, BUILD_IONIC_COLUMN, BUILD_CORIN_COLUMN, BUILD_GARDENS, BUILD_BOULEVARD, BUILD_AVENUE}},
    {BuildGroup::MilitaryIndustry, {BUILD_WARSHIP_WHARF, BUILD_ARMORY, BUILD_HORSE_RANCH}},
    {BuildGroup::Granary, {BUILD_GRANARY}},
    {BuildGroup::Fortifications, {BUILD_TOWER, BUILD_WALL, BUILD_GATEHOUSE}},
    {BuildGroup::TradePartners, numbers_to(30)},
    {BuildGroup::Storehouse, {BUILD_STOREHOUSE}},
    {BuildGroup::Farms, {BUILD_WHEAT_FARM, BUILD_CARROT_FARM, BUILD_ONION_FARM}},
    {BuildGroup::Orchards, {BUILD_ORCHARD, BUILD_GRAPEVINE, BUILD_OLIVE_TREE}},
    {BuildGroup::Herding, {BUILD_SHEEP_FARM, BUILD_SHEEP, BUILD_GOAT_FARM, BUILD_GOAT}},
    {BuildGroup::Hunting, {BUILD_FISHING_WHARF, BUILD_URCHIN_COLLECTOR, BUILD_HUNTING_LODGE}},
    {BuildGroup::RawMaterials, {BUILD_TIMBER_MILL, BUILD_STONECUTTER_WORKHOUSE, BUILD_MINT, BUILD_FOUNDRY}},
    {BuildGroup::Workshops, {BUILD_SCULPTURE_STUDIO, BUILD_OIL_PRESS, BUILD_WINERY}},
    {BuildGroup::Agoras,
     {BUILD_AGORA_SMALL, BUILD_AGORA_LARGE, BUILD_FOOD_VENDOR, BUILD_FLEECE_VENDOR, BUILD_OIL_VENDOR, BUILD_ARMS_VENDOR,
      BUILD_WINE_VENDOR, BUILD_HORSE_TRAINER}},
    {BuildGroup::LargeSanctuaries, runs({{BUILD_LARGE_SANC_ORVO, BUILD_LARGE_SANC_HADES}})},
    {BuildGroup::SmallSanctuaries, runs({{BUILD_SMALL_SANC_ORVO, BUILD_SMALL_SANC_HADES}})},
    {BuildGroup::Monuments, numbers_to(33)},
    {BuildGroup::Heroes, numbers_to(6)},
    {BuildGroup::EditorDisasters, numbers_to(11)},
    {BuildGroup::EditorHeights, numbers_to(7)},
    {BuildGroup::EditorBrushSizes, numbers_to(10)},
    {BuildGroup::EditorEntryExit, numbers_to(2)},
    {BuildGroup::EditorInvasion, numbers_to(22)},
    {BuildGroup::EditorRiver, numbers_to(2)},
    {BuildGroup::EditorRocks,
     {BUILD_MAP_ORDINARY_ROCK, BUILD_MAP_COPPER_ROCK, BUILD_MAP_SILVER_ROCK, BUILD_MAP_CLIFF_ROCK, BUILD_MAP_QUARRY}},
    // These numbers only pick the labels; the choice goes by position.
    {BuildGroup::EditorAnimals, runs({{1, 12}, {16, 19}, {47, 54}})},
    {BuildGroup::EditorWater, numbers_to(3)},
};

constexpr std::pair<BuildingType, BuildGroup> kHeaders[] = {
    {BUILD_UNUSED_26, BuildGroup::TradePartners},
    {BUILD_UNUSED_27, BuildGroup::Drama},
    {BUILD_FARMS, BuildGroup::Farms},
    {BUILD_ORCHARDS, BuildGroup::Orchards},
    {BUILD_HERDING, BuildGroup::Herding},
    {BUILD_HUNTING_SEA, BuildGroup::Hunting},
    {BUILD_RAW_MATERIALS, BuildGroup::RawMaterials},
    {BUILD_WORKSHOPS, BuildGroup::Workshops},
    {BUILD_AGORAS, BuildGroup::Agoras},
    {BUILD_LARGE_SANC, BuildGroup::LargeSanctuaries},
    {BUILD_SMALL_SANC, BuildGroup::SmallSanctuaries},
    {BUILD_TEMP_SMALL0, BuildGroup::Philosophy},
    {BUILD_TEMP_SMALL1, BuildGroup::Athletics},
    {BUILD_TEMP_SMALL2, BuildGroup::Fortifications},
    {BUILD_TEMP_SMALL3, BuildGroup::MilitaryIndustry},
    {BUILD_TEMP_SMALL4, BuildGroup::Recreation},
    {BUILD_TEMP_LARGE0, BuildGroup::Ornaments},
    {BUILD_TEMP_LARGE1, BuildGroup::Heroes},
    {BUILD_MONUMENTS, BuildGroup::Monuments},
};

}  // namespace

std::span<const int> build_group_entries(BuildGroup group) { return build_menu_table[group]; }

int build_entry(BuildGroup group, int position) {
    const std::span<const int> entries = build_group_entries(group);
    return position >= 1 && position <= std::ssize(entries) ? entries[position - 1] : 0;
}

void set_overseer_build_entries(const std::array<int, kOverseerBuildEntries>& types) {
    build_menu_table[BuildGroup::Overseer].assign(types.begin(), types.end());
}

std::optional<BuildGroup> build_header_group(int type) {
    for (const auto& [header, group] : kHeaders) {
        if (header == type) return group;
    }
    return std::nullopt;
}

}  // namespace orvo
