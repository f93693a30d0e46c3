// Athletes practise in the stadium all year, and put on shows during the games. The shows draw from the game's
// generator.

#include <algorithm>

#include "game/economy/calendar.h"
#include "game/economy/games.h"
#include "game/map/footprints.h"
#include "game/render/animation/building_extras.h"
#include "game/shell/base/hooks/view.h"
#include "game/shell/base/random.h"
#include "game/shell/base/sprite_groups.h"

namespace orvo {
namespace {

// Of `show_state`. Each but the first has a group of images, and the groups lie side by side.
enum ShowState : std::int16_t { SHOW_NONE, SHOW_ACTION, SHOW_WAITING, SHOW_FINALE };

// Whether a show that starts plays its first frame on the draw that starts it, or waits for the next draw.
enum class ShowStart { SameDraw, NextDraw };

// Of `show_counters`. The ball's is the half's own, the others are the root's.
enum ShowCounter { COUNTER_SPECTATORS, COUNTER_BALL, COUNTER_FIRST_CROWD };

constexpr int kYearsBetweenGames = 4;
constexpr int kFirstGamesMonth = 5;
constexpr int kLastGamesMonth = 7;
constexpr int kDrawsPerShow = 256;

// A show goes on after its action unless a draw of one in eight ends it, and stops waiting on one in four.
constexpr int kEndingOdds = 8;
constexpr int kWakingOdds = 4;
constexpr int kFinaleOdds = 4;

constexpr int kCrowdCount = 3;
constexpr int kDaysPerCrowd = 2;
constexpr Point kCrowdOffsets[kCrowdCount] = {{67, 28}, {222, -14}, {171, -11}};

constexpr Point kBoutOffset{134, 30};
constexpr Point kThrowerOffset{165, 24};

// Four knots of spectators, each a quarter of a cycle behind the one before.
struct Spectators {
    ImageGroup group;
    Point offset;
    int quarters_behind;
    bool games_only;
};

constexpr Spectators kFieldSpectators[] = {{ImageGroup::StadiumSpectators, {57, 2}, 0, true},
                                           {ImageGroup::StadiumSpectators2, {169, 54}, 1, false}};
constexpr Spectators kStandSpectators[] = {{ImageGroup::StadiumSpectators, {126, -33}, 2, false},
                                           {ImageGroup::StadiumSpectators2, {244, 15}, 3, true}};

constexpr int kThrowFrame = 6;
constexpr int kBallFlightDraws = 50;
constexpr int kFirstBallImage = 11;
constexpr int kDrawsPerBallImage = 10;
constexpr int kBallSpeed = 3;
constexpr Point kBallStart{151, 6};
constexpr int kBallArc[] = {-2, -4, -5, -5, -5, -4, -2, 0, 3, 7};

bool one_in(int odds) { return random_next() % odds == 0; }

bool games_under_way() {
    return calendar.year % kYearsBetweenGames == 0 && games.games_on && calendar.month >= kFirstGamesMonth &&
           calendar.month <= kLastGamesMonth;
}

ShowState next_bout_state(int state) {
    if (state == SHOW_ACTION) return one_in(kEndingOdds) ? SHOW_NONE : SHOW_WAITING;
    if (state != SHOW_WAITING) return SHOW_NONE;
    if (!one_in(kWakingOdds)) return SHOW_WAITING;
    return one_in(kFinaleOdds) ? SHOW_FINALE : SHOW_ACTION;
}

ShowState next_throw_state(int state) {
    if (state == SHOW_WAITING) return one_in(kWakingOdds) ? SHOW_ACTION : SHOW_WAITING;
    return one_in(kEndingOdds) ? SHOW_NONE : SHOW_WAITING;
}

class StadiumHalf {
public:
    StadiumHalf(Building& half, Building& root, const BuildingFrame& frame) : half_(half), root_(root), frame_(frame) {}

