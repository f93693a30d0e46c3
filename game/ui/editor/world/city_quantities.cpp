#include "game/economy/goods.h"
#include "game/render/draw/sprites.h"
#include "game/shell/base/mouse.h"
#include "game/shell/text/draw_text.h"
#include "game/ui/editor/world/map_objects.h"
#include "game/ui/editor/world/side_panels.h"
#include "game/ui/editor/world_editor.h"
#include "game/ui/kit/dialog_layout.h"
#include "game/ui/kit/panels.h"

namespace orvo {
namespace {

enum EditorText { kTitle = 82 };

// Six goods to a row, each an icon above a frame with the loads that the city trades.
constexpr Point kPanelAt{16, 32};
constexpr int kPanelColumns = 30, kPanelRows = 14;
constexpr int kGoodsInRow = 6;
constexpr Point kPitch{50, 60};
constexpr Point kIconAt{40, 60};   // from the slot's corner
constexpr Point kFrameAt{25, 90};  // likewise
constexpr int kFrameWidth = 50, kFrameHeight = 22;
constexpr int kTitleRow = 48, kHintRow = 228;
constexpr int kHint = 1;  // in TextGroup::Hints

// A button for each good that the city trades; its parameter is the good.
std::vector<Field> quantity_fields;

void cycle_quantity() {
    cycle_good_period(edited_city()->quantity[widget_param]);
    mark_world_slot_edited();
}

void add_row(int row, bool (*is_listed)(const WorldCity&, int)) {
    int column = 0;
    for (int good = kFirstGood; good <= kLastStoredGood && column < kGoodsInRow; ++good) {
        if (!is_listed(*edited_city(), good)) continue;
        const Point at = kPanelAt + kFrameAt + Point{kPitch.x * column++, kPitch.y * row};
        quantity_fields.push_back({{at.x, at.y, at.x + kFrameWidth, at.y + kFrameHeight, cycle_quantity, good},
                                   [](int traded) { return trade_quantity_text(edited_city()->quantity[traded]); }});
    }
}

}  // namespace

void open_city_attribute_dialog() {
    quantity_fields.clear();
    add_row(0, city_in_sell_list);
    add_row(1, city_in_buy_list);
    open_screen(ScreenId::CityAttributes);
}

void draw_city_attribute_dialog() {
    const Point origin = dialog_origin();
    const Point corner = origin + kPanelAt;
    const int width = kPanelColumns * kPanelTile;
    draw_dialog_framed_panel(corner.x, corner.y, kPanelColumns, kPanelRows, origin);
    draw_dialog_text_id_centered(TextGroup::Editor, kTitle, corner.x, origin.y + kTitleRow, width, Font::Large, 0,
                                 origin);
    const Point icon_from_frame = kIconAt - kFrameAt;
    constexpr int kPeriodDrop = 6;  // of the period's text, in its frame
    for (const Field& field : quantity_fields) {
        const UiButton& frame = field.button;
        const Point at{origin_x + frame.x1, origin_y + frame.y1};
        draw_image(ImageGroup::GoodIcon, frame.param, at.x + icon_from_frame.x, at.y + icon_from_frame.y);
        const bool hovered = Rect{at.x, at.y, kFrameWidth, kFrameHeight}.contains(mouse.position());
        draw_dialog_highlight_frame(at.x, at.y, kFrameWidth, kFrameHeight, hovered, origin);
        const int period = trade_quantity_entry(edited_city()->quantity[frame.param]);
        if (period >= 0) {
            draw_dialog_text_id_centered(TextGroup::Editor, period, at.x, at.y + kPeriodDrop, kFrameWidth, Font::Body,
                                         0, origin);
        }
    }
    draw_dialog_text_id_centered(TextGroup::Hints, kHint, corner.x, origin.y + kHintRow, width, Font::Body, 0, origin);
}

void city_attribute_input() {
    if (!left_by_right_click(ScreenId::WorldMapEditor)) handle_fields(quantity_fields);
}

}  // namespace orvo
