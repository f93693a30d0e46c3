#include "game/map/disasters/disasters.h"

#include "game/figures/tile_chains.h"
#include "game/map/disasters/landslide.h"
#include "game/map/terrain/heights.h"
#include "game/map/terrain/tile_images.h"
#include "game/scenario/events/event.h"
#include "game/scenario/events/event_list.h"
#include "game/scenario/messages/message_log.h"
#include "game/scenario/phrases/phrase_ids.h"
#include "game/scenario/scenario_settings.h"
#include "game/shell/base/hooks/effects.h"
#include "game/shell/base/random.h"
#include "game/shell/base/screen.h"
#include "game/shell/base/sprite_groups.h"
#include "tests/figures/figure_test.h"

namespace orvo {
namespace {

class Disasters : public FigureTest {
protected:
    static void paint_zone(int point, TerrainFlags zone, TileRect area, TilePos origin) {
        for_each_tile(area, [=](int x, int y, int tile) {
            if (is_playable(x, y)) grids.terrain[tile] |= zone;
        });
        scenario.disaster_points.set(point, origin);
    }

    static void start(EventKind kind) {
        build_disaster_zones(true);
        ASSERT_EQ(start_disaster_event(kScratchEvent, kind, 1, 1), 0);
    }

    static int ticks_until(DisasterState state) {
        int ticks = 0;
        for (; disaster_slots[0].state != state && ticks < 10000; ++ticks) step_disaster_zones();
        return ticks;
    }

    static int count(TerrainFlags flags, TileRect area) {
        int found = 0;
        for_each_tile(area, [&](int, int, int tile) { found += terrain_has(tile, flags); });
        return found;
    }

