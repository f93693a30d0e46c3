#include "game/ui/front_end/mission_list.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/economy/calendar.h"
#include "game/render/draw/sprites.h"
#include "game/scenario/campaign/adventure_package.h"
#include "game/scenario/campaign/mission.h"
#include "game/scenario/campaign/progress.h"
#include "game/scenario/events/event_kinds.h"
#include "game/scenario/goals/outcome.h"
#include "game/scenario/phrases/text_tokens.h"
#include "game/shell/base/fixed_text.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/hooks/sound.h"
#include "game/shell/base/mouse.h"
#include "game/shell/base/settings.h"
#include "game/shell/base/string_utils.h"
#include "game/shell/save/saved_games.h"
#include "game/shell/text/draw_text.h"
#include "game/ui/campaign/campaign_screens.h"
#include "game/ui/campaign/mission_flow.h"
#include "game/ui/front_end/continue_menu.h"
#include "game/ui/front_end/game_start.h"
#include "game/ui/front_end/page.h"
#include "game/ui/goals/goal_lines.h"
#include "game/ui/kit/panels.h"

namespace orvo {
namespace {

enum EditorText {
    TEXT_LOCKED = 21,
    TEXT_FIRST_CLIMATE = 76,
    TEXT_FIRST_INVASIONS = 112,
    TEXT_FIRST_SIZE = 121,
    TEXT_PLAY_MAP = 136,
    TEXT_GO_BACK = 217,
    TEXT_PLAY_MISSION = 218,
    TEXT_DIFFICULTY = 219,
    TEXT_REPLAY = 220,
    TEXT_SHOW_RESULT = 223,
    TEXT_SHOW_SUMMARY = 224,
};
enum ResultText { TEXT_TOOK = 6, TEXT_PLAYED_AT = 7, TEXT_SCORE = 8, TEXT_YEARS = 9 };
constexpr TextId kMissionsTitle{TextGroup::GameChoice, 8};
constexpr TextId kNoMissions{TextGroup::Campaigns, 24};
constexpr int kFirstRatingText = 22;

// The highest value of each band but the last.
constexpr int kInvasionBands[] = {0, 2, 4, 10};
constexpr int kRequestBands[] = {5, 10, 20, 30};
constexpr int kRatingBands[] = {100, 200, 400, 600, 900, 1300, 1700, 2100, 2500};
constexpr int kInvasionPoints[] = {0, 40, 60, 80, 100};
constexpr int kRequestPoints[] = {20, 40, 60, 80, 100};
constexpr int kMapWidths[] = {56, 84, 112, 140, 170};
constexpr int kMapPictures = 19;

constexpr int kPanelX = 335;
constexpr int kPanelWidth = 290;
constexpr int kPanelIndent = 15;
constexpr Point kListRowInset = {9, 15};
constexpr int kListColumns = 16;
constexpr int kMapRows = 15;
constexpr int kMissionRows = 13;
constexpr int kPictureX = 78;
constexpr int kLinePitch = 20;
constexpr int kDescriptionTop = 56;
constexpr int kMapPictureY = 36;
constexpr int kMissionPictureY = 56;

// The list has no bar: a thumb right of it shows how far down it is, and dragging over its track moves it.
constexpr int kThumbX = 289;
constexpr int kMapTrackTop = 245;
constexpr int kMissionTrackTop = 277;
constexpr int kNameRowHeight = 16;
constexpr int kTrackShortening = 76;  // the track runs the rows' height less this
constexpr int kDragLeft = 280;
constexpr int kDragRight = 312;
constexpr int kDragBottom = 434;

// The panel switch, with its label near its corner.
constexpr Point kToggleLabel = {354, 414};

struct MissionList {
    bool lists_missions = false;
    NameList entries;
    std::vector<int> records;  // of the progress file, for each entry
    bool described = false;    // the selected entry's scenario is loaded
    bool shows_result = false;
};

MissionList list;

int band_of(std::span<const int> limits, int value) {
    return static_cast<int>(std::ranges::lower_bound(limits, value) - limits.begin());
}

int invasion_band() {
    return band_of(kInvasionBands, std::ranges::count(listed_events(), EVENT_INVASION, &ScenarioEvent::kind));
}

const EpisodeRecord& record_of(int entry) { return campaign_progress.episodes[list.records[entry]]; }

// A mission opens once the one before it is done.
bool is_locked(int entry) {
    return list.lists_missions && entry > 0 && !record_of(entry).done && !record_of(entry - 1).done;
}

void start_selected_mission() {
    if (!list.lists_missions) {
        (editor_active ? edit_single_map : play_single_map)(list.entries.selected_name());
        return;
    }
    audio_stream_close(SoundStream::Music);
    play_mode = PLAY_REPLAY;
    set_current_adventure(text_of(record_of(list.entries.selected).adventure_name));
    open_briefing(get_mission_record(settings.campaign_episode));
}

void leave_mission_list() { editor_active ? open_screen(ScreenId::MainMenu) : open_continue_menu(); }

void toggle_mission_panel() {
    list.shows_result = !list.shows_result;
    request_redraw();
}

UiTextButton bottom_buttons[] = {
    answer_button(592, 440, kDeclineImage, leave_mission_list),
    answer_button(548, 440, kAcceptImage, start_selected_mission),
};
UiButton toggle_button[] = {{350, 410, 610, 435, toggle_mission_panel}};

std::span<UiTextButton> shown_bottom_buttons() {
    return std::span(bottom_buttons).first(1 + is_mission_start_enabled());
}

// Lines of the description, one below the other.
struct Lines {
    int y;

