#include <utility>

#include "game/myth/monsters/monster_routine.h"
#include "game/shell/base/files.h"
#include "game/shell/base/log.h"
#include "game/shell/base/model_files.h"
#include "game/shell/base/scratch_buffer.h"
#include "game/shell/base/settings.h"
#include "game/shell/base/string_utils.h"

namespace orvo {
namespace {

constexpr int kRestlessModes = 3;
constexpr int kDormantDays = 10000;  // mode 0 waits from this to twice this

struct WaitRange {
    std::uint8_t least;
    std::uint8_t most;
};

struct MonsterBehaviourRow {
    Slots<WaitRange, kRestlessModes> waits;
    std::uint8_t attack_time;
    std::uint8_t spare;
    std::uint8_t leash_range;
};

constexpr Slots<std::string_view, kDifficultyCount> kFileNames{
    {"Model\\monster_behavior_veryeasy.txt", "Model\\monster_behavior_easy.txt", "Model\\monster_behavior_normal.txt",
     "Model\\monster_behavior_hard.txt", "Model\\monster_behavior_veryhard.txt"}};

Slots<MonsterBehaviourRow, kScenarioMonsterKinds> behaviour_rows;

bool accepts_wrong_count(std::string_view name, int count) {
    const std::string complaint = "ERR: " + std::string(name) + " has incorrect no of lines (" + format_int(count) +
                                  "), expected " + format_int(kScenarioMonsterKinds);
    return ask_to_use_miscounted_file("Monster Behaviour file Out Of Sync", complaint);
}

MonsterBehaviourRow take_row(std::string_view& text) {
    MonsterBehaviourRow row{};
    char mark = '{';
    const auto take = [&] { return static_cast<std::uint8_t>(take_number_after(text, std::exchange(mark, ','))); };
    for (WaitRange& wait : row.waits) wait = {take(), take()};
    row.attack_time = take();
    row.spare = take();
    row.leash_range = take();
    return row;
}

}  // namespace

bool load_monster_behaviour() {
    const std::string_view name = kFileNames[settings.difficulty];
    if (scratch_buffer().empty()) {
        log_line("ERR:no spare screen for Monster Behavior File");
        return false;
    }
    const std::optional<std::string> file = read_model_file(name);
    if (!file) {
        log_line("ERR: Couldn't load Monster Behaviour file");
        return false;
    }
    const int count = std::min<int>(std::ranges::count(*file, '{'), kMostRecordsCounted);
    if (count != kScenarioMonsterKinds && !accepts_wrong_count(name, count)) return false;

    std::string_view text = *file;
    for (int kind = 0; kind < std::min(count, kScenarioMonsterKinds); ++kind) behaviour_rows[kind] = take_row(text);
    log_line("OK: Monster Behaviour Data Loaded");
    return true;
}

MonsterBehaviourParams monster_behaviour_params(const Figure& monster) {
    const MonsterBehaviourRow& row = behaviour_rows[monster.kind];
    if (monster.monster_mode == 0) return {row.leash_range, kDormantDays, kDormantDays, row.attack_time};
    const WaitRange wait = row.waits[std::min<int>(monster.monster_mode, kRestlessModes) - 1];
    return {row.leash_range, wait.least, wait.most - wait.least, row.attack_time};
}

}  // namespace orvo
