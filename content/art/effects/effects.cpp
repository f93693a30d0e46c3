#include "content/art/effects/particles.h"
#include "content/art/figures/motion.h"
#include "content/art/kit/noise.h"
#include "content/art/modeller/props.h"
#include "content/art/painters.h"

// Fire, dust, spray, blessings and what the gods throw.
namespace art {
namespace {

using enum ImageGroup;

constexpr Colour kSoot = rgb(0x403C3C);
constexpr Colour kSunlight = rgb(0xFFE070);
constexpr Colour kLava = rgb(0xF8701C);
constexpr Colour kSpray = rgb(0xC8ECF8);

// Adds the effect at a moment; the seed differs from group to group.
using Effect = std::function<void(Cloud&, Moment, int seed)>;

void paint_effect(Gallery& gallery, std::initializer_list<ImageGroup> groups, const Effect& effect,
                  Point shift = kFigureAnchor) {
    for (ImageGroup group : groups) {
        gallery.paint(group, [=](int index) {
            Cloud cloud;
            effect(cloud, moment_of(group, index), static_cast<int>(group));
            return cloud.sprite(shift);
        });
    }
}

void dust(Cloud& cloud, Moment moment, int seed) {
    const float t = moment.time;
    for (int i = 0; i < 9; ++i) {
        const Vec2 place{(8 + 26 * t) * (hash01(i, seed) - 0.5f), -(4 + 20 * t) * hash01(seed, i)};
        cloud.puff(place, 4 + 7 * t, kLimestone * (0.75f + 0.3f * hash01(i)), 0.8f * (1 - t));
    }
    add_splash(cloud, t, 22, kTimber, seed);
}

void blaze(Cloud& cloud, Moment moment, int seed) {
    add_smoke(cloud, {0, -20}, moment.time, 52, kSoot, seed);
    add_fire(cloud, moment.time, 22 + 2.f * (seed % 5), seed);
}

void lava_bubble(Cloud& cloud, Moment moment, int seed) {
    if (moment.time < 0.5f) {
        cloud.puff({0, -8 * moment.time}, 2 + 12 * moment.time, kLava);
        cloud.puff({-1, -10 * moment.time}, 1 + 5 * moment.time, kSunlight);
        return;
    }
    cloud.puff({0, -34 * moment.time + 12}, 12 * moment.time, kSoot, 1.6f * (1 - moment.time));
    add_splash(cloud, 2 * moment.time - 1, 18, kLava, seed);
}

Effect splash(Colour colour) {
    return [=](Cloud& cloud, Moment moment, int seed) { add_splash(cloud, moment.time, 22, colour, seed); };
}

Effect foam(bool fading) {
    return [=](Cloud& cloud, Moment moment, int) {
        const float swell = fading ? 1 - moment.time : std::min(2 * moment.time + 0.1f, 1.f);
        for (int i = 0; i < 20; ++i)
            cloud.puff({30 * (hash01(i) - 0.5f), 14 * (hash01(i, 1) - 0.5f)}, 1 + 3 * swell * hash01(i, 2), kSpray,
                       swell);
    };
}

// A ball of light with motes circling it, and a tail where the group has directions.
Effect orb(Colour colour, float radius, Colour core = kWhite) {
    return [=](Cloud& cloud, Moment moment, int seed) {
        const Vec3 back =
            project(facing(moment.direction)({0, -0.06f, 0})) * (layout_of(ImageGroup(seed)).directions > 1);
        for (int i = 6; i >= 0; --i) cloud.puff({back.x * i, back.y * i}, radius * (1 - 0.12f * i), colour, 0.3f);
        cloud.puff({}, 0.5f * radius, core);
        for (int i = 0; i < 5; ++i) {
            const float angle = kFullTurn * (moment.time + i) / 5;
            cloud.sparkle({1.1f * radius * std::cos(angle), 0.8f * radius * std::sin(angle)}, 2 + hash01(i, seed),
                          colour);
        }
    };
}

void thunderbolt(Cloud& cloud, Moment moment, int) {
    const int frame = static_cast<int>(moment.time * 8);
    cloud.puff({}, 11, rgb(0x90C0FF), 0.55f);
    for (int step = 0; step < 28; ++step) {
        const float bend = mix(hash01(step / 7, frame), hash01(step / 7 + 1, frame), step % 7 / 7.f) - 0.5f;
        cloud.puff({16 * bend, step - 14.f}, 1.6f, rgb(0xFFFCD0));
    }
}

void miasma(Cloud& cloud, Moment moment, int seed) {
    for (float x : {-12.f, 0.f, 10.f})
        add_smoke(cloud, {x, 0}, moment.time, 32, rgb(0x84B038), seed + static_cast<int>(x));
    for (int fly = 0; fly < 5; ++fly)
        cloud.puff({14 * std::sin(kFullTurn * (moment.time + 0.2f * fly)),
                    -18 + 9 * std::cos(kFullTurn * (2 * moment.time + 0.3f * fly))},
                   0.8f, kInk);
}

Effect offering(Colour smoke, float size) {
    return [=](Cloud& cloud, Moment moment, int seed) {
        add_smoke(cloud, {0, -12}, 2 * moment.time, 2.4f * size, smoke, seed);
        add_fire(cloud, 2 * moment.time, size * (0.55f + 0.45f * std::sin(moment.time * kPi)), seed);
    };
}

// Small winged things circling over a spot.
Effect flutter(Colour colour, float span, float height) {
    return [=](Cloud& cloud, Moment moment, int) {
        for (int i = 0; i < 3; ++i) {
            const float angle = kFullTurn * (moment.time + i / 3.f), beat = std::sin(4 * angle + i);
            for (float wing = -span; wing <= span; ++wing)
                cloud.puff(
                    {12 * std::cos(angle) + wing, 5 * std::sin(angle) - height - 3 * i - 0.6f * beat * std::abs(wing)},
                    0.8f, colour);
        }
    };
}

}  // namespace

void paint_effects(Gallery& gallery) {
    paint_effect(gallery, {Debris1, Debris2, Debris3, Debris4, Debris5, CowImpact}, dust);
    paint_effect(gallery, {BuildingFire1, BuildingFire2, BuildingFire3, BuildingFire4, BuildingFire5}, blaze, {-4, 4});
    paint_effect(gallery, {LavaBubble1, LavaBubble2, LavaBubble3, LavaBubble4, LavaBubble5, LavaBubble6}, lava_bubble);
    paint_effect(gallery, {LavaSplash1, LavaSplash2, LavaSplash3, LavaSplash4}, splash(kLava));
    paint_effect(gallery, {FloodSplash1, FloodSplash2, FloodSplash3, FloodSplash4}, splash(kSpray));
    paint_effect(gallery, {FloodFoam}, foam(false));
    paint_effect(gallery, {FloodFoamFading}, foam(true));
    paint_effect(gallery, {PlagueCloud}, miasma);
    paint_effect(gallery, {AnimalOffering}, offering(kSoot, 20), {});
    paint_effect(gallery, {FoodOffering}, offering(kWhitewash, 15), {});
    paint_effect(gallery, {GiftMarker, HeroHallFire},
                 [](Cloud& cloud, Moment moment, int) { add_sparkles(cloud, moment.time, 34, 44, kSunlight); }, {});
    paint_effect(gallery, {Decoration}, flutter(kSaffron, 1.5f, 8));
    paint_effect(gallery, {Decoration2}, flutter(kWhite, 4, 22));

    paint_effect(gallery, {OrvoShot}, thunderbolt);
    paint_effect(gallery, {GodGift, ApolloShot}, orb(kSunlight, 9));
    paint_effect(gallery, {GlowingBlob}, orb(kCrimson, 7, rgb(0x301018)));
    paint_effect(gallery, {Spark}, orb(rgb(0xB070F0), 5));
    paint_effect(gallery, {Fireball}, orb(kLava, 10, kSunlight));
    paint_effect(gallery, {MonsterShot}, orb(rgb(0x70C828), 9, rgb(0xD0F060)));
    paint_effect(gallery, {ArtemisShot}, orb(kSilver, 8));
    paint_effect(gallery, {AthenaShot}, orb(rgb(0xC8E0FF), 7));
    paint_effect(gallery, {DemeterShot}, orb(kStraw, 10, kOlive));
    paint_effect(gallery, {DionysusShot}, orb(kPurple * 1.3f, 9, kPurple));
    paint_effect(gallery, {HermesShot}, orb(kWhitewash, 11, kSpray));
    paint_effect(gallery, {PoseidonShot}, orb(kSeaBlue * 1.3f, 10, kSpray));
    paint_effect(gallery, {AphroditeShot}, orb(rgb(0xF878A8), 9));

    // The game places smoke by its corner, so all frames are one size.
    gallery.paint(Smoke, [](int frame) {
        Cloud cloud;
        add_smoke(cloud, {}, frame / 6.f, 28, kWhitewash * 0.9f, 0);
        const Sprite plume = cloud.sprite();
        return blended(plume.image.cropped({plume.anchor.x - 6, plume.anchor.y - 34, 22, 36}));
    });
    gallery.paint(MonumentFlame, [](int frame) {
        return figure_sprite(brazier(moment_of(MonumentFlame, frame).time).placed(scaled(1.6f)));
    });
}

}  // namespace art
