// The overlays that rate buildings by one value and show it as a column: services, risks, taxes and offerings.

#include <algorithm>
#include <utility>
#include <vector>

#include "game/economy/agora/agora.h"
#include "game/economy/buildings/lifecycle.h"
#include "game/economy/models.h"
#include "game/map/footprints.h"
#include "game/myth/heroes/hero.h"
#include "game/myth/monuments/monument.h"
#include "game/render/draw/sprites.h"
#include "game/render/effects/effect.h"
#include "game/ui/overlays/standard_overlay.h"
#include "game/ui/overlays/value_column.h"

namespace orvo {
namespace {

constexpr int kHighestLowColumn = 3;

struct Rating {
    int (*value)(const Building&);
    int value_per_step = 10;
    ColumnStyle style = ColumnStyle::Service;
    std::vector<int> building_types;  // shown besides those that are rated
    std::vector<int> figure_types;
    std::vector<TooltipBand> tooltips{};
};

// Rates the houses.
class ColumnOverlay : public StandardOverlay {
public:
    explicit ColumnOverlay(Rating rating) : rating_(std::move(rating)) {}

protected:
    virtual bool rates(int id) const { return is_house_type(buildings[id].type); }
    virtual int column_height(int id) const { return rating_.value(buildings[id]) / rating_.value_per_step; }
    virtual bool is_low(int height) const { return height <= kHighestLowColumn; }
    virtual std::string describe(int id) const { return banded_text(rating_.value(buildings[id]), rating_.tooltips); }

    bool concerns_building(int id) const override {
        return rates(id) || std::ranges::count(rating_.building_types, buildings[id].type);
    }

    bool concerns_figure(const Figure& figure) const override {
        return std::ranges::count(rating_.figure_types, figure.type);
    }

    bool has_marker(int id, int tile) const override {
        return rates(id) && (!is_house_type(buildings[id].type) || is_house_marker_tile(id, tile));
    }

    void draw_marker(Point at, int id, int) const override {
        draw_overlay_column(column_height(id), at, rating_.style);
    }

    std::optional<std::string> tooltip(int tile) const override {
        const int id = grids.building_id[tile];
        return rates(id) ? std::optional(describe(id)) : std::nullopt;
    }

    MinimapClass minimap_class(int id, int tile) const override {
        if (!rates(id)) return StandardOverlay::minimap_class(id, tile);
        return is_low(column_height(id)) ? MinimapClass::Low : MinimapClass::High;
    }

private:
    Rating rating_;
};

template <Coverage service>
int coverage_of(const Building& building) {
    return building.coverage[service];
}

// Elite houses have wells of their own.
class WaterOverlay : public ColumnOverlay {
    using ColumnOverlay::ColumnOverlay;
    static constexpr int kOwnWellText = 17;

    int column_height(int id) const override {
        return is_elite_house(buildings[id].type) ? kTallestColumn : ColumnOverlay::column_height(id);
    }

    std::string describe(int id) const override {
        return is_elite_house(buildings[id].type) ? overlay_text(kOwnWellText) : ColumnOverlay::describe(id);
    }
};

class HealthOverlay : public ColumnOverlay {
    using ColumnOverlay::ColumnOverlay;
    static constexpr int kDiseasedText = 26;
    static constexpr int kHealthyText = 27;
    static constexpr int kIconInset = 20;

    void draw_marker(Point at, int id, int tile) const override {
        ColumnOverlay::draw_marker(at, id, tile);
        if (buildings[id].plague) draw_image(ImageGroup::DiseaseIcon, 0, at.x + kIconInset, at.y);
    }

    std::string describe(int id) const override {
        const int state = buildings[id].plague ? kDiseasedText : kHealthyText;
        return ColumnOverlay::describe(id).append(kTooltipLineBreak).append(overlay_text(state));
    }
};

int risk_of(const Building& part) {
    const Building& main_part = buildings[get_building_root_part(building_id_of(part))];
    return std::max(main_part.damage, main_part.fire_risk);
}

// Rates whatever is at some risk of fire or collapse.
class RiskOverlay : public ColumnOverlay {
    using ColumnOverlay::ColumnOverlay;
    static constexpr int kBurningText = 34;
    static constexpr TooltipBand kFireTexts[] = {{0, 28}, {101, 29}, {201, 30}, {401, 31}, {601, 32}, {801, 33}};
    static constexpr TooltipBand kDamageTexts[] = {{0, 35}, {101, 36}, {201, 37}, {401, 38}, {601, 39}, {801, 40}};

