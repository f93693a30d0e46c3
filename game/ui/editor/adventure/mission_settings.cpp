#include "game/ui/editor/mission_settings.h"

#include <algorithm>

#include "game/render/draw/sprites.h"
#include "game/scenario/campaign/adventure.h"
#include "game/shell/base/string_utils.h"
#include "game/shell/text/draw_text.h"
#include "game/ui/editor/adventure/mission_goods.h"
#include "game/ui/editor/adventure/mission_slots.h"
#include "game/ui/editor/adventure_editor.h"
#include "game/ui/editor/forms.h"
#include "game/ui/kit/panels.h"

namespace orvo {
namespace {

enum EditorText {
    kFunds = 39,
    kBuildings = 44,
    kGoals = 45,
    kStartYear = 88,
    kEvents = 94,
    kMythology = 162,
    kGames = 205,
    kOwnGoods = 292,
    kTradeGoods = 293,
    kOverseers = 330,
};

constexpr TextId kOn{TextGroup::Answers, 4};
constexpr TextId kOff{TextGroup::Answers, 5};
constexpr TextId kNever{TextGroup::Answers, 6};
constexpr int kYearUnit = 8;  // and its plural
constexpr int kWorldMapName = 20;

constexpr int kScenarioPictures = 19;
constexpr Rect kPictureArea{12, 76, 184, 144};

template <MissionRow which>
bool is_open() {
    return mission_row_open(which, scenario.episode, adventure.state);
}

void edit_games_delay() {
    if (!scenario.has_games()) scenario.games_delay = 0;
    enter_number(picker_target(scenario.games_delay), {300, 100});
}

// The games' line says both whether there are games and when they begin; the button beside it only turns them on or
// off.
std::string games_text(int) {
    const int delay = scenario.games_delay;
    if (!scenario.has_games()) return editor_text(kGames) + ' ' + text_get(kOff) + ' ' + text_get(kNever);
    return editor_text(kGames) + ' ' + text_get(kOn) + ' ' + format_int(delay, true) + ' ' +
           text_get(TextGroup::Units, kYearUnit + (delay != 1));
}

constexpr int kRowLeft = 200;
constexpr int kRowRight = 450;
constexpr int kSplitLeft = 396;   // a line with two rows: the first ends here
constexpr int kSplitRight = 400;  // and the second begins here

constexpr int line_y(int line) { return 36 + 40 * line; }

constexpr UiButton row(int line, Handler on_click, int text = 0, int x1 = kRowLeft, int x2 = kRowRight) {
    return {x1, line_y(line), x2, line_y(line) + 30, on_click, text};
}

template <ScreenId screen>
void open_page() {
    open_screen(screen);
}

Field rows[] = {
    {row(
         0,
         [] {
             enter_number(picker_target(scenario.start_year), {240, 180});
         },
         0, kRowLeft, kSplitLeft),
     [](int) { return std::string(); }, is_open<ROW_START_YEAR>},
    {row(
         0, [] { scenario.start_year = -scenario.start_year; }, 0, kSplitRight),
     [](int) { return std::string(); }, is_open<ROW_ERA>},
    {row(1,
         [] {
             enter_number(picker_target(scenario.initial_funds), {origin_x + 140, origin_y + 56});
         }),
     [](int) { return editor_text(kFunds) + ' ' + std::to_string(scenario.initial_funds); }, is_open<ROW_FUNDS>},
    {row(2, edit_games_delay, 0, kRowLeft, kSplitLeft), games_text},
    {row(
         2, [] { scenario.games_delay = scenario.has_games() ? kNoGames : 0; }, 0, kSplitRight),
     [](int) { return std::string(); }},
    {row(3, open_page<ScreenId::MythologyTable>, kMythology), editor_text},
    {row(4, open_page<ScreenId::AllowedBuildings>, kBuildings), editor_text},
    {row(
         5, [] { get_goal_editor_window().open(); }, kGoals),
     editor_text},
    {row(6, open_page<ScreenId::EventList>, kEvents), editor_text},
    {row(
         7, [] { enter_goods_screen(GoodsPage::Own); }, kOwnGoods),
     editor_text},
    {row(
         8, [] { enter_goods_screen(GoodsPage::Trade); }, kTradeGoods),
     editor_text, is_open<ROW_TRADE_GOODS>},
    {row(9, open_page<ScreenId::SettingsRows>, kOverseers), editor_text, is_open<ROW_OVERSEERS>},
};

int shown_picture() { return std::clamp<int>(scenario.picture, 0, kScenarioPictures - 1); }

void step_picture() { scenario.picture = (shown_picture() + widget_param + kScenarioPictures) % kScenarioPictures; }

UiTextButton picture_arrows[] = {
    {78, 228, 18, 24, ImageGroup::EditorArrowButtons, 0, step_picture, -1},
    {112, 228, 18, 24, ImageGroup::EditorArrowButtons, 4, step_picture, 1},
};

void draw_picture() {
    buttons_dirty = true;
    draw_text_buttons(origin_x, origin_y, picture_arrows);
    const Point at = dialog_origin() + Point{kPictureArea.x, kPictureArea.y};
    const int image = first_image(ImageGroup::MapPictures) + shown_picture();
    const ScopedClip clip({at.x, at.y, at.x + kPictureArea.width, at.y + kPictureArea.height});
    draw_image(image, at.x - (sprite_image_size(image).width - kPictureArea.width) / 2, at.y);
}

void draw_start_year() {
    const int x = origin_x + kRowLeft + 10, y = origin_y + line_y(0) + 9;
    draw_date(0, scenario.start_year, x + draw_text(editor_text(kStartYear), x, y, Font::Body), y, Font::Body);
}

class MissionSettingsWindow final : public ScreenWindow {
public:
    void open() override { open_screen(ScreenId::EditorSettings); }

