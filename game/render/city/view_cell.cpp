#include "game/render/city/view_cell.h"

#include <bitset>

#include "game/figures/tile_chains.h"
#include "game/myth/monuments/monument.h"
#include "game/render/city/figure_order.h"

namespace orvo {
namespace {

constexpr ImageGroup kHiddenFaces[] = {
    ImageGroup::LoneSlopeE,
    ImageGroup::TallCliffCornerSE,
    ImageGroup::TallCliffE2,
    ImageGroup::TallCliffS2,
    ImageGroup::TallCliffCornerSE2,
    ImageGroup::CliffE2,
    ImageGroup::CliffS2,
    ImageGroup::CliffCornerSE2,
    ImageGroup::TallCliffS,
    ImageGroup::TallCliffE,
    ImageGroup::TallCliffNookNE,
    ImageGroup::TallCliffNookSE,
    ImageGroup::TallCliffNookSW,
    ImageGroup::CliffStepLeftS,
    ImageGroup::CliffStepRightS,
    ImageGroup::CliffStepLeftE,
    ImageGroup::CliffStepRightE,
    ImageGroup::CliffCornerSE,
    ImageGroup::CliffS,
    ImageGroup::CliffE,
    ImageGroup::CliffNookSE,
    ImageGroup::RampS,
    ImageGroup::RampE,
    ImageGroup::RampRoadS,
    ImageGroup::RampRoadE,
    ImageGroup::RampPavedS,
    ImageGroup::RampPavedE,
    ImageGroup::SlopeS,
    ImageGroup::SlopeE,
    ImageGroup::LongRampS,
    ImageGroup::LongRampE,
    ImageGroup::LongRampRoadS,
    ImageGroup::LongRampRoadE,
    ImageGroup::LongRampPavedS,
    ImageGroup::LongRampPavedE,
    ImageGroup::SlopeEndBS,
    ImageGroup::SlopeEndAS,
    ImageGroup::SlopeEndBE,
    ImageGroup::SlopeEndAE,
    ImageGroup::LoneSlopeS,
};

// By index in the terrain set.
std::bitset<kImagesPerSlot> skipped_terrain_images;

bool tile_has_big_figure(int tile) {
    if (grids.first_figure[tile] == 0 || occlusion_grid[tile] != FigureDelay::None) return false;
    for (const Figure& figure : figures_on_tile(tile)) {
        if (!figure.ghost && is_big_figure(figure.type)) return true;
    }
    return false;
}

}  // namespace

bool is_flat_building(int building_id) {
    switch (const BuildingType type = buildings[building_id].type) {
        case BUILD_HOUSE1:
        case BUILD_ELITE_VACANT:
        case BUILD_NO_ACCESS:
        case BUILD_HORSE_CORRAL: return true;
        default: return is_monument_type(type) && monument_part_is_open_ground(building_id);
    }
}

bool is_skipped_terrain_image(int image) {
    return image / kImagesPerSlot == SLOT_TERRAIN && skipped_terrain_images[image % kImagesPerSlot];
}

void refresh_skipped_terrain_images() {
    skipped_terrain_images.reset();
    for (const ImageGroup group : kHiddenFaces) skipped_terrain_images[first_image(group) % kImagesPerSlot] = true;
}

bool is_big_figure(int figure_type) {
    switch (figure_type) {
        case FIG_IMMIGRANT:
        case FIG_CART:
        case FIG_OXCART:
        case FIG_HORSEMAN:
        case FIG_ENEMY_HORSEMAN: return true;
        default: return is_mythic_type(figure_type);
    }
}

bool big_figure_stands_behind(const ViewCell& cell) {
    return tile_has_big_figure(cell.tile_up_left()) || tile_has_big_figure(cell.tile_up_right());
}

}  // namespace orvo
