#include "content/art/buildings/site.h"
#include "content/art/figures/motion.h"
#include "content/art/interface/buttons.h"
#include "content/art/interface/stonework.h"
#include "content/art/kit/canvas.h"
#include "content/art/modeller/animals.h"
#include "content/art/painters.h"

// What the overlays and the editor show on the map.
namespace art {
namespace {

using namespace orvo;
using enum Emblem;

constexpr int kIconSize = 22;

void paint_needs(Gallery& gallery, ImageGroup group, std::optional<Colour> behind) {
    gallery.paint(group, [=](int index) {
        constexpr GoodType kNeeds[] = {GOOD_FLEECE, GOOD_ARMOUR, GOOD_ANY_FOOD, GOOD_OIL, GOOD_WINE, GOOD_HORSES};
        Canvas plate(kIconSize, kIconSize);
        if (behind) plate.rect(0, 0, kIconSize, kIconSize, 4).fill(*behind);
        return blended(centred_on(plate.image(), good_emblem(kNeeds[index], kIconSize - 2)));
    });
}

// A thing, and what is wrong with it.
Sprite problem(int index) {
    constexpr std::pair<Emblem, std::optional<Emblem>> kProblems[] = {
        {House, ArrowDown}, {House, Question}, {Spears, {}}, {House, Warning}, {Flame, {}},     {Crack, {}},
        {Person, Cross},    {Person, Warning}, {Ban, {}},    {Sack, Cross},    {Temple, Cross}, {Cart, Question},
    };
    Image icon = emblem(kProblems[index].first, kIconSize);
    if (kProblems[index].second) icon.draw(emblem(*kProblems[index].second, 14), {9, 9});
    return blended(icon);
}

// A capital, a length of shaft and a foot, in each colour.
Sprite column_piece(int index) {
    constexpr Colour kColours[] = {kGold, rgb(0xF0E060), rgb(0xF08C30), rgb(0xD83428), rgb(0x3C90E0)};
    constexpr float kShaft = 24;
    constexpr Point kSizes[] = {{48, 24}, {24, 10}, {40, 28}};
    const Point size = kSizes[index % 3];
    const Colour colour = kColours[index / 3];
    Image piece = Image::from(size.x, size.y, [&](int x, int y) {
        const float across = (x + 0.5f - size.x / 2.f) / (kShaft / 2);
        const bool on_shaft = std::abs(across) < 1 && (index % 3 == 0 ? y > 10 : index % 3 == 1 || y < 16);
        return on_shaft ? Pixel{colour * ((0.92f - 0.2f * across) * (x % 4 == 0 ? 0.86f : 1)), 1} : Pixel{};
    });
    if (index % 3 == 1) return cutout(piece);
    Canvas slab(size.x, size.y);
    const Vec2 middle{size.x / 2.f, index % 3 == 0 ? 9.f : 15.f};
    for (float drop : {4.f, 0.f})
        slab.polygon({{middle.x - 18, middle.y + drop},
                      {middle.x, middle.y + drop - 9},
                      {middle.x + 18, middle.y + drop},
                      {middle.x, middle.y + drop + 9}})
            .fill(colour * (drop > 0 ? 0.7f : 1.1f));
    Image base = slab.image();
    if (index % 3 == 0) return cutout(centred_on(piece, base));
    return cutout(centred_on(base, piece));
}

Sprite recruit_icon(int index) {
    const Costume hoplite{
        .garment = Garment::Armour, .trim = kSeaBlue, .headwear = Headwear::Helmet, .left_hand = shield(kSeaBlue)};
    if (index == 0) {
        Model stand;
        stand.rod({0.5f, 0.5f, 0}, {0.5f, 0.5f, 1.1f}, 0.02f, kDarkTimber)
            .box({0.2f, 0.52f, 0.8f, 0.53f}, 0.5f, 1.05f, kSeaBlue)
            .add(shield(), at(0.5f, 0.54f, 0.78f));
        return tile_sprite(4, yard(4), stand);
    }
    const Model kShown[] = {lot_of(GOOD_ARMOUR), puppet({}), puppet(hoplite),
                            animal(Species::Horse).add(puppet(hoplite), at(0, 0, 0.2f)), animal(Species::Horse)};
    return blended(fitted_picture(kShown[index - 1].placed(facing(3.8f)), 20, 28, {.elevation = 15}));
}

// The game writes the point's number on the flag and puts its sign above.
Sprite map_flag(int frame) {
    constexpr int kHeight = 48;
    Canvas canvas(28, kHeight);
    const float wave = 1.5f * std::sin(frame * kFullTurn / 8);
    canvas.polygon({{3, 3}, {15, 3 + wave}, {27, 3 - wave}, {27, 22 - wave}, {15, 22 + wave}, {3, 22}})
        .fill(kWhite)
        .stroke(kInk, 1);
    canvas.line({{3, 1}, {3, kHeight}}).stroke(kDarkTimber, 2);
    return cutout(canvas.image(), Point{3, kHeight} + kFigureAnchor);
}

Sprite map_flag_sign(int index) {
    constexpr int kSize = 18;
    const auto beast = [](Species species) {
        return fitted_picture(animal(species).placed(facing(1.4f)), kSize, kSize);
    };
    const Image signs[] = {emblem(Flame, kSize),          emblem(Spears, kSize),
                           emblem(ArrowRight, kSize),     emblem(ArrowLeft, kSize),
                           emblem(Wave, kSize),           centred_on(emblem(Wave, kSize), emblem(ArrowLeft, kSize - 6)),
                           good_emblem(GOOD_FISH, kSize), good_emblem(GOOD_URCHIN, kSize),
                           beast(Species::Wolf),          beast(Species::Boar),
                           emblem(Ship, kSize),           emblem(Skull, kSize)};
    return plain(centred_on(slab(kSize + 4, kSize + 4, kButtonStone), signs[index]));
}

}  // namespace

void paint_status_icons(Gallery& gallery) {
    paint_needs(gallery, ImageGroup::NeedIcon, {});
    paint_needs(gallery, ImageGroup::NeedIconLow, rgb(0xA05848));
    paint_needs(gallery, ImageGroup::NeedIconBlink, rgb(0xF03828));
    gallery.paint(ImageGroup::ProblemIcon, problem);
    paint_emblems(gallery, ImageGroup::MoneyIcon, kIconSize, {Coins});
    paint_emblems(gallery, ImageGroup::TroopsIcon, kIconSize, {Helmet});
    paint_emblems(gallery, ImageGroup::DiseaseIcon, kIconSize, {Skull});
    // A raised slab of warm stone; one with room round its icons has a terracotta line inside its rim, as the
    // windows' border has, but quiet enough for a field of them over a quarter of houses.
    const auto tablet = [&](ImageGroup group, int width, int height) {
        constexpr int kRoomyHeight = 42, kLineInset = 4;
        gallery.paint(group, [=](int) {
            Image face = slab(width, height, kInsetStone);
            if (height < kRoomyHeight) return plain(face);
            const Rect line{kLineInset, kLineInset, width - 2 * kLineInset, height - 2 * kLineInset};
            return plain(Image::from(width, height, [&](int x, int y) {
                const int from_line = std::min({std::abs(x - line.x), std::abs(x - (line.x + line.width - 1)),
                                                std::abs(y - line.y), std::abs(y - (line.y + line.height - 1))});
                const bool inside = line.contains({x, y});
                Pixel pixel = face.get(x, y);
                if (inside && from_line == 0) pixel.colour = mix(pixel.colour, rgb(0xA8482A), 0.8f);
                return pixel;
            }));
        });
    };
    tablet(ImageGroup::OverlayPanelOne, 26, 26);
    tablet(ImageGroup::OverlayPanelHouse, 78, 26);
    tablet(ImageGroup::OverlayPanelThree, 94, 42);
    tablet(ImageGroup::OverlayPanelSix, 172, 42);
    gallery.paint(ImageGroup::OverlayColumn, column_piece);
    gallery.paint(ImageGroup::OverlayCoins, [](int index) {
        Canvas canvas(28, 24);
        for (int coin = 0; coin <= index; ++coin)
            canvas.ellipse({14, 18.f - 4 * coin}, 10, 5).fill({rgb(0xFFF0A0), kGold}).stroke(kDarkTimber, 1);
        return blended(canvas.image());
    });
    gallery.paint(ImageGroup::RecruitBanner, recruit_icon);
    gallery.paint(ImageGroup::MapFlagPole, map_flag);
    gallery.paint(ImageGroup::MapFlagSymbol, map_flag_sign);
}

}  // namespace art
