#include "game/shell/base/screen.h"

namespace orvo {

ScreenId current_screen = ScreenId::MainMenu;
ScreenId screen_under_menu = ScreenId::City;
ScreenId screen_under_tooltip = ScreenId::City;

int redraw_request = 0;
bool buttons_dirty = false;
bool top_bar_dirty = false;
bool present_now = false;

int screen_width = 800;
int screen_height = 600;
int origin_x = 80;
int origin_y = 60;

}  // namespace orvo
