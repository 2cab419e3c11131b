// A saved game resumed on a real game: the same table, the redo list and the snapshot back,
// and a history that does not fit the deal refused.
#include "kreSavedGame.h"

#include "recordsTestSupport.h"

#include "kreDefinitionFile.h"
#include "game/kreSolitaireGame.h"
#include "table/kreTableText.h"

#include "clXMLDocument.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Dealt for the played game; the resumed game is first dealt 1, so only Resume can bring it to
// this deal.
constexpr std::int32_t kNumber = 24680;

// A one-deck definition with a stock, a waste, four foundations and seven tableau piles, whose
// stock deals to the waste.
const char *const kGame =
    "<BRINDLE><GAME name=\"Sevens\"><CARDS decks=\"1\"/><GOAL object=\"foundations\"/><LAYOUT>"
    "<STOCK><PILE face=\"down\"/><POSITION x=\"0.5\" y=\"0.1\"/></STOCK>"
    "<WASTE><PILE face=\"up\"/><POSITION x=\"1.5\" y=\"0.1\"/></WASTE>"
    "<FOUNDATION count=\"4\"><POSITION type=\"left\" x=\"3.5\" y=\"0.1\"/></FOUNDATION>"
    "<TABLEAU count=\"7\"><PILE base=\"king\"/><START type=\"increasing\" face=\"top\"/>"
    "<BUILD type=\"downalternating\"/><MOVE type=\"downalternating\"/>"
    "<POSITION type=\"left\" x=\"0.5\" y=\"1.3\"/><SPREAD type=\"tableau\"/></TABLEAU></LAYOUT>"
    "<RULES><ACTION><STOCK quick=\"dealstocktowaste\" empty=\"refreshstock\"/></ACTION></RULES></GAME></BRINDLE>";

// Parses the definition, picks its first game, builds the deck and deals the given number; any
// failing step yields nullptr, which the tests assert against.
std::unique_ptr<kreSolitaireGame> NewGame(std::int32_t number)
{
    clXMLDocument document;
    auto game = std::make_unique<kreSolitaireGame>();
    const std::string text = kGame;
    if (!kreDefinitionFile::OpenText(document, text.data(), text.size()) ||
        !kreDefinitionFile::SelectGame(document, 0) || !game->LoadDefinition(document) || !game->CreateDeck() ||
        !game->DealGame(number))
        return nullptr;
    return game;
}

// The first legal card move between two piles, else the stock dealt to the waste.
kreMove FirstMove(const kreSolitaireGame &game)
{
    const kreTable &table = game.Table();
    // Pairs are tried in table order, and the source's top card is moved onto the target's end at
    // index Count; an empty source skips its inner loop.
    for (int s = 0; s < table.Count(); ++s) {
        const krePile &source = *table.At(s);
        for (int t = 0; t < table.Count() && !source.IsEmpty(); ++t) {
            const krePile &target = *table.At(t);
            const kreMove move = kreMove::CardMove(source.TopId(), {source.Kind(), source.index, source.TopIndex()},
                                                   {target.Kind(), target.index, target.Count()});
            if (t != s && game.IsMoveLegal(move))
                return move;
        }
    }
    // This fallback is built without asking IsMoveLegal.
    const krePile &stock = *table.Pile(krePileKind::kStock, 0);
    const krePile &waste = *table.Pile(krePileKind::kWaste, 0);
    return kreMove::CardMove(stock.TopId(), {stock.Kind(), 0, stock.TopIndex()}, {waste.Kind(), 0, waste.Count()});
}

class SavedGameResumeTest : public RecordsTest {
protected:
    // Five moves with a snapshot after two, the last two undone: the edge case of the file.
    void Play()
    {
        m_played = NewGame(kNumber);
        ASSERT_NE(m_played, nullptr);
        for (int i = 0; i < 5; ++i) {
            // The snapshot is taken before the third move, so it holds the first two moves.
            if (i == 2)
                m_played->TakeSnapshot();
            m_played->RecordUserMove(FirstMove(*m_played), false);
        }
        // Two undos leave five recorded moves with the position at 3, so two remain to redo.
        m_played->Undo();
        m_played->Undo();
        ASSERT_EQ(m_played->History().Count(), 5);
        // saved wraps the played history, so Encode writes its moves and position along with the
        // name, number, clock and snapshot.
        kreSavedGame saved(m_played->History());
        saved.name = "Sevens";
        saved.gameNumber = kNumber;
        saved.clock = 321;
        saved.SetSnapshot(m_played->Snapshot());
        ASSERT_TRUE(saved.Encode(m_bytes));
    }

    std::unique_ptr<kreSolitaireGame> m_played;
    std::vector<std::uint8_t> m_bytes;
};

TEST_F(SavedGameResumeTest, ResumesTheTableTheRedoListAndTheSnapshot)
{
    Play();
    // Decoding into a separate list and into the game's own history must resume alike.
    for (const bool ownHistory : {false, true}) {
        auto game = NewGame(1);
        ASSERT_NE(game, nullptr);
        kreMoveList separate;
        kreSavedGame saved(ownHistory ? game->History() : separate);
        ASSERT_TRUE(saved.Decode(m_bytes)) << saved.Error();
        // The name match ignores case but needs the whole name, so Seven does not match.
        EXPECT_TRUE(saved.IsForGame("SEVENS"));
        EXPECT_FALSE(saved.IsForGame("Seven"));
        ASSERT_TRUE(saved.Resume(*game)) << ownHistory;
        EXPECT_EQ(game->GameNumber(), kNumber);
        EXPECT_EQ(saved.clock, 321);
        EXPECT_EQ(kreTableText::TableText(game->Table()), kreTableText::TableText(m_played->Table()));
        // Position 3 and the two-move snapshot come back as they were saved.
        EXPECT_EQ(game->History().Position(), 3);
        ASSERT_NE(game->Snapshot(), nullptr);
        EXPECT_EQ(game->Snapshot()->Count(), 2);
        // Redoing to the end on both games must again give the same table. The played game is then
        // undone back to position 3 for the next pass.
        game->Redo();
        game->Redo();
        EXPECT_FALSE(game->History().CanStepForward());
        m_played->Redo();
        m_played->Redo();
        EXPECT_EQ(kreTableText::TableText(game->Table()), kreTableText::TableText(m_played->Table()));
        m_played->Undo();
        m_played->Undo();
    }
}

TEST_F(SavedGameResumeTest, MovesThatDoNotFitTheDealAreRefused)
{
    Play();
    // The first move now takes its card from an empty foundation.
    ASSERT_EQ(m_bytes[88], kreMoveType::kCardMove);
    m_bytes[96] = 2;
    auto game = NewGame(1);
    ASSERT_NE(game, nullptr);
    kreMoveList history;
    kreSavedGame saved(history);
    // Decode still accepts the altered bytes; only Resume refuses them.
    ASSERT_TRUE(saved.Decode(m_bytes));
    EXPECT_FALSE(saved.Resume(*game));
}

} // namespace
