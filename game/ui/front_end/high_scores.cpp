#include "game/ui/front_end/high_scores.h"

#include <algorithm>
#include "game/scenario/campaign/high_scores.h"

#include "game/render/draw/sprites.h"
#include "game/shell/base/fixed_text.h"
#include "game/shell/base/mouse.h"
#include "game/shell/base/screen.h"
#include "game/shell/text/draw_text.h"
#include "game/ui/front_end/page.h"
#include "game/ui/kit/panels.h"

namespace orvo {
namespace {

constexpr int kRows = 20;
constexpr int kRowHeight = 16;
constexpr int kMissionX = 48;
constexpr int kMissionHeadingX = 80;  // the other headings stand over their columns
constexpr int kPlayerX = 224;
constexpr int kDifficultyX = 368;
constexpr int kScoreX = 512;

enum Text { TEXT_TITLE = 0, TEXT_FIRST_HEADING = 1, TEXT_WON_BY = 5, TEXT_NO_RESULTS = 6 };
constexpr TextId kRightClickHint{TextGroup::Hints, 1};

// The thumb runs in a narrow sunken track to the right of the rows.
constexpr Point kTrackCorner = {579, 123};
constexpr int kTrackColumns = 2;
constexpr int kTrackRows = 19;
constexpr int kThumbX = 584;
constexpr int kThumbTop = 130;
constexpr int kThumbTravel = 257;
constexpr int kDragLeft = 568;
constexpr int kDragRight = 600;
constexpr int kDragTop = 128;
constexpr int kDragBottom = 401;

// The kit's arrows stand at the ends of the track, as on a scroll bar; they keep stepping while held.
constexpr int kArrowX = kTrackCorner.x - 2;
constexpr int kArrowHeight = 26;
constexpr int kUpArrowY = kTrackCorner.y - kArrowHeight;
constexpr int kDownArrowY = kTrackCorner.y + kTrackRows * kPanelTile;

constexpr UiTextButton scroll_arrow(int y, int image, Handler on_click) {
    UiTextButton arrow = answer_button(kArrowX, y, image, on_click);
    arrow.kind = TextButtonKind::Repeating;
    return arrow;
}

UiTextButton arrows[] = {scroll_arrow(kUpArrowY, kUpArrowImage, [] { scroll_high_scores(false); }),
                         scroll_arrow(kDownArrowY, kDownArrowImage, [] { scroll_high_scores(true); })};

// A change of the first row draws the list again, with whatever the screen shows around it.
constexpr int kListRedraw = 2;

int first = 0;  // the index of the first entry shown

bool scrolls() { return high_scores.count > kRows; }

int thumb_percent() {
    if (first <= 0) return 0;
    if (first + kRows >= high_scores.count) return 100;
    return first * 100 / (high_scores.count - kRows);
}

void draw_entry(const HighScoreEntry& entry, int y) {
    draw_text_id(TextGroup::MissionNumbers, entry.mission_index + 1, origin_x + kMissionX, y, Font::Body);
    const int gap = draw_text_id(TextGroup::HighScores, TEXT_WON_BY, origin_x + kPlayerX, y, Font::Body);
    const auto name = clip_text(text_of(entry.player_name), kDifficultyX - kPlayerX - gap, Font::Body);
    draw_text(name, origin_x + kPlayerX + gap, y, Font::Body);
    draw_text_id(TextGroup::Difficulty, entry.mission_difficulty + 1, origin_x + kDifficultyX, y, Font::Body);
    draw_number(entry.score, 0, "", origin_x + kScoreX, y, Font::Body);
}

void draw_entries() {
    const int top = origin_y + 104;
    if (high_scores.count == 0)
        draw_text_id(TextGroup::HighScores, TEXT_NO_RESULTS, origin_x + kMissionX, top, Font::Body);
    int row = 0;
    for (int index = std::max(first, 0); index < high_scores.entries.size() && row < kRows; ++index) {
        const HighScoreEntry& entry = high_scores.entries[index];
        if (!entry.in_use) continue;
        draw_entry(entry, top + row * kRowHeight);
        ++row;
    }
}

}  // namespace

void scroll_high_scores(bool down) {
    if (!scrolls()) return;
    const int before = first;
    if (!down && first > 0) --first;
    if (down && first + kRows < high_scores.count) ++first;
    if (first != before) redraw_request = kListRedraw;
}

void high_scores_scroll_input() {
    if (!scrolls()) return;
    const Point at = mouse.position() - dialog_origin();
    const bool on_track = at.x >= kDragLeft && at.x <= kDragRight && at.y >= kDragTop && at.y <= kDragBottom;
    if (!mouse.left_held || !on_track) return;
    const int before = first;
    first = (high_scores.count - kRows) * (std::min(at.y - kDragTop, kThumbTravel) * 100 / kThumbTravel) / 100;
    if (first != before) redraw_request = kListRedraw;
}

void open_high_scores() {
    load_high_scores();
    first = 0;
    open_screen(ScreenId::HighScores);
}

void redraw_high_scores() { draw_high_scores(); }

void draw_high_scores() {
    const auto [x, y] = dialog_origin();
    draw_framed_panel(x, y, 40, 30);
    draw_inset_panel(x + 32, y + 96, 34, 22);
    draw_text_id_centered(TextGroup::HighScores, TEXT_TITLE, x + 20, y + 32, 608, Font::Large);
    draw_inset_panel(x + kTrackCorner.x, y + kTrackCorner.y, kTrackColumns, kTrackRows);
    int heading = TEXT_FIRST_HEADING;
    for (const int column : {kMissionHeadingX, kPlayerX, kDifficultyX, kScoreX})
        draw_text_id(TextGroup::HighScores, heading++, x + column, y + 80, Font::Gold);
    draw_entries();
    draw_answer_buttons({x, y}, arrows);
    draw_sprite(first_image(ImageGroup::ScrollThumb), x + kThumbX,
                y + kThumbTop + thumb_percent() * kThumbTravel / 100);
    draw_text_centered(text_get(kRightClickHint), x + 20, y + 452, 608, Font::Body);
}

void high_scores_input() {
    if (mouse.right_released) return open_screen(ScreenId::MainMenu);
    if (answer_buttons_input(dialog_origin(), arrows)) return;
    high_scores_scroll_input();
}

}  // namespace orvo
