#include "game/figures/figure_images.h"
#include "game/myth/gods/god_routine.h"
#include "game/myth/myth_table.h"
#include "game/shell/base/sprite_groups.h"

namespace orvo {
namespace {

struct Pose {
    GodImage kind;
    bool still = false;
};

GodImages images_in_set(int god, GodImage kind) {
    switch (kind) {
        case GodImage::Walk: return {ImageGroup::GodWalk};
        case GodImage::Vanish: return {ImageGroup::GodVanish};
        case GodImage::Throw: return {ImageGroup::GodThrow};
        case GodImage::Work: return {god_traits(god).has_work_images ? ImageGroup::GodWork : ImageGroup::GodThrow};
        case GodImage::Appear: break;
    }
    if (god == GOD_DIONYSUS) return {ImageGroup::GodAppear};
    return {ImageGroup::GodVanish, god != GOD_HERMES};
}

Pose pose_of(const Figure& god) {
    using namespace GodAction;
    if (god.action == LeaveWater) {
        return {god.flags & GodFlag::LeavingWater ? GodImage::Vanish : GodImage::Appear};
    }
    if (god.direction == MOVE_ATTACKING) return {GodImage::Throw};

    const ActionByte action = god.action;
    if (action.is_any(Dying, Vanish, OrvoDepart)) return {GodImage::Vanish};
    if (action.is_any(Appear, OrvoReappear)) return {GodImage::Appear};
    if (action.is_any(Fighting, Idle, IdleAgain, EndFight)) return {GodImage::Throw};
    if (action.is_any(Bless, OrvoSmite, PoseidonGift, DemeterGift, Rite, ArtemisWait, AthenaPlant, AthenaWork,
                      DionysusGift, HadesDig, HadesWork, Curse, Rob, VisitArrive)) {
        return {GodImage::Work};
    }
    if (action.is_any(OrvoPause, ArtemisStrike, AresStand, AthenaWait, HadesWait, Plan, DuelLost, DuelWon, MeetHero)) {
        return {GodImage::Walk, true};
    }
    if (action.is_any(OrvoThrow, Smash, Attack, Waylay, StrikeOpen, StrikePoseA, StrikePoseB, Strike, GuardThrow)) {
        return {throw_images_of(god)};
    }
    if (action == Duel && within_duel_range(god)) return {throw_images_of(god)};
    if (action == Leave && god.kind == GOD_HERMES) return {GodImage::Appear};
    return {GodImage::Walk};
}

// A frame beyond the end of a short group is taken to be its last.
bool at_frame(const Figure& god, int frame, GodImage kind) {
    return god.anim_frame == std::min(frame, god_image_frames(god.kind, kind) - 1);
}

}  // namespace

GodImages god_image_group(int god, GodImage kind) {
    const std::optional<int> slot = god_display_slot(god);
    if (!slot) return {};
    load_sprite_set(god == GOD_HERMES ? "Orvo_Hermes" : "Orvo_Aphrodite", *slot);
    const GodImages images = images_in_set(god, kind);
    return {image_group_in_slot(*slot, images.group), images.backwards};
}

int god_image_frames(int god, GodImage kind) {
    const ImageGroup group = god_image_group(god, kind).group;
    return group == ImageGroup::None ? 1 : std::max(sprite_group_frame_count(group), 1);
}

bool at_last_frame(const Figure& god, GodImage kind) { return god.anim_frame >= god_image_frames(god.kind, kind) - 1; }

bool at_release_frame(const Figure& god) {
    return at_frame(god, god_traits(god.kind).release_frame, throw_images_of(god));
}

bool at_blessing_frame(const Figure& god) { return at_frame(god, god_traits(god.kind).blessing_frame, GodImage::Work); }

GodImage throw_images_of(const Figure& god) { return god.kind == GOD_ATHENA ? GodImage::Work : GodImage::Throw; }

void update_god_image(Figure& god) {
    const Pose pose = pose_of(god);
    const auto [group, backwards] = god_image_group(god.kind, pose.kind);
    const int view = figure_view_direction(god);
    god.extra_image = 0;
    if (group == ImageGroup::None) {
        god.image = god.anim_frame = 0;
    } else if (pose.still) {
        god.image = sprite_group_frame_image(group, 0, view);
    } else {
        // The actions are timed by the frames, so these follow the ticks and not the clock of the screen.
        god.image = sprite_group_advance_frame(group, god.anim_frame, view, kStepEveryCall);
        const int frames_left = sprite_group_frame_count(group) - 1 - god.anim_frame;
        if (backwards) god.image = sprite_group_frame_image(group, std::max(frames_left, 0), view);
    }
}

}  // namespace orvo
