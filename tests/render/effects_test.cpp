#include "game/economy/building.h"
#include "game/figures/tile_chains.h"
#include "game/map/grids.h"
#include "game/render/effects/effect.h"
#include "game/shell/base/hooks/view.h"
#include "game/ui/construction/view_rotation.h"
#include "tests/support/city_test.h"

namespace orvo {
namespace {

constexpr TilePos kMiddle{56, 56};

class EffectsTest : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        center_view_on_tile(tile_index(kMiddle));
    }

    static int count_effects(EffectKind kind) {
        int count = 0;
        for (const Figure& figure : all_figures()) {
            count += figure.is_alive() && figure.type == FIG_AMBIENT && effect_kind(figure) == kind;
        }
        return count;
    }
};

TEST_F(EffectsTest, MotionCarriesOverIntoTheNextTiles) {
    Figure& effect = *spawn_effect({.kind = EffectKind::Decoration, .tile = kMiddle, .speed_x = 25, .speed_y = -128});
    effect.effect.sub_x = 110;
    effect.effect.sub_y = 5;
    effect_step(effect.id());
    EXPECT_EQ(effect.tile(), (kMiddle + TilePos{1, -2}));
    EXPECT_EQ(effect.effect.sub_x, 15);
    EXPECT_EQ(effect.effect.sub_y, 117);
    EXPECT_EQ(grids.first_figure[tile_index(effect.tile()) + 229], effect.id());
}

TEST_F(EffectsTest, AThrownBlobLandsAsASplashAndFades) {
    Figure& blob = *spawn_effect({.kind = EffectKind::LavaBlob, .tile = kMiddle, .speed_z = 48});
    int ticks = 0;
    for (; effect_kind(blob) == EffectKind::LavaBlob; ++ticks) effect_step(blob.id());
    EXPECT_EQ(ticks, 25);  // 48 + 44 + ... - 48 = 0
    EXPECT_EQ(effect_kind(blob), EffectKind::LavaSplash);
    run_ticks(13);
    EXPECT_TRUE(blob.is_free());
    EXPECT_EQ(live_effect_count(), 0);
}

TEST_F(EffectsTest, NothingIsSpawnedOutOfSightOrBeyondTheCap) {
    spawn_effects_k0_in_square(20, 45, 1, false);
    EXPECT_EQ(live_effect_count(), 0);
    spawn_effects_k0_in_square(kMiddle.x, kMiddle.y, 1, false);
    EXPECT_EQ(live_effect_count(), 12);
    spawn_effects_k20(kMiddle.x, kMiddle.y, 1000);
    EXPECT_EQ(live_effect_count(), kMaxLiveEffects);
    run_ticks(100);
    EXPECT_EQ(live_effect_count(), 0);
}

TEST_F(EffectsTest, AnEffectThatLeavesTheGridIsRemoved) {
    Figure& effect = *spawn_effect({.kind = EffectKind::Decoration, .tile = kMiddle, .speed_y = 120});
    run_ticks(kGridSide);
    EXPECT_TRUE(effect.is_free());
    EXPECT_EQ(std::ranges::count(grids.first_figure, effect.id()), 0);
    EXPECT_EQ(effect_tile_for_view(EffectKind::Debris, kGridCells - 5), kGridCells - 5);
}

TEST_F(EffectsTest, EffectsChangeTilesWithTheRotation) {
    const int id = spawn_effect({.kind = EffectKind::Decoration, .tile = kMiddle})->id();
    for (const int offset : {226, -458, -455, 229}) {
        rotate_view_button(ViewTurn::Forward);
        EXPECT_EQ(grids.first_figure[tile_index(kMiddle) + offset], id);
        EXPECT_EQ(std::ranges::count(grids.first_figure, id), 1);
    }
}

TEST_F(EffectsTest, AGiftFliesToItsBuildingAndMarksItWhileTheBlessingLasts) {
    Building& blessed = buildings[1];
    blessed.x = blessed.y = 60;
    blessed.blessing = 1;
    Figure& god = figures[kMaxFigures - 1];
    god.x = god.y = 55;
    spawn_god_gift_effect(god.id(), 1);
    run_ticks(45);
    EXPECT_EQ(count_effects(EffectKind::GodGift), 0);
    EXPECT_EQ(count_effects(EffectKind::GiftMarker), 1);
    blessed.blessing = 0;
    run_ticks(1);
    EXPECT_EQ(live_effect_count(), 0);
}

TEST_F(EffectsTest, TheLightsOfACurseMeetAndEnd) {
    buildings[1].x = buildings[1].y = 60;
    spawn_god_action_effects(1, 0);
    EXPECT_EQ(count_effects(EffectKind::GodAction), 4);
    run_ticks(300);
    EXPECT_EQ(count_effects(EffectKind::GodAction), 0);
}

TEST_F(EffectsTest, AProjectileKillsThoseWhereItLands) {
    const Figure& victim = figures[create_figure(kPlayerRuler, FIG_CLERK, 60, 56, 0, true)];
    const Figure& standard = figures[create_figure(kPlayerRuler, FIG_STANDARD, 60, 56, 0, true)];
    spawn_projectile_effect(kMiddle, {60, 56});
    const Figure& projectile = figures[grids.first_figure[tile_index(kMiddle) + 229]];
    for (int tick = 0; tick < 20 && projectile.is_alive(); ++tick) effect_step(projectile.id());
    EXPECT_TRUE(victim.is_dying());
    EXPECT_FALSE(standard.is_dying());
    EXPECT_EQ(count_effects(EffectKind::Spark), 8);
}

}  // namespace
}  // namespace orvo
