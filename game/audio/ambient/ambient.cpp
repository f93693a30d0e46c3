// Reads a scenario's ambient set, and starts its sounds from frame to frame.
#include "game/audio/ambient/ambient.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "game/audio/sound_files.h"
#include "game/shell/base/random.h"
#include "game/shell/base/screen.h"
#include "game/shell/base/settings.h"
#include "game/shell/base/string_utils.h"

namespace orvo {

AmbientSounds ambient_sounds;

namespace {

constexpr std::size_t kMostLayer1Entries = 99;
constexpr std::size_t kMostCategoryFiles = 20;
constexpr int kRandomDuration = -1;
constexpr int kLongestRandomMinimum = 5;
constexpr int kLongestRandomSeconds = 14;
constexpr float kLargestNumber = 1'000'000;

enum Layer1Column { NAME, SPREAD, WOBBLE, EX, EY, EZ, PATTERN, START, TARGET, TURN, SPEED, LEAST, MOST, COLUMNS };

// 0 for a word that is no number.
float number_of(std::string_view word) {
    float number = 0;
    std::from_chars(word.data(), word.data() + word.size(), number);
    return std::isfinite(number) ? std::clamp(number, -kLargestNumber, kLargestNumber) : 0;
}

int integer_of(std::string_view word) { return static_cast<int>(number_of(word)); }

AmbientPattern pattern_of(std::string_view letter) {
    using enum AmbientPattern;
    if (equal_ignoring_case(letter, "R")) return sound_random_below(2) == 0 ? RandomWalk : Circle;
    if (equal_ignoring_case(letter, "C")) return Circle;
    if (equal_ignoring_case(letter, "L")) return Line;
    return equal_ignoring_case(letter, "B") ? CornerJumps : RandomWalk;
}

AmbientTurn turn_of(std::string_view word) {
    if (word.empty() || equal_ignoring_case(word, "CW")) return AmbientTurn::Clockwise;
    return equal_ignoring_case(word, "CCW") ? AmbientTurn::CounterClockwise : AmbientTurn::Either;
}

// A column that the line has overwrites what the lines before it left in the entry.
void read_layer1_column(AmbientLayer1Entry& entry, Layer1Column column, std::string_view word) {
    switch (column) {
        case SPREAD: entry.rate_spread = integer_of(word); break;
        case WOBBLE: entry.wobbles = equal_ignoring_case(word, "S"); break;
        case EX: entry.extent_x = integer_of(word); break;
        case EZ: entry.extent_z = integer_of(word); break;
        case PATTERN: entry.pattern = pattern_of(word); break;
        case START: entry.start = number_of(word); break;
        case TARGET: entry.target = number_of(word); break;
        case TURN: entry.turn = turn_of(word); break;
        case SPEED: entry.speed = number_of(word); break;
        case LEAST: entry.least_seconds = integer_of(word); break;
        case MOST: entry.most_seconds = integer_of(word); break;
        case NAME:
        case EY:  // the height of a layer-1 sound follows its coming and going
        case COLUMNS: break;
    }
}

void read_layer1_columns(AmbientLayer1Entry& entry, const Words& words) {
    for (int column = SPREAD; column < std::min<int>(COLUMNS, std::ssize(words)); ++column) {
        read_layer1_column(entry, static_cast<Layer1Column>(column), words[column]);
    }
    if (entry.least_seconds == kRandomDuration || entry.most_seconds == kRandomDuration) {
        entry.least_seconds = 1 + sound_random_below(kLongestRandomMinimum);
        entry.most_seconds = entry.least_seconds + 1 + sound_random_below(kLongestRandomSeconds - entry.least_seconds);
    }
}

class SetReader {
public:
    void read_line(const Words& words) {
        const std::string& first = words.front();
        const std::string_view second = words.size() > 1 ? words[1] : std::string_view();
        if (first == "LAYER1_START") {
            read_entry_ = &SetReader::read_layer1_line;
        } else if (first == "LAYER2_START") {
            read_entry_ = &SetReader::read_layer2_line;
        } else if (first == "LAYER3_START") {
            read_entry_ = nullptr;
        } else if (first == "FREQUENCY_L1") {
            ambient_sounds.layer1_frequency = integer_of(second);
        } else if (first == "FREQUENCY_L2") {
            ambient_sounds.layer2_frequency = integer_of(second);
        } else if (read_entry_) {
            (this->*read_entry_)(words);
        }
    }

private:
    // A short line keeps the values of the line before for the columns that it lacks, as they were read: a random
    // pattern or duration is not drawn again.
    void read_layer1_line(const Words& words) {
        const std::string path = "audio\\ambient\\Layer1\\" + words.front();
        if (path.size() > kLongestListedPath || ambient_sounds.layer1.size() == kMostLayer1Entries) return;
        read_layer1_columns(entry_, words);
        entry_.sample = register_sound_file(path);
        ambient_sounds.layer1.push_back(entry_);
    }

    void read_layer2_line(const Words& words) {
        if (equal_ignoring_case(words.front(), "CATEGORY")) {
            if (words.size() > 1) category_ = category_named(words[1]).value_or(category_);
            if (words.size() > 2) ambient_sounds.categories[category_].weight = integer_of(words[2]);
        } else if (auto& samples = ambient_sounds.categories[category_].samples; samples.size() < kMostCategoryFiles) {
            samples.push_back(register_sound_file("audio\\ambient\\Layer2\\" + words.front()));
        }
    }

    void (SetReader::*read_entry_)(const Words&) = &SetReader::read_layer1_line;
    AmbientLayer1Entry entry_{};
    SoundCategory category_ = SoundCategory::CommonHousing;
};

// A frequency below 2 never fires.
bool fires(int frequency) { return sound_random_below(frequency) == 1; }

}  // namespace

// The frequencies stay until a set gives its own.
void load_ambient_set(int number) {
    ambient_stop_layer1();
    ambient_sounds.layer1.clear();
    ambient_sounds.categories = {};
    const std::string own_set = "Audio\\sound_fx" + std::to_string(number) + ".txt";
    SetReader reader;
    for (const Words& words : read_word_lines(find_sound_file(own_set) ? own_set : "Audio\\sound_fxu.txt")) {
        reader.read_line(words);
    }
}

void update_ambient_sounds() {
    const bool in_city = current_screen == ScreenId::City;
    if (in_city && fires(ambient_sounds.layer2_frequency)) ambient_play_layer2();
    if (!settings.ambient_on) return;
    const auto& entries = ambient_sounds.layer1;
    if (ambient_layer1_playing()) {
        ambient_update();
    } else if (in_city && settings.city_sounds_on && !entries.empty() && fires(ambient_sounds.layer1_frequency)) {
        ambient_play_layer1(entries[sound_random_below(static_cast<int>(entries.size()))]);
    }
}

}  // namespace orvo
