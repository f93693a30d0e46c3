// The pages of the sanctuaries, the palace and the heroes' halls.

#include "game/economy/buildings/statistics.h"
#include "game/economy/models.h"
#include "game/economy/percent.h"
#include "game/myth/gods/god.h"
#include "game/myth/heroes/hero.h"
#include "game/scenario/phrases/text_tokens.h"
#include "game/ui/advisors/advisor_window.h"
#include "game/ui/info/hero_requirements.h"
#include "game/ui/info/info_pages.h"

namespace orvo {
namespace {

constexpr int kComplete = 100;
constexpr int kParagraphGap = 16;

// --- A sanctuary that is being built ---

// Entries of TextGroup::Construction.
enum ConstructionText {
    kNoGuild,
    kNobodyAtWork,
    kConstructionTitle,
    kShortOfTimber,
    kShortOfSculpture,
    kShortOfMarble,
    kFirstWork,
    kProgress = 10,
    kStillNeeds,
    kMarbleNeeded,  // each with its plural
    kTimberNeeded = 14,
    kSculptureNeeded = 16,
    kAllDelivered = 18,
};

struct Material {
    GoodType good;
    int MonumentSummary::*missing;
    ConstructionText short_of;
    ConstructionText needed;
};

constexpr Material kMaterials[] = {
    {GOOD_MARBLE, &MonumentSummary::marble_missing, kShortOfMarble, kMarbleNeeded},
    {GOOD_TIMBER, &MonumentSummary::timber_missing, kShortOfTimber, kTimberNeeded},
    {GOOD_SCULPTURE, &MonumentSummary::sculpture_missing, kShortOfSculpture, kSculptureNeeded},
};

std::string construction_text(int entry) { return substitute_text_tokens(text_get(TextGroup::Construction, entry)); }

// The sanctuary pages write from this x, wrapped in the page's width less this much.
constexpr int kSanctuaryX = 20;
constexpr int kSanctuaryWrapCut = 30;
constexpr int kSanctuaryTitleRow = 10;
int sanctuary_wrap_width() { return page_width() - kSanctuaryWrapCut; }

// The result is the row below the text.
int sanctuary_paragraph(std::string_view text, int y, Font font = Font::Body) {
    draw_text_wrapped(text, info.corner.x + kSanctuaryX, info.corner.y + y, sanctuary_wrap_width(), font);
    return y + text_pen.height;
}

// A status line at (x, y); the result is the row below it.
int draw_text_at(const Status& status, int x, int y) {
    draw_text_wrapped(text_get(status.text), info.corner.x + x, info.corner.y + y, sanctuary_wrap_width(), status.font);
    return y + text_pen.height;
}

// Each line of the construction page and the one under it.
int construction_line(int entry, int y) { return sanctuary_paragraph(construction_text(entry), y) + kParagraphGap; }

int draw_hindrances(int y) {
    if (const Status road = road_status(); road.holds) {
        y = sanctuary_paragraph(text_get(road.text), y, road.font) + kParagraphGap;
    }
    if (type_count[BUILD_CONSTRUCTION_GUILD] == 0) return construction_line(kNoGuild, y);
    if (info.monument.parts_in_work == 0) return construction_line(kNobodyAtWork, y);
    for (const Material& material : kMaterials) {
        const int stock = city.stock_in_storehouses[material.good] + city.stock_in_trade_buildings[material.good];
        if (stock < kBayCapacity && info.monument.*material.missing > 0) y = construction_line(material.short_of, y);
    }
    return y;
}

void draw_missing_materials(int y) {
    const MonumentSummary& work = info.monument;
    int loads[std::size(kMaterials)];
    bool lacks_any = false;
    for (std::size_t i = 0; i < std::size(kMaterials); ++i) {
        loads[i] = divide_up(work.*kMaterials[i].missing, load_size(kMaterials[i].good));
        lacks_any |= loads[i] > 0;
    }
    if (!lacks_any) {
        construction_line(kAllDelivered, y);
        return;
    }
    y = construction_line(kStillNeeds, y);
    for (std::size_t i = 0; i < std::size(kMaterials); ++i) {
        if (loads[i] <= 0) continue;
        text_warning_amount = loads[i];
        y = construction_line(kMaterials[i].needed + (loads[i] > 1), y);
    }
}

void draw_construction_page() {
    text_percent_complete = info.monument.percent;
    draw_framed_panel(info.corner.x, info.corner.y, info.width, info.height);
    sanctuary_paragraph(construction_text(kConstructionTitle), kSanctuaryTitleRow, Font::Large);
    constexpr int kFirstLineRow = 66;
    int y = draw_hindrances(kFirstLineRow);
    if (info.monument.parts_in_work > 0) {
        const bool known = info.monument.category >= WORK_FLOOR && info.monument.category <= WORK_SCULPTURE;
        const int work = known ? info.monument.category : WORK_FLOOR;
        y = construction_line(kFirstWork + work - WORK_FLOOR, y);
        y = construction_line(kProgress, y);
    }
    draw_missing_materials(y);
}

// --- A finished sanctuary ---

// Entries of TextGroup::Sanctuary. From kPrayer to kThirdDescription each is the first of twelve, by god.
enum SanctuaryText {
    kUnstaffed = 0,
    kPriestsOut = 6,
    kNoOfferings = 7,
    kFreshOffering = 9,
    kPrayer = 10,
    kGranted = 22,
    kPending = 34,
    kRefused = 46,
    kFirstDescription = 58,
    kSecondDescription = 70,
    kThirdDescription = 82,
    kContent = 94,
    kAskOracle = 95,
    kOracleRests = 96,
};

constexpr int kFreshOfferingLevel = 19;

int shown_god() { return monument_god_index(info.building); }
TextId sanctuary_text(int entry) { return {TextGroup::Sanctuary, entry}; }
const char* god_text(SanctuaryText first) { return text_get(sanctuary_text(first + shown_god())); }

void use_god_power() {
    const int god = shown_god();
    const bool heard = info.shown().offering_level != 0 && god_power_ready(god);
    if (heard) god_call_power(god, true, false);
    info.answer = !heard                    ? PrayerAnswer::Refused
                  : gods[god].power_pending ? PrayerAnswer::Pending
                                            : PrayerAnswer::Granted;
    request_redraw();
}

void ask_god_favour() {
    const int god = shown_god();
    if (!god_oracle_consult(god, true, true)) return;
    close_advisor_window();
    god_oracle_consult(god, true, false);
}

// The two buttons' areas, from this corner; each label stands a little in and down from its area's corner.
constexpr Point kSanctuaryButtonCorner{75, 200};
constexpr int kButtonLabelX = 85;
constexpr int kButtonLabelDrop = 8;
UiButton sanctuary_buttons[] = {{0, 140, 300, 170, use_god_power}, {0, 40, 300, 70, ask_god_favour}};

// What keeps the sanctuary from its rites, and hides its buttons.
Status sanctuary_trouble() {
    const bool needs_workers = workers_needed(info.shown()) > 0;
    return first_status({road_status(), needs_workers ? unstaffed_status(sanctuary_text(kUnstaffed)) : Status{}});
}

int sanctuary_button_count() {
    if (info.monument.percent < kComplete || sanctuary_trouble().holds) return 0;
    const int god = shown_god();
    if (god < 0) return 1;
    return (god == GOD_ORVO || god == GOD_APOLLO) && god_sanctuary_complete(god) ? 2 : 1;
}

// The road line stands lower than the staffing lines.
constexpr int kRoadRow = 75;
constexpr int kStaffingX = 32;
constexpr int kStaffingRow = 50;

// The staffing lines from full staff down to a quarter; the last is a warning.
Status sanctuary_staffing() {
    const Building& sanctuary = info.shown();
    if (workers_needed(sanctuary) <= 0) return {};
    if (sanctuary.employees < 1) return unstaffed_status(sanctuary_text(kUnstaffed));
    constexpr int kBands[] = {75, 50, 25};
    const int percent = info.staffing_percent;
    if (percent >= kComplete) return {};
    int band = 0;
    while (band < static_cast<int>(std::size(kBands)) && percent < kBands[band]) ++band;
    return {true, sanctuary_text(kUnstaffed + 1 + band), band == std::size(kBands) ? Font::Warning : Font::Body};
}

// Shown when neither the road nor the staff has anything to say.
TextId sanctuary_mood() {
    const Building& sanctuary = info.shown();
    if (!god_sanctuary_active(shown_god())) return sanctuary_text(kNoOfferings);
    if (sanctuary.priests_out > 0) return sanctuary_text(kPriestsOut);
    if (sanctuary.offering_level >= kFreshOfferingLevel) return sanctuary_text(kFreshOffering);
    return sanctuary_text(kContent);
}

// The result is the row below the last line drawn.
int draw_sanctuary_status() {
    if (const Status road = road_status(); road.holds) return draw_text_at(road, kStaffingX, kRoadRow);
    if (const Status staffing = sanctuary_staffing(); staffing.holds) {
        return draw_text_at(staffing, kStaffingX, kStaffingRow);
    }
    return draw_text_at({true, sanctuary_mood(), Font::Warning}, kSanctuaryX, kStaffingRow);
}

void draw_prayer_answer() {
    constexpr int kRow = 295;
    switch (info.answer) {
        case PrayerAnswer::None: break;
        case PrayerAnswer::Pending: sanctuary_paragraph(god_text(kPending), kRow); break;
        case PrayerAnswer::Granted: sanctuary_paragraph(god_text(kGranted), kRow); break;
        case PrayerAnswer::Refused: sanctuary_paragraph(god_text(kRefused), kRow); break;
    }
}

void draw_sanctuary_button(const UiButton& area, std::string_view label, int hover) {
    const Point at = info.corner + kSanctuaryButtonCorner;
    draw_colour_box(at.x + area.x1, at.y + area.y1, area.width(), area.height(), info.hovered == hover);
    draw_text_wrapped(label, info.corner.x + kButtonLabelX, at.y + area.y1 + kButtonLabelDrop, sanctuary_wrap_width(),
                      Font::Body);
}

// --- The heroes' halls ---

// Entries of TextGroup::Heroes.
enum HallText { kFirstHallName = 6, kAskedHead = 55, kHadHead = 56 };

void summon_shown_hero() {
    summon_hero(info.shown().sub_type);
    request_redraw();
}

UiButton summon_button[] = {{0, 0, kSummonButtonWidth, kSummonButtonHeight, summon_shown_hero}};

// From the page's bottom left.
constexpr Point kSummonButtonOffset{48, 38};

Point summon_button_corner() { return {kSummonButtonOffset.x, page_height() - kSummonButtonOffset.y}; }

// Below the title.
constexpr int kFirstLineRow = 50;

}  // namespace

void draw_sanctuary_page() {
    if (info.monument.percent < kComplete) return draw_construction_page();
    draw_framed_panel(info.corner.x, info.corner.y, info.width, info.height);
    draw_text_centered(building_name(info.shown().type), info.corner.x + kSanctuaryX,
                       info.corner.y + kSanctuaryTitleRow, sanctuary_wrap_width(), Font::Large);
    constexpr int kEmploymentFromBottom = 108;
    const int y = draw_sanctuary_status() + kParagraphGap;
    sanctuary_paragraph(words({god_text(kFirstDescription), god_text(kSecondDescription), god_text(kThirdDescription)}),
                        y);
    draw_prayer_answer();
    draw_employment_panel(page_height() - kEmploymentFromBottom);

    const int buttons = sanctuary_button_count();
    if (buttons >= 1) draw_sanctuary_button(sanctuary_buttons[0], god_text(kPrayer), 1);
    if (buttons < 2) return;
    const bool awake = god_oracle_consult(shown_god(), true, true);
    draw_sanctuary_button(sanctuary_buttons[1], text_get(sanctuary_text(awake ? kAskOracle : kOracleRests)),
                          awake ? 2 : -1);
}

bool sanctuary_page_input() {
    return page_buttons_input(kSanctuaryButtonCorner.x, kSanctuaryButtonCorner.y,
                              std::span(sanctuary_buttons).first(sanctuary_button_count()));
}

void draw_palace_page() {
    enum { kDescription = 1, kOnFire = 14, kCursed, kBlessed };
    constexpr TextGroup group = TextGroup::Palace;
    draw_page(building_name(BUILD_PALACE));
    constexpr int kStatusRow = 105;
    page_paragraph({group, kDescription}, kFirstLineRow);
    draw_status(first_status({fire_status({group, kOnFire}), road_status(), curse_status({group, kCursed}),
                              blessing_status({group, kBlessed})}),
                kStatusRow);
}

void draw_heroes_hall_page() {
    // The hall's state, the bar under it, and the two headings of the list of requirements.
    constexpr int kStateRow = 38;
    constexpr int kBarX = 8;
    constexpr int kBarRow = 54;
    constexpr int kBarPieces = 39;
    constexpr int kHeadRow = 64;
    constexpr int kAskedX = 16;
    constexpr int kHadX = 380;
    constexpr int kHadRight = 16;  // the heading ends this far from the page's right edge
    // The list: its inset, then a row for each requirement with a mark and the requirement.
    constexpr int kInsetRow = 76;
    constexpr int kInsetRows = 8;
    constexpr int kFirstRequirementRow = 87;
    constexpr int kRequirementPitch = 20;
    constexpr int kMarkX = 27;
    constexpr int kRequirementX = 54;
    // Below it, the quest's progress.
    constexpr int kQuestRow = 222;
    const int hero = info.shown().sub_type;
    draw_page({TextGroup::Heroes, kFirstHallName + hero});
    constexpr int kStateCut = 32;
    const std::string state = info.road_access == RoadAccess::None ? std::string(text_get(work_text(WORK_NO_ROAD)))
                                                                   : hero_line(hero, hero_state_text(hero));
    draw_text_lines(state, info.corner.x + kStateCut / 2, info.corner.y + kStateRow, page_width() - kStateCut,
                    Font::Body);
    draw_panel_bar(info.corner.x + kBarX, info.corner.y + kBarRow, kBarPieces);
    page_inset(kInsetRow, kInsetRows);
    page_text(words({text_get(TextGroup::Heroes, kAskedHead), text_get(TextGroup::Heroes, hero)}), kAskedX, kHeadRow);
    draw_text_right(text_get(TextGroup::Heroes, kHadHead), info.corner.x, info.corner.y + kHeadRow,
                    page_width() - kHadRight, Font::Body);

    for (int i = 0; i < kHeroRequirements; ++i) {
        const int y = kFirstRequirementRow + kRequirementPitch * i;
        page_image(heroes[hero].requirement_met[i] ? ImageGroup::RequestCanBeMet : ImageGroup::RequestCannotBeMet, 0,
                   kMarkX, y);
        draw_hero_requirements(hero, info.corner.x + kRequirementX, info.corner.y + y, i, info.corner.x + kHadX);
    }
    if (heroes[hero].quest_value >= 0) page_centred(hero_line(hero, heroes[hero].quest_value), kQuestRow);

    const Point button = info.corner + summon_button_corner();
    draw_summon_button(hero, button.x, button.y, info.hovered == 1);
}

bool heroes_hall_input() {
    const auto [x, y] = summon_button_corner();
    return hero_ready(info.shown().sub_type) && page_buttons_input(x, y, summon_button);
}

}  // namespace orvo
