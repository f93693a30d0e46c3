#include "game/shell/app/program.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/map/construction/tool.h"
#include "game/myth/gods/god.h"
#include "game/myth/monsters/monster.h"
#include "game/myth/monuments/monument.h"
#include "game/myth/myth_table.h"
#include "game/render/animation/sprite_objects.h"
#include "game/scenario/events/event_list.h"
#include "game/shell/app/command_line.h"
#include "game/shell/app/loading_screen.h"
#include "game/shell/app/main_window.h"
#include "game/shell/app/message_loop.h"
#include "game/shell/app/settings_files.h"
#include "game/shell/base/display.h"
#include "game/shell/base/files.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/hooks/alerts.h"
#include "game/shell/base/hooks/panels.h"
#include "game/shell/base/hooks/sound.h"
#include "game/shell/base/log.h"
#include "game/shell/base/model_files.h"
#include "game/shell/base/random.h"
#include "game/shell/base/scratch_buffer.h"
#include "game/shell/base/screen.h"
#include "game/shell/base/settings.h"
#include "game/shell/base/text_store.h"
#include "game/shell/save/scenario_start.h"
#include "game/ui/city/city_frame.h"
#include "game/ui/kit/dialog_layout.h"
#include "platform/single_instance.h"
#include "platform/window.h"

namespace orvo {
namespace {

constexpr int kAdventureFolderText = 3;
constexpr int kWarmUpPresents = 3;

constexpr const char* kIntroMovie = "Binks\\orvo_intro.bik";
constexpr const char* kFineIntroMovie = "Binks\\orvo_intro_hiq.bik";

struct ModelLoader {
    bool (*load)();
    const char* complaint;
    const char* progress = nullptr;
};

constexpr ModelLoader kModelLoaders[] = {
    {load_building_model, "ERR:Exited Orvo, could not load model."},
    {load_figure_model, "ERR:Exited Orvo, could not load figures.", " Got to 'load tax sent."},
    {load_tax_sentiment_model, "ERR:Exited Orvo, could not load tax sentiment data."},
    {load_monster_behaviour, "ERR:Exited Orvo, could not load monster behavior data."},
};

// The records whose empty state is not all zeros.
void construct_records() {
    reset_alert_locations();
    event_list_init();
    god_records_construct();
    myth_table_init();
    reset_monsters();
}

bool load_settings_and_texts(std::string_view command_line) {
    if (!load_settings()) return false;
    if (!load_text_files("Orvo_Text.eng", "Orvo_MM.eng")) {
        log_line("ERR:Exited Orvo, 'Orvo_Text.eng' or 'Orvo_MM.eng' files not found or too large.");
        return false;
    }
    read_config_keys();
    init_default_names();
    parse_command_line(command_line);
    log_line("OK :Game text loaded.");
    return true;
}

bool load_startup_data() {
    load_map_settings();
    settings.label_grid_selector = kDefaultLabelGrid;
    create_folder("Save");
    create_folder(text_get(TextGroup::FileNames, kAdventureFolderText));
    if (!load_sprite_sets_with_progress(allocate_scratch_buffer())) return false;
    log_line("OK :Setup loaded DAT files.");
    return true;
}

bool load_models() {
    for (const ModelLoader& loader : kModelLoaders) {
        if (!loader.load()) {
            log_line(loader.complaint);
            return false;
        }
        if (loader.progress) log_line(loader.progress);
    }
    return true;
}

void set_up_interface() {
    editor_active = false;
    construction = {.brush_size = kFirstBrushSize};
    reset_view_and_fields();
    load_monuments();
    set_side_panel_x();
    init_message_list_panel();
    open_screen(ScreenId::Start);
    for (int i = 0; i < kWarmUpPresents; ++i) present_frame(true);
    log_line("OK :Launching game loop.");
    compute_group_label_widths();
}

void play_intro() {
    const bool fine = settings.cpu_rating > kFastCpuRating && file_exists_with_disc_fallback(kFineIntroMovie);
    video_play_file(fine ? kFineIntroMovie : kIntroMovie);
}

}  // namespace

StartResult start_up(std::string_view command_line) {
    quit_requested = false;
    construct_records();
    if (!load_settings_and_texts(command_line)) return StartResult::Failed;
    random_seed();
    log_line("Debug and status report on ");
    // A second copy has brought the first one to the front, and leaves as quietly as a failed window would.
    const bool first_copy = platform::claim_single_instance();
    if (!first_copy || !create_main_window()) {
        if (const std::string reason = platform::window_failure(); !reason.empty()) {
            std::fprintf(stderr, "Orvo cannot start: no display was found (%s).\n", reason.c_str());
        }
        log_line("ERR:Exited Orvo, couldn't start direct draw.");
        if (first_copy) {
            destroy_video_player();
            destroy_main_window();
        }
        return first_copy ? StartResult::Failed : StartResult::AlreadyRunning;
    }
    if (quit_requested) {
        shut_down();
        return StartResult::Ended;
    }
    log_line("OK :Direct draw initialised.");

    if (!load_startup_data()) {
        log_line("ERR:Exited Orvo, insufficient memory to run.");
        shut_down();
        return StartResult::Failed;
    }
    log_line("OK :Orvo setup.");
    if (!load_models()) {
        shut_down();
        return StartResult::Failed;
    }
    sound_setup();
    log_line("OK :Direct sound initialised.");
    set_up_interface();
    return StartResult::Started;
}

void shut_down() {
    stop_all_sound();
    audio_engine_shutdown();
    free_sprite_objects();
    save_settings_and_free();
    destroy_video_player();
    destroy_main_window();
}

namespace {

// A fault that nothing caught: the window gets out of the way and the fault goes on to the system, without a
// shutdown, so that settings taken from a broken run are not written.
void crash_filter() { platform::minimise_window(); }

}  // namespace

int run_program(std::string_view command_line, Intro intro) {
    try {
        const StartResult result = start_up(command_line);
        if (result != StartResult::Started) return result == StartResult::Failed ? EXIT_FAILURE : EXIT_SUCCESS;
        if (intro == Intro::Play && !has_pending_command() && video_player_exists()) play_intro();
        run_message_loop();
        shut_down();
        return EXIT_SUCCESS;
    } catch (...) {
        crash_filter();
        throw;
    }
}

}  // namespace orvo
