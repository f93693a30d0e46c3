#include "content/art/scenes/vignettes.h"

#include <array>
#include <mutex>

#include "content/art/buildings/landmarks.h"
#include "content/art/figures/motion.h"
#include "content/art/kit/noise.h"
#include "content/art/modeller/animals.h"
#include "content/art/modeller/ships.h"
#include "content/art/myth/immortals.h"
#include "content/art/scenes/island_town.h"

namespace art {
namespace {

using enum Garment;
using enum Headwear;

constexpr float kReach = 10;  // of the land sheet each way from the origin
constexpr int kLandSteps = 150;

using Heights = float (*)(float x, float y);

float rough(float x, float y, float scale = 0.45f) { return fractal_noise(x * scale, y * scale, 3, 4) - 0.5f; }

bool inside(Plot plot, Vec3 p) { return p.x >= plot.x0 && p.x <= plot.x1 && p.y >= plot.y0 && p.y <= plot.y1; }

// The land, coloured by `paint` where it says so and open country elsewhere.
Model land(Heights height, Pattern paint = {}) {
    Model scene;
    const auto point = [height](float u, float v) {
        const float x = mix(-kReach, kReach, u), y = mix(-kReach, kReach, v);
        return Vec3{x, y, height(x, y)};
    };
    scene.sheet(point, kLandSteps, kLandSteps, Material([paint](Vec3 p, Vec3 normal) {
                    return paint ? paint(p, normal) : open_country(p, normal);
                }));
    return scene;
}

// Hills that close the view at the back.
float backdrop_hills(float x, float y) { return 2.4f * smooth_step(-4, -11, x + y) * (0.6f + rough(x, y, 0.2f)); }

Model house(int level, int variant) {
    Model site = common_house(level, variant);
    return site.box({0.05f, 0.05f, 1.95f, 1.95f}, -1.2f, 0, masonry()).placed(scaled(0.72f) * at(-1, -1));
}

Model tree(int seed) {
    switch (seed % 4) {
        case 0: return olive_tree(seed);
        case 1: return pine_tree(seed);
        case 2: return cypress(seed);
        default: return broadleaf_tree(seed);
    }
}

// Trees scattered over a plot, each set on the land.
void grove(Model& scene, Heights height, Plot plot, int count, int seed, Model (*kind)(int) = tree) {
    Dice dice(seed);
    for (int i = 0; i < count; ++i) {
        const float x = dice.between(plot.x0, plot.x1), y = dice.between(plot.y0, plot.y1);
        scene.add(kind(seed + i), at(x, y, height(x, y) - 0.03f) * scaled(dice.between(0.9f, 1.25f)));
    }
}

Model scaffold(Plot plot, float height) {
    Model frame;
    for (float x = plot.x0; x <= plot.x1 + 0.01f; x += (plot.x1 - plot.x0) / 3) {
        for (const float y : {plot.y0, plot.y1}) frame.rod({x, y, 0}, {x, y, height}, 0.02f, kTimber);
    }
    for (float z = 0.6f; z < height; z += 0.6f) {
        for (const float y : {plot.y0, plot.y1})
            frame.box({plot.x0, y - 0.06f, plot.x1, y + 0.06f}, z, z + 0.03f, planks(kStraw * 0.9f));
    }
    return frame;
}

Costume townsman(int i) {
    constexpr Colour kDress[] = {kSeaBlue, kWhitewash, kCrimson, kSaffron, kOlive, rgb(0xE0C488)};
    return {.garment = i % 3 ? Tunic : Robe, .cloth = kDress[i % 6], .headwear = i % 4 ? Bare : Cap};
}

// ---- Farmland ----

float farmland_height(float x, float y) { return 0.25f + 0.12f * rough(x, y) + backdrop_hills(x, y); }

constexpr Plot kFields[] = {{-6, -1, -1.2f, 2.2f},  {-0.8f, -1, 3.4f, 2.2f}, {-6, 2.6f, -1.2f, 6},
                            {-0.8f, 2.6f, 3.4f, 6}, {-9, -6, -4, -1.6f},    {3.8f, -1, 7.5f, 6}};
constexpr Colour kCrops[] = {rgb(0xE8C050), rgb(0x88A848), rgb(0xD8B058), rgb(0xB89040), rgb(0xE0C868), rgb(0x78983C)};

Colour farmland_colour(Vec3 p, Vec3 normal) {
    for (int i = 0; const Plot& field : kFields) {
        if (inside(field, p)) {
            const float furrow = 0.5f + 0.5f * std::sin((i % 2 ? p.x : p.y) * 9);
            return kCrops[i] * (0.86f + 0.16f * furrow) * (0.95f + 0.1f * noise(p.x * 3, p.y * 3));
        }
        ++i;
    }
    return open_country(p, normal);
}

Model farmland() {
    Model scene = land(farmland_height, farmland_colour);
    Model farmstead = house(1, 0);
    shed(farmstead, {0.9f, -0.6f, 1.9f, 0.6f}, 0.5f, Axis::Y);
    farmstead.add(pile_of(orvo::GOOD_WHEAT, 3), at(1.1f, 1));
    scene.add(farmstead, at(-2.6f, -4, 0.25f));
    for (int i = 0; i < 2; ++i) scene.add(animal(Species::Ox, {.phase = 0.3f * i}), at(1.6f, 3.6f + 0.45f * i) * facing(6));
    scene.add(person(0.6f, 3.9f, 6, {.cloth = rgb(0xE0C488), .headwear = SunHat, .right_hand = staff()},
                     walking(0.2f), 0.25f));
    for (int i = 0; i < 4; ++i) {
        scene.add(person(-5 + 1.1f * i, 1 + 0.2f * (i % 2), 3,
                         {.cloth = i % 2 ? kWhitewash : kSaffron, .headwear = SunHat, .right_hand = hafted({0.01f, 0.08f, 0.01f})},
                         stooping(0.25f * i), 0.25f));
    }
    for (int i = 0; i < 9; ++i) scene.add(olive_tree(i), at(-6 + 1.4f * i, 2.4f, 0.25f) * scaled(0.9f));
    grove(scene, farmland_height, {-12, -12, -7, 2}, 14, 5);
    return scene;
}

// ---- Harbour ----

float harbour_height(float x, float y) {
    const float shore = x + y;
    return 0.3f + 1.6f * smooth_step(-1, -9, shore) - 0.9f * smooth_step(1.5f, 3.5f, shore) + 0.2f * rough(x, y);
}

Model harbour() {
    Model scene = land(harbour_height);
    scene.add(Model().box({-6, -0.45f, 6, 0.45f}, -0.3f, 0.28f, masonry()), at(1.6f, 1.6f) * turned(-45));
    Model hall;
    stoa(hall, {-2.5f, -0.6f, 2.5f, 0.6f}, 0.9f, Side::Left, kSeaBlue);
    scene.add(hall, at(-0.6f, -0.6f, 0.3f) * turned(-45));
    constexpr ShipPlan kMerchantman{0.8f, 0.28f, kTimber, kSaffron, 1.2f};
    scene.add(ship(kMerchantman), at(3.6f, 1.6f) * facing(1) * scaled(1.3f));
    scene.add(ship({0.8f, 0.28f, kDarkTimber, kCrimson, 1.2f}), at(1.5f, 4.2f) * facing(5) * scaled(1.3f));
    scene.add(ship(galley(kSeaBlue)), at(6.5f, 5.5f) * facing(2.5f) * scaled(1.2f));
    for (int i = 0; i < 6; ++i) {
        const float along = -2.5f + i;
        scene.add(amphora(i % 2 ? kTerracotta : kMudBrick), at(1.1f + along * 0.7f, 1.1f - along * 0.7f, 0.28f));
        scene.add(person(0.5f + along * 0.7f, 0.9f - along * 0.7f, static_cast<float>(i * 3 % 8), townsman(i),
                         walking(0.17f * i), 0.28f));
    }
    scene.add(crate(), at(2.2f, 0.5f, 0.28f)).add(sack(), at(0.4f, 2.3f, 0.28f));
    for (int i = 0; i < 16; ++i) {
        const float x = -6 + 1.5f * (i % 4) + 0.4f * (i / 4), y = -3.2f - 1.5f * (i / 4) + 0.5f * (i % 4);
        scene.add(house(3 + (i * 5) % 4, i % 2), at(x, y, harbour_height(x, y)));
    }
    grove(scene, harbour_height, {-12, -12, -8, -4}, 10, 3);
    return scene;
}

// ---- The monster's islet ----

float islet_height(float x, float y) {
    const float out = std::hypot(x + 1, y + 1) + 1.5f * rough(x, y);
    return 1.8f * smooth_step(4.5f, 0.5f, out) - 0.5f + 0.25f * rough(x, y, 1.2f);
}

Model monster_isle() {
    Model scene = land(islet_height);
    for (int i = 0; i < 3; ++i) {
        const Vec3 foot{-1.6f + 0.7f * i, -1.5f, islet_height(-1.6f + 0.7f * i, -1.5f) - 0.05f};
        column(scene, foot, i == 1 ? 0.7f : 1.3f, marble(kLimestone));
    }
    scene.add(boulder(1), at(-2.4f, 0.4f, 0.6f) * scaled(1.4f)).add(boulder(2), at(1.6f, -2.6f, 0.3f));
    scene.add(pine_tree(3), at(-2.8f, -2.4f, islet_height(-2.8f, -2.4f))).add(pine_tree(4), at(-0.2f, -3, 1));
    scene.add(monster({.phase = 0.3f, .rear = 0.8f}), at(2.6f, 2.4f, -0.25f) * facing(7) * scaled(2.2f));
    scene.add(ship(galley(kSaffron)), at(5.5f, 0.2f) * facing(2) * scaled(1.3f));
    return scene;
}

// ---- The founding ----

float founding_height(float x, float y) {
    return 0.3f + 0.1f * rough(x, y) + backdrop_hills(x, y) - 0.8f * smooth_step(7, 10, x + y);
}

Model tent(Colour cloth) {
    return Model().cone({}, 0.55f, 0.75f, stripes(cloth, kWhitewash, 0.16f), 10).rod({}, {0, 0, 0.9f}, 0.015f, kTimber);
}

Model founding() {
    Model scene = land(founding_height);
    constexpr Colour kCloths[] = {kLimestone, rgb(0xC89860), kSeaBlue, kCrimson};
    for (int i = 0; i < 6; ++i)
        scene.add(tent(kCloths[i % 4]), at(-4 + 1.4f * (i % 3), 1.2f + 1.5f * (i / 3), 0.3f) * turned(30.f * i));
    scene.add(house(0, 0), at(-1.5f, -2, 0.3f)).add(house(1, 1), at(0.6f, -2.6f, 0.3f));
    Model frame = house(2, 0);
    frame.add(scaffold({-0.8f, -0.8f, 0.8f, 0.8f}, 1.3f));
    scene.add(frame, at(2.2f, 0, 0.3f));
    scene.add(log_pile(), at(2.6f, 1.7f, 0.3f)).add(sack(), at(0.2f, 1.5f, 0.3f)).add(crate(), at(0.6f, 1.8f, 0.3f));
    scene.add(animal(Species::Ox), at(1.3f, 3.3f, 0.3f) * facing(7));
    scene.add(person(1.3f, 2.4f, 7, {.cloth = kOlive, .right_hand = staff()}, walking(0.4f), 0.3f));
    for (int i = 0; i < 5; ++i) {
        scene.add(person(-1 + 0.8f * i, 0.4f + 0.3f * (i % 2), static_cast<float>(i * 5 % 8), townsman(i),
                         i % 2 ? hammering(0.2f * i) : walking(0.2f * i), 0.3f));
    }
    grove(scene, founding_height, {-12, -12, -5, 0}, 22, 9);
    grove(scene, founding_height, {3, -7, 7, -3}, 6, 13);
    return scene;
}

// ---- An avenue of colonnades ----

float avenue_height(float x, float y) { return 0.3f + 0.08f * rough(x, y) + backdrop_hills(x, y); }

Colour avenue_colour(Vec3 p, Vec3 normal) {
    if (std::abs(p.x - p.y) < 1.6f && p.x + p.y > -7) {
        const float joints = std::min(std::abs(std::sin(p.x * 3.2f)), std::abs(std::sin(p.y * 3.2f)));
        return kLimestone * (0.82f + 0.18f * smooth_step(0, 0.2f, joints));
    }
    return mix(rgb(0x6C9040), open_country(p, normal), 0.4f);
}

Model avenue() {
    Model scene = land(avenue_height, avenue_colour);
    for (const float side : {-1.f, 1.f}) {
        Model hall;
        stoa(hall, {-4, -0.5f, 4, 0.5f}, 1, side < 0 ? Side::Left : Side::Right, side < 0 ? kCrimson : kSeaBlue);
        scene.add(hall, at(side * 1.6f - 0.5f, -side * 1.6f - 0.5f, 0.3f) * turned(45));
    }
    Model fountain;
    pool(fountain, {-0.7f, -0.7f, 0.7f, 0.7f});
    column(fountain, {0, 0, 0}, 0.5f);
    fountain.add(statue({.garment = Robe, .cloth = kWhitewash}, orating(0.3f), 1.1f), at(0, 0, 0.5f));
    scene.add(fountain, at(1, 1, 0.3f));
    Model works;
    steps(works, {-1.6f, -1, 1.6f, 1}, 3);
    for (int i = 0; i < 5; ++i) column(works, {-1.4f + 0.7f * i, 0.8f, 3 * kStepHeight}, i < 3 ? 1.4f : 0.6f);
    works.add(scaffold({-1.7f, -1.1f, 1.7f, 1.1f}, 1.9f));
    scene.add(works, at(-4.5f, -4.5f, 0.3f) * turned(45));
    for (int i = 0; i < 8; ++i) {
        scene.add(person(0.4f * (i % 3) - 1 + 0.6f * i, 0.6f * i - 2.2f, static_cast<float>(i * 3 % 8), townsman(i),
                         walking(0.13f * i), 0.3f));
    }
    for (int i = 0; i < 6; ++i) scene.add(cypress(i), at(2.8f + 0.9f * i, -2.8f + 0.9f * i, 0.3f));
    grove(scene, avenue_height, {-12, -12, -7, -1}, 14, 21);
    return scene;
}

// ---- A sanctuary ----

float sanctuary_height(float x, float y) {
    return 0.6f + 0.12f * rough(x, y) + backdrop_hills(x, y) - 1.1f * smooth_step(6, 9, x + y);
}

Colour sanctuary_colour(Vec3 p, Vec3 normal) {
    if (std::hypot(p.x - 0.5f, p.y - 0.5f) < 4.2f) return kMarble * (0.9f + 0.1f * noise(p.x * 4, p.y * 4));
    return open_country(p, normal);
}

Model sanctuary() {
    Model scene = land(sanctuary_height, sanctuary_colour);
    Model shrine;
    temple(shrine, {-2.6f, -1.5f, 2.6f, 1.5f}, 1.7f, Axis::X, kCrimson);
    scene.add(shrine, at(-1, -1.4f, 0.6f) * turned(45));
    scene.add(statue({.garment = Robe, .headwear = Crown, .beard = true, .right_hand = staff(0.7f)}, orating(0.1f),
                     2.2f, metal(kGold)),
              at(2.2f, -0.6f, 0.6f));
    Model altar;
    altar.box({-0.35f, -0.25f, 0.35f, 0.25f}, 0, 0.4f, marble()).add(flame(0.3f), at(0, 0, 0.4f) * scaled(1.6f));
    scene.add(altar, at(1.2f, 1.8f, 0.6f));
    const Costume priest{.garment = Robe, .trim = kGold, .headwear = Wreath, .hair = rgb(0xD0CCC4), .beard = true};
    scene.add(person(1.2f, 2.5f, 7, priest, orating(0.5f), 0.6f));
    for (int i = 0; i < 6; ++i) {
        scene.add(person(2.4f + 0.5f * (i % 3), 2.6f + 0.6f * (i / 3), 6.6f, townsman(i + 1), {}, 0.6f));
    }
    scene.add(animal(Species::Sheep), at(0.2f, 2.6f, 0.6f) * facing(1));
    for (int i = 0; i < 7; ++i) scene.add(cypress(i), at(-4.8f + 1.1f * i, 3.6f - 0.2f * (i % 2), 0.6f) * scaled(1.2f));
    grove(scene, sanctuary_height, {-12, -12, -6, -2}, 14, 31);
    return scene;
}

// ---- A garrison ----

float garrison_height(float x, float y) { return 0.3f + 0.08f * rough(x, y) + backdrop_hills(x, y); }

Model wall_tower(const Material& stone) {
    Model tower;
    tower.box({-0.6f, -0.6f, 0.6f, 0.6f}, 0, 2.1f, stone);
    battlements(tower, {-0.6f, -0.6f, 0.6f, 0.6f}, 2.1f, stone);
    return tower;
}

Model garrison() {
    Model scene = land(garrison_height);
    const Material stone = masonry(rgb(0xC8B894), 0.22f);
    Model wall;
    for (const float x0 : {-7.f, 1.f}) {
        wall.box({x0, -0.35f, x0 + 6, 0.35f}, 0, 1.5f, stone);
        merlons(wall, {x0, 0.35f, 1.5f}, {x0 + 6, 0.35f, 1.5f}, stone);
    }
    wall.box({-1, -0.35f, 1, 0.35f}, 1.1f, 1.5f, stone);
    for (const float x : {-1.6f, 1.6f, -6.5f, 6.5f}) wall.add(wall_tower(stone), at(x, 0));
    wall.box({-1, -0.2f, 1, 0.2f}, 0, 1.1f, planks(kDarkTimber));
    scene.add(wall, at(-1.2f, -1.2f, 0.3f) * turned(-45));
    for (int i = 0; i < 3; ++i) scene.add(house(4 + i % 2, i % 2), at(-5 + 1.7f * i, -4.2f - 1.7f * i, 0.3f));
    const Costume hoplite{.garment = Armour,
                          .trim = kCrimson,
                          .headwear = Helmet,
                          .cloak = kCrimson,
                          .right_hand = spear(),
                          .left_hand = shield(kSeaBlue)};
    for (int row = 0; row < 3; ++row) {
        for (int file = 0; file < 7; ++file) {
            const float along = file - 3.f, out = 1.6f + 0.6f * row;
            scene.add(person(along * 0.7f + out * 0.7f, -along * 0.7f + out * 0.7f, 3, hoplite,
                             walking_with(Carry::Staff, 0.1f * file), 0.3f));
        }
    }
    scene.add(person(3.8f, 2.6f, 2.5f,
                     {.garment = Armour, .trim = kGold, .headwear = Helmet, .cloak = kPurple, .right_hand = sword()},
                     orating(0.6f), 0.3f));
    grove(scene, garrison_height, {-12, -12, -6, -3}, 12, 41);
    return scene;
}

// ---- A vineyard ----

float vineyard_height(float x, float y) {
    const float slope = 2.2f * smooth_step(4, -6, x + y);
    const float terrace = std::floor(slope / 0.45f) * 0.45f;
    return 0.2f + mix(slope, terrace, 0.7f) + 0.05f * rough(x, y) - 0.8f * smooth_step(5, 7.5f, x + y);
}

Model vine_row(int seed, int count) {
    Model row;
    for (int i = 0; i < count; ++i) {
        row.rod({0.32f * i, 0, 0}, {0.32f * i, 0, 0.32f}, 0.012f, kDarkTimber)
            .lump({0.32f * i, 0, 0.3f}, {0.17f, 0.12f, 0.13f}, foliage(rgb(0x5C8C34)), seed + i);
        if (i % 2) row.ball({0.32f * i + 0.06f, 0.1f, 0.22f}, 0.04f, rgb(0x6C2C5C));
    }
    return row;
}

Model vineyard() {
    Model scene = land(vineyard_height);
    for (int row = 0; row < 9; ++row) {
        const float out = -5 + 1.1f * row;
        const float x = out / 2 - 3, y = out / 2 + 3;
        scene.add(vine_row(row * 20, 18), at(x, y, vineyard_height(x, y)) * turned(-45) * at(-2.8f, 0));
    }
    Model press = house(2, 1);
    scene.add(press, at(3.2f, -0.4f, vineyard_height(3.2f, -0.4f)));
    for (int i = 0; i < 3; ++i) {
        const float x = 1.2f + 0.7f * i, y = 1.5f - 0.4f * i;
        scene.add(person(x, y, 5, {.cloth = i % 2 ? kWhitewash : kSaffron, .hat = basket(rgb(0x6C2C5C)).placed(at(0, 0, 0.06f))},
                         walking_with(Carry::Overhead, 0.3f * i), vineyard_height(x, y)));
    }
    for (int i = 0; i < 8; ++i) {
        const float x = -7.5f + 1.6f * i, y = -1.6f - 1.2f * (i % 3);
        scene.add(olive_tree(i + 40), at(x, y, vineyard_height(x, y) - 0.03f));
    }
    grove(scene, vineyard_height, {-12, -12, -7, -6}, 10, 51, cypress);
    return scene;
}

// ---- A marble quarry ----

// Benches cut into the foot of a mountain, white where the marble shows.
constexpr Vec3 kQuarryFace{-1.6f, -1.6f, 0};
constexpr float kBench = 0.45f;

float quarry_cut(float x, float y) { return smooth_step(2.9f, 2.2f, std::hypot(x - kQuarryFace.x, y - kQuarryFace.y)); }

float quarry_height(float x, float y) {
    const float mountain = 0.3f + 3.4f * smooth_step(2, -6, x + y) * (0.85f + 0.6f * rough(x, y, 0.3f));
    const float benches = std::floor(mountain / kBench) * kBench;
    return mix(mountain + 0.08f * rough(x, y, 1.5f), benches, quarry_cut(x, y));
}

Colour quarry_colour(Vec3 p, Vec3 normal) {
    // The cut faces stand in their own shade, and the benches between them catch the light.
    const float face = smooth_step(0.85f, 0.55f, normal.z);
    const Colour stone = mix(kMarble, kGreyStone, 0.25f + 0.35f * face) *
                         (0.8f + 0.2f * fractal_noise(p.x * 3, p.y * 3, p.z * 3, 3));
    return mix(open_country(p, normal), stone, quarry_cut(p.x, p.y));
}

Model quarry() {
    Model scene = land(quarry_height, quarry_colour);
    Dice dice(7);
    for (int i = 0; i < 9; ++i) {
        const float x = 0.4f + 0.7f * (i % 3) + dice.between(-0.1f, 0.1f), y = 0.9f + 0.7f * (i / 3);
        const float z = quarry_height(x, y);
        scene.box({x, y, x + 0.5f, y + 0.45f}, z - 0.05f, z + 0.35f + 0.35f * (i % 2), marble(kLimestone));
    }
    scene.add(animal(Species::Ox), at(3.2f, 2.2f, 0.35f) * facing(1)).add(animal(Species::Ox), at(3.6f, 1.8f, 0.35f) * facing(1));
    Model cart;
    cart.box({-0.5f, -0.3f, 0.5f, 0.3f}, 0.25f, 0.33f, planks());
    for (const float y : {-0.32f, 0.32f})
        cart.add(Model().cylinder({}, 0.2f, 0.05f, planks(kDarkTimber), 12), at(0, y, 0.2f) * rolled(90));
    cart.box({-0.35f, -0.22f, 0.3f, 0.22f}, 0.33f, 0.7f, marble());
    scene.add(cart, at(2.3f, 2.9f, 0.3f) * turned(-45));
    const Costume cutter{.trim = kGreyStone, .headwear = Headband, .right_hand = hafted({0.035f, 0.07f, 0.035f})};
    for (int i = 0; i < 4; ++i) {
        const float x = -1.6f + 0.9f * i, y = -0.4f + 0.5f * (i % 2);
        scene.add(person(x, y, 7.4f, cutter, hammering(0.25f * i), quarry_height(x, y)));
    }
    grove(scene, quarry_height, {-3, 3, 6, 8}, 8, 61, pine_tree);
    return scene;
}

// ---- A pasture ----

float pasture_height(float x, float y) {
    return 0.6f + 0.3f * rough(x, y, 0.3f) + 0.6f * smooth_step(0, -8, x + y) - 1.3f * smooth_step(4, 8, x + y);
}

Model pasture() {
    Model scene = land(pasture_height);
    Dice dice(71);
    for (int i = 0; i < 14; ++i) {
        const float x = dice.between(-3, 3), y = dice.between(-1, 3);
        scene.add(animal(i % 3 ? Species::Sheep : Species::Goat, {.phase = dice.between(0, 1)}),
                  at(x, y, pasture_height(x, y)) * facing(dice.between(0, 8)));
    }
    scene.add(person(0.6f, 3.6f, 7.4f, {.cloth = rgb(0x9C8060), .headwear = SunHat, .cloak = kOlive, .right_hand = staff()},
                     walking_with(Carry::Staff, 0.2f), pasture_height(0.6f, 3.6f)));
    scene.add(animal(Species::Wolf, {}, rgb(0xE8E0D0)), at(1.4f, 3.9f, pasture_height(1.4f, 3.9f)) * facing(7));
    Model shrine;
    shrine.box({-0.4f, -0.4f, 0.4f, 0.4f}, -0.3f, 0.15f, marble());
    column(shrine, {0, 0, 0.15f}, 0.8f);
    scene.add(shrine, at(-3.6f, 1.2f, pasture_height(-3.6f, 1.2f)));
    grove(scene, pasture_height, {-12, -12, -4, -1}, 18, 73);
    grove(scene, pasture_height, {3, -6, 6, -2}, 5, 79, [](int seed) { return olive_tree(seed); });
    return scene;
}

// ---- A theatre ----

float theatre_height(float x, float y) {
    const float bowl = smooth_step(3.2f, 2.3f, std::hypot(x, y));
    return mix(0.5f + 2 * smooth_step(2, -7, x + y) + 0.1f * rough(x, y), 0.5f, bowl) -
           1.1f * smooth_step(6, 9, x + y);
}

Model theatre_view() {
    Model scene = land(theatre_height);
    scene.add(Model().cylinder({2.6f, 2.6f, -2}, 2.55f, 2, masonry(), 28).add(theatre()),
              at(0, 0, 0.5f) * turned(20) * at(-2.6f, -2.6f));
    for (int i = 0; i < 10; ++i) {
        const float angle = kPi * (1.1f + 0.08f * i);
        const float x = 1.8f * std::cos(angle), y = 1.8f * std::sin(angle);
        scene.add(person(x, y, 3, townsman(i), {}, 0.75f));
    }
    grove(scene, theatre_height, {-12, -12, -4, -2}, 20, 81);
    grove(scene, theatre_height, {3, -6, 6, -3}, 5, 87, cypress);
    return scene;
}

constexpr Model (*kBuilders[])() = {farmland, harbour, monster_isle, founding, avenue,     sanctuary,
                                    garrison, vineyard, quarry,       pasture,  theatre_view};

}  // namespace

const Model& scenery(Scenery which) {
    constexpr int kCount = std::size(kBuilders);
    static std::array<std::once_flag, kCount> built;
    static std::array<Model, kCount> models;
    const int index = static_cast<int>(which);
    std::call_once(built[index], [index] { models[index] = kBuilders[index](); });
    return models[index];
}

}  // namespace art
