#include "game/ui/military/dispatch_window.h"

#include <algorithm>
#include <array>
#include <vector>

#include "game/figures/figure.h"
#include "game/myth/army/company.h"
#include "game/render/draw/sprites.h"
#include "game/scenario/events/event_kinds.h"
#include "game/scenario/events/event_list.h"
#include "game/scenario/events/event_messages.h"
#include "game/scenario/events/event_places.h"
#include "game/scenario/phrases/text_tokens.h"
#include "game/shell/base/mouse.h"
#include "game/shell/text/draw_text.h"
#include "game/ui/kit/button_text.h"
#include "game/ui/kit/list_box.h"
#include "game/ui/kit/message_box.h"
#include "game/ui/kit/panels.h"
#include "game/ui/military/dispatch_roster.h"
#include "game/ui/military/military_texts.h"

namespace orvo {

namespace {

using List = DispatchRoster::List;
using Row = DispatchRoster::Row;
using enum DispatchRoster::List;

// From the dialog origin.
constexpr Point kPanel{-30, -30};
constexpr int kPanelColumns = 37;
constexpr int kPanelRows = 34;
constexpr int kLeftX = 4;
constexpr int kLeftWidth = 272;
constexpr int kRightX = 290;
constexpr int kRightWidth = 240;
constexpr int kListsTop = kPanel.y + 84;
constexpr int kListsBottom = kPanel.y + 502;
constexpr Point kArrows{532, kPanel.y + 459};
constexpr int kRowPitch = 18;
constexpr int kCitiesShown = 2;
constexpr int kGoodButton = 4;

// Of TextGroup::Dispatch.
enum {
    kTitle,
    kConquest,
    kRaid,
    kDefence,
    kJointAttack,
    kCompaniesTitle,
    kWarshipsTitle,
    kHorsemenHead,
    kHeroesTitle,
    kHeroesHead,
    kGuardiansHead,
    kMenHead,
    kNone,
    kGoes,
    kHoplitesHead,
    kUnfit,
    kAbroad,
    kNoWarships,
    kFirstCaption,
    kLootWanted = 22,
    kAnyGood,
    kCitiesHead,
    kQuest,
};
// Of TextGroup::MessageBoxes.
enum { kNobodyChosen = 12, kSendForces = 14, kJoinAttack = 76, kGoToWar = 175 };

// Where the marks of a picked row go, from its left edge.
struct Marks {
    int word;
    int tick;
};

constexpr Marks kLeftMarks{201, 257};
constexpr Marks kRightMarks{163, 223};

// The parts of a row, from its left edge and top: a company of the player's own has its standard first.
struct CompanyColumns {
    int icon;
    int name;
    int members;
};
constexpr CompanyColumns kOwnCompany{32, 60, 173};
constexpr CompanyColumns kLentCompany{4, 34, 144};
constexpr int kStandardX = 8;
constexpr int kShipIconX = 8;
constexpr int kNameX = 34;  // of a ship, a hero or a city
constexpr int kIconDrop = 1;
constexpr int kTextDrop = 4;

class DispatchWindow final : public ScreenWindow {
public:
    int event_index = -1;
    DispatchRoster roster;
    int ally_top = 0;

    void open() override;
    void handle_input() override;
    void redraw() override;
    void draw() override;

    ScenarioEvent& event() const { return event_list.events[event_index]; }
    void close() const { open_screen(saved_screen_); }
    void send();
    void scroll(int rows);

private:
    Rect area(List list) const;
    void build_row_buttons();
    std::span<UiButton> shown_commands();
    void draw_lists() const;
    void draw_commands();

