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
#include "game/shell/base/screen.h"
#include "game/shell/base/settings.h"
#include "game/ui/city/tooltip_texts.h"
#include "game/ui/kit/buttons.h"
#include "game/ui/messages/rich_text.h"

namespace orvo {
namespace {

constexpr std::uint32_t kDelayMs = 150;
constexpr int kNarrowText = 200;
constexpr int kWideText = 300;
constexpr int kMostNarrowLines = 2;
constexpr int kPadding = 5;
constexpr int kTextDrop = 7;
constexpr int kTextInset = 20;
constexpr int kExtraHeight = 10;
constexpr int kGapToMouse = 20;
constexpr int kRightOfAnchor = 100;  // the box goes right of a mouse left of the centred area's x + this
constexpr int kRoomAbove = 200;      // nearer to the centred area's top than this, the box hangs below the mouse
constexpr int kDropBelow = 40;
constexpr int kRiseAbove = 62;
// Over an advisor's page a tip keeps clear of the page's rows: further right of the mouse, and down on the page's
// bottom row unless the mouse is lower still.
constexpr int kAdvisorRightOfAnchor = 50;
constexpr int kAdvisorTipRow = 432;
constexpr int kNarrowOverlayText = 190;
constexpr int kWideOverlayText = 270;
constexpr int kOverlayInset = 30;
constexpr int kOverlayDropBelow = 50;
constexpr int kOverlayRiseAbove = 72;
constexpr int kCompanyBoxWidth = 150;
constexpr int kCompanyBoxHeight = 20;
constexpr int kCompanyText = 130;
constexpr int kCompanyBoxLeftFrom = 169;
constexpr int kCompanyBoxAboveFrom = 199;
constexpr int kCompanyRiseAbove = 32;
constexpr int kCompanyDropBelow = 10;
// Light, for our dark fonts.
constexpr Pixel kRimColour = pixel_from_rgb(0x5A, 0x3A, 0x1E);
constexpr Pixel kPaperColour = pixel_from_rgb(0xFF, 0xF6, 0xD8);

std::string text;
std::uint32_t rest_since = 0;

// Which box shows the text.
enum class TooltipMode { Plain, Overlay, Company };
TooltipMode mode = TooltipMode::Plain;

// What the box hides. Most screens draw only what has changed, so it is put back.
struct CoveredArea {
    Rect area;
    int screen_width = 0;
    std::vector<Pixel> pixels;
};
CoveredArea covered;

}  // namespace

void reset_tooltip_timer() {
    text.clear();
    rest_since = frame_time;
}

void end_tooltip() {
    if (!covered.pixels.empty() && covered.screen_width == screen_width) put_screen_block(covered.area, covered.pixels);
    covered.pixels.clear();
    text.clear();
}

// A screen that is about to be drawn afresh shows no tip over its old picture; the delay runs on.
void update_tooltip_state() {
    text.clear();
    if (redraw_request != 0) return;
    const auto choice = settings.tooltip_level == TOOLTIPS_NONE ? std::nullopt : choose_tooltip();
    if (!choice) return reset_tooltip_timer();
    const bool rested = settings.tooltip_level == TOOLTIPS_ALL && frame_time - rest_since >= kDelayMs;
    if (!choice->at_once && !rested) return;
    text = choice->text;
    mode = choice->names_company ? TooltipMode::Company : TooltipMode::Plain;
    screen_under_tooltip = current_screen;
}

void update_overlay_tooltip() {
    const bool over_map = construction.mouse_tile != 0 && mouse.x < city_view.view_right && mouse.y >= city_view.view_y;
    if (hovered_text_button != 0 || current_screen != ScreenId::City || editor_active ||
        settings.tooltip_level == TOOLTIPS_NONE || !over_map || mouse.right_held ||
        current_overlay_id == OverlayId::None) {
        return;
    }
    if (const std::optional<std::string> tip = current_overlay().tooltip(construction.mouse_tile)) {
        text = *tip;
        mode = TooltipMode::Overlay;
    }
}

bool is_tooltip_active() { return !text.empty(); }

Rect shown_tooltip_box() { return covered.pixels.empty() ? Rect{} : covered.area; }

namespace {

// Lays the text out in the narrow width, or in the wide one when it takes more than two lines; gives the width.
int measure(RichText& view, int narrow, int wide) {
    layout_rich_text(view, text, 0, 0, narrow, true);
    if (view.line_count <= kMostNarrowLines) return narrow;
    layout_rich_text(view, text, 0, 0, wide, true);
    return wide;
}

// A widget's tip stands beside the mouse's resting place, on the side of the centred area's middle.
Rect plain_box(RichText& view, int& text_width) {
    text_width = measure(view, kNarrowText, kWideText);
    const Point anchor = tooltip_anchor;
    const bool over_advisor = current_screen == ScreenId::Advisors && anchor.x < city_view.view_right;
    const int right_gap = over_advisor ? kAdvisorRightOfAnchor : kGapToMouse;
    const int x =
        anchor.x < origin_x + text_width + kRightOfAnchor ? anchor.x + right_gap : anchor.x - text_width - kGapToMouse;
    int y = anchor.y < origin_y + kRoomAbove ? anchor.y + kDropBelow : anchor.y - kRiseAbove;
    if (over_advisor) y = anchor.y < origin_y + kAdvisorTipRow ? origin_y + kAdvisorTipRow : anchor.y - kRiseAbove;
    return {x, y, text_width + kTextInset, view.line_count * kRichLineHeight + kExtraHeight};
}

// An overlay's tip follows the mouse over the city view.
Rect overlay_box(RichText& view, int& text_width) {
    view.font = Font::PanelHeading;
    text_width = measure(view, kNarrowOverlayText, kWideOverlayText);
    const int width = text_width + kOverlayInset;
    const int x = mouse.x < width + kGapToMouse ? mouse.x + kGapToMouse : mouse.x - width - kGapToMouse;
    const int y = mouse.y < kRoomAbove ? mouse.y + kOverlayDropBelow : mouse.y - kOverlayRiseAbove;
    return {x, y, width, view.line_count * kRichLineHeight + kExtraHeight};
}

Rect company_box(RichText& view, int& text_width) {
    view.font = Font::PanelHeading;
    text_width = kCompanyText;
    const int x = mouse.x > kCompanyBoxLeftFrom ? mouse.x - kCompanyBoxWidth - kGapToMouse : mouse.x + kGapToMouse;
    const int y = mouse.y > kCompanyBoxAboveFrom ? mouse.y - kCompanyRiseAbove : mouse.y + kCompanyDropBelow;
    return {x, y, kCompanyBoxWidth, kCompanyBoxHeight};
}

}  // namespace

void update_tooltip_box() {
    RichText view{.font = Font::Panel, .links = {}};
    int text_width = 0;
    const Rect box = mode == TooltipMode::Overlay   ? overlay_box(view, text_width)
                     : mode == TooltipMode::Company ? company_box(view, text_width)
                                                    : plain_box(view, text_width);
    covered = {box, screen_width, std::vector<Pixel>(box.width * box.height)};
    get_screen_block(box, covered.pixels);
    fill_rect(box.x, box.y, box.width, box.height, kPaperColour);
    draw_rect_outline(box.x, box.y, box.width, box.height, kRimColour);
    const ScopedClip clip({box.x, box.y, box.x + box.width, box.y + box.height});
    const int drop = mode == TooltipMode::Company ? kPadding : kTextDrop;
    layout_rich_text(view, text, box.x + kPadding, box.y + drop, text_width, false);
}

}  // namespace orvo
