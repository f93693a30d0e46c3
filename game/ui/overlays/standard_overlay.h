#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "game/economy/building.h"
#include "game/figures/figure.h"
#include "game/render/city/overlay.h"

namespace orvo {

// What most overlays answer: they show only agoras and avenues, flatten walls and gardens, hide the figures and mark
// nothing. An overlay overrides what it adds to that.
class StandardOverlay : public CityOverlay {
public:
    void draw_marker(Point, int, int) const override {}
    void draw_figure_marker(Point, int) const override {}
    bool shows_building(int building_id, int tile) const override;
    bool has_marker(int, int) const override { return false; }
    bool shows_figure(int figure_id) const override;
    bool marks_figure(int) const override { return false; }
    bool shows_terrain(std::uint32_t terrain) const override;
    std::optional<std::string> tooltip(int) const override { return std::nullopt; }
    bool markers_on_top() const override { return false; }
    int minimap_image(int building_id, int tile) const final;
    // Each overlay sorts a building into one class, so at most one of these holds.
    bool minimap_low(int building_id, int tile) const final;
    bool minimap_plain(int building_id, int tile) const final;
    bool minimap_high(int building_id, int tile) const final;

protected:
    enum class MinimapClass { Hidden, Plain, Low, High };

    // The buildings and the figures that the overlay is about.
    virtual bool concerns_building(int) const { return false; }
    virtual bool concerns_figure(const Figure&) const { return false; }

    // Plain for what is shown, and no class for the rest.
    virtual MinimapClass minimap_class(int building_id, int tile) const;
};

// A house has one marker, however many tiles it covers.
bool is_house_marker_tile(int building_id, int tile);

bool is_one_of(int type, std::initializer_list<int> types);

// A carrier, or an ox or a wagon of its train.
bool is_cart_type(int figure_type);

// An entry of the overlays' tooltip texts.
std::string overlay_text(int entry);

// The tooltip for the values from `lowest` up to the next band's.
struct TooltipBand {
    int lowest;
    int text;
};

// The first band also takes the values below its own.
std::string banded_text(int value, std::span<const TooltipBand> bands);

constexpr std::string_view kTooltipLineBreak = "@L";

// The overlays that have files of their own.
const CityOverlay& house_needs_overlay();
const CityOverlay& distribution_overlay();
const CityOverlay& food_overlay();
const CityOverlay& industry_overlay();
const CityOverlay& problems_overlay();
const CityOverlay& military_overlay();

// Those from OverlayId::Water to OverlayId::Mythology, which stand a column on each building that they rate.
const CityOverlay& column_overlay(OverlayId id);

}  // namespace orvo
