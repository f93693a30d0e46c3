// The pages of farms, gatherers and workshops.

#include <algorithm>

#include "game/economy/buildings/industry.h"
#include "game/economy/buildings/statistics.h"
#include "game/economy/city.h"
#include "game/economy/farms/farms.h"
#include "game/economy/percent.h"
#include "game/figures/figure.h"
#include "game/figures/trades/trade_actions.h"
#include "game/map/searches/water_tiles.h"
#include "game/ui/info/info_pages.h"

namespace orvo {
namespace {

// The entries that the text groups of all farms and workshops share.
enum ProducerText {
    kTitle,
    kDescription,
    kBeforeProgress,
    kAfterProgress,
    kStopped,
    kUnstaffed,
    kFirstStaffing,
    kLacksInput = 11,  // of a farm: it lies fallow
    kBeforeStock,
    kAfterStock,
    kNextHarvest,
};

constexpr int kProgressRow = 44;
constexpr int kStockRow = 60;  // the line below it
constexpr int kMintStockRow = 57;
constexpr int kSecondColumn = 225;
constexpr int kInsetRow = 136;
constexpr Point kProductIconAt{10, 10};
// The status line: right below the title on a page with no progress line, else below that line and the stock's.
constexpr int kEarlyStatusRow = 56;
constexpr int kFarmStatusRow = 70;
constexpr int kStatusRow = 75;
constexpr int kLodgeStatusRow = 86;
constexpr int kEarlyDescriptionRow = 92;  // below the early status, on a page too short for it at the foot
constexpr int kFallowDays = 4;

struct Producer {
    BuildingType type;
    TextGroup group;
    GoodType product;
};

constexpr Producer kProducers[] = {
    {BUILD_WHEAT_FARM, TextGroup::WheatFarm, GOOD_WHEAT},
    {BUILD_ONION_FARM, TextGroup::OnionFarm, GOOD_ONIONS},
    {BUILD_CARROT_FARM, TextGroup::CarrotFarm, GOOD_CARROTS},
    {BUILD_GRAPEVINE, TextGroup::Grapevine, GOOD_GRAPES},
    {BUILD_OLIVE_TREE, TextGroup::OliveTree, GOOD_OLIVES},
    {BUILD_SHEEP_FARM, TextGroup::CardingShed, GOOD_FLEECE},
    {BUILD_GOAT_FARM, TextGroup::Dairy, GOOD_GOAT_PRODUCE},
    {BUILD_MINT, TextGroup::Mint, GOOD_MINT_PRODUCT},
    {BUILD_STONECUTTER_WORKHOUSE, TextGroup::MasonryShop, GOOD_MARBLE},
    {BUILD_FOUNDRY, TextGroup::Foundry, GOOD_FOUNDRY_METAL},
    {BUILD_TIMBER_MILL, TextGroup::TimberMill, GOOD_TIMBER},
    {BUILD_WINERY, TextGroup::Winery, GOOD_WINE},
    {BUILD_OIL_PRESS, TextGroup::OlivePress, GOOD_OIL},
    {BUILD_SCULPTURE_STUDIO, TextGroup::SculptureStudio, GOOD_SCULPTURE},
    {BUILD_HORSE_RANCH, TextGroup::HorseRanch, GOOD_HORSES},
    {BUILD_ARMORY, TextGroup::Armory, GOOD_ARMOUR},
    {BUILD_WARSHIP_WHARF, TextGroup::TriremeWharf, GOOD_NONE},
};

const Producer& shown_producer() { return *std::ranges::find(kProducers, info.shown().type, &Producer::type); }

void draw_producer_frame(TextGroup group, int product) {
    draw_page({group, kTitle});
    page_good_icon(product, kProductIconAt.x, kProductIconAt.y);
}

void draw_between(TextGroup group, int before, const std::string& value, int y) {
    page_text(words({text_get(group, before), value, text_get(group, before + 1)}), kPageMargin, y);
}

std::string loads(int units) { return counted(std::max(units, 0) / kUnitsPerLoad, UNIT_LOAD); }
std::string progress_of(const Building& building, int full) {
    return percent_text(std::clamp(percent_share(building.progress, full), 0, 100));
}

Status stopped_status(TextId text) { return {building_product_disabled(info.building) != 0, text}; }

// --- Farms ---

// Entries of TextGroup::FertileLand.
enum { kCommonHarvest = 2, kFertileUnstaffed = 5, kFertile = 6 };

void farm_line_fertility(int y) {
    if (!farm_footprint_fertile(info.building)) {
        draw_employment_line(y);
        return;
    }
    constexpr Point kFertileIconAt{40, 6};
    page_image(ImageGroup::FertileSoilIcon, 0, kFertileIconAt.x, y + kFertileIconAt.y);
    page_paragraph({TextGroup::FertileLand, info.shown().employees > 0 ? kFertile : kFertileUnstaffed}, y + 10,
                   Font::Body, 65);
}

void draw_farm_harvest_line(TextGroup group) {
    const int month = farm_next_harvest_month(info.building);
    if (month < 0) return;
    const TextId lead = farm_footprint_fertile(info.building) ? TextId{TextGroup::FertileLand, kCommonHarvest}
                                                              : TextId{group, kNextHarvest};
    page_text(words({text_get(lead), text_get(TextGroup::MonthNames, month)}), kPageMargin, page_height() - 158);
}

// --- The trireme wharf ---

// Further entries of TextGroup::TriremeWharf.
enum WharfText {
    kHullProgress = 12,
    kTimberStock = 13,
    kSecondShip = 14,
    kRepairing = 16,
    kAwaitsMaterials = 17,
    kNeedsPalace = 18,
    kStopBuilding = 19,
    kResumeBuilding = 20,
};

void toggle_wharf_hold_flag() {
    info.shown().production_flags ^= kWharfProductionOff;
    request_redraw();
}

// Along the foot of the page: 384 by 20, 32 above the foot of its 22 rows.
UiButton hold_button[] = {{40, 320, 424, 340, toggle_wharf_hold_flag}};

bool has_hold_button() { return info.shown().type == BUILD_WARSHIP_WHARF && !info.shown().boat_slot; }

void draw_wharf_lines(const Building& wharf) {
    const auto text = [](int entry) { return text_get(TextGroup::TriremeWharf, entry); };
    const auto does = [&](int job) { return (wharf.wharf_state & kWharfJobMask) == (job & kWharfJobMask); };
    bool progress_shown = false;
    if (!city.palace_present) {
        page_text(text(kNeedsPalace), kPageMargin, kProgressRow);
    } else if (does(kWharfRepairing)) {
        page_text(text(kRepairing), kPageMargin, kProgressRow);
    } else if (does(kWharfBuilding)) {
        draw_between(TextGroup::TriremeWharf, kBeforeProgress, progress_of(wharf, kTriremeProgress), kProgressRow);
        progress_shown = true;
    }
    // One line under the stocks: the second ship while there is one, else what the wharf waits for.
    constexpr int kSecondShipRow = 102;
    page_text(words({text(kHullProgress), progress_of(wharf, kTriremeProgress)}), kPageMargin, kStockRow);
    page_text(words({text(kTimberStock), counted(wharf.goods / kUnitsPerLoad, UNIT_SHIP_LOAD)}), kSecondColumn,
              kStockRow);
    if (wharf.boat_slot && wharf.second_boat_slot) page_text(text(kSecondShip), kPageMargin, kSecondShipRow);
    if (!wharf.boat_slot && !does(kWharfBuilding) && !progress_shown) {
        page_text(text(kAwaitsMaterials), kPageMargin, kSecondShipRow);
    }
    if (has_hold_button()) {
        page_button(hold_button[0],
                    text(wharf.production_flags & kWharfProductionOff ? kResumeBuilding : kStopBuilding), 1);
    }
}

// --- Workshops ---

bool works_raw_material(int type) {
    return is_workshop_type(type) && type != BUILD_HORSE_RANCH && type != BUILD_WARSHIP_WHARF;
}

// The output line of a workshop that is not the wharf, and the mint's ore below it.
void draw_output_lines(const Building& shop, TextGroup group) {
    if (shop.type == BUILD_WARSHIP_WHARF) return draw_wharf_lines(shop);
    draw_between(group, kBeforeProgress, workshop_output(shop), kProgressRow);
    // The mint's ore, in hundredths of a cart load.
    if (shop.type == BUILD_MINT && shop.goods > 0)
        draw_between(group, kBeforeStock, percent_text(shop.goods), kMintStockRow);
}

// --- Fishing ---

Status fishing_boat_status(const Building& wharf) {
    enum { kBuildingBoat = 2, kNoWater, kSailingOut, kFishing, kUnloading, kReturning, kWaiting };
    const auto says = [](int entry, Font font = Font::Body) { return Status{true, {TextGroup::Fishery, entry}, font}; };
    if (!wharf.boat_slot) {
        return find_open_water_next_to_footprint(wharf.x, wharf.y, wharf.size) ? says(kBuildingBoat) : says(kNoWater);
    }
    switch (figures[wharf.boat_slot].action.as<FishingBoatAction>()) {
        case FishingBoatAction::ToFishingPoint: return says(kSailingOut);
        case FishingBoatAction::Fishing: return says(kFishing);
        case FishingBoatAction::Unloading: return says(kUnloading, Font::Warning);
        case FishingBoatAction::Returning: return says(kReturning, Font::Warning);
        default: return says(kWaiting);
    }
}

}  // namespace

// How far the next product has got. A workshop's work runs to a full product's progress, so it is shown as a
// share; a gatherer's is the plain count towards its load. The carding shed and the dairy make nothing themselves
// (their walkers bring it in), so they tell their stock.
std::string workshop_output(const Building& shop) {
    if (works_raw_material(shop.type)) return progress_of(shop, kWorkshopProductProgress);
    if (shop.type == BUILD_SHEEP_FARM || shop.type == BUILD_GOAT_FARM) return loads(shop.goods);
    return std::to_string(std::max<int>(shop.progress, 0));
}

void draw_farm_page() {
    const Building& farm = info.shown();
    const auto [type, group, product] = shown_producer();
    const bool is_field = is_crop_farm_type(type);
    draw_producer_frame(group, product);
    draw_between(group, kBeforeProgress, percent_text(farm_progress_percent(info.building)), kProgressRow);

    // Trees have no road and no workers of their own: growers walk out to them.
    const Status tending{true, {group, kFirstStaffing}};
    draw_status(first_status({fire_status(),
                              is_field ? road_status() : Status{},
                              stopped_status({group, kStopped}),
                              {farm.pause_days > kFallowDays, {group, kLacksInput}},
                              is_field ? unstaffed_status({group, kUnstaffed}) : Status{},
                              curse_status(),
                              blessing_status(),
                              is_field ? staffing_status({group, kFirstStaffing}, 0) : tending}),
                kFarmStatusRow);
    if (is_field) {
        page_inset(kInsetRow, 4);
        farm_line_fertility(kInsetRow + 6);
    }
    draw_farm_harvest_line(group);
    page_paragraph({group, kDescription}, description_row());
}

void draw_workshop_page() {
    const Building& shop = info.shown();
    const auto [type, group, product] = shown_producer();
    draw_producer_frame(group, product);
    draw_output_lines(shop, group);
    const Status status =
        first_status({fire_status(),
                      road_status(),
                      stopped_status({group, kStopped}),
                      unstaffed_status({group, kUnstaffed}),
                      curse_status(),
                      {works_raw_material(type) && industry_lacks_input(info.building), {group, kLacksInput}},
                      blessing_status(),
                      staffing_status({group, kFirstStaffing}, 2)});
    // A workshop waiting for its material says so a little lower.
    constexpr int kLacksInputRow = 86;
    const bool lacks_input = status.text.group == group && status.text.index == kLacksInput;
    draw_status(status, lacks_input ? kLacksInputRow : kStatusRow);
    draw_employment_panel(kInsetRow);
    page_paragraph({group, kDescription}, description_row());
}

bool workshop_page_input() { return has_hold_button() && page_buttons_input(0, 0, hold_button); }

void draw_orchard_page() {
    enum { kIdle = 2, kNoStaff, kStaffing, kGrowersOut = 9, kNoTrees, kOlives, kGrapes, kOnFire, kCursed, kBlessed };
    constexpr TextGroup group = TextGroup::GrowersLodge;
    const Building& lodge = info.shown();
    draw_page({group, kTitle});
    constexpr int kOlivesRow = 36;
    constexpr int kGrapesRow = 56;
    constexpr int kOrchardStatusRow = 76;
    page_text(words({text_get(group, kOlives), loads(lodge.goods)}), kPageMargin, kOlivesRow);
    page_text(words({text_get(group, kGrapes), loads(lodge.second_goods)}), kPageMargin, kGrapesRow);
    draw_status(first_status({fire_status({group, kOnFire}), road_status(), stopped_status({group, kIdle}),
                              unstaffed_status({group, kNoStaff}), curse_status({group, kCursed}),
                              blessing_status({group, kBlessed}), staffing_status({group, kStaffing})}),
                kOrchardStatusRow);
    constexpr int kGrowersRow = 126;
    constexpr int kEmploymentRow = 184;
    constexpr int kDescriptionFromBottom = 75;
    const bool no_trees = type_count[BUILD_OLIVE_TREE] + type_count[BUILD_GRAPEVINE] == 0;
    draw_status(
        first_status({{lodge.figures_out > 0, {group, kGrowersOut}, Font::Warning}, {no_trees, {group, kNoTrees}}}),
        kGrowersRow);
    draw_employment_panel(kEmploymentRow);
    page_paragraph({group, kDescription}, page_height() - kDescriptionFromBottom);
}

void draw_fishery_page() {
    enum { kNotFishing = 9, kOnFire, kCursed, kBlessed };
    constexpr TextGroup group = TextGroup::Fishery;
    draw_producer_frame(group, GOOD_FISH);
    draw_status(first_status({fire_status({group, kOnFire}), road_status(), stopped_status({group, kNotFishing}),
                              curse_status({group, kCursed}), blessing_status({group, kBlessed}),
                              fishing_boat_status(info.shown())}),
                kEarlyStatusRow);
    page_paragraph({group, kDescription}, kEarlyDescriptionRow);
    draw_employment_panel(kInsetRow);
}

void draw_urchin_quay_page() {
    enum { kNoBed = 1, kAtQuay, kDiving = 4, kNotDiving, kOnFire, kCursed, kBlessed };
    constexpr TextGroup group = TextGroup::UrchinQuay;
    constexpr int kNoBedInReach = 255;
    const Building& quay = info.shown();
    draw_producer_frame(group, GOOD_URCHIN);
    draw_status(first_status({fire_status({group, kOnFire}),
                              road_status(),
                              stopped_status({group, kNotDiving}),
                              curse_status({group, kCursed}),
                              {quay.urchin_point == kNoBedInReach, {group, kNoBed}},
                              {quay.blessing != 0, {group, kBlessed}, Font::Warning},
                              {quay.figures_out > 0, {group, kDiving}},
                              {true, {group, kAtQuay}, Font::Warning}}),
                kEarlyStatusRow);
    draw_employment_panel(kInsetRow);
}

void draw_hunting_lodge_page() {
    enum { kNoGame = 11, kGameStock = 13, kOnFire, kCursed, kBlessed };
    constexpr TextGroup group = TextGroup::HuntingLodge;
    const Building& lodge = info.shown();
    draw_page({group, kTitle});
    constexpr Point kIconAt{kPageMargin, 56};
    constexpr Point kStockAt{60, kStockRow};  // beside the icon
    page_good_icon(GOOD_GAME, kIconAt.x, kIconAt.y);
    page_text(words({text_get(group, kGameStock), loads(lodge.goods)}), kStockAt.x, kStockAt.y);
    draw_status(first_status({fire_status({group, kOnFire}),
                              road_status(),
                              stopped_status({group, kStopped}),
                              unstaffed_status({group, kUnstaffed}),
                              curse_status({group, kCursed}),
                              {lodge.goods < 1, {group, kNoGame}},
                              blessing_status({group, kBlessed}),
                              staffing_status({group, kFirstStaffing})}),
                kLodgeStatusRow);
    draw_employment_panel(kInsetRow);
    page_paragraph({group, kDescription}, description_row());
}

}  // namespace orvo
