#include "content/art/figures/motion.h"
#include "content/art/interface/buttons.h"
#include "content/art/interface/stonework.h"
#include "content/art/modeller/animals.h"
#include "content/art/modeller/ships.h"
#include "content/art/myth/immortals.h"
#include "content/art/painters.h"
#include "game/figures/figure_types.h"

// The faces and the small signs of the info window.
namespace art {
namespace {

using namespace orvo;
using enum ImageGroup;

constexpr int kSide = 58;
constexpr int kInside = kSide - 4;
constexpr float kTowardsViewer = 3.4f;
constexpr Colour kDaySky = rgb(0x9CC8E4);

Sprite framed(const Image& subject, Colour sky) {
    const Image backdrop = Image::from(kInside, kInside, [&](int, int y) {
        return Pixel{mix(sky, rgb(0xF6EED8), static_cast<float>(y) / kInside), 1};
    });
    return plain(centred_on(slab(kSide, kSide, kGold, Relief::Sunk), centred_on(backdrop, subject)));
}

// Head and shoulders.
Image bust(const Model& person) {
    const View view{.zoom = 3.3f, .elevation = 8, .sun = {0.2f, 0.75f, 0.6f}, .floor = Floor::None};
    const int chin = static_cast<int>(project({0, 0, 0.68f}, view).y);
    return render_window(person.placed(facing(kTowardsViewer)), {-kInside / 2, chin - kInside / 2, kInside, kInside},
                         view);
}

Image whole(const Model& model) {
    return fitted_picture(model.placed(facing(kTowardsViewer + 1)), kInside - 2, kInside - 2, {.elevation = 15});
}

// The people whose portrait is their walking figure, by image.
constexpr std::pair<int, ImageGroup> kSitters[] = {
    {FIG_IMMIGRANT, ImmigrantWalk},
    {FIG_EMMIGRANT, EmigrantWalk},
    {FIG_VAGRANT, VagrantWalk},
    {FIG_GROWER, GrowerWalk},
    {FIG_CLERK, ClerkWalk},
    {FIG_SUPERINTENDENT, SuperintendentWalk},
    {FIG_RABBLE, RabbleWalk},
    {FIG_HOPLITE, HopliteWalk},
    {FIG_STANDARD, HopliteWalk},
    {FIG_COMPETITOR, CompetitorWalk},
    {FIG_PHILOSOPHER, PhilosopherWalk},
    {FIG_ATHLETE, AthleteWalk},
    {FIG_CARAVAN, CaravanWalk},
    {FIG_DISGRUNT_CITIZEN, CriminalWalk},
    {FIG_THIEF, CriminalWalk},
    {FIG_MUGGER, CriminalWalk},
    {FIG_VANDAL, CriminalWalk},
    {FIG_PEDDLER, PeddlerWalk},
    {FIG_SHEARER, ShearerWalk},
    {FIG_MILKER, MilkerWalk},
    {FIG_HEALER, HealerWalk},
    {FIG_AGORAVENDOR, FoodBuyerWalk},
    {FIG_NOBLEMAN, NoblemanWalk},
    {FIG_WALLGUY, WallGuardWalk},
    {FIG_ENEMY_ARCHER, EnemyArcherWalk},
    {FIG_ENEMY_INFANTRY, EnemyInfantryWalk},
    {FIG_ENEMY_HORSEMAN, EnemyInfantryWalk},
    {FIG_VENDOR_ASSISTANT, PorterWalk},
    {FIG_HUNTER, HunterWalk},
    {FIG_WOODCUTTER, WoodcutterWalk},
    {FIG_ARTISAN, ArtisanWalk},
    {FIG_WATERBEARER, WaterbearerWalk},
    {FIG_WATCHMAN, WatchmanWalk},
    {FIG_MINER, StonecutterWalk},
    {FIG_PRIEST, PriestWalk},
    {FIG_PLAGUE_DUDE, PlagueCarrierWalk},
    {72, SilverMinerWalk},
    {73, CopperMinerWalk},
    {74, ArmsBuyerWalk},
    {75, FleeceBuyerWalk},
    {76, OilBuyerWalk},
    {77, WineBuyerWalk},
    {78, HorseBuyerWalk},
    {79, OxDriverWalk},
    {80, OxDriverWalk},
};

// A tool resting on the right shoulder, and a mask held up beside the face.
constexpr Pose kToolOnShoulder{.right_hand = {0.14f, 0.05f, 0.5f}, .right_aim = {0.3f, -0.4f, 1}};
constexpr Pose kMaskAside{.left_hand = {-0.16f, 0.06f, 0.6f}};

Model tragic_mask() {
    return Model()
        .ellipsoid({0, 0.02f, 0.08f}, {0.05f, 0.02f, 0.065f}, kWhite)
        .ball({-0.02f, 0.035f, 0.1f}, 0.011f, kInk)
        .ball({0.02f, 0.035f, 0.1f}, 0.011f, kInk)
        .ellipsoid({0, 0.035f, 0.05f}, {0.02f, 0.006f, 0.008f}, kInk);
}

Image figure_portrait(const Gallery& gallery, int index) {
    const auto model_of = [&](ImageGroup group) { return gallery.model_of(group)(0.25f); };
    for (const auto& [image, group] : kSitters) {
        if (image == index) return bust(model_of(group));
    }
    switch (index) {
        case FIG_HORSEMAN: return whole(model_of(HorsemanWalk));
        case FIG_VAN_FOLLOWER: return whole(animal(Species::Donkey));
        case FIG_OXCART: return whole(animal(Species::Ox));
        case FIG_HORSE: return whole(animal(Species::Horse));
        case FIG_SHEEP: return whole(animal(Species::Sheep));
        case FIG_GOAT: return whole(animal(Species::Goat));
        case FIG_BOAR: return whole(animal(Species::Boar));
        case FIG_WOLF: return whole(animal(Species::Wolf));
        case FIG_TRADESHIP: return whole(ship({0.8f, 0.28f, kTimber, kSaffron, 1.2f}));
        case FIG_FISHING_BOAT: return whole(ship({0.48f, 0.17f, rgb(0x3C88B8), kTerracotta, 0.8f}));
        case FIG_SHIPWRECK: return whole(ship({0.6f, 0.2f}));
        case FIG_TRIREME: return whole(ship(galley(rgb(0x2878D0), kTimber)));
        case FIG_ENEMY_TRANSPORT:
        case FIG_ENEMY_WARSHIP: return whole(ship(galley(kCrimson)));
        case FIG_URCHIN_COLLECTOR: return bust(puppet({.garment = Garment::Loincloth}));
        case FIG_TURNED_TO_STONE: return bust(puppet({}).cast_in(kGreyStone));
        case FIG_PIPER_FOLLOWER: return bust(puppet({.cloth = kPurple, .headwear = Headwear::Wreath}));
        case FIG_WORKER:
            return bust(puppet({.cloth = rgb(0xA88A64),
                                .trim = kDarkTimber,
                                .headwear = Headwear::Headband,
                                .beard = true,
                                .right_hand = hafted({0.04f, 0.07f, 0.04f}, 0.36f)},
                               kToolOnShoulder));
        case FIG_ACTOR:
            // In the street the mask hides his face; here he lifts it aside.
            return bust(puppet({.garment = Garment::Robe,
                                .cloth = kPurple * 1.2f,
                                .trim = kGold,
                                .headwear = Headwear::Wreath,
                                .left_hand = tragic_mask()},
                               kMaskAside));
        default: return bust(model_of(CartPusherWalk));
    }
}

Model crescent_moon() {
    Model moon;
    constexpr int kBeads = 9;
    for (int i = 0; i < kBeads; ++i) {
        const float angle = kPi * (0.15f + 0.7f * i / (kBeads - 1));
        const float thickness = 0.006f + 0.008f * std::sin(kPi * i / (kBeads - 1));
        moon.ball({0.035f * std::cos(angle), 0.04f, 0.07f + 0.035f * std::sin(angle) - 0.025f}, thickness, kSilver * 1.2f);
    }
    return moon;
}

Model roses() {
    Model spray;
    for (int i = 0; i < 3; ++i) {
        const Vec3 bloom{-0.055f + 0.012f * i, 0.01f + 0.018f * (i - 1), 0.035f + 0.012f * (i % 2)};
        spray.ball(bloom, 0.016f, i == 1 ? kCrimson : rgb(0xF07898)).ball(bloom + Vec3{0, -0.012f, -0.014f}, 0.01f, kLeaf);
    }
    return spray;
}

Model quiver() {
    Model case_of_arrows = Model().limb({0.06f, -0.08f, -0.2f}, {-0.05f, -0.08f, 0.1f}, 0.028f, 0.032f, kTimber);
    for (int i = 0; i < 3; ++i) {
        const Vec3 nock{-0.05f - 0.01f * i, -0.08f + 0.012f * (i - 1), 0.1f};
        case_of_arrows.rod(nock, nock + Vec3{-0.02f, 0, 0.07f}, 0.004f, kWhitewash)
            .ball(nock + Vec3{-0.02f, 0, 0.07f}, 0.009f, kCrimson);
    }
    return case_of_arrows;
}

Model horns(float length) {
    Model pair;
    for (float side : {-1.f, 1.f})
        pair.limb({0.05f * side, 0, 0.03f}, {0.11f * side, 0.02f, length}, 0.02f, 0.004f, kWhitewash);
    return pair;
}

Model snakes() {
    Model nest;
    for (int i = 0; i < 9; ++i) {
        const Vec3 tip{0.13f * std::cos(i * kPi / 8), -0.01f, 0.13f * std::sin(i * kPi / 8)};
        nest.limb({}, tip, 0.02f, 0.01f, kLeaf).ball(tip, 0.017f, kLeaf * 1.3f);
    }
    return nest;
}

// In the order of MonsterKind.
Image monster_portrait(int kind) {
    using enum Garment;
    const Model one_eye = Model().ball({0, 0.05f, 0.015f}, 0.032f, kWhite).ball({0, 0.075f, 0.015f}, 0.013f, kInk);
    const Model wings = Model().ellipsoid({0, -0.08f, 0}, {0.3f, 0.015f, 0.09f}, kGreyStone);
    const Model hound = animal(Species::Wolf, {}, rgb(0x383030));
    switch (kind) {
        case 0: return whole(monster({.rear = 0.5f}));
        case 1: return whole(monster({.strike = 0.6f}).cast_in(kPurple));
        case 2: return whole(Model(hound).add(hound, turned(22)).add(hound, turned(-22)));
        case 3: return bust(puppet({.garment = Loincloth, .beard = true, .hat = one_eye}));
        case 4:
            return bust(puppet({.garment = Loincloth,
                                .skin = kDarkTimber,
                                .hat = horns(0.14f).ball({0, 0.06f, -0.025f}, 0.04f, kTimber)}));
        case 5:
            return bust(
                puppet({.garment = Robe, .cloth = kOlive, .hair = kLeaf, .skin = rgb(0xA8C088), .hat = snakes()}));
        case 6: return whole(animal(Species::Boar, {}, rgb(0x40302C)));
        case 7: return whole(monster({.rear = 1}).cast_in(kCrimson));
        case 8: return bust(puppet({.garment = Armour, .headwear = Headwear::Helmet}).cast_in(metal()));
        case 9: return bust(puppet({.garment = Armour, .trim = kSaffron, .headwear = Headwear::Helmet, .beard = true}));
        case 10: return whole(monster({}).cast_in(kSeaBlue));
        case 11:
            return bust(puppet({.garment = Robe, .cloth = kPurple, .headwear = Headwear::LongHair, .hair = kCrimson}));
        case 12: return bust(puppet({.cloth = kGreyStone, .headwear = Headwear::LongHair, .load = wings}));
        default: return bust(puppet({.garment = Loincloth, .beard = true, .hat = horns(0.1f)}));
    }
}

}  // namespace

void paint_portraits(Gallery& gallery) {
    gallery.paint(FigurePortraits, [&](int index) { return framed(figure_portrait(gallery, index), kDaySky); });
    gallery.paint(GodPortraits, [](int god) {
        constexpr int kStatueOfGod[] = {0, 1, 3, 6, 5, 7, 9, 10, 4, 8, 11, 2};
        constexpr int kArtemis = 4, kAphrodite = 6;
        Costume costume = god_costume(kStatueOfGod[god]);
        Pose pose;
        // Her bow hangs below the frame; the huntress shows by her moon and her arrows.
        if (god == kArtemis) {
            costume.hat = crescent_moon();
            costume.load = quiver();
        }
        // Roses in her hair, and the golden apple lifted into view.
        if (god == kAphrodite) {
            costume.hat = roses();
            pose.right_hand = {0.11f, 0.12f, 0.56f};
        }
        return framed(bust(puppet(costume, pose)), kSaffron);
    });
    gallery.paint(HeroPortraits, [](int hero) { return framed(bust(puppet(hero_costume(hero))), kSeaBlue); });
    gallery.paint(MonsterPortraits, [](int kind) { return framed(monster_portrait(kind), rgb(0xC06048)); });

    paint_emblems(gallery, WorkerIcon, 22, {Emblem::Person});
    gallery.paint(FertileSoilIcon, [](int) { return blended(good_emblem(GOOD_WHEAT, 24)); });
    paint_buttons(gallery, SpeechButton, {{16, 16, Emblem::ArrowRight}});
}

}  // namespace art
