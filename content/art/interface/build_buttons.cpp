#include "content/art/buildings/site.h"
#include "content/art/interface/buttons.h"
#include "content/art/interface/stonework.h"
#include "content/art/kit/canvas.h"
#include "content/art/modeller/animals.h"
#include "content/art/modeller/ships.h"
#include "content/art/painters.h"

// Each build button is a small view of what it builds, under a summer sky.
namespace art {
namespace {

using enum ImageGroup;
using namespace orvo;

constexpr int kWidth = 58;
constexpr int kHeight = 42;
constexpr int kLooks = 3;

// Either a picture that the city shows, or a model where none of those tells enough at this size.
struct Subject {
    ImageGroup group = None;
    int image = 0;
    Model (*model)() = nullptr;
};

Subject modelled(Model (*model)()) { return {None, 0, model}; }

Model villa() {
    Model house;
    block(house, {0, 0, 2, 1}, 1.1f, Roof::Hip);
    windows(house, {0, 0, 2, 1}, Side::Left, 5, 0.75f, kSeaBlue);
    portico(house, {0, 0, 2, 1}, Side::Left, 1.f, 1.1f, 0.62f, 4, kCrimson);
    return house.add(cypress(1), at(2.35f, 0.5f) * scaled(1.3f)).add(cypress(2), at(-0.1f, 1.4f) * scaled(1.3f));
}

Model herd() {
    Model flock;
    return flock.add(animal(Species::Sheep), at(-0.1f, 0.14f) * facing(4.6f))
        .add(animal(Species::Goat), at(0.1f, -0.14f) * facing(4.8f));
}

Model orchard() {
    Model grove;
    grove.add(olive_tree(1)).add(lot_of(GOOD_GRAPES), at(0.15f, 0.55f) * scaled(1.6f));
    return grove.add(lot_of(GOOD_OLIVES), at(0.55f, 0.1f) * scaled(1.6f));
}

template <GoodType... goods>
Model wares() {
    Model row;
    float along = 0;
    for (const GoodType good : {goods...}) {
        row.add(lot_of(good), at(along, -along));
        along += 0.19f;
    }
    return row;
}

Model stores() {
    Model yard;
    shed(yard, {0, 0, 1.1f, 0.6f}, 0.5f, Axis::X, roof_tiles());
    return yard.add(pile_of(GOOD_OIL, 3), at(0.25f, 0.8f))
        .add(pile_of(GOOD_TIMBER, 3), at(0.85f, 0.8f))
        .add(crate(), at(1.25f, 0.3f));
}

Model trader() { return ship(galley(kTerracotta)).placed(facing(2) * scaled(1, 0.7f, 1)); }

Model bridge() {
    Model span;
    span.box({0, -0.3f, 1.8f, 0.8f}, -0.02f, 0, kSeaBlue).box({0, 0, 1.8f, 0.5f}, 0.3f, 0.4f, kLimestone);
    for (float x : {0.f, 0.78f, 1.56f}) span.box({x, 0, x + 0.24f, 0.5f}, 0, 0.3f, kLimestone);
    for (float y : {0.f, 0.45f}) span.box({0, y, 1.8f, y + 0.05f}, 0.4f, 0.5f, kMarble);
    return span;
}

Model shrine() {
    Model sanctuary;
    temple(sanctuary, {0, 0, 2.4f, 1.6f}, 1, Axis::X);
    return sanctuary;
}

// By the icon's number; 0 and 21 are on no button.
const Subject kSubjects[] = {
    {VacantLot},
    {HouseHomestead},
    modelled(villa),
    {WheatCrop, 5},
    modelled(orchard),
    modelled(herd),
    modelled(wares<GOOD_FISH, GOOD_GAME>),
    modelled(wares<GOOD_TIMBER, GOOD_MARBLE>),
    modelled(wares<GOOD_OIL, GOOD_WINE>),
    {ConstructionGuild},
    {Granary},
    modelled(stores),
    {FoodStall},
    modelled(trader),
    {MaintenanceOffice},
    {Fountain},
    {Guardpost},
    {Infirmary},
    {PalaceHallLowerLeft},
    {TaxOffice},
    modelled(bridge),
    {College},
    {Podium},
    {Gymnasium},
    {Theatre},
    {StadiumUpperLeft},
    modelled(shrine),
    {HeroesHall},
    {Tower},
    {Armory},
    {Gardens, 4},
    {Recreation, 1},
    {Commemoratives, 1},
};

// Buildings are shown a little larger than fits: the corners of their ground can be spared.
Image picture_of(const Gallery& gallery, const Subject& subject) {
    if (subject.model) return fitted_picture(subject.model(), kWidth - 8, kHeight - 7, {.elevation = 22});
    const Image whole = (*gallery.painter_of(subject.group, {}))(subject.image).image;
    return whole.cropped(whole.bounds()).fitted(kWidth + 8, kHeight + 2).cropped({6, 0, kWidth - 4, kHeight - 4});
}

Image build_button(const Image& picture, ButtonState state) {
    const float light = state == ButtonState::Normal ? 1 : 1.12f;
    Canvas sky(kWidth, kHeight);
    sky.rect(0, 0, kWidth, kHeight).fill({rgb(0x5CA4DC) * light, rgb(0xE4F0E8)});
    sky.rect(0, 26, kWidth, kHeight).fill({rgb(0x9CB060) * light, kLeaf * light});
    Canvas frame(kWidth, kHeight);
    const Colour rim = state == ButtonState::Pressed ? rgb(0xE04820)
                       : state == ButtonState::Hover ? rgb(0xFFE890)
                                                     : kBronze * 1.15f;
    frame.rect(1.5f, 1.5f, kWidth - 3, kHeight - 3)
        .stroke(kPanelEdge, 3)
        .stroke(rim, state == ButtonState::Normal ? 1 : 2.4f);
    return centred_on(centred_on(sky.image(), picture), frame.image());
}

}  // namespace

void paint_build_buttons(Gallery& gallery) {
    gallery.paint(BuildButtons, [&gallery](int index) {
        return plain(
            build_button(picture_of(gallery, kSubjects[index / kLooks]), static_cast<ButtonState>(index % kLooks)));
    });
}

}  // namespace art
