#include "game/ui/city/tooltips.h"

#include <algorithm>
#include <vector>

#include "game/map/construction/tool.h"
#include "game/render/city/geometry.h"
#include "game/render/city/overlay.h"
#include "game/render/draw/shapes.h"
#include "game/shell/base/frame_clock.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/hooks/windows.h"
#include "game/shell/base/mouse.h"
#include "game/shell/base/settings.h"
#include "game/ui/city/tooltip_texts.h"
#include "game/ui/kit/buttons.h"
#include "game/ui/messages/rich_text.h"

namespace orvo {
namespace {

constexpr std::uint32_t kDelayMs = 150;
constexpr int kNarrowText = 200;
constexpr int kWideText = 290;
constexpr int kMostNarrowLines = 2;
constexpr int kPadding = 5;
constexpr int kGapToMouse = 20;
constexpr int kRoomAbove = 200;  // nearer to the top than this, the box hangs below the mouse
constexpr Pixel kRimColour = pixel_from_rgb(0x5A, 0x3A, 0x1E);
constexpr Pixel kPaperColour = pixel_from_rgb(0xFF, 0xF6, 0xD8);

std::string text;
std::uint32_t rest_since = 0;

// What the box hides. Most screens draw only what has changed, so it is put back.
struct CoveredArea {
    Rect area;
    int screen_width = 0;
    std::vector<Pixel> pixels;
};
CoveredArea covered;

// Lays the text out in the narrow box, or in the wide one when it is long, and gives its width.
int measure(RichText& view) {
    layout_rich_text(view, text, 0, 0, kNarrowText, true);
    if (view.line_count == 1) return std::min(text_width(text, view.font) + kPadding, kNarrowText);
    if (view.line_count <= kMostNarrowLines) return kNarrowText;
    layout_rich_text(view, text, 0, 0, kWideText, true);
    return kWideText;
}

Rect place_box(int width, int height) {
    const int x = mouse.x < width + kGapToMouse ? mouse.x + kGapToMouse : mouse.x - width - kGapToMouse;
    const int y = mouse.y < kRoomAbove ? mouse.y + kGapToMouse : mouse.y - height - kGapToMouse;
    height = std::min(height, screen_height);
    return {std::clamp(x, 0, screen_width - width), std::clamp(y, 0, screen_height - height), width, height};
}

}  // namespace

void restart_tooltip_delay() {
    text.clear();
    rest_since = frame_time;
}

void erase_tooltip() {
    if (!covered.pixels.empty() && covered.screen_width == screen_width) put_screen_block(covered.area, covered.pixels);
    covered.pixels.clear();
    text.clear();
}

void update_tooltip_state() {
    text.clear();
    const auto choice = settings.tooltip_level == TOOLTIPS_NONE ? std::nullopt : choose_tooltip();
    if (!choice) return restart_tooltip_delay();
    const bool rested = settings.tooltip_level == TOOLTIPS_ALL && frame_time - rest_since >= kDelayMs;
    if (!choice->at_once && !rested) return;
    text = choice->text;
    screen_under_tooltip = current_screen;
}

void update_overlay_tooltip() {
    const bool over_map = construction.mouse_tile != 0 && mouse.x < city_view.view_right && mouse.y >= city_view.view_y;
    if (hovered_text_button != 0 || current_screen != ScreenId::City || editor_active || settings.tooltip_level == TOOLTIPS_NONE || !over_map ||
        mouse.right_held || current_overlay_id == OverlayId::None) {
        return;
    }
    text = current_overlay().tooltip(construction.mouse_tile).value_or("");
}

bool is_tooltip_active() { return !text.empty(); }

void update_tooltip_box() {
    RichText view{.font = Font::Panel, .links = {}};
    const int width = measure(view);
    const Rect box = place_box(width + 2 * kPadding, view.line_count * kRichLineHeight + kPadding + 1);
    covered = {box, screen_width, std::vector<Pixel>(box.width * box.height)};
    get_screen_block(box, covered.pixels);
    fill_rect(box.x, box.y, box.width, box.height, kPaperColour);
    draw_rect_outline(box.x, box.y, box.width, box.height, kRimColour);
    const ScopedClip clip({box.x, box.y, box.x + box.width, box.y + box.height});
    layout_rich_text(view, text, box.x + kPadding, box.y + kPadding, std::max(width, kNarrowText), false);
}

}  // namespace orvo
