// The page of granaries, storehouses, piers and trading posts.

#include <algorithm>

#include "game/economy/city.h"
#include "game/economy/models.h"
#include "game/economy/storage/orders.h"
#include "game/economy/storage/storage.h"
#include "game/figures/carriers/carts.h"
#include "game/map/footprints.h"
#include "game/scenario/world/world_city.h"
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
    kImportsHead = 45,
    kExportsHead = 46,
    kOutOf = 47,
};

constexpr int kStatusRow = 42;
constexpr int kStatusPitch = 16;
constexpr int kRefuseAllHover = 1;
constexpr int kHalfStaffPercent = 50;  // above it a store has most of its workers

// Where the parts of a row stand.
struct Columns {
    int order;
    int limit;
    int arrows;
};
constexpr Columns kStoreColumns{270, 392, 422};
constexpr Columns kTradeColumns{186, 300, 328};
constexpr int kTradedX = 384;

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
    const auto warning = [](bool holds, int entry) {
        return Status{holds, {TextGroup::TradeOrders, entry}, Font::Warning};
    };
    return first_status({warning(partner().kind == CITY_DESTROYED, kPartnerDestroyed),
                         warning(!can_trade_with_world_city(partner()), kPartnerClosed),
                         warning(partner().by_sea && city.sea_blockade_days > 0, kSeaBlockade),
                         warning(!partner().by_sea && city.land_blockade_days > 0, kLandBlockade)});
}

// The row below the status lines.
int head_row() { return kStatusRow + kStatusPitch * (1 + partner_status().holds); }

void draw_storage_status_line() {
    const int staffing = info.staffing_percent;
    const Status no_road{info.road_access != RoadAccess::Good, work_text(WORK_NEEDS_ROAD), Font::Warning};
    draw_status(first_status({fire_status(),
                              no_road,
                              {workplace().employees < 1, work_text(WORK_UNSTAFFED), Font::Warning},
                              curse_status(),
                              blessing_status(),
                              {staffing >= 100, work_text(WORK_FULL_STAFF)},
                              {true, work_text(staffing > kHalfStaffPercent ? WORK_MOST_STAFF : WORK_FEW_STAFF)}}),
                kStatusRow);
    draw_status(partner_status(), kStatusRow + kStatusPitch);
}

// The hover numbers of a list's order buttons begin here, those of the exports at the second.
constexpr int kFirstOrderHover = 100;
constexpr int kFirstExportHover = 200;
// Where the lists begin below the head row: one list of a store, or the imports of a trade building under their
// heading; the exports follow under theirs.
constexpr int kStoreListDrop = 42;
constexpr int kImportsDrop = 56;
constexpr int kExportsGap = 18;

