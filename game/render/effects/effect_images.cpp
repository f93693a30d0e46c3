#include <algorithm>
#include <span>

#include "game/figures/figure_images.h"
#include "game/figures/walkers/migrants.h"
#include "game/render/effects/effect.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/sprite_groups.h"

namespace orvo {
namespace {

constexpr int kDebrisFrames = 9;
constexpr Slots<ImageGroup, 5> kDebrisGroups{
    {ImageGroup::Debris1, ImageGroup::Debris2, ImageGroup::Debris3, ImageGroup::Debris4, ImageGroup::Debris5}};

// By variant; each variant has the group after the one before.
constexpr int kBubbleFrames[] = {18, 18, 17, 19, 17, 19};
constexpr int kSplashFrames[] = {12, 13, 15, 15};

constexpr int kFoamFrames = 20;
constexpr int kFoamFadesFrom = 10;
constexpr int kBlobFrames = 24;
constexpr int kMarkerFrames = 24;
constexpr int kCurseLightFrames = 25;

constexpr int kFullSpeed = 1;
constexpr int kHalfSpeed = 2;
constexpr int kThirdSpeed = 3;

// Counts a tick and gives the frame to show. Past the last one the effect starts again, or ends.
int next_frame(Figure& figure, int frames, int ticks_per_frame) {
    if (++figure.anim_frame >= frames * ticks_per_frame) {
        figure.anim_frame = 0;
        if (!(figure.effect.flags & EFFECT_LOOPS)) remove_effect(figure);
    }
    return figure.anim_frame / ticks_per_frame;
}

int play(Figure& figure, ImageGroup group, int frames, int ticks_per_frame) {
    return first_image(group) + next_frame(figure, frames, ticks_per_frame);
}

int play_variant(Figure& figure, ImageGroup first_group, std::span<const int> frames) {
    const int variant = figure.effect.variant % frames.size();
    return play(figure, first_group + variant, frames[variant], kFullSpeed);
}

int play_directed(Figure& figure, ImageGroup group, int frames, int ticks_per_frame) {
    return directed_image(group, next_frame(figure, frames, ticks_per_frame), figure_view_direction(figure));
}

int play_whole_group(Figure& figure, ImageGroup group, int ticks_per_frame) {
    return play(figure, group, sprite_group_frame_count(group), ticks_per_frame);
}

int play_by_clock(Figure& figure, ImageGroup group) {
    return sprite_group_advance_frame(group, figure.anim_frame, figure_view_direction(figure));
}

int foam_image(Figure& figure) {
    figure.effect.variant = 0;
    const int frame = next_frame(figure, kFoamFrames, kFullSpeed);
    if (frame < kFoamFadesFrom) return first_image(ImageGroup::FloodFoam) + frame;
    return first_image(ImageGroup::FloodFoamFading) + frame - kFoamFadesFrom;
}

int follower_image(Figure& follower) {
    const Figure& leader = figures[follower.leader];
    if (leader.action == ImmigrantAction::Waiting || leader.ghost) return 0;
    if (!leader.is_dying()) return play_directed(follower, ImageGroup::FollowerWalk, kWalkFrames, kFullSpeed);
    return play_whole_group(follower, ImageGroup::FollowerDie, kThirdSpeed);
}

int next_image(Figure& figure) {
    using enum ImageGroup;
    switch (effect_kind(figure)) {
        case EffectKind::Debris:
            return play(figure, kDebrisGroups[figure.image_variant], kDebrisFrames,
                        std::max<int>(figure.type_counter, 1));
        case EffectKind::LavaBubble: return play_variant(figure, LavaBubble1, kBubbleFrames);
        case EffectKind::LavaSplash: return play_variant(figure, LavaSplash1, kSplashFrames);
        case EffectKind::FloodSplash: return play_variant(figure, FloodSplash1, kSplashFrames);
        case EffectKind::LavaBlob:
        case EffectKind::FloodBlob: return play(figure, GlowingBlob, kBlobFrames, kHalfSpeed);
        case EffectKind::FloodFoam: return foam_image(figure);
        case EffectKind::GodGift: return play_directed(figure, GodGift, sprite_group_frame_count(GodGift), kFullSpeed);
        case EffectKind::GiftMarker: return play(figure, GiftMarker, kMarkerFrames, kHalfSpeed);
        case EffectKind::Decoration: return play_whole_group(figure, Decoration, kThirdSpeed);
        case EffectKind::Decoration2: return play_whole_group(figure, Decoration2, kThirdSpeed);
        case EffectKind::GodAction: return play_directed(figure, Spark, kCurseLightFrames, kHalfSpeed);
        case EffectKind::CurseMarker: return play(figure, GlowingBlob, kBlobFrames, kFullSpeed);
        case EffectKind::Plague: return play_by_clock(figure, PlagueCloud);
        case EffectKind::Follower: return follower_image(figure);
        case EffectKind::Spark: return play_by_clock(figure, Spark);
        case EffectKind::Projectile: return play_by_clock(figure, alternative_missiles ? FlyingCow : Fireball);
        default: remove_effect(figure); return 0;
    }
}

}  // namespace

void update_effect_image(Figure& figure) {
    const int image = figure.is_alive() ? next_image(figure) : 0;
    figure.image = figure.is_alive() ? image : 0;
}

}  // namespace orvo
