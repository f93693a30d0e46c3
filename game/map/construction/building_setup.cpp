#include "game/map/construction/building_setup.h"

#include "game/economy/agora/placement.h"
#include "game/economy/buildings/lifecycle.h"
#include "game/economy/buildings/statistics.h"
#include "game/economy/buildings/type_info.h"
#include "game/economy/farms/farms.h"
#include "game/economy/storage/goods_lists.h"
#include "game/economy/storage/storage.h"
#include "game/map/construction/gatehouse.h"
#include "game/map/construction/linear_structure.h"
#include "game/map/construction/stadium.h"
#include "game/map/construction/tool.h"
#include "game/map/construction/undo.h"
#include "game/map/footprints.h"
#include "game/map/searches/area_queries.h"
#include "game/map/searches/road_access.h"
#include "game/map/terrain/road_images.h"
#include "game/myth/gods/god.h"
#include "game/myth/heroes/hero.h"
#include "game/myth/monuments/monument.h"
#include "game/myth/myth_table.h"
#include "game/shell/base/hooks/effects.h"
#include "game/shell/base/hooks/sound.h"
#include "game/shell/base/hooks/view.h"
#include "game/shell/base/sprite_groups.h"

namespace orvo {

namespace {

constexpr int kStatueFacings = 4;

// The bays of a storage building; a storehouse has the first eight.
constexpr TilePos kBayPlaces[] = {{1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2},
                                  {0, 3}, {1, 3}, {2, 3}, {3, 3}, {3, 2}, {3, 1}, {3, 0}};

// A building that is being put on the map.
struct Site {
    int type;
    int id;
    TilePos pos;
    int size;
    bool is_new;

