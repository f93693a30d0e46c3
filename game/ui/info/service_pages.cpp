// The pages of the buildings that serve the city with walkers.

#include <algorithm>

#include "game/economy/agora/agora.h"
#include "game/economy/agora/sources.h"
#include "game/economy/calendar.h"
#include "game/economy/city.h"
#include "game/economy/finance.h"
#include "game/economy/games.h"
#include "game/economy/storage/goods_lists.h"
#include "game/figures/figure.h"
#include "game/figures/walkers/service_walkers.h"
#include "game/map/grids.h"
#include "game/scenario/scenario_settings.h"
#include "game/ui/info/agora_panel.h"
#include "game/ui/info/info_pages.h"
#include "game/ui/side_panel/pages/overseer_page.h"

namespace orvo {
namespace {

constexpr int kTitle = 0;
constexpr int kDescription = 1;
constexpr int kStatusRow = 56;
constexpr int kInsetRow = 136;
constexpr int kInsetRows = 4;
// A description stands near the foot; on a page too short for that below the inset, it stands above the inset.
constexpr int kAboutRow = 88;
int about_row(int inset_row, int inset_rows = kInsetRows) {
    return description_row() >= inset_row + inset_rows * kPanelTile ? description_row() : kAboutRow;
}

// Where a group keeps its status lines. Those on fire, cursed and blessed follow each other.
struct StatusTexts {
    TextGroup group;
    int on_fire;
    int unstaffed;
};

Status trouble_status(const StatusTexts& texts) {
    return first_status({fire_status({texts.group, texts.on_fire}), road_status(),
                         unstaffed_status({texts.group, texts.unstaffed}),
                         curse_status({texts.group, texts.on_fire + 1})});
}

Status usual_status(const StatusTexts& texts, const Status& otherwise) {
    return first_status({trouble_status(texts), blessing_status({texts.group, texts.on_fire + 2}), otherwise});
}

void draw_usual_page(const StatusTexts& texts, int first_staffing) {
    draw_page({texts.group, kTitle});
    draw_status(usual_status(texts, staffing_status({texts.group, first_staffing})), kStatusRow);
    draw_employment_panel(kInsetRow);
}

// The schools and the venues have their groups in the order of their types.
TextGroup culture_group(int type) {
    return static_cast<TextGroup>(static_cast<int>(TextGroup::Infirmary) + type - BUILD_INFIRMARY);
}

// Entries of a venue's group.
enum VenueText {
    kNoShows = 2,
    kShowing,
    kVenueUnstaffed,
    kNothingOn,
    kShowsFor,
    kFirstShow,
    kVenueOnFire = 12,
    kGamesHere = 15
};

// In the inset below the employment line: how long the shows run and which is on. A stadium without shows says so
// on the lower of the two rows.
constexpr int kProgrammeRow = 182;
constexpr int kShowRow = 202;

void draw_programme(const Building& venue, TextGroup group) {
    if (!venue.show_days || venue.employees <= 0) {
        page_text(text_get(group, kNothingOn), kPageMargin, venue.type == BUILD_STADIUM ? kShowRow : kProgrammeRow);
        return;
    }
    page_text(words({text_get(group, kShowsFor), counted(2 * venue.show_days, UNIT_DAY)}), kPageMargin, kProgrammeRow);
    const bool great_games =
        venue.type == BUILD_STADIUM && scenario.has_games() && games.holder && games_current_kind() == GAMES_GREAT;
    page_text(text_get(group, great_games ? kGamesHere : kFirstShow + venue.show_variant), kPageMargin, kShowRow);
}

void step_tax_rate() {
    tax_buttons();
    request_redraw();
}

// The first lowers the rate, the second raises it.
constexpr int kTaxArrowSize = 24;
constexpr int kTaxArrowsRow = 33;
UiImageButton tax_arrows[] = {{25, kTaxArrowsRow, ImageGroup::TaxArrowDown, kTaxArrowSize, step_tax_rate, 1},
                              {49, kTaxArrowsRow, ImageGroup::TaxArrowUp, kTaxArrowSize, step_tax_rate, 0}};

bool shares_road_with_palace(const Building& tower) {
    return grids.road_network[tile_index(tower.road_tile())] ==
           grids.road_network[tile_index(buildings[city.palace_id].road_tile())];
}

}  // namespace

void draw_guild_page() {
    enum { kUnstaffed = 1, kStaffing, kOnFire = 7 };
    draw_usual_page({TextGroup::ArtisansGuild, kOnFire, kUnstaffed}, kStaffing);
}

void draw_school_page() {
    enum { kStaffing = 2, kUnstaffed = 7, kOnFire };
    const TextGroup group = culture_group(info.shown().type);
    draw_usual_page({group, kOnFire, kUnstaffed}, kStaffing);
    page_paragraph({group, kDescription}, about_row(kInsetRow));
}

void draw_fountain_page() {
    enum { kDry = 2, kMostWorkersWorded = 4 };
    // The status sits a fixed height above the foot, so the taller fountain puts it lower.
    constexpr int kStatusAboveFoot = 183;
    constexpr int kFountainInsetRow = 104;
    constexpr TextGroup group = TextGroup::Fountain;
    const int workers = std::clamp<int>(info.shown().employees, 0, kMostWorkersWorded);
    draw_page({group, kTitle});
    const Status status =
        first_status({fire_status({TextGroup::Fire, 1}), road_status(), {true, {group, kDry + workers}}});
    page_paragraph({group, kDescription}, draw_status(status, page_height() - kStatusAboveFoot));
    draw_employment_panel(kFountainInsetRow);
}

Status venue_status() {
    const Building& venue = info.shown();
    const TextGroup group = culture_group(venue.type);
    const Status shows{true, {group, venue.show_days ? kShowing : kNoShows}};
    // A stage's staff go unmentioned while a curse or a blessing is upon it.
    if (venue.type == BUILD_STADIUM) return usual_status({group, kVenueOnFire, kVenueUnstaffed}, shows);
    return first_status({fire_status({group, kVenueOnFire}), road_status(), curse_status({group, kVenueOnFire + 1}),
                         blessing_status({group, kVenueOnFire + 2}), unstaffed_status({group, kVenueUnstaffed}),
                         shows});
}

void draw_venue_page() {
    const Building& venue = info.shown();
    const TextGroup group = culture_group(venue.type);
    constexpr int kVenueInsetRows = 6;
    draw_page({group, kTitle});
    draw_status(venue_status(), kStatusRow);
    page_paragraph({group, kDescription}, about_row(kInsetRow, kVenueInsetRows));
    page_inset(kInsetRow, kVenueInsetRows);
    draw_employment_line(kInsetRow + 2);
    draw_programme(venue, group);
}

void draw_patrol_page() {
    enum { kOnPatrol = 2, kResting, kStaffing, kUnstaffed = 9, kOnFire };
    const Building& post = info.shown();
    const bool is_office = post.type == BUILD_SUPER_OFFICE;
    const TextGroup group = is_office ? TextGroup::MaintenanceOffice : TextGroup::Watchpost;
    draw_page({group, kTitle});
    if (const Status status = usual_status({group, kOnFire, kUnstaffed}, {}); status.holds) {
        draw_status(status, kStatusRow);
    } else {
        draw_status(staffing_status({group, kStaffing}),
                    page_paragraph({group, post.agent ? kOnPatrol : kResting}, kStatusRow));
    }
    // The office's inset stands lower, under its longer lines.
    const int inset_row = is_office ? 168 : kInsetRow;
    page_paragraph({group, kDescription}, is_office ? 96 : about_row(inset_row));
    draw_employment_panel(inset_row);
}

void draw_tax_office_page() {
    enum { kStaffing = 5, kUnstaffed = 10, kNoPalace, kPalaceGone, kOnFire, kCursed, kBlessed };
    constexpr TextGroup group = TextGroup::TaxOffice;
    // The rate is the one of the finance page, and is named in its words.
    constexpr int kTaxRateLabel = 1;  // TextGroup::FinancePage
    constexpr Point kTaxRateAt = {80, 43};
    constexpr int kSpace = 4;  // of the body font
    draw_page({group, kTitle});
    page_text(picker_level_text(tax_picker),
              page_text(text_get(TextGroup::FinancePage, kTaxRateLabel), kTaxRateAt.x, kTaxRateAt.y) + kSpace,
              kTaxRateAt.y);
    const Status status = first_status({fire_status({group, kOnFire}),
                                        road_status(),
                                        {!city.palace_present, {group, kNoPalace}},
                                        {!city.palace_id, {group, kPalaceGone}},
                                        curse_status({group, kCursed}),
                                        blessing_status({group, kBlessed}),
                                        unstaffed_status({group, kUnstaffed}),
                                        staffing_status({group, kStaffing}, 3)});
    page_paragraph({group, kDescription}, draw_status(status, kStatusRow) + 2);
    draw_employment_panel(kInsetRow);
}

void draw_tax_office_buttons() { draw_image_buttons(info.corner.x, info.corner.y, tax_arrows); }
bool tax_office_input() { return process_image_buttons(info.corner.x, info.corner.y, tax_arrows) != 0; }

void draw_tower_page() {
    enum { kUnstaffed = 2, kManned, kNoGuard, kOnFire, kCursed, kBlessed, kNoPalace, kCutOff, kStoodDown };
    constexpr TextGroup group = TextGroup::Tower;
    const Building& tower = info.shown();
    draw_page({group, kTitle});
    const int below_status = draw_status(
        first_status({fire_status({group, kOnFire}),
                      {!city.towers_manned, {group, kStoodDown}},
                      road_status(),
                      {!city.palace_id, {group, kNoPalace}},
                      {!shares_road_with_palace(tower), {group, kCutOff}},
                      usual_status({group, kOnFire, kUnstaffed}, {true, {group, tower.agent ? kManned : kNoGuard}})}),
        kStatusRow);
    // Below the inset the help button would cover it, so it follows the status.
    constexpr int kGap = 4;
    page_paragraph({group, kDescription}, std::max(kAboutRow, below_status + kGap));
    draw_employment_panel(kInsetRow);
}

namespace {

// What the peddler takes round first: the agora's food, else the first of its other goods that it holds.
int peddlers_first_good(int agora) {
    if (building_food_stock_total(agora) > 0) return GOOD_ANY_FOOD;
    for (int good = kFirstGood; good <= kLastStoredGood; ++good) {
        if (!is_food_good(good) && is_vendor_good(good) && building_stock_of_good(agora, good) > 0) return good;
    }
    return GOOD_NONE;
}

}  // namespace

void draw_agora_page() {
    enum {
        kSmall,
        kLarge,
        kUnstaffed = 3,
        kNoSource,
        kOpen = 20,
        kPeddlerOut,
        kPeddlerBack,
        kOnFire,
        kCursed,
        kBlessed
    };
    constexpr TextGroup group = TextGroup::Agora;
    const Building& agora = info.shown();
    const Figure& peddler = figures[agora.agent];
    const auto peddler_is = [&](RoamerAction action) {
        return agora.agent && peddler.is_alive() && peddler.action == action;
    };

    draw_page({group, agora.type == BUILD_AGORA_LARGE ? kLarge : kSmall});
    draw_agora_stall_panel(info.building, info.corner);
    constexpr int kAgoraInsetRow = 242;
    constexpr int kAgoraInsetRows = 5;
    constexpr int kAgoraLineRow = 256;
    constexpr int kAgoraStatusRow = 288;
    constexpr int kNoSourceRow = 268;
    constexpr int kLineGap = 2;
    page_inset(kAgoraInsetRow, kAgoraInsetRows);
    const int below_line = draw_employment_line(kAgoraLineRow);
    const bool has_source = agora_has_source(info.building);
    const int employees = agora_stall_employees(info.building, kAllStalls);
    const Status status = first_status({fire_status({group, kOnFire}),
                                        {!has_source, {group, kNoSource}},
                                        road_status(),
                                        {employees <= 0, {group, kUnstaffed}},
                                        curse_status({group, kCursed}),
                                        blessing_status({group, kBlessed}),
                                        {peddler_is(RoamerAction::Roaming), {group, kPeddlerOut}, Font::Warning},
                                        {peddler_is(RoamerAction::Returning), {group, kPeddlerBack}},
                                        {employees > 0, {group, kOpen}}});
    // With no source the line stands higher, but never over the employment line: its count, or the reason for a
    // shortage of workers below it, can reach the status row, and then the status follows it.
    const int row = std::max(has_source ? kAgoraStatusRow : kNoSourceRow, below_line + kLineGap);
    int x = kPageMargin;
    // The peddler's line has the first good he takes round before it.
    if (status.holds && status.text.group == group && status.text.index == kPeddlerOut) {
        constexpr int kIconRise = 7;
        constexpr int kIconPitch = 32;
        page_good_icon(peddlers_first_good(info.building), x, row - kIconRise);
        x += kIconPitch;
    }
    draw_status(status, row, x);
}

bool agora_page_input() { return agora_panel_input(info.corner) != 0; }

}  // namespace orvo
