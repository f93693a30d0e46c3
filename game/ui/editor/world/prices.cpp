#include <algorithm>

#include "game/economy/goods.h"
#include "game/economy/trade/traders.h"
#include "game/map/editor/brush.h"
#include "game/render/draw/sprites.h"
#include "game/shell/base/mouse.h"
#include "game/shell/text/draw_text.h"
#include "game/ui/editor/world/map_objects.h"
#include "game/ui/editor/world/side_panels.h"
#include "game/ui/editor/world_editor.h"
#include "game/ui/kit/panels.h"

namespace orvo {
namespace {

enum EditorText { kUsePicture = 81, kDefaultPricesText = 214 };

constexpr int kDefaultPrices[kStoredGoodCount] = {0,  36, 36, 45, 45, 40,  40,  30,  75, 110,
                                                  84, 42, 38, 60, 0,  200, 640, 145, 160};
constexpr int kIconSide = 24;

constexpr Point kPricesPage{64, 0};  // from the dialog's origin
constexpr Point kKeypadInPanel{45, 45};

ScreenId prices_opened_from = ScreenId::WorldMapEditor;

// The keypad opens near the corner of the panel that holds the price: the prices page, or the world editor's panel.
void edit_good_price() {
    const Point panel =
        current_screen == ScreenId::GoodsPrices ? dialog_origin() + kPricesPage : world_editor_panel_origin();
    const Point at = panel + kKeypadInPanel;
    enter_number(picker_target(good_prices[widget_param]), {at.x, at.y}, [] { map_edited = true; });
}

// A price button for every good but horses, which are not traded, and the button that restores the defaults.
std::vector<Field> price_fields(Point (*place_of)(int good), UiButton defaults) {
    std::vector<Field> fields;
    for (const int good : values_below(kStoredGoodCount, {GOOD_NONE, GOOD_HORSES})) {
        const Point at = place_of(good);
        fields.push_back({{at.x, at.y, at.x + 34, at.y + 20, edit_good_price, good},
                          [](int priced) { return std::to_string(good_prices[priced]); }});
    }
    defaults.on_click = reset_goods_prices;
    fields.push_back({defaults, [](int) { return editor_text(kDefaultPricesText); }});
    return fields;
}

void draw_prices(std::span<const Field> fields, Point origin, Point icon_offset) {
    draw_fields(fields, origin);
    for (const Field& field : fields) {
        const Point at = origin + Point{field.button.x1, field.button.y1} + icon_offset;
        if (field.button.param != GOOD_NONE) draw_image(ImageGroup::GoodIcon, field.button.param, at.x, at.y);
    }
}

// ---- In the side panel ----

Point place_in_panel(int good) {
    constexpr int kGoodsInColumn = 6;
    return {30 + (good - 1) / kGoodsInColumn * 58, 395 + (good - 1) % kGoodsInColumn * 22};
}

std::vector<Field> panel_prices = price_fields(place_in_panel, {6, 530, 176, 550});

// Each price in its frame, the frame lit under the mouse, the figure at the frame's left; the defaults button's words
// centred in theirs.
void draw_price_panel(Point origin) {
    constexpr int kPriceDrop = 5;
    constexpr int kDefaultsDrop = 4;
    for (const Field& field : panel_prices) {
        const UiButton& button = field.button;
        const Rect area{origin.x + button.x1, origin.y + button.y1, button.x2 - button.x1, button.y2 - button.y1};
        draw_colour_box(area.x, area.y, area.width, area.height, area.contains(mouse.position()));
        const std::string label = field.text(field.button.param);
        if (field.button.param == GOOD_NONE) {
            draw_text_centered(label, area.x, area.y + kDefaultsDrop, area.width, Font::Gold);
            continue;
        }
        draw_image(ImageGroup::GoodIcon, field.button.param, area.x - kIconSide, area.y);
        draw_text(label, area.x, area.y + kPriceDrop, Font::PanelHeading);
    }
}

enum PictureStep { kPreviousPicture = 0, kNextPicture = 1 };

// The pictures go round: before the first comes the last, and after the last the first.
void step_picture() {
    int& picture = world_map.picture_number;
    if (widget_param == kPreviousPicture) {
        if (--picture < 1) picture = kWorldPictures;
    } else if (++picture > kWorldPictures) {
        picture = 1;
    }
}

// The previous and next pictures either side of the one that takes the picture shown.
constexpr Point kPictureRow{6, 222};
UiTextButton picture_buttons[] = {
    {kPictureRow.x, kPictureRow.y, 12, 24, ImageGroup::WorldPicturePrevious, 0, step_picture, kPreviousPicture},
    {kPictureRow.x + 170, kPictureRow.y, 12, 24, ImageGroup::WorldPictureNext, 0, step_picture, kNextPicture},
    {kPictureRow.x + 13, kPictureRow.y, 157, 28, ImageGroup::WorldPictureApply, 0, apply_world_picture},
};

// The words of the middle button, centred over the row's width.
void draw_apply_caption(Point origin) {
    constexpr int kRowWidth = 170;
    constexpr int kCaptionDrop = 6;
    draw_text_centered(editor_text(kUsePicture), origin.x + kPictureRow.x, origin.y + kPictureRow.y + kCaptionDrop,
                       kRowWidth, Font::Body);
}

// ---- On a page of their own ----

constexpr Point kIconAbove{5, -kIconSide - 4};

// The last three goods stand in a second row, below goods 7, 6 and 5.
Point place_on_page(int good) {
    constexpr int kLastInFirstRow = GOOD_ARMOUR;
    const bool second_row = good > kLastInFirstRow;
    const int column = second_row ? kLastFood - (good - kLastInFirstRow - 1) : good;
    return Point{56 + 35 * column, second_row ? 134 : 50} - kIconAbove;
}

std::vector<Field> page_prices = price_fields(place_on_page, {420, 160, 590, 184});

}  // namespace

// The prices are saved with the map, so a change to them is a change to the map, which is not to be dropped unasked.
// Goods beyond the table keep their prices.
void reset_goods_prices() {
    std::copy(std::begin(kDefaultPrices) + kFirstGood, std::end(kDefaultPrices), good_prices.begin() + kFirstGood);
    map_edited = true;
}

void draw_picture_and_price_panel() {
    const Point origin = world_editor_panel_origin();
    const int picture = std::clamp(world_map.picture_number, 1, kWorldPictures);
    draw_image(ImageGroup::WorldPreview, 0, origin.x + 6, origin.y + 250);
    draw_text_buttons(origin.x, origin.y, picture_buttons);
    draw_apply_caption(origin);
    draw_fitted_text(text_get(TextGroup::WorldPictures, picture), {origin.x + 6, origin.y + 380, 181, 20},
                     Font::PanelGood);
    draw_price_panel(origin);
}

bool picture_and_price_panel_input() {
    const Point origin = world_editor_panel_origin();
    return process_text_buttons(origin.x, origin.y, picture_buttons) || handle_fields(panel_prices, origin);
}

void draw_goods_prices() {
    draw_editor_page(kPricesPage, 36, 15, "", LeaveHint::None);  // the frame alone, around the goods and their prices
    draw_prices(page_prices, dialog_origin(), kIconAbove);
}

void open_goods_prices() {
    prices_opened_from = current_screen;
    open_screen(ScreenId::GoodsPrices);
}

ScreenId goods_prices_opened_from() { return prices_opened_from; }

void goods_prices_input() {
    // Over the world editor a right press leaves, as on its other pages; the name list would take the release that
    // follows as its own right click, so from there the release leaves.
    const bool left =
        prices_opened_from == ScreenId::WorldMapEditor ? left_by_right_click(prices_opened_from) : mouse.right_released;
    if (!left) {
        handle_fields(page_prices);
    } else if (prices_opened_from != ScreenId::WorldMapEditor) {
        open_screen(prices_opened_from);
    }
}

int icon_picker_hit() {
    for (int good = kFirstGood; good <= kLastStoredGood; ++good) {
        const Point at = dialog_origin() + place_on_page(good) + kIconAbove;
        if (mouse_in_rect(at.x, at.y, kIconSide, kIconSide)) return good;
    }
    return GOOD_NONE;
}

}  // namespace orvo
