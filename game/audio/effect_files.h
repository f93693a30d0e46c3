#pragma once

#include <string>
#include <vector>

#include "game/economy/building_types.h"
#include "game/shell/base/hooks/sound.h"

// Which file sounds for what. The content's sound packer makes its effects from these same lists.
namespace orvo {

struct UiEffectFile {
    UiEffect effect;
    std::string path;
};

struct FigureEffectFile {
    int sound_class;
    FigureSound sound;
    std::string path;
};

struct BuildingSoundFile {
    BuildingType type;
    std::string path;
};

std::vector<UiEffectFile> ui_effect_files();
// Soldiers, ships, heroes and monsters; the gods; walkers and animals.
enum class FigureFamily { Fighters, Gods, Walkers };

std::vector<FigureEffectFile> figure_effect_files(FigureFamily family);
std::vector<FigureEffectFile> figure_effect_files();
std::vector<BuildingSoundFile> building_sound_files();
// Further sounds of a building type, kept beside its own.
std::vector<BuildingSoundFile> building_alternate_sound_files();

}  // namespace orvo
