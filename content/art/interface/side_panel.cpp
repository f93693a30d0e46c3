#include "content/art/buildings/landmarks.h"
#include "content/art/interface/buttons.h"
#include "content/art/interface/stonework.h"
#include "content/art/kit/canvas.h"
#include "content/art/myth/immortals.h"
#include "content/art/painters.h"

// The frame of the city screen: the top bar, the side panel and its fixed buttons.
namespace art {
namespace {

using enum Emblem;
using Face = std::function<Image()>;

constexpr int kPanelWidth = 186;
constexpr int kPanelHeight = 768;

Image top_bar() {
    constexpr int kBandTop = 30 - kMeanderWidth;
    return Image::from(838, 30, [](int x, int y) {
        if (y >= kBandTop) return Pixel{meander(x, y - kBandTop), 1};
        return Pixel{stone(mix(kButtonStone * 1.03f, kPanelStone, y / 22.f), x, y), 1};
    });
}

// A sanctuary by the sea, in the room that a large screen leaves under the buttons.
Image vignette(int width, int height) {
    Canvas view(width, height);
    view.rect(0, 0, width, height).fill({rgb(0x6CB4E4), rgb(0xFFF4D8)}).circle({30, 28}, 11).fill(rgb(0xFFF8D0));
    view.rect(0, height * 0.5f, width, height).fill({rgb(0x3C94C8), kDeepBlue});
    Model isle;
    isle.lump({1.4f, 1, -0.55f}, {2.3f, 2, 0.62f}, kOchre, 3);
    temple(isle, {0.2f, 0.2f, 2.6f, 1.7f}, 1.1f, Axis::X);
    isle.add(cypress(1), at(0, 2.1f) * scaled(1.3f))
        .add(cypress(2), at(2.7f, -0.2f) * scaled(1.3f))
        .add(olive_tree(3), at(1.3f, 2.4f, -0.1f));
    return centred_on(view.image(), fitted_picture(isle, width - 10, height - 16, {.elevation = 18}), {0, 6});
}

// Under the buttons of a large screen: a statue in a niche, and the picture beside it. When the panel is folded only
// its left edge shows, as far as the niche reaches.
constexpr int kLowerTop = 604;
constexpr int kLowerHeight = 160;
constexpr int kNicheX = 8;
constexpr int kNicheWidth = 54;
constexpr int kPictureX = 64;
constexpr int kPictureWidth = 120;

Image niche(int width, int height) {
    Canvas hollow(width, height);
    hollow.rect(0, 0, width, height).fill({kInsetStone * 0.7f, kInsetStone * 1.05f});
    const Model goddess = statue({.garment = Garment::Robe,
                                  .cloth = kWhitewash,
                                  .headwear = Headwear::Helmet,
                                  .right_hand = spear(),
                                  .left_hand = shield()},
                                 orating(0.2f), 1, metal(kBronze));
    return centred_on(hollow.image(), fitted_picture(goddess, width - 6, height - 8, {.elevation = 10}), {0, 2});
}

Image panel() {
    Image stonework = Image::from(kPanelWidth, kPanelHeight, [](int x, int y) {
        if (x == 0 || x == kPanelWidth - 1) return Pixel{kPanelEdge, 1};
        return Pixel{x < 6 ? mix(rgb(0xA8482A), kGold, x == 3 ? 0.8f : 0) : stone(kPanelStone, x, y), 1};
    });
    stonework.draw(centred_on(framed_slab(kNicheWidth, kLowerHeight), niche(kNicheWidth - 12, kLowerHeight - 16)),
                   {kNicheX, kLowerTop});
    stonework.draw(centred_on(framed_slab(kPictureWidth, kLowerHeight), vignette(kPictureWidth - 16, kLowerHeight - 16)),
                   {kPictureX, kLowerTop});
    return stonework;
}

Image pilaster() {
    return Image::from(16, kPanelHeight, [](int x, int y) {
        return Pixel{x >= 4 && x < 4 + kMeanderWidth ? meander(y, x - 4) : stone(kInsetStone, x, y), 1};
    });
}

// Enamel of deep blue, which turns to gold when it is chosen.
Image overseer_button(ButtonState state, const Image& face) {
    if (state == ButtonState::Disabled) return greyed(overseer_button(ButtonState::Normal, face));
    const bool chosen = state == ButtonState::Pressed;
    const Colour enamel = chosen ? rgb(0xD0602C) : state == ButtonState::Hover ? rgb(0x3C88C8) : rgb(0x235890);
    Canvas plate(44, 40);
    plate.rect(0, 0, 44, 40).fill(kPanelStone).rect(1.5f, 1.5f, 41, 37, 5).fill({enamel * 1.15f, enamel * 0.68f});
    plate.stroke(kPanelEdge, 3).stroke(chosen ? rgb(0xFFE890) : kBronze * 1.15f, 1.6f);
    return centred_on(plate.image(), face);
}

Image garden_sign(int size) {
    Model garden;
    garden.add(cypress(1), at(-0.16f, 0.16f) * scaled(1.2f, 1.2f, 0.75f))
        .add(flowering_bush(2, rgb(0xF070A0)), at(0.3f, 0.25f) * scaled(1.2f));
    garden.add(statue({}, {}, 1.1f), at(0.22f, -0.22f));
    return fitted_picture(garden, size, size, {.elevation = 14});
}

Image jars_sign(int size) {
    Model jars;
    jars.add(amphora(), at(-0.07f, 0.07f)).add(amphora(kSaffron), at(0.07f, -0.07f));
    return fitted_picture(jars, size, size, {.elevation = 14});
}

void paint_overseers(Gallery& gallery) {
    constexpr int kSize = 31;
    const auto sign = [](Emblem which) -> Face { return [=] { return emblem(which, kSize); }; };
    const std::pair<ImageGroup, Face> kFaces[] = {
        {ImageGroup::HousingOverseer, [] { return emblem(House, kSize + 5); }},
        {ImageGroup::FoodOverseer, sign(Wheat)},
        {ImageGroup::IndustryOverseer, sign(Anvil)},
        {ImageGroup::DistributionOverseer, [] { return jars_sign(kSize); }},
        {ImageGroup::HygieneOverseer, sign(Drop)},
        {ImageGroup::AdministrationOverseer, sign(Scales)},
        {ImageGroup::CultureOverseer, sign(Mask)},
        {ImageGroup::MythologyOverseer, sign(Thunderbolt)},
        {ImageGroup::MilitaryOverseer, sign(Helmet)},
        {ImageGroup::AestheticsOverseer, [] { return garden_sign(kSize); }},
        {ImageGroup::OverviewOverseer, sign(Eye)},
    };
    for (const auto& [group, face] : kFaces) {
        gallery.paint(group, [face = face](int state) {
            return plain(overseer_button(static_cast<ButtonState>(state), face()));
        });
    }
}

void paint_button(Gallery& gallery, ImageGroup group, int width, int height, Face face) {
    gallery.paint(
        group, [=](int state) { return plain(stone_button(width, height, static_cast<ButtonState>(state), face())); });
}

Image road_sign() {
    Canvas sign(29, 29);
    sign.rect(0, 0, 29, 29, 3).fill({kOlive, kLeaf});
    sign.polygon({{11, 0}, {18, 0}, {27, 29}, {2, 29}}).fill({kLimestone, kMarble}).stroke(kDarkTimber, 1);
    for (float y : {4.f, 9.f, 15.f, 22.f}) {
        const float half = 3.5f + 0.31f * y;
        sign.line({{14.5f - half, y}, {14.5f + half, y}}).stroke(kGreyStone, 0.8f);
        for (float across : {-0.35f, 0.35f})
            sign.line({{14.5f + half * across, y}, {14.5f + half * across * 1.1f, y + 3}}).stroke(kGreyStone, 0.7f);
    }
    return sign.image();
}

// An arrow each way round, and between them a compass that points north.
Image rotation_button(int index) {
    constexpr int kThirdOfLook[] = {-1, 1, 0, 2, 1, 0, 2, -1};
    const int look = index % 8;
    Canvas compass(21, 21);
    compass.place({10.5f, 10.5f}, 1, 45.f + 90.f * (index / 8));
    compass.circle({}, 9).fill(kWhite).stroke(kBronze, 1.6f);
    compass.polygon({{0, -8}, {3, 0}, {-3, 0}}).fill(kCrimson).polygon({{0, 8}, {3, 0}, {-3, 0}}).fill(kDeepBlue);
    const Image faces[] = {emblem(Undo, 17), compass.image(), emblem(Undo, 17).mirrored()};
    Image button(69, 33);
    for (int third = 0; third < 3; ++third) {
        const ButtonState state = third != kThirdOfLook[look] ? ButtonState::Normal
                                  : look < 4                  ? ButtonState::Hover
                                                              : ButtonState::Pressed;
        button.draw(stone_button(23, 33, state, faces[third]), {23 * third, 0});
    }
    return button;
}

// Boulders tumbling down a slope.
Image landslide_sign(int size) {
    const float unit = size / 24.f;
    Canvas sign(size, size);
    sign.polygon({{1 * unit, 23 * unit}, {1 * unit, 5 * unit}, {23 * unit, 23 * unit}})
        .fill({kTimber, kDarkTimber})
        .stroke(kInk, 0.9f);
    for (const auto& [x, y, radius] : {std::tuple{9.f, 9.f, 3.2f}, {15.f, 14.5f, 3.6f}, {20.5f, 19.5f, 2.6f}})
        sign.circle({x * unit, y * unit}, radius * unit).fill({kGreyStone * 1.2f, kGreyStone * 0.75f}).stroke(kInk, 0.8f);
    return sign.image();
}

void paint_alerts(Gallery& gallery) {
    const auto alert = [&](ImageGroup group, Emblem sign, Colour ground) {
        paint_button(gallery, group, 33, 33, [=] {
            const Image sign_image = group == ImageGroup::AlertLandslide ? landslide_sign(24) : emblem(sign, 24);
            Image face = centred_on(Canvas(29, 29).rect(0, 0, 29, 29, 3).fill({ground, ground * 0.7f}).image(),
                                    sign_image);
            // A building that falls in: its house, split by the crack of the earthquake's sign.
            if (group == ImageGroup::AlertCollapse) face.draw(emblem(Crack, 16), {13, 1});
            return face;
        });
    };
    constexpr Colour kDanger = rgb(0xF0A080), kNews = rgb(0x9CD0F0);
    const std::pair<Emblem, Colour> kKinds[] = {
        {Flame, kSaffron}, {Crack, kMudBrick},      {Wave, kWhite},         {ArrowDown, kMudBrick}, {Flame, kInk},  // the landslide's sign is drawn apart
        {House, kDanger},  {Barrier, kDanger},      {Person, kDanger},      {Skull, kDanger},       {Spears, kDanger},
        {Eye, kCrimson},   {Thunderbolt, kCrimson}, {Thunderbolt, kSeaBlue}};
    for (int kind = 0; kind < std::ssize(kKinds); ++kind)
        alert(ImageGroup::AlertFire + kind, kKinds[kind].first, kKinds[kind].second);
    alert(ImageGroup::AlertHero, Helmet, kNews);
    alert(ImageGroup::AlertEventPlace, Star, kNews);
    gallery.paint(ImageGroup::NoAlert, [](int) {
        Canvas boss(17, 17);
        boss.circle({8.5f, 8.5f}, 7)
            .stroke(Paint(kPanelEdge, 0.25f), 1)
            .circle({8.5f, 8.5f}, 2.5f)
            .fill(Paint(kPanelEdge, 0.25f));
        return plain(centred_on(slab(33, 33, kInsetStone, Relief::Sunk), boss.image()));
    });
}

Sprite laurel_sprig(int right) {
    Canvas sprig(31, 22);
    sprig.line({{2, 10.5f}, {26, 10.5f}}).stroke(kCypress, 1);
    for (float x : {5.f, 11.f, 17.f, 23.f}) {
        for (float side : {-1.f, 1.f}) {
            sprig.place({x, 10.5f}, 1, 35 * side);
            sprig.ellipse({4, 0}, 4, 1.7f).fill({kOlive, kLeaf}).stroke(kCypress, 0.5f);
        }
    }
    return blended(right ? sprig.image().mirrored() : sprig.image());
}

Sprite god_icon(int god) {
    constexpr int kStatueOfGod[] = {0, 1, 3, 6, 5, 7, 9, 10, 4, 8, 11, 2};
    const Image figure =
        fitted_picture(puppet(god_costume(kStatueOfGod[god])).placed(facing(3)), 44, 44, {.elevation = 10});
    return blended(centred_on(Canvas(22, 22).circle({11, 11}, 10.5f).fill({rgb(0xC8E8FF), kPoolBlue}).image(),
                              figure.cropped({11, 0, 22, 22})));
}

void paint_small_icons(Gallery& gallery) {
    gallery.paint(ImageGroup::PopupEndCap, laurel_sprig);
    gallery.paint(ImageGroup::GodIcon, god_icon);
    gallery.paint(ImageGroup::TreasuryIcon, [](int) {
        Canvas coin(16, 22);
        coin.circle({7.5f, 11}, 6.5f)
            .fill({rgb(0xFFF0A0), kSaffron})
            .stroke(kDarkTimber, 1)
            .circle({7.5f, 11}, 3.6f)
            .stroke(kBronze, 1);
        return blended(coin.image());
    });
    gallery.paint(ImageGroup::PopulationIcon, [](int) {
        Canvas citizen(16, 22);
        citizen.arc({7.5f, 18}, 6.5f, 180, 360)
            .fill({kSeaBlue, kDeepBlue})
            .circle({7.5f, 7.5f}, 3.6f)
            .fill(kSkin)
            .stroke(kDarkTimber, 0.9f);
        return blended(citizen.image());
    });
    gallery.paint(ImageGroup::ForceIcons, [&gallery](int index) {
        if (index < 2) return blended(emblem(index == 0 ? Helmet : Ship, 14));
        return blended((*gallery.painter_of(ImageGroup::Tower, {}))(0).image.fitted(14, 14));
    });
    gallery.paint(ImageGroup::UnitTiles, [&gallery](int index) {
        return plain(
            centred_on(slab(24, 17, kButtonStone), (*gallery.painter_of(ImageGroup::UnitIcons, {}))(index).image));
    });
}

}  // namespace

void paint_side_panel(Gallery& gallery) {
    gallery.paint(ImageGroup::TopBar, [](int) { return plain(top_bar()); });
    gallery.paint(ImageGroup::CitySidePanel, [](int) { return plain(panel()); });
    gallery.paint(ImageGroup::PanelEdgeStrip, [](int) { return plain(pilaster()); });
    gallery.paint(ImageGroup::RotationButton, [](int index) { return plain(rotation_button(index)); });
    paint_overseers(gallery);
    paint_alerts(gallery);
    paint_small_icons(gallery);
    paint_button(gallery, ImageGroup::RoadButton, 35, 37, road_sign);
    paint_button(gallery, ImageGroup::WorldMapButton, 69, 33, [] {
        Image face(60, 28);
        face.draw(emblem(Chart, 30), {0, -1});
        face.draw(emblem(Ship, 28), {31, 0});
        return face;
    });
    paint_button(gallery, ImageGroup::AutoDefenceButton, 18, 26, [] {
        return centred_on(Image(14, 22, {kCrimson, 1}), emblem(Helmet, 14));
    });
    paint_buttons(gallery, ImageGroup::ManualDefenceButton, {{18, 26, Hand}});
    paint_buttons(gallery, ImageGroup::RoadblockButton, {{32, 37, Barrier}});
    paint_buttons(gallery, ImageGroup::ClearButton, {{32, 37, Spade}});
    paint_buttons(gallery, ImageGroup::UndoButton, {{35, 37, Undo}});
    paint_buttons(gallery, ImageGroup::ReportTab, {{61, 25, Scroll}});
    paint_buttons(gallery, ImageGroup::MinimapTab, {{61, 25, Chart}});
    paint_buttons(gallery, ImageGroup::AdvisorButton, {{18, 18, Lens}});
    paint_buttons(gallery, ImageGroup::MessageLogButton, {{33, 33, Scroll}});
    paint_buttons(gallery, ImageGroup::BriefingButton, {{33, 33, Wreath}});
    paint_buttons(gallery, ImageGroup::PanelStripButtons, {{88, 15}, {130, 18}});
}

}  // namespace art