    // Ground that rises by a step with every tile north of row 50.
    static void raise_hill() {
        for_each_tile({40, 30, 70, 50}, [](int x, int y, int tile) {
            grids.height[tile] = std::min({51 - y, y - 29, x - 39, 71 - x, 8});
        });
        recompute_terrain_rect(whole_map());
    }
};

constexpr TilePos kOrigin{56, 56};
constexpr TileRect kZone = TileRect::around(56, 56, 2);  // three layers

TEST_F(Disasters, AFloodRisesHoldsAndGivesTheRoadBack) {
    lay_street();
    paint_zone(0, TERRAIN_FLOOD_ZONE, kZone, kOrigin);
    const Figure& walker = spawn(FIG_CLERK, {57, 56});
    const Figure& standard = spawn(FIG_STANDARD, {57, 56});
    construction_undo.available = true;
    start(EVENT_FLOOD);
    EXPECT_EQ(message_log.entries[0].location, tile_index(kOrigin));

    EXPECT_EQ(ticks_until(DISASTER_HOLDING), 15);
    EXPECT_EQ(count(TERRAIN_WATER, kZone.grown(1)), 25);
    EXPECT_EQ(count(TERRAIN_ROAD, kZone), 0);
    EXPECT_FALSE(walker.is_alive());
    EXPECT_TRUE(standard.is_alive());
    EXPECT_FALSE(construction_undo.available);

    EXPECT_EQ(ticks_until(DISASTER_RECEDING), 10);
    EXPECT_EQ(ticks_until(DISASTER_FINISHED), 11);
    EXPECT_EQ(count(TERRAIN_WATER | TERRAIN_FLOODED_ROAD, kZone), 0);
    EXPECT_EQ(count(TERRAIN_ROAD, kZone), 5);
}

// While a disaster runs, a walker that steps onto lava or unbridged water anywhere is lost, not only in the zone.
TEST_F(Disasters, WhileADisasterRunsWalkersOnWaterOrLavaAnywhereAreLost) {
    paint_zone(0, TERRAIN_QUAKE_ZONE, kZone, kOrigin);
    const int sea = tile_index(30, 56);
    const int bridge = tile_index(31, 56);
    const int lava = tile_index(32, 56);
    grids.terrain[sea] = grids.terrain[bridge] = TERRAIN_WATER;
    grids.structure_piece[bridge] = 1;
    grids.terrain[lava] = TERRAIN_LAVA;
    start(EVENT_EARTHQUAKE);
    step_disaster_zones();
    ASSERT_TRUE(any_disaster_active);
    const struct {
        FigureType type;
        int tile;
        bool lost;
    } cases[] = {
        {FIG_CLERK, sea, true},
        {FIG_CLERK, lava, true},
        {FIG_CLERK, bridge, false},
        {FIG_STANDARD, sea, false},
    };
    for (const auto& [type, tile, lost] : cases) {
        Figure& walker = spawn(type, {28, 56});
        move_figure_to_tile(walker, {tile_x(tile), tile_y(tile)});
        EXPECT_EQ(walker.state == FigureState::Remove, lost) << type << " on " << tile;
    }
}

// The god that the message names is the one that the invasion really brought, not the first of its choices.
TEST_F(Disasters, AFloodThatAGodBroughtNamesThatGod) {
    constexpr int kCause = 5;
    constexpr int kFirstChoice = 2;
    constexpr int kDrawnGod = 4;
    event_list.count = kCause + 1;
    ScenarioEvent& cause = event_list.events[kCause];
    cause.kind = EVENT_GOD_INVASION;
    set_value_spec_list(cause.subtype_spec, kFirstChoice, kDrawnGod, -1);
    cause.subtype = kDrawnGod;
    event_list.events[kScratchEvent].parent_event = kCause;
    paint_zone(0, TERRAIN_FLOOD_ZONE, kZone, kOrigin);
    current_screen = ScreenId::City;
    start(EVENT_FLOOD);
    const MessageContext& context = message_log.entries[0].context;
    EXPECT_EQ(context.title_phrase, PHRASE_flood_title);
    EXPECT_EQ(context.announcement_phrase, PHRASE_flood_title + 1);
    EXPECT_EQ(context.god, kDrawnGod);
    EXPECT_EQ(current_screen, ScreenId::MessageWindow) << "a disaster is shown at once";
}

TEST_F(Disasters, TilesCutOffByDeepWaterStayOutOfAFlood) {
    paint_zone(0, TERRAIN_FLOOD_ZONE, {50, 56, 60, 56}, {50, 56});
    grids.terrain[tile_index(55, 56)] |= TERRAIN_WATER | TERRAIN_DEEP_WATER;
    start(EVENT_FLOOD);
    EXPECT_TRUE(terrain_has(tile_index(55, 56), TERRAIN_FLOOD_EDGE));  // marked before it leaves the zone
    ticks_until(DISASTER_HOLDING);
    EXPECT_EQ(count(TERRAIN_WATER, {50, 56, 54, 56}), 5);
    EXPECT_EQ(count(TERRAIN_WATER, {56, 56, 60, 56}), 0);
    EXPECT_EQ(count(TERRAIN_FLOOD_ZONE, {50, 56, 60, 56}), 11);
}

TEST_F(Disasters, ARecedingFloodMovesBoatsTowardsWaterButNotOffTheMap) {
    const TilePos border{row_first_x[56], 56};
    for (const auto& [at, afterwards] : {std::pair{kOrigin, TilePos{58, 56}}, {border, border}}) {
        paint_zone(0, TERRAIN_FLOOD_ZONE, TileRect::around(at.x, at.y, 0), at);
        grids.terrain[tile_index(57, 56)] |= TERRAIN_WATER;
        start(EVENT_FLOOD);
        ticks_until(DISASTER_RECEDING);
        const Figure& boat = spawn(FIG_FISHING_BOAT, at);
        ticks_until(DISASTER_FINISHED);
        EXPECT_EQ(boat.tile(), afterwards);
    }
}

TEST_F(Disasters, LavaStartsInItsCraterAndCools) {
    paint_zone(0, TERRAIN_LAVA_ZONE, kZone, kOrigin);
    const int crater = tile_index(55, 55);
    grids.terrain[crater] |= TERRAIN_QUAKE_ZONE;
    start(EVENT_LAVA);
    for (int tick = 0; tick < 20; ++tick) step_disaster_zones();
    EXPECT_TRUE(terrain_has(crater, TERRAIN_LAVA));
    EXPECT_EQ(count(TERRAIN_LAVA, kZone), 1);

    EXPECT_EQ(ticks_until(DISASTER_COOLING), 60);
    EXPECT_EQ(lava_tint_colour(crater), 0xF863);
    EXPECT_EQ(ticks_until(DISASTER_FINISHED), 300);
    EXPECT_EQ(lava_tint_colour(crater), 0xFBEF);
    EXPECT_EQ(count(TERRAIN_LAVA, kZone), 25);

    grids.terrain_image[crater] = first_image(ImageGroup::Lava) + 5;
    advance_lava_frame(crater);
    EXPECT_EQ(grids.terrain_image[crater], first_image(ImageGroup::Lava));
}

TEST_F(Disasters, AQuakeBreaksTreesAndRoadsButKeepsGardensAndSparesMonumentGround) {
    paint_zone(0, TERRAIN_QUAKE_ZONE, kZone, kOrigin);
    const int garden = tile_index(57, 56);
    const int grove = tile_index(55, 56);
    const int road = tile_index(56, 55);
    const int monument = tile_index(56, 57);
    grids.terrain[garden] |= TERRAIN_GARDEN;
    grids.terrain[grove] |= TERRAIN_TREES;
    grids.terrain[road] |= TERRAIN_ROAD;
    grids.terrain[monument] |= TERRAIN_MONUMENT_GROUND;
    start(EVENT_EARTHQUAKE);
    EXPECT_EQ(ticks_until(DISASTER_FINISHED), 60);
    EXPECT_TRUE(is_quake_rock(garden));
    EXPECT_TRUE(terrain_has(garden, TERRAIN_GARDEN));
    EXPECT_EQ(grids.terrain[grove] & (TERRAIN_TREES | TERRAIN_ROCK), TERRAIN_ROCK);
    EXPECT_EQ(grids.terrain[road] & (TERRAIN_ROAD | TERRAIN_ROCK), TERRAIN_ROCK);
    EXPECT_FALSE(terrain_has(monument, TERRAIN_ROCK));
    EXPECT_EQ(count(TERRAIN_ROCK, kZone), 24);
}

// Every broken tile throws up dust, whose pieces carry no value of their own.
TEST_F(Disasters, AQuakesDustCarriesNoValue) {
    paint_zone(0, TERRAIN_QUAKE_ZONE, kZone, kOrigin);
    start(EVENT_EARTHQUAKE);
    for (int tick = 0; tick < 20; ++tick) step_disaster_zones();
    int debris = 0;
    for (const Figure& figure : figures) {
        if (!figure.is_alive() || figure.type != FIG_AMBIENT ||
            figure.effect_kind != static_cast<std::uint8_t>(EffectKind::Debris)) {
            continue;
        }
        ++debris;
        EXPECT_EQ(figure.effect_value, 0);
    }
    EXPECT_GT(debris, 0);
}

TEST_F(Disasters, EachZoneStrikesOnceAndOnlyForItsKind) {
    paint_zone(2, TERRAIN_QUAKE_ZONE | TERRAIN_LAVA_ZONE, kZone, kOrigin);
    paint_zone(3, TERRAIN_QUAKE_ZONE, TileRect::around(40, 56, 1), {40, 56});
    build_disaster_zones(true);
    EXPECT_EQ(start_disaster_event(kScratchEvent, EVENT_LAVA, 1, 8), -1);
    const auto quake = [] { return start_disaster_event(kScratchEvent, EVENT_EARTHQUAKE, 3, 4); };
    EXPECT_EQ(quake() + quake(), 2 + 3);
    EXPECT_EQ(quake(), -1);
}

TEST_F(Disasters, AZoneAsLargeAsTheMapResumesFromAnySavedLayer) {
    paint_zone(0, TERRAIN_QUAKE_ZONE, whole_map(), kOrigin);
    start(EVENT_EARTHQUAKE);
    for (int tick = 0; tick < 20; ++tick) step_disaster_zones();
    EXPECT_TRUE(is_quake_rock(row_start_index[56]));
    EXPECT_FALSE(is_quake_rock(tile_index(kOrigin)));

    disaster_slots[0].layer_step = 5000;
    build_disaster_zones(false);
    EXPECT_EQ(ticks_until(DISASTER_FINISHED), 1);
}

// Only a zone that has struck keeps its layer through a rebuild; one that has not starts again from its first.
TEST_F(Disasters, ARebuildSetsTheLayerOfAZoneNotYetStruckBackToTheFirst) {
    paint_zone(0, TERRAIN_QUAKE_ZONE, kZone, kOrigin);
    paint_zone(1, TERRAIN_FLOOD_ZONE, TileRect::around(30, 56, 1), {30, 56});
    build_disaster_zones(true);
    disaster_slots[0].active = 1;
    disaster_slots[0].layer_step = 2;
    disaster_slots[1].layer_step = 2;
    disaster_slots[2].layer_step = 2;  // no zone of its own
    build_disaster_zones(false);
    EXPECT_EQ(std::tuple(disaster_slots[0].layer_step, disaster_slots[1].layer_step, disaster_slots[2].layer_step),
              std::tuple(2, 0, 2));
}

// Tremors show nothing, but they draw as the other disasters' effects do. On the first tick: three draws for the
// lone seed, one for the seeds' rare tremor (and one more when it comes), two for the rim of sixteen tiles.
TEST_F(Disasters, AQuakeDrawsRandomNumbersBetweenItsLayers) {
    paint_zone(0, TERRAIN_QUAKE_ZONE, kZone, kOrigin);
    start(EVENT_EARTHQUAKE);
    const RandomState before = random_state;
    step_disaster_zones();
    const RandomState after = random_state;
    random_state = before;
    int draws = 3;
    for (int draw = 0; draw < draws; ++draw) random_next();
    draws = random_next() % 4 == 0 ? 3 : 2;
    for (int draw = 0; draw < draws; ++draw) random_next();
    EXPECT_EQ(random_state.register_a, after.register_a);
    EXPECT_EQ(random_state.register_b, after.register_b);
}

TEST_F(Disasters, AHillsideSlidesOnlyOntoSomethingBuilt) {
    scan_landslide_sites();
    EXPECT_EQ(landslide_sites.site_count, 0);
    raise_hill();
    scan_landslide_sites();
    ASSERT_GT(landslide_sites.site_count, 0);
    EXPECT_EQ(apply_best_site(), 0);

    const LandslideSite site = landslide_sites.sites[0];
    EXPECT_EQ(site.length, 5);
    grids.terrain[site.tile] |= TERRAIN_ROAD;
    const int height = grids.height[site.tile];
    construction_undo.available = true;
    EXPECT_EQ(apply_best_site(), site.tile);
    EXPECT_EQ(grids.height[site.tile], height + 1);
    EXPECT_FALSE(terrain_has(site.tile, TERRAIN_ROAD));
    EXPECT_FALSE(construction_undo.available);
}

TEST_F(Disasters, DamagedLandslideSitesAreIgnored) {
    raise_hill();
    lay_road({45, 52}, {65, 52});
    landslide_sites = {.site_count = 9999, .sites = {}};
    landslide_sites.sites[0] = {-5, 0, 3, 1, {}, 0};
    landslide_sites.sites[1] = {tile_index(55, 52), 0, 60, 1, {}, 0};
    EXPECT_EQ(apply_best_site(), 0);
    EXPECT_EQ(landslide_sites.site_count, kMaxLandslideSites);
}

}  // namespace
}  // namespace orvo
