#include "content/art/figures/motion.h"
#include "content/art/modeller/goods.h"
#include "content/art/painters.h"

// Handcarts and ox wagons. Each comes level, climbing and descending, in runs of groups that lie side by side.
namespace art {
namespace {

using namespace orvo;

constexpr int kDirections = 8;
constexpr float kSlopes[] = {0, -18, 18};

void wheels(Model& model, float y, float half_track, float radius) {
    for (float side : {-1.f, 1.f}) {
        model.rod({side * half_track, y, radius}, {side * (half_track + 0.03f), y, radius}, radius,
                  planks(kDarkTimber * 1.2f));
        model.ball({side * (half_track + 0.03f), y, radius}, 0.026f, kBronze);
    }
}

// With its pusher at the origin.
Model handcart(GoodType good, int loads) {
    constexpr float kBed = 0.2f;
    Model cart;
    cart.box({-0.16f, 0.4f, 0.16f, 0.84f}, kBed - 0.04f, kBed + 0.03f, planks(kTimber * 1.15f));
    wheels(cart, 0.64f, 0.16f, 0.12f);
    for (float side : {-0.12f, 0.12f}) cart.rod({side, 0.45f, kBed}, {side, 0.25f, 0.4f}, 0.012f, kTimber);
    for (int i = 0; i < loads; ++i)
        cart.add(lot_of(good),
                 (i == 2 ? at(0, 0.62f, kBed + 0.14f) : at(0, 0.52f + 0.21f * i, kBed + 0.02f)) * scaled(0.9f));
    return cart;
}

Model wagon(const Model& load) {
    constexpr float kBed = 0.24f;
    Model cart;
    cart.box({-0.21f, -0.4f, 0.21f, 0.4f}, kBed - 0.06f, kBed, planks(kTimber * 1.15f));
    for (float y : {-0.25f, 0.25f}) wheels(cart, y, 0.21f, 0.14f);
    return cart.add(load, at(0, 0, kBed));
}

// Empty, timber, marble, a sculpture, and one great block.
Model wagon_load(int kind, int size) {
    switch (kind) {
        case 1: return lot_of(GOOD_TIMBER).placed(turned(90) * scaled(2.5f, 1 + 0.25f * size, 0.8f + 0.35f * size));
        case 2: return pile_of(GOOD_MARBLE, 2 + 2 * size).placed(scaled(0.7f, 1.2f, 1.2f));
        case 3: return lot_of(GOOD_SCULPTURE).placed(scaled(1.5f));
        case 4: return lot_of(GOOD_MARBLE).placed(scaled(1.4f, 2.7f, 1.9f));
        default: return {};
    }
}

// A cart is a figure's second image, which the game draws this far from the first.
Sprite second_image(const Model& model, float slope, int direction, Point shift) {
    constexpr Point kSecondImageBase{-2, -10};
    Sprite sprite = walker_sprite(model.placed(facing(static_cast<float>(direction)) * pitched(slope)),
                                  {.floor = slope == 0 ? Floor::Shadows : Floor::None});
    sprite.anchor = sprite.anchor + kSecondImageBase + shift;
    return sprite;
}

}  // namespace

void paint_carts(Gallery& gallery) {
    constexpr GoodType kCartGoods[] = {GOOD_NONE,    GOOD_URCHIN, GOOD_FISH,   GOOD_GAME,          GOOD_GOAT_PRODUCE,
                                       GOOD_CARROTS, GOOD_ONIONS, GOOD_WHEAT,  GOOD_FOUNDRY_METAL, GOOD_GRAPES,
                                       GOOD_OLIVES,  GOOD_FLEECE, GOOD_ARMOUR, GOOD_OIL,           GOOD_WINE};
    static constexpr Point kAheadOfPusher[] = {{19, 4},   {30, 15},  {22, 26}, {2, 28},
                                               {-16, 24}, {-26, 15}, {-18, 5}, {4, -3}};
    constexpr Point kWagonShift{0, 17};
    constexpr int kWagonKinds = 5;
    ImageGroup cart_group = ImageGroup::CartEmpty, wagon_group = ImageGroup::WagonEmpty;
    for (float slope : kSlopes) {
        for (GoodType good : kCartGoods) {
            gallery.paint(cart_group, [=](int i) {
                return second_image(handcart(good, good == GOOD_NONE ? 0 : 1 + i / kDirections), slope, i % kDirections,
                                    kAheadOfPusher[i % kDirections]);
            });
            cart_group = cart_group + 1;
        }
        for (int kind = 0; kind < kWagonKinds; ++kind) {
            gallery.paint(wagon_group, [=](int i) {
                return second_image(wagon(wagon_load(kind, i / kDirections)), slope, i % kDirections, kWagonShift);
            });
            wagon_group = wagon_group + 1;
        }
    }
}

}  // namespace art
