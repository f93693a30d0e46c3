#include <algorithm>
#include <array>

#include "game/economy/city.h"
#include "game/figures/map_start_figures.h"
#include "game/myth/monsters/monster.h"
#include "game/scenario/difficulty_tables.h"
#include "game/scenario/phrases/phrase_store.h"
#include "game/scenario/scenario_settings.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/model_files.h"
#include "game/shell/base/mouse.h"
#include "game/shell/base/settings.h"
#include "game/ui/dialogs/options.h"
#include "game/ui/dialogs/options_dialog.h"
#include "game/ui/kit/button_text.h"
#include "game/ui/kit/dialog_layout.h"
#include "game/ui/kit/panels.h"

// The dialogs for the speeds, the difficulty and the messages.
namespace orvo {
namespace {

// ---- Speed ----

enum SpeedText { CANCEL = 1, GAME_SPEED, SCROLL_SPEED, OK };
constexpr int kSpeedStep = 10;
constexpr int kFastestSpeed = 100;  // percent

int game_speed_at_opening = 0;
int scroll_speed_at_opening = 0;

void change_game_speed() {
    if (!editor_active)
        settings.game_speed = stepped_by_arrow(settings.game_speed, kSpeedStep, kSpeedStep, kFastestSpeed);
}

void change_scroll_speed() {
    settings.scroll_speed = stepped_by_arrow(settings.scroll_speed, kSpeedStep, 0, kFastestSpeed);
}

// The speeds are the city's: both answers go back to the plain city view, wherever the dialog was opened.
void keep_speeds() { open_screen(ScreenId::City); }

void restore_speeds() {
    settings.game_speed = game_speed_at_opening;
    settings.scroll_speed = scroll_speed_at_opening;
    open_screen(ScreenId::City);
}

UiButton speed_bars[] = {option_bar(128, 232, keep_speeds), option_bar(128, 262, restore_speeds)};
UiImageButton speed_arrows[] = {down_arrow(248, 144, change_game_speed), up_arrow(268, 144, change_game_speed),
                                down_arrow(248, 180, change_scroll_speed), up_arrow(268, 180, change_scroll_speed)};

// A speed's label and its percentage, on the row of its arrows.
constexpr int kSpeedLabelX = 132;
constexpr int kSpeedValueX = 300;
constexpr int kGameSpeedRow = 146;
constexpr int kScrollSpeedRow = 182;

void draw_speed(SpeedText label, int value, int y) {
    draw_dialog_text_id(TextGroup::SpeedOptions, label, origin_x + kSpeedLabelX, origin_y + y, Font::Body, 0,
                        dialog_origin());
    draw_percent(value, kSpeedValueX, y);
}

// ---- Difficulty ----

constexpr int kDifficultyHint = 8;

UiImageButton difficulty_arrows[] = {down_arrow(288, 172, change_difficulty), up_arrow(308, 172, change_difficulty)};

// ---- Messages ----

constexpr int kMessageModes = 3;
constexpr int kMessagesShift = 60;  // to the left, clear of the side panel
constexpr int kAlwaysShownCategory = 19;
constexpr int kCategoriesPerColumn = 10;

void cycle_message_setting() {
    std::uint8_t& mode = settings.message_category_modes[widget_param];
    mode = widget_param == kAlwaysShownCategory ? kMessageModes - 1 : (mode + 1) % kMessageModes;
    request_redraw();
}

// A button for each category, in two columns, that shows its mode; the category's name stands to its left.
constexpr Point kFirstCategoryButton{167, 30};
constexpr Point kCategoryPitch{272, 30};
constexpr int kCategoryButtonWidth = 92;
constexpr int kCategoryButtonHeight = 25;
constexpr int kCategoryNameShift = -153;
constexpr int kCategoryModeIndent = 4;
constexpr int kCategoryTextDrop = 7;

std::array<UiButton, kMessageCategories> make_category_buttons() {
    std::array<UiButton, kMessageCategories> buttons;
    for (int category = 0; category < kMessageCategories; ++category) {
        const int x = kFirstCategoryButton.x - kMessagesShift + kCategoryPitch.x * (category / kCategoriesPerColumn);
        const int y = kFirstCategoryButton.y + kCategoryPitch.y * (category % kCategoriesPerColumn);
        buttons[category] = {x,       y, x + kCategoryButtonWidth, y + kCategoryButtonHeight, cycle_message_setting,
                             category};
    }
    return buttons;
}
auto category_buttons = make_category_buttons();

}  // namespace

void open_speed_options() {
    game_speed_at_opening = settings.game_speed;
    scroll_speed_at_opening = settings.scroll_speed;
    open_options(ScreenId::SpeedOptions);
}

void draw_options_dialog_12() {
    constexpr int kLabels[] = {OK, CANCEL};
    constexpr int kTextInset = 4;
    draw_options_panel({96, 80, 18, 14}, TextGroup::SpeedOptions, {118, 92}, 224);
    for (int i = 0; i < std::ssize(kLabels); ++i) {
        const UiButton& bar = speed_bars[i];
        const bool hovered = hovered_button == i + 1;
        draw_option_bar(kSpeedOptionsPanel, {bar.x1, bar.y1}, bar.width() / kPanelTile, hovered);
        draw_menu_text(TextGroup::SpeedOptions, kLabels[i], {bar.x1, bar.y1 + kTextInset}, hovered);
    }
    draw_speed(GAME_SPEED, settings.game_speed, kGameSpeedRow);
    draw_speed(SCROLL_SPEED, settings.scroll_speed, kScrollSpeedRow);
    if (finish_options_drawing(kSpeedOptionsPanel)) draw_image_buttons(origin_x, origin_y, speed_arrows);
}

// The speeds and the difficulty are the city's, so a right click on them goes back to the plain city view.
void speed_options_input() {
    if (mouse.right_released) return open_screen(ScreenId::City);
    options_input(speed_bars, speed_arrows);
}

void change_difficulty() {
    settings.difficulty = stepped_by_arrow(settings.difficulty, 1, DIFFICULTY_VERY_EASY, DIFFICULTY_IMPOSSIBLE);
    load_building_model();
    load_figure_model();
    load_tax_sentiment_model();
    load_monster_behaviour();
    city.difficulty = std::min<int>(city.difficulty, DIFFICULTY_IMPOSSIBLE);
    clamp_scenario_value();
    if (current_screen == ScreenId::GoalsWindow) city.treasury = scale_funds_by_difficulty(scenario.initial_funds);
    request_redraw();
}

void open_screen_69() { open_options(ScreenId::DifficultyOptions); }

void draw_difficulty_dialog() {
    const Point origin = dialog_origin();
    draw_options_panel({48, 80, 24, 12}, TextGroup::Difficulty, {48, 94}, 384);
    draw_dialog_text_id_centered(TextGroup::Difficulty, settings.difficulty + 1, origin.x + 80, origin.y + 174, 224,
                                 Font::Body, 0, origin);
    draw_image_buttons(origin.x, origin.y, difficulty_arrows);
    draw_dialog_text_id_centered(TextGroup::Difficulty, kDifficultyHint, origin.x + 48, origin.y + 246, 384, Font::Body,
                                 0, origin);
}

void difficulty_dialog_input() {
    if (mouse.right_released) {
        mission_difficulty = std::min(mission_difficulty, settings.difficulty);
        return open_screen(ScreenId::City);
    }
    options_input({}, difficulty_arrows);
}

void open_message_settings() { open_options(ScreenId::MessageOptions); }

void draw_option_list() {
    constexpr int kColumns = 34, kRows = 21;
    const Point origin = dialog_origin() - Point{kMessagesShift, 0};
    draw_dialog_framed_panel(origin.x, origin.y, kColumns, kRows, origin);
    for (const UiButton& button : category_buttons) {
        const int mode = settings.message_category_modes[button.param];
        draw_button_frame(button, hovered_button == button.param + 1);
        draw_text_id_in_rect(TextGroup::MessageCategories, button.param, button, Font::Body, 0, kCategoryNameShift,
                             kCategoryTextDrop);
        draw_text_id_in_rect(TextGroup::MessageModes, mode, button, Font::Light, 0, kCategoryModeIndent,
                             kCategoryTextDrop);
    }
}

void message_options_input() { options_input(category_buttons); }

}  // namespace orvo
