#include "game/ui/kit/dialog_layout.h"

#include <algorithm>
#include <array>
#include <vector>

#include "game/shell/base/files.h"
#include "game/shell/base/settings.h"
#include "game/ui/kit/panels.h"

namespace orvo {
namespace {

constexpr int kDialogCount = 420;
constexpr int kFirstAdvisorDialog = 100;
constexpr int kFirstBuildingDialog = 120;
constexpr int kMeasuredGroups = 334;
constexpr int kMenuMarginTiles = 2;
constexpr int kLabelMargin = 20;
constexpr int kLargestValue = 4096;  // no place or size on any screen

struct DialogOverrides {
    std::array<std::vector<DialogOverride>, 3> lists;  // by OverrideKind, which is their order in the file
    bool buttons_applied = false;

    const std::vector<DialogOverride>& of(OverrideKind kind) const { return lists[static_cast<int>(kind)]; }
};

Slots<DialogOverrides, kDialogCount> dialogs;
bool loaded = false;
Slots<int, kMeasuredGroups> menu_widths;
int building_label_tiles = 0;

bool is_plausible(const DialogOverride& record) {
    return std::ranges::all_of(std::array{record.new_x, record.new_y, record.width, record.height},
                               [](int value) { return value >= -kLargestValue && value <= kLargestValue; });
}

std::optional<DialogOverrides> read_dialog(ByteReader& file) {
    DialogOverrides dialog;
    for (auto& list : dialog.lists) {
        const auto count = file.read<std::int32_t>();
        if (!count) return std::nullopt;
        for (int i = 0; i < *count; ++i) {
            const auto record = file.read<DialogOverride>();
            if (!record) return std::nullopt;
            if (is_plausible(*record)) list.push_back(*record);
        }
    }
    return dialog;
}

DialogOverrides& overrides_of(int dialog) {
    if (!loaded) load_dialog_loc();
    return dialogs[dialog];
}

// The place and size that the file gives for what the code would draw in `wanted`.
Rect placed(OverrideKind kind, Rect wanted, Point origin) {
    const DialogOverride* record =
        find_dialog_override(kind, dialog_loc_index(current_screen), wanted.x - origin.x, wanted.y - origin.y);
    if (!record) return wanted;
    return {origin.x + record->new_x, origin.y + record->new_y, record->width, record->height};
}

}  // namespace

void load_dialog_loc() {
    loaded = true;
    dialogs.fill({});
    const auto bytes = read_file("dialog.loc");
    if (!bytes) return;
    ByteReader file(*bytes);
    for (DialogOverrides& dialog : dialogs) {
        auto read = read_dialog(file);
        if (!read) return;
        dialog = std::move(*read);
    }
}

int dialog_loc_index(ScreenId screen) {
    if (screen == ScreenId::Advisors)
        return kFirstAdvisorDialog + std::clamp(settings.last_advisor_page, 0, kDialogCount);
    const int building_type = screen == ScreenId::InfoWindow ? info_window_building_type() : 0;
    return building_type ? kFirstBuildingDialog + building_type : static_cast<int>(screen);
}

// Of two records with one key, the later holds.
const DialogOverride* find_dialog_override(OverrideKind kind, int dialog, int key_x, int key_y) {
    const auto& list = overrides_of(dialog).of(kind);
    const auto found = std::find_if(list.rbegin(), list.rend(),
                                    [=](const DialogOverride& r) { return r.key_x == key_x && r.key_y == key_y; });
    return found == list.rend() ? nullptr : &*found;
}

int draw_dialog_text_id(TextGroup group, int index, int x, int y, Font font, int colour, Point origin) {
    const Rect at = placed(OverrideKind::Text, {x, y}, origin);
    return draw_text_id(group, index, at.x, at.y, font, colour);
}

int draw_dialog_text_id_centered(TextGroup group, int index, int x, int y, int width, Font font, int colour,
                                 Point origin) {
    const Rect at = placed(OverrideKind::Text, {x, y, width}, origin);
    return draw_text_id_centered(group, index, at.x, at.y, at.width, font, colour);
}

int draw_dialog_text_id_wrapped(TextGroup group, int index, int x, int y, int width, Font font, int colour,
                                Point origin) {
    const Rect at = placed(OverrideKind::Text, {x, y, width}, origin);
    return draw_text_id_wrapped(group, index, at.x, at.y, at.width, font, colour);
}

int draw_dialog_text_id_centered_in_rect(TextGroup group, int index, const UiButton& rect, Font font, int colour,
                                         int dx, int dy, Point origin) {
    return draw_dialog_text_id_centered(group, index, origin_x + rect.x1 + dx, origin_y + rect.y1 + dy, rect.width(),
                                        font, colour, origin);
}

int draw_dialog_text_id_at_rect(TextGroup group, int index, const UiButton& rect, Font font, int colour, int dx, int dy,
                                Point origin) {
    return draw_dialog_text_id(group, index, origin_x + rect.x1 + dx, origin_y + rect.y1 + dy, font, colour, origin);
}

int draw_dialog_number_text(int value, char prefix, std::string_view suffix, int x, int y, Font font, int colour,
                            Point origin) {
    const Rect at = placed(OverrideKind::Text, {x, y}, origin);
    return draw_number(value, prefix, suffix, at.x, at.y, font, colour);
}

int draw_dialog_text_id_in_rect(TextGroup group, int index, int value, int x, int y, Font font, int colour,
                                Point origin) {
    const Rect at = placed(OverrideKind::Text, {x, y}, origin);
    return draw_signed_number_and_text_id(group, index, value, at.x, at.y, font, colour);
}

void draw_dialog_highlight_frame(int x, int y, int width, int height, bool highlighted, Point origin) {
    const Rect at = placed(OverrideKind::Frame, {x, y, width, height}, origin);
    draw_colour_box(at.x, at.y, at.width, at.height, highlighted);
}

void draw_dialog_wide_bar(int panel, int x, int y, int columns, int mode, int look, Point origin) {
    const Rect at = placed(OverrideKind::Frame, {x, y, columns}, origin);
    draw_open_animated_bar(panel, at.x, at.y, at.width, mode, look);
}

void draw_dialog_inset_panel(int x, int y, int columns, int rows, Point origin) {
    const Rect at = placed(OverrideKind::Frame, {x, y, columns, rows}, origin);
    draw_inset_panel(at.x, at.y, at.width, at.height);
}

void draw_dialog_framed_panel(int x, int y, int columns, int rows, Point origin) {
    const Rect at = placed(OverrideKind::Frame, {x, y, columns, rows}, origin);
    draw_framed_panel(at.x, at.y, at.width, at.height);
}

int register_dialog_hover_area(std::span<UiButton> buttons, int hovered) {
    DialogOverrides& dialog = overrides_of(dialog_loc_index(current_screen));
    if (dialog.buttons_applied || dialog.of(OverrideKind::Button).empty()) return hovered;
    for (const DialogOverride& record : dialog.of(OverrideKind::Button)) {
        if (record.key_x < 1 || record.key_x > std::ssize(buttons)) continue;
        UiButton& button = buttons[record.key_x - 1];
        button.x1 = record.new_x;
        button.y1 = record.new_y;
        button.x2 = record.new_x + record.width;
        button.y2 = record.new_y + record.height;
    }
    dialog.buttons_applied = true;
    return 0;
}

int widest_text_in_group(TextGroup group) {
    int widest = 1;
    for (int index = 0; index < text_group_count(group); ++index) {
        widest = std::max(widest, text_width(text_peek(group, index), Font::Body));
    }
    return widest;
}

void compute_group_label_widths() {
    for (int group = 0; group < kMeasuredGroups; ++group) {
        menu_widths[group] = widest_text_in_group(static_cast<TextGroup>(group)) / kPanelTile + kMenuMarginTiles;
    }
    // The name stands inset on both sides, so that the longest one keeps clear of a sanctuary's marble.
    building_label_tiles =
        (widest_text_in_group(TextGroup::Buildings) + 2 * kBuildLabelInset + kPanelTile - 1) / kPanelTile;
}

int dialog_text_offset(TextGroup group) { return menu_widths[group]; }

int dialog_label_units() { return building_label_tiles; }

int dialog_label_width() { return building_label_tiles * kPanelTile + kLabelMargin; }

}  // namespace orvo
