// The short form of the fuzz targets. Most of its worth is in the sanitizer build.

#include "tests/support/damage.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <random>

#include "game/shell/base/files.h"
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
    for (const auto read : {read_damaged_game_file, read_damaged_adventure, read_damaged_progress, read_damaged_sprites,
                            read_damaged_texts, read_damaged_models}) {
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

}  // namespace
}  // namespace orvo
