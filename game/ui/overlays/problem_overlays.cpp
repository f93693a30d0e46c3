// The food, industry and problems overlays: icons over the buildings that are in trouble and the carts that are stuck.

#include <array>
#include <bit>

#include "game/figures/carriers/carts.h"
#include "game/figures/tile_chains.h"
#include "game/map/grids.h"
#include "game/myth/gods/sanctuary.h"
#include "game/myth/monuments/monument.h"
#include "game/render/draw/sprites.h"
#include "game/render/effects/effect.h"
#include "game/ui/overlays/building_problems.h"
#include "game/ui/overlays/standard_overlay.h"

namespace orvo {
namespace {

constexpr int kProblemsHeading = 4;
constexpr int kFirstProblemText = 5;
constexpr int kStuckCartText = 16;
constexpr int kStuckCartIcon = 11;
constexpr int kIconPitch = 26;

constexpr std::uint32_t kRisks = PROBLEM_FIRE_RISK | PROBLEM_DAMAGE;

// The problems that a kind of building shows, by their place on its panel.
struct ProblemPanel {
    ImageGroup background;
    int margin;
    std::array<std::uint32_t, 3> places;
};

constexpr ProblemPanel kHousePanel{
    ImageGroup::OverlayPanelHouse, 2, {PROBLEM_DECLINING | PROBLEM_EMPTY, PROBLEM_PLAGUE, kRisks}};
constexpr ProblemPanel kWorkshopPanel{
    ImageGroup::OverlayPanelThree,
    10,
    {PROBLEM_NO_WORKERS | PROBLEM_FEW_WORKERS | PROBLEM_SHUT_DOWN, PROBLEM_NO_MATERIAL, kRisks}};
constexpr ProblemPanel kSanctuaryPanel{ImageGroup::OverlayPanelOne, 2, {PROBLEM_NO_OFFERINGS}};
constexpr ProblemPanel kOtherPanel{ImageGroup::OverlayPanelOne, 2, {kRisks}};

const ProblemPanel& panel_of(int building_id) {
    const BuildingType type = buildings[building_id].type;
    if (is_house_type(type)) return kHousePanel;
    if (is_workshop_type(type)) return kWorkshopPanel;
    return is_large_sanctuary_type(type) ? kSanctuaryPanel : kOtherPanel;
}

bool is_sanctuary(int building_id) { return is_large_sanctuary_type(buildings[building_id].type); }

// Works the problems out anew, and gives those that the building's panel has a place for.
std::uint32_t shown_problems(int building_id) {
    if (is_sanctuary(building_id)) {
        building_id = monument_root(building_id);
        if (buildings[building_id].unfinished_monument) return 0;
    }
    update_building_problems(building_id);
    const auto [first, second, third] = panel_of(building_id).places;
    return buildings[building_id].problem_flags & (first | second | third);
}

// Calls visit(place on the panel, number of the problem).
template <class Visit>
void for_each_problem(int building_id, Visit visit) {
    const std::uint32_t problems = shown_problems(building_id);
    for (int place = 0; const std::uint32_t of_place : panel_of(building_id).places) {
        for (std::uint32_t left = problems & of_place; left != 0; left &= left - 1)
            visit(place, std::countr_zero(left));
        ++place;
    }
}

void draw_problem_icons(Point at, int building_id) {
    const ProblemPanel& panel = panel_of(building_id);
    draw_image(panel.background, 0, at.x, at.y);
    for_each_problem(building_id, [&](int place, int problem) {
        draw_image(ImageGroup::ProblemIcon, problem, at.x + panel.margin + kIconPitch * place, at.y + panel.margin);
    });
}

bool is_stuck_cart(const Figure& figure) { return is_cart_type(figure.type) && figure.cart_byte2 != 0; }

std::optional<std::string> building_tooltip(int building_id) {
    std::string lines;
    for_each_problem(building_id, [&](int, int problem) {
        lines.append(overlay_text(kFirstProblemText + problem)).append(kTooltipLineBreak);
    });
    if (lines.empty()) return std::nullopt;
    return overlay_text(kProblemsHeading).append(kTooltipLineBreak).append(lines);
}

std::optional<std::string> cart_tooltip(int tile) {
    for (const Figure& figure : figures_on_tile(tile)) {
        if (figure.is_alive() && !figure.is_dying() && is_stuck_cart(figure)) return overlay_text(kStuckCartText);
    }
    return std::nullopt;
}

class ProblemsOverlay : public StandardOverlay {
protected:
    bool concerns_building(int building_id) const override {
        if (is_sanctuary(building_id) && buildings[monument_root(building_id)].unfinished_monument) return false;
        return buildings[building_id].burning != 0 || shown_problems(building_id) != 0;
    }

