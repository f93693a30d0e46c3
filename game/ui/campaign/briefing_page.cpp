#include "game/ui/campaign/briefing_page.h"

#include <algorithm>
#include <utility>

#include "game/render/draw/sprites.h"
#include "game/scenario/campaign/adventure.h"
#include "game/shell/text/draw_text.h"
#include "game/ui/front_end/page.h"
#include "game/ui/kit/panels.h"
#include "game/ui/messages/message_layout.h"

namespace orvo {
namespace {

constexpr TextId kNoGoals{TextGroup::Editor, 280};
constexpr std::size_t kLongestHistory = 199;
constexpr int kMarkWidth = 22;
constexpr int kHeadingHeight = 22;
constexpr int kTextMargin = 10;
constexpr int kScrollBarWidth = 40;

int goal_box_rows() { return (std::max(goal_list.size(), 1) * kGoalRowHeight + 8 + kPanelTile - 1) / kPanelTile; }

}  // namespace

void draw_goal_row(std::string_view line, bool met, Point at, int width) {
    draw_image(ImageGroup::GoalMarks, met, at.x, at.y + 1);
    const Font font = text_width(line, Font::Body) > width - kMarkWidth ? Font::Plain : Font::Body;
    draw_text(clip_text(line, width - kMarkWidth, font), at.x + kMarkWidth, at.y + 3, font);
}

int goal_box_height() { return goal_box_rows() * kPanelTile; }

Point goal_row_corner(Point box, int row) {
    const int margin = (goal_box_height() - std::max(goal_list.size(), 1) * kGoalRowHeight) / 2;
    return box + Point{kTextMargin, margin + row * kGoalRowHeight};
}

void draw_goal_box(Point at, int columns) {
    draw_inset_panel(at.x, at.y, columns, goal_box_rows());
    const Point row = goal_row_corner(at, 0);
    if (goal_list.size() == 0) draw_text(text_get(kNoGoals), row.x, row.y + 3, Font::Body);
}

void BriefingText::open(std::string title, std::string subtitle, std::string body) {
    title_ = std::move(title);
    subtitle_ = std::move(subtitle);
    body_ = std::move(body);
    own_entry_ = kOwnText;
    history_.clear();
    go_to({});
}

void BriefingText::open_message(int entry) {
    open(message_text_title(entry), message_text_caption(entry), message_text_body(entry));
    own_entry_ = entry;
}

void BriefingText::go_to(Place place) {
    page_ = place.page;
    bar_ = {};
    bar_.first = place.first_line;
}

void BriefingText::draw(Rect area) {
    const bool own = page_ == kOwnText;
    const std::string_view body = own ? body_ : std::string_view(message_text_body(page_));
    const int title_width = draw_text(own ? title_.c_str() : message_text_title(page_), area.x, area.y + 3, Font::Gold);
    const std::string_view subtitle = own ? std::string_view(subtitle_) : "";
    if (title_width + text_width(subtitle, Font::Body) < area.width)
        draw_text_right(subtitle, area.x, area.y + 3, area.width, Font::Body);

    const int top = area.y + kHeadingHeight;
    const int rows = (area.height - kHeadingHeight) / kPanelTile;
    const int width = area.width - 2 * kTextMargin - kScrollBarWidth;
    view_.visible_lines = rows - 1;
    layout_rich_text(view_, body, 0, 0, width, true);
    const int bar_x = area.x + area.width - kScrollBarWidth;
    if (bar_.x != bar_x || bar_.y != top || bar_.total != view_.line_count)
        scrollbar_reinit(bar_, bar_x, top, rows * kPanelTile, view_.line_count, view_.visible_lines);

    draw_inset_panel(area.x, top, area.width / kPanelTile, rows);
    view_.first_line = bar_.first;
    layout_rich_text(view_, body, area.x + kTextMargin, top + kTextMargin, width, false);
    if (view_.line_count > view_.visible_lines) scrollbar_draw(bar_);
}

void BriefingText::handle_input() {
    scrollbar_handle_input(bar_);
    const auto target = link_at_mouse(view_);
    if (!target) return;
    if (history_.size() < kLongestHistory) history_.push_back({page_, bar_.first});
    go_to({*target, 0});
}

bool BriefingText::can_go_back() const {
    if (history_.empty()) return false;
    const int entry = page_ == kOwnText ? own_entry_ : page_;
    return entry == kOwnText || message_text_entry(entry).layout == kHelpLayout;
}

void BriefingText::go_back() {
    if (history_.empty()) return;
    go_to(history_.back());
    history_.pop_back();
}

}  // namespace orvo
