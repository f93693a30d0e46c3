#include "game/economy/building.h"
#include "game/figures/tile_chains.h"
#include "game/map/grids.h"
#include "game/render/effects/effect.h"
#include "game/shell/base/hooks/view.h"
#include "game/shell/base/sprite_groups.h"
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

// The place is kept to the record's 0..119, so a front that has crossed the whole tile leaves its bubble on the
// tile's far edge, not beyond it.
TEST_F(EffectsTest, ABubbleOfAFrontThatHasCrossedTheTileStaysOnTheTile) {
    struct Case {
        int direction;
        int progress;
        int sub_x;
        int sub_y;
    };
    const Case cases[] = {{0, 100, 112, 0}, {4, 101, 112, 112}, {2, 110, 112, 112}, {6, 100, 0, 112}};
    for (int i = 0; i < std::ssize(cases); ++i) {
        const Case& c = cases[i];
        const TilePos tile = kMiddle + TilePos{i, 0};
        spawn_tile_object_effect_k1(tile.x, tile.y, c.direction, c.progress);
        const Figure& bubble = figures[grids.first_figure[tile_index(tile) + 229]];
        ASSERT_EQ(effect_kind(bubble), EffectKind::LavaBubble);
        EXPECT_EQ(bubble.effect.sub_x, c.sub_x) << "case " << i;
        EXPECT_EQ(bubble.effect.sub_y, c.sub_y) << "case " << i;
    }
}

TEST_F(EffectsTest, TheCountsFollowTheEffectsThatComeAndGo) {
    Figure& first = *spawn_effect({.kind = EffectKind::Decoration, .tile = kMiddle});
    spawn_effect({.kind = EffectKind::Decoration, .tile = kMiddle});
    remove_effect(first);
    remove_effect(first);
    EXPECT_EQ(live_effect_count(), 1);
    EXPECT_EQ(effect_totals().created, 2);
    EXPECT_EQ(effect_totals().removed, 1);
    reset_effect_count();
    EXPECT_EQ(live_effect_count(), 0);
    EXPECT_EQ(effect_totals().created, 0);
    EXPECT_EQ(effect_totals().removed, 0);
}

// The companion's fall loops, as its walk does, at a third of the speed.
TEST_F(EffectsTest, AnImmigrantsCompanionFallsAgainAndAgainWhileHeLiesDead) {
    Figure& immigrant = figures[create_figure(kPlayerRuler, FIG_IMMIGRANT, kMiddle.x, kMiddle.y, 0, true)];
    Figure& companion = figures[spawn_follower_effect(kMiddle.x, kMiddle.y, false, 0)];
    companion.leader = static_cast<std::int16_t>(immigrant.id());
    immigrant.start_dying();
    const int fall = first_image(ImageGroup::FollowerDie);
    const int last_frame = sprite_group_frame_count(ImageGroup::FollowerDie) - 1;
    std::vector<int> images;
    for (int tick = 1; tick <= 3 * (last_frame + 1) + 1; ++tick) {
        update_effect_image(companion);
        images.push_back(companion.image);
    }
    EXPECT_EQ(images.front(), fall);
    EXPECT_EQ(images[3 * last_frame], fall + last_frame);
    EXPECT_EQ(images[3 * (last_frame + 1) - 1], fall);
    EXPECT_TRUE(companion.is_alive());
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
