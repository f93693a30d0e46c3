#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/shell/base/geometry.h"

namespace orvo {

constexpr int kArtisanLooks = 14;
constexpr int kViewOrientations = 4;

// One straight move of the artisan over a monument part, in pixels from the part's anchor.
struct PathSegment {
    Point start;
    Point finish;
    int look = 0;
    int distance = 0;                               // ticks
    std::array<int, kViewOrientations> rotation{};  // the direction faced in each of the four views

    friend bool operator==(const PathSegment&, const PathSegment&) = default;
};

struct ArtisanPose {
    Point offset;
    int image = 0;  // 0 when there is nothing to draw
};

struct TimeRange {
    int first;
    int end;
};

// The artisan's path during one construction phase. A step that does not exist reads as blank and ignores changes.
class ModelPhase {
public:
    // Stands for the orientation of the present view.
    static constexpr int kCurrentView = -1;

    // Takes one phase off the front of the text.
    void read_phase(std::string_view& text);
    void write_phase(std::string& text) const;

    const std::vector<PathSegment>& segments() const { return steps; }
    int step_count() const { return static_cast<int>(steps.size()); }
    int phase_duration() const;
    ArtisanPose phase_pose_at(int tick) const;
    std::optional<TimeRange> segment_time_range(int step) const;

    int segment_look(int step) const;
    int segment_rotation(int step, int orientation) const;
    int segment_distance(int step) const;

    void cycle_segment_look(int step);
    void cycle_segment_rotation(int step, int orientation);
    void set_segment_start(int step, Point start);
    void set_segment_finish(int step, Point finish);
    void set_segment_distance(int step, int ticks);
    // The new step is a copy of `step`, or blank when that is -1.
    void insert_segment_after(int step);
    bool delete_segment(int step);

private:
    bool has(int step) const { return step >= 0 && step < step_count(); }
    int ticks_before(int step) const;

    std::vector<PathSegment> steps;
};

}  // namespace orvo
