#include "game/myth/gods/god.h"
#include "game/myth/monuments/part_model.h"
#include "game/myth/myth_table.h"
#include "game/shell/base/hooks/view.h"
#include "game/shell/base/sprite_groups.h"

namespace orvo {
namespace {

constexpr int kFacings = 4;
constexpr int kHalfTurn = 4;
constexpr int kFirstSculptureImage = 36;
constexpr int kUnfinishedTempleSlot = SLOT_SANCTUARY + 1;

constexpr Slots<God, GOD_COUNT> kStatueGods{{GOD_ORVO, GOD_POSEIDON, GOD_HADES, GOD_DEMETER, GOD_ATHENA, GOD_ARTEMIS,
                                             GOD_APOLLO, GOD_ARES, GOD_HEPHAISTOS, GOD_APHRODITE, GOD_HERMES,
                                             GOD_DIONYSUS}};

constexpr Slots<ImageGroup, kFacings> kPalaceHalls{{ImageGroup::PalaceHallLowerLeft, ImageGroup::PalaceHallLowerRight,
                                                    ImageGroup::PalaceHallUpperRight, ImageGroup::PalaceHallUpperLeft}};

// Which of four images shows a turn given in eighths. Halls and statues count their images from different sides, so a
// flipped view swaps different pairs.
int hall_facing(int turn) { return mirror_direction_xor2_if_rotated(turn & 7) / 2 % kFacings; }
int statue_facing(int turn) { return mirror_direction_xor6_if_rotated(turn & 7) / 2 % kFacings; }

int temple_image(int phase, int facing) {
    if (phase == 3) return first_image(ImageGroup::Temple) + facing;
    if (phase != 1 && phase != 2) return 0;
    load_sprite_set(phase == 1 ? "Orvo_sanctuary1" : "Orvo_sanctuary2", kUnfinishedTempleSlot);
    return first_image(ImageGroup::TempleUnderWay) + facing;
}

int statue_image(int statue, int phase, int turn) {
    if (phase == 1) return first_image(ImageGroup::ColossusUnderWay);
    if (phase != 2) return 0;
    return first_image(god_sprite_group(kStatueGods[statue / kFacings])) + statue_facing(2 * statue - turn);
}

int palace_image(int part_id, int turn) {
    switch (part_id) {
        case PART_PALACE_FRONT: return first_image(kPalaceHalls[hall_facing(turn)]);
        case PART_PALACE_REAR: return first_image(kPalaceHalls[hall_facing(turn + kHalfTurn)]);
        case PART_MUSTER_PLACE: return first_image(ImageGroup::MusterPlace);
        default: return first_image(ImageGroup::PalaceLamp);
    }
}

// The picture of a part on which work has begun. `variant` counts from the first id of its class.
int started_image(PartId first_id, int variant, int phase, int turn) {
    switch (first_id) {
        case PART_TEMPLE: return temple_image(phase, hall_facing(turn));
        case PART_TEMPLE_HALL: return temple_image(phase, hall_facing(turn + kHalfTurn));
        case PART_SHRINE: return temple_image(phase, statue_facing(turn));
        case PART_FIRST_STATUE: return statue_image(variant, phase, turn);
        default: break;
    }
    if (phase != 1) return 0;
    switch (first_id) {
        case PART_ALTAR: return first_image(ImageGroup::Altar);
        case PART_GUARD_POST: return first_image(ImageGroup::MusterPlace);
        case PART_FIRST_SCULPTURE:
            return first_image(ImageGroup::SmallStatues) + kFirstSculptureImage + statue_facing(2 * variant - turn);
        default: return first_image(ImageGroup::SanctuaryPaving) + variant;
    }
}

}  // namespace

ImageGroup god_sprite_group(int god) {
    const StatueSprite sprite = friendly_god_sprite(god);
    load_sprite_set(god == GOD_HERMES ? "Orvo_god11" : "Orvo_god10", sprite.slot);
    return sprite.group;
}

PartImage MonumentModel::part_image() const {
    if (part_id_ >= PART_GROUNDS) return {};
    const int turn = view_orientation() + 2 * record().rotation;
    if (class_->destruction == PartDestruction::Collapse) return {palace_image(part_id_, turn)};
    if (class_->destruction == PartDestruction::Restart && is_damaged()) return {first_image(ImageGroup::Rubble), true};
    if (current_phase() == 0) return {first_image(ImageGroup::BuildingSite), true};
    return {started_image(class_->first_id, part_id_ - class_->first_id, current_phase(), turn)};
}

}  // namespace orvo
