#include "game/myth/monuments/model_phase.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "game/map/map_geometry.h"
#include "game/shell/base/hooks/view.h"
#include "game/shell/base/sprite_groups.h"
#include "game/shell/base/string_utils.h"

namespace orvo {
namespace {

struct ArtisanLook {
    ImageGroup group;
    int offset;
    int frames;
    int stride;  // images from one frame to the next; only a stride of 8 has directions
};

constexpr ArtisanLook kWalking{ImageGroup::ArtisanWalk, 0, 12, 8};
constexpr ArtisanLook kChiselling{ImageGroup::ArtisanChisel, 0, 7, 8};
constexpr ArtisanLook kKneeling{ImageGroup::ArtisanKneel, 0, 7, 8};
constexpr ArtisanLook kFalling{ImageGroup::ArtisanDie, 0, 8, 1};
constexpr ArtisanLook kLying{ImageGroup::ArtisanDie, 7, 1, 1};
constexpr ArtisanLook kStanding{ImageGroup::ArtisanWalk, 10, 1, 1};
constexpr ArtisanLook kTurning{ImageGroup::ArtisanWalk, 0, 12, 2};

constexpr Slots<ArtisanLook, kArtisanLooks> kLooks{{kWalking, kChiselling, kKneeling, kFalling, kLying, kStanding,
                                                    kTurning, kWalking, kChiselling, kFalling, kLying, kWalking,
                                                    kKneeling, kTurning}};

int below_or_zero(int value, int limit) { return value >= 0 && value < limit ? value : 0; }

PathSegment take_segment(std::string_view& text) {
    PathSegment step;
    step.start.x = take_number_after(text, '{');
    step.start.y = take_number_after(text, ',');
    step.finish.x = take_number_after(text, ',');
    step.finish.y = take_number_after(text, ',');
    step.look = below_or_zero(take_number_after(text, ','), kArtisanLooks);
    step.distance = take_number_after(text, ',');
    for (int& direction : step.rotation) direction = below_or_zero(take_number_after(text, ','), kDirectionCount);
    return step;
}

int orientation_index(int orientation) { return orientation < 0 ? view_orientation() / 2 : orientation; }

int between(int start, int finish, int tick, int ticks) {
    if (ticks == 0) return (start + finish) / 2;
    return start + static_cast<int>(std::int64_t{finish - start} * tick / ticks);
}

}  // namespace

void ModelPhase::read_phase(std::string_view& text) {
    steps.clear();
    const int count = take_number_after(text, '{');
    while (step_count() < count && text.find('{') != std::string_view::npos) steps.push_back(take_segment(text));
}

void ModelPhase::write_phase(std::string& text) const {
    text += "{" + format_int(step_count()) + "}\r\n";
    text += ";  start  finish               rotations\r\n";
    text += ";   x,y  ,  x,y  ,look,distance,n,s,e,w\r\n";
    for (const PathSegment& step : steps) {
        char line[160];
        std::snprintf(line, sizeof line, "{%3d,%3d,%3d,%3d,%4d,%8d,%1d,%1d,%1d,%1d}\r\n", step.start.x, step.start.y,
                      step.finish.x, step.finish.y, step.look, step.distance, step.rotation[0], step.rotation[1],
                      step.rotation[2], step.rotation[3]);
        text += line;
    }
}

// A step of negative length, which only a damaged file holds, moves the later steps back. The sum is held within
// what the editor's loop over a step can count.
int ModelPhase::ticks_before(int step) const {
    constexpr std::int64_t kLongest = INT32_MAX - 1;
    std::int64_t ticks = 0;
    for (int i = 0; i < step; ++i) ticks += steps[i].distance;
    return static_cast<int>(std::clamp<std::int64_t>(ticks, -kLongest, kLongest));
}

int ModelPhase::phase_duration() const { return ticks_before(step_count()); }

// The first step that lasts at least the time left is taken. A step of negative length is never taken and leaves
// that much more time for the steps after it. A tick before the phase has no pose.
ArtisanPose ModelPhase::phase_pose_at(int at) const {
    if (at < 0) return {};
    std::int64_t left = at;
    for (int i = 0; i < step_count(); ++i) {
        const PathSegment& step = steps[i];
        if (step.distance < left) {
            left -= step.distance;
            continue;
        }
        const int tick = static_cast<int>(left);
        const ArtisanLook& look = kLooks[step.look];
        const int direction = segment_rotation(i, kCurrentView) * (look.stride / kDirectionCount);
        const int image = first_image(look.group) + look.offset + direction + look.stride * (tick % look.frames);
        const Point place{between(step.start.x, step.finish.x, tick, step.distance),
                          between(step.start.y, step.finish.y, tick, step.distance)};
        return {place - image_anchor_offsets(image), image};
    }
    return {};
}

std::optional<TimeRange> ModelPhase::segment_time_range(int step) const {
    if (!has(step)) return std::nullopt;
    return TimeRange{ticks_before(step), ticks_before(step + 1)};
}

int ModelPhase::segment_look(int step) const { return has(step) ? steps[step].look : -1; }

int ModelPhase::segment_rotation(int step, int orientation) const {
    const int view = orientation_index(orientation);
    return has(step) && view < kViewOrientations ? steps[step].rotation[view] : 0;
}

int ModelPhase::segment_distance(int step) const { return has(step) ? steps[step].distance : 0; }

void ModelPhase::cycle_segment_look(int step) {
    if (has(step)) steps[step].look = (steps[step].look + 1) % kArtisanLooks;
}

void ModelPhase::cycle_segment_rotation(int step, int orientation) {
    const int view = orientation_index(orientation);
    if (!has(step) || view >= kViewOrientations) return;
    int& direction = steps[step].rotation[view];
    direction = (direction + 1) % kDirectionCount;
}

void ModelPhase::set_segment_start(int step, Point start) {
    if (has(step)) steps[step].start = start;
}

void ModelPhase::set_segment_finish(int step, Point finish) {
    if (has(step)) steps[step].finish = finish;
}

void ModelPhase::set_segment_distance(int step, int ticks) {
    if (has(step)) steps[step].distance = ticks;
}

void ModelPhase::insert_segment_after(int step) {
    if (steps.empty()) step = -1;
    if (step != -1 && !has(step)) return;
    const PathSegment copy = has(step) ? steps[step] : PathSegment{};
    steps.insert(steps.begin() + (step + 1), copy);
}

bool ModelPhase::delete_segment(int step) {
    if (!has(step)) return false;
    steps.erase(steps.begin() + step);
    return true;
}

}  // namespace orvo
