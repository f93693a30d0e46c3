#include "game/economy/goods.h"
#include "game/render/draw/sprites.h"
#include "game/ui/editor/world/map_objects.h"
#include "game/ui/editor/world/side_panels.h"
#include "game/ui/editor/world_editor.h"

namespace orvo {
namespace {

enum EditorText { kBuys = 5, kSells = 36, kTitle = 82 };

constexpr int kGoodsInRow = 6;
constexpr Point kFirstButton{101, 112};
constexpr Point kPitch{62, 60};

constexpr Caption kCaptions[] = {{kSells, {40, 100}}, {kBuys, {40, 160}}};

// A button for each good that the city trades; its parameter is the good.
std::vector<Field> quantity_fields;

void cycle_quantity() {
    cycle_trade_quantity(edited_city()->quantity[widget_param]);
    mark_world_slot_edited();
}

void add_row(int row, bool (*is_listed)(const WorldCity&, int)) {
    int column = 0;
    for (int good = kFirstGood; good <= kLastStoredGood && column < kGoodsInRow; ++good) {
        if (!is_listed(*edited_city(), good)) continue;
        const Point at = kFirstButton + Point{kPitch.x * column++, kPitch.y * row};
        quantity_fields.push_back({{at.x, at.y, at.x + 58, at.y + 22, cycle_quantity, good},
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
    draw_editor_page({16, 32}, 30, 14, editor_text(kTitle));
    draw_captions(kCaptions);
    draw_fields(quantity_fields);
    for (const Field& field : quantity_fields) {
        draw_image(ImageGroup::GoodIcon, field.button.param, origin_x + field.button.x1 + 17,
                   origin_y + field.button.y1 - 27);
    }
}

void city_attribute_input() {
    if (!left_by_right_click(ScreenId::WorldMapEditor)) handle_fields(quantity_fields);
}

}  // namespace orvo