    bool rates(int id) const override {
        const int type = buildings[get_building_root_part(id)].type;
        return !is_agora_type(buildings[id].type) && column_height(id) > 0 &&
               (building_model_value(type, MODEL_FIRE_RISK) != 0 ||
                building_model_value(type, MODEL_COLLAPSE_RISK) != 0);
    }

    bool concerns_building(int id) const override {
        return is_house_type(buildings[id].type) || buildings[id].burning != 0 || ColumnOverlay::concerns_building(id);
    }

    void draw_marker(Point at, int id, int tile) const override {
        const Building& part = buildings[id];
        if (part.is_main_part() || is_agora_stall_type(part.type)) ColumnOverlay::draw_marker(at, id, tile);
    }

    std::optional<std::string> tooltip(int tile) const override {
        if (grids.building_id[tile] == 0) return std::nullopt;
        const int id = get_building_root_part(grids.building_id[tile]);
        const Building& building = buildings[id];
        const bool stall_burns = is_agora_type(building.type) && agora_gather_part_damage(id).burning;
        if (stall_burns || building.burning != 0) return overlay_text(kBurningText);
        return banded_text(risk_of(building), building.damage < building.fire_risk ? kFireTexts : kDamageTexts);
    }
};

// Here a tall column is bad.
class CrimeOverlay : public ColumnOverlay {
    using ColumnOverlay::ColumnOverlay;
    static constexpr int kAlarmingColumn = 7;

    bool is_low(int height) const override { return height >= kAlarmingColumn; }
};

class TaxOverlay : public ColumnOverlay {
    using ColumnOverlay::ColumnOverlay;
    static constexpr int kPaidText = 49;

    void draw_marker(Point at, int id, int tile) const override {
        ColumnOverlay::draw_marker(at, id, tile);
        draw_coin_stacks(house_amount_in_ten_thousands(id), at);
    }

    std::string describe(int id) const override {
        const int paid = house_amount_in_ten_thousands(id);
        return paid > 0 ? std::to_string(paid) + " " + overlay_text(kPaidText) : ColumnOverlay::describe(id);
    }
};

// Hercules asks for culture at his hall, so that is rated as a house is.
class CultureOverlay : public ColumnOverlay {
    using ColumnOverlay::ColumnOverlay;

    bool rates(int id) const override {
        const Building& building = buildings[id];
        return is_house_type(building.type) ||
               (building.type == BUILD_HEROES_HALL && building.sub_type == HERO_HERCULES);
    }
};

int offerings_of(const Building& part) { return buildings[monument_root(building_id_of(part))].offering_level; }

// Rates the sanctuaries by their offerings.
class MythologyOverlay : public ColumnOverlay {
    using ColumnOverlay::ColumnOverlay;
    static constexpr int kFinished = 100;

    bool rates(int id) const override { return is_large_sanctuary_type(buildings[id].type); }

    bool has_marker(int id, int) const override {
        return rates(id) && monument_part_takes_offerings(id) && monument_progress(id) >= kFinished;
    }

