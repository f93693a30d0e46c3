// Animations run by the clock, whatever the frame rate: each speed class steps at most once in its period.

#include <algorithm>

#include "game/render/sprites/sprite_set.h"
#include "game/shell/base/slots.h"

namespace orvo {
namespace {

constexpr int kSpeedClassCount = 51;
constexpr std::uint32_t kMillisecondsPerClass = 20;

struct ClassClock {
    std::uint32_t last_step = 0;
    bool steps = false;
};

Slots<ClassClock, kSpeedClassCount> class_clocks;

}  // namespace

bool animation_class_steps(int speed_class) { return class_clocks[speed_class].steps; }

void reset_animation_clocks() { class_clocks.fill({}); }

void step_animation_clocks(std::uint32_t frame_time_ms) {
    std::uint32_t period = 0;
    for (ClassClock& clock : class_clocks) {
        clock.steps = frame_time_ms - clock.last_step >= period;
        if (clock.steps) clock.last_step = frame_time_ms;
        period += kMillisecondsPerClass;
    }
}

int sprite_group_frame_count(ImageGroup group) { return image_frame_count(first_image(group)); }

int sprite_group_images_per_frame(ImageGroup group) { return sprite_image_record(first_image(group)).images_per_frame; }

int sprite_group_frame_image(ImageGroup group, int frame, int direction) {
    const int first = first_image(group);
    const ImageRecord& record = sprite_image_record(first);
    frame = std::min<int>(static_cast<std::uint8_t>(frame), std::max(record.frame_count - 1, 0));
    direction = std::min(direction, std::max(record.images_per_frame - 1, 0));
    return first + frame * record.images_per_frame + direction;
}

int sprite_group_advance_frame(ImageGroup group, std::uint8_t& counter, int direction, int pace) {
    const ImageRecord& record = sprite_image_record(first_image(group));
    if (counter >= record.frame_count) counter = 0;
    if (pace == kStepEveryCall || animation_class_steps(record.speed_class * kStepAtGroupSpeed / pace)) {
        if (++counter >= record.frame_count) counter = 0;
    }
    return sprite_group_frame_image(group, counter, direction);
}

int sprite_group_advance_frame(ImageGroup group, std::int32_t& counter, int direction, int pace) {
    auto frame = static_cast<std::uint8_t>(counter);
    const int image = sprite_group_advance_frame(group, frame, direction, pace);
    counter = (counter & ~0xFF) | frame;
    return image;
}

}  // namespace orvo
