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

int draw_hindrances(int y) {
    const auto warn = [&](int entry) {
        y = page_paragraph(construction_text(entry), y, Font::Warning) + kParagraphGap;
    };
    if (const Status road = road_status(); road.holds) y = draw_status(road, y) + kParagraphGap;
    if (type_count[BUILD_CONSTRUCTION_GUILD] == 0) {
        warn(kNoGuild);
        return y;
    }
    for (const Material& material : kMaterials) {
        const int stock = city.stock_in_storehouses[material.good] + city.stock_in_trade_buildings[material.good];
        if (stock < kBayCapacity && info.monument.*material.missing > 0) warn(material.short_of);
    }
    if (info.monument.parts_in_work == 0) warn(kNobodyAtWork);
    return y;
}

void draw_missing_materials(int y) {
    constexpr int kListGap = 6;  // below the heading
    constexpr int kIconX = 48;
    constexpr int kNeedX = 80;
    constexpr int kNeedDrop = 7;  // beside the icon's middle
    constexpr int kMaterialPitch = 26;
    const MonumentSummary& work = info.monument;
    const bool lacks_any = work.marble_missing > 0 || work.timber_missing > 0 || work.sculpture_missing > 0;
    y = page_paragraph(construction_text(lacks_any ? kStillNeeds : kAllDelivered), y) + kListGap;
    for (const Material& material : kMaterials) {
        if (work.*material.missing <= 0) continue;
        text_warning_amount = divide_up(work.*material.missing, load_size(material.good));
        page_good_icon(material.good, kIconX, y);
        page_text(construction_text(material.needed + (text_warning_amount > 1)), kNeedX, y + kNeedDrop);
        y += kMaterialPitch;
    }
}