    void handle_input() override {
        if (left_by_right_click(ScreenId::AdventureWindow)) return store_mission_slot();
        if (!handle_fields(rows)) process_text_buttons(origin_x, origin_y, picture_arrows);
    }

    void redraw() override { get_adventure_editor_window().redraw(); }

    void draw() override {
        draw_editor_page({0, 0}, 30, 28, "", LeaveHint::None);
        draw_picture();
        draw_fields(rows);
        if (is_open<ROW_START_YEAR>()) draw_start_year();
    }
};

// ---- The overseers of a tutorial; the last row is the world map ----

void toggle_mission_overseer_flag(int kind) {
    std::uint8_t& flag = adventure.overseer_flags[edited_mission_slot()][kind];
    flag = !flag;
}

void toggle_mission_world_map_flag() {
    std::uint8_t& flag = adventure.world_map_flags[edited_mission_slot()];
    flag = !flag;
}

bool is_overseer_row_on(int kind) {
    const int slot = edited_mission_slot();
    return kind == kOverseerKinds ? get_mission_world_map_flag(slot) : get_mission_overseer_flag(slot, kind);
}

std::string overseer_text(int kind) {
    const std::string name = text_get(TextGroup::Overseers, kind == kOverseerKinds ? kWorldMapName : kind);
    return name + ": " + text_get(TextGroup::Answers, is_overseer_row_on(kind));
}

std::vector<Field> overseer_rows = [] {
    std::vector<Field> fields;
    const Handler toggle = [] {
        widget_param == kOverseerKinds ? toggle_mission_world_map_flag() : toggle_mission_overseer_flag(widget_param);
    };
    for (int kind = 0; kind <= kOverseerKinds; ++kind) {
        fields.push_back(
            {{30, 44 + 20 * kind, 290, 63 + 20 * kind, toggle, kind}, overseer_text, nullptr, is_overseer_row_on});
    }
    return fields;
}();

}  // namespace

bool mission_row_open(int row, const EpisodeRecord& mission, AdventureState state) {
    if (mission.campaign_number == 0) return true;
    switch (row) {
        case ROW_START_YEAR:
        case ROW_ERA:
        case ROW_FUNDS: return mission.start_mode == START_NEW_CITY;
        case ROW_TRADE_GOODS: return mission.start_mode != START_COLONY;
        case ROW_OVERSEERS: return state == ADVENTURE_TUTORIAL;
        default: return true;
    }
}

ScreenWindow& get_editor_settings_screen() {
    static MissionSettingsWindow window;
    return window;
}

void draw_settings_rows() {
    draw_editor_page({0, 0}, 20, 20, editor_text(kOverseers), LeaveHint::None);
    draw_fields(overseer_rows);
}

void settings_rows_input() {
    if (!left_by_right_click(ScreenId::EditorSettings)) handle_fields(overseer_rows);
}

}  // namespace orvo
