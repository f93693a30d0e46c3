// The effects of the interface, of disasters, and of figures who work, fight and fall.
#include "content/sound/effects/foley.h"
#include "content/sound/effects/recipes.h"
#include "content/sound/kit/instruments.h"

namespace sound {
namespace {

Wave grunt(Dice& d, float pitch) { return cry(d, {0.17f, d.about(pitch, 0.18f), 0.8f, kUh, 0.35f}); }

Wave hurt(Dice& d, float pitch) { return thud(d, 150).add(0.02f, grunt(d, pitch), 0.6f); }

Wave fall(Dice& d, float pitch) {
    Wave sigh = cry(d, {0.5f, d.about(pitch, 0.18f), 0.62f, kOh, 0.45f}) * 0.6f;
    return sigh.add(0.36f, thud(d, 95)).add(0.5f, thud(d, 130), 0.4f);
}

Wave blow(Dice& d, const Wave& landing) { return (swish(d, 0.14f) * 0.35f).add(0.11f, landing); }

Wave clash(Dice& d, float pitch) { return blow(d, bronze(d, pitch, 0.07f).add(0, wood(d, 300), 0.6f)); }

Wave shot(Dice& d) { return bowstring(d).add(0.02f, swish(d, 0.26f), 0.45f); }

Wave roar(Dice& d, float pitch, float seconds, float end_share = 0.75f) {
    const float own = d.about(pitch, 0.2f);
    const Wave throat = cry(d, {seconds, own, end_share, {d.about(420), d.about(800)}, 0.9f, 23});
    return throat + cry(d, {seconds, own / 2, end_share, kOo, 0.6f}) * 0.7f;
}

Wave hiss(Dice& d, float seconds) { return rush(d, seconds, d.about(2900), 1900, 1.5f).swelled(0.25f); }

Wave slain(Dice& d, const Wave& voice) { return voice + after(0.7f * voice.seconds(), thud(d, 70) * 1.3f); }

Wave bleat(Dice& d, float pitch, float seconds, float end_share) {
    return cry(d, {seconds, d.about(pitch), end_share, kEh, 0.2f, 11});
}

Wave neigh(Dice& d, float seconds) { return cry(d, {seconds, d.about(760), 0.45f, kEh, 0.25f, 12}); }

Wave thunder(Dice& d, float seconds) {
    return rumble(d, seconds).swelled(0.04f) + rush(d, 0.4f, 1500, 300, 0.6f).swelled(0.04f) * 0.7f;
}

// Every god's magic is in a key of its own.
int key(Dice& d) {
    constexpr int kKeys[] = {62, 64, 67, 69};
    return kKeys[d.below(4)];
}

Wave appearing(Dice& d) {
    const int k = key(d);
    const Wave bells = chimed_run({k, k + 7, k + 12, k + 14, k + 19, k + 24}, 0.09f);
    return echoing(bells + held_chord(d, {k - 12, k - 5, k}, 0.8f) * 0.6f, 0.7f, 1.6f);
}

Wave vanishing(Dice& d) {
    const int k = key(d);
    const Wave bells = chimed_run({k + 24, k + 19, k + 14, k + 12, k + 7, k}, 0.09f);
    return echoing(bells + rush(d, 1, 1400, 300, 2).swelled(0.3f) * 0.3f, 0.7f, 1.6f);
}

Wave blessing(Dice& d) {
    const int k = key(d);
    const Wave strings = plucked_run({k, k + 4, k + 7, k + 12, k + 16}, 0.07f);
    return echoing(strings + held_chord(d, {k, k + 7}, 0.7f) * 0.3f, 0.6f, 1.5f);
}

Wave curse(Dice& d) {
    const int k = key(d) - 12;
    return echoing(bronze(d, 150, 0.35f) + held_chord(d, {k, k + 1, k + 6}, 0.6f) * 0.7f, 0.6f, 1.5f);
}

constexpr Recipe kRecipes[] = {
    // The button sounds at every click, so it is the merest tap, though not one lost under the music.
    {"button", 0.02f, [](Dice& d) { return wood(d, 640); }},
    {"place_building", kClear,
     [](Dice& d) { return thud(d, 125).add(0, wood(d, 330), 0.6f).add(0.08f, stone(d, 700), 0.3f); }},
    {"collapse", kLoud, [](Dice& d) { return falling_stones(d, 1.6f) + rumble(d, 1.9f).swelled(0.06f) * 0.8f; }},
    {"fire", kClear, [](Dice& d) { return flames(d, 2.4f).faded(0.3f, 1.2f); }},
    {"d_earthquake", kLoud,
     [](Dice& d) { return rumble(d, 5).faded(0.8f, 2.5f) + after(1, falling_stones(d, 3) * 0.3f); }},
    {"d_flood", kLoud, [](Dice& d) { return surf(d, 5) + bubbles(d, 4, 400, 40).swelled(0.5f) * 0.3f; }},
    {"d_landslide", kLoud, [](Dice& d) { return rumble(d, 4).swelled(0.2f) + after(0.3f, falling_stones(d, 3.5f)); }},
    {"d_lava", kLoud, [](Dice& d) { return (rumble(d, 4.5f) + bubbles(d, 4, 150, 9)).faded(0.5f, 2); }},

    // Work goes on for hours, and stays in the background.
    {"artisan? stonecutter?", kFaint, [](Dice& d) { return stone(d).add(0, bronze(d, 1700, 0.03f), 0.4f); }},
    {"*miner?", kFaint, [](Dice& d) { return stone(d, 800).add(0, bronze(d, 1100, 0.04f), 0.5f); }},
    {"treecutter?", kFaint, [](Dice& d) { return wood(d, 340).add(0, thud(d, 170), 0.6f); }},
    {"plagued_faint", kFirm, [](Dice& d) { return fall(d, 150); }},

    {"g_*_mat", kClear, appearing},
    {"g_*_demat", kClear, vanishing},
    {"g_*_sanctify", kClear, blessing},
    {"g_*_curse", kClear, curse},
    {"g_miss", kFirm, [](Dice& d) { return rush(d, 0.5f, 1800, 350, 3).swelled(0.3f); }},
    {"g_*_hit", kClear, [](Dice& d) { return bronze(d, 330, 0.2f).add(0, thud(d)); }},
    {"g_orvo_atk?", kLoud, [](Dice& d) { return thunder(d, 1.6f); }},
    {"g_poseidon_atk?", kLoud, [](Dice& d) { return splash(d, 1).add(0, thud(d, 70)); }},
    {"g_hephaestus_atk? g_hades_atk?", kClear,
     [](Dice& d) { return flames(d, 0.9f).swelled(0.15f).add(0, thud(d, 80)); }},
    {"g_apollo_atk? g_artemis_atk?", kClear,
     [](Dice& d) { return shot(d).add(0.05f, chime(pitch_of(key(d) + 19), 0.2f), 0.3f); }},
    {"g_*_atk?", kClear,
     [](Dice& d) { return blow(d, thunder(d, 0.6f).add(0, chime(pitch_of(key(d) + 12), 0.15f), 0.5f)); }},

    {"m_kraken_appear", kLoud, [](Dice& d) { return splash(d, 1.8f).add(0.3f, roar(d, 75, 1.5f), 0.6f); }},
    {"m_kraken_atk? m_scylla_atk?", kClear, [](Dice& d) { return splash(d).add(0, roar(d, 95, 0.7f), 0.6f); }},
    {"m_talos_die", kLoud,
     [](Dice& d) { return slain(d, repeated(d, 4, 0.22f, [&] { return bronze(d, 170, 0.25f); })); }},
    {"m_talos_*", kClear, [](Dice& d) { return blow(d, bronze(d, 190, 0.2f).add(0, thud(d, 80))); }},
    {"m_medusa_die m_hydra_die", kClear,
     [](Dice& d) { return slain(d, hiss(d, 1.2f).add(0, roar(d, 170, 1.2f, 0.5f), 0.6f)); }},
    {"m_medusa_* m_hydra_*", kFirm, [](Dice& d) { return hiss(d, 0.55f).add(0, roar(d, 170, 0.4f), 0.4f); }},
    {"m_dragon_atk?", kClear, [](Dice& d) { return flames(d, 1).swelled(0.3f).add(0, roar(d, 110, 0.7f), 0.6f); }},
    {"m_cerberus_atk?", kClear, [](Dice& d) { return repeated(d, 3, 0.19f, [&] { return roar(d, 210, 0.18f); }); }},
    {"m_maenads_atk?", kFirm,
     [](Dice& d) {
         return blow(d, cry(d, {0.45f, d.about(520), 0.8f, kAh, 0.3f, 9}));
     }},
    {"m_hector_atk? h_*_atk?", kClear, [](Dice& d) { return clash(d, 620).add(0.11f, thud(d), 0.7f); }},
    {"m_maenads_hit am_hit", kFirm, [](Dice& d) { return hurt(d, 290); }},
    {"m_maenads_die am_*_die", kFirm, [](Dice& d) { return fall(d, 320); }},
    {"m_hector_hit", kClear, [](Dice& d) { return hurt(d, 115); }},
    {"m_hector_die h_*_die", kClear, [](Dice& d) { return fall(d, 135).add(0.38f, bronze(d, 420, 0.15f), 0.5f); }},
    {"m_*_atk?", kClear, [](Dice& d) { return roar(d, 120, 0.7f).add(0.3f, thud(d, 80)); }},
    {"m_*_hit", kClear, [](Dice& d) { return roar(d, 150, 0.35f).add(0, thud(d)); }},
    {"m_*_die", kLoud, [](Dice& d) { return slain(d, roar(d, 135, 1.5f, 0.45f)); }},

    {"ship_sink", kClear,
     [](Dice& d) { return creak(d, 0.9f).add(0.5f, splash(d, 1.2f)).add(0.9f, bubbles(d, 1.4f, 320, 18), 0.5f); }},
    {"ship_hit tri_hit warship_hit", kClear,
     [](Dice& d) { return wood(d, 170).add(0.05f, wood(d, 260), 0.6f).add(0.1f, splash(d, 0.4f), 0.25f); }},
    {"trans_*", kFirm,
     [](Dice& d) { return repeated(d, 6, 0.17f, [&] { return wood(d, 190); }).add(0.6f, splash(d), 0.4f); }},

    {"sheep_die goat_die", kFirm, [](Dice& d) { return bleat(d, 330, 0.7f, 0.6f); }},
    {"sheep_hit goat_* satyr_hit", kFirm, [](Dice& d) { return bleat(d, 350, 0.3f, 0.9f).add(0, thud(d, 160), 0.7f); }},
    {"horse_nay", kFaint, [](Dice& d) { return neigh(d, 0.9f); }},
    {"horse_hit trade_donkey_hit", kFirm, [](Dice& d) { return neigh(d, 0.35f).add(0, thud(d)); }},
    {"*horse*_die trade_donkey_die pers_cav_die", kFirm, [](Dice& d) { return slain(d, neigh(d, 0.7f) * 0.6f); }},
    {"boar_attack boar_hit", kFirm, [](Dice& d) { return repeated(d, 2, 0.17f, [&] { return roar(d, 130, 0.15f); }); }},
    {"boar_die", kFirm, [](Dice& d) { return slain(d, roar(d, 260, 0.55f, 0.5f)); }},
    {"wolf_attack", kFirm, [](Dice& d) { return roar(d, 150, 0.45f, 1); }},
    {"wolf_hit wolf_die", kFirm,
     [](Dice& d) {
         return cry(d, {0.3f, d.about(760), 0.6f, kOh});
     }},

    {"archer_impact", kFirm, [](Dice& d) { return wood(d, 280).add(0, thud(d, 160), 0.7f); }},
    {"archer_special", kFirm,
     [](Dice& d) {
         return shot(d).add(0.05f, cry(d, {0.7f, 140, 0.85f, kOo}), 0.8f);
     }},
    {"*_volley? pers_missile?", kFirm, shot},
    {"*_throw? *_hand? boar_hunter_attack", kFirm, [](Dice& d) { return swish(d, 0.28f); }},
    {"rabble_rock?", kFirm, [](Dice& d) { return blow(d, stone(d, 600).add(0, thud(d, 160))); }},
    {"*_attack satyr_atk?", kFirm, [](Dice& d) { return blow(d, thud(d, 170).add(0, wood(d), 0.4f)); }},
    {"hop_spear?", kFirm, [](Dice& d) { return clash(d, 520); }},
    {"*_sword? *_atk?", kFirm, [](Dice& d) { return clash(d, 1150); }},
    {"*_hit gen_hit? pers_cav_", kFirm, [](Dice& d) { return hurt(d, 145); }},
    {"*_die gen_die?", kFirm, [](Dice& d) { return fall(d, 165); }},
};

}  // namespace

std::span<const Recipe> event_recipes() { return kRecipes; }

}  // namespace sound
