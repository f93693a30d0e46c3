#include "platform/paths.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "tests/support/scratch_roots.h"

namespace platform {
namespace {

using testing::ElementsAre;

class Paths : public testing::Test {
protected:
    static std::string text(std::string_view path) {
        const Bytes bytes = read_file(path).value_or(Bytes{'?'});
        return {bytes.begin(), bytes.end()};
    }

    static std::vector<std::string> names(std::string_view pattern) {
        std::vector<std::string> found;
        for (const FolderEntry& entry : list_folder(pattern)) found.push_back(entry.name);
        return found;
    }

    const Bytes kNew = {'n', 'e', 'w'};
    orvo::ScratchRoots disk{orvo::ScratchRoots::Data::Empty};
};

TEST_F(Paths, ReadsHomeThenDataThenTheDiscForItsKindsInAnyCase) {
    disk.put("home/Wavs/a.wav", "home");
    disk.put("data/wavs/A.WAV", "data");
    disk.put("data/wavs/b.wav", "data");
    disk.put("disc/WAVS/b.wav", "disc");
    disk.put("disc/WAVS/c.wav", "disc");
    EXPECT_EQ(text("wavs\\A.wav"), "home");
    EXPECT_EQ(text("WAVS/b.wav"), "data");
    EXPECT_EQ(text("wavs\\c.WAV"), "disc");
    EXPECT_EQ(text("wavs"), "?");
    EXPECT_THAT(names("wavs\\*.Wav"), ElementsAre("a.wav", "b.wav", "c.wav"));
    EXPECT_THAT(names("wavs\\*.sav"), ElementsAre());
}

// Only sounds, movies and ".555" pictures may lie on the disc alone; any other file is looked for there on request.
TEST_F(Paths, TheDiscHoldsOnlyItsOwnKindsUnlessAReadAsksForIt) {
    disk.put("data/smk/a.smk", "data");
    disk.put("disc/smk/b.SMK", "disc");
    disk.put("disc/555/c.555", "disc");
    disk.put("disc/maps/d.map", "disc");
    for (const std::string_view path : {"smk\\a.smk", "smk\\b.smk", "555\\c.555"}) {
        EXPECT_TRUE(find_file(path)) << path;
    }
    EXPECT_FALSE(find_file("smk\\b.smk", DiscSearch::Never));
    EXPECT_FALSE(find_file("maps\\d.map"));
    EXPECT_FALSE(file_size("maps\\d.map"));
    EXPECT_THAT(names("maps\\*"), ElementsAre());
    EXPECT_TRUE(find_file("maps\\d.map", DiscSearch::Always));
    EXPECT_EQ(read_file("maps\\d.map", 0, SIZE_MAX, DiscSearch::Always), Bytes({'d', 'i', 's', 'c'}));
}

TEST_F(Paths, WritesUnderHomeReusingTheNamesThatExist) {
    disk.put("home/Save/Bob/x.sav", "old");
    ASSERT_TRUE(write_file("save\\bob\\X.SAV", kNew));
    ASSERT_TRUE(write_file("SAVE\\ann\\y.sav", kNew));
    EXPECT_THAT(names("save\\*"), ElementsAre("ann", "Bob"));
    EXPECT_THAT(names("save\\bob\\*"), ElementsAre("x.sav"));
    EXPECT_EQ(text("Save/Bob/x.sav"), "new");
}

// The game spells "Jürgen" with the one byte 0xFC. On the disk names are UTF-8, and the names that older versions
// wrote in the game's bytes are still found, listed and written to.
TEST_F(Paths, NamesWithAccentsAreUtf8OnTheDiskAndOldOnesAreStillFound) {
    ASSERT_TRUE(write_file("save\\J\xFCrgen\\N\xE1xos.sav", kNew));
    EXPECT_TRUE(std::filesystem::is_regular_file(disk.path("home/save/J\u00FCrgen/N\u00E1xos.sav")));
    EXPECT_THAT(names("save\\*"), ElementsAre("J\xFCrgen"));
    EXPECT_THAT(names("save\\j\xFCrgen\\*.sav"), ElementsAre("N\xE1xos.sav"));

    disk.put(
        "home/save/Zo\xEB/\x8C"
        "dipe.sav",
        "old");  // as an older version wrote them
    EXPECT_EQ(text("save\\zo\xEB\\\x8C"
                   "dipe.sav"),
              "old");
    EXPECT_THAT(names("save\\*"), ElementsAre("J\xFCrgen", "Zo\xEB"));
    EXPECT_THAT(names("save\\Zo\xEB\\*"), ElementsAre("\x8C"
                                                      "dipe.sav"));
    ASSERT_TRUE(
        write_file("save\\Zo\xEB\\\x8C"
                   "dipe.sav",
                   kNew));
    EXPECT_EQ(text("save\\Zo\xEB\\\x8C"
                   "dipe.sav"),
              "new");
    EXPECT_TRUE(
        remove_file("save\\Zo\xEB\\\x8C"
                    "dipe.sav"));
    EXPECT_THAT(names("save\\Zo\xEB\\*"), ElementsAre());
}

TEST_F(Paths, NoNameLeadsOutOfTheRoots) {
    disk.put("secret", "kept");
    disk.put("home/save/x", "");
    for (const std::string& name : {std::string("..\\secret"), std::string("save/../../secret"), disk.path("secret")}) {
        EXPECT_FALSE(read_file(name)) << name;
        EXPECT_FALSE(write_file(name, kNew)) << name;
        EXPECT_FALSE(remove_file(name)) << name;
        EXPECT_FALSE(rename_path("save\\x", name)) << name;
        EXPECT_THAT(names(name), ElementsAre()) << name;
    }
    for (const char* home_itself : {"", ".", "save\\.."}) EXPECT_FALSE(remove_folder(home_itself));
    EXPECT_EQ(std::filesystem::file_size(disk.path("secret")), 4u);
}

TEST_F(Paths, AFailedWriteLeavesNothingBehind) {
    disk.put("home/taken/inner", "");
    EXPECT_FALSE(write_file("taken", kNew));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(disk.path("home")), {}), 1);
}

