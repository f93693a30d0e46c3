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

void draw_option_bars(std::span<const UiButton> bars, TextGroup texts, std::span<const int> labels) {
    for (int i = 0; i < std::ssize(bars); ++i) {
        const UiButton& bar = bars[i];
        const bool hovered = hovered_button == i + 1;
        draw_dialog_wide_bar(kPopupPanel, origin_x + bar.x1, origin_y + bar.y1, bar.width() / kPanelTile, true,
                             hovered ? kHoveredBarLook : kPlainBarLook, dialog_origin());
        draw_dialog_text_id_centered_in_rect(texts, labels[i], bar, Font::Body,
                                             hovered ? kMenuHoverColour : kMenuColour, 0, 4, dialog_origin());
    }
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
