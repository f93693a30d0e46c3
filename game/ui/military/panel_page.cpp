#include "game/ui/military/panel_page.h"

#include "game/render/draw/sprites.h"
#include "game/shell/base/mouse.h"
#include "game/shell/text/draw_text.h"
#include "game/ui/city/city_frame.h"
#include "game/ui/kit/panels.h"
#include "game/ui/military/military_panel.h"
#include "game/ui/side_panel/side_panel.h"

namespace orvo {

namespace {

// From the side panel's left edge and the top of the screen.
constexpr Rect kPlaque{23, 147, 144, 52};
constexpr int kHelpLineY = 156;
constexpr int kStatusLineY = 179;
constexpr Rect kFirstButton{19, 232, 48, 40};
constexpr Point kButtonPitch{52, 50};
constexpr int kButtonsPerRow = 3;
constexpr Point kCardPanel{14, 360};
constexpr int kCardColumns = 10;
constexpr int kCardRows = 7;
constexpr Rect kCard{28, 360, 142, kCardRows* kPanelTile};
constexpr Rect kHelpButton{150, 332, 24, 24};

void draw_plaque_line(TextId text, int y, Font font) {
    if (text.index >= 0)
        draw_text_id_centered(text.group, text.index, side_panel_x + kPlaque.x, y, kPlaque.width, font);
}

}  // namespace

PageButtons make_page_buttons(Handler on_command, Handler on_help) {
    PageButtons buttons;
    for (int i = 0; i < kCommandCount; ++i) {
        buttons[i] = {.x = kFirstButton.x + i % kButtonsPerRow * kButtonPitch.x,
                      .y = kFirstButton.y + i / kButtonsPerRow * kButtonPitch.y,
                      .width = kFirstButton.width,
                      .height = kFirstButton.height,
                      .on_click = on_command,
                      .param = i};
    }
    buttons[kHelpCommand] = {
        kHelpButton.x, kHelpButton.y, kHelpButton.width, kHelpButton.height, ImageGroup::HelpCloseButtons,
        kHelpImage,    on_help};
    return buttons;
}

int hovered_page_button(const PageButtons& buttons) {
    for (const UiTextButton& button : buttons) {
        if (mouse_in_rect(side_panel_x + button.x, button.y, button.width, button.height))
            return &button - buttons.data();
    }
    return -1;
}

bool page_buttons_input(PageButtons& buttons) {
    if (process_text_buttons(side_panel_x, 0, buttons)) buttons_dirty = true;
    return hovered_page_button(buttons) >= 0;
}

Rect page_card() { return {side_panel_x + kCard.x, kCard.y, kCard.width, kCard.height}; }

void draw_panel_page(int plaque_image, TextId help, TextId status, PageButtons& buttons) {
    draw_image(plaque_image, side_panel_x + kPlaque.x, kPlaque.y);
    draw_plaque_line(help, kHelpLineY, Font::PanelHeading);
    draw_plaque_line(status, kStatusLineY, Font::Panel);
    // Their looks follow the unit, which changes without any input.
    buttons_dirty = true;
    draw_text_buttons(side_panel_x, 0, buttons);
    draw_inset_panel(side_panel_x + kCardPanel.x, kCardPanel.y, kCardColumns, kCardRows);
}

void draw_military_sidebar(ScreenId page) {
    draw_side_panel_background();
    redraw_city_minimap_if_needed(true);
    page == ScreenId::CityCompanySelected ? draw_military_panel() : draw_figure_military_info();
}

}  // namespace orvo
