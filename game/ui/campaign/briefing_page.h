#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/scenario/goals/goal.h"
#include "game/shell/base/geometry.h"
#include "game/ui/kit/scroll_bar.h"
#include "game/ui/messages/rich_text.h"

// What the windows before, during and after a mission share.
namespace orvo {

constexpr int kGoalRowHeight = 20;

// The mark that says whether a goal is met, and its line, at the top-left corner of its row.
void draw_goal_row(std::string_view line, bool met, Point at, int width);
// The sunken box for the rows of the goal list; it says so when there are none.
void draw_goal_box(Point at, int columns);
int goal_box_height();
Point goal_row_corner(Point box, int row);

// A mission's text, which scrolls, and whose links lead to help pages and back.
class BriefingText {
public:
    void open(std::string title, std::string subtitle, std::string body);
    void open_message(int entry);
    void set_subtitle(std::string subtitle) { subtitle_ = std::move(subtitle); }

    // The title and the subtitle, and the body in a sunken box below them.
    void draw(Rect area);
    void handle_input();

    // Only a help page leaves the way back open; another kind of page may forbid it.
    bool can_go_back() const;
    void go_back();

private:
    static constexpr int kOwnText = -1;

    struct Place {
        int page = kOwnText;  // a message type
        int first_line = 0;
    };

    void go_to(Place place);

    std::string title_;
    std::string subtitle_;
    std::string body_;
    int own_entry_ = kOwnText;  // the message type the own text was taken from
    int page_ = kOwnText;
    std::vector<Place> history_;
    RichText view_;
    ScrollBar bar_;
};

}  // namespace orvo
