// The long ambient sound that moves around the listener.
#include <algorithm>
#include <cmath>

#include "game/audio/ambient/ambient.h"
#include "game/shell/base/frame_clock.h"
#include "game/shell/base/random.h"
#include "game/shell/base/settings.h"

namespace orvo {
namespace {

// The sound fades in by coming down from above, and out by rising again.
constexpr float kArrivalHeight = 60;
constexpr float kPlayingHeight = 0.8f;
constexpr float kDepartureHeight = 80;
constexpr float kClimbPerFrame = 0.75f;

constexpr int kWobbleStep = 175;
constexpr int kWobbleTurnPercent = 5;
constexpr int kFullCircle = 360;
constexpr float kRadiansPerDegree = 0.017453f;
constexpr int kCornerDraws = 21;

struct Spot {
    float x = 0;
    float z = 0;

    friend bool operator==(Spot, Spot) = default;
};

// Eight points around the listener, and the listener's own.
constexpr Spot kLinePoints[] = {{4, 0}, {4, -4}, {0, -4}, {-4, -4}, {-4, 0}, {-4, 4}, {0, 4}, {4, 4}, {0, 0}};
constexpr int kOuterLinePoints = 8;
constexpr Spot kCorners[] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};

enum class Fade { ComingIn, Playing, Leaving };

int random_within(int extent) { return sound_random_below(2 * extent + 1) - extent; }

Spot line_point(float number) {
    if (number == kAtRandom) return kLinePoints[sound_random_below(kOuterLinePoints)];
    return kLinePoints[number >= 0 && number <= kOuterLinePoints ? static_cast<int>(number) : 0];
}

class DriftingSound {
public:
    explicit DriftingSound(const AmbientLayer1Entry& entry)
        : entry_(entry),
          duration_ms_((entry.least_seconds + sound_random_below(entry.most_seconds - entry.least_seconds)) * 1000) {
        switch (entry.pattern) {
            case AmbientPattern::RandomWalk: spot_ = target_ = random_spot(); break;
            case AmbientPattern::Circle: begin_circle(); break;
            case AmbientPattern::Line:
                spot_ = line_point(entry.start);
                target_ = line_point(entry.target);
                break;
            case AmbientPattern::CornerJumps: break;
        }
    }

    SoundPosition position() const { return {spot_.x, height_, spot_.z}; }

    void choose_rate(int file_rate) {
        const int spread = entry_.rate_spread;
        rate_ = file_rate + (!entry_.wobbles && spread > 0 ? sound_random_below(spread) - spread / 2 : 0);
        lowest_rate_ = rate_ - spread / 2;
        highest_rate_ = rate_ + spread / 2;
        audio_set_3d_rate(rate_);
    }

    // False once it has left.
    bool step() {
        if (!fade()) return false;
        if (entry_.wobbles && entry_.rate_spread > 0) wobble();
        move();
        audio_set_3d_position(position());
        return true;
    }

private:
    Spot random_spot() const {
        return {static_cast<float>(random_within(entry_.extent_x)), static_cast<float>(random_within(entry_.extent_z))};
    }

    void begin_circle() {
        counter_clockwise_ = entry_.turn == AmbientTurn::Either ? sound_random_below(2) == 1
                                                                : entry_.turn == AmbientTurn::CounterClockwise;
        const auto angle_of = [this](float given) -> float {
            if (entry_.start == kAtRandom && entry_.target == kAtRandom) return sound_random_below(kFullCircle);
            return given > kFullCircle ? given - kFullCircle : given;
        };
        target_angle_ = angle_of(entry_.target);
        set_angle(angle_of(entry_.start));
    }

    void set_angle(float angle) {
        angle_ = angle;
        const float radians = angle * kRadiansPerDegree;
        spot_ = {std::cos(radians) * entry_.extent_x, std::sin(radians) * entry_.extent_z};
    }

