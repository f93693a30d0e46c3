#pragma once

#include <optional>
#include <string>
#include <string_view>

// The command line may name a file, which the first frame then opens.
namespace orvo {

enum class CommandKind { LoadGame, EditMap, PlayMap };

struct PendingCommand {
    CommandKind kind;
    std::string path;
    std::string player_name;  // empty to keep the settings' player
};

extern std::optional<PendingCommand> pending_command;

inline bool has_pending_command() { return pending_command.has_value(); }

void parse_command_line(std::string_view command_line);
void run_pending_command();

}  // namespace orvo
