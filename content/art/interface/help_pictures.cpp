// The pictures of the help pages, made of the game's own sprites, and the small pieces of the message windows.

#include <algorithm>
#include <cmath>

#include "content/art/interface/buttons.h"
#include "content/art/interface/stonework.h"
#include "content/art/modeller/animals.h"
#include "content/art/modeller/sprites.h"
#include "content/art/myth/immortals.h"
#include "content/art/painters.h"

namespace art {
namespace {

using enum ImageGroup;

constexpr int kPageWidth = 112;
constexpr int kPageHeight = 80;
constexpr int kStripWidth = 400;
constexpr int kRim = 4;
constexpr float kTowardsViewer = 3.4f;
constexpr int kWalkerFacingViewer = 3;

// Something to show, made to fit a width and a height.
using Subject = std::function<Image(const Gallery&, int width, int height)>;

Image image_of(const Gallery& gallery, ImageGroup group, int index = 0, std::string_view set = {}) {
    const Painter& painter = *gallery.painter_of(group, set);
    const Sprite sprite = painter(index);
    return sprite.kind == SpriteKind::Mirror ? painter(index + sprite.mirror_of).image.mirrored() : sprite.image;
}

Subject of(ImageGroup group, int index = 0, std::string_view set = {}) {
    return [=](const Gallery& gallery, int width, int height) {
        const Image image = image_of(gallery, group, index, set);
        return image.cropped(image.bounds()).fitted(width, height);
    };
}

Subject of(Emblem sign) {
    return [=](const Gallery&, int width, int height) { return emblem(sign, std::min(width, height) * 5 / 6); };
}

Subject modelled(std::function<Model()> model, float direction = kTowardsViewer) {
    return [=](const Gallery&, int width, int height) {
        return fitted_picture(model().placed(facing(direction)), width, height, {.elevation = 14});
    };
}

Subject god(int statue) {
    return modelled([=] { return puppet(god_costume(statue), orating(0.3f)); });
}
Subject hero(int kind) {
    return modelled([=] { return puppet(hero_costume(kind), thrusting(0.2f)); });
}
Subject beast(Species species) {
    return modelled([=] { return animal(species); }, 2.2f);
}
Subject walker(ImageGroup group) { return of(group, kWalkerFacingViewer); }

Subject good(orvo::GoodType type) {
    return [=](const Gallery&, int width, int height) { return good_emblem(type, std::min(width, height) * 4 / 5); };
}

Subject arrow() {
    return [](const Gallery&, int, int) { return emblem(Emblem::ArrowRight, 18); };
}

// Side by side, with an arrow between each and the next if they form a chain.
Subject row(std::vector<Subject> subjects, bool chain = false) {
    return [=](const Gallery& gallery, int width, int height) {
        const int count = static_cast<int>(subjects.size());
        const int gap = chain ? 20 : 0;
        const int room = (width - gap * (count - 1)) / count;
        Image all(width, height);
        for (int place = 0; place < count; ++place) {
            const int x = place * (room + gap);
            all.draw(centred_on(Image(room, height), subjects[place](gallery, room, height)), {x, 0});
            if (chain && place > 0) all.draw(centred_on(Image(gap, height), arrow()(gallery, 0, 0)), {x - gap, 0});
        }
        return all;
    };
}

// A loop of street lined with houses, with its services, and a roadblock where it meets the main road.
Image housing_loop(const Gallery& gallery, int width, int height) {
    struct Lot {
        int x, y, side;
        ImageGroup group;
    };
    std::vector<Lot> lots = {{0, 3, 2, Fountain}, {0, 5, 2, MaintenanceOffice}, {12, 5, 1, Roadblock}};
    for (int x = 3; x < 11; x += 2) {
        for (const int y : {0, 3, 5}) lots.push_back({x, y, 2, (x + y) % 3 ? HouseHomestead : HouseHovel});
    }
    const auto is_road = [](int x, int y) {
        const bool on_loop = x >= 2 && x <= 11 && y >= 2 && y <= 7 && (x == 2 || x == 11 || y == 2 || y == 7);
        return on_loop || (y == 5 && x >= 12 && x <= 14) || (x == 14 && y >= 0 && y <= 8);
    };
    const Point origin = {10 * kTileStepX, 60};
    Image town = Image::from(27 * kTileStepX, 27 * kTileStepY + origin.y, [&](int px, int py) {
        const float across = static_cast<float>(px - origin.x) / kTileStepX;
        const float down = static_cast<float>(py - origin.y) / kTileStepY;
        const int x = static_cast<int>(std::floor((down + across) / 2));
        const int y = static_cast<int>(std::floor((down - across) / 2));
        if (x < 0 || y < 0 || x > 15 || y > 8) return Pixel{};
        return Pixel{stone(is_road(x, y) ? rgb(0xC0A070) : rgb(0x8FA050), px, py), 1};
    });
    std::ranges::sort(lots, {}, [](const Lot& lot) { return std::pair(lot.x + lot.y + lot.side, lot.x); });
    for (const Lot& lot : lots) {
        const Image image = image_of(gallery, lot.group);
        town.draw(image, origin + Point{(lot.x - lot.y) * kTileStepX - image.width() / 2,
                                        (lot.x + lot.y + 2 * lot.side) * kTileStepY - image.height()});
    }
    return town.cropped(town.bounds()).fitted(width, height);
}

struct HelpPicture {
    int number;
    Subject subject;
    int width = kPageWidth;
    int height = kPageHeight;
};

std::vector<HelpPicture> help_pictures() {
    using namespace orvo;
    using enum Emblem;
    const Subject temple = of(ImageGroup::Temple, 0, "Orvo_Sanctuary3");
    const Subject hoplites = row({walker(HopliteWalk), walker(HopliteWalk), walker(HopliteWalk)});
    const Subject townsfolk = row({walker(WaterbearerWalk), walker(PeddlerWalk), walker(PhilosopherWalk)});
    const Subject hydra = modelled([] { return monster({.rear = 0.6f}); }, 2.6f);
    // clang-format off
    return {
        {1, of(Scroll)}, {2, of(Gymnasium)}, {3, row({god(1), god(0), god(4)})},
        {4, row({walker(ShearerWalk), beast(Species::Sheep)})}, {5, housing_loop},
        {6, of(HouseTenement)}, {7, of(EliteManor)}, {8, of(FoodStall)}, {9, of(Granary)},
        {10, row({of(Storehouse), good(GOOD_OIL)})}, {11, of(Cart)}, {12, of(TradeShipSail, 2)}, {13, of(College)},
        {14, of(DramaSchool)}, {15, of(Gymnasium)},
        {16, row({walker(CompetitorWalk), walker(AthleteWalk), walker(CompetitorWalk)})},
        {17, of(Podium)}, {18, of(Theatre)}, {20, of(Recreation, 1)}, {22, of(Commemoratives)},
        {23, of(Roadblock)}, {24, of(PalaceHallUpperLeft)}, {25, of(MaintenanceOffice)}, {26, of(TaxOffice)},
        {27, of(Guardpost)}, {28, of(Bridge)}, {29, row({of(Farm), good(GOOD_WHEAT)})},
        {30, row({of(Grapevine, 5), of(OliveTree, 5)})}, {31, of(Tower)}, {32, of(WarshipWharf)}, {33, of(Armory)},
        {34, of(HorseRanch)}, {35, of(SheepFarm)}, {36, of(GoatFarm)}, {38, of(FishingWharf)}, {39, of(UrchinQuay)},
        {40, of(HuntingLodge)}, {41, of(ConstructionGuild)}, {42, of(Mint)}, {43, of(Stonecutter)}, {44, of(Foundry)},
        {45, of(TimberMill)}, {46, of(Winery)}, {47, of(OilPress)}, {48, of(SculptureStudio)}, {49, of(Fountain)},
        {50, of(Infirmary)},
        // The gods, by the numbers of their statues, and the heroes.
        {51, god(9)}, {52, god(6)}, {53, god(7)}, {54, god(5)}, {55, god(4)}, {56, god(3)}, {57, god(11)},
        {58, god(2)}, {59, god(8)}, {60, god(10)}, {61, god(1)}, {62, god(0)},
        {63, hero(0)}, {64, hero(1)}, {65, hero(2)}, {66, hero(3)}, {67, hero(4)}, {68, hero(5)},
        // The side panel.
        {75, of(Eye)}, {76, of(HouseTownhouse)}, {77, row({good(GOOD_WHEAT), good(GOOD_FISH)})}, {78, of(Foundry)},
        {79, of(Granary)}, {80, of(Fountain)}, {81, of(Coins)}, {82, of(Theatre)}, {83, temple}, {84, of(Spears)},
        {85, of(Recreation, 3)}, {86, of(Hand)}, {87, of(Scroll)}, {88, of(Ship)}, {90, of(Star)},
        {97, of(Flame)}, {98, of(Skull)}, {99, of(Spears)}, {100, god(kHermes)},
        // Figures and land.
        {91, townsfolk}, {92, hydra}, {93, row({god(3), god(6)})}, {94, row({hero(1), hero(0)})},
        {95, row({beast(Species::Sheep), beast(Species::Goat)})}, {96, of(Helmet)}, {101, beast(Species::Wolf)},
        {102, beast(Species::Boar)}, {103, of(TriremeSail, 2)},
        {104, row({walker(RabbleWalk), walker(RabbleWalk), walker(RabbleWalk)})}, {105, hoplites},
        {106, row({walker(HorsemanWalk), walker(HorsemanWalk)})}, {113, row({of(OliveTree, 4), good(GOOD_MARBLE)})},
        // The guide's chapters, and their illustrations.
        {114, of(HouseHovel)}, {115, townsfolk}, {116, of(HouseApartment)}, {117, of(Coins)},
        {118, of(TradeShipSail, 2)}, {119, temple}, {120, hoplites}, {121, of(Hand)}, {122, of(Warning)},
        {123, row({of(HouseHut), of(HouseShack), of(HouseHovel), of(HouseHomestead), of(HouseTenement),
                   of(HouseApartment), of(HouseTownhouse)}), kStripWidth, 64},
        {124, row({of(EliteResidence), of(EliteMansion), of(EliteManor), of(EliteEstate)}), kStripWidth, 80},
        {125, row({of(Farm), of(Granary), of(FoodStall), of(HouseHomestead)}, true), kStripWidth, 80},
        {126, housing_loop, kStripWidth, 208},
        {127, row({of(Stonecutter), good(GOOD_MARBLE), of(ConstructionGuild), temple}, true), kStripWidth, 80},
        {128, row({of(TaxOffice), of(TradeShipSail, 2), of(Mint)}), kStripWidth, 80},
        {129, row({god(0), temple}), 144, 112}, {130, temple, 144, 112},
    };
    // clang-format on
}

// The subject under a pale sky, in a thin frame.
Image framed(const Gallery& gallery, const HelpPicture& picture) {
    const int width = picture.width;
    const int height = picture.height;
    const Image backdrop = Image::from(width, height, [=](int x, int y) {
        const int edge = std::min({x, y, width - 1 - x, height - 1 - y});
        if (edge < 2) return Pixel{edge == 0 ? kPanelEdge : kSaffron, 1};
        return Pixel{mix(rgb(0x8FBBDD), rgb(0xF4EBD0), static_cast<float>(y) / height), 1};
    });
    return centred_on(backdrop, picture.subject(gallery, width - 2 * kRim, height - 2 * kRim));
}

// A rolled letter with a seal on its band, or the same unrolled.
Image letter(Colour seal, bool open) {
    return Image::from(24, 18, [=](int x, int y) {
        const Rect sheet = open ? Rect{4, 0, 16, 18} : Rect{0, 4, 24, 9};
        const Point wax = open ? Point{15, 13} : Point{12, 9};
        const int from_wax = (x - wax.x) * (x - wax.x) + (y - wax.y) * (y - wax.y);
        if (from_wax <= (open ? 5 : 17)) return Pixel{seal, 1};
        if (!sheet.contains({x, y})) return Pixel{};
        if (!Rect{sheet.x + 1, sheet.y + 1, sheet.width - 2, sheet.height - 2}.contains({x, y})) {
            return Pixel{kPanelEdge, 1};
        }
        const bool shaded = open ? y % 3 == 1 && y > 2 && y < 12 && x > 6 && x < 17 : y > 9 || x == 3 || x == 20;
        return Pixel{shaded ? rgb(0xB09868) : rgb(0xFFF8E4), 1};
    });
}

}  // namespace

void paint_help_pictures(Gallery& gallery) {
    gallery.paint(MessagePictures, [&gallery, pictures = help_pictures()](int index) {
        const auto picture = std::ranges::find(pictures, index + 1, &HelpPicture::number);
        return picture == pictures.end() ? blank() : plain(framed(gallery, *picture));
    });
    gallery.paint(MessageLetters, [](int index) {
        constexpr Colour kSeals[] = {rgb(0x2A5A9C), rgb(0xC02818), rgb(0xD8A020)};
        return cutout(letter(kSeals[index / 2], index % 2 != 0));
    });
    paint_buttons(gallery, BackButton,
                  {{31, 20, Emblem::ArrowUp}, {31, 20, Emblem::ArrowRight}, {31, 20, Emblem::ArrowLeft}});
    paint_buttons(gallery, LocateButton, {{27, 27, Emblem::Eye}});
}

}  // namespace art
