#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/shell/base/geometry.h"

namespace orvo {

enum class OverlayId : std::int32_t {
    None,
    HouseNeeds,
    Food,
    Industry,
    Distribution,
    Water,
    Health,
    Risk,
    Crime,
    Taxes,
    Culture,
    Competition,
    Philosophy,
    Athletics,
    Drama,
    Mythology,
    Military,
    Desirability,
    Problems,
    BareLayout,
};

constexpr int kOverlayCount = 20;

// An overlay makes one aspect of the city visible. The city view asks it what to draw in full, what to flatten or hide
// and what to mark. Buildings and figures are ids, and `at` is where the view draws the tile. The operations stand in
// the order of the overlay table's slots.
class CityOverlay {
public:
    virtual ~CityOverlay() = default;

    virtual void draw_marker(Point at, int building_id, int tile) const = 0;
    virtual void draw_figure_marker(Point at, int figure_id) const = 0;
    // A building that is not shown is drawn as a flat plate.
    virtual bool shows_building(int building_id, int tile) const = 0;
    virtual bool has_marker(int building_id, int tile) const = 0;
    virtual bool shows_figure(int figure_id) const = 0;
    virtual bool marks_figure(int figure_id) const = 0;
    // Terrain that is not shown is drawn as neutral ground.
    virtual bool shows_terrain(std::uint32_t terrain) const = 0;
    // The text for the tile under the mouse; "@L" breaks a line.
    virtual std::optional<std::string> tooltip(int tile) const = 0;
    // Whether the markers are drawn over the finished view, not among the buildings.
    virtual bool markers_on_top() const = 0;

    // The first of the five minimap images, one for each footprint size, that stand for a building; it is chosen by
    // the three classes below, tested in this order: low, high, plain.
    virtual int minimap_image(int building_id, int tile) const = 0;
    virtual bool minimap_low(int building_id, int tile) const = 0;
    virtual bool minimap_plain(int building_id, int tile) const = 0;
    virtual bool minimap_high(int building_id, int tile) const = 0;
};

// Chosen on the side panel.
extern OverlayId current_overlay_id;

const CityOverlay& overlay_table(OverlayId id);

inline const CityOverlay& current_overlay() { return overlay_table(current_overlay_id); }

}  // namespace orvo
