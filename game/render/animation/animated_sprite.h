#pragma once

// A free-standing object that plays animations by the clock and faces the way that its owner is heading.

#include <cstdint>
#include <functional>
#include <vector>

#include "game/render/sprites/pixel_runs.h"
#include "game/shell/base/geometry.h"

namespace orvo {

// What an animation does when it has run out of repeats.
enum class PlayMode : std::uint8_t { Loop, Hold, Stop, Chain, LoopTwiceAsLong };

struct AnimationFrame {
    int offset_x = 0;
    PixelRuns pixels;
};

using FrameSequence = std::vector<AnimationFrame>;

struct Animation {
    PlayMode mode = PlayMode::Loop;
    bool mirrored_directions = false;  // the stored directions cover half the circle, and are flipped for the rest
    int frame_rate = 0;
    int repeat_count = 0;  // 0 never ends
    int chain_index = 0;
    std::vector<FrameSequence> directions;  // at least one, each of at least one frame
};

using AnimationSet = std::vector<Animation>;

struct DirectionChoice {
    int index = 0;
    bool mirrored = false;
};

DirectionChoice pick_direction(const Animation& animation, float heading_degrees);

class AnimatedSprite {
public:
    // A `start` for set_animation that keeps the present frame position.
    static constexpr int kKeepPosition = 1000;

    // Sizes taken from the first frames of an animation with several directions.
    struct Layout {
        int front_width = 0;
        int side_width = 0;
        int stem_height = 0;
    };

    // The set must outlive the object. With an empty set the object does nothing.
    AnimatedSprite(const AnimationSet& animations, std::function<float()> heading_degrees);

    void set_animation(int index, int start);

    // One time step. True when the animation has come to an end.
    bool update_animation();

    void draw(Point at) const;

    void set_speed_factor(float factor) { speed_factor_ = factor; }
    int animation_index() const { return animation_index_; }
    int frame_index() const;
    bool stopped() const { return stopped_; }
    bool holding() const { return holding_; }
    const Layout& layout() const { return layout_; }

private:
    const Animation& animation() const { return animations_[animation_index_]; }
    const FrameSequence& frames() const { return animation().directions[direction_.index]; }
    int frame_count() const { return static_cast<int>(frames().size()); }

    bool step_by_time();
    bool step_and_hold();
    bool wrap_forward();
    bool wrap_backward();
    bool count_repeat();
    void reload_repeats();
    void normalize_frame(int frame);
    void measure_layout();

    const AnimationSet& animations_;
    std::function<float()> heading_degrees_;
    Layout layout_;
    int animation_index_ = 0;
    DirectionChoice direction_;
    float position_ = 0;
    float speed_factor_ = 1;
    int repeats_left_ = 0;
    bool stopped_ = false;
    bool holding_ = false;
};

}  // namespace orvo
