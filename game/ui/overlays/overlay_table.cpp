// The table of overlays, and the three that mark nothing.

#include "game/map/grids.h"
#include "game/ui/overlays/standard_overlay.h"

namespace orvo {
namespace {

class NoOverlay : public StandardOverlay {
    bool shows_building(int, int) const override { return true; }
    bool shows_terrain(std::uint32_t) const override { return true; }
    bool shows_figure(int) const override { return true; }
};

// The city view itself colours the ground by its desirability.
class DesirabilityOverlay : public StandardOverlay {
    bool concerns_building(int building_id) const override {
        const BuildingType type = buildings[building_id].type;
        return (type >= BUILD_REC_AREA && type <= BUILD_REC_AREA_23) ||
               is_one_of(type, {BUILD_REC_AREA1, BUILD_COMMEMORATIVE, BUILD_DORIC_COLUMN, BUILD_IONIC_COLUMN,
                                BUILD_CORIN_COLUMN});
    }

    bool shows_terrain(std::uint32_t terrain) const override { return !(terrain & TERRAIN_WALL); }
    bool shows_figure(int) const override { return false; }
    // The houses are marked as by the service overlays, but their marker is the colour of the ground.
    bool has_marker(int building_id, int tile) const override {
        return is_house_type(buildings[building_id].type) && is_house_marker_tile(building_id, tile);
    }

    std::optional<std::string> tooltip(int tile) const override {
        constexpr TooltipBand kBands[] = {{-kMaxDesirability, 91}, {-10, 92}, {0, 93}, {16, 94}, {41, 95}, {71, 96}};
        return banded_text(grids.desirability[tile], kBands);
    }
};

// The roads, and nothing else.
class BareLayoutOverlay : public StandardOverlay {
    bool shows_building(int building_id, int tile) const override {
        const BuildingType type = buildings[building_id].type;
        if (type == BUILD_AVENUE || type == BUILD_BOULEVARD) return terrain_has(tile, TERRAIN_ROAD);
        return is_agora_type(type) || type == BUILD_NO_ACCESS;
    }

    bool shows_figure(int) const override { return false; }
};

const NoOverlay no_overlay;
const DesirabilityOverlay desirability_overlay;
const BareLayoutOverlay bare_layout_overlay;

}  // namespace

const CityOverlay& overlay_table(OverlayId id) {
    if (id >= OverlayId::Water && id <= OverlayId::Mythology) return column_overlay(id);
    switch (id) {
        case OverlayId::HouseNeeds: return house_needs_overlay();
        case OverlayId::Food: return food_overlay();
        case OverlayId::Industry: return industry_overlay();
        case OverlayId::Distribution: return distribution_overlay();
        case OverlayId::Military: return military_overlay();
        case OverlayId::Desirability: return desirability_overlay;
        case OverlayId::Problems: return problems_overlay();
        case OverlayId::BareLayout: return bare_layout_overlay;
        default: return no_overlay;
    }
}

}  // namespace orvo