    bool concerns_figure(const Figure& figure) const override { return is_stuck_cart(figure); }

    bool has_marker(int building_id, int tile) const override {
        if (is_house_type(buildings[building_id].type) && !is_house_marker_tile(building_id, tile)) return false;
        if (is_sanctuary(building_id) && !monument_part_takes_offerings(building_id)) return false;
        return shown_problems(building_id) != 0;
    }

    void draw_marker(Point at, int building_id, int) const override { draw_problem_icons(at, building_id); }
    bool markers_on_top() const override { return true; }

    bool marks_figure(int figure_id) const override {
        const Figure& figure = figures[figure_id];
        return is_carrier_type(figure.type) && is_stuck_cart(figure) && shows_figure(figure_id);
    }

    void draw_figure_marker(Point at, int) const override {
        draw_image(ImageGroup::ProblemIcon, kStuckCartIcon, at.x, at.y);
    }

    std::optional<std::string> tooltip(int tile) const override {
        const int id = grids.building_id[tile];
        return id != 0 ? building_tooltip(id) : cart_tooltip(tile);
    }

    MinimapClass minimap_class(int building_id, int tile) const override {
        return shows_building(building_id, tile) ? MinimapClass::Low : MinimapClass::Hidden;
    }
};

// Shows one branch of the economy, whether in trouble or not.
class BranchOverlay : public ProblemsOverlay {
protected:
    bool has_marker(int building_id, int tile) const override {
        return shows_building(building_id, tile) && ProblemsOverlay::has_marker(building_id, tile);
    }

    std::optional<std::string> tooltip(int tile) const override {
        const int id = grids.building_id[tile];
        const bool marked = id != 0 ? has_marker(id, tile) : marks_figure(grids.first_figure[tile]);
        return marked ? ProblemsOverlay::tooltip(tile) : std::nullopt;
    }

    MinimapClass minimap_class(int building_id, int tile) const override {
        return has_marker(building_id, tile) ? MinimapClass::Low : StandardOverlay::minimap_class(building_id, tile);
    }
};

class FoodOverlay : public BranchOverlay {
    bool concerns_building(int building_id) const override {
        const BuildingType type = buildings[building_id].type;
        return is_farm_type(type) ||
               is_one_of(type, {BUILD_ORCHARD, BUILD_SHEEP_FARM, BUILD_GOAT_FARM, BUILD_FISHING_WHARF,
                                BUILD_URCHIN_COLLECTOR, BUILD_HUNTING_LODGE});
    }

    bool concerns_figure(const Figure& figure) const override {
        if (is_cart_type(figure.type)) {
            return is_food_good(figure.kind) || is_one_of(figure.kind, {GOOD_GRAPES, GOOD_OLIVES, GOOD_FLEECE});
        }
        // The signs of fishing grounds and urchin beds.
        if (figure.type == FIG_AMBIENT) {
            return effect_kind(figure) == EffectKind::Decoration || effect_kind(figure) == EffectKind::Decoration2;
        }
        return is_one_of(figure.type, {FIG_GROWER, FIG_FISHING_BOAT, FIG_SHEARER, FIG_MILKER, FIG_URCHIN_COLLECTOR,
                                       FIG_SHEEP, FIG_GOAT, FIG_BOAR, FIG_HUNTER});
    }
};

class IndustryOverlay : public BranchOverlay {
    bool concerns_building(int building_id) const override {
        return is_one_of(buildings[building_id].type,
                         {BUILD_MINT, BUILD_STONECUTTER_WORKHOUSE, BUILD_FOUNDRY, BUILD_TIMBER_MILL, BUILD_WINERY,
                          BUILD_OIL_PRESS, BUILD_SCULPTURE_STUDIO, BUILD_CONSTRUCTION_GUILD, BUILD_ARMORY});
    }

    bool concerns_figure(const Figure& figure) const override {
        if (!is_cart_type(figure.type)) return is_one_of(figure.type, {FIG_WOODCUTTER, FIG_ARTISAN, FIG_MINER});
        const Figure& carrier = figure.type == FIG_OXCART ? figures[oxcart_train_head_of(figure.id())] : figure;
        return is_one_of(carrier.kind,
                         {GOOD_TIMBER, GOOD_FOUNDRY_METAL, GOOD_MARBLE, GOOD_SCULPTURE, GOOD_OIL, GOOD_WINE});
    }
};

const ProblemsOverlay problems;
const FoodOverlay food;
const IndustryOverlay industry;

}  // namespace

const CityOverlay& problems_overlay() { return problems; }

const CityOverlay& food_overlay() { return food; }

const CityOverlay& industry_overlay() { return industry; }

}  // namespace orvo