void draw_construction_page() {
    text_percent_complete = info.monument.percent;
    draw_page(construction_text(kConstructionTitle));
    constexpr int kProgressRow = 56;
    int y = page_paragraph(construction_text(kProgress), kProgressRow, Font::Gold) + kParagraphGap;
    y = draw_hindrances(y);
    if (info.monument.parts_in_work > 0) {
        const int work = info.monument.category == WORK_OTHER ? WORK_FLOOR : info.monument.category;
        y = page_paragraph(construction_text(kFirstWork + work - WORK_FLOOR), y) + kParagraphGap;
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

UiButton sanctuary_buttons[] = {{75, 332, 389, 362, use_god_power}, {75, 240, 389, 270, ask_god_favour}};

Status sanctuary_trouble() {
    const bool needs_workers = workers_needed(info.shown()) > 0;
    return first_status({road_status(), needs_workers ? unstaffed_status(sanctuary_text(kUnstaffed)) : Status{}});
}

int sanctuary_button_count() {
    if (info.monument.percent < kComplete || sanctuary_trouble().holds) return 0;
    const int god = shown_god();
    return (god == GOD_ORVO || god == GOD_APOLLO) && god_sanctuary_complete(god) ? 2 : 1;
}

Status sanctuary_status() {
    const Building& sanctuary = info.shown();
    const bool is_short = workers_needed(sanctuary) > 0 && info.staffing_percent < 100;
    return first_status({sanctuary_trouble(),
                         is_short ? staffing_status(sanctuary_text(kUnstaffed)) : Status{},
                         {!god_sanctuary_active(shown_god()), sanctuary_text(kNoOfferings), Font::Warning},
                         {sanctuary.priests_out > 0, sanctuary_text(kPriestsOut), Font::Gold},
                         {sanctuary.offering_level >= kFreshOfferingLevel, sanctuary_text(kFreshOffering), Font::Gold},
                         {true, sanctuary_text(kContent), Font::Gold}});
}

void draw_prayer_answer() {
    constexpr int kRow = 284;
    switch (info.answer) {
        case PrayerAnswer::None: break;
        case PrayerAnswer::Pending: page_paragraph(god_text(kPending), kRow, Font::Gold); break;
        case PrayerAnswer::Granted: page_paragraph(god_text(kGranted), kRow, Font::PanelGood); break;
        case PrayerAnswer::Refused: page_paragraph(god_text(kRefused), kRow, Font::Warning); break;
    }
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
constexpr Point kSummonButtonOffset{48, 36};

Point summon_button_corner() { return {kSummonButtonOffset.x, page_height() - kSummonButtonOffset.y}; }

// Below the title.
constexpr int kFirstLineRow = 50;

}  // namespace

void draw_sanctuary_page() {
    if (info.monument.percent < kComplete) return draw_construction_page();
    draw_page(building_name(info.shown().type));
    constexpr int kEmploymentFromBottom = 108;
    const int y = draw_status(sanctuary_status(), kFirstLineRow) + kParagraphGap;
    page_paragraph(words({god_text(kFirstDescription), god_text(kSecondDescription), god_text(kThirdDescription)}), y);
    draw_prayer_answer();
    draw_employment_panel(page_height() - kEmploymentFromBottom);

    const int buttons = sanctuary_button_count();
    if (buttons >= 1) page_button(sanctuary_buttons[0], god_text(kPrayer), 1);
    if (buttons < 2) return;
    const bool awake = god_oracle_consult(shown_god(), true, true);
    page_button(sanctuary_buttons[1], text_get(sanctuary_text(awake ? kAskOracle : kOracleRests)), awake ? 2 : -1);
}

bool sanctuary_page_input() {
    return page_buttons_input(0, 0, std::span(sanctuary_buttons).first(sanctuary_button_count()));
}

void draw_palace_page() {
    enum { kDescription = 1, kOnFire = 14, kCursed, kBlessed };
    constexpr TextGroup group = TextGroup::Palace;
    draw_page(building_name(BUILD_PALACE));
    constexpr int kStatusRow = 116;
    page_paragraph({group, kDescription}, kFirstLineRow);
    draw_status(first_status({fire_status({group, kOnFire}), road_status(), curse_status({group, kCursed}),
                              blessing_status({group, kBlessed})}),
                kStatusRow);
}

void draw_heroes_hall_page() {
    // The hall's state, the rule under it, and the two headings of the list of requirements.
    constexpr int kStateRow = 42;
    constexpr int kRuleRow = 58;
    constexpr int kHeadRow = 64;
    constexpr int kAskedX = 24;
    constexpr int kHadX = 380;
    // The list: its inset, then a row for each requirement with a mark and the requirement.
    constexpr int kInsetRow = 80;
    constexpr int kInsetRows = 8;
    constexpr int kFirstRequirementRow = 92;
    constexpr int kRequirementPitch = 22;
    constexpr int kMarkX = 27;
    constexpr int kMarkRise = 4;
    constexpr int kRequirementX = 54;
    // Below it, the quest's progress and the hero's portrait.
    constexpr int kQuestRow = 222;
    constexpr int kPortraitRow = 256;
    const int hero = info.shown().sub_type;
    draw_page({TextGroup::Heroes, kFirstHallName + hero});
    if (info.road_access == RoadAccess::None) {
        page_centred(text_get(work_text(WORK_NEEDS_ROAD)), kStateRow, Font::Warning);
    } else {
        page_centred(hero_line(hero, hero_state_text(hero)), kStateRow);
    }
    page_rule(kRuleRow);
    page_text(words({text_get(TextGroup::Heroes, kAskedHead), text_get(TextGroup::Heroes, hero)}), kAskedX, kHeadRow,
              Font::Gold);
    page_text(text_get(TextGroup::Heroes, kHadHead), kHadX, kHeadRow, Font::Gold);

    page_inset(kInsetRow, kInsetRows);
    for (int i = 0; i < kHeroRequirements; ++i) {
        const int y = kFirstRequirementRow + kRequirementPitch * i;
        page_image(heroes[hero].requirement_met[i] ? ImageGroup::RequestCanBeMet : ImageGroup::RequestCannotBeMet, 0,
                   kMarkX, y - kMarkRise);
        draw_hero_requirements(hero, info.corner.x + kRequirementX, info.corner.y + y, i, info.corner.x + kHadX);
    }
    page_centred(hero_line(hero, heroes[hero].quest_value), kQuestRow, Font::Gold);
    page_image(ImageGroup::HeroPortraits, hero, (page_width() - kPortraitSize) / 2, kPortraitRow);

    const Point button = info.corner + summon_button_corner();
    draw_summon_button(hero, button.x, button.y, info.hovered == 1);
}

bool heroes_hall_input() {
    const auto [x, y] = summon_button_corner();
    return hero_ready(info.shown().sub_type) && page_buttons_input(x, y, summon_button);
}

}  // namespace orvo