    bool concerns_figure(const Figure& figure) const override {
        if (figure.type == FIG_AMBIENT) return effect_kind(figure) == EffectKind::Debris;
        if (figure.type != FIG_PLAYER_MISSILE && figure.type != FIG_ENEMY_MISSILE)
            return ColumnOverlay::concerns_figure(figure);
        const Figure& shooter = figures[figure.agent_for];
        return shooter.is_alive() && shooter.type == FIG_GOD;
    }
};

// The four kinds of culture have four tooltips each, from `first_text` on: none, plenty, little, some.
Rating culture_rating(int (*value)(const Building&), std::vector<int> venues, FigureType walker, int first_text) {
    return {.value = value,
            .building_types = std::move(venues),
            .figure_types = {walker},
            .tooltips = {{0, first_text}, {1, first_text + 2}, {20, first_text + 3}, {80, first_text + 1}}};
}

const WaterOverlay water({
    .value = coverage_of<COVERAGE_WATER>,
    .style = ColumnStyle::Water,
    .building_types = {BUILD_FOUNTAIN1},
    .figure_types = {FIG_WATERBEARER},
    .tooltips = {{0, 18}, {1, 21}, {17, 20}, {80, 19}},
});

const HealthOverlay health({
    .value = coverage_of<COVERAGE_HEALER>,
    .building_types = {BUILD_INFIRMARY},
    .figure_types = {FIG_HEALER},
    .tooltips = {{0, 22}, {1, 23}, {32, 24}, {64, 25}},
});

const RiskOverlay risk({
    .value = risk_of,
    .value_per_step = 100,
    .style = ColumnStyle::Danger,
    .building_types = {BUILD_SUPER_OFFICE},
    .figure_types = {FIG_SUPERINTENDENT, FIG_FIRE},
});

const CrimeOverlay crime({
    .value = [](const Building& house) { return int{house.house_value}; },
    .style = ColumnStyle::Danger,
    .building_types = {BUILD_GUARDPOST},
    .figure_types = {FIG_DISGRUNT_CITIZEN, FIG_THIEF, FIG_MUGGER, FIG_VANDAL, FIG_NOBLEMAN, FIG_WATCHMAN},
    .tooltips = {{0, 41}, {1, 42}, {21, 43}, {41, 44}, {61, 45}, {80, 46}},
});

const TaxOverlay taxes({
    .value = [](const Building& house) { return int{house.tax_coverage}; },
    .value_per_step = 5,
    .building_types = {BUILD_TAX_OFFICE},
    .figure_types = {FIG_CLERK},
    .tooltips = {{0, 47}, {1, 48}},
});

const CultureOverlay culture({
    .value = [](const Building& house) { return int{house.culture}; },
    .building_types = {BUILD_COLLEGE, BUILD_DRAMA_SCHOOL, BUILD_GYMNASIUM, BUILD_STADIUM, BUILD_PODIUM, BUILD_THEATRE},
    .figure_types = {FIG_COMPETITOR, FIG_PHILOSOPHER, FIG_ATHLETE, FIG_ACTOR},
    .tooltips =
        {{0, 50}, {1, 51}, {10, 52}, {20, 53}, {30, 54}, {40, 55}, {50, 56}, {60, 57}, {70, 58}, {80, 59}, {90, 60}},
});

const CultureOverlay competition(culture_rating(coverage_of<COVERAGE_COMPETITOR>, {BUILD_GYMNASIUM, BUILD_STADIUM},
                                                FIG_COMPETITOR, 61));
const CultureOverlay philosophy(culture_rating(coverage_of<COVERAGE_PHILOSOPHER>, {BUILD_COLLEGE, BUILD_PODIUM},
                                               FIG_PHILOSOPHER, 65));
const CultureOverlay drama(culture_rating(coverage_of<COVERAGE_ACTOR>, {BUILD_DRAMA_SCHOOL, BUILD_THEATRE}, FIG_ACTOR,
                                          69));
const CultureOverlay athletics(culture_rating(coverage_of<COVERAGE_ATHLETE>, {BUILD_GYMNASIUM}, FIG_ATHLETE, 73));

const MythologyOverlay mythology({
    .value = offerings_of,
    .value_per_step = 2,
    .building_types = {BUILD_HEROES_HALL},
    .figure_types = {FIG_GOD, FIG_MONSTER, FIG_HERO},
    .tooltips = {{0, 80}, {1, 79}, {8, 77}},
});

}  // namespace

const CityOverlay& column_overlay(OverlayId id) {
    static const CityOverlay* const kInOrder[] = {&water,       &health,     &risk,      &crime, &taxes,    &culture,
                                                  &competition, &philosophy, &athletics, &drama, &mythology};
    return *kInOrder[static_cast<int>(id) - static_cast<int>(OverlayId::Water)];
}

}  // namespace orvo
