/*
 * Tests the saved-game file kept by kreSavedGame. Writing must match a committed fixture byte for
 * byte. Reading restores the name, number, clock, history, position and snapshot into the
 * kreMoveList it was given, and a file written here is read again in a child process. A table of
 * hand-built byte strings drives Decode through accepted and refused files. Further tests cover
 * name truncation, writes through a temporary file, automatic save paths and how much Decode
 * allocates, with Put and Header building the raw bytes.
 */
#include "kreSavedGame.h"

#include "allocationCounter.h"
#include "recordsTestSupport.h"

#include "history/kreMoveBytes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes each number as four bytes, low byte first: 1 becomes 01 00 00 00, and -1 becomes four
// 0xFF bytes.
void Put(Bytes &bytes, std::initializer_list<std::int32_t> numbers)
{
    for (const std::int32_t number : numbers)
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(number) >> shift));
}

// Builds the 88-byte header: the magic and version 1, the name zero-padded in a 64-byte field,
// then the number, clock, move count and a zero word. A 64-character name fills the field with no
// terminator.
Bytes Header(const std::string &name, std::int32_t number, std::int32_t clock, std::int32_t moves)
{
    Bytes bytes;
    Put(bytes, {0x58534F4C, 1});
    Bytes field(64, 0);
    std::memcpy(field.data(), name.data(), name.size());
    bytes.insert(bytes.end(), field.begin(), field.end());
    Put(bytes, {number, clock, moves, 0});
    return bytes;
}

Bytes ReadBytes(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

kreMove CardMove(int card, int pile)
{
    // A move of the given card from the given pile; the child test compares its read-back copy for
    // equality.
    return kreMove::CardMove(card, {3, pile, 0}, {2, 0, 0});
}

// The history of the layout fixture: a card move, an action, and a compound of a turn-up and
// an action, at position 2, with a snapshot of the action alone.
void FillLayoutHistory(kreMoveList &history, kreMoveList &snapshot)
{
    history.Append(kreMove::CardMove(5, {3, 3, 4}, {2, 0, 0}));
    history.Append(kreMove::Action(2));
    // The compound carries two parts, the turn-up and Action(3), which the reading test checks as
    // n == 2 and Part(1)->value == 3.
    kreMove compound = kreMove::CardOp(7, kreCardOp::kTurnUp);
    compound.AddPart(kreMove::Action(3));
    history.Append(compound);
    history.SetPosition(2);
    snapshot.Append(kreMove::Action(2));
}

class SavedGameTest : public RecordsTest {
protected:
    std::filesystem::path Fixture() const { return std::filesystem::path(QUILLON_TEST_DATA) / "saved" / "klondike-layout.brindle"; }
    kreMoveList m_history;
    kreMoveList m_snapshot;
};

TEST_F(SavedGameTest, WritesExactlyTheCommittedLayout)
{
    FillLayoutHistory(m_history, m_snapshot);
    kreSavedGame saved(m_history);
    saved.name = "Klondike";
    saved.gameNumber = 1234;
    saved.clock = 617;
    saved.SetSnapshot(&m_snapshot);
    const std::filesystem::path path = m_root / "klondike.brindle";
    ASSERT_TRUE(saved.Write(path.string()));
    EXPECT_EQ(ReadBytes(path), ReadBytes(Fixture()));
    // Write goes through the path plus .tmp~, which must not be left behind.
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".tmp~"));
}

TEST_F(SavedGameTest, ReadsTheCommittedLayout)
{
    kreSavedGame saved(m_history);
    ASSERT_TRUE(saved.Read(Fixture().string())) << saved.Error();
    EXPECT_EQ(saved.name, "Klondike");
    EXPECT_EQ(saved.gameNumber, 1234);
    EXPECT_EQ(saved.clock, 617);
    ASSERT_EQ(m_history.Count(), 3);
    EXPECT_EQ(m_history.Position(), 2);
    EXPECT_EQ(m_history.At(2)->type, kreMoveType::kCompound);
    EXPECT_EQ(m_history.At(2)->n, 2);
    EXPECT_EQ(m_history.At(2)->Part(1)->value, 3);
    ASSERT_TRUE(saved.HasSnapshot());
    ASSERT_TRUE(saved.CopySnapshotTo(m_snapshot));
    EXPECT_EQ(m_snapshot.Count(), 1);
    EXPECT_EQ(m_snapshot.Position(), 1);
    std::string name;
    // ReadName takes the name from the file without a kreSavedGame instance.
    ASSERT_TRUE(kreSavedGame::ReadName(Fixture().string(), name));
    EXPECT_EQ(name, "Klondike");
}

