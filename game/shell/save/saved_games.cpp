#include "game/shell/save/saved_games.h"

#include <algorithm>

#include "game/economy/building.h"
#include "game/economy/farms/farms.h"
#include "game/economy/storage/storage_record.h"
#include "game/figures/map_start_figures.h"
#include "game/map/disasters/landslide.h"
#include "game/map/editor/shores.h"
#include "game/map/terrain/deep_water.h"
#include "game/map/terrain/terrain_depth.h"
#include "game/scenario/campaign/adventure.h"
#include "game/scenario/campaign/mission.h"
#include "game/scenario/campaign/progress.h"
#include "game/scenario/messages/advice.h"
#include "game/scenario/scenario_settings.h"
#include "game/scenario/world/world_routes.h"
#include "game/shell/base/files.h"
#include "game/shell/base/fixed_text.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/hooks/message_boxes.h"
#include "game/shell/base/hooks/panels.h"
#include "game/shell/base/settings.h"
#include "game/shell/base/string_utils.h"
#include "game/shell/base/text_store.h"
#include "game/shell/save/chunk_tables.h"
#include "game/shell/save/file_checks.h"

namespace orvo {

SavedGameList saved_game_list;

namespace {

constexpr int kBadFileBox = 24;
constexpr int kOverwriteBox = 110;
constexpr int kWriteErrorBox = 177;

constexpr int kCampaignStartSaveText = 0;
constexpr int kOtherStartSaveText = 2;

constexpr int kCampaignPacks = 5;

// The dots of the world's routes are not in the files, which must not say that they are.
Bytes write_chunks(const ChunkTable& table) {
    free_world_route_points();
    Bytes file = write_chunk_file(table);
    rebuild_world_route_points();
    return file;
}

FileResult write_or_complain(std::string_view path, const Bytes& file) {
    if (write_whole_file(path, file)) return FileResult::Ok;
    run_modal_message_box(kWriteErrorBox, ModalButtons::Ok);
    return FileResult::Failed;
}

// A file that does not exist gives nothing.
Bytes contents_of(std::string_view path, std::size_t offset = 0) { return read_file(path, offset).value_or(Bytes()); }

std::optional<StagedFile> stage(ByteReader& file, const ChunkTable& table) {
    auto staged = StagedFile::read(file, table);
    if (staged && is_sound(*staged)) return staged;
    run_modal_message_box(kBadFileBox, ModalButtons::Ok);
    return std::nullopt;
}

// A file that cannot be opened is refused without a word; one that opens but does not read is a bad file.
std::optional<StagedFile> stage(std::string_view path, const ChunkTable& table) {
    const std::optional<Bytes> bytes = read_file(path);
    if (!bytes) return std::nullopt;
    ByteReader file(*bytes);
    return stage(file, table);
}

void commit(const StagedFile& staged) {
    free_world_route_points();
    staged.commit();
    settle_loaded_landslide_sites();
    file_version = staged.version();
    terminate_loaded_texts();
    rebuild_world_route_points();
}

// For a file that replaces the whole map.
void clear_and_commit(const StagedFile& staged) {
    terrain_depth_params_init();
    clear_map_grids();
    commit(staged);
}

bool read_chunks(ByteReader& file, const ChunkTable& table) {
    const auto staged = stage(file, table);
    if (staged) commit(*staged);
    return staged.has_value();
}

bool is_colony_mission(const ScenarioSettings& settings_of_map) {
    return settings_of_map.episode.mission_number >= kFirstColonyMission;
}

void record_player_name() { set_text(saved_names.player, text_of(settings.player_name)); }

void resume_loaded_game() {
    after_game_load();
    storage_relink_all();
    record_player_name();
    // This is no mission's start, and must not take the place of the game saved at one.
    mission_start_save_state = START_SAVE_MADE;
}

// A pack is the count of its main missions, a spare word, and the offsets of the main missions and then the colonies.
std::optional<std::size_t> offset_in_pack(const std::string& pack, int mission, bool colony) {
    const auto word = [&pack](std::int64_t index) -> std::optional<std::int32_t> {
        std::int32_t value = 0;
        if (index < 0 || read_file_slice(pack, bytes_of(value), index * sizeof value) != sizeof value)
            return std::nullopt;
        return value;
    };
    constexpr std::int64_t kFirstOffsetWord = 2;
    const auto main_missions = word(0);
    if (!main_missions) return std::nullopt;
    const auto offset = word(kFirstOffsetWord + mission + (colony ? std::int64_t{*main_missions} - kEpisodeSlots : 0));
    if (offset <= 0) return std::nullopt;
    return offset;
}

}  // namespace

Bytes write_game_chunks() {
    record_player_name();
    return write_chunks(game_chunk_table());
}

namespace {

// Words that only the editor uses while a map is open; a map file holds them cleared.
void clear_editor_words() {
    scenario.river_flag = 0;
    scenario.editor_scratch = 0;
}

void refresh_farm_images() {
    refresh_meadow_fertility_all();
    for_each_building([](const Building& farm) {
        if (is_farm_type(farm.type)) farm_update_image(building_id_of(farm));
    });
}

}  // namespace

Bytes write_map_chunks() {
    clear_editor_words();
    fix_all_shores();
    refresh_water_if_pending();
    refresh_farm_images();
    return write_chunks(map_chunk_table());
}

bool read_game_chunks(ByteReader& file, bool header_only) {
    return read_chunks(file, header_only ? game_summary_chunk_table() : game_chunk_table());
}

bool read_map_chunks(ByteReader& file) { return read_chunks(file, map_chunk_table()); }

FileResult save_game_file(std::string_view path, bool with_parent) {
    Bytes file = write_game_chunks();
    if (with_parent && is_colony_mission(scenario)) append_bytes(file, contents_of(kParentCityFile));
    const FileResult result = write_or_complain(path, file);
    if (result == FileResult::Ok) show_popup_message(ADVICE_GAME_SAVED);
    return result;
}

namespace {

// A colony's file carries its parent city behind the game, which becomes the parent city's file again.
std::optional<StagedFile> stage_game(std::string_view path, bool with_parent) {
    const std::optional<Bytes> bytes = read_file(path);
    if (!bytes) return std::nullopt;
    ByteReader file(*bytes);
    auto staged = stage(file, game_chunk_table());
    if (!staged) return std::nullopt;
    // A colony must not go on with some other game's parent city.
    if (with_parent && is_colony_mission(*staged->value_of(scenario)) &&
        write_or_complain(kParentCityFile, Bytes(file.rest().begin(), file.rest().end())) != FileResult::Ok) {
        return std::nullopt;
    }
    return staged;
}

}  // namespace

FileResult load_saved_game(std::string_view path, bool with_parent) {
    const auto staged = stage_game(path, with_parent);
    if (!staged) return FileResult::Failed;
    clear_and_commit(*staged);
    settings.campaign_index = scenario.episode.campaign_number - 1;
    settings.campaign_episode = static_cast<std::int8_t>(scenario.episode.mission_number) - 1;
    set_text(settings.adventure_name, text_of(scenario.episode.adventure_name));
    resume_loaded_game();
    return FileResult::Ok;
}

FileResult load_saved_game_keep_difficulty(std::string_view path, bool with_parent) {
    const auto staged = stage_game(path, with_parent);
    if (!staged) return FileResult::Failed;
    const int difficulty = settings.difficulty;
    clear_and_commit(*staged);
    settings.difficulty = difficulty;
    resume_loaded_game();
    return FileResult::Ok;
}

bool load_campaign_pack_game(int pack_index, bool header_only, bool colony) {
    if (settings.campaign_episode == kNoCampaignEpisode || pack_index < 0 || pack_index >= kCampaignPacks) return false;
    const std::string pack = "campaign0" + format_int(pack_index + 1) + ".pak";
    const auto offset = offset_in_pack(pack, settings.campaign_episode, colony);
    if (!offset) return false;
    const Bytes bytes = contents_of(pack, *offset);
    ByteReader file(bytes);
    const int difficulty = settings.difficulty;
    if (!read_game_chunks(file, header_only)) return false;
    cheat_use_count = 0;
    settings.difficulty = difficulty;
    scenario.load_marker = 0;
    if (header_only) {
        file_version = kFileVersion;
        mark_campaign_map_dirty();
    } else {
        terrain_depth_params_restore();
        after_game_load();
    }
    return true;
}

FileResult delete_saved_game(std::string_view path) {
    if (!remove_file(path)) return FileResult::Failed;
    refresh_saved_game_list(false);
    return FileResult::Ok;
}

void save_mission_start_game() {
    if (editor_active || mission_start_save_state != START_SAVE_DUE) return;
    mission_start_save_state = START_SAVE_MADE;
    const bool in_campaign = play_mode == PLAY_ADVENTURE_LIST;
    const std::string path = get_profile_dir_path() + '\\' +
                             text_get(TextGroup::FileNames, in_campaign ? kCampaignStartSaveText : kOtherStartSaveText);
    if (save_game_file(path, true) != FileResult::Ok || !in_campaign) return;
    set_last_save_path(campaign_progress, path);
    write_campaign_progress(campaign_progress, get_profile_file_path());
}

FileResult write_map_file(std::string_view path) {
    clear_editor_words();
    if (file_exists_with_disc_fallback(path) &&
        run_modal_message_box(kOverwriteBox, ModalButtons::YesNo) != ModalAnswer::Yes) {
        return FileResult::Failed;
    }
    const FileResult result = write_or_complain(path, write_map_chunks());
    if (result == FileResult::Ok) map_saved = true;
    return result;
}

bool check_map_file(std::string_view path) { return stage(path, map_chunk_table()).has_value(); }

FileResult load_map_file(std::string_view path, bool keep_scenario_value) {
    const auto staged = stage(path, map_chunk_table());
    if (!staged) return FileResult::Failed;
    clear_and_commit(*staged);
    player_world_slot = scenario.player_map_slot;
    if (!keep_scenario_value) clamp_scenario_value();
    return FileResult::Ok;
}

void refresh_saved_game_list(bool maps) {
    // A listed name goes whole into the dialog's name field, which holds as much as the map's name. The map dialog
    // lists its names cut at the extension; the game dialog lists the files as they are, and a chosen name loses its
    // extension only when the game is saved or loaded.
    constexpr std::size_t kLongestName = sizeof current_map_name - 1;
    FileList files = maps ? list_file_names(get_adventure_folder(), "map", kLongestName)
                          : list_file_names(get_profile_dir_path() + '\\', "sav", kLongestName, Extension::Kept);
    const int first_row = saved_game_list.first_row;
    const bool row_stays = first_row >= 0 && first_row <= files.count() - kSavedGameRows;
    saved_game_list = {std::move(files), row_stays ? first_row : 0};
}

}  // namespace orvo
