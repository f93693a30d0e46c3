#include "content/art/buildings/site.h"
#include "content/art/figures/motion.h"
#include "content/art/kit/noise.h"
#include "content/art/myth/immortals.h"
#include "content/art/painters.h"
#include "content/art/terrain/pieces.h"

// The parts of sanctuaries, finished and under way.
namespace art {
namespace {

enum class Stage { Footings, Walls, Finished };

constexpr float kTempleFloor = 3 * kStepHeight;
constexpr float kTempleHeight = 2;

Ground temple_paving() { return paving(kMarble, 2); }

void scaffold(Model& model, Plot plot, float height) {
    const Vec3 corners[] = {{plot.x0, plot.y0}, {plot.x1, plot.y0}, {plot.x1, plot.y1}, {plot.x0, plot.y1}};
    for (int side = 0; side < 4; ++side) {
        const Vec3 from = corners[side], to = corners[(side + 1) % 4];
        const int bays = static_cast<int>(length(to - from) / 0.8f);
        for (int i = 0; i < bays; ++i) {
            const Vec3 foot = mix(from, to, static_cast<float>(i) / bays);
            model.rod(foot, foot + kUp * height, 0.02f, kTimber);
        }
        for (float z = 0.7f; z < height; z += 0.7f) model.rod(from + kUp * z, to + kUp * z, 0.026f, kStraw * 0.9f);
    }
}

// Its door is to the south. At the other end it runs to the edge of its footprint, where the next block joins it.
Site temple_block(Stage stage) {
    Site site(4, temple_paving());
    for (int step = 0; step < 3; ++step)
        site.box({0.05f + 0.09f * step, 0, 3.95f - 0.09f * step, 3.95f - 0.09f * step}, 0, kStepHeight * (step + 1),
                 marble());
    const auto stand = [&](Vec3 foot, int seed) {
        if (stage == Stage::Footings) return void(site.cylinder(foot, 0.125f, 0.25f + 0.6f * hash01(seed), marble()));
        column(site, foot, kTempleHeight, marble(), 0.125f);
    };
    for (int i = 0; i < 6; ++i) {
        for (float x : {0.45f, 3.55f}) stand({x, 0.31f + 0.648f * i, kTempleFloor}, i);
        if (i > 0 && i < 5) stand({0.45f + 0.62f * i, 3.55f, kTempleFloor}, 9 + i);
    }
    const Plot cella{1.05f, 0.02f, 2.95f, 2.8f};
    const float eaves = kTempleFloor + kTempleHeight;
    site.box(cella, kTempleFloor, stage == Stage::Footings ? 0.55f : eaves, masonry(kMarble, 0.22f));
    if (stage == Stage::Footings) return site;
    wall_panel(site, cella, Side::Left, 2, 0.7f, kTempleFloor, 1.6f, metal(kGold * 0.85f));
    if (stage == Stage::Walls) {
        scaffold(site, {0.12f, 0.08f, 3.88f, 3.88f}, eaves + 0.25f);
        return site;
    }
    const Plot beam{0.27f, 0, 3.73f, 3.73f};
    site.box(beam, eaves, eaves + 0.16f, marble())
        .box(beam, eaves + 0.16f, eaves + 0.34f, stripes(kSeaBlue, kGold, 0.2f));
    site.box({0.2f, 0, 3.8f, 3.8f}, eaves + 0.34f, eaves + 0.42f, marble());
    gable_roof(site, {0.27f, 0.07f, 3.73f, 3.73f}, eaves + 0.42f, 0.72f, Axis::Y, roof_tiles(), kCrimson * 0.9f);
    for (int i = -2; i <= 2; ++i) {
        site.add(puppet({Garment::Robe}, orating(0.2f * i)).cast_in(marble()),
                 at(2 + 0.45f * i, 3.76f, eaves + 0.42f) * facing(4) * scaled(0.8f - 0.2f * std::abs(i)));
    }
    for (int i = -1; i <= 1; ++i)
        site.ellipsoid({2 + 1.72f * i, 3.72f, eaves + (i == 0 ? 1.3f : 0.6f)}, {0.11f, 0.04f, 0.16f}, metal(kGold));
    return site;
}

// Facing south, east, north and west.
void paint_temple(Gallery& gallery, ImageGroup group, Stage stage, std::string_view set = {}) {
    gallery.paint(
        group, [=](int facing) { return temple_block(stage).turned(-facing).sprite(); }, set);
}

Site colossus_plinth() {
    Site site(2, temple_paving());
    const Plot plinth = steps(site, {0.15f, 0.15f, 1.85f, 1.85f}, 2).grown(-0.15f);
    site.box(plinth, 0, 0.6f, masonry(kMarble, 0.3f));
    band(site, plinth, 0.44f, 0.52f, metal(kGold));
    return site;
}

Model god_figure(const Costume& costume, int quarter) {
    return puppet(costume, walking_with(Carry::Arms, 0.05f)).placed(facing(2.f * quarter));
}

void paint_colossus(Gallery& gallery, std::string_view set, Costume costume) {
    costume.skin = costume.cloth = kMarble;
    costume.trim = costume.hair = kGold;
    costume.cloak = kGold;
    gallery.paint(
        ImageGroup::GodColossus,
        [=](int quarter) {
            Site site = colossus_plinth();
            site.add(god_figure(costume, quarter), at(1, 1, 0.6f) * scaled(3));
            return site.sprite();
        },
        set);
}

// White marble, a gold sun, blue waves, slate, a terracotta key, and rose and green.
Ground mosaic(int kind) {
    return [=, flags = temple_paving()](float x, float y) {
        const float u = x - 0.5f, v = y - 0.5f, square = std::max(std::abs(u), std::abs(v));
        const Colour tints[] = {
            kWhite,
            std::hypot(u, v) < 0.26f + 0.09f * std::cos(8 * std::atan2(u, v)) ? kGold * 1.1f : kWhite,
            std::sin(3 * kFullTurn * y + 1.5f * std::sin(2 * kFullTurn * x)) > 0 ? kPoolBlue : kWhite,
            rgb(0x788090),
            static_cast<int>(square * 12) % 2 ? kTerracotta * 1.15f : kWhite,
            std::abs(u) + std::abs(v) < 0.42f ? rgb(0xF0B0B0) : rgb(0xA0CCA8),
        };
        return flags(x, y) * tints[kind];
    };
}

// Treads of polished marble; each riser is a shade darker, and darkest in the shadow of the nosing above it, so that
// a flight reads as steps in any light. The walls beside a flight show the same courses.
Material stair_marble(float riser) {
    constexpr float kNosingShadow = 0.78f;
    return Material([=](Vec3 point, Vec3 normal) {
        const Colour stone = kMarble * (1 + 0.06f * noise(point.x * 7, point.y * 7, point.z * 7));
        if (normal.z > 0.5f) return stone;
        const float up = point.z / riser - std::floor(point.z / riser);
        return stone * (up > kNosingShadow ? 0.7f : up < 0.1f ? 0.8f : 0.86f);
    });
}

// Eight flights, clockwise from the one that rises towards the bottom corner, then four inner corners.
Sprite monument_steps(int index) {
    constexpr int kTreads = 5, kCells = 10;
    constexpr float kLevel = 30 / kPixelsPerHeight;
    const Material stone = stair_marble(kLevel / kTreads);
    const int rises = index < 8 ? kSouthEast + index : kNorthWest + 2 * (index - 8);
    Site site(1, temple_paving());
    for (int cell = 0; cell < kCells * kCells; ++cell) {
        const float x = (cell % kCells + 0.5f) / kCells, y = (cell / kCells + 0.5f) / kCells;
        const float one = distance_to(rises % 2 ? rises - 1 : rises, x, y),
                    other = distance_to(rises % 2 ? rises + 1 : rises, x, y);
        const float climb = 1 - (index < 8 ? std::max(one, other) : std::min(one, other));
        site.box(Plot{x, y, x, y}.grown(0.5f / kCells), 0, kLevel * std::ceil(climb * kTreads) / kTreads, stone);
    }
    return site.sprite();
}

Site altar(int) {
    Site site(2, temple_paving());
    const Plot table = steps(site, {0.15f, 0.15f, 1.85f, 1.85f}, 4).grown(-0.2f);
    site.box(table, 0, 0.7f, masonry(kMarble, 0.24f));
    band(site, table, 0.55f, 0.64f, stripes(kCrimson, kGold));
    site.lathe({1, 1, 0.7f}, {{0.14f, 0}, {0.32f, 0.12f}, {0.28f, 0.12f}}, metal())
        .cylinder({1, 1, 0.7f}, 0.27f, 0.1f, rough_stone(rgb(0x68382C)));
    return site;
}

Site building_site(int variant) {
    Site site(1, [=, earth = trodden_earth(variant)](float x, float y) {
        return speckle(x, y, variant) > 0.36f ? kMarble : earth(x, y) * 0.94f;
    });
    if (variant % 3 == 0)
        site.rod({0.2f, 0.2f, 0}, {0.2f, 0.2f, 0.14f}, 0.018f, kDarkTimber)
            .rod({0.2f, 0.2f, 0.04f}, {0.95f, 0.2f, 0.02f}, 0.008f, kWhitewash);
    return site;
}

// The statue of each hall shows its hero at his deed, so that the six can be told apart from afar.
Model fleece() {
    return Model()
        .lump({0, 0.02f, -0.1f}, {0.11f, 0.035f, 0.15f}, kWhitewash, 3)
        .limb({0, 0.02f, -0.24f}, {0.02f, 0.03f, -0.32f}, 0.03f, 0.012f, kWhitewash);
}

Model gorgon_head() {
    Model head = Model().ball({0, 0.02f, -0.07f}, 0.05f, kSkin);
    for (int i = 0; i < 7; ++i) {
        const float angle = kPi * (i + 0.5f) / 7;
        const Vec3 root{0.04f * std::cos(angle), 0.02f, -0.07f + 0.04f * std::sin(angle)};
        head.limb(root, root * 1.9f - Vec3{0, 0.02f, -0.07f} * 0.9f, 0.012f, 0.005f, kLeaf);
    }
    return head;
}

Pose hero_pose(Vec3 right_hand, Vec3 right_aim, Vec3 left_hand, Vec3 left_aim = kUp, float lean = 0, float twist = 0) {
    Pose pose;
    pose.right_foot = {0.05f, -0.07f, 0};
    pose.left_foot = {-0.05f, 0.08f, 0};
    pose.crouch = 0.02f;
    pose.right_hand = right_hand;
    pose.right_aim = right_aim;
    pose.left_hand = left_hand;
    pose.left_aim = left_aim;
    pose.lean = lean;
    pose.twist = twist;
    return pose;
}

struct HeroStatue {
    Pose pose;
    Material (*cast)();
    Model (*held)() = nullptr;  // in place of what the hero carries in his left hand
};

Model empty_hand() { return {}; }

Material gilded() { return metal(kGold * 0.92f); }
Material bronze() { return metal(kBronze * 1.1f); }
Material white_marble() { return marble(kMarble * 1.05f); }

const HeroStatue kHeroStatues[] = {
    // Achilles, his spear drawn back to throw, behind his shield.
    {hero_pose({0.15f, -0.12f, 0.74f}, {0, 1, 0.3f}, {-0.1f, 0.16f, 0.45f}, kUp, -4, -15), gilded},
    // Hercules, resting his club on his shoulder, a hand on his hip.
    {hero_pose({0.12f, 0.03f, 0.6f}, {0.15f, -0.5f, 1}, {-0.15f, -0.03f, 0.38f}), bronze},
    // Jason, holding the fleece up high.
    {hero_pose({0.13f, 0.04f, 0.33f}, {0, 0.4f, -1}, {-0.24f, 0.1f, 0.84f}), gilded, fleece},
    // Odysseus, drawing his bow.
    {hero_pose({0.06f, 0.06f, 0.6f}, {0, 1, 0}, {-0.04f, 0.32f, 0.6f}, kUp, 0, -25), white_marble},
    // Perseus, his sword raised, showing the gorgon's head.
    {hero_pose({0.14f, 0.02f, 0.84f}, kUp, {-0.24f, 0.14f, 0.62f}), bronze, gorgon_head},
    // Theseus, striking down with both hands.
    {hero_pose({0.05f, 0.08f, 0.82f}, {0, -0.4f, 1}, {-0.02f, 0.12f, 0.72f}, kUp, -6), white_marble, empty_hand},
};

}  // namespace

void paint_monuments(Gallery& gallery) {
    using enum ImageGroup;
    paint_temple(gallery, Temple, Stage::Finished);
    paint_temple(gallery, TempleUnderWay, Stage::Footings, "Orvo_Sanctuary1");
    paint_temple(gallery, TempleUnderWay, Stage::Walls, "Orvo_Sanctuary2");
    paint_colossus(gallery, "Orvo_GOD10",
                   {.garment = Garment::Robe,
                    .headwear = Headwear::Crown,
                    .right_hand = staff().cast_in(metal(kGold)).ball({0, 0, 0.37f}, 0.035f, metal(kGold))});
    paint_colossus(gallery, "Orvo_GOD11", god_costume(kHermes));
    paint_variants(gallery, ColossusUnderWay, [](int) {
        Site site = colossus_plinth();
        site.lump({1, 1, 1.3f}, {0.42f, 0.42f, 1.1f}, marble(), 4, true);
        scaffold(site, {0.15f, 0.15f, 1.85f, 1.85f}, 2.3f);
        return site;
    });
    paint_variants(gallery, SmallStatues, [](int index) {
        Site site(1, temple_paving());
        site.box({0.26f, 0.26f, 0.74f, 0.74f}, 0, 0.3f, marble(kLimestone * 1.05f));
        site.add(god_figure(god_costume(index / 4), index % 4).cast_in(marble()), at(0.5f, 0.5f, 0.3f) * scaled(1.35f));
        return site;
    });
    gallery.paint(SanctuaryPaving, [](int kind) { return tile_sprite(1, mosaic(kind)); });
    gallery.paint(MonumentSteps, monument_steps);
    paint_variants(gallery, Altar, altar);
    paint_variants(gallery, BuildingSite, building_site);
    gallery.paint(HeroHallStatue, [](int hero) {
        const HeroStatue& statue = kHeroStatues[hero];
        Costume costume = hero_costume(hero);
        if (statue.held) costume.left_hand = statue.held();
        return drawn_on_site(4, {43, -72},
                             puppet(costume, statue.pose)
                                 .cast_in(statue.cast())
                                 .placed(at(2.3f, 2.6f, 0.6f) * facing(3.4f) * scaled(2)));
    });
}

}  // namespace art
