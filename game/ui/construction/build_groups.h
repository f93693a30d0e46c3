#pragma once

// The groups of entries that the build menu and the editor's palette offer.

#include <array>
#include <optional>
#include <span>

namespace orvo {

// Most groups hold building types. Those marked "numbers" hold choices counted from 1.
enum class BuildGroup {
    Overseer = 0,  // the four build buttons of the side panel's current overseer
    Clear = 1,
    Roads = 2,
    Recreation = 3,
    Drama = 4,
    Philosophy = 5,
    Athletics = 6,
    Ornaments = 7,
    MilitaryIndustry = 8,
    Granary = 9,
    Fortifications = 10,
    TradePartners = 11,  // numbers
    Storehouse = 12,
    Farms = 13,
    Orchards = 14,
    Herding = 15,
    Hunting = 16,
    RawMaterials = 17,
    Workshops = 18,
    Agoras = 19,
    LargeSanctuaries = 20,
    SmallSanctuaries = 21,
    Monuments = 22,        // numbers
    Heroes = 23,           // numbers
    EditorDisasters = 26,  // numbers, as are all that follow but the rocks
    EditorHeights = 27,
    EditorBrushSizes = 28,
    EditorEntryExit = 29,
    EditorInvasion = 30,
    EditorRiver = 31,
    EditorRocks = 32,
    EditorAnimals = 33,
    EditorWater = 34,
};

constexpr int kBuildGroupCount = 35;
constexpr int kMaxBuildEntries = 35;
constexpr int kOverseerBuildEntries = 4;

constexpr bool is_editor_group(BuildGroup group) { return group >= BuildGroup::EditorDisasters; }

std::span<const int> build_group_entries(BuildGroup group);

// The entry at a position, counted from 1; 0 where there is none.
int build_entry(BuildGroup group, int position);

// 0 stands for a button without an entry.
void set_overseer_build_entries(const std::array<int, kOverseerBuildEntries>& types);

// Some building types are only headings, which open a group.
std::optional<BuildGroup> build_header_group(int type);

}  // namespace orvo
