#include "game/ui/world/world_panel.h"

#include "game/scenario/messages/message_context.h"
#include "game/scenario/phrases/text_tokens.h"
#include "game/shell/base/mouse.h"
#include "game/shell/base/screen.h"
#include "game/shell/text/draw_text.h"
#include "game/ui/kit/panels.h"
#include "game/ui/world/world_screens.h"
#include "game/ui/world/world_view.h"

namespace orvo {
namespace {

WorldPanel* open_panel = nullptr;

int tiles_for(int pixels) { return (pixels + kPanelTile - 1) / kPanelTile; }

}  // namespace

void WorldPanel::go_back() { open_screen(ScreenId::WorldMap); }

void WorldPanel::show(int width, int height) {
    width = tiles_for(width) * kPanelTile;
    height = tiles_for(height) * kPanelTile;
    area_ = {(screen_width - width) / 2, (screen_height - height) / 2, width, height};
    open_panel = this;
    open_screen(ScreenId::WorldPanel);
}

void WorldPanel::draw_frame(TextId title, const WorldCity& place) const {
    draw_framed_panel(area_.x, area_.y, tiles_for(area_.width), tiles_for(area_.height));
    const std::string text = city_text(title, place);
    const bool fits = text_width(text, Font::Large) <= area_.width - 2 * kPanelTile;
    draw_text_centered(text, area_.x, area_.y + (fits ? 12 : 18), area_.width, fits ? Font::Large : Font::Body);
}

Rect WorldPanel::inset() const { return {area_.x + 16, area_.y + 64, area_.width - 32, area_.height - 80}; }

void WorldPanel::draw_inset() const {
    draw_inset_panel(inset().x, inset().y, tiles_for(inset().width), tiles_for(inset().height));
}

WorldCity* selected_active_city() {
    WorldCity* place = selected_world_city();
    return place && is_world_city_active(*place) ? place : nullptr;
}

std::string city_text(TextId text, const WorldCity& place, int item, int amount) {
    MessageContext context;
    context.city = place.index;
    context.item = item;
    context.amount = amount;
    return substitute_text_tokens_with(text_get(text), context);
}

void draw_world_panel() {
    if (const WorldCity* place = selected_world_city(); place && open_panel) open_panel->draw(*place);
}

void handle_world_panel_input() {
    if (!open_panel || !selected_world_city()) return open_screen(ScreenId::WorldMap);
    mouse.right_released ? open_panel->go_back() : open_panel->handle_input();
}

}  // namespace orvo
