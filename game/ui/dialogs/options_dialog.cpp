#include "game/ui/dialogs/options_dialog.h"

#include <algorithm>

#include "game/render/draw/canvas.h"
#include "game/shell/base/mouse.h"
#include "game/ui/kit/dialog_layout.h"
#include "game/ui/kit/panels.h"

namespace orvo {
namespace {

ScreenId return_screen = ScreenId::City;

}  // namespace

void open_options(ScreenId dialog) {
    return_screen = current_screen;
    switch (dialog) {
        case ScreenId::GameOptions: panel_open_stage[kGameOptionsPanel] = 0; break;
        case ScreenId::SoundOptions: panel_open_stage[kSoundOptionsPanel] = 0; break;
        case ScreenId::SpeedOptions: panel_open_stage[kSpeedOptionsPanel] = 0; break;
        default: break;
    }
    open_screen(dialog);
}

void close_options() { open_screen(return_screen); }

ScreenId options_return_screen() { return return_screen; }

void draw_options_panel(Rect panel, TextGroup texts, Point title, int title_width) {
    const Point corner = dialog_origin() + Point{panel.x, panel.y};
    const Point title_at = dialog_origin() + title;
    draw_dialog_framed_panel(corner.x, corner.y, panel.width, panel.height, dialog_origin());
    draw_dialog_text_id_centered(texts, 0, title_at.x, title_at.y, title_width, Font::Large, 0, dialog_origin());
}

void draw_option_bar(int panel, Point at, int columns, bool hovered) {
    draw_dialog_wide_bar(panel, origin_x + at.x, origin_y + at.y, columns, kStagedBar,
                         hovered ? kHoveredBarLook : kPlainBarLook, dialog_origin());
}

void draw_menu_text(TextGroup texts, int entry, Point at, bool hovered, int width) {
    const int colour = hovered ? kMenuHoverColour : kMenuColour;
    if (width > 0) {
        draw_dialog_text_id_centered(texts, entry, origin_x + at.x, origin_y + at.y, width, Font::Body, colour,
                                     dialog_origin());
    } else {
        draw_dialog_text_id(texts, entry, origin_x + at.x, origin_y + at.y, Font::Body, colour, dialog_origin());
    }
}

bool finish_options_drawing(int panel) {
    // Above this stage a dialog's image buttons show; the stage reached after the first drawing is above it.
    constexpr int kImageButtonStage = 20;
    reset_clip_rect();
    panel_open_stage[panel] = kPanelOpen;
    return panel_open_stage[panel] > kImageButtonStage;
}

int stepped_by_arrow(int value, int step, int lowest, int highest) {
    return std::clamp(std::clamp(value, lowest, highest) + (widget_param == 0 ? step : -step), lowest, highest);
}

void draw_percent(int value, int x, int y) {
    draw_dialog_number_text(value, 0, "%", origin_x + x, origin_y + y, Font::Light, 0, dialog_origin());
}

void options_input(std::span<UiButton> buttons, std::span<UiImageButton> arrows) {
    if (mouse.right_released) return close_options();
    if (!process_image_buttons(origin_x, origin_y, arrows)) handle_buttons(origin_x, origin_y, buttons);
}

}  // namespace orvo
