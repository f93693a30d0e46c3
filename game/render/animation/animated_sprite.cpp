#include "game/render/animation/animated_sprite.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/render/animation/sprite_objects.h"
#include "game/render/draw/blitter.h"
#include "game/shell/base/frame_clock.h"

namespace orvo {
namespace {

constexpr int kFullCircle = 360;
constexpr float kHalfCircle = 180;

// The headings at which the first stored direction faces.
constexpr float kMirroredSetHeading = 135;
constexpr float kFullSetHeading = -225;

// Frame rate x speed factor at which an animation moves one frame a step.
constexpr float kRateOfOneFrame = 6000;
constexpr float kMillisecondsPerSecond = 1000;

// How far round the circle a heading lies from the start of the first of `sectors` sectors.
float angle_from_first_sector(float heading, float first_heading, int sectors) {
    const float angle = std::fmod(kFullCircle / (2 * sectors) + kFullCircle - (heading - first_heading), kFullCircle);
    return angle < 0 ? angle + kFullCircle : angle;
}

}  // namespace

DirectionChoice pick_direction(const Animation& animation, float heading_degrees) {
    const int stored = static_cast<int>(animation.directions.size());
    if (stored < 2) return {0, heading_degrees >= kHalfCircle};

    const int sectors = animation.mirrored_directions ? 2 * stored - 2 : stored;
    const float first = animation.mirrored_directions ? kMirroredSetHeading : kFullSetHeading;
    const float angle = angle_from_first_sector(heading_degrees, first, sectors);
    const float sector = static_cast<float>(kFullCircle) / sectors;
    const bool mirrored = animation.mirrored_directions && angle / sector > sectors / 2;
    const float index = mirrored ? (kFullCircle - angle) / sector + 1 : angle / sector;
    return {std::min(static_cast<int>(index), stored - 1), mirrored};
}

AnimatedSprite::AnimatedSprite(const AnimationSet& animations, std::function<float()> heading_degrees)
    : animations_(animations), heading_degrees_(std::move(heading_degrees)) {
    set_animation(0, 0);
}

void AnimatedSprite::set_animation(int index, int start) {
    if (animations_.empty()) return;
    animation_index_ = std::clamp(index, 0, static_cast<int>(animations_.size()) - 1);
    holding_ = false;
    direction_ = pick_direction(animation(), heading_degrees_());
    if (start != kKeepPosition) position_ = static_cast<float>(start);
    reload_repeats();
    if (position_ >= frame_count()) normalize_frame(frame_count() - 1);
    measure_layout();
}

bool AnimatedSprite::update_animation() {
    if (animations_.empty()) return false;
    const Animation& playing = animation();
    if (playing.mode > PlayMode::LoopTwiceAsLong) {
        // A mode that this engine does not know plays nothing.
        holding_ = false;
        return false;
    }
    if (playing.mode == PlayMode::Hold) return step_and_hold();
    const bool ended = step_by_time();
    if (ended && playing.mode == PlayMode::Stop) stopped_ = true;
    if (ended && playing.mode == PlayMode::Chain) set_animation(playing.chain_index, 0);
    holding_ = ended;
    return ended;
}

void AnimatedSprite::draw(Point at) const {
    if (animations_.empty()) return;
    const AnimationFrame& frame = frames()[frame_index()];
    blit(frame.pixels, {at.x + frame.offset_x, at.y}, direction_.mirrored, PaintRule{});
}

int AnimatedSprite::frame_index() const { return std::clamp(static_cast<int>(position_), 0, frame_count() - 1); }

bool AnimatedSprite::step_by_time() {
    float step = animation().frame_rate * speed_factor_ / kRateOfOneFrame;
    if (sprite_object_timing.smoothing) {
        step *= frame_delta / std::trunc(kMillisecondsPerSecond / sprite_object_timing.frame_rate_setting);
    }
    position_ += step;
    return step >= 0 ? wrap_forward() : wrap_backward();
}

bool AnimatedSprite::step_and_hold() {
    if (static_cast<int>(position_) == frame_count() - 1) {
        holding_ = true;
        return true;
    }
    const bool ended = step_by_time();
    if (ended) normalize_frame(frame_count() - 1);
    return ended;
}

bool AnimatedSprite::wrap_forward() {
    while (position_ >= frame_count()) {
        position_ -= frame_count();
        if (!count_repeat()) continue;
        if (position_ >= frame_count()) normalize_frame(frame_count() - 1);
        return true;
    }
    return false;
}

bool AnimatedSprite::wrap_backward() {
    while (position_ < 0) {
        position_ += frame_count();
        if (!count_repeat()) continue;
        position_ = std::max(position_, 0.0f);
        return true;
    }
    return false;
}

// True when that was the last repeat.
bool AnimatedSprite::count_repeat() {
    if (repeats_left_ == 0 || --repeats_left_ > 0) return false;
    reload_repeats();
    return true;
}

void AnimatedSprite::reload_repeats() {
    repeats_left_ = animation().repeat_count * (animation().mode == PlayMode::LoopTwiceAsLong ? 2 : 1);
}

void AnimatedSprite::normalize_frame(int frame) {
    position_ = static_cast<float>((frame % frame_count() + frame_count()) % frame_count());
}

void AnimatedSprite::measure_layout() {
    const std::vector<FrameSequence>& directions = animation().directions;
    if (directions.size() < 2) return;
    const PixelRuns& front = directions.front().front().pixels;
    const PixelRuns& side = directions[directions.size() / 2].front().pixels;
    layout_ = {front.width, side.width, side.height - front.width / 2};
}

}  // namespace orvo
