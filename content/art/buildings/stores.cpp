#include "content/art/buildings/site.h"
#include "content/art/modeller/animals.h"
#include "content/art/painters.h"

// The granary, storage yards, the agora, and goods wherever they are piled.
namespace art {
namespace {

using enum Side;
using namespace orvo;

// The game draws the granary's heaps at fixed places; these are the bins on its terrace that lie under them.
constexpr float kGranaryTerrace = 1.15f;
constexpr Vec3 kGranaryBins[] = {{1.02f, 2.58f}, {1.12f, 2.02f}, {1.22f, 1.45f}, {1.48f, 3.25f},
                                 {1.58f, 2.68f}, {1.68f, 2.12f}, {1.78f, 1.55f}, {1.88f, 0.98f}};

Site granary() {
    Site site(4, yard(4, paving()));
    const Plot store{0.55f, 0.5f, 2.3f, 3.65f};
    site.taper(store.grown(0.1f), 0, store, 0.5f, masonry()).box(store, 0.5f, kGranaryTerrace - 0.04f, plaster());
    flat_roof(site, store.grown(0.03f), kGranaryTerrace - 0.04f, plaster(kTerracotta * 1.1f));
    for (Vec3 bin : kGranaryBins)
        site.lathe(bin + kUp * (kGranaryTerrace - 0.04f), {{0.24f, 0}, {0.24f, 0.05f}, {0.2f, 0.05f}, {0, 0.02f}},
                   kTimber);
    door(site, store.grown(0.1f), Left, 1.42f);
    windows(site, store, Left, 3, 0.72f, kSaffron);
    for (float y : {0.95f, 2.05f}) {
        site.lathe({3.2f, y, 0}, {{0.5f, 0}, {0.54f, 0.4f}, {0.5f, 0.8f}}, plaster(rgb(0xF0DCB0)), 20)
            .cylinder({3.2f, y, 0.52f}, 0.545f, 0.08f, kTerracotta, 20);
        site.cone({3.2f, y, 0.78f}, 0.6f, 0.5f, thatch(kGold), 20);
    }
    for (int i = 0; i < 9; ++i)
        site.box({2.3f, 2.75f + 0.1f * i, 2.68f, 2.85f + 0.1f * i}, 0, 1.08f - 0.12f * i, masonry());
    site.add(sack(), at(3.55f, 2.95f)).add(sack(), at(3.72f, 3.1f)).add(jar(), at(3.7f, 2.75f) * scaled(1.4f));
    site.action = [](float phase) {
        return person(3.25f, 3.3f, 1, {.cloth = kSaffron, .trim = kDarkTimber}, stooping(phase));
    };
    return site;
}

Ground bay_floor() {
    return [flags = paving(kLimestone * 0.95f, 3), kerb = paving(kGreyStone * 1.1f, 3)](float x, float y) {
        return std::min({x, y, 1 - x, 1 - y}) < 0.05f ? kerb(x, y) : flags(x, y);
    };
}

Site filled_bay(int index) {
    const auto good = static_cast<GoodType>(index / 4 + 1);
    Site site(1, bay_floor());
    if (good == GOOD_SCULPTURE) {
        site.add(lot_of(good), at(0.5f, 0.5f) * scaled(1.8f));
    } else {
        site.add(pile_of(good, index % 4 + 1), at(0.5f, 0.5f) * scaled(1.38f));
    }
    return site;
}

// The three yards' offices share a footprint and a door, and are told apart by roof and props: the storehouse by its
// stacked crates, the trading post by a striped awning over a pair of scales, the pier by its anchor and rope.
enum class Office { Storehouse, TradingPost, DockHouse };

// Wrought iron, dark and a little blue.
constexpr Colour kAnchorIron = rgb(0x4A4E54);

constexpr Plot kOffice{0.1f, 0.1f, 0.82f, 0.78f};
constexpr float kOfficeWalls = 0.85f;

void stacked_crates(Site& site) {
    site.add(crate(), at(0.74f, 0.9f)).add(crate(), at(0.74f, 0.9f, 0.16f)).add(crate(), at(0.92f, 0.88f));
    site.add(sack(), at(0.92f, 0.68f)).add(sack(kStraw), at(0.92f, 0.5f));
}

void scales(Site& site, Vec3 foot) {
    constexpr float kPost = 0.42f, kBeam = 0.13f;
    site.box({foot.x - 0.07f, foot.y - 0.16f, foot.x + 0.07f, foot.y + 0.16f}, 0, 0.24f, planks());
    site.rod(foot + kUp * 0.24f, foot + kUp * kPost, 0.012f, kBronze);
    site.rod(foot + Vec3{0, -kBeam, kPost - 0.02f}, foot + Vec3{0, kBeam, kPost + 0.02f}, 0.01f, kBronze);
    for (float end : {-kBeam, kBeam}) {
        const Vec3 pan = foot + Vec3{0, end, 0.3f + 0.15f * end};
        site.rod(pan + kUp * 0.1f, pan, 0.005f, kBronze).cylinder(pan, 0.055f, 0.015f, kGold, 10);
    }
}

void anchor(Site& site, Vec3 foot) {
    const Vec3 crown = foot + Vec3{0, 0, 0.05f}, top = foot + Vec3{-0.02f, -0.05f, 0.5f};
    site.rod(crown, top, 0.02f, kAnchorIron)
        .rod(top + Vec3{0, -0.09f, -0.06f}, top + Vec3{0, 0.09f, -0.06f}, 0.016f, kAnchorIron);
    site.rod(crown + Vec3{0, -0.14f, 0.12f}, crown, 0.018f, kAnchorIron)
        .rod(crown, crown + Vec3{0, 0.14f, 0.12f}, 0.018f, kAnchorIron);
    site.lathe(top + kUp * 0.02f, {{0.04f, 0}, {0.04f, 0.02f}, {0.02f, 0.04f}, {0, 0.04f}}, kAnchorIron, 8);
}

void rope_coil(Site& site, Vec3 foot) {
    for (int turn = 0; turn < 3; ++turn)
        site.cylinder(foot + kUp * (0.035f * turn), 0.1f - 0.012f * turn, 0.03f, kStraw * 0.85f, 12);
}

void pennant(Site& site, Colour banner) {
    site.rod({0.46f, 0.44f, 1}, {0.46f, 0.44f, 1.55f}, 0.014f, kDarkTimber)
        .face({{0.46f, 0.44f, 1.55f}, {0.46f, 0.44f, 1.33f}, {0.8f, 0.3f, 1.44f}}, banner);
}

// Image 1 is drawn over the office while nobody works there: a bar across its door.
void paint_office(Gallery& gallery, ImageGroup group, Office kind) {
    gallery.paint(group, [=](int index) {
        Site site(1, bay_floor());
        if (index == 1) {
            for (float z : {0.1f, 0.42f}) site.rod({0.28f, 0.82f, z}, {0.64f, 0.82f, 0.52f - z}, 0.02f, kStraw);
            return drawn_on_site(1, {-4, -42}, site);
        }
        switch (kind) {
            case Office::Storehouse:
                block(site, kOffice, kOfficeWalls, Roof::Hip, plaster(), roof_tiles());
                window(site, kOffice, Right, 0.44f, 0.4f, kSaffron);
                stacked_crates(site);
                pennant(site, kSaffron);
                break;
            case Office::TradingPost:
                block(site, kOffice, kOfficeWalls, Roof::GableY, plaster(rgb(0xF4E2C4)), roof_tiles());
                awning(site, kOffice, Right, 0.14f, 0.74f, 0.72f, 0.17f, stripes(kCrimson));
                scales(site, {0.91f, 0.44f, 0});
                site.add(amphora(), at(0.72f, 0.92f)).add(amphora(kOchre), at(0.86f, 0.88f));
                break;
            case Office::DockHouse:
                block(site, kOffice, kOfficeWalls * 0.9f, Roof::Flat, plaster(rgb(0xE4EEF2)), plaster());
                window(site, kOffice, Right, 0.44f, 0.4f, kSeaBlue);
                anchor(site, {0.91f, 0.62f, 0});
                rope_coil(site, {0.76f, 0.9f, 0});
                pennant(site, kSeaBlue);
                break;
        }
        door(site, kOffice, Left, 0.46f);
        return site.sprite();
    });
}

Ground agora_floor(int variant) {
    return [=, pale = paving(rgb(0xE8DCC4), 4), warm = paving(rgb(0xD8B894), 4)](float x, float y) {
        const int column = static_cast<int>(std::floor(x * 4)), row = static_cast<int>(std::floor(y * 4));
        return (column + row) % 2 == 0 && (column + variant * row) % 3 != 2 ? warm(x, y) : pale(x, y);
    };
}

// A booth along the back, whose vendor stands at about (1.3, 1), and a counter on the left for the wares.
constexpr Plot kCounter{0.25f, 1.05f, 0.95f, 1.6f};
constexpr float kCounterHeight = 0.14f;

// What stands at the open end of the booth, to the right of the vendor, tells the stalls apart as much as the colour of
// their cloth does.
enum class Trade { Food, Fleece, Oil, Wine, Arms, Horses };

constexpr float kRack = 0.16f;  // the height of a low rack for jars

// A low rack that runs along y at `x`.
void rack(Site& site, float x, float from, float to) {
    site.box({x - 0.1f, from, x + 0.1f, to}, kRack - 0.035f, kRack, planks());
    for (float y : {from + 0.03f, to - 0.03f}) site.rod({x, y, 0}, {x, y, kRack - 0.035f}, 0.015f, kDarkTimber);
}

// An upright loom across y at `x`, with the white warp on it.
void loom(Site& site, float x, float from, float to) {
    constexpr float kTop = 0.62f;
    for (float y : {from, to}) site.rod({x, y, 0}, {x, y, kTop}, 0.018f, kTimber);
    for (float z : {0.1f, kTop - 0.03f}) site.rod({x, from, z}, {x, to, z}, 0.016f, kTimber);
    site.face({{x, from + 0.03f, 0.12f},
               {x, to - 0.03f, 0.12f},
               {x, to - 0.03f, kTop - 0.06f},
               {x, from + 0.03f, kTop - 0.06f}},
              stripes(rgb(0xF6F0E2), rgb(0xD8CCB4), 0.04f));
}

// A stand with a helmet on top and a shield hung on it.
void arms_stand(Site& site, Vec3 foot) {
    site.rod(foot, foot + kUp * 0.48f, 0.016f, kDarkTimber)
        .rod(foot + Vec3{0, -0.12f, 0.38f}, foot + Vec3{0, 0.12f, 0.38f}, 0.014f, kDarkTimber);
    site.ball(foot + kUp * 0.52f, 0.055f, metal()).add(shield(), at(foot + Vec3{0.05f, 0, 0.26f}) * scaled(0.85f));
}

void trough(Site& site, Plot plot) {
    site.box(plot, 0, 0.14f, planks()).box(plot.grown(-0.03f), 0.1f, 0.13f, rgb(0x4C8CB0));
}

Site stall(const Material& cloth, Trade trade) {
    Site site(2, agora_floor(0));
    const Plot back{0.15f, 0.1f, 1.85f, 0.18f};
    site.box(back, 0, 0.85f, plaster()).box(kCounter, 0, kCounterHeight, planks());
    awning(site, back, Left, back.x0, back.x1, 0.92f, 0.58f, cloth);
    switch (trade) {
        case Trade::Food:
            site.add(basket(rgb(0xF07C1C)), at(1.72f, 0.82f)).add(basket(kLeaf), at(1.72f, 1.06f));
            site.add(sack(), at(1.76f, 1.3f)).add(sack(kStraw), at(1.56f, 0.6f));
            break;
        case Trade::Fleece: loom(site, 1.74f, 0.72f, 1.3f); break;
        case Trade::Oil:
            rack(site, 1.72f, 0.7f, 1.32f);
            for (float y : {0.82f, 1.01f, 1.2f}) site.add(jar(rgb(0xE4B83C)), at(1.72f, y, kRack));
            break;
        case Trade::Wine:
            rack(site, 1.72f, 0.7f, 1.32f);
            for (float y : {0.82f, 1.01f, 1.2f}) site.add(amphora(rgb(0xB8643A)), at(1.72f, y, kRack));
            site.add(bush(3, kLeaf), at(1.78f, 0.4f) * scaled(0.9f));
            break;
        case Trade::Arms:
            arms_stand(site, {1.72f, 0.8f, 0});
            arms_stand(site, {1.72f, 1.2f, 0});
            break;
        case Trade::Horses:
            trough(site, {1.62f, 1.2f, 1.82f, 1.8f});
            fence(site, {1.1f, 1.88f, 0}, {1.88f, 1.88f, 0}, 0.28f);
            break;
    }
    return site;
}

Model wares(std::initializer_list<GoodType> goods) {
    Model shown;
    for (int place = 0; GoodType good : goods) {
        shown.add(lot_of(good),
                  at(0.43f + 0.34f * (place % 2), 1.2f + 0.27f * (place / 2), kCounterHeight) * scaled(0.95f));
        ++place;
    }
    return shown;
}

// The game gives the top left corner of a pile, so each is painted with its foot at a known place in the image.
void paint_pile(Gallery& gallery, ImageGroup group, GoodType good, Point foot, float size = 0.8f) {
    gallery.paint(group, [=](int index) {
        return blended(
            render_window(pile_of(good, index + 1).placed(scaled(size)), {-foot.x, -foot.y, foot.x + 28, foot.y + 12}));
    });
}

Sprite marble_stock(int index) {
    const int blocks = 8 - index;
    const Point offset = blocks <= 2 ? Point{43, 9} : blocks <= 4 ? Point{33, 9} : Point{33, 0};
    return drawn_on_site(2, offset, pile_of(GOOD_MARBLE, blocks).placed(at(1.42f, 1.42f) * scaled(0.85f)));
}

Sprite silver_ore(int index) {
    Model heap;
    for (int i = 0; i < 2 * index + 2; ++i)
        heap.add(boulder(i, kSilver), turned(137.5f * i) * at(0.05f * std::sqrt(i), 0) * scaled(0.4f));
    return drawn_on_site(2, {85, 3}, heap.placed(at(1.68f, 0.42f)));
}

}  // namespace

void paint_stores(Gallery& gallery) {
    paint_building(gallery, ImageGroup::Granary, granary);
    gallery.paint(ImageGroup::GranaryHeap, [](int index) {
        const Model heap = lot_of(static_cast<GoodType>(index + 1)).placed(scaled(1.35f, 1.35f, 1));
        return blended(render_window(heap, {-13, -16, 28, 24}, {.floor = Floor::Hides}));
    });
    paint_variants(gallery, ImageGroup::EmptyBay, [](int) { return Site(1, bay_floor()); });
    paint_variants(gallery, ImageGroup::FilledBay, filled_bay);
    paint_office(gallery, ImageGroup::Storehouse, Office::Storehouse);
    paint_office(gallery, ImageGroup::TradingPost, Office::TradingPost);
    paint_office(gallery, ImageGroup::DockHouse, Office::DockHouse);

    paint_variants(gallery, ImageGroup::AgoraRoad, [](int variant) { return Site(1, agora_floor(variant)); });
    paint_variants(gallery, ImageGroup::AgoraEmptySlot, [](int variant) {
        return Site(2, with_patch(paving(kTerracotta * 1.1f, 4), {0.1f, 0.1f, 1.9f, 1.9f}, agora_floor(variant)));
    });
    const auto paint_stall = [&](ImageGroup group, const Material& cloth, Trade trade, ImageGroup wares_group,
                                 Point offset, const Model& shown) {
        paint_variants(gallery, group, [=](int) { return stall(cloth, trade); });
        gallery.paint(wares_group, [=](int) { return drawn_on_site(2, offset, shown); });
    };
    using enum ImageGroup;
    paint_stall(FoodStall, stripes(kLeaf * 1.1f), Trade::Food, FoodWares, {2, -28},
                wares({GOOD_WHEAT, GOOD_CARROTS, GOOD_ANY_FOOD, GOOD_GOAT_PRODUCE}));
    paint_stall(FleeceStall, stripes(kPoolBlue), Trade::Fleece, FleeceWares, {9, -23},
                wares({GOOD_FLEECE, GOOD_FLEECE, GOOD_FLEECE, GOOD_FLEECE}));
    paint_stall(OilStall, stripes(kSaffron), Trade::Oil, OilWares, {16, -37},
                wares({GOOD_OIL, GOOD_OIL, GOOD_OLIVES, GOOD_OIL}));
    paint_stall(WineStall, stripes(kPurple), Trade::Wine, WineWares, {5, -20},
                wares({GOOD_WINE, GOOD_WINE, GOOD_GRAPES, GOOD_WINE}));
    paint_stall(ArmsStall, stripes(kCrimson, kGold), Trade::Arms, ArmsWares, {15, -18},
                wares({GOOD_ARMOUR, GOOD_ARMOUR, GOOD_FOUNDRY_METAL, GOOD_ARMOUR}));
    paint_stall(HorseStall, thatch(), Trade::Horses, HorseWares, {68, -21},
                animal(Species::Horse).placed(at(1.7f, 0.9f) * facing(4)));

    paint_pile(gallery, OlivePile, GOOD_OLIVES, {14, 18});
    paint_pile(gallery, GrapePile, GOOD_GRAPES, {14, 16});
    paint_pile(gallery, FleecePile, GOOD_FLEECE, {20, 28});
    paint_pile(gallery, CheesePile, GOOD_GOAT_PRODUCE, {16, 16});
    paint_pile(gallery, GamePile, GOOD_GAME, {16, 17});
    paint_pile(gallery, MetalPile, GOOD_FOUNDRY_METAL, {16, 22});
    paint_pile(gallery, TimberPile, GOOD_TIMBER, {17, 20});
    paint_pile(gallery, FodderPile, GOOD_WHEAT, {20, 26}, 0.9f);
    paint_pile(gallery, ArmourPile, GOOD_ARMOUR, {16, 30});
    gallery.paint(MarbleStock, marble_stock);
    gallery.paint(SilverPile, silver_ore);
    gallery.paint(GoodIcon, [](int index) {
        constexpr int kIconSize = 24;
        const GoodType good = index == GOOD_MINT_PRODUCT ? GOOD_ANY_FOOD : static_cast<GoodType>(index);
        return index == 0 ? blank() : blended(fitted_picture(lot_of(good), kIconSize, kIconSize));
    });
}

}  // namespace art
