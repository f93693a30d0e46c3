#pragma once

#include <vector>

#include "game/economy/building.h"
#include "game/myth/monuments/monument.h"
#include "game/shell/base/screen.h"

// What the info window has found out about the tile that was clicked. Its pages read this.

namespace orvo {

enum class InfoMode { Unopened, Land, Building };

// The numbers place a kind's title and description in TextGroup::Land.
enum class LandKind {
    Trees = 1,
    Rock = 2,
    Water = 3,
    QuakeRock = 5,
    Road = 6,
    Quarry = 7,
    Rubble = 8,
    Empty = 10,
    Bridge = 11,
    Park = 12,
    EntryMarker = 14,
    ExitMarker = 15,
    Copper = 16,
    Silver = 17,
    Beach = 19,
    WetBeach = 20,
    Marsh = 21,
    Wall = 24,
    Meadow = 25,
    UrchinBed = 26,
    FishingGround = 27,
    HotLava = 28,
    ColdLava = 29,
};

enum class RoadAccess { None, Good, Lost };  // Lost: the tile that its walkers use is no road any more

enum class PrayerAnswer { None, Pending, Granted, Refused };

constexpr int kMostListedFigures = 7;

struct InfoWindowState {
    int building = 0;
    int grid_index = 0;
    InfoMode mode = InfoMode::Unopened;
    LandKind land_kind = LandKind::Empty;
    std::vector<int> figures;  // on and around the tile
    int selected_figure = 0;   // index into `figures`
    // The company whose card a soldier's page shows: that of the last soldier listed, so one company stands for all.
    int company_of_figure = 0;
    int help_id = 0;
    RoadAccess road_access = RoadAccess::None;
    int staffing_percent = 0;
    int former_building_type = 0;
    int nuisance = 0;  // the building that most spoils a house's surroundings
    MonumentSummary monument{};
    PrayerAnswer answer = PrayerAnswer::None;
    int hovered = 0;              // the page's own number for the button under the mouse
    bool alternate_view = false;  // flipped by the click area of a house page; kept while the game runs

    Point corner;
    int width = 0;  // in panel tiles
    int height = 0;
    ScreenId saved_screen = ScreenId::City;
    bool first_draw = true;

    Building& shown() const { return buildings[building]; }
    int figure() const { return figures.empty() ? 0 : figures[selected_figure]; }
};

extern InfoWindowState info;

// Fills `info` for a tile. False when the tile names a building that does not exist.
bool survey_info_tile(int tile);
// Turns from a part to the building that answers for it, and works out its road access, staffing and help page.
void compute_info_values();
// Sizes and places the window, clear of the mouse where there is room.
void layout_info_window();

// The building within six tiles that lowers the house's desirability the most, or 0.
int find_worst_nuisance(const Building& house);

}  // namespace orvo