    bool fade() {
        if (fade_ == Fade::Leaving) return (height_ += kClimbPerFrame) <= kDepartureHeight;
        if (fade_ == Fade::Playing) {
            if (elapsed_since(start_time_) > duration_ms_) fade_ = Fade::Leaving;
        } else if ((height_ -= kClimbPerFrame) < kPlayingHeight) {
            height_ = kPlayingHeight;
            fade_ = Fade::Playing;
            start_time_ = clock_ms();
        }
        return true;
    }

    void wobble() {
        if (sound_random_below(100) < kWobbleTurnPercent) rate_falling_ = !rate_falling_;
        rate_ = std::clamp(rate_ + (rate_falling_ ? -kWobbleStep : kWobbleStep), lowest_rate_, highest_rate_);
        if (rate_ == (rate_falling_ ? lowest_rate_ : highest_rate_)) rate_falling_ = !rate_falling_;
        audio_set_3d_rate(rate_);
    }

    void move() {
        const bool arrived = fade_ != Fade::ComingIn;
        switch (entry_.pattern) {
            case AmbientPattern::RandomWalk:
                if (spot_ != target_) return approach_target();
                target_ = random_spot();
                break;
            case AmbientPattern::Circle:
                if (arrived) turn();
                break;
            case AmbientPattern::Line:
                if (arrived) approach_target();
                break;
            case AmbientPattern::CornerJumps:
                if (elapsed_since(jump_time_) > entry_.speed) jump();
                break;
        }
    }

    void approach_target() {
        const auto approach = [speed = entry_.speed](float from, float to) {
            return std::abs(to - from) <= speed ? to : from + std::copysign(speed, to - from);
        };
        spot_ = {approach(spot_.x, target_.x), approach(spot_.z, target_.z)};
    }

    void turn() {
        float angle = angle_ + (counter_clockwise_ ? entry_.speed : -entry_.speed);
        if (!counter_clockwise_ && angle < 0) angle += kFullCircle;
        if (counter_clockwise_ && angle > kFullCircle) angle -= kFullCircle;
        set_angle(std::trunc(std::abs(angle - target_angle_)) <= entry_.speed ? target_angle_ : angle);
    }

    void jump() {
        const int previous = corner_;
        for (int draw = 0; draw < kCornerDraws && corner_ == previous; ++draw) {
            corner_ = sound_random_below(std::ssize(kCorners));
        }
        spot_ = {kCorners[corner_].x * entry_.extent_x, kCorners[corner_].z * entry_.extent_z};
        jump_time_ = clock_ms();
    }

    AmbientLayer1Entry entry_;
    int duration_ms_;
    Fade fade_ = Fade::ComingIn;
    std::uint32_t start_time_ = clock_ms();
    float height_ = kArrivalHeight;
    Spot spot_;
    Spot target_;

    bool counter_clockwise_ = false;
    float angle_ = 0;
    float target_angle_ = 0;
    int corner_ = -1;
    std::uint32_t jump_time_ = clock_ms();

    int rate_ = 0;
    int lowest_rate_ = 0;
    int highest_rate_ = 0;
    bool rate_falling_ = sound_random_below(2) == 1;
};

std::optional<DriftingSound> playing;

}  // namespace

void ambient_play_layer1(const AmbientLayer1Entry& entry) {
    if (playing) return;
    DriftingSound sound(entry);
    const SoundRequest request{entry.sample, settings.ambient_volume, kCentrePan, kEndless, sound.position()};
    if (!audio_play_3d_sample(request)) return;
    sound.choose_rate(audio_3d_rate().value_or(platform::kSoundRate));
    playing = sound;
}

bool ambient_layer1_playing() { return playing.has_value(); }

void ambient_update() {
    if (playing && !playing->step()) ambient_stop_layer1();
}

void ambient_stop_layer1() {
    audio_stop_3d_sample();
    playing.reset();
}

}  // namespace orvo
