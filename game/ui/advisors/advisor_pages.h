#pragma once

#include <vector>

#include <string_view>

#include "game/shell/text/draw_text.h"

// The pages of the advisor window, and what they draw with. Positions count from the corner of the page's panel.

namespace orvo {

struct AdvisorPanel {
    Point corner;
    int columns = 0;
    int rows = 0;
    TextGroup group = TextGroup::None;  // of the page's texts

    int width() const;

    // These take an entry of the page's group. The result is the x at which more text may follow.
    int text(int entry, int x, int y, Font font = Font::Body) const;
    void centred(int entry, int x, int y, int width, Font font = Font::Body) const;
    void title(int entry) const { text(entry, 30, 12, Font::Large); }

    int write(std::string_view text, int x, int y, Font font = Font::Body) const;
    // A number has a gap in front and a space behind; `entry`, when given, follows the space in the same run.
    int number(int value, int x, int y, Font font = Font::Body, int entry = -1) const;
    void inset(int x, int y, int columns, int rows) const;
};

// Values of `hovered_text_button` on the advisor screen; the tooltips explain each one.
enum AdvisorTip {
    ADVISOR_TIP_HELP = 10,
    ADVISOR_TIP_CLOSE,
    ADVISOR_TIP_PRIORITY,
    ADVISOR_TIP_INDUSTRY,
    ADVISOR_TIP_GRAPH,
    ADVISOR_TIP_HERO,
};

void draw_labour_advisor(const AdvisorPanel& panel);
void advisor_labour_input(const AdvisorPanel& panel);
void change_labour_priority(int row, int step);

void draw_population_advisor(const AdvisorPanel& panel);
void advisor_population_input(const AdvisorPanel& panel);
// The frame of the page's button, lit while the mouse is on it.
void draw_population_graph_button(const AdvisorPanel& panel);
// The value at the top of a graph whose highest bar is `most`.
int choose_graph_scale(int most);

void draw_safety_advisor(const AdvisorPanel& panel);
void draw_food_advisor(const AdvisorPanel& panel);
// The entry of TextGroup::FoodPage that heads the producers of a food, one or many.
int food_producer_text(int good);
void draw_culture_advisor(const AdvisorPanel& panel);
void draw_finance_advisor(const AdvisorPanel& panel);

int mythology_advisor_rows();
void draw_mythology_advisor(const AdvisorPanel& panel);
void advisor_myth_page_input(const AdvisorPanel& panel);
// What a row of the mythology lists stands for, on the advisor's page and the overseer's; rows count from 1.
enum MythRowKind { kGodRow, kSanctuaryRow, kHostileGodRow, kMonsterRow, kHeroRow };
// Centres the city view on it, closing the advisor window; nothing when there is nothing to go to. The one handler
// of both pages' rows.
void locate_myth_row(int row, int kind);
// The gods with a standing sanctuary, in god order, as many as the scenario lists.
std::vector<int> myth_sanctuary_gods();
// The figure of a hostile god at an active position, or 0.
int myth_hostile_god_figure(int god);
// The figure of a live hostile monster of the kind, or 0.
int myth_hostile_monster_figure(int kind);

}  // namespace orvo
