#include "game/map/disasters/disaster_zone.h"

#include <algorithm>

#include "game/economy/building.h"
#include "game/economy/buildings/fire.h"
#include "game/figures/tile_chains.h"
#include "game/map/construction/undo.h"
#include "game/map/routes/route_grids.h"
#include "game/map/terrain/ground_images.h"
#include "game/map/terrain/road_images.h"
#include "game/map/terrain/tile_images.h"
#include "game/myth/monuments/monument.h"
#include "game/scenario/events/event_kinds.h"
#include "game/scenario/events/event_list.h"
#include "game/scenario/events/event_messages.h"
#include "game/scenario/messages/message_log.h"
#include "game/shell/base/random.h"

namespace orvo {

Grid<std::uint8_t> zone_id_grid;

namespace {

constexpr int kRimEffectPercent = 110;

bool is_protected(const DisasterTile& tile) {
    return tile.is_shore || terrain_has(tile.index, TERRAIN_MONUMENT_GROUND) ||
           is_monument_type(buildings[grids.building_id[tile.index]].type);
}

void add_tile(DisasterTileGroup& group, const DisasterTile& tile) {
    const auto key_of = [](const DisasterTile& member) -> int { return grids.random_byte[member.index]; };
    const int key = key_of(tile);
    const bool goes_last = !group.empty() && key > key_of(group.front()) && key >= key_of(group.back());
    group.insert(goes_last ? group.end() : std::ranges::lower_bound(group, key, {}, key_of), tile);
}

bool is_running(DisasterState state) { return state >= DISASTER_SPREADING && state <= DISASTER_RECEDING; }

}  // namespace

void DisasterZone::fill() {
    collect_tiles();
    if (!tiles_.empty()) {
        if (!touches_edge_) tiles_.front().layer = kSeedLayer;
        prepare_seeds();
        form_groups(assign_layers());
    }
    tiles_ = {};
    position_of_tile_ = {};
}

// Depth first, with the neighbours in the order of the directions.
void DisasterZone::collect_tiles() {
    position_of_tile_.assign(kGridCells, 0);
    std::vector<TilePos> to_visit{origin_};
    while (!to_visit.empty()) {
        const TilePos pos = to_visit.back();
        to_visit.pop_back();
        const int index = tile_index(pos);
        if (!is_playable(pos.x, pos.y) || !terrain_has(index, kind_.zone_flag) || tile_at(index) != nullptr) continue;

        const bool on_border = is_near_playable_edge(pos.x, pos.y, 1);
        touches_edge_ |= on_border;
        tiles_.push_back({.index = index, .pos = pos, .layer = on_border ? kSeedLayer : 0});
        position_of_tile_[index] = static_cast<int>(tiles_.size());
        zone_id_grid[index] = slot_ + 1;
        for (int direction = DIR_NW; direction >= DIR_N; --direction)
            to_visit.push_back(pos + direction_steps[direction]);
    }
}

DisasterTile* DisasterZone::tile_at(int index) {
    const int position = zone_id_grid.holds(index) ? position_of_tile_[index] : 0;
    return position > 0 ? &tiles_[position - 1] : nullptr;
}

void DisasterZone::drop_tiles_with(TerrainFlags flags) {
    const auto is_dropped = [=](const DisasterTile& tile) { return (grids.terrain[tile.index] & flags) == flags; };
    for (const DisasterTile& tile : tiles_) {
        if (is_dropped(tile)) position_of_tile_[tile.index] = zone_id_grid[tile.index] = 0;
    }
    std::erase_if(tiles_, is_dropped);
    int position = 0;
    for (const DisasterTile& tile : tiles_) position_of_tile_[tile.index] = ++position;
}

// Puts the tile into the layer after `layer` when it has a neighbour in that one.
bool DisasterZone::take_next_layer(DisasterTile& tile, int layer) {
    NeighbourRuns gaps;
    bool matched = false;
    int edge_neighbours = 0;  // each is met twice
    for (int position = 0; position < NeighbourRuns::kPositions; ++position) {
        const TilePos pos = tile.pos + direction_steps[position % kDirectionCount];
        const DisasterTile* neighbour = tile_at(tile_index(pos));
        if (neighbour == nullptr && !is_playable(pos.x, pos.y)) continue;
        if (neighbour != nullptr && position % 2 == 0) ++edge_neighbours;
        if (neighbour != nullptr && neighbour->layer == layer) {
            matched = true;
            gaps.interrupt();
        } else {
            gaps.extend(position);
        }
    }
    if (!matched) return false;
    tile.edge = edge_neighbours < kDirectionCount;
    tile.layer = layer + 1;
    tile.direction = gaps.middle();
    return true;
}

// The result is the number of layers. Tiles that are cut off from every seed get none.
int DisasterZone::assign_layers() {
    std::vector<DisasterTile*> front;
    for (DisasterTile& tile : tiles_) {
        if (tile.layer == kSeedLayer) front.push_back(&tile);
    }
    for (int layer = kSeedLayer;; ++layer) {
        std::vector<DisasterTile*> next;
        for (const DisasterTile* tile : front) {
            for (const int offset : direction_offsets) {
                DisasterTile* neighbour = tile_at(tile->index + offset);
                if (neighbour != nullptr && neighbour->layer == 0 && take_next_layer(*neighbour, layer))
                    next.push_back(neighbour);
            }
        }
        if (next.empty()) return layer;
        front = std::move(next);
    }
}

void DisasterZone::form_groups(int layer_count) {
    groups_.resize(layer_count);
    for (const DisasterTile& tile : tiles_) {
        if (tile.layer != 0) add_tile(tile.edge ? edge_group_ : groups_[tile.layer - 1], tile);
    }
}

// A zone is layered anew after a load, so a saved layer number may no longer exist.
const DisasterTileGroup& DisasterZone::group(int index) const {
    static const DisasterTileGroup kNoTiles;
    return index >= 0 && index < layer_count() ? groups_[index] : kNoTiles;
}

bool DisasterZone::start(int event_index) {
    DisasterSlot& slot = record();
    if (slot.active) return false;
    slot.active = 1;
    slot.event_index = event_index;
    announce();
    return true;
}

void DisasterZone::announce() {
    const ScenarioEvent& event = event_list.events[record().event_index];
    const ScenarioEvent* cause = get_event(event.parent_event);
    const bool by_god = cause != nullptr && (cause->kind == EVENT_GOD_INVASION || event_needs_god(*cause));

    MessageContext context = phrase_context(kind_.phrase_base, kind_.phrase_base + (by_god ? 1 : 2));
    fill_event_message_context(event, context);
    if (by_god) context.god = static_cast<std::uint8_t>(cause->subtype);
    play_special_tune(by_god ? SpecialTune::GodDisaster : SpecialTune::Disaster);
    post_urgent_message(MESSAGE_AT_PLACE, 0, tile_index(origin_), context, kind_.alert_category);
    play_ui_effect(kind_.sound);
}

bool DisasterZone::tick() {
    DisasterSlot& slot = record();
    if (!slot.active) return false;
    if (slot.state == DISASTER_IDLE) slot.state = DISASTER_SPREADING;
    if (slot.state != DISASTER_SPREADING) {
        step_aftermath();
    } else if (step_layers(Change::Forward)) {
        slot.state = kind_.after_spreading;
    }
    refresh_dirty_images();
    if (!is_running(slot.state)) return false;
    update_effects();
    return true;
}

bool DisasterZone::step_layers(Change change) {
    DisasterSlot& slot = record();
    const bool forward = change == Change::Forward;
    const auto finished = [&] { return forward ? slot.layer_step >= layer_count() : slot.layer_step < 0; };
    slot.layer_step = std::clamp(slot.layer_step, -1, layer_count());
    slot.tick_count = std::clamp(slot.tick_count, 0, kind_.ticks_per_layer) + 1;
    if (slot.tick_count >= kind_.ticks_per_layer) {
        advance(group(slot.layer_step), change);
        slot.layer_step += forward ? 1 : -1;
        advance(edge_group_, change);
        if (!finished()) slot.tick_count = 0;
    }
    return finished();
}

int DisasterZone::step_hold(int ticks_per_period) {
    DisasterSlot& slot = record();
    if (++slot.hold_ticks >= ticks_per_period) {
        ++slot.hold_periods;
        slot.hold_ticks = 0;
    }
    return slot.hold_periods;
}

// A tile of the rim is struck together with its layer, but the whole rim recedes at once.
void DisasterZone::advance(const DisasterTileGroup& group, Change change) {
    for (const DisasterTile& tile : group) {
        if (is_protected(tile)) continue;
        rock_images_dirty_ |= terrain_has(tile.index, TERRAIN_ROCK_MASK);
        garden_images_dirty_ |= terrain_has(tile.index, TERRAIN_GARDEN);
        if (tile.edge && change == Change::Forward && tile.layer != record().layer_step) continue;
        apply(tile, change);
        cancel_pending_undo();  // it would copy the old ground back
    }
}

// The images of rock and gardens are chosen over the whole map, so once a tick is enough.
void DisasterZone::refresh_dirty_images() {
    if (rock_images_dirty_) rebuild_rock_images();
    rock_images_dirty_ = false;
    if (garden_images_dirty_) rebuild_garden_images();
    garden_images_dirty_ = false;
}

void DisasterZone::update_effects() {
    const DisasterSlot& slot = record();
    const bool receding = slot.state == DISASTER_RECEDING;
    const int percent = std::clamp(slot.tick_count, 0, kind_.ticks_per_layer + 1) * 100 / kind_.ticks_per_layer;
    const int current_layer = std::clamp(slot.layer_step, int{receding}, layer_count() - !receding) - receding;

    spawn_effects(group(current_layer), receding ? std::max(99 - percent, 0) : percent);
    if (slot.layer_step > 1) spawn_random_effect(group(random_next() % (slot.layer_step - 1)));
    spawn_seed_effect(group(0));
    spawn_effects(edge_group_, kRimEffectPercent);
}

void destroy_building_on(const DisasterTile& tile) {
    const int id = grids.building_id[tile.index];
    if (!terrain_has(tile.index, TERRAIN_BUILDING) || id == 0) return;
    if (buildings[id].type == BUILD_RUIN || buildings[id].state == BuildingState::Demolished) return;
    building_destroy_at_tile(tile.pos.x, tile.pos.y, tile.index);
}

void remove_figures_on(const DisasterTile& tile) {
    for (Figure& figure : figures_on_tile(tile.index)) {
        if (figure.type != FIG_AMBIENT && figure.type != FIG_STANDARD) mark_figure_removed(figure.id());
    }
}

void refresh_routes_around(const DisasterTile& tile) {
    recompute_ship_water_rect(tile.within(1));
    recompute_land_routes(tile.within(1));
}

void refresh_shores_and_roads_around(const DisasterTile& tile) {
    refresh_beach_images_rect(tile.within(1));
    refresh_water_images_rect(tile.within(2), false);
    refresh_road_images_rect(tile.within(2));
}

int random_position_in(const DisasterTileGroup& group) { return random_next() % static_cast<int>(group.size()); }

}  // namespace orvo
