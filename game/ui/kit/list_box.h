#pragma once

#include "game/shell/base/screen.h"
#include "game/shell/base/slots.h"
#include "game/shell/base/text_store.h"
#include "game/ui/kit/buttons.h"

// The one popup picker: a list of choices or a keypad, which writes what was chosen into a variable of its caller.
// Call `listbox_init`, fill in `listbox`, then open it.
namespace orvo {

constexpr int kListBoxItems = 90;

// A variable of 1, 2 or 4 bytes, which need not be aligned.
struct PickerTarget {
    void* address = nullptr;
    int width = 0;

    int get() const;  // a byte reads as unsigned
    void set(int value) const;
};

template <class T>
requires(sizeof(T) == 1 || sizeof(T) == 2 || sizeof(T) == 4) PickerTarget picker_target(T& variable) {
    return {&variable, sizeof variable};
}

struct ListBox {
    bool own_order = false;         // the caller has filled `order`
    bool check_food_limit = false;  // see `check_world_food_pick`
    bool lists_cities = false;      // the values are world cities, shown by their names
    bool ignore_sign = false;       // a typed number does not take the sign of the old one
    ScreenId saved_screen = ScreenId::MainMenu;
    int rows = 30;  // a column
    int x = 0;
    int y = 0;
    int count = 0;
    TextGroup text_group = TextGroup::None;
    PickerTarget target;
    Handler on_done = nullptr;
    Handler on_dismiss = nullptr;
    Slots<int, kListBoxItems> order{};  // each item's value, which is also the index of its label
    int column_width = 200;
    int columns = 3;
    int previous_byte = 0;  // of a one-byte target, before the last pick
    int entered_value = 0;
    int entered_digits = 0;
    TextId (*text_remap)(TextId label) = nullptr;
};
extern ListBox listbox;

// Frames for which the world-map editor ignores input after a list opened or closed; the editor counts it down.
extern int world_editor_input_delay;

void listbox_init();
void listbox_open_list(PickerTarget target);
void listbox_open_number_entry(PickerTarget target);

void draw_listbox();
void listbox_input();
void listbox_pick(int item);
void listbox_close();

void draw_number_entry();
void number_entry_input();
void listbox_enter_digit(int digit);
void listbox_commit_number();
void listbox_cancel();

}  // namespace orvo