TEST_F(SavedGameTest, AFileWrittenIsReadInASecondProcess)
{
    for (int i = 0; i < 5; ++i)
        m_history.Append(CardMove(i, i));
    // Stepping back twice leaves position 3 of 5, which the child checks.
    m_history.StepBack();
    m_history.StepBack();
    kreSavedGame saved(m_history);
    saved.name = "Freecell";
    // The largest int32 and 59999, the top clock that ClockOutOfRange still allows, test the
    // header's extremes.
    saved.gameNumber = 2147483647;
    saved.clock = 59999;
    ASSERT_TRUE(saved.Write((m_root / "freecell.brindle").string()));
    // Runs ChildReadsTheFile in a separate process, which must read the file written here.
    ExpectChildPasses("SavedGameTest.ChildReadsTheFile");
}

TEST_F(SavedGameTest, ChildReadsTheFile)
{
    // Only meaningful inside that process, since it reads the file the parent wrote.
    if (!IsChild())
        GTEST_SKIP() << "only run by another test";
    kreSavedGame saved(m_history);
    ASSERT_TRUE(saved.Read((m_root / "freecell.brindle").string())) << saved.Error();
    EXPECT_EQ(saved.name, "Freecell");
    EXPECT_EQ(saved.gameNumber, 2147483647);
    EXPECT_EQ(saved.clock, 59999);
    EXPECT_EQ(m_history.Count(), 5);
    EXPECT_EQ(m_history.Position(), 3);
    EXPECT_FALSE(saved.HasSnapshot());
    // The last move, which can only be redone, reads back equal to what was written.
    EXPECT_EQ(*m_history.At(4), CardMove(4, 4));
}

// The edge cases of the file: each builds the bytes, reads them into a history that held one
// move before, and says what must come of it.
struct FileCase {
    const char *label;
    std::function<Bytes()> bytes;
    bool accepted;
    int count;       // moves in the history afterwards
    int position;    // history position afterwards
    bool snapshot;   // a snapshot was read
};

class SavedGameFileTest : public RecordsTest, public ::testing::WithParamInterface<FileCase> {};

TEST_P(SavedGameFileTest, ReadsAsTheFileDeserves)
{
    const FileCase &c = GetParam();
    kreMoveList history;
    // Count and position show what Decode did: 1 and 1 when refused before touching the history, 0
    // and 0 when refused after clearing it.
    history.Append(CardMove(9, 1));
    kreSavedGame saved(history);
    const bool accepted = saved.Decode(c.bytes());
    EXPECT_EQ(accepted, c.accepted) << saved.Error();
    // Error() is empty exactly when the file is accepted.
    EXPECT_EQ(accepted, saved.Error().empty());
    EXPECT_EQ(history.Count(), c.count);
    EXPECT_EQ(history.Position(), c.position);
    EXPECT_EQ(saved.HasSnapshot(), c.snapshot);
}

Bytes FiveMovesAtThree()
{
    // Five two-word records of type 6, then a section {2, 4, 3}: id 2, four bytes long, holding
    // position 3.
    Bytes bytes = Header("Klondike", 7, 120, 5);
    for (int i = 0; i < 5; ++i)
        Put(bytes, {6, i});
    Put(bytes, {2, 4, 3});
    return bytes;
}

// Appends a section after the position; snapshot sections use id 1 and length 8 for their count
// and position words, then the moves.
Bytes WithSnapshot(Bytes bytes, std::initializer_list<std::int32_t> section)
{
    Put(bytes, section);
    return bytes;
}

