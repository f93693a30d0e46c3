#include <gmock/gmock.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>
#include <tuple>

#include "media/base/lists.h"
#include "media/base/string.h"

namespace qv {
namespace {

using testing::ElementsAre;

std::vector<int> items(const IntList& list) { return {list.begin(), list.end()}; }

void fill(IntList& list, int count) {
    for (int i = 0; i < count; ++i) list.append(i);
}

// Takes what has been logged since the last call.
std::string take_log() {
    std::ostringstream text;
    text << std::ifstream("ERRORLOG.TXT").rdbuf();
    std::filesystem::remove("ERRORLOG.TXT");
    return text.str();
}

TEST(Heap, GivesNothingForNoBytesOrTooMany) {
    EXPECT_EQ(memba_alloc(0), nullptr);
    EXPECT_EQ(allocate<double>(std::int64_t{1} << 30), nullptr);
    EXPECT_EQ(allocate<char>(-1), nullptr);
    memba_free(nullptr);
    EXPECT_EQ(memba_check(), 0);
}

TEST(Heap, StartsLargeBlocksOnACacheLine) {
    constexpr std::uintptr_t kCacheLine = 64;
    for (const uint32_t size : {4096u, 4097u, 1u << 20, (1u << 20) + 3}) {
        void* block = memba_alloc(size);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % kCacheLine, 0u) << size;
        std::memset(block, 1, size);
        memba_free(block);
    }
}

// Each thread keeps what it was given while the other allocates, so a block handed out twice would show as a mark
// overwritten by the other thread.
TEST(Heap, TwoThreadsNeverShareABlock) {
    constexpr int kRounds = 20;
    constexpr int kBlocks = 500;
    std::atomic<int> overwritten{0};
    const auto work = [&](uint8_t mark) {
        std::vector<uint8_t*> held;
        for (int round = 0; round < kRounds; ++round) {
            for (int i = 0; i < kBlocks; ++i) {
                const uint32_t size = 8 + (i % 5) * 1500;
                auto* block = static_cast<uint8_t*>(memba_alloc(size));
                if (block == nullptr) continue;
                std::memset(block, mark, 8);
                held.push_back(block);
            }
            for (uint8_t* block : held) {
                for (int i = 0; i < 8; ++i) overwritten += block[i] != mark;
                memba_free(block);
            }
            held.clear();
        }
    };
    std::thread first(work, uint8_t{0x11});
    std::thread second(work, uint8_t{0x22});
    first.join();
    second.join();
    EXPECT_EQ(overwritten.load(), 0);
}

TEST(Array, GrowsAndShrinksInSteps) {
    IntList list;
    fill(list, 7);
    EXPECT_EQ(list.capacity(), 8);
    list.append(7);
    EXPECT_EQ(list.capacity(), 72);
    list.remove(0);
    EXPECT_EQ(list.capacity(), 9);
    EXPECT_THAT(items(list), ElementsAre(1, 2, 3, 4, 5, 6, 7));

    IntList ranged;
    fill(ranged, 8);
    ranged.removeRange(7, 5);
    EXPECT_EQ(ranged.capacity(), 8);

    for (const auto& [before, after] : {std::pair{128, 128}, {129, 64}, {-3, 1}}) {
        IntList cleared(before);
        cleared.clear();
        EXPECT_EQ(cleared.capacity(), after);
    }
}

TEST(Array, ClampsPositionsAndTakesItselfAsSource) {
    IntList list;
    list.insert(9, 2);
    list.insert(-4, 1);
    list.assign(list);
    list.insertAll(1, list);
    EXPECT_THAT(items(list), ElementsAre(1, 1, 2, 2));
    EXPECT_FALSE(list.notOwning);
    EXPECT_EQ(list.indexOf(-1, 2), 2);
    EXPECT_EQ(list.lastIndexOf(99, 1), 1);
    EXPECT_EQ(list.lastIndexOf(-1, 1), -1);

    IntList copy;
    copy.assign(list);
    EXPECT_EQ(copy.capacity(), 65);
    EXPECT_TRUE(copy.notOwning);
}

TEST(Array, SortsWhatItShuffled) {
    IntList list, kept_sorted;
    fill(list, 200);
    const std::vector<int> ordered = items(list);
    ShiftRandomSource source;
    source.seed(12345);
    list.shuffle(source);
    EXPECT_NE(items(list), ordered);
    for (int item : list) kept_sorted.insertSorted(item);
    list.sort(0, -1);
    EXPECT_EQ(items(list), ordered);
    EXPECT_EQ(items(kept_sorted), ordered);
}

std::vector<std::pair<float, float>> coordinates(const PointList& list) {
    std::vector<std::pair<float, float>> points;
    for (const FloatPoint& point : list) points.emplace_back(point.x, point.y);
    return points;
}

// Points are only partly ordered, so where each lands shows the partition steps themselves.
TEST(Array, SortsAPartialOrderByItsOwnPartition) {
    using Points = std::vector<std::pair<float, float>>;
    EXPECT_FALSE((FloatPoint{1, 3} < FloatPoint{3, 1}));
    EXPECT_FALSE((FloatPoint{3, 1} < FloatPoint{1, 3}));
    EXPECT_TRUE((FloatPoint{1, 3, true} == FloatPoint{1, 3, false}));

    const auto sorted = [](Points points, int lo, int hi) {
        PointList list;
        for (const auto& [x, y] : points) list.append({x, y});
        list.sort(lo, hi);
        return coordinates(list);
    };
    EXPECT_EQ(sorted({{3, 3}, {1, 3}, {0, 0}, {3, 1}, {2, 2}, {4, 4}, {1, 1}}, 0, -1),
              (Points{{0, 0}, {3, 1}, {1, 1}, {2, 2}, {1, 3}, {3, 3}, {4, 4}}));
    EXPECT_EQ(sorted({{5, 5}, {1, 3}, {3, 1}, {2, 2}}, -2, -1), (Points{{3, 1}, {2, 2}, {1, 3}, {5, 5}}));
    EXPECT_EQ(sorted({{5, 5}, {4, 4}, {3, 3}, {2, 2}}, 2, 2), (Points{{5, 5}, {4, 4}, {3, 3}, {2, 2}}));
    EXPECT_EQ(sorted({{5, 5}, {4, 4}, {3, 3}, {2, 2}}, 1, 3), (Points{{5, 5}, {2, 2}, {3, 3}, {4, 4}}));
}

TEST(Array, InsertsSortedBeforeAnEqualElementAndAppendsWhatHasNoOrder) {
    PointList points;
    for (float v : {1.0f, 2.0f, 3.0f}) points.insertSorted({v, v});
    points.insertSorted({2, 2, true});
    ASSERT_EQ(points.count, 4);
    EXPECT_TRUE(points.get(1).flag);
    EXPECT_FALSE(points.get(2).flag);

    Array<IntRect> rects(kUsualListCapacity);
    for (int i = 0; i < 3; ++i) rects.insertSorted({i, 0, 1, 1});
    EXPECT_EQ(rects.get(2).x, 2);
    EXPECT_EQ(rects.indexOf(0, rects.get(0)), -1);
    EXPECT_EQ(rects.lastIndexOf(2, rects.get(2)), -1);
}

TEST(Array, PointListsTakeOverTheFlagsOfAnother) {
    PointList from, to;
    from.append({1, 2});
    from.firstFlag = true;
    from.secondFlag = false;
    EXPECT_FALSE(to.firstFlag);
    EXPECT_TRUE(to.secondFlag);
    to.assign(from);
    EXPECT_TRUE(to.firstFlag);
    EXPECT_FALSE(to.secondFlag);
    EXPECT_EQ(coordinates(to), (std::vector<std::pair<float, float>>{{1, 2}}));
}

// Counts its draws, and gives the numbers it is handed.
class CountedSource final : public RandomSource {
public:
    void seed(std::uint32_t) override {}
    std::int32_t next() override { return draws++ == 0 ? first : 0; }
    double nextReal() override { return 0; }
    int draws = 0;
    int first = 0;
};

TEST(Array, ShufflesWithOneDrawForEachPlaceButTheFirst) {
    for (const auto& [size, first, draws, expected] : {std::tuple{0, 0, 0, std::vector<int>{}},
                                                       {1, 0, 0, {0}},
                                                       {2, 0, 1, {1, 0}},
                                                       {2, 3, 1, {0, 1}},
                                                       {3, 7, 2, {2, 0, 1}}}) {
        IntList list;
        fill(list, size);
        CountedSource source;
        source.first = first;
        list.shuffle(source);
        EXPECT_EQ(source.draws, draws) << size;
        EXPECT_EQ(items(list), expected) << size << " " << first;
    }
}

TEST(ErrorLog, GetsALineForEachBadIndexAndNothingElse) {
    take_log();
    IntList list;
    list.remove(0);
    EXPECT_EQ(raise_error(0x200C, 1, "x"), 0x200C);
    EXPECT_EQ(take_log(), "");

    list.append(5);
    EXPECT_EQ(list.get(1), 0);
    EXPECT_EQ(take_log().substr(9),
              "] genereller Fehler: Index au\337erhalb des g\374ltigen Bereichs (Zeile 56 in Datei \"array\")\r\n");

    raise_error(QV_NotConnected, 1, std::string(400, 'f').c_str());
    EXPECT_THAT(take_log(), testing::AllOf(testing::SizeIs(255), testing::EndsWith("ff\r\n")));
}

TEST(ErrorLog, AppendsInCallOrderToWhatIsThere) {
    take_log();
    std::ofstream("ERRORLOG.TXT", std::ios::binary) << "old\r\n";
    EXPECT_EQ(raise_error(QV_OK, 1, "zero"), QV_OK);
    EXPECT_EQ(raise_error(0x6003, 1, "unassigned"), 0x6003);
    EXPECT_EQ(raise_error(QV_IndexOutOfRange, 7, "first"), QV_IndexOutOfRange);
    EXPECT_EQ(raise_error(QV_SoundDataLost, -2, "second"), QV_SoundDataLost);
    EXPECT_THAT(take_log(),
                testing::MatchesRegex("old\r\n"
                                      "\\[[0-9a-f]{8}\\] genereller Fehler: Index au\337erhalb des g\374ltigen "
                                      "Bereichs \\(Zeile 7 in Datei \"first\"\\)\r\n"
                                      "\\[[0-9a-f]{8}\\] Sound-Fehler: Sound-Daten sind verloren \\(Zeile -2 in "
                                      "Datei \"second\"\\)\r\n"));
}

TEST(ErrorLog, EachCodeHasItsCategoryClass) {
    const QV_GraphicException& graphic = QV_IllegalZBufferFormat_Exception();
    EXPECT_EQ(graphic.code, 0x2008);
    EXPECT_STREQ(graphic.category, "Graphik-Fehler");
    EXPECT_STREQ(graphic.message, "ung\374ltiges Z-Buffer-Format");
    const QV_Exception root;
    EXPECT_EQ(root.message, nullptr);
    EXPECT_EQ(root.category, nullptr);
    EXPECT_STREQ(QV_TextParserException().category, "Text-/Parser-Fehler");
    EXPECT_EQ(QV_TextParserException().message, nullptr);
}

TEST(ErrorLog, NamesTheLineOfEachOperationThatRefusedAnIndex) {
    take_log();
    for (const auto& [line, refused] : std::vector<std::pair<int, std::function<void(IntList&)>>>{
             {237, [](IntList& list) { list.remove(3); }},
             {62, [](IntList& list) { list.set(-1, 9); }},
             {265, [](IntList& list) { list.swap(0, 3); }},
             {265, [](IntList& list) { list.swap(-1, 0); }},
             {56, [](IntList& list) { list.sort(0, 3); }},
         }) {
        IntList list;
        for (int item : {2, 0, 1}) list.append(item);
        refused(list);
        EXPECT_THAT(items(list), ElementsAre(2, 0, 1)) << line;
        EXPECT_THAT(take_log(), testing::HasSubstr("(Zeile " + std::to_string(line) + " in Datei \"array\")"));
    }
}

TEST(String, StaysTerminatedAndComparesUnsigned) {
    const String stem("_QV_");
    EXPECT_STREQ(stem.concatText("flip@8").text(), "_QV_flip@8");
    EXPECT_EQ(stem.count, 4);
    // A joined string is a copy, with a copy's capacity, even when the join had to grow.
    const String joined = stem.concatText(std::string(70, 'x').c_str());
    EXPECT_EQ(joined.count, 74);
    EXPECT_EQ(joined.capacity(), 129);
    EXPECT_EQ(String("12345678").capacity(), 9);
    EXPECT_EQ(String("123456789").capacity(), 10);

    String text("b\374ax");
    text.remove(3);
    text.sort(0, -1);
    text.trimToSize();
    EXPECT_STREQ(text.text(), "ab\374");
    EXPECT_EQ(text.capacity(), 4);
    text.clear();
    EXPECT_STREQ(text.text(), "");
}

TEST(String, KeepsItsZeroAfterEveryChangeAndTakesTheCapacitiesOfItsMaking) {
    const String empty(""), none;
    EXPECT_EQ(empty.count, 0);
    EXPECT_EQ(empty.capacity(), 9);
    EXPECT_EQ(none.capacity(), 9);
    EXPECT_STREQ(none.text(), "");

    String three("abc");
    EXPECT_EQ(String(three).capacity(), 65);
    const String first_bytes("xyz", 2);
    EXPECT_EQ(first_bytes.capacity(), 3);
    EXPECT_STREQ(first_bytes.text(), "xy");

    EXPECT_EQ(&three.appendText("de"), &three);
    EXPECT_EQ(three.count, 5);
    EXPECT_EQ(three.data()[5], '\0');
    three.trimToSize();
    EXPECT_EQ(three.capacity(), 6);
    EXPECT_EQ(three.data()[5], '\0');

    for (const auto& change : std::vector<std::function<void(String&)>>{
             [](String& text) { text.remove(0); },
             [](String& text) { text.insert(1, 'q'); },
             [](String& text) { text.insertSorted('b'); },
             [](String& text) { text.removeRange(1, 9); },
             [](String& text) { text.insertAll(9, String("tail")); },
             [](String& text) { text.assign(String("z")); },
         }) {
        String text("abc");
        change(text);
        EXPECT_EQ(text.data()[text.count], '\0') << text.text();
        EXPECT_EQ(std::strlen(text.text()), static_cast<std::size_t>(text.count));
    }
}

TEST(String, TakesABlockAsItStandsAndGrowsFromNothing) {
    const String block("a\0b", 3);
    EXPECT_EQ(block.count, 3);
    EXPECT_EQ(block.capacity(), 4);
    EXPECT_EQ(std::memcmp(block.data(), "a\0b\0", 4), 0);

    String text("", 0);
    EXPECT_EQ(text.capacity(), 1);
    text.appendText("");
    text.appendText(nullptr);
    EXPECT_EQ(text.count, 0);
    EXPECT_EQ(text.data()[0], '\0');
    text.insert(0, 'q');
    EXPECT_EQ(text.count, 1);
    EXPECT_EQ(std::memcmp(text.data(), "q\0", 2), 0);
}

TEST(String, TrimsTheCharactersOfASet) {
    String spaces("   "), name("a.x"), both(" \ta b ");
    spaces.trimLeft();
    name.trimRight("x.");
    both.trim();
    EXPECT_STREQ(spaces.text(), "");
    EXPECT_STREQ(name.text(), "a");
    EXPECT_STREQ(both.text(), "\ta b");
}

TEST(RandomSources, GiveTheirKnownSequences) {
    StdRandomSource one, other;
    one.seed(1);
    EXPECT_EQ(one.next(), 16838);
    EXPECT_EQ(other.next(), 5758);
    EXPECT_EQ(one.next(), 10113);

    ShiftRandomSource shift;
    for (int expected : {1, 1073741824, 536870912, 268435456}) EXPECT_EQ(shift.next(), expected);
}

TEST(RandomSources, ShareOneSequenceOrShiftTheirOwnAndKeepTheirRanges) {
    StdRandomSource one, other;
    one.seed(1);
    one.next();
    other.seed(1);
    EXPECT_EQ(one.next(), 16838);
    // This seed makes the next state 0x7FFF0000, whose draw is the largest.
    one.seed(0x9112A683);
    EXPECT_EQ(other.nextReal(), 1.0);

    ShiftRandomSource zero, shift;
    zero.seed(0);
    for (int i = 0; i < 40; ++i) EXPECT_EQ(zero.next(), 0);
    // The state is reduced taken unsigned: 0xFFFFFFFE gives 0, and 0x7FFFFFFE is the largest result.
    for (const auto& [seed, expected] : {std::pair{0xFFFFFFFCu, 0}, {0xFFFFFFFDu, 2147483646}}) {
        shift.seed(seed);
        EXPECT_EQ(shift.next(), expected) << seed;
    }
    shift.seed(0xFFFFFFFDu);
    EXPECT_LT(shift.nextReal(), 0.5);
}

}  // namespace
}  // namespace qv
