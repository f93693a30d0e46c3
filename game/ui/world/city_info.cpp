#include <algorithm>
#include <string>
#include <utility>

#include "game/render/draw/sprites.h"
#include "game/scenario/events/event_kinds.h"
#include "game/scenario/events/event_list.h"
#include "game/scenario/events/event_messages.h"
#include "game/scenario/events/event_places.h"
#include "game/scenario/phrases/text_tokens.h"
#include "game/scenario/world/city_answers.h"
#include "game/shell/text/draw_text.h"
#include "game/ui/world/world_screens.h"
#include "game/ui/world/world_view.h"

namespace orvo {

bool world_map_debug = false;

namespace {

constexpr int kFieldWidth = 151;
constexpr int kMarkerTextSize = 100;

// The panel's columns, from its left edge.
constexpr int kFieldX = 16;
constexpr int kListFieldX = 20;  // the trade heading and the lists' headings
constexpr int kBadgeX = 24;
constexpr int kGoodIconX = 29;
constexpr int kGoodIconRise = 6;  // above the row's text
constexpr int kGoodNameX = 54;
constexpr int kQuotaX = 129;
constexpr int kQuotaWidth = 37;
// Across the whole parchment at the foot of the panel.
constexpr int kStoryX = 10;
constexpr int kStoryWidth = 170;
constexpr int kTributeIconX = 16;
constexpr int kTributeTextX = 32;
constexpr int kMarkerX = 21;
constexpr int kMarkerWidth = 146;

// Its rows, from the screen's top.
constexpr int kStandingY = 34;
constexpr int kPlayerHeadingY = 46;
constexpr int kPlayerNameY = 65;
constexpr int kNameY = 50;
constexpr int kRulerY = 69;
constexpr int kTradeHeadingY = 184;
constexpr int kMarkerTextY = 202;
constexpr int kDebugFiguresY = 247;
constexpr int kDebugPitch = 16;
constexpr int kStoryY = 412;
constexpr int kTributeIconY = 424;
constexpr int kTributeTextY = 428;
constexpr int kTributeNoteY = 444;

// A list of goods: its heading, the badge with their number below it, and then a row for each.
struct GoodsSpacing {
    int top;
    int first_row;  // below the heading
    int row;
    bool badge;
};
constexpr GoodsSpacing kGoodsSpacing{247, 40, 20, true};
// Where that would run into the tribute's lines: closer rows, and no badge.
constexpr GoodsSpacing kTightGoodsSpacing{232, 18, 17, false};
constexpr int kBadgeDrop = 16;

// Entries of TextGroup::WorldMap. That of an army is followed by its wording for a fleet.
enum WorldText {
    kYourCity = 0,
    kBuys = 1,  // then "sells", and both again for a city that does not trade now
    kWouldBuy = 3,
    kTradeHeading = 6,
    kTroopsGoing = 9,
    kConquestGoing = 11,
    kRaidGoing = 13,
    kTroopsReturning = 15,
    kStrikeForce = 17,
    kLentToConquest = 19,
    kLentToRaid = 21,
    kLentReturning = 23,
    kInvaders = 25,
    kQuest = 27,
};

// Entries of TextGroup::Editor.
enum CityText {
    kFavour = 72,
    kMilitary = 241,
    kWealth = 242,
    kGoodwill = 317,
    kGrievance,
    kSoldiers,
    kPaysTribute,
    kDemandsTribute,
    kEveryYear,
    kAllyPaysNothing,
    kRivalPaysNothing,
    kTooFarAway,
    kTributeSuspended,
    kTributeWithheld,
    kRuledBy,
};

int panel_x() { return get_worldmap_panel_origin().x; }

void draw_centred(std::string_view text, int y, Font font = Font::Body, int x = kFieldX) {
    draw_text_centered(text, panel_x() + x, y, kFieldWidth, font);
}

void draw_name(const WorldCity& place, int y) {
    const char* name = text_get(TextGroup::CityNames, place.name);
    draw_centred(
        text_width(name, Font::Body) < kFieldWidth - 1 ? name : text_get(TextGroup::CityShortNames, place.name), y);
}

void draw_standing(const WorldCity& place) {
    if (place.kind == CITY_PARENT) return draw_centred(text_get(TextGroup::CityKinds, CITY_PARENT), kStandingY);
    draw_centred(text_get(TextGroup::CityStatus, place.status), kStandingY);
    draw_centred(
        std::string(text_get(TextGroup::Editor, kRuledBy)) + " " + text_get(TextGroup::Leaders, place.character),
        kRulerY, Font::PanelGood);
}

void draw_debug_figures(const WorldCity& place) {
    int y = kDebugFiguresY;
    const auto line = [&](CityText label, int value) {
        draw_centred(std::string(text_get(TextGroup::Editor, label)) + " " + std::to_string(value),
                     std::exchange(y, y + kDebugPitch));
    };
    line(kFavour, place.favour);
    line(kGoodwill, place.goodwill);
    line(kGrievance, place.grievance);
    draw_centred(text_get(TextGroup::TributeModes, place.tribute_mode), std::exchange(y, y + kDebugPitch));
    line(kWealth, place.wealth);
    line(kMilitary, place.military);
    line(kSoldiers, place.strength);
}

std::vector<int> traded_goods(const WorldCity& place, const Slots<std::uint8_t, 4>& list) {
    std::vector<int> goods;
    std::ranges::copy_if(list, std::back_inserter(goods),
                         [&](int good) { return good != 0 && world_city_trades_good(place, good); });
    return goods;
}

void draw_good_row(const WorldCity& place, int good, int y) {
    draw_sprite(item_icon_image(good), panel_x() + kGoodIconX, y - kGoodIconRise);
    draw_text_id(TextGroup::Goods, good, panel_x() + kGoodNameX, y, Font::PanelHeading);
    if (!can_trade_with_world_city(place)) return;
    const int quota = std::max(place.quantity[good], place.traded[good]);
    draw_text_centered(std::to_string(place.traded[good]) + "/" + std::to_string(quota), panel_x() + kQuotaX, y,
                       kQuotaWidth, Font::PanelHeading);
}

// Where the last row of the lists stands, so far below the first heading.
int last_goods_row(const std::vector<int> (&lists)[2], const GoodsSpacing& spacing) {
    int y = spacing.top;
    for (const std::vector<int>& goods : lists) {
        if (!goods.empty()) y += spacing.first_row + spacing.row * static_cast<int>(goods.size());
    }
    return y - spacing.row;
}

void draw_goods(const WorldCity& place) {
    const std::vector<int> lists[] = {traded_goods(place, place.buy_list), traded_goods(place, place.sell_list)};
    const bool fits = last_goods_row(lists, kGoodsSpacing) + font_metrics(Font::PanelHeading).line_height <= kStoryY;
    const GoodsSpacing& spacing = fits ? kGoodsSpacing : kTightGoodsSpacing;
    int y = spacing.top;
    for (int sold = 0; sold < 2; ++sold) {
        const std::vector<int>& goods = lists[sold];
        if (goods.empty()) continue;
        draw_centred(text_get(TextGroup::WorldMap, (can_trade_with_world_city(place) ? kBuys : kWouldBuy) + sold), y,
                     Font::Body, kListFieldX);
        if (spacing.badge) {
            draw_image(ImageGroup::WorldGoodsCount, static_cast<int>(goods.size()) - 1, panel_x() + kBadgeX,
                       y + kBadgeDrop);
        }
        y += spacing.first_row;
        for (const int good : goods) draw_good_row(place, good, std::exchange(y, y + spacing.row));
    }
}

void draw_story(CityText text, int y = kStoryY, Font font = Font::PanelHeading) {
    draw_text_id_wrapped(TextGroup::Editor, text, panel_x() + kStoryX, y, kStoryWidth, font);
}

void draw_tribute_amount(const WorldCity& place) {
    const bool demanded = place.tribute_mode == TRIBUTE_DEMANDS;
    const int item = demanded ? place.demand_item : place.tribute_item;
    const int amount = demanded ? demanded_tribute_amount(place) : place.tribute_amount;
    draw_sprite(item_icon_image(item), panel_x() + kTributeIconX, kTributeIconY);
    draw_text(
        std::to_string(amount) + " " + text_get(TextGroup::Goods, item) + " " + text_get(TextGroup::Editor, kEveryYear),
        panel_x() + kTributeTextX, kTributeTextY, Font::PanelHeading);
}

void draw_tribute(const WorldCity& place) {
    if (place.kind == CITY_DISTANT) return draw_story(kTooFarAway);
    const bool flows = place.tribute_mode != TRIBUTE_NONE;
    switch (place.status) {
        case STATUS_ALLY: return draw_story(kAllyPaysNothing);
        case STATUS_RIVAL:
            draw_story(flows ? kDemandsTribute : kRivalPaysNothing);
            if (flows) draw_tribute_amount(place);
            return;
        case STATUS_VASSAL:
        case STATUS_COLONY:
            draw_story(kPaysTribute);
            draw_tribute_amount(place);
            if (!flows)
                draw_story(place.in_rebellion() ? kTributeWithheld : kTributeSuspended, kTributeNoteY,
                           Font::PanelWarning);
            return;
    }
}

int marker_text(const ScenarioEvent& event, bool lent) {
    if (event.kind == EVENT_STRIKE_FORCE) return kStrikeForce;
    if (!is_request_event(event)) return kInvaders;
    if (event.state != REQUEST_ARMY_OUT) return lent ? kLentReturning : kTroopsReturning;
    if (!is_kind1_type9_subtype20_event(event)) return kTroopsGoing;
    if (event.has(EVENT_FLAG_RAID)) return lent ? kLentToRaid : kRaidGoing;
    return lent ? kLentToConquest : kConquestGoing;
}

}  // namespace

void draw_selected_city_info(const WorldCity& place) {
    if (place.kind == CITY_PLAYER) {
        draw_centred(text_get(TextGroup::WorldMap, kYourCity), kPlayerHeadingY);
        return draw_name(place, kPlayerNameY);
    }
    draw_name(place, kNameY);
    if (is_world_city_active(place)) draw_standing(place);
    if (place.kind > CITY_DISTANT) return;
    draw_centred(text_get(TextGroup::WorldMap, kTradeHeading), kTradeHeadingY, Font::Body, kListFieldX);
    world_map_debug ? draw_debug_figures(place) : draw_goods(place);
    draw_tribute(place);
}

void draw_worldmap_marker_info(const WorldMapMarkerHit& marker) {
    const ScenarioEvent* event = get_event(marker.event);
    if (!event) return;
    const int text = is_god_quest_event(*event) ? kQuest : marker_text(*event, marker.lent) + (marker.by_sea ? 1 : 0);
    MessageContext context = event_message_context(*event, kNoPhrase, kNoPhrase, kNoPhrase);
    if (is_request_event(*event)) context.city = get_event_other_city_index(*event);
    if (marker.lent) context.rival_city = event->lending_city;
    draw_text_wrapped(substitute_text_tokens_with(text_get(TextGroup::WorldMap, text), context, kMarkerTextSize),
                      panel_x() + kMarkerX, kMarkerTextY, kMarkerWidth, Font::Body);
}

}  // namespace orvo
