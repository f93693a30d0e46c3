#include "content/art/painters.h"

// The minimap has two pixels for a tile. The game reads its colours from these images, so they are stored plain.
namespace art {
namespace {

constexpr int kSizes = 5;

Sprite diamond(int tiles, Colour colour) {
    return plain(Image::from(2 * tiles, 2 * tiles - 1, [&](int x, int y) {
        const int inset = std::abs(y - (tiles - 1));
        if (x < inset || x >= 2 * tiles - inset) return Pixel{};
        return Pixel{colour * (y > tiles - 1 && x >= tiles ? 0.8f : 1), 1};
    }));
}

Sprite dot(Colour colour) { return plain(Image(2, 1, {colour, 1})); }

Sprite lava_or_desirability(int index) {
    constexpr int kLavaShades = 8;
    if (index < kLavaShades) return dot(mix(rgb(0xF87020), rgb(0x302020), index / (kLavaShades - 1.f)));
    const float worth = (index - kLavaShades) / kSizes / 9.f;
    return dot(mix(mix(rgb(0xC8382C), rgb(0xE8D060), worth * 2.5f), rgb(0x2C8444), (worth - 0.4f) / 0.6f));
}

}  // namespace

void paint_minimap(Gallery& gallery) {
    using enum ImageGroup;
    constexpr std::pair<ImageGroup, unsigned> kBuildings[] = {
        {MinimapTemple, 0xFFF4C0},       {MinimapCulture, 0xA878E0},        {MinimapHygiene, 0x60D8E8},
        {MinimapDistribution, 0xF09830}, {MinimapIndustry, 0x5C3C24},       {MinimapFood, 0xD0D848},
        {MinimapEliteHouse, 0xF898B8},   {MinimapAdministration, 0x883090}, {MinimapHouse, 0xD05830},
        {MinimapAesthetics, 0x88E8A0},   {MinimapMilitary, 0x788498},       {MinimapRoad, 0xF0E8D4},
    };
    for (const auto& kind : kBuildings)
        gallery.paint(kind.first, [=](int index) { return diamond(index + 1, rgb(kind.second)); });

    struct Shades {
        ImageGroup group;
        unsigned first;
        unsigned last;
    };
    constexpr Shades kLand[] = {
        {MinimapGround, 0xB8AC68, 0xACA460},     {MinimapScrub, 0xA8A85C, 0x88A04C},
        {MinimapMeadow, 0x94AC58, 0x68A044},     {MinimapTrees, 0x306030, 0x4C7848},
        {MinimapBeach, 0xE4D09C, 0xD8C48C},      {MinimapWater, 0x38A0C0, 0x3098B8},
        {MinimapDeepWater, 0x206CAC, 0x1C64A4},  {MinimapRock, 0x989488, 0x7C7870},
        {MinimapCliff, 0x907858, 0x786448},      {MinimapCopper, 0xD07838, 0x48A888},
        {MinimapSilver, 0xE0E8F0, 0x9098A8},     {MinimapQuarry, 0xF8F4EC, 0xB8B4AC},
        {MinimapBackground, 0x30241C, 0x30241C}, {MinimapGod, 0xFFE020, 0xFFE020},
        {MinimapMonster, 0xFF2020, 0xFF2020},    {MinimapHero, 0xFFFFFF, 0xFFFFFF},
    };
    for (const Shades& shades : kLand) {
        const float steps = std::max(layout_of(shades.group).images - 1.f, 1.f);
        gallery.paint(shades.group,
                      [=](int index) { return dot(mix(rgb(shades.first), rgb(shades.last), index / steps)); });
    }
    gallery.paint(MinimapLava, lava_or_desirability);
    gallery.paint(MinimapPalette, [](int index) {
        constexpr unsigned kGrey = 0x909090;
        constexpr unsigned kRuns[] = {kGrey, 0x38C040, 0xE03028, kGrey,    0xFFFFFF, kGrey, kGrey,
                                      kGrey, kGrey,    kGrey,    0x58B048, 0xECE8DC, kGrey};
        return diamond(index % kSizes + 1, rgb(kRuns[index / kSizes]));
    });
}

}  // namespace art
