// The short form of the fuzz targets. Most of its worth is in the sanitizer build.

#include "tests/support/damage.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <random>

#include "game/economy/city.h"
#include "game/shell/base/files.h"
#include "game/shell/save/saved_games.h"
#include "tests/support/city_test.h"
#include "tests/support/scratch_roots.h"

namespace orvo {
namespace {

class Damage : public CityTest {
protected:
    template <class Read>
    void repeat(int rounds, int edits, Read read) {
        for (int round = 0; round < rounds; ++round) {
            Bytes bytes(5 * edits);
            std::ranges::generate(bytes, std::ref(random_));
            read(bytes);
        }
    }

    const ScratchRoots disk_;
    std::mt19937 random_{1};
};

TEST_F(Damage, AGameThatStillLoadsPlaysOn) {
    repeat(25, 40, [](ConstByteSpan edits) { play_damaged_game("Adventures\\tutorial01.sav", edits); });
    repeat(15, 20, [](ConstByteSpan edits) { play_damaged_map("Island", edits); });
}

TEST_F(Damage, NoFileCrashesItsReader) {
    repeat(10, 6, [](ConstByteSpan edits) { read_damaged_game_file("Adventures\\tutorial01.sav", edits); });
    for (const char* adventure : {"housing", "food", "A City is Born"}) {
        repeat(4, 6, [adventure](ConstByteSpan edits) { read_damaged_adventure(adventure, edits); });
    }
    for (const auto read : {read_damaged_progress, read_damaged_sprites, read_damaged_texts, read_damaged_models}) {
        repeat(10, 6, read);
    }
}

TEST_F(Damage, AKillWhileSavingLeavesTheOldFileOrTheNew) {
    const Bytes versions[] = {Bytes(900'000, 1), Bytes(700'000, 2)};
    ASSERT_TRUE(write_whole_file("game.sav", versions[0]));
    for (int round = 0; round < 20; ++round) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        for (int turn = 1; saver == 0; turn = 1 - turn) write_whole_file("game.sav", versions[turn]);
        usleep(500 * round);
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        const Bytes left = read_file("game.sav").value_or(Bytes());
        EXPECT_TRUE(left == versions[0] || left == versions[1]) << round;
    }
}

// The same through the game's own saving and loading, in a process that saves one game and then another until it is
// killed. Both games are loaded before they are saved, so that each is saved from one and the same state.
TEST_F(Damage, AKillWhileSavingAGameLeavesAGameThatLoads) {
    constexpr std::int32_t kTreasuries[] = {1111, 2222};
    constexpr const char* kSources[] = {"first.sav", "second.sav"};
    constexpr int kRounds = 30;
    const auto save_from = [&](int turn) {
        load_saved_game(kSources[turn], true);
        return save_game_file("game.sav", true);
    };
    Bytes files[2];
    for (int turn = 0; turn < 2; ++turn) {
        city.treasury = kTreasuries[turn];
        ASSERT_EQ(save_game_file(kSources[turn], true), FileResult::Ok);
    }
    for (int turn = 0; turn < 2; ++turn) {
        ASSERT_EQ(save_from(turn), FileResult::Ok);
        files[turn] = read_file("game.sav").value();
    }
    ASSERT_TRUE(files[0] != files[1]);
    // A load and a save take some milliseconds, so these moments fall before, in and between saves.
    std::uniform_int_distribution<int> moment_us(0, 60'000);
    for (int round = 0; round < kRounds; ++round) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        for (int turn = 0; saver == 0; turn = 1 - turn) save_from(turn);
        usleep(moment_us(random_));
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        const Bytes left = read_file("game.sav").value_or(Bytes());
        EXPECT_TRUE(left == files[0] || left == files[1]) << round;
        city.treasury = 0;
        ASSERT_EQ(load_saved_game("game.sav", true), FileResult::Ok) << round;
        EXPECT_TRUE(city.treasury == kTreasuries[0] || city.treasury == kTreasuries[1]) << round;
    }
}

}  // namespace
}  // namespace orvo
