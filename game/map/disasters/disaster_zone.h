#pragma once

#include <memory>
#include <vector>

#include "game/map/disasters/disasters.h"
#include "game/map/grids.h"
#include "game/scenario/events/event.h"
#include "game/shell/base/hooks/sound.h"

namespace orvo {

constexpr int kSeedLayer = 1;
constexpr int kNoLavaTint = -1;

struct DisasterTile {
    int index = 0;
    TilePos pos;
    int layer = 0;          // 1 for a seed, and one more for each step away from the seeds; 0 while unknown
    int direction = 0;      // outward
    bool edge = false;      // on the zone's rim
    bool is_shore = false;  // the water that a flood comes from, which is never changed

    TileRect within(int radius) const { return TileRect::around(pos.x, pos.y, radius); }
};

// The tiles of one layer, or of the rim, in an order that looks random.
using DisasterTileGroup = std::vector<DisasterTile>;

// What tells the three disasters apart without code.
struct DisasterKind {
    EventKind event_kind;
    int alert_category;
    TerrainFlags zone_flag;
    int phrase_base;  // the title, followed by the announcements with a god and without
    int ticks_per_layer;
    UiEffect sound;
    DisasterState after_spreading;
};

// Finds the middle of the longest run of neighbours that pass a test, going round the tile twice.
class NeighbourRuns {
public:
    static constexpr int kPositions = 2 * kDirectionCount;

    void extend(int position) {
        if (length_++ == 0) start_ = position;
    }

    // A run that does not beat the best one carries on across the gap.
    void interrupt() {
        if (length_ <= best_length_) return;
        best_start_ = start_;
        best_length_ = length_;
        length_ = 0;
    }

    int middle() const { return (best_start_ + best_length_ / 2) % kDirectionCount; }

private:
    int start_ = 0;
    int length_ = 0;
    int best_start_ = 0;
    int best_length_ = 0;
};

// The connected tiles around a disaster point that carry its zone flag.
class DisasterZone {
public:
    virtual ~DisasterZone() = default;

    // Finds the zone's tiles and sorts them into layers.
    void fill();

    // Starts the disaster and tells the player; false when it has struck before.
    bool start(int event_index);

    // True while the disaster runs.
    bool tick();

    bool filled() const { return !groups_.empty(); }
    const DisasterKind& kind() const { return kind_; }

    // An AND mask for the zone's lava tiles; all bits set leaves them as they are.
    virtual int tint_colour() const { return kNoLavaTint; }
    virtual int cooling_percent() const { return 0; }

protected:
    enum class Change { Forward, Undo };

    // A zone that has not struck yet starts from its first layer, whatever its record held.
    DisasterZone(const DisasterKind& kind, int slot, TilePos origin) : kind_(kind), slot_(slot), origin_(origin) {
        if (!record().active) record().layer_step = 0;
    }

    DisasterSlot& record() const { return disaster_slots[slot_]; }

    // May make more of `tiles_` seeds, or take tiles out of the zone, before the layering.
    virtual void prepare_seeds() {}
    // One tick of whatever follows the spreading.
    virtual void step_aftermath() {}
    virtual void apply(const DisasterTile& tile, Change change) = 0;
    // `percent` is how far the front has come across the tiles.
    virtual void spawn_effects(const DisasterTileGroup&, int /*percent*/) {}
    virtual void spawn_random_effect(const DisasterTileGroup&) {}
    virtual void spawn_seed_effect(const DisasterTileGroup&) {}

    // Counts a tick, and changes the next layer and the rim when that is due; true once there is no layer left.
    bool step_layers(Change change);

    // Counts a tick of the hold; the result is the number of whole periods so far.
    int step_hold(int ticks_per_period);

    // While the zone is being filled: its tile at an index, or null.
    DisasterTile* tile_at(int index);
    void drop_tiles_with(TerrainFlags flags);

    std::vector<DisasterTile> tiles_;  // in the order of the fill; empty once they are in their groups
    bool touches_edge_ = false;

private:
    void collect_tiles();
    bool take_next_layer(DisasterTile& tile, int layer);
    int assign_layers();
    void form_groups(int layer_count);
    void announce();
    void advance(const DisasterTileGroup& group, Change change);
    void refresh_dirty_images();
    void update_effects();
    const DisasterTileGroup& group(int index) const;
    int layer_count() const { return static_cast<int>(groups_.size()); }

    const DisasterKind& kind_;
    int slot_;
    TilePos origin_;
    std::vector<int> position_of_tile_;  // by tile index: the place in `tiles_` + 1
    std::vector<DisasterTileGroup> groups_;
    DisasterTileGroup edge_group_;
    bool rock_images_dirty_ = false;  // set while tiles change, and cleared by the tick
    bool garden_images_dirty_ = false;
};

std::unique_ptr<DisasterZone> make_flood_zone(int slot, TilePos origin);
std::unique_ptr<DisasterZone> make_lava_zone(int slot, TilePos origin);
std::unique_ptr<DisasterZone> make_quake_zone(int slot, TilePos origin);

// By tile: the slot of its zone + 1, or 0.
extern Grid<std::uint8_t> zone_id_grid;

// What the disasters have in common when they strike a tile.
void destroy_building_on(const DisasterTile& tile);
void remove_figures_on(const DisasterTile& tile);
void refresh_routes_around(const DisasterTile& tile);
void refresh_shores_and_roads_around(const DisasterTile& tile);

// Draws one of the tiles of a group that is not empty.
int random_position_in(const DisasterTileGroup& group);

// Calls visit(tile) for `count` tiles in a row, going round the group.
template <class Visit>
void for_run_of_tiles(const DisasterTileGroup& group, int first, int count, Visit visit) {
    for (int i = 0; i < count; ++i) visit(group[(first + i) % group.size()]);
}

}  // namespace orvo
