#include "game/shell/app/settings_files.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <sstream>

#include "game/scenario/campaign/progress.h"
#include "game/scenario/phrases/phrase_store.h"
#include "game/shell/base/files.h"
#include "game/shell/base/fixed_text.h"
#include "game/shell/base/hooks/sound.h"
#include "game/shell/base/log.h"
#include "game/shell/base/scratch_buffer.h"
#include "game/shell/base/settings.h"
#include "game/shell/base/string_utils.h"
#include "game/shell/base/text_store.h"
#include "game/shell/text/text_field.h"
#include "game/ui/city/game_menus.h"

namespace orvo {
namespace {

constexpr const char* kSettingsFile = "Orvo.inf";
constexpr const char* kMapSettingsFile = "Orvomap.inf";
constexpr const char* kIniFile = "Orvo.ini";
constexpr std::size_t kIniBytesSearched = 20000;
constexpr int kCategoriesInitialised = 100;

constexpr int kDefaultPlayerText = 5;
constexpr int kDefaultMapText = 7;

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

// Every digit counts; a number beyond the range of an int stops at its limit.
int number_at(std::string_view text) {
    text = trimmed(text);
    const bool negative = text.starts_with('-');
    text.remove_prefix(negative || text.starts_with('+'));
    constexpr long long kLimit = std::numeric_limits<int>::max();
    long long value = 0;
    for (const char digit : text) {
        if (digit < '0' || digit > '9') break;
        value = std::min(value * 10 + (digit - '0'), kLimit);
    }
    return static_cast<int>(negative ? -value : value);
}

std::optional<std::string> config_value(const std::string& ini, std::string_view key) {
    std::istringstream lines(ini);
    bool in_config = false;
    for (std::string raw; std::getline(lines, raw);) {
        const std::string_view line = trimmed(raw);
        if (line.starts_with('[')) in_config = equal_ignoring_case(line, "[Config]");
        const std::size_t equals = line.find('=');
        if (in_config && equals != line.npos && equal_ignoring_case(trimmed(line.substr(0, equals)), key)) {
            return std::string(trimmed(line.substr(equals + 1)));
        }
    }
    return std::nullopt;
}

// A short file fills only the first fields.
void read_saved_settings() {
    const auto bytes = read_file(kSettingsFile, 0, sizeof settings);
    if (!bytes) return;
    std::ranges::copy(*bytes, bytes_of(settings).begin());
    if (settings.difficulty < 0 || settings.difficulty >= kDifficultyCount) {
        settings.difficulty = default_settings().difficulty;
    }
    terminate_text(settings.player_name);
    terminate_text(settings.adventure_name);
}

void pass_volumes_to_audio() {
    audio_stream_set_volume(SoundStream::Music, settings.music_volume);
    audio_set_music_volume(settings.music_volume);
    audio_stream_set_volume(SoundStream::Ambient, settings.ambient_volume);
    audio_set_ambient_stream_volume(settings.ambient_volume);
    audio_stream_set_volume(SoundStream::Voice, settings.voice_volume);
    audio_set_voice_volume(settings.voice_volume);
}

}  // namespace

bool load_settings() {
    settings = default_settings();
    read_ini_limits();
    progress_init(campaign_progress);
    phrase_store.load();
    if (!load_message_categories()) {
        log_line("ERR:Exited Orvo, 'Orvo event message categories.txt' files not found or too large.");
        return false;
    }
    read_saved_settings();
    read_ini_limits();  // the machine's values win over those saved at the last exit
    if (settings.categories_marker < kCategoriesInitialised) {
        settings.message_category_modes = phrase_categories.default_setting;
        settings.categories_marker = kCategoriesInitialised;
    }
    settings.game_paused = 0;
    set_option_menu_labels();
    pass_volumes_to_audio();
    return true;
}

void load_map_settings() { read_whole_file(kMapSettingsFile, bytes_of(map_settings)); }

bool read_ini_limits() {
    const auto file = read_text_file(kIniFile);
    if (!file) {
        log_line("Err:Could not read Orvo.ini");
        return false;
    }
    const std::string_view ini = std::string_view(*file).substr(0, kIniBytesSearched);
    const auto value_position = [ini](int key) { return key + find_char(ini.substr(key), '='); };
    if (const int ram = value_position(find_text(ini, "RAM"))) settings.ram_rating = number_at(ini.substr(ram));
    if (const int cpu = find_text(ini, "CPU")) settings.cpu_rating = number_at(ini.substr(value_position(cpu)));
    return true;
}

void read_config_keys() {
    const std::string ini = read_text_file(kIniFile).value_or("");
    settings.disc_drive = config_value(ini, "CDDrive").value_or("D")[0];
    sound_frags = number_at(config_value(ini, "SoundFrags").value_or(format_int(kDefaultSoundFrags)));
    fatten = number_at(config_value(ini, "Fatten").value_or("0"));
}

void init_default_names() {
    set_text(settings.player_name, text_get(TextGroup::Defaults, kDefaultPlayerText));
    set_text(current_map_name, text_get(TextGroup::Defaults, kDefaultMapText));
    set_text(save_name_buffer, "");
    set_text(second_name_buffer, "");
}

void save_settings_and_free() {
    write_whole_file(kSettingsFile, bytes_of(settings));
    write_whole_file(kMapSettingsFile, bytes_of(map_settings));
    log_line("OK :Settings written.");
    free_scratch_buffer();
    free_text_files();
}

}  // namespace orvo
