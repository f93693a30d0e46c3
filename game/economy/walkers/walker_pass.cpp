#include "game/economy/walkers/walker_pass.h"

#include "game/economy/agora/agora.h"
#include "game/economy/farms/farms.h"
#include "game/economy/walkers/building_steps.h"
#include "game/economy/walkers/spawning.h"
#include "game/figures/map_start_figures.h"
#include "game/figures/roaming.h"
#include "game/figures/routes.h"
#include "game/figures/trades/trade_actions.h"
#include "game/map/searches/road_access.h"
#include "game/myth/gods/sanctuary.h"

namespace orvo {
namespace {

// What one pass remembers from building to building.
struct PassState {
    bool nobleman_sent = false;  // only one a day in the whole city
    int stalls_seen = 0;
};

void dismiss_artisan(Figure& artisan) {
    artisan.action = FigureAction::Dying;
    artisan.ghost = 1;
}

// A guild keeps one artisan.
void recount_artisans() {
    for_each_building_of_type(BUILD_CONSTRUCTION_GUILD, [](Building& guild) { guild.figures_out = 0; });
    for (Figure& artisan : all_figures()) {
        if (artisan.type != FIG_ARTISAN || !artisan.is_alive()) continue;
        Building& guild = buildings[artisan.agent_for];
        if (guild.type == BUILD_CONSTRUCTION_GUILD && ++guild.figures_out > 1) dismiss_artisan(artisan);
    }
}

// The buildings that do nothing at all while the city's walkers are halted.
void step_distribution(Building& building, PassState& pass) {
    const int id = building_id_of(building);
    switch (building.type) {
        case BUILD_CONSTRUCTION_GUILD: return artisan_dispatch(id);
        case BUILD_GRANARY:
        case BUILD_STOREHOUSE: return storage_walker_pass(building);
        case BUILD_DOCK_HOUSE:
        case BUILD_TRADING_POST: return trade_building_walker_pass(building);
        case BUILD_AGORA_SMALL:
        case BUILD_AGORA_LARGE: return agora_send_peddler(id);
        default:
            if (is_agora_stall_type(building.type)) agora_stall_send_vendor(id, pass.stalls_seen);
    }
}

void step_building(Building& building, PassState& pass) {
    switch (building.type) {
        case BUILD_ELITE_HOUSE1:
        case BUILD_ELITE_HOUSE2:
        case BUILD_ELITE_HOUSE3:
        case BUILD_ELITE_HOUSE4: pass.nobleman_sent |= step_elite_house(building, !pass.nobleman_sent); return;
        case BUILD_WHEAT_FARM:
        case BUILD_ONION_FARM:
        case BUILD_CARROT_FARM:
        case BUILD_WINERY:
        case BUILD_OIL_PRESS:
        case BUILD_SCULPTURE_STUDIO:
        case BUILD_ARMORY: return step_farm_or_workshop(building);
        case BUILD_GRAPEVINE:
        case BUILD_OLIVE_TREE: return orchard_tree_mark_ripe(building_id_of(building));
        case BUILD_ORCHARD: return step_orchard(building);
        case BUILD_SHEEP_FARM:
        case BUILD_GOAT_FARM: return step_herding_farm(building);
        case BUILD_FISHING_WHARF: return step_fishing_wharf(building);
        case BUILD_URCHIN_COLLECTOR: return step_urchin_quay(building);
        case BUILD_HUNTING_LODGE: return step_hunting_lodge(building);
        case BUILD_MINT:
        case BUILD_STONECUTTER_WORKHOUSE:
        case BUILD_FOUNDRY: return step_mine(building);
        case BUILD_TIMBER_MILL: return step_timber_mill(building);
        case BUILD_FOUNTAIN1:
        case BUILD_FOUNTAIN2: return step_fountain(building);
        case BUILD_INFIRMARY: return step_infirmary(building);
        case BUILD_COLLEGE:
        case BUILD_DRAMA_SCHOOL: return step_school(building);
        case BUILD_GYMNASIUM: return step_gymnasium(building);
        case BUILD_STADIUM:
        case BUILD_PODIUM:
        case BUILD_THEATRE: return step_venue(building);
        case BUILD_SUPER_OFFICE:
        case BUILD_TAX_OFFICE:
        case BUILD_GUARDPOST: return step_office(building);
        case BUILD_TOWER: return step_tower(building);
        case BUILD_HORSE_RANCH: return step_horse_ranch(building);
        case BUILD_WARSHIP_WHARF: return step_warship_wharf(building);
        default: break;
    }
    if (is_large_sanctuary_type(building.type)) {
        sanctuary_update(building_id_of(building));
    } else if (!walkers_halted()) {
        step_distribution(building, pass);
    }
}

}  // namespace

void walker_pass() {
    recount_artisans();
    PassState pass;
    for_each_building([&](Building& building) {
        if (building.blessing) building_blessing_day(building_id_of(building));
        if (building.type != BUILD_STOREHOUSE_BAY) building.access_warning = 0;
        step_building(building, pass);
    });
}

void artisan_dispatch(int guild_id) {
    Building& guild = buildings[guild_id];
    // A guild is not pointed out for want of access.
    const std::optional<TilePos> road = find_road_next_to_footprint(guild.x, guild.y, guild.size);
    if (!road || staffing_percent(guild) <= 0 || guild.figures_out > 0) return;
    guild.spawn_counter = 0;
    Figure* artisan = send_walker(guild, FIG_ARTISAN, *road, ArtisanAction::SeekingWork);
    if (!artisan) return;
    ++guild.figures_out;
    roamer_start_from_building(artisan->id());
    artisan->roam_distance = 0;

    if (!find_monument_work(artisan->id())) return dismiss_artisan(*artisan);
    artisan->action = ArtisanAction::ToPart;
    release_route_slot(artisan->id());
    guild.progress = 0;
    guild.goods = static_cast<std::int16_t>(std::max(guild.goods - kUnitsPerLoad, 0));
}

int count_building_figures(int building_id, int figure_type) {
    const FigureRange all = all_figures();
    return static_cast<int>(std::count_if(all.begin(), all.end(), [&](const Figure& figure) {
        return figure.type == figure_type && figure.is_alive() && figure.agent_for == building_id;
    }));
}

bool building_walker_alive(int building_id, int type_1, int type_2) {
    std::int16_t& slot = buildings[building_id].second_boat_slot;
    const Figure& figure = figures[slot];
    const bool alive =
        figure.is_alive() && (figure.type == type_1 || figure.type == type_2) && figure.agent_for == building_id;
    if (!alive) slot = 0;
    return alive;
}

}  // namespace orvo
