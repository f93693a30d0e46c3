#include "content/sound/effects/foley.h"

#include <algorithm>

#include "content/sound/kit/instruments.h"

namespace sound {
namespace {

// A body that rings at these multiples of its pitch, the higher ones more briefly, after a knock of this loudness.
Wave struck(Dice& dice, float pitch, std::initializer_list<float> modes, float decay, float knock) {
    pitch = dice.about(pitch);
    Wave wave =
        rush(dice, 0.05f, 2 * pitch, pitch).shaped([=](float time) { return knock * std::exp(-time / 0.008f); });
    for (const float mode : modes) {
        const float partial = dice.about(pitch * mode, 0.02f);
        wave.ring(partial, decay / std::sqrt(mode), dice.about(1 / mode, 0.3f));
    }
    return wave.faded(0.001f, 0.01f).normalised();
}

// Grows louder and softer at random, about so many times a second.
Wave gusting(Dice& dice, const Wave& wave, float per_second, float depth) {
    std::vector<float> levels(static_cast<std::size_t>(wave.seconds() * per_second) + 3);
    for (float& level : levels) level = dice.between(1 - depth, 1);
    return wave.shaped([&](float time) {
        const int i = static_cast<int>(time * per_second);
        return std::lerp(levels[i], levels[i + 1], ease(i, i + 1, time * per_second));
    });
}

Wave whistle(float seconds, float from, float to, float warble) {
    float phase = 0;
    const Wave tone = Wave::from(seconds, [&](float time) {
        phase += (std::lerp(from, to, ease(0, seconds, time)) + warble * std::sin(kTurn * 38 * time)) / kRate;
        return std::sin(kTurn * phase);
    });
    return tone.swelled(0.35f);
}

Wave talker(Dice& dice, float seconds) {
    constexpr Vowel kVowels[] = {kAh, kEh, kOh, kOo, kUh};
    const float pitch = dice.below(3) == 0 ? dice.about(205) : dice.about(120, 0.2f);
    Wave talk;
    for (float time = dice.between(0, 0.3f); time < seconds;) {
        const float length = dice.between(0.11f, 0.24f);
        const Cry syllable{length * 1.3f, dice.about(pitch, 0.14f), dice.about(0.95f), kVowels[dice.below(5)], 0.3f};
        const Wave spoken = cry(dice, syllable);
        talk.add(time, spoken, dice.between(0.4f, 1));
        time += length + (dice.below(6) == 0 ? 0.3f : 0);
    }
    return talk;
}

}  // namespace

Wave wood(Dice& dice, float pitch) { return struck(dice, pitch, {1, 1.6f, 2.7f, 3.9f}, 0.022f, 0.8f); }

Wave stone(Dice& dice, float pitch) { return struck(dice, pitch, {1, 1.37f, 1.9f, 2.6f}, 0.009f, 1.4f); }

Wave bronze(Dice& dice, float pitch, float decay) {
    return struck(dice, pitch, {1, 1.52f, 2.11f, 2.74f, 3.6f, 4.4f}, decay, 0.7f);
}

Wave jar(Dice& dice, float pitch) { return struck(dice, pitch, {1, 2.3f, 3.8f}, 0.05f, 0.3f); }

Wave thud(Dice& dice, float pitch) { return struck(dice, pitch, {1, 1.5f, 2.2f, 3.1f}, 0.04f, 1.2f); }

Wave bowstring(Dice& dice) { return struck(dice, 190, {1, 2, 3, 4, 5, 6}, 0.05f, 0.5f); }

Wave coins(Dice& dice) {
    return scattered(dice, 7, 0.35f, [&] { return bronze(dice, 2300, 0.045f); });
}

Wave hoof(Dice& dice) { return wood(dice, 520).add(0.09f, wood(dice, 380), 0.8f); }

Wave rush(Dice& dice, float seconds, float from, float to, float sharpness) {
    Filter first(from, sharpness), second(from, sharpness);
    const Wave noise = Wave::from(seconds, [&](float time) {
        const float pitch = std::lerp(from, to, time / seconds);
        first.tune(pitch);
        second.tune(pitch);
        return second.band(first.band(dice.noise()));
    });
    return noise.normalised();
}

Wave swish(Dice& dice, float seconds) { return rush(dice, seconds, dice.about(1700), 600, 1.6f).swelled(0.6f); }

Wave wind(Dice& dice, float seconds) {
    const float pitch = dice.about(420, 0.25f);
    const Wave low = gusting(dice, rush(dice, seconds, pitch, pitch * 1.15f, 0.8f), 0.6f, 0.7f);
    return low + gusting(dice, rush(dice, seconds, pitch * 1.9f, pitch * 1.6f, 3), 0.5f, 1) * 0.4f;
}

Wave leaves(Dice& dice, float seconds) { return gusting(dice, rush(dice, seconds, 2200, 1700, 0.8f), 14, 0.6f); }

Wave rumble(Dice& dice, float seconds) {
    const Wave deep = rush(dice, seconds, 95, 65, 0.8f);
    return gusting(dice, deep + rush(dice, seconds, 260, 150, 0.7f) * 0.55f, 9, 0.55f);
}

Wave falling_stones(Dice& dice, float seconds) {
    const auto one = [&] { return dice.below(3) ? stone(dice, dice.between(350, 1200)) : thud(dice, 150); };
    return scattered(dice, static_cast<int>(30 * seconds), seconds, one).faded(0.01f, 0.8f * seconds);
}

Wave flames(Dice& dice, float seconds) {
    const Wave sparks = scattered(dice, static_cast<int>(16 * seconds), seconds, [&] { return stone(dice, 1700); });
    return sparks * 0.55f + gusting(dice, rush(dice, seconds, 240, 300, 0.6f), 8, 0.6f);
}

Wave bubbles(Dice& dice, float seconds, float pitch, float per_second) {
    return scattered(dice, static_cast<int>(per_second * seconds), seconds, [&] {
        const float own = pitch * std::exp2(dice.noise());
        const float decay = 11 / own;
        return Wave::from(6 * decay, [=](float time) {
            const float risen = own * (1 + 0.06f * time / decay);
            return std::sin(kTurn * risen * time) * std::exp(-time / decay) * ease(0, 0.002f, time);
        });
    });
}

Wave splash(Dice& dice, float seconds) {
    const Wave spray = rush(dice, seconds, 1500, 700, 0.6f).swelled(0.06f);
    return spray + bubbles(dice, seconds, 650, 40).swelled(0.2f) * 0.6f;
}

Wave surf(Dice& dice, float seconds) {
    const Wave swell = rush(dice, 0.7f * seconds, 260, 650, 0.5f).swelled(0.55f);
    return swell + after(0.25f * seconds, rush(dice, 0.75f * seconds, 1000, 1900, 0.5f).swelled(0.25f) * 0.5f);
}

Wave creak(Dice& dice, float seconds) {
    const float slips_per_second = dice.about(45, 0.3f);
    return cry(dice, {seconds, slips_per_second, 1.4f, {dice.about(430), dice.about(950)}, 0});
}

Wave saw(Dice& dice) {
    const auto stroke = [&](float from, float to) {
        return gusting(dice, rush(dice, 0.3f, from, to, 2), 90, 0.8f).swelled(0.5f);
    };
    return stroke(900, 1300).add(0.33f, stroke(1100, 750), 0.7f);
}

Wave cart(Dice& dice, float seconds) {
    Wave wheels = scattered(dice, static_cast<int>(14 * seconds), seconds, [&] { return wood(dice, 230); });
    wheels.add(0, rush(dice, seconds, 190, 190), 0.4f);
    return wheels.add(0.4f * seconds, creak(dice), 0.35f).swelled(0.4f);
}

// The folds of the throat open smoothly and snap shut, and the mouth colours the puffs.
Wave cry(Dice& dice, const Cry& cry) {
    Filter first(cry.vowel.first, 5), second(cry.vowel.second, 7), third(2550, 8), unsteady(45, 0.7f);
    float phase = 0, last_opening = 0;
    const Wave voice = Wave::from(cry.seconds, [&](float time) {
        const float along = time / cry.seconds;
        const float shake = std::sin(kTurn * cry.shakes_per_second * time);
        const float contour = std::lerp(0.86f + 0.14f * ease(0, 0.25f, along), cry.end_share, ease(0.25f, 1, along));
        const float jitter = (0.2f + 2 * cry.hoarseness) * unsteady.low(dice.noise());
        const float pitch = cry.pitch * contour * (1 + 0.04f * shake + jitter);
        phase += pitch / kRate;
        phase -= std::floor(phase);
        const float opening = phase < 0.6f ? 15 * phase * phase * (1 - phase / 0.6f) : 0;
        const float puff = (opening - last_opening) * kRate / pitch / 8;
        last_opening = opening;
        const float air = puff + 2 * cry.hoarseness * opening * dice.noise();
        return (first.band(air) + 0.7f * second.band(air) + 0.15f * third.band(air)) * (1 + 0.45f * shake);
    });
    return voice.faded(0.18f * cry.seconds, 0.55f * cry.seconds).normalised();
}

Wave murmur(Dice& dice, float seconds, int people) {
    Wave talk;
    for (int i = 0; i < people; ++i) talk.add(0, talker(dice, seconds));
    return echoing(talk.below(1300).faded(0.5f, 0.9f), 1.2f).normalised();
}

Wave applause(Dice& dice, float seconds) {
    const auto clap = [&] { return rush(dice, 0.03f, dice.about(1200, 0.4f), 900, 1.5f).swelled(0.08f); };
    return echoing(scattered(dice, static_cast<int>(70 * seconds), seconds, clap).swelled(0.25f), 0.8f);
}

// One call, sung a few times and falling a little, and then a flourish.
Wave bird(Dice& dice) {
    float pitch = dice.between(2100, 3100);
    const float slide = dice.between(0.72f, 1.3f), length = dice.between(0.05f, 0.13f);
    const float spacing = length + dice.between(0.04f, 0.1f);
    Wave song = repeated(dice, 3 + dice.below(4), spacing, [&] {
        pitch *= 0.985f;
        return whistle(length, pitch, pitch * slide, 0);
    });
    return song.add(song.seconds() + 0.08f, whistle(0.26f, pitch * 1.15f, pitch / slide, dice.between(0, 220)), 0.8f);
}

Wave cricket(Dice& dice, float seconds) {
    const float pitch = dice.about(3500), spacing = dice.about(0.42f, 0.2f);
    return repeated(dice, static_cast<int>(seconds / spacing), spacing, [&] {
        return repeated(dice, 3, 0.033f, [&] { return whistle(0.024f, pitch, pitch * 0.98f, 0); });
    });
}

Wave plucked_run(std::initializer_list<int> semitones, float spacing) {
    Wave run;
    int count = 0;
    for (const int semitone : semitones) run.add(spacing * count++, lyre(pitch_of(semitone)));
    return run.normalised();
}

Wave chimed_run(std::initializer_list<int> semitones, float spacing) {
    Wave run;
    int count = 0;
    for (const int semitone : semitones) run.add(spacing * count++, chime(pitch_of(semitone), 0.25f));
    return run.normalised();
}

Wave held_chord(Dice& dice, std::initializer_list<int> semitones, float seconds) {
    Wave chord;
    for (const int semitone : semitones) chord.add(0, blown(dice, kDrone, pitch_of(semitone), seconds));
    return chord.normalised();
}

Wave after(float seconds, const Wave& wave) { return Wave().add(seconds, wave); }

Wave echoing(const Wave& wave, float share, float seconds) { return wave + reverberation(wave, seconds).left * share; }

}  // namespace sound