    // This half also steps the counters that the two share.
    void draw_field_side() {
        run_show(ImageGroup::StadiumBout, kBoutOffset, next_bout_state, ShowStart::SameDraw);
        sprite_group_advance_frame(ImageGroup::StadiumSpectators, root_.show_counters[COUNTER_SPECTATORS], 0);
        for (const Spectators& spectators : kFieldSpectators) draw_spectators(spectators);
        for (int crowd = 0; crowd < kCrowdCount; ++crowd) {
            sprite_group_advance_frame(ImageGroup::StadiumCrowd1 + crowd, crowd_counter(crowd), 0);
        }
        draw_crowd(0);
    }

    void draw_stand_side() {
        draw_crowd(1);
        draw_crowd(2);
        const bool winding_up = half_.show_state == SHOW_ACTION && half_.show_frame != kThrowFrame;
        run_show(ImageGroup::StadiumThrow, kThrowerOffset, next_throw_state, ShowStart::NextDraw);
        if (winding_up && half_.show_frame == kThrowFrame) ++half_.show_counters[COUNTER_BALL];
        if (games_) draw_ball();
        for (const Spectators& spectators : kStandSpectators) draw_spectators(spectators);
    }

private:
    std::uint8_t& crowd_counter(int crowd) { return root_.show_counters[COUNTER_FIRST_CROWD + crowd]; }

    // A bout on the field is under way from the draw that starts it; the thrower on the stand waits for the next.
    void run_show(ImageGroup action_images, Point offset, ShowState (*next_state)(int), ShowStart start) {
        if (half_.show_state == SHOW_NONE) {
            if (!games_ || !one_in(kDrawsPerShow)) return;
            half_.show_state = SHOW_WAITING;
            half_.show_frame = 0;
            if (start == ShowStart::NextDraw) return;
        }
        const int frame_before = half_.show_frame;
        const int image =
            sprite_group_advance_frame(action_images + (half_.show_state - SHOW_ACTION), half_.show_frame, 0);
        if (frame_before != 0 && half_.show_frame == 0) half_.show_state = next_state(half_.show_state);
        if (games_ && half_.show_state != SHOW_NONE) draw_building_image_at(frame_, image, offset);
    }

    // Outside the games the crowds take turns.
    void draw_crowd(int crowd) {
        if (!games_ && crowd != (calendar.day + 1) / kDaysPerCrowd % kCrowdCount) return;
        const int image = sprite_group_frame_image(ImageGroup::StadiumCrowd1 + crowd, crowd_counter(crowd), 0);
        draw_building_image_at(frame_, image, kCrowdOffsets[crowd]);
    }

    void draw_spectators(const Spectators& spectators) {
        if (spectators.games_only && !games_) return;
        const int cycle = std::max(sprite_group_frame_count(ImageGroup::StadiumThrowerCheers), 1);
        const int lag = spectators.quarters_behind * cycle / 4;
        const int frame = (root_.show_counters[COUNTER_SPECTATORS] + cycle - lag) % cycle;
        draw_building_image_at(frame_, sprite_group_frame_image(spectators.group, frame, 0), spectators.offset);
    }

    void draw_ball() {
        std::uint8_t& counter = half_.show_counters[COUNTER_BALL];
        const int flown = std::min<int>(counter, kBallFlightDraws);
        if (flown == 0) return;
        const int arc = kBallArc[std::min(flown, kBallFlightDraws - 1) * std::ssize(kBallArc) / kBallFlightDraws];
        const int image = first_image(ImageGroup::StadiumBall) + kFirstBallImage - flown / kDrawsPerBallImage;
        draw_building_image_at(frame_, image, kBallStart + Point{-kBallSpeed * flown, arc - kBallSpeed * flown / 2});
        counter = flown < kBallFlightDraws ? flown + 1 : 0;
    }

    Building& half_;
    Building& root_;
    BuildingFrame frame_;
    bool games_ = games_under_way();
};

}  // namespace

void draw_stadium_animation(Building& half, BuildingFrame frame) {
    Building& root = buildings[get_building_root_part(building_id_of(half))];
    const int rotation = view_orientation();
    frame.mirrored = ((rotation / 2 - root.orientation) & 1) != 0;
    const bool root_is_field = rotation == 0 || rotation == (root.orientation == 0 ? 2 : 6);
    StadiumHalf stadium(half, root, frame);
    (&half == &root) == root_is_field ? stadium.draw_field_side() : stadium.draw_stand_side();
}

}  // namespace orvo
