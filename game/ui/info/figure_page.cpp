// The page of one figure: its portrait, its name, its errand and what it has to say.

#include <algorithm>

#include "game/economy/agora/agora.h"
#include "game/economy/percent.h"
#include "game/economy/trade/traders.h"
#include "game/figures/animals/hunter.h"
#include "game/figures/carriers/buyers.h"
#include "game/figures/carriers/carts.h"
#include "game/figures/trades/trade_actions.h"
#include "game/map/footprints.h"
#include "game/myth/army/company.h"
#include "game/myth/behaviour/figure_identity.h"
#include "game/myth/gods/god.h"
#include "game/myth/heroes/hero.h"
#include "game/myth/monsters/monster.h"
#include "game/render/draw/sprites.h"
#include "game/scenario/world/world_city.h"
#include "game/ui/info/figure_strip.h"
#include "game/ui/info/info_pages.h"
#include "game/ui/military/military_panel.h"
#include "game/ui/military/military_texts.h"

namespace orvo {
namespace {

constexpr int kTextX = 92;
constexpr int kNameX = 90;
constexpr int kNameRow = 108;
constexpr int kLabelRow = 139;
constexpr int kSpeechRow = 160;
constexpr int kIconPitch = 26;
constexpr int kDealPitch = 25;  // from one bought or sold good to the next
constexpr int kIconRise = 7;    // a good's icon stands this much above the line it belongs to

// The box that holds the portrait and the lines beside it, taller for a cart.
constexpr Point kBoxAt{24, 102};
constexpr int kBoxHeight = 122;
constexpr int kCartBoxHeight = 167;
constexpr Point kPortraitAt{28, 112};
constexpr int kWagonLabel = 6;  // of TextGroup::FigureTypes

// Entries of TextGroup::Errands.
enum ErrandText {
    kNoLead = -1,
    kTheirWares = 2,  // what the trader's city sells
    kTheirWants = 3,  // what the trader's city buys, and a peddler's goods
    kBought = 4,
    kSold = 5,
    kShipWaits = 6,
    kShipTrades = 7,
    kGoingHome = 8,
    kShipComing = 9,
    kCaravanTrades = 10,
    kStaying = 11,
    kCaravanComing = 12,
    kNoBusiness = 13,
    kFrom = 14,
    kGoingTo = 15,
    kReturningTo = 16,
    kFetching = 17,
    kBringing = 18,
    kCarrying = 21,
    kNoTakers = 22,
};

// The images of ImageGroup::FigurePortraits that follow those of the figure types.
enum Portrait {
    kSilverMiner = kFigureTypeCount,
    kCopperMiner,
    kArmsVendor,
    kFleeceVendor,
    kOilVendor,
    kWineVendor,
    kHorseVendor,
    kOxDriverLaden,
    kOxDriver,
};

const char* errand(ErrandText entry) { return text_get(TextGroup::Errands, entry); }
const Building& home_of(const Figure& figure) { return buildings[figure.agent_for]; }
const char* name_of_building(int id) { return building_name(buildings[get_building_root_part(id)].type); }

bool is_led_horse(const Figure& figure) {
    return figure.type == FIG_VENDOR_ASSISTANT && home_of(figure).type == BUILD_HORSE_TRAINER;
}

int vendor_portrait(int stall) {
    switch (stall) {
        case BUILD_FLEECE_VENDOR: return kFleeceVendor;
        case BUILD_OIL_VENDOR: return kOilVendor;
        case BUILD_WINE_VENDOR: return kWineVendor;
        case BUILD_ARMS_VENDOR: return kArmsVendor;
        case BUILD_HORSE_TRAINER: return kHorseVendor;
        default: return FIG_AGORAVENDOR;
    }
}

int contestant_portrait(int school) {
    switch (school) {
        case BUILD_COLLEGE: return FIG_PHILOSOPHER;
        case BUILD_GYMNASIUM: return FIG_ATHLETE;
        case BUILD_STADIUM: return FIG_COMPETITOR;
        default: return FIG_ACTOR;
    }
}

int mortal_portrait(const Figure& figure) {
    if (is_carrier_type(figure.type)) {
        if (!is_heavy_good(carried_good(figure))) return FIG_WAREHOUSEMAN;
        return figure.amount ? kOxDriverLaden : kOxDriver;
    }
    switch (figure.type) {
        case FIG_OXCART: return figure.action == OxcartAction::Ox ? +kOxDriverLaden : +FIG_OXCART;
        case FIG_AGORAVENDOR: return vendor_portrait(home_of(figure).type);
        case FIG_CONTESTANT: return contestant_portrait(figure.kind);
        case FIG_MINER: return home_of(figure).type == BUILD_FOUNDRY ? kCopperMiner : kSilverMiner;
        default: return is_led_horse(figure) ? FIG_HORSE : std::min<int>(figure.type, kFigureTypeCount - 1);
    }
}

constexpr int kNoPortrait = -1;
// The last two kinds of monster share a face.
constexpr int kMonsterSharingFace = 13;

}  // namespace

int figure_portrait_image(const Figure& figure) {
    // Invaders and traders have lines that begin where a portrait would stand.
    if (is_invader_type(figure.type)) return kNoPortrait;
    const auto image = [](ImageGroup group, int index, int count) {
        return first_image(group) + std::min(index, count - 1);
    };
    switch (figure.type) {
        case FIG_CARAVAN:
        case FIG_TRADESHIP:
        case FIG_VAN_FOLLOWER: return kNoPortrait;
        case FIG_GOD: return image(ImageGroup::GodPortraits, figure.kind, GOD_COUNT);
        case FIG_HERO: return image(ImageGroup::HeroPortraits, figure.kind, HERO_COUNT);
        case FIG_MONSTER: {
            const int face = figure.kind == kMonsterSharingFace ? kMonsterSharingFace - 1 : figure.kind;
            return image(ImageGroup::MonsterPortraits, face, MONSTER_COUNT);
        }
        default: return image(ImageGroup::FigurePortraits, mortal_portrait(figure), kOxDriver + 1);
    }
}

namespace {

void draw_portrait(const Figure& figure) {
    const int portrait = figure_portrait_image(figure);
    if (portrait < 0) return;
    draw_image(portrait, info.corner.x + kPortraitAt.x, info.corner.y + kPortraitAt.y);
}

const char* label_of(const Figure& figure) {
    if (figure.type == FIG_OXCART && figure.action == OxcartAction::Wagon)
        return text_get(TextGroup::FigureTypes, kWagonLabel);
    return text_get(TextGroup::FigureTypes, is_led_horse(figure) ? FIG_HORSE : figure.type);
}

void draw_name(std::string_view name, int x = kNameX) { page_text(name, x, kNameRow, Font::Large); }

// The result is the x at which more may follow on the label's line. A kind that has no names shows its label only.
int draw_name_and_label(const Figure& figure, std::string_view label) {
    if (const int group = figure_name_group(figure.id()); group >= 0) {
        draw_name(text_get(static_cast<TextGroup>(group), figure.name));
    }
    return page_text(label, kTextX, kLabelRow, Font::Gold);
}

// Most figures speak beside the portrait, in the box's width less this much.
constexpr int kSpeechX = 90;
constexpr int kSpeechCut = 9 * kPanelTile;

// False for a figure with nothing to say.
bool draw_speech(const Figure& figure, int x, int y, int width) {
    const int group = figure_portrait_id(figure.id());
    if (group < 0 || figure.speech < 0) return false;
    const std::string line = "\"" + std::string(text_get(static_cast<TextGroup>(group), figure.speech)) + "\"";
    draw_text_wrapped(line, info.corner.x + x, info.corner.y + y, width, Font::Body);
    return true;
}
bool draw_speech(const Figure& figure) { return draw_speech(figure, kSpeechX, kSpeechRow, page_width() - kSpeechCut); }

// A word, and the icon of each good that passes the test.
template <class Test>
void draw_goods_line(ErrandText lead, int x, int y, Test shown, int pitch = kIconPitch) {
    if (lead != kNoLead) x = page_text(errand(lead), x, y);
    for (int good = kFirstGood; good <= GOOD_ANY_FOOD; ++good) {
        if (!shown(good)) continue;
        page_good_icon(good, x, y - kIconRise);
        x += pitch;
    }
}

// --- Carts ---

bool is_going_home(const Figure& cart) {
    if (cart.type == FIG_CART) return cart.action == CartAction::GoingHome;
    if (cart.type == FIG_DELIVERYMAN) return cart.action == DeliverymanAction::GoingHome;
    return cart.action.is_any(WarehousemanAction::GoingHomeEmpty, WarehousemanAction::BringingHome);
}

std::string cart_route(const Figure& cart) {
    const char* home = name_of_building(cart.agent_for);
    if (cart.type == FIG_DELIVERYMAN && cart.action == DeliverymanAction::Deciding &&
        cart.coverage_flag == CART_PART_LOAD_LEFT) {
        return words({errand(kStaying), errand(kFrom), errand(kNoTakers)});
    }
    if (!cart.destination_building) return "";
    const char* other = name_of_building(cart.destination_building);
    return is_going_home(cart) ? words({errand(kReturningTo), home, errand(kFrom), other})
                               : words({errand(kGoingTo), other, errand(kFrom), home});
}

void draw_cart_lines(const Figure& cart) {
    const char* label = text_get(TextGroup::FigureTypes, FIG_CART);
    draw_name_and_label(cart, cart.agent_for ? words({name_of_building(cart.agent_for), label}) : label);
    if (cart.amount > 0 && is_storable_good(cart.kind)) {
        constexpr int kIconRow = 155;
        constexpr int kLoadX = 110;  // beside the icon
        constexpr int kLoadDrop = 2;
        page_good_icon(cart.kind, kTextX, kIconRow);
        const std::string amount = counted(divide_up(cart.amount, load_size(cart.kind)),
                                           cart.kind == GOOD_MARBLE ? UNIT_SLAB : UNIT_CART_LOAD);
        page_text(words({amount, text_get(TextGroup::Goods, cart.kind)}), kLoadX, kIconRow + kLoadDrop);
    }
    constexpr Point kSpeechAt{40, 210};
    constexpr int kSpeechCartCut = 64;
    constexpr Point kRouteAt{60, 295};
    constexpr int kRouteCut = 6 * kPanelTile;
    draw_speech(cart, kSpeechAt.x, kSpeechAt.y, page_width() - kSpeechCartCut);
    if (cart.agent_for) {
        draw_text_wrapped(cart_route(cart), info.corner.x + kRouteAt.x, info.corner.y + kRouteAt.y,
                          page_width() - kRouteCut, Font::Body);
    }
}

// --- Traders ---

// A ship that lies at anchor off a full pier; the trade ships of this city sail straight in and never do.
constexpr int kShipAtAnchor = 10;

}  // namespace

int trader_state_text(const Figure& trader, bool has_traded) {
    if (trader.type == FIG_TRADESHIP) {
        if (trader.action == kShipAtAnchor) return kShipWaits;
        switch (trader.action.as<TraderAction>()) {
            case TraderAction::Trading: return kShipTrades;
            case TraderAction::ShipLeaving: return kGoingHome;
            default: return kShipComing;
        }
    }
    switch (trader.action.as<TraderAction>()) {
        case TraderAction::Trading: return kCaravanTrades;
        case TraderAction::CaravanLeaving: return has_traded ? kGoingHome : kNoBusiness;
        case TraderAction::ToMarket: return kCaravanComing;
        default: return kGoingHome;
    }
}

namespace {

void draw_deals(ErrandText lead, const Slots<std::uint8_t, kGoodTableSize>& loads, int x, int y) {
    x = page_text(errand(lead), x, y);
    for (int good = kFirstGood; good <= kLastStoredGood; ++good) {
        if (!loads[good]) continue;
        x = page_text(std::to_string(loads[good]), x, y);
        page_good_icon(good, x, y - kIconRise);
        x += kDealPitch;
    }
}

void draw_trader_lines(const Figure& trader) {
    const WorldCity& home = world_cities[trader.trade_city];
    const TraderLedger& ledger = trader_ledgers[trader.trade_ledger];
    const bool has_traded = ledger.purchases > 0 || ledger.sales > 0;
    // Beside the portrait and below it: who it is, what it does, and its dealings.
    constexpr int kTraderX = 40;
    constexpr int kTraderRow = 110;
    constexpr int kStateRow = 150;
    constexpr int kFirstDealRow = 170;
    constexpr int kSecondDealRow = 200;
    page_text(words({label_of(trader), text_get(TextGroup::CityNames, home.name)}), kTraderX, kTraderRow, Font::Large);
    page_text(errand(static_cast<ErrandText>(trader_state_text(trader, has_traded))), kTraderX, kStateRow);
    if (has_traded) {
        draw_deals(kBought, ledger.bought, kTraderX, kFirstDealRow);
        draw_deals(kSold, ledger.sold, kTraderX, kSecondDealRow);
    } else {
        draw_goods_line(kTheirWares, kTraderX, kFirstDealRow, [&](int good) { return city_in_sell_list(home, good); });
        draw_goods_line(kTheirWants, kTraderX, kSecondDealRow, [&](int good) { return city_in_buy_list(home, good); });
    }
}

// --- The agora's people ---

// The food that the stall holds comes first, then its other goods.
void draw_peddler_goods(const Figure& peddler, int x) {
    constexpr int kPeddlerIconPitch = 32;
    const bool has_food = building_food_stock_total(peddler.agent_for) > 0;
    x = page_text(errand(kTheirWants), x, kLabelRow);
    if (has_food) {
        page_good_icon(GOOD_ANY_FOOD, x, kLabelRow - kIconRise);
        x += kPeddlerIconPitch;
    }
    draw_goods_line(
        kNoLead, x, kLabelRow,
        [&](int good) {
            return good != GOOD_ANY_FOOD && !is_food_good(good) && stock_slot_of_good(good) != SLOT_NONE &&
                   building_stock_of_good(peddler.agent_for, good) > 0;
        },
        kPeddlerIconPitch);
}

// On the way out a vendor names all it is sent for; on the way back only what it got. Its list keeps its own order.
void draw_vendor_goods(const Figure& vendor, int x) {
    const bool going_home = vendor.action == BuyerAction::GoingHome;
    if (!going_home && vendor.action != BuyerAction::ToSource) return;
    x = page_text(errand(going_home ? kBringing : kFetching), x, kLabelRow);
    for (int i = 0; i < BuyerList::kLength; ++i) {
        const int good = good_of_stock_slot(vendor.shopping.items[i]);
        if (good == GOOD_NONE) continue;
        if (going_home && vendor.shopping.amounts[is_food_good(good) ? 0 : i] <= 0) continue;
        page_good_icon(good, x, kLabelRow - kIconRise);
        x += kIconPitch;
    }
}

// --- Others ---

void draw_trireme_lines(const Figure& ship) {
    enum { kHull = 2, kNearlySunk = 7, kOrders = 8, kWarship = 57 };
    constexpr int kShipNameRow = 109;
    constexpr int kKindRow = 121;
    constexpr int kHullRow = 141;
    constexpr int kBandX = 242;
    constexpr int kOrdersRow = 160;
    constexpr int kOrderX = 172;
    const auto text = [](int entry) { return text_get(TextGroup::Ships, entry); };
    int x = kTextX;
    if (const int group = figure_name_group(ship.id()); group >= 0) {
        constexpr int kAfterName = 8;
        x = page_text(text_get(static_cast<TextGroup>(group), ship.name), kTextX, kShipNameRow, Font::Large) +
            kAfterName;
    }
    page_text(text(kWarship), x, kKindRow, Font::Gold);
    const int hull = trireme_damage_band(ship.id());
    page_text(text(kHull), kTextX, kHullRow);
    page_text(text(hull), kBandX, kHullRow, hull == kNearlySunk ? Font::Warning : Font::Body);
    if (const int status = trireme_status_text(ship.id()); status >= 0) {
        page_text(text(kOrders), kTextX, kOrdersRow);
        draw_text_wrapped(text(status), info.corner.x + kOrderX, info.corner.y + kOrdersRow,
                          page_width() - kOrderX - 32, Font::Body);
    }
}

void draw_god_lines(const Figure& god) {
    draw_name(text_get(TextGroup::Gods, god.kind));
    constexpr int kTitleRow = 138;
    page_text(text_get(TextGroup::GodTitles, god.kind), kNameX, kTitleRow, Font::Gold);
    const bool hostile = gods[god.kind].hostile != 0;
    constexpr int kSideRow = 158;
    constexpr Point kGodSpeechAt{90, 178};
    constexpr int kGodSpeechWidth = 346;
    page_text(text_get(TextGroup::GodSides, hostile), kNameX, kSideRow, hostile ? Font::Warning : Font::PanelGood);
    draw_speech(god, kGodSpeechAt.x, kGodSpeechAt.y, kGodSpeechWidth);
}

void draw_usual_lines(const Figure& figure) {
    constexpr int kFirstSoldierName = 6;  // of TextGroup::Nationalities
    if (figure.type == FIG_MONSTER) {
        draw_name(text_get(TextGroup::MonsterNames, figure.kind));
    } else if (figure.type == FIG_HERO) {
        draw_name(text_get(TextGroup::Heroes, figure.kind));
        page_text(label_of(figure), kNameX, kLabelRow, Font::Gold);
    } else if (is_enemy_soldier_type(figure.type)) {
        // Beneath the portrait's corner, as the enemy has no face to show.
        constexpr int kEnemyX = 28;
        constexpr int kNationRow = 149;
        if (const int group = figure_name_group(figure.id()); group >= 0) {
            draw_name(text_get(static_cast<TextGroup>(group), figure.name), kEnemyX);
        }
        page_text(text_get(TextGroup::Nationalities, kFirstSoldierName + companies[figure.company].enemy_kind), kEnemyX,
                  kNationRow, Font::Gold);
    } else if (figure.type == FIG_ENEMY_TRANSPORT || figure.type == FIG_ENEMY_WARSHIP) {
        constexpr int kEnemyShipX = 28;
        page_text(label_of(figure), kEnemyShipX, kNameRow, Font::Gold);
    } else if (figure.type == FIG_PIPER_FOLLOWER) {
        // A follower of a monster takes the name of its kind; one who follows a god is only a follower.
        constexpr int kSatyr = 13;  // of TextGroup::MonsterNames
        int head = figure.leader;
        for (int steps = 0; head && figures[head].type == FIG_PIPER_FOLLOWER && steps < kMaxFigures; ++steps) {
            head = figures[head].leader;
        }
        if (head && figures[head].type == FIG_MONSTER) {
            draw_name(text_get(TextGroup::MonsterNames, kSatyr));
        } else {
            page_text(label_of(figure), kTextX, kLabelRow, Font::Gold);
        }
    } else if (figure.type >= FIG_SHIPWRECK && figure.type <= FIG_BOAR) {
        constexpr int kAnimalRow = 118;
        page_text(label_of(figure), kTextX, kAnimalRow, Font::Gold);
        return;
    } else {
        const int x = draw_name_and_label(figure, label_of(figure)) + 8;
        if (figure.type == FIG_PEDDLER) draw_peddler_goods(figure, x);
        if (figure.type == FIG_AGORAVENDOR) draw_vendor_goods(figure, x);
        if (figure.type == FIG_VENDOR_ASSISTANT) {
            draw_goods_line(kCarrying, x, kLabelRow,
                            [&](int good) { return good == good_of_stock_slot(figure.cart_byte1); });
        }
        if (figure.type == FIG_HUNTER && figure.action == HUNTER_CARRYING) {
            draw_goods_line(kBringing, x, kLabelRow, [](int good) { return good == GOOD_GAME; });
        }
    }
    draw_speech(figure);
}

}  // namespace

bool draw_figure_page(int id) {
    // A pack animal stands for its caravan.
    const int leader = figures[id].type == FIG_VAN_FOLLOWER ? caravan_of_follower(id) : 0;
    const Figure& figure = figures[leader ? leader : id];
    const bool is_cart = is_carrier_type(figure.type);
    draw_colour_box(info.corner.x + kBoxAt.x, info.corner.y + kBoxAt.y, page_width() - 2 * kBoxAt.x,
                    is_cart ? kCartBoxHeight : kBoxHeight, false);
    draw_portrait(figure);

    if (is_cart) {
        draw_cart_lines(figure);
        return false;
    }
    if (figure.type == FIG_CARAVAN || figure.type == FIG_TRADESHIP) {
        draw_trader_lines(figure);
    } else if (figure.type == FIG_TRIREME) {
        draw_trireme_lines(figure);
    } else if (is_player_soldier_type(figure.type) || figure.type == FIG_STANDARD) {
        constexpr int kCardX = 84;  // beside the portrait
        draw_company_card(info.company_of_figure, info.corner.x + kCardX, info.corner.y + kBoxAt.y,
                          page_width() - kBoxAt.x - kCardX);
    } else {
        figure.type == FIG_GOD ? draw_god_lines(figure) : draw_usual_lines(figure);
        return true;
    }
    constexpr int kShipSpeechX = 36;
    return !draw_speech(figure, kShipSpeechX, description_row(), page_width() - 2 * kShipSpeechX);
}

}  // namespace orvo
