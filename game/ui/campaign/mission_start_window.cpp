#include "game/scenario/events/event_list.h"
#include "game/scenario/goals/goal_sets.h"
#include "game/scenario/goals/goal_texts.h"
#include "game/shell/base/hooks/sound.h"
#include "game/shell/base/settings.h"
#include "game/shell/text/draw_text.h"
#include "game/ui/campaign/briefing_page.h"
#include "game/ui/campaign/mission_flow.h"
#include "game/ui/campaign/mission_windows.h"
#include "game/ui/dialogs/options.h"
#include "game/ui/front_end/page.h"
#include "game/ui/kit/panels.h"

namespace orvo {
namespace {

constexpr TextId kGoalsHeading{TextGroup::Editor, 276};
constexpr TextId kDifficultyLabel{TextGroup::Editor, 219};
constexpr TextId kBeginLabel{TextGroup::MissionEnd, 5};

constexpr int kColumns = 40;
constexpr int kInnerColumns = kColumns - 3;
constexpr int kInnerWidth = kInnerColumns * kPanelTile;
constexpr int kMargin = 24;
constexpr int kBottomLine = 420;

enum DifficultyChange { kRaise = 0, kLower = 1 };

BriefingText text;

UiImageButton difficulty_arrows[] = {
    {104, kBottomLine + 4, ImageGroup::SmallArrowDown, 17, change_difficulty, kLower},
    {226, kBottomLine + 4, ImageGroup::SmallArrowUp, 17, change_difficulty, kRaise},
};
UiTextButton begin_button[] = {ok_button(577, kBottomLine, confirm_briefing)};

Point corner() { return dialog_origin() + Point{0, 8}; }

class MissionStartWindow final : public ScreenWindow {
public:
    void show(const EpisodeRecord& mission) {
        mission_ = mission;
        open();
    }

    void open() override {
        open_screen(ScreenId::GoalsWindow);
        text.open_message(get_briefing_message_entry(mission_));
        show_mission_goals(settings.campaign_episode);
        // The events are still those of the mission before.
        event_list_init();
        // The city on hand is still the last mission's, so none of its figures may tick a goal of this one. Nothing
        // is reached yet, and a time limit is kept until its years have run out.
        goal_list.met.fill(false);
        for (int i = 0; i < goal_list.size(); ++i) goal_list.met[i] = goal_list.goals[i].kind == GOAL_TIME_LIMIT;
        play_mission_music(MissionMusic::Intro);
    }

    void redraw() override { draw_frontend_background(FrontendPicture::Briefing); }

    void draw() override {
        const auto [x, y] = corner();
        draw_framed_panel(x, y, kColumns, 29);
        draw_text(text_get(kGoalsHeading), x + kMargin, y + 46, Font::Gold);
        const Point box{x + kMargin, y + 64};
        draw_goal_box(box, kInnerColumns);
        for (int i = 0; i < goal_list.size(); ++i) {
            draw_goal_row(goal_briefing_line(goal_list.goals[i], mission_), goal_list.met[i], goal_row_corner(box, i),
                          kInnerWidth - kMargin);
        }
        const int text_top = box.y + goal_box_height() + 8;
        text.draw({box.x, text_top, kInnerWidth, y + kBottomLine - text_top});
        draw_bottom_line(x, y);
    }

    void handle_input() override {
        const auto [x, y] = corner();
        if (take_text_confirmation()) return confirm_briefing();
        if (answer_buttons_input({x, y}, begin_button) || process_image_buttons(x, y, difficulty_arrows)) return;
        text.handle_input();
    }

private:
    static void draw_bottom_line(int x, int y) {
        const int line = y + kBottomLine + 6;
        draw_text(text_get(kDifficultyLabel), x + kMargin, line, Font::Body);
        draw_text_id_centered(TextGroup::Difficulty, settings.difficulty + 1, x + 121, line, 105, Font::Gold);
        draw_image_buttons(x, y, difficulty_arrows);
        draw_text_right(text_get(kBeginLabel), x + 380, line, 190, Font::Body);
        draw_answer_buttons({x, y}, begin_button);
    }

    EpisodeRecord mission_{};
};

MissionStartWindow window;

}  // namespace

ScreenWindow& get_mission_start_window() { return window; }

void open_briefing(const EpisodeRecord& mission) { window.show(mission); }

}  // namespace orvo