// In these cases section damage never refuses the file: a bad snapshot is dropped, an unknown id
// is skipped by its length, and a negative or too-long length stops reading. Header faults leave
// the old history alone. Faults among the moves, such as a position past the last move, an unknown
// record type or a compound claiming 64 parts, clear it.
INSTANTIATE_TEST_SUITE_P(
    Files, SavedGameFileTest,
    ::testing::Values(
        FileCase{"RightAfterADeal", [] { return Header("Klondike", 7, 45, 0); }, true, 0, 0, false},
        FileCase{"UndoneTwoOfFive", FiveMovesAtThree, true, 5, 3, false},
        FileCase{"SnapshotWhole", [] { return WithSnapshot(FiveMovesAtThree(), {1, 8, 2, 1, 6, 0, 6, 1}); }, true, 5, 3, true},
        FileCase{"SnapshotRecordDamaged", [] { return WithSnapshot(FiveMovesAtThree(), {1, 8, 2, 1, 6, 0, 99, 1}); }, true, 5, 3, false},
        FileCase{"SnapshotCountBeyondTheFile", [] { return WithSnapshot(FiveMovesAtThree(), {1, 8, 1000000, 0, 6, 0}); }, true, 5, 3, false},
        FileCase{"SnapshotPositionBeyondItsCount", [] { return WithSnapshot(FiveMovesAtThree(), {1, 8, 1, 2, 6, 0}); }, true, 5, 3, false},
        FileCase{"UnknownSectionSkipped", [] { return WithSnapshot(FiveMovesAtThree(), {9, 8, 1, 1, 1, 8, 1, 1, 6, 0}); }, true, 5, 3, true},
        FileCase{"NegativeLengthStops", [] { return WithSnapshot(FiveMovesAtThree(), {9, -4, 1, 8, 1, 1, 6, 0}); }, true, 5, 3, false},
        FileCase{"SectionLongerThanTheFileStops", [] { return WithSnapshot(FiveMovesAtThree(), {9, 400, 1}); }, true, 5, 3, false},
        FileCase{"PositionBeyondTheMoves", [] { Bytes b = Header("Klondike", 7, 1, 1); Put(b, {6, 0, 2, 4, 2}); return b; }, false, 0, 0, false},
        FileCase{"WrongMagic", [] { Bytes b = Header("Klondike", 7, 1, 0); std::memcpy(b.data(), "XSOL", 4); return b; }, false, 1, 1, false},
        FileCase{"OtherVersion", [] { Bytes b = Header("Klondike", 7, 1, 0); b[4] = 2; return b; }, false, 1, 1, false},
        FileCase{"NameWithoutTerminator", [] { Bytes b = Header(std::string(64, 'K'), 7, 1, 0); return b; }, false, 1, 1, false},
        FileCase{"ShorterThanTheHeader", [] { Bytes b = Header("Klondike", 7, 1, 0); b.resize(87); return b; }, false, 1, 1, false},
        FileCase{"EmptyFile", [] { return Bytes(); }, false, 1, 1, false},
        FileCase{"MoreMovesThanBytes", [] { return Header("Klondike", 7, 1, 0x7FFFFFFF); }, false, 1, 1, false},
        FileCase{"NegativeMoveCount", [] { return Header("Klondike", 7, 1, -1); }, false, 1, 1, false},
        FileCase{"TruncatedShortMoves", [] { Bytes b = FiveMovesAtThree(); b.resize(88 + 4 * 8 + 4); return b; }, false, 1, 1, false},
        FileCase{"TruncatedLongMoves", [] { Bytes b = Header("Klondike", 7, 1, 2); Put(b, {1, 0, 3, 0, 0, 2, 0, 0, 1, 1, 3, 1}); return b; }, false, 0, 0, false},
        FileCase{"BadMoveRecord", [] { Bytes b = Header("Klondike", 7, 1, 2); Put(b, {6, 0, 8, 0}); return b; }, false, 0, 0, false},
        FileCase{"GameNumberZero", [] { return Header("Klondike", 0, 1, 0); }, false, 1, 1, false},
        FileCase{"ClockOutOfRange", [] { return Header("Klondike", 7, 60000, 0); }, false, 1, 1, false},
        FileCase{"CompoundCountBeyondTheFile", [] { Bytes b = Header("Klondike", 7, 1, 1); Put(b, {7, 64, 6, 0}); return b; }, false, 0, 0, false}),
    [](const ::testing::TestParamInfo<FileCase> &param) { return std::string(param.param.label); });

