#include "game/shell/base/settings.h"

#include "game/shell/app/command_line.h"
#include "game/shell/app/settings_files.h"
#include "game/shell/base/files.h"
#include "game/shell/base/fixed_text.h"
#include "game/shell/base/random.h"
#include "tests/support/city_test.h"
#include "tests/support/scratch_roots.h"

namespace orvo {
namespace {

class Settings : public CityTest {
protected:
    void TearDown() override { pending_command.reset(); }

    ScratchRoots disk;
};

TEST_F(Settings, ADamagedFileGivesAUsableRecord) {
    disk.put("home/Orvo.inf", std::string(2000, 'x'));
    ASSERT_TRUE(load_settings());
    EXPECT_EQ(settings.difficulty, DIFFICULTY_EASY);
    EXPECT_EQ(text_of(settings.player_name).size(), 31u);
    EXPECT_EQ(text_of(settings.adventure_name).size(), 258u);
    EXPECT_EQ(settings.game_paused, 0);
}

TEST_F(Settings, ChoicesSurviveButTheIniFileWins) {
    settings.music_volume = 35;
    settings.cpu_rating = 100;
    settings.message_category_modes[3] = 0;
    write_whole_file("Orvo.inf", bytes_of(settings));
    disk.put("home/Orvo.ini", "RAM= 32\r\nCPU=240\r\nFatten=9\r\n[config]\r\ncddrive = E:\r\nSoundFrags=12\r\n");
    ASSERT_TRUE(load_settings());
    read_config_keys();
    EXPECT_EQ(settings.music_volume, 35);
    EXPECT_EQ(settings.message_category_modes[3], 0);
    EXPECT_EQ(std::tuple(settings.ram_rating, settings.cpu_rating), std::tuple(32, 240));
    EXPECT_EQ(std::tuple(settings.disc_drive, sound_frags, fatten), std::tuple('E', 12, 0));
}

// The two values are found by a plain search, so a key at the very start or without its "=" reads oddly.
TEST_F(Settings, TheIniLimitsAreTakenFromWhereverTheKeysStand) {
    const struct {
        std::string ini;
        int ram;
        int cpu;
    } cases[] = {
        {"RAM=7\r\nCPU=240\r\n", 7, 240}, {"CPU=240\r\nRAM=7\r\n", 7, 66},
        {"x = 5\r\nCPU= -3\r\n", 5, -3},  {"; RAM\r\n; CPU 50\r\n", 0, 0},
        {"nothing here", 15, 66},         {"RAM=123456789\r\nCPU=-99999999999\r\n", 123456789, -2147483647},
    };
    for (const auto& [ini, ram, cpu] : cases) {
        settings = default_settings();
        disk.put("home/Orvo.ini", ini);
        ASSERT_TRUE(read_ini_limits()) << ini;
        EXPECT_EQ(std::tuple(settings.ram_rating, settings.cpu_rating), std::tuple(ram, cpu)) << ini;
    }
}

TEST_F(Settings, TheCommandLineNamesAFileAndPerhapsAPlayer) {
    const std::string long_name(32, 'n');
    for (const std::string& file :
         {std::string("save/bob/x.sav"), std::string("a/x.sav"), std::string("save/x.sav"), std::string("x.sav"),
          std::string("maps/my land.map"), "save/" + long_name + "/x.sav"}) {
        disk.put("home/" + file, "");
    }
    const struct {
        std::string line;
        std::optional<CommandKind> kind;
        std::string player;
    } cases[] = {
        {"/rq=Save\\bob\\x.SAV", CommandKind::LoadGame, "bob"},
        {"/rq=a\\x.sav", CommandKind::LoadGame, ""},
        {"/rq=save\\x.sav", CommandKind::LoadGame, ""},
        {"/rq=save\\" + long_name + "\\x.sav", CommandKind::LoadGame, ""},
        {"/map=maps\\my land.map", CommandKind::EditMap, ""},
        {"/custom=maps/my land.map", CommandKind::PlayMap, ""},
        {"/rq=x.sav", {}, ""},
        {"/rq=a\\absent.sav", {}, ""},
        {"/map=a\\x.sav", {}, ""},
    };
    for (const auto& [line, kind, player] : cases) {
        parse_command_line(line);
        ASSERT_EQ(has_pending_command(), kind.has_value()) << line;
        if (!kind) continue;
        EXPECT_EQ(pending_command->kind, kind) << line;
        EXPECT_EQ(pending_command->player_name, player) << line;
    }
}

TEST(Random, FollowsTheRecurrenceOfItsRegister) {
    // As a stream of bits from the seed's lowest on, each is the sum of those 31 and 27 places before it.
    std::vector<int> bits;
    for (int i = 0; i < 31; ++i) bits.push_back(0x54657687 >> i & 1);
    random_seed();
    for (int step = 1; step <= 50; ++step) {
        for (int i = 0; i < 31; ++i) bits.push_back(bits[bits.size() - 31] ^ bits[bits.size() - 27]);
        int expected = 0;
        for (int i = 0; i < 15; ++i) expected |= bits[step * 31 + i] << i;
        ASSERT_EQ(random_next(), expected);
        ASSERT_EQ(random_a7(), expected % 128);
    }
}

}  // namespace
}  // namespace orvo
