// The sounds of the town and the country around it.
#include "content/sound/effects/foley.h"
#include "content/sound/effects/recipes.h"
#include "content/sound/kit/instruments.h"

namespace sound {
namespace {

// Longer than a loop and its overlap.
constexpr float kBedSeconds = 12.5f;
// The temple bells die away with the singers.
constexpr float kBellsSeconds = 2.4f;

// Something that happens among people who are talking.
Wave among_people(Dice& d, int people, const Wave& happening) {
    return murmur(d, 3.2f, people).add(0.9f, happening.normalised(), 0.6f);
}

Wave hammering(Dice& d) {
    return repeated(d, 4 + d.below(3), 0.36f, [&] { return wood(d); });
}
Wave chiselling(Dice& d) {
    return repeated(d, 6, 0.3f, [&] { return stone(d).add(0, bronze(d, 1800, 0.025f), 0.3f); });
}
Wave sawing(Dice& d) {
    return repeated(d, 4, 0.68f, [&] { return saw(d); });
}
Wave jars(Dice& d) {
    return repeated(d, 3, 0.3f, [&] { return jar(d); });
}
Wave trotting(Dice& d) {
    return repeated(d, 8, 0.3f, [&] { return hoof(d); }).swelled(0.5f);
}
Wave pouring(Dice& d) { return bubbles(d, 1.3f, 520, 45).swelled(0.3f); }
Wave sheep(Dice& d) { return cry(d, {d.about(0.75f), d.about(250), 0.88f, kEh, 0.2f, 8}); }
Wave goat(Dice& d) { return cry(d, {d.about(0.6f), d.about(360), 0.92f, kEh, 0.2f, 12}); }
Wave herd_bells(Dice& d) {
    return scattered(d, 5, 2, [&] { return jar(d, 1050); });
}

Wave anvil(Dice& d, float pitch) {
    const Wave stroke = bronze(d, pitch);
    return repeated(d, 4, 0.5f, [&] { return stroke; });
}

Wave barking(Dice& d) {
    const float pitch = d.about(330);
    return repeated(d, 3, 0.33f, [&] { return cry(d, {0.14f, pitch, 0.65f, kOh, 0.7f}); }).below(1500);
}

Wave gull(Dice& d) {
    const float pitch = d.about(1150);
    return repeated(d, 4, 0.36f, [&] { return cry(d, {0.3f, pitch, 0.72f, {1200, 2200}, 0.05f}); }).faded(0.01f, 1);
}

Wave dove(Dice& d) {
    return repeated(d, 3, 0.5f, [&] { return cry(d, {0.4f, 430, 0.92f, kOo, 0.02f}).below(600); });
}

// The tunes of the town keep to the few notes that all the music has in common.
Wave distant_lyre(Dice& d) { return d.below(2) ? plucked_run({62, 69, 74}, 0.14f) : plucked_run({69, 74, 76}, 0.14f); }

constexpr Recipe kCityRecipes[] = {
    {"city1", kFaint, [](Dice& d) { return among_people(d, 5, jars(d)); }},
    {"city?", kFaint, [](Dice& d) { return murmur(d, 3.4f, 6); }},
    {"dog?", kFaint, barking},
    {"hens?", kFaint,
     [](Dice& d) { return repeated(d, 7, 0.2f, [&] {
                       return cry(d, {0.08f, d.about(470), 0.8f, kOh, 0.3f});
                   }); }},
    {"elite1", kFaint, [](Dice& d) { return among_people(d, 3, distant_lyre(d)); }},
    {"elite?", kFaint, [](Dice& d) { return among_people(d, 4, pouring(d) + jars(d)); }},
    {"palace?", kSoft, [](Dice& d) { return echoing(among_people(d, 4, bronze(d, 260, 0.4f)), 0.6f, 1.6f); }},
    // Temple bells ring out over the held chord of the singers, and the court gives them back.
    {"sanctuary?", kSoft,
     [](Dice& d) {
         Wave bells = chime(pitch_of(81), 0.7f).add(0.55f, chime(pitch_of(74), 0.8f), 0.8f);
         bells.samples.resize(frames_in(kBellsSeconds));
         return echoing(held_chord(d, {50, 57, 62}, 1.8f).add(0.3f, bells.faded(0.002f, kBellsSeconds / 2), 0.55f), 0.8f, 2);
     }},
    {"altar", kFaint, [](Dice& d) { return flames(d, 2.6f).swelled(0.4f).add(0.6f, chime(pitch_of(81)), 0.25f); }},
    {"recreation?", kFaint, [](Dice& d) { return bird(d).add(0, leaves(d, 2.4f).swelled(0.4f), 0.3f); }},
    {"fountain?", kFaint,
     [](Dice& d) {
         return bubbles(d, 3.4f, 950, 110).add(0, rush(d, 3.4f, 1900, 1900, 0.6f), 0.2f).faded(0.7f, 1.4f);
     }},
    {"tax?", kFaint, [](Dice& d) { return among_people(d, 2, coins(d)); }},
    {"infirmary?", kFaint, [](Dice& d) { return among_people(d, 2, pouring(d)); }},
    {"maintenance?", kFaint, [](Dice& d) { return hammering(d).add(1.6f, splash(d), 0.3f); }},
    {"defensive?", kFaint,
     [](Dice& d) {
         return repeated(d, 6, 0.46f, [&] { return thud(d, 150).add(0.03f, bronze(d, 1500, 0.03f), 0.15f); })
             .swelled(0.4f);
     }},

    {"agora_oil agora_wine?", kSoft, [](Dice& d) { return among_people(d, 6, jar(d).add(0.2f, pouring(d))); }},
    {"agora_arms?", kSoft, [](Dice& d) { return among_people(d, 6, bronze(d)); }},
    {"agora_horse?", kSoft, [](Dice& d) { return among_people(d, 6, trotting(d)); }},
    {"agora_fleece?", kSoft, [](Dice& d) { return among_people(d, 6, sheep(d)); }},
    {"agora_gen?", kSoft, [](Dice& d) { return among_people(d, 10, coins(d)); }},
    {"trade?", kSoft, [](Dice& d) { return among_people(d, 5, cart(d, 2) + herd_bells(d) * 0.4f); }},
    {"storage_cart? wagon?", kFaint, [](Dice& d) { return cart(d, 2.6f).add(2, jar(d), 0.4f); }},

    {"college thtr_mumbl?", kFaint, [](Dice& d) { return murmur(d, 3.2f, 3); }},
    {"podium?", kFaint, [](Dice& d) { return murmur(d, 2, 2).add(1.7f, applause(d, 1.6f), 0.5f); }},
    {"drama?", kSoft, [](Dice& d) { return applause(d, 3).add(0, murmur(d, 2.6f, 8), 0.4f); }},
    {"gym?", kFaint, [](Dice& d) { return among_people(d, 3, repeated(d, 7, 0.22f, [&] { return thud(d, 170); })); }},
    {"wrestling", kSoft, [](Dice& d) { return murmur(d, 3.4f, 16).add(1, applause(d, 2.4f), 0.7f); }},

    {"timber_mill?", kFaint, sawing},
    {"artisan_guild?", kFaint, [](Dice& d) { return hammering(d).add(0.7f, chiselling(d), 0.5f); }},
    {"marble?", kFaint, chiselling},
    {"mint?", kFaint, [](Dice& d) { return anvil(d, 1500).add(2, coins(d), 0.7f); }},
    {"foundry?", kFaint, [](Dice& d) { return flames(d, 2.8f).swelled(0.4f).add(0.5f, anvil(d, 560), 0.6f); }},
    {"armory?", kFaint, [](Dice& d) { return anvil(d, 850); }},
    {"trireme?", kFaint, [](Dice& d) { return hammering(d).add(0, surf(d, 3), 0.4f).add(1.6f, creak(d), 0.4f); }},
    {"dock?", kFaint, [](Dice& d) { return surf(d, 3.2f).add(0.6f, creak(d, 0.9f), 0.5f).add(1.2f, gull(d), 0.2f); }},
    {"urchin?", kFaint, [](Dice& d) { return splash(d).add(0.4f, bubbles(d, 1.4f, 500, 14), 0.4f); }},
    {"hunting?", kFaint,
     [](Dice& d) {
         return echoing(blown(d, kHorn, pitch_of(57), 0.3f).add(0.35f, blown(d, kHorn, pitch_of(62), 0.8f)), 1, 1.6f);
     }},

    {"scythe?", kFaint, [](Dice& d) { return repeated(d, 3, 0.8f, [&] { return swish(d, 0.4f); }); }},
    {"shearing?", kFaint,
     [](Dice& d) { return repeated(d, 5, 0.25f, [&] { return swish(d, 0.07f); }).add(1.2f, sheep(d), 0.6f); }},
    {"goatherd?", kFaint, [](Dice& d) { return herd_bells(d).add(0.8f, goat(d), 0.6f); }},
    {"sheep?", kFaint, sheep},
    {"goat?", kFaint, goat},
    {"horse? dig?", kFaint, trotting},
    {"boar?", kFaint,
     [](Dice& d) { return repeated(d, 4, 0.27f, [&] {
                       return cry(d, {0.15f, d.about(85), 0.8f, kOh, 0.9f});
                   }); }},
    {"wolf?", kFaint,
     [](Dice& d) {
         return echoing(cry(d, {2.2f, d.about(440), 0.8f, kOo, 0.01f}).below(900), 1, 1.8f);
     }},
    {"bird?", 0.014f, bird},
    {"dove?", kFaint, dove},
    {"gull?", 0.014f, gull},
    {"cricket?", 0.009f, [](Dice& d) { return cricket(d, 2.6f).swelled(0.4f); }},

    {"rustling?", 0.014f, [](Dice& d) { return leaves(d, 3).swelled(0.4f); }},
    {"gust?", kFaint, [](Dice& d) { return wind(d, 4).swelled(0.45f); }},
    {"pebbles?", 0.014f,
     [](Dice& d) { return repeated(d, 6, 0.13f, [&] { return stone(d, 950); }).faded(0.001f, 0.7f); }},
    {"wave?", kSoft, [](Dice& d) { return surf(d, d.about(4.5f)); }},
    {"lava?", kSoft, [](Dice& d) { return bubbles(d, 2.8f, 160, 8).add(0, rumble(d, 3), 0.5f).swelled(0.4f); }},
};

// The ear is keenest at the pitch of chirps, so crickets and birds are set below the breeze and still sound as loud.
constexpr Recipe kLoopRecipes[] = {
    {"breeze?", 0.018f, [](Dice& d) { return wind(d, kBedSeconds).add(0, leaves(d, kBedSeconds), 0.12f); }},
    {"birdsong?", 0.015f, [](Dice& d) { return scattered(d, 7, kBedSeconds - 2, [&] { return bird(d); }); }},
    {"crickets?", 0.009f, [](Dice& d) { return cricket(d, kBedSeconds).add(0.2f, cricket(d, kBedSeconds), 0.5f); }},
};

}  // namespace

std::span<const Recipe> city_recipes() { return kCityRecipes; }

std::span<const Recipe> loop_recipes() { return kLoopRecipes; }

}  // namespace sound
