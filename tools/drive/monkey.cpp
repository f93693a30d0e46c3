#include "tools/drive/monkey.h"

#include <bitset>
#include <cstdio>
#include <random>

#include "game/shell/base/screen.h"
#include "game/ui/kit/buttons.h"
#include "tools/drive/boxes.h"
#include "tools/drive/driver.h"
#include "tools/drive/gestures.h"

namespace drive {
namespace {

using orvo::Point;
using orvo::Rect;
using orvo::ScreenId;
using platform::MouseButton;

constexpr const char* kKeys[] = {
    "Enter",  "Enter",    "Escape", "Tab",   "Space", "Backspace", "Delete", "Insert",  "Home", "End",
    "PageUp", "PageDown", "Left",   "Right", "Up",    "Down",      "F1",     "Ctrl+F1", "F6",   "F7",
    "Ctrl+1", "Alt+3",    "[",      "]",     "+",     "-",         "p",      "r",       "m",    "a",
    "0",      "1",        "2",      "3",     "4",     "5",         "6",      "7",       "8",    "9",
    "F9",     "Shift+F12",
};

// The engine's numbers are the same everywhere, which a distribution's are not.
std::mt19937 dice;
std::vector<Rect> live_widgets;
// The screens that the monkey found itself on, named when it is done.
std::bitset<orvo::kScreenCount> screens_seen;

int below(int limit) { return limit > 0 ? dice() % limit : 0; }

Point point_in(Rect area) { return {area.x + below(area.width), area.y + below(area.height)}; }

Point anywhere() { return point_in({0, 0, orvo::screen_width, orvo::screen_height}); }

Point on_a_widget() { return live_widgets.empty() ? anywhere() : point_in(live_widgets[below(live_widgets.size())]); }

struct Antic {
    int percent;
    void (*queue)();
};

constexpr Antic kAntics[] = {
    {52, [] { click(on_a_widget(), MouseButton::Left); }},
    {4, [] { click(on_a_widget(), MouseButton::Right); }},
    {12, [] { click(anywhere(), MouseButton::Left); }},
    {10, [] { click(anywhere(), MouseButton::Right); }},
    {9,
     [] {
         const Point from = anywhere();
         drag(from, anywhere());
     }},
    {2, [] { turn_wheel(below(5) - 2); }},
    {11, [] { press_key(kKeys[below(std::size(kKeys))]); }},
};

void queue_antic() {
    int roll = below(100);
    for (const Antic& antic : kAntics) {
        if (roll < antic.percent) return antic.queue();
        roll -= antic.percent;
    }
}

// Watches for one frame which widgets are live, then acts. The way out of the game leads back to its main menu.
void take_turns(int count) {
    screens_seen.set(static_cast<int>(orvo::current_screen));
    if (orvo::current_screen >= ScreenId::ClosingPicture1 && orvo::current_screen <= ScreenId::ClosingPicture3) {
        orvo::open_screen(ScreenId::MainMenu);
    }
    live_widgets.clear();
    if (count <= 0) {
        orvo::widget_observer = nullptr;
        box_mode = BoxMode::Clicked;
        std::printf("monkey saw %zu screens:", screens_seen.count());
        for (int screen = 0; screen < orvo::kScreenCount; ++screen) {
            if (screens_seen[screen]) std::printf(" %d", screen);
        }
        std::printf("\n");
        return;
    }
    steps.push_back([count] {
        queue_antic();
        steps.push_back([count] { take_turns(count - 1); });
    });
}

}  // namespace

void run_monkey(unsigned seed, int count) {
    dice.seed(seed);
    screens_seen.reset();
    box_mode = BoxMode::Random;
    // Every widget drawn also names its screen, so that a screen which opens and closes within a turn is counted.
    orvo::widget_observer = [](Rect area) {
        live_widgets.push_back(area);
        screens_seen.set(static_cast<int>(orvo::current_screen));
    };
    steps.push_back([count] { take_turns(count); });
}

bool monkey_flips_coin() { return below(2) == 0; }

}  // namespace drive
