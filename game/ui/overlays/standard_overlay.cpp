#include "game/ui/overlays/standard_overlay.h"

#include <algorithm>

#include "game/map/terrain_flags.h"
#include "game/render/animation/elite_houses.h"
#include "game/render/effects/effect.h"
#include "game/shell/base/sprite_groups.h"
#include "game/shell/base/text_store.h"

namespace orvo {
namespace {

// In ImageGroup::MinimapPalette.
constexpr int kLowColour = 10;
constexpr int kHighColour = 5;
constexpr int kPlainColour = 20;
constexpr int kUnclassedColour = 60;

// These are part of the road network, which every overlay shows.
bool is_paved_building(int building_id) {
    const BuildingType type = buildings[building_id].type;
    return is_agora_type(type) || type == BUILD_AVENUE || type == BUILD_BOULEVARD;
}

}  // namespace

bool StandardOverlay::shows_building(int building_id, int) const {
    return is_paved_building(building_id) || concerns_building(building_id);
}

bool StandardOverlay::shows_terrain(std::uint32_t terrain) const {
    return !(terrain & (TERRAIN_GARDEN | TERRAIN_WALL));
}

// A god's blessing or curse is seen wherever its building is.
bool StandardOverlay::shows_figure(int figure_id) const {
    const Figure& figure = figures[figure_id];
    if (concerns_figure(figure)) return true;
    if (figure.type != FIG_AMBIENT) return false;
    const bool sign = effect_kind(figure) == EffectKind::GiftMarker || effect_kind(figure) == EffectKind::CurseMarker;
    const int building_id = figure.effect.param1;
    return sign && building_id != 0 && shows_building(building_id, buildings[building_id].tile_index);
}

int StandardOverlay::minimap_image(int building_id, int tile) const {
    if (is_paved_building(building_id)) return first_image(ImageGroup::MinimapRoad);
    const int palette = first_image(ImageGroup::MinimapPalette);
    if (minimap_low(building_id, tile)) return palette + kLowColour;
    if (minimap_high(building_id, tile)) return palette + kHighColour;
    if (minimap_plain(building_id, tile)) return palette + kPlainColour;
    return palette + kUnclassedColour;
}

bool StandardOverlay::minimap_low(int building_id, int tile) const {
    return minimap_class(building_id, tile) == MinimapClass::Low;
}

bool StandardOverlay::minimap_plain(int building_id, int tile) const {
    return minimap_class(building_id, tile) == MinimapClass::Plain;
}

bool StandardOverlay::minimap_high(int building_id, int tile) const {
    return minimap_class(building_id, tile) == MinimapClass::High;
}

StandardOverlay::MinimapClass StandardOverlay::minimap_class(int building_id, int tile) const {
    return shows_building(building_id, tile) ? MinimapClass::Plain : MinimapClass::Hidden;
}

bool is_house_marker_tile(int building_id, int tile) {
    const BuildingType type = buildings[building_id].type;
    return is_common_house(type) || (is_elite_house(type) && elite_quarter_at(tile) == EliteQuarter::Left);
}

bool is_one_of(int type, std::initializer_list<int> types) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

bool is_cart_type(int figure_type) { return is_carrier_type(figure_type) || figure_type == FIG_OXCART; }

std::string overlay_text(int entry) { return text_get(TextGroup::OverlayTips, entry); }

std::string banded_text(int value, std::span<const TooltipBand> bands) {
    int text = bands.front().text;
    for (const TooltipBand& band : bands) {
        if (value >= band.lowest) text = band.text;
    }
    return overlay_text(text);
}

}  // namespace orvo
