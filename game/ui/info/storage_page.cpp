// The page of granaries, storehouses, piers and trading posts.

#include <algorithm>

#include "game/economy/buildings/industry.h"
#include "game/economy/city.h"
#include "game/economy/models.h"
#include "game/economy/storage/orders.h"
#include "game/economy/storage/storage.h"
#include "game/economy/walkers/spawning.h"
#include "game/figures/carriers/carts.h"
#include "game/map/footprints.h"
#include "game/scenario/world/world_city.h"
#include "game/shell/base/mouse.h"
#include "game/ui/info/info_pages.h"
#include "game/ui/info/info_window.h"
#include "game/ui/info/storage_controls.h"

namespace orvo {
namespace {

// Entries of TextGroup::TradeOrders. The first four are the `OrderState`s.
enum StorageText {
    kStored = 5,
    kFree = 6,
    kStockHead = 8,
    kOrderHead = 9,
    kLimitHead = 10,
    kRefuseAll = 11,
    kTradeOrderHead = 14,
    kTradeLimitHead = 15,
    kTradedHead = 16,
    kImportsHead = 17,
    kExportsHead = 18,
    kNoGoods = 19,
    kPartnerClosed = 22,
    kPartnerDestroyed = 23,
    kStoreFetches = 27,
    kStoreFetchesAndDelivers = 28,
    kStoreDelivers = 29,
    kStoreIdle = 30,
    kGranaryFetches = 31,
    kGranaryDelivers = 32,
    kGranaryIdle = 33,
    kTradeFetches = 34,
    kTradeDelivers = 35,
    kTradeDoesBoth = 36,
    kTradeIdle = 37,
    kGranaryFull = 38,
    kSeaBlockade = 39,
    kLandBlockade = 40,
    kFirstTradeState = 41,
};

constexpr TextId kOutOf{TextGroup::Editor, 148};  // between a partner's two trade figures

// The status lines stand from here, each taking this much of the page's height; the rest of the page is laid out
// below the height they take.
constexpr int kStatusRow = 36;
constexpr int kStatusPitch = 20;
constexpr int kRefuseAllHover = 1;
constexpr int kHalfStaffPercent = 50;  // above it a store has most of its workers

// Where the parts of a row stand, and how far its controls stand above its text.
struct Columns {
    int order;
    int limit;
    int arrows;
    int order_rise;
    int arrows_rise;
};
constexpr Columns kStoreColumns{291, 398, 425, 3, 2};
constexpr Columns kTradeColumns{210, 311, 341, 3, 5};
constexpr int kTradedX = 395;

// One run of rows: all of a store's goods, or a trade building's imports or exports.
struct GoodsSection {
    GoodsList goods;
    int y;
    std::span<UiButton> orders;
    std::span<UiImageButton> arrows;
    int first_hover;
};

const char* storage_text(int entry) { return text_get(TextGroup::TradeOrders, entry); }
bool is_trading() { return is_trade_building_type(info.shown().type); }
Columns columns() { return is_trading() ? kTradeColumns : kStoreColumns; }
const WorldCity& partner() { return world_cities[info.shown().sub_type]; }

// A pier yard is worked by its pier.
const Building& workplace() { return buildings[get_building_root_part(info.building)]; }

Status partner_status() {
    if (!is_trading()) return {};
    // A pier speaks of its partner through its dock house's record.
    const auto warning = [](bool holds, int entry) {
        return Status{holds, {TextGroup::TradeOrders, entry}, Font::Warning};
    };
    return first_status({warning(partner().kind == CITY_DESTROYED, kPartnerDestroyed),
                         warning(!can_trade_with_world_city(partner()), kPartnerClosed),
                         warning(partner().by_sea && city.sea_blockade_days > 0, kSeaBlockade),
                         warning(!partner().by_sea && city.land_blockade_days > 0, kLandBlockade)});
}

// The height that the status lines take: the rows of the page are laid out from it.
int used_height() { return kStatusPitch * (1 + partner_status().holds); }

void draw_storage_status_line() {
    draw_status(storage_status(), kStatusRow);
    draw_status(partner_status(), kStatusRow + kStatusPitch);
}

// The hover numbers of a list's order buttons begin here, those of the exports at the second.
constexpr int kFirstOrderHover = 100;
constexpr int kFirstExportHover = 200;
// Where the lists' first rows stand below the status lines: one list of a store, or the imports of a trade
// building under their heading; the exports follow under theirs, this far below the imports.
constexpr int kStoreListDrop = 105;
constexpr int kImportsDrop = 112;
constexpr int kExportsGap = 40;

std::vector<GoodsSection> goods_sections() {
    const auto section = [](int mode, int y, auto& orders, auto& arrows, int first_hover) {
        GoodsList goods = list_building_goods(info.building, mode);
        goods.count = std::min<int>(goods.count, orders.size());
        return GoodsSection{goods, y, std::span(orders).first(goods.count),
                            std::span(arrows).first(kLimitButtonsPerRow * goods.count), first_hover};
    };
    if (!is_trading()) {
        return {section(LIST_BOTH, used_height() + kStoreListDrop, storage_order_rows, storage_limit_buttons,
                        kFirstOrderHover)};
    }

    const GoodsSection imports = section(LIST_SECOND, used_height() + kImportsDrop, trade_order_rows[LIST_SECOND],
                                         trade_limit_buttons[LIST_SECOND], kFirstOrderHover);
    const int exports_row = imports.y + kOrderRowHeight * std::max(imports.goods.count, 1) + kExportsGap;
    return {imports, section(LIST_FIRST, exports_row, trade_order_rows[LIST_FIRST], trade_limit_buttons[LIST_FIRST],
                             kFirstExportHover)};
}

int stock_of(const Building& storage, int good) {
    return storage.type == BUILD_GRANARY ? storage.stock[good] : storage_amount_of_good(info.building, good);
}

bool storage_good_wanted(const Building& storage, int good) {
    const int amount = stock_of(storage, good);
    if (amount >= storage_of(storage).limit[good]) return false;
    if (storage.type == BUILD_GRANARY) return storage.stock[kGranaryFreeSpaceSlot] != 0;
    return amount % kBayCapacity != 0 || storage_has_free_bay(info.building);
}

// An order's text stands just inside its area, which is framed while the mouse is over it. The area reaches the
// limit's first digit, so the frame stops short of the limit's column.
void draw_order_text(const UiButton& area, std::string_view text, int hover, Font font) {
    constexpr Point kTextInset{2, 4};
    constexpr int kGapBeforeLimit = 3;
    if (info.hovered == hover) {
        const int width = std::min(area.width(), columns().limit - kGapBeforeLimit - area.x1);
        draw_colour_box(info.corner.x + area.x1, info.corner.y + area.y1, width, area.height(), true);
    }
    page_text(text, area.x1 + kTextInset.x, area.y1 + kTextInset.y, font);
}

void draw_order(const StorageRecord& record, int good, const UiButton& area, int hover) {
    if (!is_trading()) {
        constexpr Slots<Font, 4> kFonts{{Font::Body, Font::Warning, Font::PanelGood, Font::Gold}};
        const int order = std::min(record.order_state[good], ORDER_EMPTY);
        return draw_order_text(area, storage_text(order), hover, kFonts[order]);
    }
    const TradeState state = std::clamp(record.trade_state[good], TRADE_IMPORT_ON, TRADE_EXPORT_OFF);
    draw_order_text(area, storage_text(kFirstTradeState + (state - TRADE_IMPORT_ON)), hover,
                    trade_takes_goods(state) ? Font::PanelGood : Font::Warning);
}

// The parts of a good's row: its icon (when there is any in store), the loads in store and its name. The goods'
// icons are wider than the gap a row leaves for them, so the numbers and names stand further right.
constexpr int kIconX = 18;
constexpr int kIconRise = 4;
constexpr int kLoadsX = 48;
constexpr int kGoodNameX = 76;

void draw_storage_good_row(const GoodsSection& section, int row) {
    const Building& storage = info.shown();
    const StorageRecord& record = storage_of(storage);
    const GoodType good = section.goods[row];
    const int y = section.y + kOrderRowHeight * row;
    const Font font = storage_good_wanted(storage, good) ? Font::Body : Font::PanelNote;
    const Columns at = columns();
    const int amount = stock_of(storage, good);

    if (amount != 0) page_good_icon(good, kIconX, y - kIconRise);
    page_text(std::to_string(amount / load_size(good)), kLoadsX, y, font);
    page_text(text_get(TextGroup::Goods, good), kGoodNameX, y, font);
    const int top = y - at.order_rise;
    draw_order(record, good, {at.order, top, at.order + section.orders[row].width(), top + kOrderRowHeight},
               section.first_hover + row);
    page_text(std::to_string(record.limit[good] / load_size(good)), at.limit, y);
    if (!is_trading()) return;
    page_text(
        words({std::to_string(partner().traded[good]), text_get(kOutOf), std::to_string(partner().quantity[good])}),
        kTradedX, y);
}

// The headings of the columns under their rule, as a store and as a trade building have them.
struct Headings {
    int rule;
    int row;
    int stock_x;
    int order_x;
    int limit_x;
};
constexpr Headings kStoreHeadings{50, 56, 25, 300, 375};
constexpr Headings kTradeHeadings{53, 69, 23, 160, 325};
constexpr Point kTradedHeadAt{375, 58};  // wrapped in its own width
constexpr int kTradedHeadWidth = 100;
// A trade building's list has its heading, and a rule above that, over its first row.
constexpr int kListHeadingX = 32;
constexpr int kListHeadingRise = 26;
constexpr int kListRuleRise = 31;
constexpr int kNoGoodsRise = 11;  // "none" stands a little above where the first row would

void draw_goods() {
    const int used = used_height();
    const Headings& heads = is_trading() ? kTradeHeadings : kStoreHeadings;
    page_rule(used + heads.rule);
    page_text(storage_text(kStockHead), heads.stock_x, used + heads.row);
    page_text(storage_text(is_trading() ? kTradeOrderHead : kOrderHead), heads.order_x, used + heads.row);
    page_text(storage_text(is_trading() ? kTradeLimitHead : kLimitHead), heads.limit_x, used + heads.row);
    if (is_trading()) {
        draw_text_wrapped(storage_text(kTradedHead), info.corner.x + kTradedHeadAt.x,
                          info.corner.y + used + kTradedHeadAt.y, kTradedHeadWidth, Font::Body);
    }

    int heading = kImportsHead;
    for (const GoodsSection& section : goods_sections()) {
        if (is_trading()) {
            if (heading == kExportsHead) page_rule(section.y - kListRuleRise);
            page_text(storage_text(heading++), kListHeadingX, section.y - kListHeadingRise);
            if (section.goods.count == 0) page_text(storage_text(kNoGoods), kListHeadingX, section.y - kNoGoodsRise);
        }
        for (int row = 0; row < section.goods.count; ++row) draw_storage_good_row(section, row);
    }
}

// Under a rule: how much is stored and how much room is left; a granary says only when it is full.
void draw_totals(const Building& storage) {
    constexpr int kRuleDrop = 33;
    constexpr int kTotalsDrop = 38;
    constexpr int kStoredX = 34;
    constexpr int kFreeX = 280;
    const int used = used_height();
    const int y = used + kTotalsDrop;
    page_rule(used + kRuleDrop);
    if (storage.type == BUILD_GRANARY) {
        if (storage.stock[kGranaryFreeSpaceSlot] == 0) page_centred(storage_text(kGranaryFull), y, Font::Warning);
        return;
    }
    const int stored = storage_building_total_stock(info.building);
    const int room = std::max(storage_yard_capacity(storage.type) - stored, 0);
    page_text(words({storage_text(kStored), counted(stored / kUnitsPerLoad, UNIT_SPACE)}), kStoredX, y);
    page_text(words({storage_text(kFree), counted(room / kUnitsPerLoad, UNIT_SPACE)}), kFreeX, y);
}

enum class CartState { Idle, Fetching, Delivering };

CartState cart_state(int id) {
    const Figure& cart = figures[id];
    if (!id || !cart.is_alive() || get_building_root_part(cart.agent_for) != get_building_root_part(info.building)) {
        return CartState::Idle;
    }
    if (cart.type == FIG_DELIVERYMAN) {
        using enum DeliverymanAction;
        return cart.action.is_any(ToConsumer, Unloading, GoingHome) ? CartState::Delivering : CartState::Idle;
    }
    if (cart.type != FIG_WAREHOUSEMAN) return CartState::Idle;
    using enum WarehousemanAction;
    if (cart.action.is_any(ToReceiver, Unloading, GoingHomeEmpty, FindingReceiver)) return CartState::Delivering;
    return cart.action.is_any(BringingHome, ToSource, Loading) ? CartState::Fetching : CartState::Idle;
}

StorageText storage_cart_status(const Building& storage) {
    // A store's two carts and its delivery cart; a trade building's four carts.
    const std::vector<int> carts = is_trading()
                                       ? std::vector<int>(storage.trade_walkers.begin(), storage.trade_walkers.end())
                                       : std::vector<int>{storage.agent, storage.second_boat_slot, storage.boat_slot};
    const bool fetching = std::ranges::count(carts, CartState::Fetching, cart_state) > 0;
    const bool delivering = std::ranges::count(carts, CartState::Delivering, cart_state) > 0;

    if (storage.type == BUILD_GRANARY) return fetching ? kGranaryFetches : delivering ? kGranaryDelivers : kGranaryIdle;
    if (is_trading()) {
        if (fetching && delivering) return kTradeDoesBoth;
        return delivering ? kTradeDelivers : fetching ? kTradeFetches : kTradeIdle;
    }
    // A store's own delivery cart may be on the road while the others fetch.
    const bool delivery_cart_out = std::ranges::any_of(
        carts, [](int id) { return figures[id].type == FIG_DELIVERYMAN && cart_state(id) == CartState::Delivering; });
    if (fetching) return delivery_cart_out ? kStoreFetchesAndDelivers : kStoreFetches;
    return delivering ? kStoreDelivers : kStoreIdle;
}

// The employment line of a store, at (x, y): a pier yard counts the workers of its pier. The result is the row
// below what it drew.
int draw_storage_employment_line(int x, int y) {
    constexpr Point kIconAt{0, 6};
    constexpr Point kCountAt{20, 5};
    constexpr Point kShortageAt{20, 20};
    constexpr int kShortageWidth = 400;
    const int employees = workplace().employees;
    const int needed = workers_needed(workplace());
    page_image(ImageGroup::WorkerIcon, 0, x + kIconAt.x, y + kIconAt.y);
    page_text(employment_text(employees, needed), x + kCountAt.x, y + kCountAt.y);
    if (employees >= needed) return y + kShortageAt.y;
    draw_text_wrapped(text_get(work_text(city.population == 0 ? WORK_NO_PEOPLE : WORK_SHORTAGE)),
                      info.corner.x + x + kShortageAt.x, info.corner.y + y + kShortageAt.y, kShortageWidth, Font::Body);
    return y + kShortageAt.y + text_pen.height;
}

// The workers' inset at the page's foot, with the carts' doings in it, below the workers' line however many
// lines that takes.
void draw_workers(const Building& storage) {
    constexpr int kTilesAboveFoot = 6;
    constexpr int kInsetX = 45;
    constexpr int kInsetMarginTiles = 5;
    constexpr int kInsetRows = 5;
    constexpr int kLineX = 50;
    constexpr int kCartsAboveFoot = 56;
    constexpr int kClosingRuleRise = 4;  // above the inset
    const int y = (info.height - kTilesAboveFoot) * kPanelTile;
    page_rule(y - kClosingRuleRise);
    draw_inset_panel(info.corner.x + kInsetX, info.corner.y + y, info.width - kInsetMarginTiles, kInsetRows);
    const int below_workers = draw_storage_employment_line(kLineX, y);
    const int carts_row = std::max(page_height() - kCartsAboveFoot, below_workers);
    draw_text_wrapped(storage_text(storage_cart_status(storage)), info.corner.x + kLineX, info.corner.y + carts_row,
                      (info.width - kInsetMarginTiles) * kPanelTile, Font::Body);
}

std::string title(const Building& storage) {
    const std::string kind = building_name(storage.type);
    if (!is_trading()) return kind;
    const std::string full = kind + ": " + text_get(TextGroup::CityNames, partner().name);
    if (text_width(full, Font::Large) < page_width()) return full;
    return kind + ": " + text_get(TextGroup::CityShortNames, partner().name);
}

// A trade building's longer title stands a little lower.
constexpr int kTradeTitleRow = 15;

Point refuse_all_corner() { return {page_width() - 32, page_height() - 80}; }
Point step_buttons_corner() { return info.corner + Point{414, 9}; }

// The special order's button looks pressed while the mouse button is held on it.
void draw_refuse_all_button() {
    const Point at = info.corner + refuse_all_corner();
    const bool pressed = mouse.left_held && button_index_at_mouse(at.x, at.y, storage_refuse_all_button) != 0;
    draw_colour_box(at.x, at.y, kOrderRowHeight, kOrderRowHeight, pressed);
    const int drop = (kOrderRowHeight - font_metrics(Font::Body).line_height) / 2;
    draw_text_centered(storage_text(kRefuseAll), at.x, at.y + drop, kOrderRowHeight, Font::Body);
}
bool has_step_buttons() { return is_trading() && find_next_trade_building(info.building, false) != 0; }

}  // namespace

// A storehouse has eight bays, a dock house or trading post fifteen, of a bay's load each.
int storage_yard_capacity(int type) {
    constexpr int kStorehouseBays = 8;
    constexpr int kTradeYardBays = 15;
    return (is_trade_building_type(type) ? kTradeYardBays : kStorehouseBays) * kBayCapacity;
}

Status storage_status() {
    // A dock house answers with its pier's tests.
    const int work_id = get_building_root_part(info.building);
    const Building& work = buildings[work_id];
    const int needed = workers_needed(work);
    const bool most_staff = needed > 0 && work.employees * 100 > kHalfStaffPercent * needed;
    return first_status({{work.burning != 0, work_text(WORK_ON_FIRE)},
                         road_status(),
                         {building_product_disabled(work_id) != 0, work_text(WORK_STOPPED)},
                         {work.employees < 1, work_text(WORK_UNSTAFFED)},
                         {is_cursed(work), work_text(WORK_CURSED)},
                         {work.blessing != 0, work_text(WORK_BLESSED)},
                         {work.employees == needed, work_text(WORK_FULL_STAFF)},
                         {true, work_text(most_staff ? WORK_MOST_STAFF : WORK_FEW_STAFF)}});
}

void draw_storage_page() {
    const Building& storage = info.shown();
    draw_page(title(storage), is_trading() ? kTradeTitleRow : kPageTitleRow);
    draw_storage_status_line();
    draw_totals(storage);
    draw_goods();
    draw_workers(storage);
}

void draw_storage_buttons() {
    for (const GoodsSection& section : goods_sections()) {
        draw_image_buttons(info.corner.x + columns().arrows, info.corner.y + section.y - columns().arrows_rise,
                           section.arrows);
    }
    if (has_step_buttons())
        draw_image_buttons(step_buttons_corner().x, step_buttons_corner().y, trade_building_step_buttons);
    if (!is_trading()) draw_refuse_all_button();
}

namespace {

// Marks the control under the mouse for the tooltips.
void mark_tooltip(bool hovered, InfoTip tip) {
    if (hovered) hovered_text_button = tip;
}

void mark_storage_tooltips() {
    const Point step = step_buttons_corner();
    mark_tooltip(has_step_buttons() && image_button_index_at_mouse(step.x, step.y, trade_building_step_buttons, 1),
                 INFO_TIP_NEXT_TRADE_BUILDING);
    for (const GoodsSection& section : goods_sections()) {
        const Point arrows = info.corner + Point{columns().arrows, section.y - columns().arrows_rise};
        const Point orders = info.corner + Point{columns().order, section.y - columns().order_rise};
        mark_tooltip(image_button_index_at_mouse(arrows.x, arrows.y, section.arrows, 1), INFO_TIP_LIMIT);
        mark_tooltip(button_index_at_mouse(orders.x, orders.y, section.orders),
                     is_trading() ? INFO_TIP_TRADE_ORDER : INFO_TIP_ORDER);
    }
    const Point refuse_all = info.corner + refuse_all_corner();
    mark_tooltip(!is_trading() && button_index_at_mouse(refuse_all.x, refuse_all.y, storage_refuse_all_button),
                 INFO_TIP_REFUSE_ALL);
}

}  // namespace

bool storage_page_input() {
    mark_storage_tooltips();
    if (has_step_buttons() &&
        process_image_buttons(step_buttons_corner().x, step_buttons_corner().y, trade_building_step_buttons)) {
        return true;
    }
    for (const GoodsSection& section : goods_sections()) {
        const int arrows_y = info.corner.y + section.y - columns().arrows_rise;
        if (process_image_buttons(info.corner.x + columns().arrows, arrows_y, section.arrows) ||
            page_buttons_input(columns().order, section.y - columns().order_rise, section.orders,
                               section.first_hover)) {
            return true;
        }
    }
    const auto [x, y] = refuse_all_corner();
    return !is_trading() && page_buttons_input(x, y, storage_refuse_all_button, kRefuseAllHover);
}

}  // namespace orvo
