#include "game/shell/app/command_line.h"

#include <utility>

#include "game/scenario/campaign/mission.h"
#include "game/shell/base/files.h"
#include "game/shell/base/fixed_text.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/hooks/sound.h"
#include "game/shell/base/hooks/view.h"
#include "game/shell/base/log.h"
#include "game/shell/base/screen.h"
#include "game/shell/base/settings.h"
#include "game/shell/base/string_utils.h"
#include "game/shell/save/saved_games.h"
#include "game/shell/save/scenario_start.h"
#include "game/ui/front_end/main_menu.h"
#include "game/ui/front_end/pack_chooser.h"
#include "game/ui/front_end/profiles.h"

namespace orvo {

std::optional<PendingCommand> pending_command;

namespace {

struct Option {
    std::string_view prefix;
    std::string_view extension;
    CommandKind kind;
};

// The first that is present and valid wins.
constexpr Option kOptions[] = {
    {"/rq=", "sav", CommandKind::LoadGame},
    {"/map=", "map", CommandKind::EditMap},
    {"/custom=", "map", CommandKind::PlayMap},
};

constexpr std::size_t kLongestPath = 259;
constexpr int kProfilesButton = 0;

// With its closing separator.
std::string_view folder_of(std::string_view path) { return path.substr(0, path.size() - file_name_part(path).size()); }

// The player of `save\NAME\x.sav`; empty for any other path.
std::string player_of(std::string_view path) {
    std::string_view folder = folder_of(path);
    folder.remove_suffix(1);
    const std::string_view name = file_name_part(folder);
    const std::string parent = to_upper(folder_of(folder));
    const bool is_player_folder =
        (parent == "SAVE\\" || parent == "SAVE/") && name.size() < sizeof settings.player_name;
    return std::string(is_player_folder ? name : "");
}

bool load_game(const std::string& path) {
    current_screen = ScreenId::SaveDialog;
    audio_stream_close(SoundStream::Music);
    if (load_saved_game(path, true) != FileResult::Ok) return false;
    select_pack_of_loaded_game();
    return true;
}

bool edit_map(std::string_view name) {
    set_text(current_map_name, name);
    editor_active = editor_map_from_command_line = true;
    reset_game_state();
    if (!load_map_and_start()) return editor_active = editor_map_from_command_line = false;
    allow_all_build_entries();
    return true;
}

bool play_map(std::string_view name) {
    set_text(current_map_name, name);
    editor_active = false;
    settings.custom_game = 1;
    play_mode = PLAY_SINGLE_MAP;
    return start_scenario(name, false);
}

bool carry_out(const PendingCommand& command) {
    switch (command.kind) {
        case CommandKind::LoadGame: return load_game(command.path);
        case CommandKind::EditMap: return edit_map(file_name_part(command.path));
        case CommandKind::PlayMap: return play_map(file_name_part(command.path));
    }
    return false;
}

}  // namespace

void parse_command_line(std::string_view command_line) {
    pending_command.reset();
    for (const Option& option : kOptions) {
        const std::size_t position = command_line.find(option.prefix);
        if (position == command_line.npos) continue;
        const std::string path(command_line.substr(position + option.prefix.size(), kLongestPath));
        log_line(std::string(option.prefix) + ' ' + path);
        const bool valid = !folder_of(path).empty() && equal_ignoring_case(file_extension(path), option.extension) &&
                           file_exists_with_disc_fallback(path);
        if (!valid) continue;
        pending_command = {option.kind, path, option.kind == CommandKind::LoadGame ? player_of(path) : ""};
        return;
    }
}

void run_pending_command() {
    const auto command = std::exchange(pending_command, std::nullopt);
    if (!command) return;
    current_screen = ScreenId::MainMenu;
    main_menu_button(kProfilesButton);
    if (!command->player_name.empty()) set_text(settings.player_name, command->player_name);
    open_profile_list();
    open_profile();
    open_screen(carry_out(*command) ? ScreenId::City : ScreenId::MainMenu);
}

}  // namespace orvo