TEST_F(Paths, AWriteRemovesTheTemporaryFilesOfKilledWriters) {
    // No process has a pid this large, and pid 1 always lives.
    disk.put("home/save/.writing-999999999", "half");
    disk.put("home/save/.writing-1", "busy");
    disk.put("home/save/.writing-notes", "kept");
    ASSERT_TRUE(write_file("save\\x.sav", kNew));
    EXPECT_THAT(names("save\\.writing-*"), ElementsAre(".writing-1", ".writing-notes"));
    EXPECT_EQ(text("save/x.sav"), "new");
}

TEST_F(Paths, ReadsASliceThatMayRunPastTheEnd) {
    disk.put("data/f", "abcdef");
    EXPECT_EQ(read_file("f", 4, 10), (Bytes{'e', 'f'}));
    EXPECT_EQ(read_file("f", 9, 10), Bytes());
}

TEST_F(Paths, FindsAProgramOnlyWhereThePathLetsItRun) {
    disk.put("disc/plain/viewer", "not a program");
    disk.put("disc/tools/viewer", "#!/bin/sh");
    std::filesystem::permissions(disk.path("disc/tools/viewer"), std::filesystem::perms::owner_all);
    const char* kept = std::getenv("PATH");
    const std::string previous = kept ? kept : "";
    setenv("PATH", (disk.path("disc/none") + "::" + disk.path("disc/plain") + ":" + disk.path("disc/tools")).c_str(),
           1);
    EXPECT_EQ(find_program("viewer"), disk.path("disc/tools/viewer"));
    EXPECT_EQ(find_program("absent"), std::nullopt);
    EXPECT_EQ(find_program("tools/viewer"), std::nullopt);
    EXPECT_EQ(find_program(""), std::nullopt);
    setenv("PATH", previous.c_str(), 1);
}

}  // namespace
}  // namespace platform
