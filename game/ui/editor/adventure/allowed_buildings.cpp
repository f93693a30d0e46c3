#include <array>

#include "game/render/draw/shapes.h"
#include "game/render/draw/sprites.h"
#include "game/scenario/scenario_settings.h"
#include "game/shell/text/draw_text.h"
#include "game/ui/construction/build_rules.h"
#include "game/ui/editor/forms.h"
#include "game/ui/editor/mission_settings.h"
#include "game/ui/kit/dialog_layout.h"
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

// Three columns of entries, each a frame with its name centred in it.
constexpr int kFirstColumnX = 25;
constexpr int kColumnPitch = 199;
constexpr int kFirstRowY = 82;
constexpr int kRowPitch = 20;
constexpr int kEntryWidth = 190;
constexpr int kEntryHeight = 18;
constexpr int kNameDrop = 4;

auto buttons = [] {
    std::array<UiButton, std::size(kListed)> all;
    const Handler flip = [] { scenario.allowed[widget_param] = !scenario.allowed[widget_param]; };
    for (int i = 0; i < std::ssize(all); ++i) {
        const Point at{kFirstColumnX + kColumnPitch * (i / kRowsInColumn),
                       kFirstRowY + kRowPitch * (i % kRowsInColumn)};
        all[i] = {at.x, at.y, at.x + kEntryWidth, at.y + kEntryHeight, flip, kListed[i]};
    }
    return all;
}();

}  // namespace

void draw_dialog_screen_27() {
    constexpr Point kPanelAt{16, 32};
    constexpr int kColumns = 38, kRows = 26;
    constexpr Point kTitleAt{26, 42};
    constexpr int kHintRow = 424;
    constexpr int kHint = 3;  // in TextGroup::Hints
    const Point origin = dialog_origin();
    draw_dialog_framed_panel(origin.x + kPanelAt.x, origin.y + kPanelAt.y, kColumns, kRows, origin);
    draw_dialog_text_id(TextGroup::Editor, kTitleText, origin.x + kTitleAt.x, origin.y + kTitleAt.y, Font::Large, 0,
                        origin);
    draw_dialog_text_id_centered(TextGroup::Hints, kHint, origin.x + kPanelAt.x, origin.y + kHintRow,
                                 kColumns * kPanelTile, Font::Body, 0, origin);
    for (int i = 0; i < std::ssize(buttons); ++i) {
        const UiButton& button = buttons[i];
        const Rect area{origin.x + button.x1, origin.y + button.y1, button.width(), button.height()};
        // An allowed building's name is in the usual dark ink, a forbidden one's in the pale one.
        const Font font = scenario.allowed[button.param] ? Font::Body : Font::Menu;
        draw_rect_outline(area.x, area.y, area.width, area.height, hovered_button == i + 1 ? kHighlightColour : kBlack);
        draw_dialog_text_id_centered(TextGroup::Permissions, button.param, area.x, area.y + kNameDrop, area.width, font,
                                     0, origin);
    }
}

void allowed_buildings_input() {
    if (!left_by_right_click(ScreenId::EditorSettings)) handle_buttons(origin_x, origin_y, buttons);
}

}  // namespace orvo