    ScreenId saved_screen_ = ScreenId::City;
    std::vector<UiButton> row_buttons_;  // the parameter is the index of the roster's row
    int hovered_row_ = 0;                // these two count from 1
    int hovered_command_ = 0;
} window;

void dispatch_cancel() {
    if (is_kind1_type9_subtype20_event(window.event())) mark_event_done(window.event());
    window.close();
}

void dispatch_on_answer() {
    if (message_box_answer) window.send();
}

void dispatch_check_and_send(const ScenarioEvent& quest) {
    if (const int objection = window.roster.quest_objection(quest)) {
        open_message_box(objection, nullptr, 1);
    } else if (event_has_choice(quest, ITEM_TROOPS) || event_has_choice(quest, ITEM_HERO)) {
        window.send();
    }
}

void dispatch_confirm() {
    const ScenarioEvent& event = window.event();
    if (event.kind == EVENT_GOD_QUEST) return dispatch_check_and_send(event);
    if (!window.roster.any_unit_picked()) return open_message_box(kNobodyChosen, nullptr, 1);
    text_city_a = event.city;
    text_city_b = event.rival_city;
    current_event_index = event.index;
    const int question = is_kind1_type9_subtype20_event(event) ? kGoToWar
                         : event.type == REQUEST_ATTACKS_RIVAL ? kJoinAttack
                                                               : kSendForces;
    open_message_box(question, dispatch_on_answer, 2);
}

void dispatch_choose_good() {
    ScenarioEvent& event = window.event();
    const WorldCity* victim = get_event_world_city(event);
    listbox_init();
    listbox.count = 0;
    for (int good = 1; victim && good <= ITEM_MONEY; ++good) {
        if (world_city_trades_good(*victim, good)) listbox.order[listbox.count++] = good;
    }
    if (listbox.count == 0) {
        event.loot_item = 0;
        return;
    }
    listbox.own_order = true;
    listbox.x = origin_x + kRightX;
    listbox.y = origin_y + 30;
    listbox.rows = 10;
    listbox.column_width = 150;
    listbox.text_group = TextGroup::Goods;
    listbox.text_remap = [](TextId label) { return label.index == 0 ? TextId{TextGroup::Dispatch, kAnyGood} : label; };
    listbox_open_list(picker_target(event.loot_item));
}

UiButton commands[] = {
    {5, 480, 125, 500, dispatch_cancel},
    {153, 480, 273, 500, [] { window.roster.dispatch_select_all(); }},
    {290, 480, 410, 500, [] { window.roster.dispatch_clear_all(); }},
    {409, 480, 529, 500, dispatch_confirm},
    {346, 5, 486, 25, dispatch_choose_good},
};

UiImageButton arrows[] = {{0, 0, ImageGroup::SmallArrowUp, 17, [] { window.scroll(-1); }},
                          {0, 21, ImageGroup::SmallArrowDown, 17, [] { window.scroll(1); }}};

void write(int text, int x, int y, Font font) {
    draw_text_id(TextGroup::Dispatch, text, origin_x + x, origin_y + y, font);
}

void write_above(int text, Rect area, int height) {
    draw_text_id_centered(TextGroup::Dispatch, text, origin_x + area.x, origin_y + area.y - height, area.width,
                          Font::Body);
}

int description_of(const ScenarioEvent& event) {
    if (event.kind == EVENT_GOD_QUEST) return kQuest;
    if (event.has(EVENT_FLAG_RAID)) return kRaid;
    if (is_kind1_type9_subtype20_event(event)) return kConquest;
    return event.type == REQUEST_ATTACKS_RIVAL ? kJointAttack : kDefence;
}

void draw_company(int id, Point at, bool own, Font font) {
    const Company& company = companies[id];
    const CompanyColumns& columns = own ? kOwnCompany : kLentCompany;
    if (own) draw_image(ImageGroup::CompanyStandards, company.name_index, at.x + kStandardX, at.y + kIconDrop);
    draw_image(ImageGroup::UnitIcons, company_kind_icon(id), at.x + columns.icon, at.y + kIconDrop);
    draw_text_id(TextGroup::Military, company.name_index, at.x + columns.name, at.y + kTextDrop, font);
    draw_number(company.member_count, 0, "", at.x + columns.members, at.y + kTextDrop, font);
}

void draw_warship(const Row& row, Point at, Font font) {
    draw_image(ImageGroup::UnitIcons, kTriremeIcon, at.x + kShipIconX, at.y + kIconDrop);
    draw_text_id(TextGroup::MilitaryPage, warship_health_text(row.unit), at.x + kNameX, at.y + kTextDrop, font);
    if (row.picked) return;
    const TextId status = is_nearly_sunk(row.unit)
                              ? TextId{TextGroup::Dispatch, kUnfit}
                              : TextId{TextGroup::MilitaryPage, warship_status_text(figures[row.unit].agent_for).text};
    if (status.index >= 0) draw_text_id(status.group, status.index, at.x + kRightMarks.word, at.y + kTextDrop, font);
}

void draw_row(const Row& row, Point at) {
    const bool abroad = DispatchRoster::is_abroad(row);
    const Font font = row.picked ? Font::PanelHeading : abroad ? Font::PanelWarning : Font::Panel;
    const bool left = row.list == Horsemen || row.list == Hoplites;
    switch (row.list) {
        case Warships: draw_warship(row, at, font); break;
        case Heroes:
            draw_text_id(TextGroup::Heroes, figures[row.unit].kind, at.x + kNameX, at.y + kTextDrop, font);
            break;
        case AlliedCities:
            draw_text_id(TextGroup::CityNames, world_cities[row.unit].name, at.x + kNameX, at.y + kTextDrop, font);
            break;
        default: draw_company(row.unit, at, left, font);
    }
    const Marks marks = left ? kLeftMarks : kRightMarks;
    if (row.picked) draw_image(ImageGroup::CheckMark, 0, at.x + marks.tick, at.y + kIconDrop);
    if (row.picked || (abroad && row.list != Warships)) {
        draw_text_id(TextGroup::Dispatch, row.picked ? kGoes : kAbroad, at.x + marks.word, at.y + kTextDrop, font);
    }
}

// The horsemen take what room they need, and the hoplites the rest of the column.
Rect DispatchWindow::area(List list) const {
    const auto whole_tiles = [](int pixels) { return pixels / kPanelTile * kPanelTile; };
    const bool room_to_spare = roster.count(Hoplites) < kPlayerCompanies.size();
    const int horse_rows = std::max<int>(roster.count(Horsemen), room_to_spare);
    constexpr int kLeftColumnRoom = 393;  // for both lists and the heading between them
    constexpr int kHorsemenFrame = 33;    // the list's frame, beyond its rows
    // The lists of the right-hand column, each below the last.
    constexpr Rect kWarshipsArea{kRightX, kListsTop, kRightWidth, 144};
    constexpr Rect kHeroesArea{kRightX, kPanel.y + 258, kRightWidth, 80};
    constexpr Rect kGuardiansArea{kRightX, kPanel.y + 340, kRightWidth, 96};
    constexpr Rect kCitiesArea{kRightX, kPanel.y + 438, kRightWidth, 64};
    const int hoplite_height = whole_tiles(kLeftColumnRoom - horse_rows * kRowPitch);
    switch (list) {
        case Horsemen: return {kLeftX, kListsTop, kLeftWidth, whole_tiles(horse_rows * kRowPitch + kHorsemenFrame)};
        case Hoplites: return {kLeftX, kListsBottom - hoplite_height, kLeftWidth, hoplite_height};
        case Warships: return kWarshipsArea;
        case Heroes: return kHeroesArea;
        case Guardians: return kGuardiansArea;
        default: return kCitiesArea;
    }
}

void DispatchWindow::build_row_buttons() {
    row_buttons_.clear();
    std::array<int, DispatchRoster::kListCount> next_line{};
    next_line[AlliedCities] = -ally_top;
    for (int index = 0; index < std::ssize(roster.rows()); ++index) {
        const List list = roster.rows()[index].list;
        const int line = next_line[list]++;
        if (list == AlliedCities && (line < 0 || line >= kCitiesShown)) continue;
        const Rect box = area(list);
        const int top = box.y + kRowPitch * (list == Warships ? line : line + 1);  // below the list's head
        row_buttons_.push_back({box.x, top, box.x + box.width - 3, top + kRowPitch - 1,
                                [] { window.roster.dispatch_toggle_row(window.roster.rows()[widget_param]); }, index});
    }
}

std::span<UiButton> DispatchWindow::shown_commands() {
    return std::span(commands).first(kGoodButton + event().has(EVENT_FLAG_RAID));
}

void DispatchWindow::open() {
    if (!get_event(event_index)) return;
    roster = DispatchRoster(event());
    ally_top = hovered_row_ = hovered_command_ = 0;
    build_row_buttons();
    // A message box is gone once answered, and the window must not come back to itself, else it could never close.
    if (current_screen != ScreenId::MilitaryDispatch) {
        saved_screen_ = current_screen == ScreenId::MessageBox ? ScreenId::City : current_screen;
    }
    set_screen_after_message_box(ScreenId::MilitaryDispatch);
    open_screen(ScreenId::MilitaryDispatch);
}

void DispatchWindow::send() {
    roster.dispatch_send(event());
    set_screen_after_message_box(saved_screen_);
    close();
}

void DispatchWindow::scroll(int rows) {
    ally_top = std::clamp(ally_top + rows, 0, std::max(roster.count(AlliedCities) - kCitiesShown, 0));
    build_row_buttons();
}

void DispatchWindow::handle_input() {
    if (mouse.right_released) return dispatch_cancel();
    hovered_row_ = button_index_at_mouse(origin_x, origin_y, row_buttons_);
    hovered_command_ = button_index_at_mouse(origin_x, origin_y, shown_commands());
    if (dispatch_button_click(origin_x, origin_y, shown_commands())) return;
    if (dispatch_button_click(origin_x, origin_y, row_buttons_)) return;
    if (roster.count(AlliedCities) > kCitiesShown)
        process_image_buttons(origin_x + kArrows.x, origin_y + kArrows.y, arrows);
}

void DispatchWindow::redraw() {
    draw_framed_panel(origin_x + kPanel.x, origin_y + kPanel.y, kPanelColumns, kPanelRows);
}

void DispatchWindow::draw_lists() const {
    struct Heads {
        int title;
        int head;
        int men_x;
    };
    constexpr Heads kHeads[] = {
        {kCompaniesTitle, kHorsemenHead, 166}, {-1, kHoplitesHead, 166},  {kWarshipsTitle, -1, 0},
        {kHeroesTitle, kHeroesHead, 0},        {-1, kGuardiansHead, 136}, {-1, kCitiesHead, 0}};
    for (const List list : {Horsemen, Hoplites, Warships, Heroes, Guardians, AlliedCities}) {
        if (list == AlliedCities && !roster.ally_cities_allowed()) continue;
        const Rect box = area(list);
        const Heads& heads = kHeads[list];
        draw_inset_panel(origin_x + box.x, origin_y + box.y, box.width / kPanelTile, box.height / kPanelTile);
        if (heads.title >= 0) write_above(heads.title, box, kRowPitch);
        if (heads.head >= 0) write(heads.head, box.x + 9, box.y + 6, Font::PanelHeading);
        if (heads.men_x > 0) write(kMenHead, box.x + heads.men_x, box.y + 6, Font::PanelHeading);
        if (roster.count(list) == 0 && box.height > 2 * kPanelTile)
            write(kNone, box.x + 9, box.y + 29, Font::PanelHeading);
        if (list == Warships && !roster.warships_allowed()) {
            write(kNoWarships, box.x + 9, box.y + box.height - kRowPitch, Font::PanelHeading);
        }
    }
}

void DispatchWindow::draw_commands() {
    for (const UiButton& button : shown_commands()) {
        const int index = &button - commands;
        TextId caption{TextGroup::Dispatch, kFirstCaption + index};
        if (index == kGoodButton) {
            write_above(kLootWanted, {button.x1, button.y1, button.width(), button.height()}, 20);
            caption =
                event().loot_item ? TextId{TextGroup::Goods, event().loot_item} : TextId{TextGroup::Dispatch, kAnyGood};
        }
        draw_button_frame(button, hovered_command_ == index + 1);
        draw_text_id_centered_in_rect(caption.group, caption.index, button, Font::PanelGood, 0, 0, 3);
    }
}

void DispatchWindow::draw() {
    redraw();  // texts and frames are drawn over it anew
    write(kTitle, kLeftX, kPanel.y + 16, Font::Large);
    if (get_event_world_city(event())) {
        const MessageContext context = event_message_context(event(), kNoPhrase, kNoPhrase, kNoPhrase);
        const char* description = text_get(TextGroup::Dispatch, description_of(event()));
        draw_text(substitute_text_tokens_with(description, context, kShortTextSize), origin_x + kLeftX,
                  origin_y + kPanel.y + 51, Font::Body);
    }
    draw_lists();
    draw_commands();
    for (const UiButton& button : row_buttons_) {
        const Row& row = roster.rows()[button.param];
        if (row.list == AlliedCities && !roster.ally_cities_allowed()) continue;
        const bool hovered = &button - row_buttons_.data() == hovered_row_ - 1;
        if (hovered && roster.dispatch_row_allowed(row)) draw_button_frame(button, true);
        draw_row(row, dialog_origin() + Point{button.x1, button.y1});
    }
    if (roster.ally_cities_allowed() && roster.count(AlliedCities) > kCitiesShown)
        draw_image_buttons(origin_x + kArrows.x, origin_y + kArrows.y, arrows);
}

}  // namespace

ScreenWindow& get_dispatch_window() { return window; }

void open_dispatch_window(int event) {
    window.event_index = event;
    window.open();
}

}  // namespace orvo
