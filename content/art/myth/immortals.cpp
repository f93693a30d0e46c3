#include "content/art/myth/immortals.h"

#include "content/art/effects/particles.h"
#include "content/art/figures/motion.h"
#include "content/art/kit/noise.h"
#include "content/art/modeller/goods.h"
#include "content/art/modeller/props.h"
#include "content/art/painters.h"

namespace art {
namespace {

using enum Garment;
using enum Headwear;

constexpr Colour kWhiteHair = rgb(0xF0ECE4);
constexpr Colour kFairHair = rgb(0xE0B050);
constexpr Colour kRadiance = rgb(0xFFE890);
constexpr float kGodSize = 2.1f;
constexpr float kHeroSize = 1.5f;

Model pronged_staff(int prongs) {
    Model fork = staff(0.55f).cast_in(metal(kGold));
    for (int i = 0; i < prongs; ++i) {
        const float x = 0.05f * (2 * i + 1 - prongs) / (prongs - 1);
        fork.limb({x, 0, 0.38f}, {1.3f * x, 0, 0.54f}, 0.011f, 0.004f, metal(kGold));
    }
    return fork.rod({-0.05f, 0, 0.38f}, {0.05f, 0, 0.38f}, 0.01f, metal(kGold));
}

Model topped_staff(const Material& knob) { return staff().ellipsoid({0, 0, 0.38f}, {0.035f, 0.035f, 0.055f}, knob); }

Model lightning() {
    const auto kink = [](int i) { return Vec3{0, i % 2 ? 0.035f : -0.035f, 0.09f * i}; };
    Model bolt;
    for (int i = -2; i < 3; ++i) bolt.rod(kink(i), kink(i + 1), 0.013f, glowing(kRadiance));
    return bolt;
}

Model lyre() {
    Model frame;
    for (float side : {-1.f, 1.f}) frame.limb({0, 0, 0}, {0.06f * side, 0, 0.17f}, 0.018f, 0.009f, metal(kGold));
    return frame.rod({-0.06f, 0, 0.15f}, {0.06f, 0, 0.15f}, 0.008f, kGold).rod({}, {0, 0, 0.15f}, 0.004f, kWhite);
}

Model small_wings() {
    Model wings;
    for (float side : {-1.f, 1.f})
        wings.face({{0.06f * side, 0.02f, 0.03f}, {0.06f * side, -0.03f, 0.02f}, {0.15f * side, -0.09f, 0.14f}},
                   kWhite);
    return wings;
}

// The figure in a soft light, more or less taken shape.
Sprite radiant(const Model& figure, Moment moment, float presence, float casting = 0) {
    Cloud cloud;
    cloud.puff({0, -34}, 26, kRadiance, 0.6f * smooth_step(0.7f, 1, casting + std::sin(presence * kPi)));
    cloud.draw(figure_sprite(figure.placed(facing(moment.direction) * scaled(kGodSize))),
               smooth_step(0.2f, 1, presence));
    add_sparkles(cloud, moment.time, 44, 76, kRadiance);
    return cloud.sprite(kFigureAnchor);
}

Pose blessing(float raised) {
    Pose high = orating(0.5f);
    high.left_hand = {-0.22f, 0.14f, 0.76f};
    return mix(walking_with(Carry::Staff, 0), high, raised);
}

void paint_god(Gallery& gallery, std::string_view set, const Costume& costume, bool flies) {
    const auto paint = [&](ImageGroup group, Timing timing, const std::function<Sprite(Moment)>& sprite) {
        gallery.paint(
            group, [=](int index) { return sprite(moment_of(group, index, timing)); }, set);
    };
    paint(ImageGroup::GodWalk, Timing::Loop, [=](Moment now) {
        Pose pose = walking_with(Carry::Staff, flies ? 0.2f : now.time);
        if (flies) pose.lean = 22;
        return radiant(
            puppet(costume, pose).placed(at(0, 0, flies ? 0.12f + 0.03f * std::sin(now.time * kFullTurn) : 0)), now, 1);
    });
    paint(ImageGroup::GodAppear, Timing::Once,
          [=](Moment now) { return radiant(puppet(costume, blessing(1 - now.time)), now, now.time); });
    paint(ImageGroup::GodVanish, Timing::Once,
          [=](Moment now) { return radiant(puppet(costume, blessing(now.time)), now, 1 - now.time); });
    paint(ImageGroup::GodThrow, Timing::Loop,
          [=](Moment now) { return radiant(puppet(costume, hammering(now.time)), now, 1); });
    paint(ImageGroup::GodWork, Timing::Once, [=](Moment now) {
        const float raised = std::sin(now.time * kPi);
        return radiant(puppet(costume, blessing(raised)), now, 1, raised);
    });
}

void add_monster_head(Model& beast, int head, const MonsterPose& pose, const Material& scales) {
    const float side = head - 2.f;
    const float sway = std::sin(kFullTurn * (pose.phase + 0.37f * head));
    const float strike = pose.strike * (0.7f + 0.3f * sway);
    const Vec3 root{0.08f * side, 0.3f, 0.4f};
    const Vec3 alive{0.24f * side + 0.06f * sway, 0.6f + 0.55f * strike - 0.4f * pose.rear,
                     1.3f - 0.12f * std::abs(side) + 0.35f * pose.rear - 0.6f * strike + 0.06f * sway};
    const Vec3 skull = mix(alive, {0.36f * side, 1.05f - 0.05f * side * side, 0.08f}, pose.slump);
    const auto neck = [&](float t) {
        return mix(root, skull, t) +
               Vec3{0, 0.12f * std::sin(t * kFullTurn) - 0.16f * std::sin(t * kPi), 0} * (1 - pose.slump);
    };
    for (int i = 0; i < 6; ++i)
        beast.limb(neck(i / 6.f), neck((i + 1) / 6.f), 0.1f - 0.007f * i, 0.093f - 0.007f * i, scales);
    const float gape = 0.04f + 0.12f * std::max(strike, pose.rear);
    beast.limb(skull, skull + Vec3{0, 0.22f, 0.2f * gape}, 0.085f, 0.04f, scales)
        .limb(skull, skull + Vec3{0, 0.19f, -gape}, 0.055f, 0.028f, kCrimson);
    for (float eye : {-0.06f, 0.06f}) {
        beast.ball(skull + Vec3{eye, 0.06f, 0.05f}, 0.02f, glowing(kSaffron))
            .limb(skull + Vec3{eye, 0, 0.05f}, skull + Vec3{2 * eye, -0.13f, 0.16f}, 0.022f, 0.004f, kLimestone);
    }
}

}  // namespace

Costume god_costume(int god) {
    switch (god) {
        case 0:
            return {.garment = Robe,
                    .trim = kGold,
                    .headwear = Crown,
                    .hair = kWhiteHair,
                    .beard = true,
                    .cloak = kPurple,
                    .right_hand = lightning()};
        case 1:
            return {.garment = Loincloth,
                    .cloth = kPoolBlue,
                    .headwear = Crown,
                    .hair = rgb(0x78A8A8),
                    .beard = true,
                    .cloak = kSeaBlue,
                    .right_hand = pronged_staff(3)};
        case 2:
            return {.garment = Robe,
                    .cloth = rgb(0x38303C),
                    .trim = kCrimson,
                    .headwear = Crown,
                    .hair = kInk,
                    .beard = true,
                    .cloak = kInk,
                    .right_hand = pronged_staff(2)};
        case 3:
            return {.garment = Robe,
                    .cloth = kLeaf * 1.2f,
                    .trim = kGold,
                    .headwear = Veil,
                    .right_hand = lot_of(orvo::GOOD_WHEAT).placed(at(0, 0, -0.08f) * scaled(0.7f))};
        case 4:
            return {.garment = Robe,
                    .trim = kSeaBlue,
                    .headwear = Helmet,
                    .right_hand = spear(),
                    .left_hand = shield(kSeaBlue)};
        case 5: return {.cloth = kSilver, .trim = kCypress, .headwear = LongHair, .right_hand = bow()};
        case 6: return {.cloth = kSaffron, .trim = kWhite, .headwear = Wreath, .hair = kFairHair, .right_hand = lyre()};
        case 7:
            return {.garment = Armour,
                    .cloth = kInk,
                    .trim = kCrimson,
                    .headwear = Helmet,
                    .beard = true,
                    .cloak = kCrimson,
                    .right_hand = sword(),
                    .left_hand = shield()};
        case 8:
            return {.garment = Loincloth,
                    .cloth = kDarkTimber,
                    .headwear = Cap,
                    .beard = true,
                    .right_hand = hafted({0.04f, 0.08f, 0.04f})};
        case 9:
            return {.garment = Robe,
                    .cloth = rgb(0xF8B8CC),
                    .trim = kGold,
                    .headwear = LongHair,
                    .hair = kFairHair,
                    .right_hand = Model().ball({0, 0, 0.03f}, 0.035f, metal(kGold))};
        case kHermes:
            return {.trim = kGold,
                    .headwear = SunHat,
                    .cloak = kPoolBlue,
                    .right_hand = topped_staff(metal(kGold)),
                    .hat = small_wings()};
        default:
            return {.garment = Robe,
                    .cloth = kPurple * 1.2f,
                    .trim = kLeaf,
                    .headwear = Wreath,
                    .beard = true,
                    .right_hand = topped_staff(foliage())};
    }
}

Costume hero_costume(int hero) {
    constexpr Colour kCloaks[kHeroCount] = {kCrimson, rgb(0xC89848), kPoolBlue, kSeaBlue, kPurple, kLeaf};
    if (hero == 1)
        return {.garment = Loincloth,
                .cloth = kCloaks[hero],
                .trim = kCloaks[hero],
                .headwear = Veil,
                .beard = true,
                .cloak = kCloaks[hero],
                .right_hand = club()};
    return {.garment = Armour,
            .trim = kCloaks[hero],
            .headwear = hero % 2 ? Headband : Helmet,
            .beard = hero == 3,
            .cloak = kCloaks[hero],
            .right_hand = hero == 0   ? spear()
                          : hero == 3 ? bow()
                                      : sword(),
            .left_hand = hero == 3 ? Model() : shield(kCloaks[hero])};
}

Model monster(const MonsterPose& pose) {
    Material scales([](Vec3 p, Vec3 normal) {
        return mix(mix(rgb(0x2C7058), rgb(0x68B060), noise(p.x * 16, p.y * 16, p.z * 16)), rgb(0xD8C870),
                   smooth_step(0.1f, -0.5f, normal.z));
    });
    scales.gloss = 0.35f;
    const auto spine = [&](int i) {
        return Vec3{0.035f * i * std::sin(kFullTurn * pose.phase - 0.9f * i), 0.2f - 0.19f * i,
                    std::max(0.34f - 0.04f * i - 0.1f * pose.slump, 0.05f)};
    };
    const auto girth = [](int i) { return 0.3f * (1 - i * i / 70.f) * (1 - 0.07f * i); };
    Model beast;
    for (int i = 0; i < 8; ++i)
        beast.limb(spine(i), spine(i + 1), girth(i), girth(i + 1), scales)
            .cone(spine(i) + kUp * 0.9f * girth(i), 0.05f, 0.16f, kCrimson, 5);
    for (int leg = 0; leg < 4; ++leg) {
        const float side = leg % 2 ? 1 : -1;
        const Vec3 hip = spine(leg / 2 * 3),
                   foot{0.42f * side, hip.y + 0.14f * side * std::sin(kFullTurn * pose.phase + kPi * (leg / 2)), 0.05f};
        beast.limb(hip, foot + kUp * 0.2f, 0.13f, 0.08f, scales)
            .limb(foot + kUp * 0.2f, foot + Vec3{0, 0.06f, 0}, 0.08f, 0.065f, scales);
    }
    for (int head = 0; head < 5; ++head) add_monster_head(beast, head, pose, scales);
    return beast;
}

void paint_immortals(Gallery& gallery) {
    using enum ImageGroup;
    // One figure stands for every god but Hermes, so it bears no god's sign.
    paint_god(gallery, "Orvo_Aphrodite",
              {.garment = Robe,
               .trim = kGold,
               .headwear = Crown,
               .hair = kFairHair,
               .cloak = kGold,
               .right_hand = topped_staff(glowing(kRadiance))},
              false);
    paint_god(gallery, "Orvo_Hermes", god_costume(kHermes), true);

    const auto hero = [](std::function<Pose(float)> pose, float sunk = 0) {
        return [=](float time) {
            return puppet(hero_costume(1), pose(time))
                .placed(at(0, 0, -sunk) * scaled(1.1f * kHeroSize, 1.1f * kHeroSize, kHeroSize));
        };
    };
    paint_motion(gallery, HeroWalk, hero([](float phase) { return walking_with(Carry::Shoulder, phase); }));
    paint_motion(gallery, HeroDie, hero(dying), Timing::Once);
    paint_motion(gallery, HeroFight, hero(hammering));
    paint_motion(gallery, HeroSwim, hero(thrusting, 0.7f), Timing::Loop, {.floor = Floor::Hides});

    paint_motion(gallery, MonsterWalk, [](float phase) { return monster({phase}); });
    paint_motion(
        gallery, MonsterDie,
        [](float t) {
            return monster({t, std::sin(t * kPi), 0, smooth_step(0.3f, 1, t)});
        },
        Timing::Once);
    paint_motion(gallery, MonsterFight, [](float phase) { return monster({phase, 0, std::sin(phase * kPi)}); });
    paint_motion(
        gallery, MonsterSpit,
        [](float t) {
            const float thrust = smooth_step(0.5f, 0.66f, t) * smooth_step(1, 0.75f, t);
            return monster({t, std::sin(std::min(t / 0.66f, 1.f) * kPi), 0.6f * thrust});
        },
        Timing::Once);
}

}  // namespace art