    void add(std::string_view text, Font font = Font::Body) {
        draw_text(clip_text(text, kPanelWidth - kPanelIndent, font), origin_x + kPanelX + kPanelIndent, y, font);
        y += kLinePitch;
    }
};

std::string difficulty_name(int difficulty) { return text_get(TextGroup::Difficulty, difficulty + 1); }

void draw_summary(Lines lines) {
    const auto add = [&](int text) { lines.add(text_get(TextGroup::Editor, text)); };
    add(TEXT_FIRST_CLIMATE + scenario.climate);
    add(TEXT_FIRST_SIZE + static_cast<int>(std::ranges::find(kMapWidths, scenario.map_width) - kMapWidths));
    add(TEXT_FIRST_INVASIONS + invasion_band());
    lines.add(text_get(TextGroup::Ranks, kFirstRatingText + band_of(kRatingBands, scenario_difficulty_rating())));
    draw_goal_lines(origin_x + kPanelX, lines.y, kPanelWidth);
    if (editor_active) return;
    Lines{origin_y + 392}.add(text_get(TextGroup::Editor, TEXT_DIFFICULTY) +
                              (' ' + difficulty_name(settings.difficulty)));
}

void draw_result(Lines lines) {
    const auto text = [](int index) { return std::string(text_get(TextGroup::MissionResults, index)) + ' '; };
    const MissionResultRow& result = campaign_progress.results[settings.campaign_episode];
    draw_mission_record_lines(settings.campaign_episode, origin_x + kPanelX, lines.y, kPanelWidth);
    lines.y += 3 * kLinePitch;
    lines.add(text(TEXT_PLAYED_AT) + difficulty_name(result.mission_difficulty));
    lines.add(text(TEXT_TOOK) + format_int(result.months_played / kMonthsPerYear) + ' ' + text(TEXT_YEARS));
    lines.add(text(TEXT_SCORE) + format_int(result.score));
}

void draw_description() {
    if (list.entries.selected < 0) return;
    Lines lines{origin_y + kDescriptionTop};
    lines.add(list.entries.selected_name(), Font::Large);
    if (!list.described) return;
    draw_image(ImageGroup::MapPictures, std::clamp<int>(scenario.picture, 0, kMapPictures - 1), origin_x + kPictureX,
               origin_y + (list.lists_missions ? kMissionPictureY : kMapPictureY));
    lines.add(text_of(scenario.title), Font::Gold);
    draw_date(0, scenario.start_year, origin_x + kPanelX + kPanelIndent, lines.y, Font::Body);
    lines.y += kLinePitch;
    list.shows_result ? draw_result(lines) : draw_summary(lines);
}

// A mission that was done is offered again.
int bottom_line_text() {
    const int entry = list.entries.selected;
    if (is_locked(entry)) return TEXT_LOCKED;
    if (editor_active) return TEXT_GO_BACK;
    if (!list.lists_missions) return TEXT_PLAY_MAP;
    return entry >= 0 && record_of(entry).done ? TEXT_REPLAY : TEXT_PLAY_MISSION;
}

int track_top() { return list.lists_missions ? kMissionTrackTop : kMapTrackTop; }
int track_length() { return list.entries.rows * kNameRowHeight - kTrackShortening; }
int hidden_rows() { return list.entries.names.count() - list.entries.rows; }

int thumb_percent() {
    const int first = list.entries.bar.first;
    if (first <= 0) return 0;
    if (first >= hidden_rows()) return 100;
    return first * 100 / hidden_rows();
}

void draw_mission_list_thumb() {
    if (hidden_rows() <= 0) return;
    draw_sprite(first_image(ImageGroup::ScrollThumb), origin_x + kThumbX,
                origin_y + track_top() + track_length() * thumb_percent() / 100);
}

// The wheel, and the left button held over the thumb's track.
void mission_list_scroll_input() {
    ScrollBar& bar = list.entries.bar;
    scrollbar_use_wheel(bar);
    if (hidden_rows() <= 0 || !mouse.left_held) return;
    const Point at = mouse.position() - dialog_origin();
    if (at.x < kDragLeft || at.x > kDragRight || at.y < track_top() || at.y > kDragBottom) return;
    const int percent = std::min(track_length(), at.y - track_top()) * 100 / track_length();
    scrollbar_set_position(bar, hidden_rows() * percent / 100);
}

void draw_bottom_line() {
    const int text = bottom_line_text();
    draw_text_id_right(TextGroup::Editor, text, origin_x + kPanelX, origin_y + 446, 205, Font::Body);
}

NameList list_of_rows(Point corner, int rows) {
    return {.corner = corner,
            .columns = kListColumns,
            .rows = rows,
            .hovered_font = Font::Light,
            .bar_under_selected = false,
            .lights_one_row = true,
            .row_inset = kListRowInset,
            .with_scroll_bar = false};
}

void open_list(FileList names) {
    list.entries.fill(std::move(names));
    open_screen(ScreenId::MissionList);
    choose_mission_row(0);
}

}  // namespace

void choose_mission_row(int entry) {
    list.described = false;
    if (entry >= list.entries.names.count()) return;
    list.entries.select(entry);
    set_text(current_map_name, list.entries.selected_name());
    if (list.lists_missions) {
        settings.campaign_episode = static_cast<std::int8_t>(record_of(entry).mission_number - 1);
        list.described = load_campaign_pack_game(selected_campaign, true, is_colony_slot(settings.campaign_episode));
    } else {
        const std::string path = get_adventure_folder() + list.entries.selected_name() + ".map";
        list.described = load_map_file(path, false) == FileResult::Ok;
    }
    request_redraw();
}

bool is_mission_start_enabled() {
    if (list.entries.selected < 0) return false;
    return list.lists_missions ? !list.shows_result && !is_locked(list.entries.selected) : list.described;
}

int scenario_difficulty_rating() {
    const int requests = static_cast<int>(std::ranges::count_if(listed_events(), is_request_event));
    return goal_difficulty_score() + kInvasionPoints[invasion_band()] +
           kRequestPoints[band_of(kRequestBands, requests)];
}

void open_map_list() {
    editor_map_from_command_line = editor_active;
    if (!editor_active) settings.custom_game = 1;
    list = {.entries = list_of_rows({15, 205}, kMapRows), .records = {}};
    open_list(list_file_names(get_adventure_folder(), "map", sizeof current_map_name - sizeof ".map"));
}

void open_campaign_mission_list() {
    editor_active = false;
    settings.custom_game = 0;
    list = {.lists_missions = true, .entries = list_of_rows({15, 237}, kMissionRows), .records = {}};
    FileList names;
    for (int record = 0; record < used_episode_count(campaign_progress); ++record) {
        if (campaign_progress.episodes[record].campaign_number != selected_campaign + 1) continue;
        list.records.push_back(record);
        names.names.emplace_back(text_of(campaign_progress.mission_names[record].text));
    }
    open_list(std::move(names));
}

void redraw_mission_list() {
    using enum FrontendPicture;
    draw_frontend_background(editor_active ? MapEditor : list.lists_missions ? History : ChooseGame2);
}

void draw_mission_list_rows() {
    const auto [x, y] = dialog_origin();
    draw_campaign_page();
    list.entries.draw(is_locked);
    draw_mission_list_thumb();
    draw_description();
    draw_bottom_line();
    draw_answer_buttons({x, y}, shown_bottom_buttons());
    if (!list.lists_missions) return;

    draw_text_centered(substitute_text_tokens(text_get(kMissionsTitle)), x + 20, y + 17, 600, Font::Large);
    draw_campaign_tabs(CampaignTab::Missions);
    if (list.records.empty()) draw_text_wrapped(text_get(kNoMissions), x + 24, y + 252, 235, Font::Body);
    const bool lit = hovered_button == 1;
    draw_framed_button(toggle_button[0], "", lit, {x, y});
    draw_text_id(TextGroup::Editor, list.shows_result ? TEXT_SHOW_SUMMARY : TEXT_SHOW_RESULT, x + kToggleLabel.x,
                 y + kToggleLabel.y, lit ? Font::Hover : Font::Body);
}

void mission_list_input() {
    mission_list_scroll_input();
    if (list.entries.handle_input()) return choose_mission_row(list.entries.selected);
    if (answer_buttons_input(dialog_origin(), shown_bottom_buttons())) return;
    if (list.lists_missions && campaign_tabs_input()) return;
    if (list.lists_missions && handle_buttons(origin_x, origin_y, toggle_button)) return;
    if (mouse.right_released) leave_mission_list();
}

void scroll_mission_list(bool down) { list.entries.scroll(down); }

}  // namespace orvo
