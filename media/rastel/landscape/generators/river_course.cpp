#include "media/rastel/landscape/generators/river_course.h"

using namespace qv;

namespace {

constexpr int kBendSideways[] = {0, 0, 1, 0, 0, 1, 1, 0, 1, 0, 1, 1, 1, 0, 1, 0, 0};
constexpr int kBendForward[] = {1, 1, 0, 1, 1, 0, 0, 1, 0, 1, 0, 0, 0, 1, 0, 1, 1};
constexpr MeanderPattern kBend{kBendSideways, kBendForward, std::size(kBendForward)};

// The points that must not be too high.
constexpr Point kFootprint[] = {{0, 0}, {0, 1}, {1, 0}, {-1, 0}, {1, 1}, {-1, 1}};

constexpr int kBackUpStep = 10;
constexpr int kLeastExtraBackUp = 4, kMostExtraBackUp = 10;
constexpr int kHeightLimitStep = 10;
constexpr int kFreePointsFromWater = 10;  // for so long a river that starts in water may cross other beds

class RiverWalk {
public:
    RiverWalk(Path& path, const Landscape& land, const Mask& beds, const RiverCourse& course,
              ShiftRegisterRandom& random)
        : path_(path),
          heights_(heights_of(land)),
          numbers_(textures_of(land)),
          beds_(beds),
          course_(course),
          random_(random),
          sideways_(across(course.forward)),
          point_(course.start),
          height_limit_(course.height_limit) {}

    int run() {
        while (!ended_ && status_ == QV_OK) {
            if (random_.below(std::int64_t{course_.meander} + 1) == 0) meander();
            if (is_too_high()) {
                back_up();
            } else {
                ended_ |= has_arrived();
                wiggle();
            }
        }
        return status_;
    }

private:
    bool is_too_high() const {
        return std::any_of(std::begin(kFootprint), std::end(kFootprint),
                           [&](Point offset) { return heights_.at_or_zero(point_ + offset) > height_limit_; });
    }

    bool has_arrived() const {
        const bool may_join = path_.count() > kFreePointsFromWater || !course_.starts_in_water;
        return any_side(point_, [&](Point beside) { return numbers_.at_or_zero(beside) == 0; }) ||
               (may_join && beds_.at_or_zero(point_));
    }

    // False when the move leaves the land, which ends the walk.
    bool move(Point step) {
        point_ = point_ + step;
        const Rect inside_margin = rect_between({2, 2}, {numbers_.width - 2, numbers_.height - 2});
        const bool on_land = contains(inside_margin, point_) && numbers_[point_] != 0;
        if (on_land && !path_.append(point_)) status_ = QV_OutOfMemory;
        ended_ |= !on_land;
        return on_land;
    }

    void meander() {
        const MeanderPattern& own = course_.pattern;
        const MeanderPattern& pattern = own.sideways && own.forward && own.length >= 1 ? own : kBend;
        const Point side = (random_.odd() ? 1 : -1) * sideways_;
        for (int i = 0; i < pattern.length; ++i) {
            const bool blocked = is_too_high();
            if (!blocked && !move(pattern.forward[i] * course_.forward + pattern.sideways[i] * side)) return;
            ended_ |= has_arrived();
            if (ended_ || blocked) return;
        }
    }

    void wiggle() {
        if (random_.odd()) {
            constexpr int kSideSigns[] = {0, 1, -1};
            const int sign = kSideSigns[random_.below(std::size(kSideSigns))];
            if (sign == 0) return;
            move(course_.forward);
            move(sign * sideways_);
            return;
        }
        // The move along x is certain, and the one along z may follow.
        const Point side = (random_.odd() ? -1 : 1) * sideways_;
        const bool flows_along_x = course_.forward.x != 0;
        move(flows_along_x ? course_.forward : side);
        if (random_.odd()) move(flows_along_x ? side : course_.forward);
    }

    // Each time it goes further back. When the path is too short for that, it starts over with a higher limit.
    void back_up() {
        backed_up_ += kBackUpStep;
        int kept = 0;
        if (path_.count() > backed_up_) {
            const int extra = random_.between(kLeastExtraBackUp, kMostExtraBackUp);
            kept = path_.count() - 1 - backed_up_;
            if (extra <= kept) kept -= extra;
        } else {
            height_limit_ += kHeightLimitStep;
            backed_up_ = 0;
            if (height_limit_ > UINT8_MAX) status_ = QV_CoordinateOutOfRange;
        }
        path_.keep_first(kept);
        point_ = kept > 0 ? path_[kept - 1] : course_.start;
    }

    Path& path_;
    HeightMap heights_;
    TextureMap numbers_;
    const Mask& beds_;
    const RiverCourse& course_;
    ShiftRegisterRandom& random_;
    Point sideways_, point_;
    int height_limit_;
    int backed_up_ = 0;
    bool ended_ = false;
    int status_ = QV_OK;
};

}  // namespace

int qv::find_river_path(Path& path, const Landscape& land, const Mask& beds, const RiverCourse& course,
                        ShiftRegisterRandom& random) {
    return RiverWalk(path, land, beds, course, random).run();
}
