#pragma once

#include <optional>
#include <string_view>

#include "game/scenario/campaign/adventure.h"
#include "game/shell/base/byte_io.h"

// An adventure's settings file, with which its package also begins. A read that fails changes nothing.
namespace orvo {

constexpr std::size_t kAdventureSettingsSize = 835'423;  // without the goal sets that follow

void write_adventure_settings(const AdventureSettings& settings_to_write, Bytes& file);
// Fields that an older version lacks keep their values.
bool read_adventure_settings(AdventureSettings& target, ByteReader& file);

// `adventure` and the goal sets, as a file holds them, and back.
Bytes write_adventure_with_goals();
bool read_adventure_with_goals(std::string_view path);

std::optional<AdventureState> read_adventure_state(std::string_view path);
// These two try the settings file, then the package.
std::optional<AdventureState> read_adventure_state_by_name(std::string_view name);
bool load_adventure_settings(std::string_view name);

// True for a tutorial pack. With a name it reads that adventure's settings first.
bool is_adventure_valid(std::string_view name = {});

// ---- For the editor: these ask and tell the player ----

bool load_current_adventure_settings();
// Also loads the parent map, to count its colony sites.
bool save_adventure_settings();

// Texts of TextGroup::AdventureEditor.
constexpr int kAskDiscardChanges = 25;
constexpr int kAskSaveChanges = 26;
bool ask_save_changes(int text);  // true unless the answer is No
// Offers to save what has changed. `adventure.saved` then says whether the editor may be left.
void leave_editor_check();
// Whether an existing file may be replaced.
bool ask_overwrite(int title_text);

}  // namespace orvo
