#pragma once

#include <optional>
#include <string_view>

namespace orvo {

// What a place in the city sounds like.
enum class SoundCategory {
    CommonHousing,
    EliteHousing,
    Farming,
    Orchard,
    SheepFarm = 6,
    GoatFarm,
    Sea,
    TriremeWharf,
    Hunting,
    TimberMill,
    StoneCutter,
    Mint,
    Foundry,
    Workshops,
    Storage,
    AgoraFood,
    AgoraFleece,
    AgoraOil,
    AgoraWine,
    AgoraArms,
    AgoraHorse,
    Trade,
    Municipal,
    Palace,
    Defensive,
    Infirmary,
    Theatre,
    Drama,
    Philosophy,
    Gymnasium,
    Stadium,
    Sanctuary,
    Armory,
    HorseRanch,
    Beautification,
    Desert,
    Meadow,
    Beach,
    Rocky,
    Vegetation,
    Water,
    Lava,
    MarbleQuarry,
    Boar,
    Goat,
    Wolf,
    Sheep,
    Fountain,
    Artisan,
    MaintenanceOffice,
};
constexpr int kSoundCategories = 52;
static_assert(static_cast<int>(SoundCategory::MaintenanceOffice) == kSoundCategories - 1);

// By its keyword in an ambient set, in any letter case.
std::optional<SoundCategory> category_named(std::string_view keyword);

// That of the tile's building, else of an animal on it, else of its terrain. Some buildings have none.
std::optional<SoundCategory> tile_ambient_category(int tile);

}  // namespace orvo