    Building& building() const { return buildings[id]; }
};

void mark_square(int id, TilePos pos, int side, int image, TerrainFlags flags = 0) {
    mark_footprint_on_grids(id, pos.x, pos.y, side, side, image, TERRAIN_BUILDING | flags);
}

void mark_default(const Site& site, TerrainFlags flags = 0) {
    mark_square(site.id, site.pos, site.size, default_building_image(site.type), flags);
}

// The part that follows `previous`: a new one for a new building. 0 when there is none.
int next_part(int previous, bool is_new, int type, TilePos pos) {
    if (!is_new) return buildings[previous].next_part;
    const int part = building_create(type, pos.x, pos.y);
    if (part == 0) return 0;
    add_building_to_undo(part);
    buildings[previous].next_part = static_cast<std::int16_t>(part);
    buildings[part].parent_part = static_cast<std::int16_t>(previous);
    buildings[part].next_part = 0;
    return part;
}

void give_storage_record(const Site& site) {
    site.building().storage_id = static_cast<std::uint8_t>(storage_record_alloc(site.id));
}

// A trade partner gets one building, so the tool has done its work.
void put_tool_away() {
    construction.build_type = BUILD_NOTHING;
    refresh_overseer_buttons();
}

void set_up_house(const Site& site) {
    if (site.building().pop > 0 || site.building().keeps_frozen_image) return house_set_type(site.id, site.type);
    mark_square(site.id, site.pos, site.size, vacant_lot_image());
}

void set_up_storehouse(const Site& site) {
    if (site.is_new) {
        give_storage_record(site);
        if (site.type != BUILD_DOCK_HOUSE) site.building().parent_part = 0;
    }
    mark_square(site.id, site.pos, 1, default_building_image(site.type));
    int part = site.id;
    for (int bay = 0; bay < storage_bay_count(site.type); ++bay) {
        const TilePos pos = site.pos + kBayPlaces[bay];
        part = next_part(part, site.is_new, BUILD_STOREHOUSE_BAY, pos);
        if (part <= 0) break;
        mark_square(part, pos, 1,
                    site.is_new ? first_image(ImageGroup::EmptyBay) : storage_bay_image(part, tile_index(pos), false));
    }
    if (site.type == BUILD_TRADING_POST) put_tool_away();
}

// A building that stands keeps the side that it was built with, however the shore has changed.
void set_up_waterside(const Site& site) {
    const auto [x, y] = site.pos;
    const bool is_large = site.type == BUILD_WARSHIP_WHARF;
    if (site.is_new) {
        is_large ? fit_shore_3x3(x, y, false) : fit_shore_2x2(x, y, false);
        site.building().orientation = static_cast<std::uint8_t>(construction.shore_orientation);
    }
    set_shore_orientation(site.building().orientation);
    (is_large ? mark_shore_footprint_3x3 : mark_shore_footprint_2x2)(site.id, x, y, waterside_image(site.type));
    if (is_large && site.is_new) ++city.warship_wharf_count;
}

void set_up_dock(const Site& site) {
    set_up_waterside(site);
    if (site.is_new) dock_list[type_count[BUILD_DOCK]++] = site.id;
    const TilePos pos = site.pos + dock_house_offset(site.building().orientation);
    if (const int house = next_part(site.id, site.is_new, BUILD_DOCK_HOUSE, pos); house > 0) {
        set_up_storehouse({BUILD_DOCK_HOUSE, house, pos, 1, site.is_new});
    }
    put_tool_away();
}

void set_up_granary(const Site& site) {
    if (site.is_new) {
        build_city_goods_lists();
        give_storage_record(site);
    }
    mark_default(site);
}

void set_up_agora(const Site& site) {
    if (site.is_new) {
        build_city_goods_lists();
        give_storage_record(site);
    }
    AgoraShape shape = agora_shape_init(site.type, site.id, site.is_new, site.pos.x, site.pos.y);
    agora_build_parts(shape);
}

void set_up_monument(const Site& site) {
    site.is_new ? monument_create(site.pos.x, site.pos.y, site.id) : monument_refresh_part(site.id, true);
    if (site.type != BUILD_PALACE) return;
    city.palace_present = 1;
    if (city.palace_tile != 0) return;
    city.palace_id = site.id;
    city.palace_tile = site.building().tile_index;
    city.palace_x = site.building().x;
    city.palace_y = site.building().y;
}

void set_up_statue(const Site& site) {
    const int statue = site.building().sub_type;
    if (is_paved_statue(statue)) {
        const int side = is_god_statue(statue) ? 4 : 3;
        for_each_tile(TileRect::square(site.pos.x, site.pos.y, side), [&](int x, int y, int) {
            mark_square(site.id, {x, y}, 1, first_image(ImageGroup::SanctuaryPaving));
        });
        mark_square(site.id, site.pos + TilePos{1, 1}, side - 2,
                    statue_centre_image(statue, site.building().orientation));
    } else {
        mark_square(site.id, site.pos, site.size, default_building_image(site.type) + statue - 1);
    }
    if (!site.is_new) return;
    ++commemorative_counts[statue];
    remove_build_permission(statue);
}

void set_up_heroes_hall(const Site& site) {
    mark_default(site);
    if (!site.is_new) return;
    link_hero_hall(construction.sub_kind, site.id);
    refresh_build_availability();
    refresh_overseer_buttons();
}

void set_up_tower(const Site& site) {
    mark_default(site, TERRAIN_GATE);
    refresh_wall_images_around(site.pos.x, site.pos.y, kWallReachOfGate);
}

void set_up_ranch(const Site& site) {
    if (site.is_new) site.building().parent_part = 0;
    mark_default(site);
    const TilePos pos = site.pos + kCorralOffset;
    if (const int corral = next_part(site.id, site.is_new, BUILD_HORSE_CORRAL, pos); corral > 0) {
        mark_square(corral, pos, kCorralSide, first_image(ImageGroup::HorseCorral));
    }
}

void set_up_ruin(const Site& site) {
    const Building& ruin = site.building();
    if (ruin.state == BuildingState::Destroyed)
        return clear_footprint_from_grids(site.id, site.pos.x, site.pos.y, site.size, site.size);
    mark_square(site.id, ruin.pos(), 1, first_image(ImageGroup::Rubble) + (grids.random_byte[ruin.tile_index] & 7));
}

// One square with one image.
bool is_plain_building(int type) {
    static constexpr std::pair<BuildingType, BuildingType> kRanges[] = {
        {BUILD_REC_AREA, BUILD_REC_AREA_23},    {BUILD_ORCHARD, BUILD_ORCHARD},
        {BUILD_SHEEP_FARM, BUILD_GOAT_FARM},    {BUILD_HUNTING_LODGE, BUILD_HUNTING_LODGE},
        {BUILD_MINT, BUILD_TIMBER_MILL},        {BUILD_WINERY, BUILD_CONSTRUCTION_GUILD},
        {BUILD_FOUNTAIN1, BUILD_GYMNASIUM},     {BUILD_PODIUM, BUILD_THEATRE},
        {BUILD_SUPER_OFFICE, BUILD_TAX_OFFICE}, {BUILD_GUARDPOST, BUILD_GUARDPOST},
        {BUILD_REC_AREA1, BUILD_REC_AREA1},     {BUILD_DORIC_COLUMN, BUILD_DORIC_COLUMN},
        {BUILD_ARMORY, BUILD_ARMORY},           {BUILD_IONIC_COLUMN, BUILD_CORIN_COLUMN},
    };
    return std::any_of(std::begin(kRanges), std::end(kRanges),
                       [type](auto range) { return type >= range.first && type <= range.second; });
}

}  // namespace

void set_building_footprint_images(int type, int id, int x, int y, int size, bool is_new, bool reload) {
    const Site site{type, id, {x, y}, size, is_new};
    if (is_new) play_ui_effect(UiEffect::PlaceBuilding);
    if (is_plain_building(type)) return mark_default(site);
    if (is_common_house(type)) return set_up_house(site);
    if (is_elite_house(type)) return set_building_part_images(id);
    if (is_farm_type(type)) return farm_update_image(id);
    if (is_bay_storage_type(type)) return set_up_storehouse(site);
    if (is_agora_type(type)) return set_up_agora(site);
    if (is_agora_stall_type(type) && (is_new || reload)) return agora_convert_part(type, x, y, true);
    if (is_monument_type(type)) return set_up_monument(site);
    switch (type) {
        case BUILD_FISHING_WHARF:
        case BUILD_URCHIN_COLLECTOR:
        case BUILD_WARSHIP_WHARF: return set_up_waterside(site);
        case BUILD_DOCK: return set_up_dock(site);
        case BUILD_GRANARY: return set_up_granary(site);
        case BUILD_STADIUM: return place_stadium(id, x, y, is_new);
        case BUILD_AVENUE:
        case BUILD_BOULEVARD: return linear_structure_of(type)->refresh();
        case BUILD_COMMEMORATIVE: return set_up_statue(site);
        case BUILD_NO_ACCESS: return mark_default(site, TERRAIN_ROAD);
        case BUILD_HEROES_HALL: return set_up_heroes_hall(site);
        case BUILD_GATEHOUSE: return draw_multipart_building(id);
        case BUILD_TOWER: return set_up_tower(site);
        case BUILD_HORSE_RANCH: return set_up_ranch(site);
        case BUILD_RUIN: return set_up_ruin(site);
        default: return;
    }
}

void show_curse_on_building(int id) {
    if (walker_ban_days[buildings[id].type] != 0) spawn_effect_k16_on_building(id);
}

int default_building_image(int type) {
    const BuildingTypeInfo& info = building_type_info(type);
    return first_image(info.image_group) + info.image_variant;
}

int waterside_image(int type) {
    return default_building_image(type) + mirror_quarter_direction(construction.shore_view_orientation);
}

int commemorative_image_index(int paved_statue) {
    static constexpr Slots<int, 12> kImageOfStatue = {{0, 1, 3, 6, 5, 7, 9, 10, 4, 8, 11, 2}};
    return kImageOfStatue[paved_statue];
}

int statue_centre_image(int statue, int orientation) {
    const int facing = mirror_direction_xor6_if_rotated((2 * orientation - view_orientation()) & 7) / 2;
    if (is_god_statue(statue)) return first_image(god_sprite_group(statue - kFirstGodStatue)) + facing;
    return first_image(ImageGroup::SmallStatues) +
           kStatueFacings * commemorative_image_index(statue - kFirstPavedStatue) + facing;
}

}  // namespace orvo
