#include "game/scenario/campaign/adventure_file.h"

#include <algorithm>
#include <memory>

#include "game/scenario/goals/goal_sets.h"
#include "game/shell/base/files.h"
#include "game/shell/base/fixed_text.h"
#include "game/shell/base/hooks/message_boxes.h"
#include "game/shell/base/settings.h"
#include "game/shell/base/text_store.h"
#include "game/shell/save/saved_games.h"

namespace orvo {
namespace {

constexpr std::uint32_t kMagic = 0x22A7;
constexpr std::size_t kStateOffset = 299'272;
constexpr std::size_t kLongestSettings = kAdventureSettingsSize + sizeof(GoalSets);

// The first version with...
constexpr int kPackedVersion = 2;  // no padding after the state byte
constexpr int kPictureVersion = 3;
constexpr int kOverseerVersion = 4;
constexpr int kWorldMapVersion = 5;

constexpr int kBadFileBox = 24;
constexpr int kWriteErrorBox = 177;
enum EditorText {
    TEXT_UNSAVED_TITLE = 24,
    TEXT_NO_SETTINGS_TITLE = 27,
    TEXT_NO_SETTINGS = 28,
    TEXT_SETTINGS_EXIST_TITLE = 32,
    TEXT_OVERWRITE = 34,
};

// Hands the fields that follow the version to `take`, in the order of a file of that version.
void for_each_field(auto& a, int version, auto take) {
    const auto fields = [&](auto&... field) { (take(bytes_of(field)), ...); };
    fields(a.episode_count, a.colony_steps, a.colony_site_count, a.records, a.cities, a.picker_value, a.picker_index,
           a.colony_site_names, a.editor, a.first_message, a.list_message, a.ending_message, a.military, a.wealth,
           a.myth_tables, a.events, a.state);
    std::uint8_t padding[3] = {};
    if (version < kPackedVersion) fields(padding);
    fields(a.reserved_299273, a.map_offsets, a.map_buffer, a.event_counts, a.reserved_799353, a.favour);
    if (version >= kPackedVersion) fields(a.reserved_831073);
    if (version >= kPictureVersion) fields(a.picture);
    if (version >= kOverseerVersion) fields(a.overseer_flags);
    if (version >= kWorldMapVersion) fields(a.world_map_flags);
}

bool counts_are_sound(const AdventureSettings& a) {
    return a.episode_count >= 1 && a.episode_count <= kEpisodeSlots && a.colony_site_count >= 0 &&
           a.colony_site_count <= kColonySlots &&
           std::ranges::all_of(a.event_counts, [](int count) { return count >= 0 && count <= kMaxEvents; });
}

// `base` with the file's values; null for a file that is short or unsound.
std::unique_ptr<AdventureSettings> stage(const AdventureSettings& base, ByteReader& file) {
    auto staged = std::make_unique<AdventureSettings>(base);
    bool whole = file.take(sizeof kMagic) && file.read_into(bytes_of(staged->version));
    for_each_field(*staged, staged->version, [&](ByteSpan field) { whole = whole && file.read_into(field); });
    return whole && counts_are_sound(*staged) ? std::move(staged) : nullptr;
}

Bytes settings_part_of(std::string_view path) { return read_file(path, 0, kLongestSettings).value_or(Bytes()); }

std::string settings_or_package(std::string_view name) {
    const std::string path = get_adventure_settings_path(name);
    return file_exists_with_disc_fallback(path) ? path : get_adventure_package_path(name);
}

ModalAnswer show_editor_box(int title, int body, ModalButtons buttons) {
    return run_modal_message_box(text_get(TextGroup::AdventureEditor, title),
                                 text_get(TextGroup::AdventureEditor, body), buttons);
}

void count_sites_of_parent_map() {
    set_text(current_map_name, strip_file_extension(get_adventure_map_name(0)));
    const std::string path = get_adventure_map_path(0);
    // Without a parent map to load, the world that is loaded gives the count, as the map loader leaves it whole.
    if (file_exists_with_disc_fallback(path)) load_map_file(path, false);
    count_colony_sites();
}

}  // namespace

void write_adventure_settings(const AdventureSettings& settings_to_write, Bytes& file) {
    append_value(file, kMagic);
    append_value(file, std::int32_t{kAdventureVersion});
    for_each_field(settings_to_write, kAdventureVersion, [&](ConstByteSpan field) { append_bytes(file, field); });
}

bool read_adventure_settings(AdventureSettings& target, ByteReader& file) {
    const auto staged = stage(target, file);
    if (staged) target = *staged;
    return staged != nullptr;
}

Bytes write_adventure_with_goals() {
    Bytes file;
    write_adventure_settings(adventure, file);
    write_goal_sets(file);
    return file;
}

bool read_adventure_with_goals(std::string_view path) {
    const Bytes bytes = settings_part_of(path);
    ByteReader file(bytes);
    const auto staged = stage(adventure, file);
    if (!staged || !read_goal_sets(file.rest())) return false;
    adventure = *staged;
    adventure.version = kAdventureVersion;
    return true;
}

std::optional<AdventureState> read_adventure_state(std::string_view path) {
    const auto byte = read_file(path, kStateOffset, sizeof(AdventureState));
    return byte ? ByteReader(*byte).read<AdventureState>() : std::nullopt;
}

std::optional<AdventureState> read_adventure_state_by_name(std::string_view name) {
    return read_adventure_state(settings_or_package(name));
}

bool load_adventure_settings(std::string_view name) {
    const Bytes bytes = settings_part_of(settings_or_package(name));
    ByteReader file(bytes);
    if (!read_adventure_settings(adventure, file)) return false;
    adventure.version = kAdventureVersion;
    return true;
}

bool is_adventure_valid(std::string_view name) {
    return (name.empty() || load_adventure_settings(name)) && adventure.state == ADVENTURE_TUTORIAL;
}

bool load_current_adventure_settings() {
    const std::string path = get_adventure_settings_path();
    if (!file_exists_with_disc_fallback(path)) {
        show_editor_box(TEXT_NO_SETTINGS_TITLE, TEXT_NO_SETTINGS, ModalButtons::Ok);
        return false;
    }
    if (adventure.modified && !ask_save_changes(kAskDiscardChanges)) return false;
    if (!read_adventure_with_goals(path)) {
        run_modal_message_box(kBadFileBox, ModalButtons::Ok);
        return false;
    }
    adventure.modified = false;
    return true;
}

bool save_adventure_settings() {
    adventure.version = kAdventureVersion;
    adventure.saved = false;
    create_folder(get_adventure_file_path(""));
    const std::string path = get_adventure_settings_path();
    if (file_exists_with_disc_fallback(path) && !ask_overwrite(TEXT_SETTINGS_EXIST_TITLE)) return false;
    count_sites_of_parent_map();
    for (int slot = 0; slot < kMissionSlots; ++slot) {
        set_text(adventure.records[slot].adventure_name, current_adventure_name());
        adventure.cities[slot].episode = adventure.records[slot];
    }
    if (!write_whole_file(path, write_adventure_with_goals())) {
        run_modal_message_box(kWriteErrorBox, ModalButtons::Ok);
        return false;
    }
    adventure.modified = false;
    adventure.saved = true;
    return true;
}

bool ask_save_changes(int text) {
    return show_editor_box(TEXT_UNSAVED_TITLE, text, ModalButtons::YesNo) != ModalAnswer::No;
}

void leave_editor_check() {
    if (adventure.modified && ask_save_changes(kAskSaveChanges)) {
        save_adventure_settings();
    } else {
        adventure.saved = true;
    }
}

bool ask_overwrite(int title_text) {
    return show_editor_box(title_text, TEXT_OVERWRITE, ModalButtons::YesNo) == ModalAnswer::Yes;
}

}  // namespace orvo
