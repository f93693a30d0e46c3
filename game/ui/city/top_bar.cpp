#include <algorithm>
#include <array>
#include <utility>

#include "game/economy/calendar.h"
#include "game/economy/city.h"
#include "game/map/editor/brush.h"
#include "game/render/draw/sprites.h"
#include "game/render/sprites/sprite_set.h"
#include "game/scenario/campaign/adventure.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/mouse.h"
#include "game/shell/base/settings.h"
#include "game/shell/text/draw_text.h"
#include "game/ui/city/city_frame.h"
#include "game/ui/city/game_menus.h"
#include "game/ui/dialogs/options_dialog.h"
#include "game/ui/info/info_window.h"
#include "game/ui/side_panel/build_buttons.h"

namespace orvo {
namespace {

using enum ScreenId;

constexpr ScreenId kScreensWithoutBar[] = {MainMenu,      TutorialChooser, TimedPicture, SaveDialog,        NumberEntry,
                                           ListPicker,    LoadDialog,      CityPopup,    CampaignSelection, WorldPanel,
                                           AdventureList, ProfileList,     ContinueMenu};

constexpr int kTextY = 5;
constexpr int kEditorTitleY = 4;
constexpr int kIconWidth = 16;
// At 640 x 480 the picture is drawn shifted left, so that its right end still meets the panel.
constexpr int kNarrowScreenWidth = 640;
constexpr int kNarrowBarX = -360;
constexpr int kDateFromPanel = 110;
constexpr int kWorldMapExtra = 16;  // the world map's panel stands further right
constexpr int kChangedMarkX = 250;
constexpr int kEditedNameX = 260;
constexpr int kFieldWidths[] = {72, 82, 124};
constexpr int kFirstHoverY = 4;
constexpr int kLastHoverY = 17;

struct ShownValues {
    int population = 0;
    int treasury = 0;
    int month = 0;

    friend bool operator==(ShownValues, ShownValues) = default;
};
ShownValues shown;

// The left edges of the treasury and the population at 800 and at 1024 pixels. The narrowest screen has none of its
// own: the places of the last wider mode stay in force there.
constexpr std::array<int, 2> kMediumFields = {219, 350};
constexpr std::array<int, 2> kWideFields = {381, 525};
std::array<int, 2> figure_fields = kMediumFields;

// The left edges of the treasury, the population and the date.
std::array<int, 3> field_positions() {
    if (screen_width >= 1024) {
        figure_fields = kWideFields;
    } else if (screen_width >= 800) {
        figure_fields = kMediumFields;
    }
    return {figure_fields[0], figure_fields[1], current_panel_x() - kDateFromPanel};
}

bool screen_has_bar(ScreenId screen) {
    if (screen == CityCompanySelected || screen == AdventureWindow) return true;
    return screen < MissionEnd && std::ranges::count(kScreensWithoutBar, screen) == 0;
}

// The bar under a window or a dialog is that of the screen beneath it.
ScreenId screen_of_bar() {
    constexpr ScreenId kOptionDialogs[] = {GameOptions, SoundOptions, SpeedOptions, MessageOptions, DifficultyOptions};
    if (current_screen == InfoWindow) return info_window_is_over_world_map() ? WorldMap : City;
    if (std::ranges::count(kOptionDialogs, current_screen) > 0) return options_return_screen();
    if (current_screen == SaveDialog || current_screen == LoadDialog) return City;
    return current_screen == DropDownMenu ? screen_under_menu : current_screen;
}

bool world_map_showing() {
    return current_screen == WorldMap || (current_screen == DropDownMenu && screen_under_menu == WorldMap);
}

void draw_top_bar_background() {
    const int extra = world_map_showing() && screen_width == 800 ? kWorldMapExtra : 0;
    const int right = current_panel_x() + extra;
    const int left = screen_width == kNarrowScreenWidth ? kNarrowBarX : 0;
    const ScopedClip clip({0, 0, right, screen_height});
    draw_image(ImageGroup::TopBar, 0, left, 0);
    // With the panel folded away the bar is longer than its picture, which is the same all along.
    const int end = left + sprite_image_record(first_image(ImageGroup::TopBar)).width;
    if (right <= end) return;
    const ScopedClip rest({end, 0, right, screen_height});
    draw_image(ImageGroup::TopBar, 0, right - (end - left), 0);
}

void draw_edited_name(std::string_view name, bool changed, Font font) {
    if (changed) draw_text("*", kChangedMarkX, kEditorTitleY, font);
    draw_text(name, kEditedNameX, kEditorTitleY, font);
}

void draw_editor_title() {
    if (is_model_editor_screen()) {
        draw_edited_name(settings.adventure_name, adventure.modified, Font::Menu);
    } else if (screen_of_bar() == City) {
        draw_edited_name(current_map_name, map_edited, Font::Label);
    }
}

void draw_city_figures() {
    const auto [treasury_x, population_x, date_x] = field_positions();
    draw_image(ImageGroup::TreasuryIcon, 0, treasury_x, 0);
    draw_number(city.treasury, 0, "", treasury_x + kIconWidth, kTextY, city.treasury < 0 ? Font::Warning : Font::Body);
    draw_image(ImageGroup::PopulationIcon, 0, population_x, 0);
    // In the font's own dark ink: white would not show on the light stone of the bar.
    draw_number(city.population, 0, "", population_x + kIconWidth, kTextY, Font::Body);
    const int month_width = draw_text_id(TextGroup::Months, calendar.month, date_x, kTextY, Font::Body);
    draw_date(0, calendar.year, date_x + month_width, kTextY, Font::Body);
}

}  // namespace

void draw_top_bar(bool force) {
    // Forced, it is also drawn under a dialog that lies over the city, so that no menu is left lit in it; where
    // nothing with a bar lies under the screen, it is not drawn at all.
    if (!screen_has_bar(force ? screen_of_bar() : current_screen)) return;
    const ShownValues now{city.population, city.treasury, calendar.month};
    const bool changed = std::exchange(shown, now) != now;
    if (!std::exchange(top_bar_dirty, false) && !changed && !force) return;
    draw_top_bar_background();
    draw_menu_bar(menu_bar_of(screen_of_bar()));
    editor_active ? draw_editor_title() : draw_city_figures();
}

int hover_top_bar() {
    if (mouse.y < kFirstHoverY || mouse.y > kLastHoverY) return 0;
    const std::array<int, 3> fields = field_positions();
    for (int zone = fields.size(); zone > 0; --zone) {
        if (mouse.x > fields[zone - 1] && mouse.x < fields[zone - 1] + kFieldWidths[zone - 1]) return zone;
    }
    return 0;
}

}  // namespace orvo
