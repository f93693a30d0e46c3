#include "game/ui/front_end/main_menu.h"

#include "game/shell/base/game_flags.h"
#include "game/shell/base/hooks/sound.h"
#include "game/shell/base/keyboard.h"
#include "game/shell/base/mouse.h"
#include "game/shell/base/settings.h"
#include "game/ui/campaign/adventure_list.h"
#include "game/ui/front_end/high_scores.h"
#include "game/ui/front_end/page.h"
#include "game/ui/front_end/profiles.h"
#include "platform/dialogs.h"
#include "platform/window.h"

namespace orvo {
namespace {

constexpr TextId kGuideFile{TextGroup::Defaults, 10};

enum Label { LABEL_PLAY = 1, LABEL_GUIDE = 2, LABEL_EDITOR = 3, LABEL_QUIT = 4, LABEL_HIGH_SCORES = 5 };

void play() {
    editor_active = false;
    open_profile_list();
}

void open_guide() {
    platform::minimise_window();
    platform::open_document(text_get(kGuideFile));
}

void open_editor() {
    editor_active = true;
    get_adventure_list_window().open();
}

void quit() { post_key(Key::Escape); }

// Whichever way the player goes from here, no mission is under way.
template <Handler action>
void menu_click() {
    settings.campaign_episode = 0;
    action();
}

// Each button's parameter is its label.
UiButton buttons[] = {
    {273, 90, 529, 115, menu_click<play>, LABEL_PLAY},
    {521, 374, 777, 399, menu_click<open_guide>, LABEL_GUIDE},
    {117, 278, 373, 303, menu_click<open_editor>, LABEL_EDITOR},
    {28, 516, 284, 541, menu_click<quit>, LABEL_QUIT},
    {521, 516, 777, 541, menu_click<open_high_scores>, LABEL_HIGH_SCORES},
};

int closing_picture_number() { return static_cast<int>(current_screen) - static_cast<int>(ScreenId::ClosingPicture1); }

}  // namespace

void keep_menu_music_playing() {
    if (settings.music_on && !audio_stream_is_playing(SoundStream::Music)) play_menu_music();
}

void redraw_main_menu() { draw_frontend_background(FrontendPicture::MainMenu); }

void draw_main_menu() {
    keep_menu_music_playing();
    int number = 0;
    for (const UiButton& button : buttons)
        draw_bar_button(button, text_get(TextGroup::MainMenu, button.param), hovered_button == ++number);
}

void main_menu_input() { handle_buttons(page_origin().x, page_origin().y, buttons); }

bool is_closing_picture_shown() {
    return current_screen >= ScreenId::ClosingPicture1 && current_screen <= ScreenId::ClosingPicture3;
}

void show_next_closing_picture() {
    if (current_screen == ScreenId::ClosingPicture3) {
        quit_requested = true;
    } else {
        open_screen(closing_picture_number() == 0 ? ScreenId::ClosingPicture2 : ScreenId::ClosingPicture3);
    }
}

void redraw_closing_picture() {
    constexpr FrontendPicture kPictures[] = {FrontendPicture::Demo1, FrontendPicture::Demo2, FrontendPicture::Demo3};
    draw_frontend_background(kPictures[closing_picture_number()]);
}

void closing_picture_input() {
    if (mouse.right_released) show_next_closing_picture();
}

}  // namespace orvo
