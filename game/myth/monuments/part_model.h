#pragma once

#include <optional>
#include <string_view>

#include "game/economy/building.h"
#include "game/myth/monuments/model_phase.h"
#include "game/myth/monuments/monument.h"

namespace orvo {

// The numbers by which layout files name the parts. Sculptures and statues come in fours, one for each facing.
enum PartId : int {
    PART_TEMPLE = 0,
    PART_TEMPLE_HALL = 1,
    PART_ALTAR = 2,
    PART_PALACE_FRONT = 3,
    PART_PALACE_REAR = 4,
    PART_MUSTER_PLACE = 5,
    PART_PALACE_LAMP = 6,
    PART_FIRST_SCULPTURE = 7,
    PART_FIRST_PAVING = 55,
    PART_FIRST_STATUE = 61,
    PART_GUARD_POST = 109,
    PART_SHRINE = 110,
    PART_FIRST_SACRED_WAY = 111,
    PART_LAST = 116,

    // Extra parts cover tiles of a monument without being buildings.
    PART_GROUNDS = 1000,
    PART_SILVER_ORE,
    PART_OLIVE_TREE,
    PART_COPPER_ORE,
    PART_VINE,
};

// Amounts of the three building materials, in units.
struct Materials {
    int timber = 0;
    int marble = 0;
    int sculpture = 0;

    // Null for any other good.
    int* of_good(int good);
    bool none_lacking() const { return timber <= 0 && marble <= 0 && sculpture <= 0; }
};

enum class PartRole { None, Floor, MainBlock, FollowerBlock, Altar, Statue, Sculpture };
enum class PartGround { OpenUntilStarted, AlwaysOpen, NeverOpen };
enum class PartDestruction { Mark, Restart, Collapse };

// What the parts from `first_id` up to those of the next row have in common.
struct PartClass {
    PartId first_id;
    int size;
    int phases;      // the last one is the finished part
    int weight;      // of each phase in the monument's progress
    Materials need;  // for each phase
    PartRole role;
    bool solid;
    PartGround ground;
    PartDestruction destruction;
    std::string_view model_file = {};  // the artisan's paths
    int placement_timber = 0;
};

// A kind of part, seen either by itself or as one building.
class MonumentModel {
public:
    MonumentModel(const PartClass& part_class, int part_id, int building)
        : class_(&part_class), part_id_(part_id), building_(building) {}

    const PartClass& part_class() const { return *class_; }
    int part_id() const { return part_id_; }
    int building() const { return building_; }
    Building& record() const { return buildings[building_]; }

    int part_size() const { return class_->size; }
    int phase_count() const { return class_->phases; }
    int phase_weight() const { return class_->weight; }
    const Materials& need() const { return class_->need; }
    std::string_view model_file_name() const { return class_->model_file; }

    bool is_solid() const { return class_->solid; }
    bool is_floor_piece() const { return class_->role == PartRole::Floor; }
    bool is_statue() const { return class_->role == PartRole::Statue; }
    bool is_sculpture_piece() const { return class_->role == PartRole::Sculpture; }
    bool takes_offerings() const { return class_->role == PartRole::Altar; }
    bool is_main_block() const { return class_->role == PartRole::MainBlock; }
    bool follows_main_block() const { return class_->role == PartRole::FollowerBlock; }
    bool animation_in_all_views() const { return part_id_ == PART_SHRINE; }
    WorkCategory work_category() const;

    int current_phase() const { return building_ ? record().phase : 0; }
    bool is_finished() const { return current_phase() >= phase_count() - 1; }
    bool is_damaged() const { return building_ && record().damaged; }
    bool is_open_ground() const;

    // Starts the phase with nothing delivered. Going forward repairs the part.
    void set_phase(int phase) const;
    void on_destroyed() const;

    // The artisan's path in a phase; null when it has no steps, unless `allow_empty`.
    ModelPhase* phase_record(int phase, bool allow_empty) const;
    ModelPhase* current_path() const { return phase_record(current_phase(), false); }
    bool load_phase_file() const;
    bool write_phase_file() const;

    PartImage part_image() const;

    // What the present phase lacks beyond the carts under way.
    Materials outstanding_needs() const;
    // Sends for one cart of something that the part lacks.
    bool request_materials() const;
    // Unloads the carts that have arrived; true when the present phase lacks nothing.
    bool materials_complete() const;
    // One tick of an artisan's work. He takes `next_action` when the phase is done.
    void do_artisan_work(int artisan, int next_action) const;

private:
    const PartClass* class_;
    int part_id_;
    int building_;
};

std::optional<MonumentModel> part_model(int part_id);
// The side of the part's square in tiles; 0 for a number that is no part.
int part_size_of_part(int part_id);
std::optional<MonumentModel> part_model_of_building(int building);

// Calls visit(const MonumentModel&) for each part of the monument that the building belongs to.
template <class Visit>
void for_each_monument_part(int building, Visit visit) {
    const int root = monument_root(building);
    const int count = monument_layout_part_count(buildings[root].type);
    for (int id = root; id < root + count; ++id) {
        if (const auto part = part_model_of_building(id)) visit(*part);
    }
}

// The building id of the monument's first part that passes test(const MonumentModel&), or 0.
template <class Test>
int find_monument_part(int building, Test test) {
    int found = 0;
    for_each_monument_part(building, [&](const MonumentModel& part) {
        if (!found && test(part)) found = part.building();
    });
    return found;
}

}  // namespace orvo
