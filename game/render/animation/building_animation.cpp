#include "game/render/animation/building_animation.h"

#include <algorithm>
#include <optional>

#include "game/economy/agora/agora.h"
#include "game/economy/buildings/type_info.h"
#include "game/map/footprints.h"
#include "game/myth/heroes/hero.h"
#include "game/render/animation/building_extras.h"
#include "game/render/buildings/stall_wares.h"
#include "game/render/city/city_view.h"
#include "game/render/city/view_cell.h"
#include "game/render/construction/structures.h"
#include "game/render/sprites/sprite_set.h"
#include "game/shell/base/game_flags.h"

namespace orvo {
namespace {

struct FixedAnimation {
    BuildingType type;
    ImageGroup group;
    Point offset;
};

constexpr FixedAnimation kFixedAnimations[] = {
    {BUILD_REC_AREA_18, ImageGroup::RecreationPlayers, {120, 42}},
    {BUILD_FOOD_VENDOR, ImageGroup::FoodVendor, {67, 20}},
    {BUILD_FLEECE_VENDOR, ImageGroup::FleeceVendor, {62, 5}},
    {BUILD_OIL_VENDOR, ImageGroup::OilVendor, {56, -4}},
    {BUILD_WINE_VENDOR, ImageGroup::WineVendor, {77, 11}},
    {BUILD_ARMS_VENDOR, ImageGroup::ArmsVendor, {74, 11}},
    {BUILD_HORSE_TRAINER, ImageGroup::HorseTrainer, {59, 0}},
    {BUILD_THEATRE, ImageGroup::TheatreShow, {150, -26}},
    {BUILD_HEROES_HALL, ImageGroup::HeroHallFire, {125, 60}},
};

// A worker stands about while the building has less in stock than it needs to work, or than it takes to be busy.
struct IdleWorker {
    BuildingType type;
    int stock_needed;
    Point offset;
    int direction;
};

constexpr int kWorkerFacesViewer = 3;

constexpr IdleWorker kIdleWorkers[] = {
    {BUILD_MINT, 1, {35, 11}, 0},
    {BUILD_FOUNDRY, kUnitsPerLoad, {10, 34}, 2},
    {BUILD_TIMBER_MILL, kUnitsPerLoad, {4, 36}, kWorkerFacesViewer},
    {BUILD_WINERY, kUnitsPerLoad, {30, 2}, 2},
    {BUILD_OIL_PRESS, kUnitsPerLoad, {0, 28}, 2},
    {BUILD_SCULPTURE_STUDIO, kBayCapacity, {-5, 31}, kWorkerFacesViewer},
    {BUILD_HORSE_RANCH, 1, {0, 48}, kWorkerFacesViewer},
    {BUILD_ARMORY, 1, {3, 36}, 1},
};

constexpr Point kGoatFarmJokerOffset{14, 29};
constexpr int kMirroredWorkerShift = 87;

// Where the guard stands when the building is not flipped, and when it is.
constexpr Point kPalaceGuardOffsets[] = {{-5, 40}, {231, 43}};
constexpr Point kGuardpostOffsets[] = {{-5, 8}, {116, 8}};

constexpr int kSmokeFrames = 6;
constexpr Point kSmokeOffset{15, 7};

constexpr int kClosedRoofImage = 1;
constexpr Point kClosedRoofOffset{-4, -42};

constexpr int kFireKinds = 5;
constexpr Point kFireOffset{20, 20};

// Any other building with frames after its image shows smoke in their place.
bool shows_own_frames(int type) {
    switch (type) {
        case BUILD_ORCHARD:
        case BUILD_SHEEP_FARM:
        case BUILD_GOAT_FARM:
        case BUILD_HUNTING_LODGE:
        case BUILD_MINT:
        case BUILD_STONECUTTER_WORKHOUSE:
        case BUILD_FOUNDRY:
        case BUILD_TIMBER_MILL:
        case BUILD_WINERY:
        case BUILD_OIL_PRESS:
        case BUILD_SCULPTURE_STUDIO:
        case BUILD_CONSTRUCTION_GUILD:
        case BUILD_GRANARY:
        case BUILD_FOUNTAIN1:
        case BUILD_INFIRMARY:
        case BUILD_COLLEGE:
        case BUILD_DRAMA_SCHOOL:
        case BUILD_GYMNASIUM:
        case BUILD_PODIUM:
        case BUILD_SUPER_OFFICE:
        case BUILD_TAX_OFFICE:
        case BUILD_HORSE_RANCH:
        case BUILD_ARMORY: return true;
        default: return false;
    }
}

// Guards and idle workers are placed from the middle of the image, not from its left edge.
BuildingFrame frame_from_middle(Point at, int base_image, bool mirrored) {
    return building_frame({at.x + image_half_width(base_image), at.y}, base_image, mirrored);
}

bool draw_idle_worker(int id, const BuildingFrame& frame, int code) {
    const Building& building = buildings[id];
    if (building.type == BUILD_GOAT_FARM && alternative_images && building.goods < kUnitsPerLoad) {
        draw_fixed_animation(id, frame, ImageGroup::GoatFarmJoker, kGoatFarmJokerOffset, kWorkerFacesViewer);
        return true;
    }
    for (const IdleWorker& worker : kIdleWorkers) {
        if (worker.type != building.type || building.goods >= worker.stock_needed) continue;
        const int shift = frame.mirrored ? kMirroredWorkerShift + kHalfCellWidth * code : 0;
        draw_fixed_animation(id, frame, idle_worker_images(id), worker.offset + Point{shift, 0}, worker.direction);
        return true;
    }
    return false;
}

// The base image's own offset says where, from its top-left corner, its animation lies.
void draw_over_base(int base_image, int image, Point at, int code, Point shift) {
    if (code > kLargestFootprintCode) return;
    const ImageRecord& base = sprite_image_record(base_image);
    Point offset = base.offset + shift;
    if (is_view_mirrored()) offset.x = 2 * (image_half_width(base_image) - image_half_width(image)) - offset.x;
    const int base_top = at.y + kTileHeight + kRowHeight * code - base.height;
    draw_sprite_facing(image, {at.x + offset.x, base_top + offset.y}, is_view_mirrored());
}

void draw_guard(int id, const BuildingFrame& frame, ImageGroup group, const Point (&offsets)[2]) {
    draw_fixed_animation(id, frame, group, offsets[frame.mirrored]);
}

void draw_generic_animation(int id, int tile, int frame_number, Point at) {
    const Building& building = buildings[id];
    const int base_image = grids.terrain_image[tile];
    const int code = footprint_code(tile);
    BuildingFrame frame = frame_from_middle(at, base_image, is_view_mirrored());
    if (building.type == BUILD_PALACE) {
        frame.mirrored |= building.rotation == 1;
        draw_guard(id, frame, ImageGroup::PalaceGuard, kPalaceGuardOffsets);
    } else if (building.type == BUILD_GUARDPOST) {
        draw_guard(id, frame, ImageGroup::GuardpostGuard, kGuardpostOffsets);
    } else if (shows_own_frames(building.type)) {
        if (draw_idle_worker(id, frame, code)) return;
        draw_over_base(base_image, base_image + std::min(frame_number, image_frame_count(base_image)), at, code, {});
    } else if (building.type != BUILD_HORSE_CORRAL) {
        const int smoke = first_image(ImageGroup::Smoke) + (view_draw_count + id) % kSmokeFrames;
        draw_over_base(base_image, smoke, at, code, kSmokeOffset);
    }
}

// These two show somebody even when their image's frames are at rest.
bool is_manned_at_rest(int id) {
    const Building& building = buildings[id];
    if (building.type == BUILD_PALACE) return buildings[id - building.sub_type].employees > 0;
    return building.type == BUILD_SCULPTURE_STUDIO && building.employees > 0 && building.sub_type != 0 &&
           building.goods < kBayCapacity;
}

ImageGroup closed_roof_images(int type) {
    switch (type) {
        case BUILD_STOREHOUSE: return ImageGroup::Storehouse;
        case BUILD_DOCK_HOUSE: return ImageGroup::DockHouse;
        case BUILD_TRADING_POST: return ImageGroup::TradingPost;
        default: return ImageGroup::None;
    }
}

void draw_idle_building(int id, int tile, Point at) {
    const BuildingType type = buildings[id].type;
    const int image = grids.terrain_image[tile];
    if (type == BUILD_GRANARY) draw_granary_piles(id, at);
    if (image_frame_count(image) == 0) {
        if (type == BUILD_GATEHOUSE) draw_multipart_building_sprites(id);
        return;
    }
    if (const ImageGroup roof = closed_roof_images(type); roof != ImageGroup::None) {
        draw_sprite_facing(first_image(roof) + kClosedRoofImage, at + kClosedRoofOffset, false);
    }
    const int frame = building_tile_frame(image, tile);
    if (frame > 0 || is_manned_at_rest(id)) draw_generic_animation(id, tile, frame, at);
}

// Half of the footprint's tiles burn, each with a flame of its own.
void draw_burning_building(int id, int anchor_tile, Point at) {
    static Grid<std::uint8_t> fire_frames;
    if (buildings[id].type == BUILD_GRANARY) draw_granary_piles(id, at);
    const Cell anchor = find_screen_cell(anchor_tile);
    const int anchor_half_column = 2 * anchor.column + 1 - anchor.row % 2;
    for_each_footprint_place(std::min(footprint_code(anchor_tile), kLargestFootprintCode) + 1, [&](Point place) {
        const int half_column = anchor_half_column + place.x / kHalfCellWidth;
        const int tile = tile_step(screen_cell_to_tile(anchor.row + place.y / kRowHeight, half_column));
        const int random = grids.random_byte[tile];
        if (random % 2 != 0) return;
        const int flame =
            sprite_group_advance_frame(ImageGroup::BuildingFire1 + random / 2 % kFireKinds, fire_frames[tile], 0);
        draw_sprite_facing(flame, at + place + kFireOffset - image_anchor_offsets(flame), false);
    });
}

void draw_working_building(int id, int tile, Point at) {
    Building& building = buildings[id];
    if (is_elite_house(building.type)) return draw_elite_house_extras(building, tile, at);
    const BuildingTypeInfo& info = building_type_info(building.type);
    const BuildingFrame frame =
        building_frame(at, first_image(info.image_group) + info.image_variant, is_view_mirrored());
    switch (building.type) {
        case BUILD_FISHING_WHARF: return draw_fishing_wharf_animation(building, at);
        case BUILD_URCHIN_COLLECTOR: return draw_urchin_collector_animation(building, at);
        case BUILD_STONECUTTER_WORKHOUSE: return draw_stonecutter_work(id, frame);
        case BUILD_STOREHOUSE: return draw_storehouse_animation(building, at);
        case BUILD_DOCK: return draw_dock_animation(building, at);
        case BUILD_DOCK_HOUSE: return draw_dock_house_animation(building, at);
        case BUILD_TRADING_POST: return draw_trading_post_animation(building, tile, at);
        case BUILD_STADIUM: return draw_stadium_animation(building, frame);
        case BUILD_WARSHIP_WHARF: return draw_warship_wharf_animation(building, tile, at);
        default:
            for (const FixedAnimation& animation : kFixedAnimations) {
                if (animation.type == building.type) draw_fixed_animation(id, frame, animation.group, animation.offset);
            }
    }
}

}  // namespace

bool building_is_working(int building_id) {
    const Building& building = buildings[building_id];
    if (building.burning != 0) return true;
    if (is_agora_stall_type(building.type)) return building.employees > 0 && agora_stall_has_stock(building_id);
    switch (building.type) {
        case BUILD_ELITE_HOUSE1:
        case BUILD_ELITE_HOUSE2:
        case BUILD_ELITE_HOUSE3:
        case BUILD_ELITE_HOUSE4: return building.store[SLOT_HORSES] != 0 || building.store[SLOT_ARMOUR] != 0;
        case BUILD_REC_AREA_18: return true;
        case BUILD_FISHING_WHARF:
        case BUILD_URCHIN_COLLECTOR:
        case BUILD_STONECUTTER_WORKHOUSE:
        case BUILD_STOREHOUSE:
        case BUILD_DOCK:
        case BUILD_TRADING_POST:
        case BUILD_WARSHIP_WHARF: return building.employees > 0;
        case BUILD_DOCK_HOUSE: return buildings[building.parent_part].employees > 0;
        case BUILD_STADIUM:
        case BUILD_THEATRE: {
            const Building& venue = buildings[get_building_root_part(building_id)];
            return venue.employees > 0 && venue.show_days != 0;
        }
        case BUILD_HEROES_HALL: return hero_record_figure(building.sub_type) != 0;
        default: return false;
    }
}

void draw_building_animation(int building_id, int tile, Point at) {
    if (!is_draw_anchor(tile)) return;
    const Building& building = buildings[building_id];
    const ScopedTint tint(highlight_tint(building_id));

    // A stall's wares and a stonecutter's blocks lie behind the man who works there.
    const bool stock_behind = building.type == BUILD_STONECUTTER_WORKHOUSE;
    if (is_agora_stall_type(building.type)) agora_stall_draw_goods(building_id, at.x, at.y);
    if (stock_behind) draw_building_stock(building_id, at);

    if (building.burning != 0) {
        draw_burning_building(building_id, tile, at);
    } else if (building_is_working(building_id)) {
        draw_working_building(building_id, tile, at);
    } else {
        draw_idle_building(building_id, tile, at);
    }
    if (!stock_behind) draw_building_stock(building_id, at);
}

}  // namespace orvo
