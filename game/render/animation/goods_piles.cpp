#include "game/render/animation/goods_piles.h"

#include <algorithm>

#include "game/economy/storage/goods_lists.h"
#include "game/render/animation/building_extras.h"
#include "game/shell/base/sprite_groups.h"

namespace orvo {
namespace {

// A pile grows by one image with each load, up to its last.
struct Pile {
    BuildingType type;
    std::int16_t Building::*stock;
    ImageGroup group;
    int last_image;
    Point offset;
};

constexpr Pile kPiles[] = {
    {BUILD_ORCHARD, &Building::goods, ImageGroup::OlivePile, 0, {41, 10}},
    {BUILD_ORCHARD, &Building::second_goods, ImageGroup::GrapePile, 0, {45, 22}},
    {BUILD_SHEEP_FARM, &Building::goods, ImageGroup::FleecePile, 4, {12, -13}},
    {BUILD_GOAT_FARM, &Building::goods, ImageGroup::CheesePile, 4, {43, 16}},
    {BUILD_HUNTING_LODGE, &Building::goods, ImageGroup::GamePile, 4, {63, 7}},
    {BUILD_FOUNDRY, &Building::goods, ImageGroup::MetalPile, 4, {25, -10}},
    {BUILD_TIMBER_MILL, &Building::goods, ImageGroup::TimberPile, 4, {65, 3}},
    {BUILD_WINERY, &Building::goods, ImageGroup::GrapePile, 2, {73, -15}},
    {BUILD_OIL_PRESS, &Building::goods, ImageGroup::OlivePile, 2, {47, 8}},
    {BUILD_SCULPTURE_STUDIO, &Building::goods, ImageGroup::MetalPile, 4, {39, 7}},
    {BUILD_HORSE_RANCH, &Building::goods, ImageGroup::FodderPile, 7, {75, 16}},
    {BUILD_ARMORY, &Building::goods, ImageGroup::MetalPile, 2, {44, 9}},
};

constexpr int kSilverPerImage = 50;
constexpr int kLastSilverImage = 2;
constexpr Point kSilverOffset{85, 3};
constexpr Point kHeroStatueOffset{43, -72};

// By the side that the water is on.
constexpr int kLastWharfImage = 4;
constexpr Point kWharfTimberOffsets[] = {{84, 30}, {7, -6}, {24, 0}, {112, -12}};
constexpr Point kWharfArmourOffsets[] = {{104, 25}, {27, 9}, {44, 15}, {132, 3}};

// By the number of blocks in stock, less one: where they lie, and where the stonecutter works on the last of them.
struct MarbleStep {
    Point blocks;
    Point cutter;
    int direction;
    ImageGroup work;
};

constexpr MarbleStep kMarbleSteps[] = {
    {{43, 9}, {59, 41}, 7, ImageGroup::StonecutterChisel}, {{43, 9}, {63, 50}, 0, ImageGroup::StonecutterChisel},
    {{33, 9}, {55, 45}, 6, ImageGroup::StonecutterChisel}, {{33, 9}, {59, 51}, 7, ImageGroup::StonecutterChisel},
    {{33, 0}, {59, 37}, 7, ImageGroup::StonecutterChisel}, {{33, 0}, {62, 41}, 0, ImageGroup::StonecutterChisel},
    {{33, 0}, {61, 37}, 6, ImageGroup::StonecutterChisel}, {{33, 0}, {63, 51}, 7, ImageGroup::StonecutterPolish},
};
constexpr int kLastMarbleStep = std::size(kMarbleSteps) - 1;
constexpr Point kIdleStonecutterOffset{59, 27};
constexpr int kIdleStonecutterDirection = 3;

constexpr int kUnitsPerHeap = 400;
constexpr int kFreeSpaceSlot = 0;
constexpr Point kGranaryBins[] = {{57, -49}, {77, -56}, {97, -63},  {51, -32},
                                  {71, -39}, {91, -46}, {111, -53}, {131, -60}};
constexpr int kGranaryBinCount = std::size(kGranaryBins);

// By good.
constexpr Slots<Point, kLastFood + 1> kHeapNudges{{{}, {3, 0}, {0, 0}, {3, 1}, {4, -2}, {0, 2}, {4, 2}, {2, 0}}};

// -1 for less than a load.
int stock_step(int stock, int last_step) { return std::clamp(stock / kUnitsPerLoad - 1, -1, last_step); }

void draw_pile(int id, const Pile& pile, Point at) {
    const int step = stock_step(buildings[id].*pile.stock, pile.last_image);
    if (step >= 0) draw_building_extra_image(id, first_image(pile.group) + step, at, pile.offset);
}

void draw_silver(int id, Point at) {
    const int silver = buildings[id].goods;
    if (silver == 0) return;
    const int step = std::clamp(silver / kSilverPerImage - 1, 0, kLastSilverImage);
    draw_building_extra_image(id, first_image(ImageGroup::SilverPile) + step, at, kSilverOffset);
}

void draw_marble(int id, Point at) {
    const int step = stock_step(buildings[id].goods, kLastMarbleStep);
    if (step < 0) return;
    const int image = first_image(ImageGroup::MarbleStock) + kLastMarbleStep - step;
    draw_building_extra_image(id, image, at, kMarbleSteps[step].blocks);
}

void draw_wharf_materials(int id, Point at) {
    const int side = mirrored_view_quarter(buildings[id]);
    const BuildingType type = BUILD_WARSHIP_WHARF;
    draw_pile(id, {type, &Building::goods, ImageGroup::TimberPile, kLastWharfImage, kWharfTimberOffsets[side]}, at);
    draw_pile(id, {type, &Building::second_goods, ImageGroup::ArmourPile, kLastWharfImage, kWharfArmourOffsets[side]},
              at);
}

// Any food at all makes one heap; beyond that only whole heaps count.
int heap_count(int stock) {
    if (stock <= 0 || stock > kGranaryBinCount * kUnitsPerHeap) return 0;
    return std::max(stock / kUnitsPerHeap, 1);
}

}  // namespace

void draw_building_stock(int building_id, Point at) {
    const Building& building = buildings[building_id];
    switch (building.type) {
        case BUILD_MINT: return draw_silver(building_id, at);
        case BUILD_STONECUTTER_WORKHOUSE: return draw_marble(building_id, at);
        case BUILD_WARSHIP_WHARF: return draw_wharf_materials(building_id, at);
        case BUILD_HEROES_HALL: {
            const int statue = first_image(ImageGroup::HeroHallStatue) + building.sub_type;
            return draw_building_extra_image(building_id, statue, at, kHeroStatueOffset);
        }
        default:
            for (const Pile& pile : kPiles) {
                if (pile.type == building.type) draw_pile(building_id, pile, at);
            }
    }
}

std::vector<GoodType> granary_heaps(const Building& granary) {
    std::vector<GoodType> heaps;
    std::size_t end_of_fullest = 0;  // just after the heaps of the food with most left over
    int most_left_over = 0;
    GoodType fullest = GOOD_NONE;
    for (const GoodType food : city_food_list) {
        const int stock = granary.stock[food];
        heaps.insert(heaps.end(), heap_count(stock), food);
        if (stock % kUnitsPerHeap <= most_left_over) continue;
        most_left_over = stock % kUnitsPerHeap;
        fullest = food;
        end_of_fullest = heaps.size();
    }
    // A full granary should not look as if it had room.
    if (granary.stock[kFreeSpaceSlot] == 0 && fullest != GOOD_NONE && std::ssize(heaps) < kGranaryBinCount) {
        heaps.insert(heaps.begin() + end_of_fullest, fullest);
    }
    heaps.resize(std::min<std::size_t>(heaps.size(), kGranaryBinCount));
    return heaps;
}

void draw_granary_piles(int building_id, Point at) {
    for (int bin = 0; const GoodType food : granary_heaps(buildings[building_id])) {
        const int image = first_image(ImageGroup::GranaryHeap) + food - kFirstFood;
        draw_building_extra_image(building_id, image, at, kGranaryBins[bin++] + kHeapNudges[food]);
    }
}

void draw_stonecutter_work(int building_id, const BuildingFrame& frame) {
    const int marble = buildings[building_id].goods;
    if (marble == 0) {
        const ImageGroup idler = idle_worker_images(building_id);
        draw_fixed_animation(building_id, frame, idler, kIdleStonecutterOffset, kIdleStonecutterDirection);
    } else if (marble >= kUnitsPerLoad) {
        const MarbleStep& step = kMarbleSteps[stock_step(marble, kLastMarbleStep)];
        draw_fixed_animation(building_id, frame, step.work, step.cutter, step.direction);
    }
}

}  // namespace orvo
