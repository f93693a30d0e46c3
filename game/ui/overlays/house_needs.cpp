// The housing and distribution overlays: over each house, a panel of the goods that it needs.

#include <algorithm>
#include <span>

#include "game/economy/agora/agora.h"
#include "game/economy/models.h"
#include "game/map/grids.h"
#include "game/render/draw/sprites.h"
#include "game/shell/base/frame_clock.h"
#include "game/shell/base/text_store.h"
#include "game/ui/overlays/standard_overlay.h"

namespace orvo {
namespace {

constexpr int kFoodName = 39;
constexpr int kNeedsHeading = 1;
constexpr int kNothingLow = 3;

constexpr Point kPanelOffset{11, -16};
constexpr Point kFirstIconOffset{21, -6};
constexpr int kIconPitch = 26;
constexpr std::uint32_t kBlinkMs = 512;

struct Need {
    GoodType good;
    HouseModelColumn column;
    int icon;
};

// Common houses have only the first few.
constexpr int kCommonNeeds = 3;
constexpr int kEliteNeeds = 6;
constexpr Need kNeeds[kEliteNeeds] = {
    {GOOD_ANY_FOOD, HOUSE_FOOD_KINDS, 2}, {GOOD_FLEECE, HOUSE_FLEECE, 0}, {GOOD_OIL, HOUSE_OIL, 3},
    {GOOD_ARMOUR, HOUSE_ARMOUR, 1},       {GOOD_WINE, HOUSE_WINE, 4},     {GOOD_HORSES, HOUSE_HORSES, 5},
};

// The stock at or below which a need counts as low, by house level.
constexpr Slots<Slots<int, kEliteNeeds>, 13> kLowStock{{
    {{2, 0, 0}},
    {{5, 0, 0}},
    {{7, 2, 0}},
    {{10, 2, 0}},
    {{12, 2, 2}},
    {{15, 2, 2}},
    {{20, 2, 2}},
    {{1, 2, 2, 0, 0, 0}},
    {{1, 2, 2, 0, 0, 0}},
    {{1, 2, 2, 0, 0, 0}},
    {{2, 2, 2, 0, 2, 0}},
    {{4, 2, 2, 0, 2, 0}},
    {{5, 2, 2, 0, 2, 0}},
}};

bool house_need_low(int house_id, int need) {
    const GoodType good = kNeeds[need].good;
    const int stock =
        good == GOOD_ANY_FOOD ? building_food_stock_total(house_id) : building_stock_of_good(house_id, good);
    return stock <= kLowStock[house_level_of_type(buildings[house_id].type)][need];
}

// Calls visit(need) for what the house's level or the next one asks for.
template <class Visit>
void for_each_need(int house_id, Visit visit) {
    const BuildingType type = buildings[house_id].type;
    const int level = house_level_of_type(type);
    const int next_level = type == BUILD_HOUSE7 || type == BUILD_ELITE_HOUSE4 ? level : level + 1;
    for (int need = 0; need < (is_elite_house(type) ? kEliteNeeds : kCommonNeeds); ++need) {
        const HouseModelColumn column = kNeeds[need].column;
        if (house_model_value(level, column) != 0 || house_model_value(next_level, column) != 0) visit(need);
    }
}

void draw_needs_panel(Point at, int house_id) {
    const bool elite = is_elite_house(buildings[house_id].type);
    const Point panel = at + kPanelOffset;
    draw_image(elite ? ImageGroup::OverlayPanelSix : ImageGroup::OverlayPanelThree, 0, panel.x, panel.y);

    const ImageGroup low_icons = clock_ms() / kBlinkMs % 2 ? ImageGroup::NeedIconBlink : ImageGroup::NeedIconLow;
    const Point first = at + kFirstIconOffset;
    for_each_need(house_id, [&](int need) {
        const ImageGroup icons = house_need_low(house_id, need) ? low_icons : ImageGroup::NeedIcon;
        draw_image(icons, kNeeds[need].icon, first.x + kIconPitch * need, first.y);
    });
}

class HouseNeedsOverlay : public StandardOverlay {
protected:
    bool concerns_building(int building_id) const override { return is_house_type(buildings[building_id].type); }
    bool shows_figure(int) const override { return false; }
    bool has_marker(int building_id, int tile) const override { return is_house_marker_tile(building_id, tile); }
    void draw_marker(Point at, int building_id, int) const override { draw_needs_panel(at, building_id); }
    bool markers_on_top() const override { return true; }

    std::optional<std::string> tooltip(int tile) const override {
        const int id = grids.building_id[tile];
        if (!has_marker(id, tile)) return std::nullopt;
        std::string low;
        for_each_need(id, [&](int need) {
            const int name = kNeeds[need].good == GOOD_ANY_FOOD ? kFoodName : int{kNeeds[need].good};
            if (house_need_low(id, need)) low.append(text_get(TextGroup::Goods, name)).append(" ");
        });
        return overlay_text(kNeedsHeading)
            .append(kTooltipLineBreak)
            .append(low.empty() ? overlay_text(kNothingLow) : low);
    }
};

class DistributionOverlay : public HouseNeedsOverlay {
    bool concerns_building(int building_id) const override {
        const BuildingType type = buildings[building_id].type;
        return is_house_type(type) || (type >= BUILD_GRANARY && type <= BUILD_EMPTY_VENDOR) ||
               is_agora_stall_type(type);
    }

    bool concerns_figure(const Figure& figure) const override {
        return is_cart_type(figure.type) ||
               is_one_of(figure.type, {FIG_CARAVAN, FIG_TRADESHIP, FIG_VAN_FOLLOWER, FIG_PEDDLER, FIG_AGORAVENDOR,
                                       FIG_VENDOR_ASSISTANT});
    }

    bool shows_figure(int figure_id) const override { return StandardOverlay::shows_figure(figure_id); }
};

const HouseNeedsOverlay house_needs;
const DistributionOverlay distribution;

}  // namespace

const CityOverlay& house_needs_overlay() { return house_needs; }

const CityOverlay& distribution_overlay() { return distribution; }

}  // namespace orvo
