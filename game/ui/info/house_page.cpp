#include <algorithm>

#include "game/economy/agora/agora.h"
#include "game/economy/buildings/lifecycle.h"
#include "game/economy/calendar.h"
#include "game/economy/models.h"
#include "game/economy/people/evolution.h"
#include "game/economy/percent.h"
#include "game/map/construction/building_setup.h"
#include "game/ui/info/figure_strip.h"
#include "game/ui/info/info_pages.h"

namespace orvo {
namespace {

// Entries of TextGroup::House.
enum HouseText {
    kOccupants = 15,
    kTooMany = 16,
    kRoomFor = 17,
    kUntaxed = 18,
    kHasPaid = 19,
    kThisYear = 20,
    kFirstUnrest = 21,
    kForages = 28,
    kPlague = 29,
    kFirstEvolveStatus = 36,
    kNuisance = 98,
    kNuisanceAdvice = 103,
};

// Entries of TextGroup::VacantPlot.
enum PlotText { kPlotTitle, kPlotWaits, kPlotHasNoRoad };

constexpr TextId kHouseOnFire{TextGroup::Fire, 1};
constexpr int kStatusRow = 36;
constexpr int kAdviceRow = 52;  // below a nuisance's name
constexpr int kPlagueRow = 76;  // below the goods' first row

// The lines in the inset at the page's foot.
constexpr int kInsetRow = 148;
constexpr int kInsetRows = 10;
constexpr int kPeopleRow = 154;
constexpr int kTaxRow = 194;
constexpr int kUnrestRow = 214;
constexpr int kForagesRow = 234;
constexpr int kLineX = 36;
constexpr int kPeopleIconX = 34;
constexpr int kPeopleIconDrop = 4;
constexpr int kPeopleX = 50;
constexpr int kPeopleDrop = 14;

// The food total and then each good: an icon with its stock beside it, four to a row. The rows are as far apart
// as the icons are high, and end at the inset.
constexpr int kGoodsX = 32;
constexpr int kStockX = 64;
constexpr int kGoodsRowPitch = 24;
constexpr int kGoodsTop = kInsetRow - 2 * kGoodsRowPitch;
constexpr int kGoodsPitchX = 110;
constexpr int kGoodsPerRow = 4;
constexpr int kCommonGoods = 2;
constexpr GoodType kHouseGoods[] = {GOOD_FLEECE, GOOD_OIL, GOOD_WINE, GOOD_ARMOUR, GOOD_HORSES};

// The highest unrest that each text stands for.
constexpr int kUnrestBands[] = {1, 10, 30, 50, 70, 90};

const char* house_text(int entry) { return text_get(TextGroup::House, entry); }

void draw_vacant_house_page() {
    constexpr int kPlotTitleRow = 8;
    draw_page({TextGroup::VacantPlot, kPlotTitle}, kPlotTitleRow);
    draw_right_click_hint();
    if (!draw_figure_section()) return;
    const bool has_road = info.road_access != RoadAccess::None;
    page_paragraph({TextGroup::VacantPlot, has_road ? kPlotWaits : kPlotHasNoRoad}, description_row());
}

void house_line_people(const Building& house, int y) {
    page_image(ImageGroup::WorkerIcon, 0, kPeopleIconX, y + kPeopleIconDrop);
    std::string line = words({std::to_string(house.pop), house_text(kOccupants)});
    if (house.spare_room < 0) line = words({line, std::to_string(-house.spare_room), house_text(kTooMany)});
    if (house.spare_room > 0) line = words({line, house_text(kRoomFor), std::to_string(house.spare_room)});
    page_text(line, kPeopleX, y + kPeopleDrop);
}

void house_line_tax(const Building& house, int y) {
    const std::string paid = counted(house_amount_in_ten_thousands(info.building), UNIT_DRACHMA);
    page_text(house.tax_coverage ? words({house_text(kHasPaid), paid, house_text(kThisYear)}) : house_text(kUntaxed),
              kLineX, y);
}

void house_line_band(const Building& house, int y) {
    page_text(house_text(house_band_entry(house.house_value)), kLineX, y);
}

void draw_stock(int good, int stock, int place) {
    const int dx = kGoodsPitchX * (place % kGoodsPerRow);
    const int y = kGoodsTop + kGoodsRowPitch * (place / kGoodsPerRow);
    page_good_icon(good, kGoodsX + dx, y);
    page_text(std::to_string(stock), kStockX + dx, y);
}

void draw_goods(const Building& house) {
    draw_stock(GOOD_ANY_FOOD, sum_listed_goods_stock(info.building), 0);
    const int count = is_elite_house(house.type) ? std::ssize(kHouseGoods) : kCommonGoods;
    for (int i = 0; i < count; ++i)
        draw_stock(kHouseGoods[i], building_stock_of_good(info.building, kHouseGoods[i]), i + 1);
}

void draw_nuisance() {
    const Building& nuisance = buildings[info.nuisance];
    const bool empty_plot = nuisance.type == BUILD_HOUSE1 && nuisance.pop <= 0;
    const char* name = empty_plot ? text_get(TextGroup::VacantPlot, kPlotTitle) : building_name(nuisance.type);
    const int after_name =
        page_text(name, page_text(house_text(kNuisance), kPageMargin, kStatusRow), kStatusRow, Font::Warning);
    page_text(")", after_name, kStatusRow);
    page_paragraph(house_text(kNuisanceAdvice), kAdviceRow);
}

void draw_prospects(const Building& house) {
    const auto status = static_cast<EvolveStatus>(house.evolve_status);
    const Status trouble =
        first_status({fire_status(kHouseOnFire), {info.road_access == RoadAccess::None, work_text(WORK_NO_ROAD)}});
    if (trouble.holds) {
        draw_status(trouble, kStatusRow);
    } else if (house.plague) {
        const std::string time_left = counted(divide_up(std::max(house.plague_days, 0), kDaysPerMonth), UNIT_MONTH);
        page_paragraph(words({house_text(kPlague), time_left}), kPlagueRow);
    } else if (status == EvolveStatus::NeedsNuisanceGone) {
        draw_nuisance();
    } else {
        page_paragraph(house_text(kFirstEvolveStatus + house.evolve_status), kStatusRow);
    }
}

}  // namespace

int house_band_entry(int banded_value) {
    const auto band = std::ranges::lower_bound(kUnrestBands, banded_value) - std::begin(kUnrestBands);
    return kFirstUnrest + static_cast<int>(band);
}

int toggle_info_alternate_view() {
    info.alternate_view = !info.alternate_view;
    request_redraw();
    return 1;
}

bool house_page_input() {
    constexpr int kAreaX = 112, kAreaWidth = 240, kAreaHeight = 20, kRowsAboveFoot = 2;
    // Kept between calls, since a click is a press and a release on the same button.
    static UiButton area[] = {{kAreaX, 0, kAreaX + kAreaWidth, kAreaHeight, [] { toggle_info_alternate_view(); }}};
    area[0].y1 = (info.height - kRowsAboveFoot) * kPanelTile;
    area[0].y2 = area[0].y1 + kAreaHeight;
    return page_buttons_input(0, 0, area);
}

bool is_vacant_plot(const Building& house) { return is_common_house(house.type) && house.pop <= 0 && !house.plague; }

void draw_house_page() {
    const Building& house = info.shown();
    if (is_vacant_plot(house)) return draw_vacant_house_page();

    const int level = house_level_of_type(house.type);
    draw_page({TextGroup::HouseLevels, level});
    draw_prospects(house);
    draw_goods(house);
    page_inset(kInsetRow, kInsetRows);
    house_line_people(house, kPeopleRow);
    house_line_tax(house, kTaxRow);
    house_line_band(house, kUnrestRow);
    if (is_common_house(house.type) && house_model_value(level, HOUSE_FOOD_KINDS) == 0) {
        // Narrower than the inset, so that it keeps clear of the inset's right-hand side.
        constexpr int kForagesCut = 96;
        draw_text_wrapped(house_text(kForages), info.corner.x + kLineX, info.corner.y + kForagesRow,
                          page_width() - kForagesCut, Font::Body);
    }
}

}  // namespace orvo
