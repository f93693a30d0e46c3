#include "game/ui/debug/code_entry.h"

#include <algorithm>
#include <array>
#include <utility>

#include "game/economy/city.h"
#include "game/map/construction/tool.h"
#include "game/scenario/goals/outcome.h"
#include "game/scenario/messages/advice.h"
#include "game/shell/base/files.h"
#include "game/shell/base/fixed_text.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/hooks/sound.h"
#include "game/shell/base/screen.h"
#include "game/shell/text/text_field.h"
#include "game/ui/construction/construction_cursor.h"
#include "game/ui/kit/button_text.h"
#include "game/ui/kit/panels.h"

namespace orvo {

bool codes_enabled = false;

namespace {

constexpr char kScramble = 0x5A;
constexpr int kRichTreasury = 15000;
constexpr int kGift = 1000;
constexpr int kTurnOff = 1;  // the button's label

// Scrambled while compiling, so that the program's file does not give the names away.
class CodeName {
public:
    consteval CodeName(const char* name) {
        for (; name[length_] != '\0'; ++length_) letters_[length_] = name[length_] ^ kScramble;
    }

    bool matches(std::string_view text) const {
        return std::ranges::equal(text, std::span(letters_).first(length_), {},
                                  [](char letter) { return static_cast<char>(letter ^ kScramble); });
    }

private:
    std::array<char, 24> letters_{};
    std::size_t length_ = 0;
};

void win_mission() {
    victory_forced = true;
    cheat_use_count = 1;
}

void add_money() {
    if (city.treasury < kRichTreasury) city.treasury += kGift;
}

void take_special_tool() {
    if (current_screen != ScreenId::City) return;
    construction.build_type = BUILD_TEMP_SMALL5;
    clear_construction_drag();
}

void dump_music_state() {
    write_text_file("music_data.txt", describe_music_state());
    sound_tuning = !sound_tuning;
}

struct Code {
    CodeName name;
    Handler action;
};

constexpr Code kCodes[] = {
    {"Winged Victory", win_mission},
    {"Midas Touch", add_money},
    {"Dancing Goatherd", [] { alternative_images = !alternative_images; }},
    {"Strange Arrows", [] { alternative_missiles = !alternative_missiles; }},
    {"Wrath of Heaven", take_special_tool},
    {"Lyre Strings", dump_music_state},
};

ScreenId screen_under_box = ScreenId::MainMenu;

void turn_codes(bool on) {
    if (std::exchange(codes_enabled, on) != on) show_popup_message(on ? ADVICE_CODES_ON : ADVICE_CODES_OFF);
    open_screen(screen_under_box);
}

UiButton off_button[] = {{50, 246, 200, 276, [] { turn_codes(false); }}};

}  // namespace

void open_code_entry() {
    set_text(editor_text_buffer, "");
    text_field_confirmed = false;
    screen_under_box = ScreenId::City;
    open_screen(ScreenId::CodeEntry);
}

void draw_code_entry() {
    draw_framed_panel(origin_x + 10, origin_y + 160, 24, 8);
    draw_button_frame(off_button[0], hovered_button == 1);
    draw_text_id_centered_in_rect(TextGroup::Codes, kTurnOff, off_button[0], Font::Body, 0, 0, 9);
    draw_inset_panel(origin_x + 42, origin_y + 208, 20, 2);
    draw_text(text_of(editor_text_buffer), origin_x + 58, origin_y + 216, Font::Plain);
    draw_text_caret(origin_x + 58, origin_y + 217, 0);
}

void code_entry_input() {
    text_field_begin(FIELD_EDITOR_TEXT);
    if (handle_buttons(origin_x, origin_y, off_button) || !take_text_confirmation()) return;
    turn_codes(true);
    run_code(find_code(text_of(editor_text_buffer)));
}

int find_code(std::string_view text) {
    if (!codes_enabled) return -1;
    return std::ranges::find_if(kCodes, [text](const Code& code) { return code.name.matches(text); }) - kCodes;
}

bool run_code(int row) {
    if (row < 0 || row >= std::ssize(kCodes)) return false;
    kCodes[row].action();
    return true;
}

}  // namespace orvo
