#include "game/economy/building.h"
#include "game/economy/models.h"
#include "game/economy/storage/goods_lists.h"
#include "game/map/grids.h"
#include "game/render/city/overlay.h"
#include "game/shell/base/sprite_groups.h"
#include "game/ui/overlays/building_problems.h"
#include "game/ui/overlays/standard_overlay.h"
#include "tests/support/city_test.h"

namespace orvo {
namespace {

class OverlayTest : public CityTest {
protected:
    Building& place(BuildingType type) {
        grids.building_id[tile] = 1;
        Building& building = buildings[1] = {};
        building.state = BuildingState::InUse;
        building.type = type;
        building.is_house = is_house_type(type);
        return building;
    }

    std::optional<std::string> tooltip(OverlayId id) const { return overlay_table(id).tooltip(tile); }

    const int tile = 100 * kGridSide + 100;
};

TEST_F(OverlayTest, TooltipsChangeAtTheEdgesOfTheirBands) {
    struct Case {
        OverlayId overlay;
        int value;
        int text;
    };
    using enum OverlayId;
    for (const Case& c : {Case{Water, 0, 18},
                          {Water, 16, 21},
                          {Water, 17, 20},
                          {Water, 80, 19},
                          {Crime, -4, 41},
                          {Crime, 79, 45},
                          {Crime, 80, 46},
                          {Culture, -1, 50},
                          {Culture, 9, 51},
                          {Culture, 90, 60},
                          {Drama, 19, 71},
                          {Drama, 80, 70},
                          {Athletics, 20, 76},
                          {Risk, 100, 28},
                          {Risk, 101, 29},
                          {Desirability, -11, 91},
                          {Desirability, -10, 92},
                          {Desirability, 70, 95}}) {
        Building& house = place(BUILD_HOUSE2);
        house.coverage.fill(static_cast<std::uint8_t>(c.value));
        house.house_value = house.fire_risk = house.culture = grids.desirability[tile] =
            static_cast<std::int8_t>(c.value);
        EXPECT_EQ(tooltip(c.overlay), overlay_text(c.text)) << c.text;
    }
    place(BUILD_GRANARY);
    EXPECT_EQ(tooltip(Water), std::nullopt);
}

TEST_F(OverlayTest, AnEliteHouseIsMarkedOnOneQuarterOnly) {
    place(BUILD_ELITE_HOUSE2);
    for (int image = 0; image < 5; ++image) {
        grids.terrain_image[tile] = first_image(ImageGroup::EliteManor) + image;
        EXPECT_EQ(overlay_table(OverlayId::Water).has_marker(1, tile), image < 2);
    }
    EXPECT_EQ(tooltip(OverlayId::Water), overlay_text(17));
}

TEST_F(OverlayTest, AWorkshopHasOneStaffProblemBesideItsOthers) {
    Building& studio = place(BUILD_SCULPTURE_STUDIO);
    studio.good = GOOD_SCULPTURE;
    studio.goods = 399;
    studio.fire_risk = 801;
    update_building_problems(1);
    EXPECT_EQ(studio.problem_flags, PROBLEM_NO_WORKERS | PROBLEM_NO_MATERIAL | PROBLEM_FIRE_RISK);

    studio.goods = 400;
    studio.fire_risk = 800;
    studio.access = 100;
    studio.employees = 1;
    EXPECT_EQ(tooltip(OverlayId::Industry), overlay_text(4) + "@L" + overlay_text(12) + "@L");
    EXPECT_EQ(tooltip(OverlayId::Food), std::nullopt);

    studio.employees = static_cast<std::int16_t>(workers_needed(studio));
    EXPECT_FALSE(overlay_table(OverlayId::Problems).shows_building(1, tile));
    EXPECT_TRUE(overlay_table(OverlayId::Industry).shows_building(1, tile));
}

// A sanctuary that is still being built is no problem yet, not even when it burns; nor is it on the desirability
// overlay, which marks the houses alone and draws nothing over them.
TEST_F(OverlayTest, OnlyAFinishedSanctuaryCanBeAProblem) {
    Building& sanctuary = place(BUILD_LARGE_SANC_ORVO);
    sanctuary.burning = 1;
    sanctuary.unfinished_monument = true;
    EXPECT_FALSE(overlay_table(OverlayId::Problems).shows_building(1, tile));
    sanctuary.unfinished_monument = false;
    EXPECT_TRUE(overlay_table(OverlayId::Problems).shows_building(1, tile));

    EXPECT_FALSE(overlay_table(OverlayId::Desirability).has_marker(1, tile));
    place(BUILD_HOUSE3);
    EXPECT_TRUE(overlay_table(OverlayId::Desirability).has_marker(1, tile));
    EXPECT_FALSE(overlay_table(OverlayId::Desirability).shows_building(1, tile));
}

// The supplies tooltip lists what runs low under one heading, and says plainly when nothing does.
TEST_F(OverlayTest, TheSuppliesTooltipNamesWhatRunsLowOrSaysTheHouseIsWellSupplied) {
    city_food_list = {};
    city_food_list.add(GOOD_WHEAT);
    Building& house = place(BUILD_HOUSE4);
    house.pop = 5;
    EXPECT_EQ(tooltip(OverlayId::HouseNeeds), "Supplies running low:@LFood Fleece ");
    house.store[SLOT_WHEAT] = 40;
    house.store[SLOT_FLEECE] = 40;
    EXPECT_EQ(tooltip(OverlayId::HouseNeeds), "Supplies running low:@LNone. This house is well supplied.");
}

TEST_F(OverlayTest, EachQuarterOfAnEstateTellsOfItsOwnRecruits) {
    Building& estate = place(BUILD_ELITE_HOUSE4);
    estate.pop = 100;
    estate.store[SLOT_ARMOUR] = 3;
    estate.store[SLOT_HORSES] = 1;
    grids.terrain_image[tile] = first_image(ImageGroup::EliteEstate) + 2;
    EXPECT_EQ(tooltip(OverlayId::Military), "1 horseman and 2 hoplites live here.");
    grids.terrain_image[tile] = first_image(ImageGroup::EliteEstate) + 4;
    EXPECT_EQ(tooltip(OverlayId::Military), std::nullopt);
}

}  // namespace
}  // namespace orvo
