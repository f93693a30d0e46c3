#include "game/myth/monuments/part_model.h"

#include <array>

#include "game/economy/buildings/fire.h"
#include "game/map/footprints.h"
#include "game/myth/monuments/layout.h"
#include "game/shell/base/files.h"
#include "game/shell/base/string_utils.h"

namespace orvo {
namespace {

constexpr std::string_view kTempleFile = "Model\\sanctuary_tavor.txt";
constexpr std::string_view kStatueFile = "Model\\statue_tavor.txt";

using enum PartGround;
using enum PartDestruction;

// clang-format off
constexpr PartClass kPartClasses[] = {
    // first id           size phases weight timber marble sculpture                   solid
    {PART_TEMPLE,           4, 4, 4, {400, 800,   0}, PartRole::MainBlock,     true,  OpenUntilStarted, Restart, kTempleFile},
    {PART_TEMPLE_HALL,      4, 4, 4, {  0,   0,   0}, PartRole::FollowerBlock, true,  OpenUntilStarted, Restart},
    {PART_ALTAR,            2, 2, 2, {  0, 400,   0}, PartRole::Altar,         true,  OpenUntilStarted, Restart},
    {PART_PALACE_FRONT,     4, 1, 4, {  0,   0,   0}, PartRole::None,          true,  NeverOpen,        Collapse},
    {PART_MUSTER_PLACE,     1, 1, 1, {  0,   0,   0}, PartRole::None,          true,  NeverOpen,        Collapse},
    {PART_FIRST_SCULPTURE,  1, 2, 1, {  0,   0, 400}, PartRole::Sculpture,     true,  OpenUntilStarted, Restart},
    {PART_FIRST_PAVING,     1, 2, 1, {  0,  50,   0}, PartRole::Floor,         false, AlwaysOpen,       Mark},
    {PART_FIRST_STATUE,     2, 3, 2, {400, 800,   0}, PartRole::Statue,        true,  OpenUntilStarted, Restart, kStatueFile},
    {PART_GUARD_POST,       1, 2, 1, {  0,  50,   0}, PartRole::Floor,         false, OpenUntilStarted, Mark},
    {PART_SHRINE,           4, 4, 4, {200, 400,   0}, PartRole::MainBlock,     true,  OpenUntilStarted, Restart, kTempleFile},
    {PART_FIRST_SACRED_WAY, 1, 2, 1, {  0,  50,   0}, PartRole::Floor,         false, AlwaysOpen,       Mark},
    {PART_GROUNDS,          1, 1, 1, {  0,   0,   0}, PartRole::None,          false, OpenUntilStarted, Mark},
};
// clang-format on

// By part id: a path for each phase, or none for a part without a model file.
std::array<std::vector<ModelPhase>, PART_LAST + 1> phase_lists;

// Only work on the temple's front raises its halls, so a fallen hall has the front built again.
void restart_finished_main_blocks(int building) {
    for_each_monument_part(building, [](const MonumentModel& part) {
        if (!part.is_main_block() || !part.is_finished()) return;
        part.set_phase(0);
        monument_refresh_part(part.building(), false);
    });
}

void collapse_monument(int building) {
    const int root_id = get_building_root_part(building);
    Building& root = buildings[root_id];
    clear_footprint_from_grids(root_id, root.x, root.y, root.size, root.size);
    if (!root.in_use()) return;
    root.state = BuildingState::Destroyed;
    building_chain_collapse(root_id, false);
}

bool part_answers(int building, bool (MonumentModel::*question)() const) {
    const auto part = part_model_of_building(building);
    return part && (*part.*question)();
}

}  // namespace

int* Materials::of_good(int good) {
    switch (good) {
        case GOOD_TIMBER: return &timber;
        case GOOD_MARBLE: return &marble;
        case GOOD_SCULPTURE: return &sculpture;
        default: return nullptr;
    }
}

WorkCategory MonumentModel::work_category() const {
    switch (class_->role) {
        case PartRole::MainBlock: return WORK_TEMPLE;
        case PartRole::Statue: return WORK_STATUE;
        case PartRole::Sculpture: return WORK_SCULPTURE;
        case PartRole::Floor: return WORK_FLOOR;
        default: return WORK_OTHER;
    }
}

bool MonumentModel::is_open_ground() const {
    return class_->ground == AlwaysOpen || (class_->ground == OpenUntilStarted && current_phase() == 0);
}

void MonumentModel::set_phase(int phase) const {
    if (!building_ || phase < 0 || phase > phase_count()) return;
    Building& part = record();
    if (phase > part.phase) part.damaged = 0;
    part.phase = phase;
    part.delivered_timber = part.delivered_marble = part.delivered_sculpture = 0;
}

void MonumentModel::on_destroyed() const {
    if (!building_) return;
    if (class_->destruction == Collapse) return collapse_monument(building_);
    record().damaged = record().destroyed = 1;
    if (class_->destruction == Restart) set_phase(0);
    if (follows_main_block()) restart_finished_main_blocks(building_);
}

ModelPhase* MonumentModel::phase_record(int phase, bool allow_empty) const {
    if (model_file_name().empty()) return nullptr;
    std::vector<ModelPhase>& phases = phase_lists[part_id_];
    if (phase < 0 || phase >= static_cast<int>(phases.size())) return nullptr;
    return allow_empty || phases[phase].step_count() > 0 ? &phases[phase] : nullptr;
}

bool MonumentModel::load_phase_file() const {
    if (model_file_name().empty()) return false;
    std::vector<ModelPhase>& phases = phase_lists[part_id_];
    phases.assign(phase_count(), {});
    const std::optional<std::string> file = read_text_file(model_file_name());
    if (!file) return false;
    std::string_view text = *file;
    for (ModelPhase& phase : phases) phase.read_phase(text);
    return true;
}

bool MonumentModel::write_phase_file() const {
    if (model_file_name().empty()) return false;
    std::string text = "; " + std::string(model_file_name()) + "\r\n\r\n";
    text += "; this file is generated automatically, comments will not be preserved\r\n\r\n";
    int number = 0;
    for (const ModelPhase& phase : phase_lists[part_id_]) {
        text += "\r\n; Phase " + format_int(number++) + "\r\n";
        phase.write_phase(text);
    }
    return write_text_file(model_file_name(), text);
}

std::optional<MonumentModel> part_model(int part_id) {
    const bool exists = (part_id >= 0 && part_id <= PART_LAST) || (part_id >= PART_GROUNDS && part_id <= PART_VINE);
    if (!exists) return std::nullopt;
    const PartClass* part_class = std::end(kPartClasses) - 1;
    while (part_class->first_id > part_id) --part_class;
    return MonumentModel(*part_class, part_id, 0);
}

int part_size_of_part(int part_id) {
    const auto part = part_model(part_id);
    return part ? part->part_size() : 0;
}

std::optional<MonumentModel> part_model_of_building(int building) {
    const MonumentLayoutPart* entry = layout_entry_of_building(building);
    if (!entry) return std::nullopt;
    return MonumentModel(*entry->part_class, entry->part_id, building);
}

PartImage part_image_of_building(int building) {
    const auto part = part_model_of_building(building);
    return part ? part->part_image() : PartImage{};
}

int part_size_of_building(int building) {
    const auto part = part_model_of_building(building);
    return part ? part->part_size() : 0;
}

bool monument_part_is_open_ground(int building) { return part_answers(building, &MonumentModel::is_open_ground); }
bool monument_part_is_solid(int building) { return part_answers(building, &MonumentModel::is_solid); }
bool monument_part_is_damaged(int building) { return part_answers(building, &MonumentModel::is_damaged); }
bool monument_part_takes_offerings(int building) { return part_answers(building, &MonumentModel::takes_offerings); }
bool monument_part_is_main_block(int building) { return part_answers(building, &MonumentModel::is_main_block); }

bool monument_part_follows_main_block(int building) {
    return part_answers(building, &MonumentModel::follows_main_block);
}

bool monument_part_is_kind_5_or_109(int building) {
    const auto part = part_model_of_building(building);
    return part && (part->part_id() == PART_MUSTER_PLACE || part->part_id() == PART_GUARD_POST);
}

void monument_part_on_destroyed(int building) {
    const auto part = part_model_of_building(building);
    if (!part) return;
    part->on_destroyed();
    // A palace that has collapsed has left rubble, which its picture must not cover again.
    if (part->part_class().destruction != Collapse) monument_refresh_part(building, false);
}

}  // namespace orvo
