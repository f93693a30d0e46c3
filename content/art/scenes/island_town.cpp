#include "content/art/scenes/island_town.h"

#include "content/art/buildings/landmarks.h"
#include "content/art/kit/noise.h"
#include "content/art/modeller/ships.h"

namespace art {
namespace {

constexpr float kReach = 17;
constexpr float kRockRadius = 4.3f;

float distance(float x, float y, Vec3 to) { return std::hypot(x - to.x, y - to.y); }

float land_height(float x, float y) {
    const float rough = fractal_noise(x * 0.45f, y * 0.45f, 3, 4) - 0.5f;
    const float out = distance(x, y, {-0.5f, -0.5f}) + 3 * (noise(x * 0.22f, y * 0.22f, 1) - 0.5f);
    const float hill = 2.6f * smooth_step(12.5f, 2, out) - 0.7f * smooth_step(10.5f, 14, out) + 0.2f + 0.35f * rough;
    const float bay = smooth_step(5.6f, 3.6f, distance(x, y, kHarbour + Vec3{1.4f, 1.4f, 0}));
    const float rock = smooth_step(kRockRadius + 1, kRockRadius - 0.2f, distance(x, y, kAcropolis) + 1.6f * rough);
    const float hollow = smooth_step(3, 2.2f, distance(x, y, kTheatreHill));
    const float slope = mix(hill, std::min(hill, kTheatreHill.z - 0.05f), hollow);
    return mix(mix(slope, -0.6f, bay), kAcropolis.z, rock);
}

}  // namespace

Colour open_country(Vec3 p, Vec3 normal) {
    const float patches = fractal_noise(p.x * 0.6f, p.y * 0.6f, 5, 5) + 0.25f * (noise(p.x * 14, p.y * 14) - 0.5f);
    const Colour grass = mix(rgb(0xBCAA68), rgb(0x6C9040), smooth_step(0.3f, 0.62f, patches));
    const Colour rock = mix(rgb(0x94805E), rgb(0xD4C4A0), fractal_noise(p.x * 2.5f, p.y * 2.5f, p.z * 5, 4));
    const Colour ground = mix(rock, grass, smooth_step(0.66f, 0.82f, normal.z));
    return mix(mix(kWhite, rgb(0xE6D2A0), smooth_step(0.012f, 0.035f, p.z)), ground, smooth_step(0.1f, 0.22f, p.z));
}

namespace {

void add_acropolis(Model& town) {
    Model shrine;
    temple(shrine, {-2.9f, -1.7f, 2.9f, 1.7f}, 1.75f, Axis::X);
    shrine.add(
        statue({.garment = Garment::Robe, .headwear = Headwear::Helmet, .right_hand = spear(), .left_hand = shield()},
               orating(0.2f), 2.3f, metal(kGold)),
        at(2.9f, 2.5f));
    for (int i = 0; i < 4; ++i) shrine.add(cypress(i), at(-2.6f + 0.7f * i, 2.5f + 0.25f * (i % 2)) * scaled(1.25f));
    town.add(shrine, at(kAcropolis));
}

void add_theatre(Model& town) {
    const Transform place = at(kTheatreHill) * turned(20) * scaled(0.85f) * at(-2.5f, -2.5f);
    town.add(Model().cylinder({2.6f, 2.6f, -2}, 2.55f, 2, masonry(), 28).add(theatre()), place);
}

void add_harbour(Model& town) {
    town.add(Model().box({-0.45f, -3.6f, 0.45f, 3.6f}, -0.2f, 0.3f, masonry()), at(6.75f, 6.75f) * turned(45));
    town.box({8, kLighthouse.y - 0.35f, kLighthouse.x, kLighthouse.y + 0.35f}, -0.2f, 0.28f, masonry());
    Model beacon;
    beacon.lathe({}, {{0.7f, -0.2f}, {0.7f, 0.3f}, {0.42f, 0.3f}, {0.3f, 1.9f}, {0.42f, 2}, {0, 2}}, masonry(kMarble));
    town.add(beacon.add(brazier(), at(0, 0, 1.9f) * scaled(1.7f)), at(kLighthouse));
    town.add(ship(galley(kCrimson)), at(9.2f, 7.6f) * facing(1))
        .add(ship(galley(kSeaBlue)), at(9.4f, 12.4f) * facing(4.6f) * scaled(1.3f));
    town.add(ship(galley(kSaffron)), at(15, 9) * facing(2.4f) * scaled(1.1f));
    for (int i = 0; i < 9; ++i) {
        const Costume dress{i % 2 ? Garment::Robe : Garment::Tunic, i % 3 == 0   ? kSeaBlue
                                                                    : i % 3 == 1 ? kWhitewash
                                                                                 : kCrimson};
        town.add(person(4.7f + 0.5f * i + 0.4f * hash01(i), 8.7f - 0.5f * i, static_cast<float>(i * 3 % 8), dress,
                        walking(hash01(i, 1)), 0.3f));
    }
}

bool free_for_building(float x, float y) {
    return land_height(x, y) > 0.22f && distance(x, y, kAcropolis) > kRockRadius + 1.7f &&
           distance(x, y, kTheatreHill) > 2.9f && !(x + y > 10.6f && std::abs(x - y) < 6);
}

// Houses crowd the slope above the harbour, and trees take the rest.
void settle(Model& town) {
    constexpr float kSpacing = 1.62f;
    for (int cell = 0; cell < 20 * 20; ++cell) {
        Dice dice(cell);
        const float x = kSpacing * (cell % 20 - 10), y = kSpacing * (cell / 20 - 10);
        if (!free_for_building(x, y)) continue;
        const float ground = land_height(x, y);
        if (x + y > -3 && dice.chance(0.8f - 0.035f * distance(x, y, kHarbour) + 0.25f)) {
            const int level = 3 + dice.below(4);
            Model house = common_house(level, cell % 2);
            town.add(house.box({0.05f, 0.05f, 1.95f, 1.95f}, -1.2f, 0, masonry()),
                     at(x, y, ground + 0.1f) * scaled(0.72f) * at(-1, -1));
            continue;
        }
        for (int i = 0; i < 2; ++i) {
            const Vec3 foot{x + dice.between(-0.6f, 0.6f), y + dice.between(-0.6f, 0.6f), 0};
            const int kind = dice.below(4);
            const Model tree = kind == 0   ? olive_tree(cell)
                               : kind == 1 ? pine_tree(cell)
                               : kind == 2 ? broadleaf_tree(cell)
                                           : cypress(cell);
            town.add(tree, at(foot.x, foot.y, land_height(foot.x, foot.y) - 0.03f) * scaled(dice.between(0.9f, 1.3f)));
        }
    }
}

Model build_town() {
    Model town;
    const auto land = [](float u, float v) {
        const float x = mix(-kReach, kReach, u), y = mix(-kReach, kReach, v);
        return Vec3{x, y, land_height(x, y)};
    };
    town.sheet(land, 220, 220, Material(open_country));
    add_acropolis(town);
    add_theatre(town);
    add_harbour(town);
    settle(town);
    return town;
}

}  // namespace

const Model& island_town() {
    static const Model town = build_town();
    return town;
}

}  // namespace art
