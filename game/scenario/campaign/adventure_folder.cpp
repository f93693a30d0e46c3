#include "game/scenario/campaign/adventure.h"
#include "game/shell/base/fixed_text.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/screen.h"
#include "game/shell/base/settings.h"
#include "game/shell/base/text_store.h"

namespace orvo {

std::string get_adventure_folder() {
    constexpr int kAdventuresRootText = 3;
    const bool plain_map =
        editor_active ? editor_map_from_command_line : settings.custom_game || current_screen == ScreenId::MissionList;
    if (plain_map) return "maps\\";
    return std::string(text_get(TextGroup::FileNames, kAdventuresRootText)).append(text_of(settings.adventure_name)) +
           '\\';
}

}  // namespace orvo