std::vector<GoodsSection> goods_sections() {
    const auto section = [](int mode, int y, auto& orders, auto& arrows, int first_hover) {
        GoodsList goods = list_building_goods(info.building, mode);
        goods.count = std::min<int>(goods.count, orders.size());
        return GoodsSection{goods, y, std::span(orders).first(goods.count),
                            std::span(arrows).first(kLimitButtonsPerRow * goods.count), first_hover};
    };
    if (!is_trading()) {
        return {section(LIST_BOTH, head_row() + kStoreListDrop, storage_order_rows, storage_limit_buttons,
                        kFirstOrderHover)};
    }

    const GoodsSection imports = section(LIST_SECOND, head_row() + kImportsDrop, trade_order_rows[LIST_SECOND],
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

void draw_order(const StorageRecord& record, int good, const UiButton& area, int hover) {
    if (!is_trading()) {
        constexpr Slots<Font, 4> kFonts{{Font::Body, Font::Warning, Font::PanelGood, Font::Gold}};
        const int order = std::min(record.order_state[good], ORDER_EMPTY);
        return page_button(area, storage_text(order), hover, kFonts[order]);
    }
    const TradeState state = std::clamp(record.trade_state[good], TRADE_IMPORT_ON, TRADE_EXPORT_OFF);
    page_button(area, storage_text(kFirstTradeState + (state - TRADE_IMPORT_ON)), hover,
                trade_takes_goods(state) ? Font::PanelGood : Font::Warning);
}

// The parts of a good's row: its icon, the loads in store and its name; the text stands lower than the row's top.
constexpr int kIconX = 18;
constexpr int kIconRise = 2;
constexpr int kLoadsX = 48;
constexpr int kGoodNameX = 76;
constexpr int kRowTextDrop = 5;

void draw_storage_good_row(const GoodsSection& section, int row) {
    const Building& storage = info.shown();
    const StorageRecord& record = storage_of(storage);
    const GoodType good = section.goods[row];
    const int top = section.y + kOrderRowHeight * row;
    const int y = top + kRowTextDrop;
    const Font font = storage_good_wanted(storage, good) ? Font::Body : Font::PanelNote;
    const Columns at = columns();

    page_good_icon(good, kIconX, top - kIconRise);
    page_text(std::to_string(stock_of(storage, good) / load_size(good)), kLoadsX, y, font);
    page_text(text_get(TextGroup::Goods, good), kGoodNameX, y, font);
    draw_order(record, good, {at.order, top, at.order + section.orders[row].width(), top + kOrderRowHeight},
               section.first_hover + row);
    page_text(std::to_string(record.limit[good] / load_size(good)), at.limit, y);
    if (!is_trading()) return;
    page_text(
        words({std::to_string(partner().traded[good]), storage_text(kOutOf), std::to_string(partner().quantity[good])}),
        kTradedX, y);
}

// The headings of the lists, and the rule above them.
constexpr int kHeadingsDrop = 26;  // below the head row
constexpr int kRuleRise = 4;
constexpr int kHeadingX = 24;
constexpr int kOrderHeadIndent = 4;
constexpr int kListHeadingRise = 14;  // above its list

void draw_goods() {
    const int y = head_row() + kHeadingsDrop;
    const Columns at = columns();
    page_rule(y - kRuleRise);
    page_text(storage_text(kStockHead), kHeadingX, y, Font::Gold);
    page_text(storage_text(is_trading() ? kTradeOrderHead : kOrderHead), at.order + kOrderHeadIndent, y, Font::Gold);
    page_text(storage_text(is_trading() ? kTradeLimitHead : kLimitHead), at.limit, y, Font::Gold);
    if (is_trading()) page_text(storage_text(kTradedHead), kTradedX, y, Font::Gold);

    int heading = kImportsHead;
    for (const GoodsSection& section : goods_sections()) {
        if (is_trading()) page_text(storage_text(heading++), kHeadingX, section.y - kListHeadingRise, Font::Gold);
        if (section.goods.count == 0) page_text(storage_text(kNoGoods), kLoadsX, section.y + kRowTextDrop);
        for (int row = 0; row < section.goods.count; ++row) draw_storage_good_row(section, row);
    }
}

void draw_totals(const Building& storage) {
    constexpr int kTotalsDrop = 6;  // below the head row
    constexpr int kFreeX = 270;
    const int y = head_row() + kTotalsDrop;
    page_rule(y - kRuleRise);
    const int stored = storage_building_total_stock(info.building);
    const int room = std::max(storage_capacity(storage.type) - stored, 0);
    if (storage.type == BUILD_GRANARY && room == 0) return page_centred(storage_text(kGranaryFull), y, Font::Warning);
    page_text(words({storage_text(kStored), counted(stored / kUnitsPerLoad, UNIT_SPACE)}), kPageMargin, y);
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
    std::vector<int> carts{storage.agent, storage.second_agent, storage.boat_slot, storage.second_boat_slot};
    if (is_trading()) carts.insert(carts.end(), storage.trade_walkers.begin(), storage.trade_walkers.end());
    const bool fetching = std::ranges::count(carts, CartState::Fetching, cart_state) > 0;
    const bool delivering = std::ranges::count(carts, CartState::Delivering, cart_state) > 0;

    if (storage.type == BUILD_GRANARY) return fetching ? kGranaryFetches : delivering ? kGranaryDelivers : kGranaryIdle;
    if (fetching && delivering) return is_trading() ? kTradeDoesBoth : kStoreFetchesAndDelivers;
    if (fetching) return is_trading() ? kTradeFetches : kStoreFetches;
    if (delivering) return is_trading() ? kTradeDelivers : kStoreDelivers;
    return is_trading() ? kTradeIdle : kStoreIdle;
}

// The workers' inset at the page's foot, with the carts' doings below it.
void draw_workers(const Building& storage) {
    constexpr int kTilesAboveFoot = 6;
    constexpr int kInsetDrop = 4;
    constexpr int kInsetX = 45;
    constexpr int kInsetMarginTiles = 6;
    constexpr int kInsetRows = 5;
    constexpr Point kIconAt{52, 6};
    constexpr Point kCountAt{78, 10};
    constexpr int kShortageDrop = 26;
    constexpr Point kCartsAt{56, 60};
    const int y = (info.height - kTilesAboveFoot) * kPanelTile + kInsetDrop;
    const int employees = workplace().employees;
    const int needed = workers_needed(workplace());
    draw_inset_panel(info.corner.x + kInsetX, info.corner.y + y, info.width - kInsetMarginTiles, kInsetRows);
    page_image(ImageGroup::WorkerIcon, 0, kIconAt.x, y + kIconAt.y);
    page_text(employment_text(employees, needed), kCountAt.x, y + kCountAt.y);
    if (employees < needed) {
        page_paragraph(work_text(city.population == 0 ? WORK_NO_PEOPLE : WORK_SHORTAGE), y + kShortageDrop,
                       Font::Warning, kCountAt.x);
    }
    page_text(storage_text(storage_cart_status(storage)), kCartsAt.x, y + kCartsAt.y);
}

std::string title(const Building& storage) {
    const std::string kind = building_name(storage.type);
    if (!is_trading()) return kind;
    constexpr int kRoomForButtons = 140;
    const std::string full = kind + ": " + text_get(TextGroup::CityNames, partner().name);
    if (text_width(full, Font::Large) < page_width() - kRoomForButtons) return full;
    return kind + ": " + text_get(TextGroup::CityShortNames, partner().name);
}

Point refuse_all_corner() { return {page_width() - 38, page_height() - 84}; }
Point step_buttons_corner() { return info.corner + Point{426, 18}; }
bool has_step_buttons() { return is_trading() && find_next_trade_building(info.building, false) != 0; }

}  // namespace

void draw_storage_page() {
    const Building& storage = info.shown();
    draw_page(title(storage));
    draw_storage_status_line();
    draw_totals(storage);
    draw_goods();
    draw_workers(storage);
    if (is_trading()) return;
    const auto [x, y] = refuse_all_corner();
    page_button({x, y, x + kOrderRowHeight, y + kOrderRowHeight}, storage_text(kRefuseAll), kRefuseAllHover,
                Font::Warning);
}

void draw_storage_buttons() {
    for (const GoodsSection& section : goods_sections()) {
        draw_image_buttons(info.corner.x + columns().arrows, info.corner.y + section.y + 1, section.arrows);
    }
    if (has_step_buttons())
        draw_image_buttons(step_buttons_corner().x, step_buttons_corner().y, trade_building_step_buttons);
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
        const Point arrows = info.corner + Point{columns().arrows, section.y + 1};
        const Point orders = info.corner + Point{columns().order, section.y};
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
        if (process_image_buttons(info.corner.x + columns().arrows, info.corner.y + section.y + 1, section.arrows) ||
            page_buttons_input(columns().order, section.y, section.orders, section.first_hover)) {
            return true;
        }
    }
    const auto [x, y] = refuse_all_corner();
    return !is_trading() && page_buttons_input(x, y, storage_refuse_all_button, kRefuseAllHover);
}

}  // namespace orvo
