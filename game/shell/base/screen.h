#pragma once

#include <cstdint>

#include "game/shell/base/geometry.h"

namespace orvo {

// What the player sees, one at a time. A `Spare` screen draws nothing, takes no input and halts the simulation.
enum class ScreenId : std::uint8_t {
    MainMenu = 0,
    City = 1,
    TutorialChooser = 2,
    DropDownMenu = 3,
    TimedPicture = 4,
    MessageWindow = 5,
    BuildSubMenu = 6,
    Advisors = 7,
    CityWithoutInterface = 8,
    InfoWindow = 9,
    GameOptions = 10,
    SoundOptions = 11,
    SpeedOptions = 12,
    SaveDialog = 13,
    NumberEntry = 14,
    ListPicker = 15,
    LoadDialog = 16,
    MessageLog = 17,
    CityPopup = 18,
    Spare19 = 19,
    WorldMap = 20,
    WorldMapEditor = 21,
    Spare22 = 22,
    CampaignSelection = 23,
    EventDialog = 24,
    Spare25 = 25,
    WorldPanel = 26,
    AllowedBuildings = 27,
    ScenarioGoals = 28,
    MessageOptions = 29,
    CityState30 = 30,
    AdventureList = 31,
    CityFigureSelected = 32,
    MilitaryDispatch = 33,
    AdventureName = 34,
    Tooltip = 35,
    CityAttributes = 36,
    Spare37 = 37,
    Spare38 = 38,
    EventList = 39,
    Spare40 = 40,
    EditorSettings = 41,
    Spare42 = 42,
    SettingsRows = 43,
    ItemPicker = 44,
    Spare45 = 45,
    Spare46 = 46,
    ProfileList = 47,
    ContinueMenu = 48,
    Spare49 = 49,
    Spare50 = 50,
    MissionEnd = 51,
    CampaignMap = 52,
    GoalsWindow = 53,
    ProfileNameEntry = 54,
    ClosingPicture1 = 55,
    ClosingPicture2 = 56,
    ClosingPicture3 = 57,
    Spare58 = 58,
    EpisodeWindow = 59,
    Spare60 = 60,
    MissionList = 61,
    TimedNotice = 62,
    MessageBox = 63,
    Spare64 = 64,
    Spare65 = 65,
    Victory = 66,
    AdventureWon = 67,
    Start = 68,
    DifficultyOptions = 69,
    MythologyTable = 70,
    FoodLimitNotice = 71,
    CityCompanySelected = 72,
    CityState73 = 73,
    Video = 74,
    Spare75 = 75,
    ChoiceWindow = 76,
    Spare77 = 77,
    GoodsPrices = 78,
    Spare79 = 79,
    Spare80 = 80,
    NamePicker = 81,
    Spare82 = 82,
    HighScores = 83,
    ModalBox = 84,
    CodeEntry = 85,
    ModelEditor = 86,
    AdventureWindow = 87,
};
constexpr int kScreenCount = 88;

extern ScreenId current_screen;
extern ScreenId screen_under_menu;     // where the open drop-down menu returns to
extern ScreenId screen_under_tooltip;  // what a tooltip or popup screen covers

// Any level but 0 asks for the current screen's full redraw; at 2 the build sub-menu also redraws its entries.
extern int redraw_request;
// Widgets and panels draw themselves in the next per-frame draw, which clears this.
extern bool buttons_dirty;
// The menu bar at the top of the city draws itself again.
extern bool top_bar_dirty;
// This frame is shown at once, however recent the last one was.
extern bool present_now;

inline void request_redraw() { redraw_request = 1; }

inline void open_screen(ScreenId screen) {
    current_screen = screen;
    request_redraw();
}

// The city view, with or without a company or a figure selected.
constexpr bool is_city_screen(ScreenId screen) {
    return screen == ScreenId::City || screen == ScreenId::CityFigureSelected ||
           screen == ScreenId::CityCompanySelected;
}

extern int screen_width;
extern int screen_height;
// The top-left corner of the centred 640 x 480 area in which dialogs are laid out.
extern int origin_x;
extern int origin_y;

inline Point dialog_origin() { return {origin_x, origin_y}; }

}  // namespace orvo
