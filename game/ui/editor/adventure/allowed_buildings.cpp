#include <array>

#include "game/render/draw/shapes.h"
#include "game/render/draw/sprites.h"
#include "game/scenario/scenario_settings.h"
#include "game/ui/construction/build_rules.h"
#include "game/ui/editor/forms.h"
#include "game/ui/editor/mission_settings.h"
#include "game/ui/kit/panels.h"

namespace orvo {
namespace {

constexpr int kTitleText = 46;
constexpr int kRowsInColumn = 16;

constexpr Permission kListed[] = {
    ALLOW_ARMORY,
    ALLOW_AVENUE,
    ALLOW_BENCH,
    ALLOW_BOULEVARD,
    ALLOW_BRIDGE,
    ALLOW_SMALL_AGORA,
    ALLOW_COLLEGE,
    ALLOW_COLUMNS,
    ALLOW_DRAMA_SCHOOL,
    ALLOW_ELITE_HOUSING,
    ALLOW_LARGE_RECREATION,
    ALLOW_FISHING_WHARF,
    ALLOW_FOUNTAIN,
    ALLOW_GAZEBO,
    ALLOW_LARGE_AGORA,
    ALLOW_GATEHOUSE,
    ALLOW_FLOWER_GARDEN,
    ALLOW_GRANARY,
    ALLOW_GYMNASIUM,
    ALLOW_HEROES_HALL,
    ALLOW_HEDGE_MAZE,
    ALLOW_HORSES,
    ALLOW_INFIRMARY,
    ALLOW_MAINTENANCE_OFFICE,
    ALLOW_MINT,
    ALLOW_OIL_PRESS,
    ALLOW_GARDENS,
    ALLOW_PODIUM,
    ALLOW_PALACE,
    ALLOW_ROADBLOCK,
    ALLOW_SCULPTURE_STUDIO,
    ALLOW_STADIUM,
    ALLOW_STOREHOUSE,
    ALLOW_TAX_OFFICE,
    ALLOW_THEATRE,
    ALLOW_TOWER,
    ALLOW_TRADE,
    ALLOW_WARSHIP_WHARF,
    ALLOW_WALL,
    ALLOW_GUARDPOST,
    ALLOW_WINERY,
};

auto buttons = [] {
    std::array<UiButton, std::size(kListed)> all;
    const Handler flip = [] { scenario.allowed[widget_param] = !scenario.allowed[widget_param]; };
    for (int i = 0; i < std::ssize(all); ++i) {
        const Point at{30 + 195 * (i / kRowsInColumn), 82 + 20 * (i % kRowsInColumn)};
        all[i] = {at.x, at.y, at.x + 190, at.y + 18, flip, kListed[i]};
    }
    return all;
}();

}  // namespace

void draw_dialog_screen_27() {
    draw_editor_page({16, 32}, 38, 26, editor_text(kTitleText));
    for (int i = 0; i < std::ssize(buttons); ++i) {
        const UiButton& button = buttons[i];
        const Rect area{origin_x + button.x1, origin_y + button.y1, button.width(), button.height()};
        const bool allowed = scenario.allowed[button.param];
        draw_rect_outline(area.x, area.y, area.width, area.height, hovered_button == i + 1 ? kHighlightColour : kBlack);
        draw_fitted_text(text_get(TextGroup::Permissions, button.param), area, allowed ? Font::Body : Font::Warning);
        if (allowed) draw_image(ImageGroup::CheckMark, 0, area.x + 4, area.y + 2);
    }
}

void allowed_buildings_input() {
    if (!left_by_right_click(ScreenId::EditorSettings)) handle_buttons(origin_x, origin_y, buttons);
}

}  // namespace orvo