TEST_F(SavedGameTest, AfterADealTheFileIsTheHeaderAlone)
{
    kreSavedGame saved(m_history);
    saved.name = std::string(80, 'N'); // longer than the field: cut to 63 characters
    saved.gameNumber = 3;
    Bytes bytes;
    ASSERT_TRUE(saved.Encode(bytes));
    // With no moves and no snapshot, nothing follows the header.
    EXPECT_EQ(bytes.size(), kreSavedGame::kHeaderSize);
    kreSavedGame read(m_history);
    ASSERT_TRUE(read.Decode(bytes));
    // 63 characters leave room for the terminator the field needs.
    EXPECT_EQ(read.name, std::string(63, 'N'));
}

TEST_F(SavedGameTest, AFailedWriteLeavesTheOldFileWhole)
{
    const std::filesystem::path path = m_root / "kept.brindle";
    std::ofstream(path, std::ios::binary) << "old";
    std::filesystem::create_directory(path.string() + ".tmp~"); // the temporary file cannot be made
    kreSavedGame saved(m_history);
    saved.name = "Klondike";
    saved.gameNumber = 1;
    EXPECT_FALSE(saved.Write(path.string()));
    // The failed write must leave the three old bytes untouched.
    EXPECT_EQ(ReadBytes(path), (Bytes{'o', 'l', 'd'}));
}

TEST_F(SavedGameTest, AutomaticSavesLieInThePlayersFolderOnly)
{
    std::string path;
    ASSERT_TRUE(kreSavedGame::AutomaticSavePath(path, "Ann", "klondike", true));
    // The file goes into the player's folder, under the game name with the .brindlec extension.
    EXPECT_EQ(std::filesystem::path(path), PlayerFolder("Ann") / "klondike.brindlec");
    std::ofstream(path) << "x";
    EXPECT_TRUE(kreSavedGame::DeleteAutomaticSave("Ann", "klondike", true));
    EXPECT_FALSE(std::filesystem::exists(path));
    // Names that would leave the folder, with either kind of slash or a .. player, are refused.
    EXPECT_FALSE(kreSavedGame::AutomaticSavePath(path, "Ann", "..\\..\\evil", false));
    EXPECT_FALSE(kreSavedGame::AutomaticSavePath(path, "Ann", "../evil", false));
    EXPECT_FALSE(kreSavedGame::AutomaticSavePath(path, "..", "klondike", false));
}

// What reading reserves is bounded by the file's size: every compound of this file holds one
// part, and each used to be given room for 64.
TEST_F(SavedGameTest, ReadingReservesASmallMultipleOfTheFileSize)
{
    // Each compound is 16 bytes: type 7, one part and a two-word move. The file is 88 + 3200 + 16
    // + 3200 = 6504 bytes, so the bound is 260160.
    constexpr int kCompounds = 200;
    Bytes bytes = Header("Klondike", 7, 1, kCompounds);
    for (int i = 0; i < kCompounds; ++i)
        Put(bytes, {7, 1, 6, i});
    Put(bytes, {1, 8, kCompounds, 0});
    for (int i = 0; i < kCompounds; ++i)
        Put(bytes, {7, 1, 6, i});
    kreSavedGame saved(m_history);
    std::size_t reserved = 0;
    {
        // Counts the bytes allocated while the Scope lives.
        allocationCounter::Scope counting;
        ASSERT_TRUE(saved.Decode(bytes)) << saved.Error();
        reserved = counting.Bytes();
    }
    EXPECT_TRUE(saved.HasSnapshot());
    EXPECT_LE(reserved, 40 * bytes.size()) << "reserved " << reserved << " for " << bytes.size() << " bytes";
}

TEST_F(SavedGameTest, ASmallFileClaimingManyMovesReservesLittle)
{
    Bytes bytes = Header("Klondike", 7, 1, 0);
    Put(bytes, {1, 8, 0x01000000, 0}); // a snapshot claiming 16 million moves
    kreSavedGame saved(m_history);
    std::size_t reserved = 0;
    {
        allocationCounter::Scope counting;
        EXPECT_TRUE(saved.Decode(bytes));
        reserved = counting.Bytes();
    }
    // The 104-byte file holds none of the claimed moves, so the snapshot is dropped yet Decode
    // succeeds, and reservation must stay within 2080 bytes.
    EXPECT_FALSE(saved.HasSnapshot());
    EXPECT_LE(reserved, 20 * bytes.size());
}

} // namespace
