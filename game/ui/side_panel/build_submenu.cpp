#include "game/ui/side_panel/build_submenu.h"

#include "game/economy/models.h"
#include "game/economy/trade/partners.h"
#include "game/myth/monuments/monument.h"
#include "game/render/city/city_view.h"
#include "game/render/draw/sprites.h"
#include "game/ui/advisors/trade_page.h"
#include "game/ui/city/city_frame.h"
#include "game/ui/construction/build_menu.h"
#include "game/ui/kit/dialog_layout.h"
#include "game/ui/kit/panels.h"
#include "game/ui/side_panel/build_buttons.h"

namespace orvo {
namespace {

constexpr int kRowPitch = 24;
constexpr int kTextDrop = 3;
// Names are centred in this width from the bar's inset, which ends short of the cost column. A trade partner's
// entry takes the city's short name when the whole one does not fit.
constexpr int kLabelWidth = 176;
constexpr int kCostTiles = 7;
constexpr int kEditorTiles = 10;
constexpr int kWideTiles = 18;  // the monuments and the heroes
// Leftwards from the side panel.
constexpr int kEditorBarX = 170;
constexpr int kWideBarX = 298;
constexpr int kWideLabelX = 266;
// Our coin and marble pictures are wider than the 16 pixels that lie between an icon and its number, so the pair
// stands further right.
constexpr int kCoinX = 70;
constexpr int kMarbleIconX = 116;
constexpr int kIconWidth = 25;
// Downwards from the row's bar: the coin stands a little above it, the marble a little below.
constexpr int kCoinDrop = -2;
constexpr int kMarbleDrop = 2;
constexpr int kCostDrop = 4;

constexpr int kHallOfHeroOne = 6;  // in TextGroup::Heroes

constexpr int kHoveredInk = 0xFAC1;
constexpr int kPlainInk = 0x3EFA;

struct Row {
    int y;
    bool hovered;

    int ink() const { return hovered ? kHoveredInk : kPlainInk; }
    Font font() const { return hovered ? Font::Gold : Font::Body; }
};

// What is added to an entry to give its text in TextGroup::EditorTools.
int editor_text_offset(BuildGroup group, int entry) {
    switch (group) {
        case BuildGroup::EditorDisasters: return 66;
        case BuildGroup::EditorHeights: return 11;
        case BuildGroup::EditorBrushSizes: return -1;
        case BuildGroup::EditorEntryExit: return 9;
        case BuildGroup::EditorRiver: return 26;
        case BuildGroup::EditorAnimals: return 31;
        case BuildGroup::EditorWater: return 43;
        default: return entry <= 8 ? 18 : entry > 19 ? 66 : 47;  // invasion points by land, landings, points by sea
    }
}

void draw_bar(const Row& row, int x, int tiles) {
    draw_dialog_wide_bar(kPopupPanel, x, row.y, tiles, kFullWidthBar, row.hovered ? kHoveredBarLook : kPlainBarLook,
                         dialog_origin());
}

void draw_label(const Row& row, std::string_view label, int x, int width) {
    draw_text_centered(label, x, row.y + kTextDrop, width, row.font(), row.ink());
}

void draw_editor_entry(const Row& row, BuildGroup group, int entry) {
    const int x = current_panel_x() - kEditorBarX;
    draw_bar(row, x, kEditorTiles);
    draw_label(row, text_get(TextGroup::EditorTools, entry + editor_text_offset(group, entry)), x,
               kEditorTiles * kPanelTile);
}

// The monuments and the heroes cost nothing here.
void draw_wide_entry(const Row& row, std::string_view label) {
    draw_bar(row, current_panel_x() - kWideBarX, kWideTiles);
    draw_label(row, label, current_panel_x() - kWideLabelX, kLabelWidth);
}

void draw_price(const Row& row, ImageGroup icon, int image, int icon_drop, int amount, int from_panel) {
    if (amount == 0) return;
    const int x = current_panel_x() - from_panel;
    draw_image(icon, image, x, row.y + icon_drop);
    // The font's own ink would not show on the dark bar of the hovered row.
    draw_dialog_number_text(amount, 0, "", x + kIconWidth, row.y + kCostDrop, row.font(), row.hovered ? row.ink() : 0,
                            dialog_origin());
}

// `type` is the building whose price is shown.
void draw_labelled_entry(const Row& row, std::string_view label, int label_width, int type, bool sanctuary = false) {
    const int x = build_submenu_origin().x;
    draw_bar(row, x, dialog_label_units() + kCostTiles);
    if (sanctuary) {
        // Centred, the longer names would run into the marble; they keep to the left instead.
        draw_text(label, x + kBuildLabelInset, row.y + kTextDrop, row.font(), row.ink());
    } else {
        draw_label(row, label, x + kBuildLabelInset, label_width);
    }
    if (sanctuary)
        draw_price(row, ImageGroup::GoodIcon, GOOD_MARBLE, kMarbleDrop, monument_cost(type) / kUnitsPerLoad,
                   kMarbleIconX);
    draw_price(row, ImageGroup::MoneyIcon, 0, kCoinDrop, building_model_value(type, MODEL_COST), kCoinX);
}

void draw_entry(const Row& row, BuildGroup group, int entry) {
    if (is_editor_group(group) && group != BuildGroup::EditorRocks) return draw_editor_entry(row, group, entry);
    switch (group) {
        case BuildGroup::TradePartners: {
            const Font font = row.font();
            return draw_labelled_entry(row, format_trade_partner_label(entry - 1, font, kLabelWidth), kLabelWidth,
                                       city_trade_building_type(nth_trade_partner(entry - 1)));
        }
        case BuildGroup::Monuments: return draw_wide_entry(row, text_get(TextGroup::Commemoratives, entry));
        case BuildGroup::Heroes: return draw_wide_entry(row, text_get(TextGroup::Heroes, kHallOfHeroOne + entry - 1));
        default:
            return draw_labelled_entry(row, text_get(TextGroup::Buildings, entry), kLabelWidth, entry,
                                       group == BuildGroup::LargeSanctuaries);
    }
}

}  // namespace

void redraw_build_submenu() {
    constexpr int kEntriesRedraw = 2;  // a redraw of this level also lays the entries afresh
    constexpr int kEntriesPanel = 8;
    draw_side_panel();
    scroll_view_to_current();
    if (redraw_request < kEntriesRedraw) return;
    panel_open_stage[kEntriesPanel] = 0;
    draw_build_submenu();
}

void draw_build_submenu() {
    const BuildGroup group = build_menu.open_group;
    for (int row = 0; row < std::ssize(build_menu.rows); ++row) {
        draw_entry({build_submenu_origin().y + kRowPitch * row, build_menu.hovered_row == row + 1}, group,
                   build_entry(group, build_menu.rows[row]));
    }
}

}  // namespace orvo
