#include "content/art/figures/soldiers.h"

#include "content/art/figures/motion.h"
#include "content/art/kit/canvas.h"
#include "content/art/modeller/animals.h"
#include "content/art/modeller/goods.h"
#include "content/art/painters.h"

// The city's soldiers wear blue and the invaders red. Also their standards and missiles.
namespace art {
namespace {

using enum Garment;
using enum Headwear;
using enum ImageGroup;

constexpr Colour kInvaderRed = rgb(0xD02820);

// The blow lands at the end of the cycle.
Pose lunging(float phase) { return thrusting(0.5f + phase); }

// Draws until `release`, then nocks again.
std::function<Pose(float)> shooting(float release) {
    return [=](float phase) {
        Pose pose = thrusting(0);
        pose.left_hand = {-0.02f, 0.3f, 0.6f};
        const float draw = phase < release ? phase / release : 1 - (phase - release) / (1 - release);
        pose.right_hand = {0.04f, 0.22f - 0.24f * draw, 0.61f};
        pose.twist = 35;
        return pose;
    };
}

// The banner of a standard: its flag on the top of the staff.
Sprite banner(Colour colour, float phase, Colour device) {
    constexpr int kStaff = 2, kHeight = 16;
    const Image flag = pennant(colour, phase, device);
    Image standard = Canvas(kStaff + flag.width(), kHeight).rect(0, 0, kStaff, kHeight).fill(kDarkTimber).image();
    standard.draw(flag, {kStaff, 0});
    return cutout(standard);
}

// The gauge shows the company's morale.
Sprite standard_pole(int index) {
    constexpr int kEmptiest = 20, kHeight = 36, kPole = kStaffColumn + 1;
    const float morale = 1 - static_cast<float>(index) / kEmptiest;
    Canvas canvas(14, kHeight);
    canvas.rect(kPole - 1, 0, 2, kHeight).fill(kDarkTimber);
    canvas.rect(kPole - 3, 2, 6, 22).fill(kInk);
    canvas.rect(kPole - 2, 23 - 20 * morale, 4, 20 * morale).fill(mix(kCrimson, rgb(0x58D048), morale));
    return cutout(canvas.image(), Point{kPole, kHeight - 4} + kFigureAnchor);
}

// Image i points (i + 13) / 32 of a turn clockwise from north.
void paint_shaft(Gallery& gallery, ImageGroup group, float length, bool shadow) {
    gallery.paint(group, [=](int index) {
        const Model shaft = spear().placed(facing((index + 13) / 4.f) * pitched(90) * scaled(1.2f, 1.2f, length));
        Sprite sprite = walker_sprite(shaft, {.floor = Floor::None});
        if (shadow) sprite.image = sprite.image.mapped([](Pixel p) { return Pixel{.shadow = 0.45f * p.alpha}; });
        return sprite;
    });
}

}  // namespace

Costume spearman(Colour colour, Colour cloth) {
    return {.garment = Armour,
            .cloth = cloth,
            .trim = colour,
            .headwear = Helmet,
            .right_hand = spear(),
            .left_hand = shield(colour)};
}

Costume city_slinger() {
    return {.cloth = kLimestone,
            .trim = kCityBlue,
            .headwear = Headband,
            .right_hand = Model().rod({}, {0, 0, 0.16f}, 0.006f, kInk).ball({0, 0, 0.17f}, 0.024f, kGreyStone)};
}

Costume city_knight() {
    return {.garment = Armour, .trim = kCityBlue, .headwear = Helmet, .cloak = kCityBlue, .right_hand = spear()};
}

Model rider(const Costume& costume, Pose pose, const Gait& gait) {
    constexpr float kSeat = 0.35f;
    pose.crouch = 0;
    pose.right_foot = {0.15f, 0.06f, 0.08f};
    pose.left_foot = {-0.15f, 0.06f, 0.08f};
    const Transform saddle = rolled(80 * gait.fall) * at(0, 0.02f, back_height(Species::Horse) - kSeat);
    return animal(Species::Horse, gait, kWhitewash).add(puppet(costume, pose), at(-0.25f * gait.fall, 0, 0) * saddle);
}

Image pennant(Colour colour, float phase, Colour device) {
    constexpr int kWidth = 18, kHeight = 14;
    return Image::from(kWidth, kHeight, [&](int x, int y) {
        const float wave = std::sin(0.45f * x - phase * kFullTurn);
        const float row = y - 1.5f - wave * x / 12;
        const bool swallow_tail = x > 12 + std::abs(row - 5);
        if (row < 0 || row > 10.5f || swallow_tail) return Pixel{};
        return Pixel{(std::hypot(x - 6, row - 5) < 2.6f ? device : colour) * (0.9f + 0.18f * wave), 1};
    });
}

Colour company_colour(int company) {
    const auto channel = [&](float third) { return 0.5f + 0.42f * std::cos(kFullTurn * (0.35f * company + third)); };
    return Colour{channel(0.4f), channel(0.07f), channel(0.73f)} * (company % 2 ? 0.75f : 1);
}

void paint_soldiers(Gallery& gallery) {
    const Costume hoplite = spearman(), invader = spearman(kInvaderRed, rgb(0x382C2C));
    paint_person(gallery, HopliteWalk, HopliteDie, hoplite, Carry::Arms);
    paint_motion(gallery, HopliteFight, acting(hoplite, lunging));
    paint_person(gallery, EnemyInfantryWalk, EnemyInfantryDie, invader, Carry::Arms);
    paint_motion(gallery, EnemyInfantryFight, acting(invader, lunging));

    const Costume slinger = city_slinger();
    paint_person(gallery, RabbleWalk, RabbleDie, slinger);
    paint_motion(gallery, RabbleFight, acting(slinger, [](float phase) { return hammering(std::sqrt(phase)); }));

    const Costume guard{.cloth = kCityBlue, .trim = kWhitewash, .headwear = Helmet, .left_hand = bow()};
    paint_person(gallery, WallGuardWalk, WallGuardDie, guard, Carry::Arms);
    paint_motion(gallery, WallGuardShoot, acting(guard, shooting(0.33f)));
    paint_motion(gallery, WallGuardIdle, acting(guard, idling));
    const Costume archer{.cloth = kInvaderRed, .trim = kInk, .headwear = Cap, .beard = true, .left_hand = bow()};
    paint_person(gallery, EnemyArcherWalk, EnemyArcherDie, archer, Carry::Arms);
    paint_motion(gallery, EnemyArcherShoot, acting(archer, shooting(0.69f)));

    const Costume knight = city_knight();
    paint_motion(gallery, HorsemanWalk, [=](float phase) {
        return rider(knight, walking_with(Carry::Arms, 0), {phase, 1.3f});
    });
    paint_motion(gallery, HorsemanFight, [=](float phase) { return rider(knight, lunging(phase), {phase, 0.4f}); });
    paint_motion(
        gallery, HorsemanDie, [=](float progress) { return rider(knight, orating(0.5f), {.fall = progress}); },
        Timing::Once);

    constexpr int kBannerFrames = 7;
    const auto phase_of = [](int index) { return static_cast<float>(index % kBannerFrames) / kBannerFrames; };
    gallery.paint(StandardPole, standard_pole);
    gallery.paint(CompanyBanners,
                  [=](int i) { return banner(company_colour(i / kBannerFrames), phase_of(i), kWhite); });
    gallery.paint(AlliedBanner, [=](int i) { return banner(kLeaf, phase_of(i), kGold); });
    gallery.paint(ArtemisBanner, [=](int i) { return banner(kSilver, phase_of(i), kDeepBlue); });
    gallery.paint(AresBanner, [=](int i) { return banner(kCrimson, phase_of(i), kInk); });

    paint_shaft(gallery, StadiumBall, 0.6f, false);
    paint_shaft(gallery, JavelinShadow, 0.6f, true);
    paint_shaft(gallery, ArrowShot, 0.4f, false);
    paint_shaft(gallery, ArrowShadow, 0.4f, true);
    gallery.paint(StoneShot,
                  [](int) { return walker_sprite(Model().ball({}, 0.05f, kGreyStone), {.floor = Floor::None}); });
    gallery.paint(StoneShadow, [](int) { return blended(Image(4, 2, {.shadow = 0.4f}), Point{2, 1} + kFigureAnchor); });
}

}  // namespace art
