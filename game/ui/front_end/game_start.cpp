#include "game/ui/front_end/game_start.h"

#include <string>

#include "game/scenario/campaign/mission.h"
#include "game/shell/base/fixed_text.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/hooks/sound.h"
#include "game/shell/base/hooks/view.h"
#include "game/shell/base/screen.h"
#include "game/shell/base/settings.h"
#include "game/shell/save/saved_games.h"
#include "game/shell/save/scenario_start.h"
#include "game/ui/editor/map_files.h"
#include "game/ui/front_end/pack_chooser.h"

namespace orvo {
namespace {

bool enter_city() {
    audio_stream_close(SoundStream::Music);
    clear_mission_end_flags();
    open_screen(ScreenId::City);
    return true;
}

}  // namespace

bool play_single_map(std::string_view name) {
    editor_active = false;
    settings.custom_game = 1;
    play_mode = PLAY_SINGLE_MAP;
    if (!start_scenario(std::string(name), false)) return false;
    mission_start_save_state = START_SAVE_DUE;
    return enter_city();
}

bool edit_single_map(std::string_view name) {
    editor_map_from_command_line = true;
    return open_map_in_editor(name) && enter_city();
}

bool resume_saved_game(std::string_view path) {
    editor_active = false;
    if (load_saved_game(path, true) != FileResult::Ok) return false;
    select_pack_of_loaded_game();
    return enter_city();
}

}  // namespace orvo
