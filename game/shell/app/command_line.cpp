#include "game/shell/app/command_line.h"

#include <utility>

#include "game/shell/base/files.h"
#include "game/shell/base/fixed_text.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/hooks/sound.h"
#include "game/shell/base/log.h"
#include "game/shell/base/screen.h"
#include "game/shell/base/settings.h"
#include "game/shell/base/string_utils.h"
#include "game/ui/front_end/game_start.h"
#include "game/ui/front_end/profiles.h"

namespace orvo {

std::optional<PendingCommand> pending_command;

namespace {

struct Option {
    std::string_view prefix;
    std::string_view extension;
    CommandKind kind;
    std::string_view log_prefix;  // both map options log as the editor's
};

// The first that is present and valid wins.
constexpr Option kOptions[] = {
    {"/rq=", "sav", CommandKind::LoadGame, "/rq="},
    {"/map=", "map", CommandKind::EditMap, "/map="},
    {"/custom=", "map", CommandKind::PlayMap, "/map="},
};

constexpr std::size_t kLongestPath = 259;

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

bool carry_out(const PendingCommand& command) {
    switch (command.kind) {
        case CommandKind::LoadGame:
            current_screen = ScreenId::SaveDialog;   // while the game loads
            audio_stream_close(SoundStream::Music);  // the saved city brings its own music
            return resume_saved_game(command.path);
        case CommandKind::EditMap: return edit_single_map(file_name_part(command.path));
        case CommandKind::PlayMap: return play_single_map(file_name_part(command.path));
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
        log_line(std::string(option.log_prefix) + ' ' + path);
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
    // As from the menu's first button, but the profile list is not opened: its first player's progress would stay
    // with a player here who has none of their own yet. A failed load goes back to the menu.
    current_screen = ScreenId::MainMenu;
    settings.campaign_episode = 0;
    open_profile(command->player_name.empty() ? text_of(settings.player_name) : command->player_name);
    if (carry_out(*command)) return;
    editor_active = false;
    open_screen(ScreenId::MainMenu);
}

}  // namespace orvo
