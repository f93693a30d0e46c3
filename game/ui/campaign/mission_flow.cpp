#include "game/ui/campaign/mission_flow.h"

#include <string>
#include <utility>

#include "game/map/construction/undo.h"
#include "game/scenario/campaign/adventure_file.h"
#include "game/scenario/campaign/adventure_package.h"
#include "game/scenario/campaign/adventure_store.h"
#include "game/scenario/campaign/mission.h"
#include "game/scenario/campaign/progress.h"
#include "game/scenario/events/event_engine.h"
#include "game/scenario/messages/advice.h"
#include "game/shell/base/files.h"
#include "game/shell/base/fixed_text.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/hooks/message_boxes.h"
#include "game/shell/base/hooks/sound.h"
#include "game/shell/base/settings.h"
#include "game/shell/base/text_store.h"
#include "game/shell/save/saved_games.h"
#include "game/ui/campaign/campaign_screens.h"
#include "game/ui/campaign/mission_windows.h"
#include "game/ui/front_end/continue_menu.h"
#include "game/ui/front_end/game_start.h"
#include "game/ui/front_end/pack_chooser.h"

namespace orvo {
namespace {

constexpr TextId kMissionStartSave{TextGroup::FileNames, 0};
constexpr TextId kIntroductoryGame{TextGroup::FileNames, 4};
constexpr TextId kIntroduction{TextGroup::FileNames, 5};
constexpr int kBadFileBox = 24;
constexpr int kSingleMapBriefing = 340;
constexpr int kSingleMapHeadline = 37;

// The introductory adventure may begin from a saved game in place of its map.
bool introduction_pending = false;

std::string mission_start_save_path() { return get_profile_dir_path() + '\\' + text_get(kMissionStartSave); }

bool load_introductory_game() {
    const char* path = text_get(kIntroductoryGame);
    if (!file_exists_with_disc_fallback(path) || load_saved_game_keep_difficulty(path, true) != FileResult::Ok)
        return false;
    load_adventure_settings(current_adventure_name());
    return true;
}

void return_to_menu_music() {
    audio_stream_close(SoundStream::Voice);
    audio_music_fade_out();
    play_menu_music();
}

void go_to_mission(int slot) {
    settings.previous_episode = std::exchange(settings.campaign_episode, static_cast<std::int8_t>(slot));
    open_briefing(get_mission_record(slot));
}

void end_campaign() {
    const bool campaign = play_mode == PLAY_ADVENTURE_LIST || play_mode == PLAY_ADVENTURE_TAB;
    if (campaign && completed_campaign_count >= kCampaignCount) {
        const bool fast = settings.cpu_rating > kFastCpuRating;
        video_play_file(fast ? "Binks\\high\\win_grand_big.bik" : "Binks\\low\\win_grand_small.bik");
    }
    open_continue_menu();
}

}  // namespace

void start_selected_campaign() {
    introduction_pending = false;
    if (!reload_adventure_package_settings()) {
        run_modal_message_box(kBadFileBox, ModalButtons::Ok);
        return;
    }
    editor_active = false;
    settings.custom_game = 0;
    const bool from_tab = current_screen == ScreenId::CampaignSelection && is_adventure_tab_shown();
    play_mode = from_tab ? PLAY_ADVENTURE_TAB : PLAY_ADVENTURE_LIST;
    start_campaign(selected_campaign);
    open_briefing(get_mission_record(settings.campaign_episode));
}

void start_introductory_campaign() {
    list_mode = LIST_INTRODUCTION;
    set_current_adventure(text_get(kIntroduction));
    start_selected_campaign();
    introduction_pending = current_screen == ScreenId::GoalsWindow;
}

void confirm_briefing() {
    const bool loaded = std::exchange(introduction_pending, false) && load_introductory_game();
    // Nothing on the briefing could mend a missing file.
    if (!loaded && !begin_mission()) return open_continue_menu();
    clear_mission_end_flags();
    mission_start_save_state = START_SAVE_DUE;
    layout_popup_messages();  // the hand-over's own saves are no news
    audio_stream_fade_and_close(SoundStream::Voice);
    open_screen(ScreenId::City);
}

void open_episode_window() { get_episode_window().open(); }

int get_briefing_message_entry(const EpisodeRecord& mission) {
    if (!settings.custom_game) return mission.title_message;
    return kSingleMapBriefing + (settings.campaign_episode == kNoCampaignEpisode ? 0 : settings.campaign_episode);
}

int get_briefing_headline_text() {
    return settings.custom_game ? kSingleMapHeadline : scenario.episode.victory_message;
}

void continue_after_victory() {
    // What was built is the mission's now, and stays.
    cancel_pending_undo();
    const bool last = !settings.custom_game && scenario.episode.end_step == END_CAMPAIGN;
    run_end_of_mission_events();
    // Back in the city, the player can still save the game.
    if (!save_parent_city()) return open_screen(ScreenId::City);
    last ? get_continue_window().open() : mission_won();
}

void mission_won() {
    cancel_pending_undo();
    ++settings.missions_won;
    if (settings.custom_game) {
        clear_mission_end_flags();
        // The map list opens in its map mode whenever it is opened.
        editor_active = false;
        return end_campaign();
    }
    return_to_menu_music();
    clear_mission_end_flags();
    EpisodeRecord& mission = get_mission_record(settings.campaign_episode);
    mission.done = 1;
    write_campaign_progress(campaign_progress, get_profile_file_path());
    const int next = next_mission(settings.campaign_index, settings.campaign_episode, mission.end_step);
    if (next < 0 || play_mode == PLAY_REPLAY) return end_campaign();
    if (mission.end_step == END_FOUND_COLONY && open_campaign_map()) return;
    next < adventure.episode_count ? go_to_mission(next) : end_campaign();
}

void confirm_colony_site() { go_to_mission(kEpisodeSlots + chosen_colony_site - 1); }

bool replay_possible() {
    if (settings.custom_game)
        return file_exists_with_disc_fallback(get_adventure_folder().append(text_of(current_map_name)) + ".map");
    return play_mode != PLAY_ADVENTURE_LIST || file_exists_with_disc_fallback(mission_start_save_path());
}

void continue_after_defeat() {
    select_pack_of_loaded_game();
    // A lost tutorial begins again from its saved game, straight in the city: its goals were read when it began.
    if (has_current_tutorial() && start_current_tutorial()) return;
    if (settings.custom_game) {
        play_mode = PLAY_SINGLE_MAP;
        if (!play_single_map(text_of(current_map_name))) open_continue_menu();
    } else if (play_mode != PLAY_ADVENTURE_LIST) {
        play_mode = PLAY_REPLAY;
        reload_adventure_package_settings();
        open_briefing(scenario.episode);
    } else if (!replay_possible() || !resume_saved_game(mission_start_save_path())) {
        open_continue_menu();
    }
}

void replay_mission() {
    audio_music_fade_out();
    continue_after_defeat();
}

void back_to_main_menu() {
    clear_mission_end_flags();
    audio_music_fade_out();
    play_menu_music();
    open_screen(ScreenId::MainMenu);
}

}  // namespace orvo
