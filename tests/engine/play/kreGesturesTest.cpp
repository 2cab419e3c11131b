// The player's gestures on table coordinates: what a press, a drag, a release, a double-click,
// the right button and the keys do to a small table laid out at 71 x 96 pixels a card.
//
//   s0 (0,0)   w0 (71,0)         f0 (213,0)  f1 (288,0)
//   t0 (0,144) t1 (75,144) t2 (150,144), each card 19 pixels below the one under it

#include "play/kreGestures.h"
#include "game/kreHeadless.h"
#include "kreTinyGameSupport.h"
#include "clCompiler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using kreLegalityTest::At;

// Six by four table units, which Start fits to 71 x 96 pixel cards; the tableau piles build and
// move down in alternating colours, and their numbers shortcut makes '2' name t1 and '3' name t2,
// as the shortcut test relies on.
constexpr const char *kLayout = R"(
  <CARDS decks="1"/>
  <LAYOUT width="6" height="4">
    <STOCK><PILE face="down"/><POSITION x="0" y="0"/></STOCK>
    <WASTE><PILE face="up"/><POSITION x="1" y="0"/></WASTE>
    <FOUNDATION count="2"><POSITION type="left" x="3" y="0"/></FOUNDATION>
    <TABLEAU count="3">
      <BUILD type="downalternating"/><MOVE type="downalternating"/>
      <SHORTCUT type="numbers"/>
      <POSITION type="left" x="0" y="1.5"/>
      <SPREAD type="tableau"/>
    </TABLEAU>
  </LAYOUT>)";

// Builds the RULES element with the two texts placed verbatim: the stock deals to the waste on its
// quick action and refreshes when empty, while the AUTOPLAY and KLUDGE types vary per test.
std::string Rules(const char *autoplay, const char *kludge = "none")
{
    return std::string("<RULES><ACTION><STOCK quick=\"dealstocktowaste\" empty=\"refreshstock\"/></ACTION>") +
           "<AUTOPLAY type=\"" + autoplay + "\"/><KLUDGE type=\"" + kludge + "\"/></RULES>";
}

// Counts what the game tells the status bar about the pile under the pointer, and the steps of
// automatic play it is asked for (it plays none).
class TestGame : public kreSolitaireGame {
public:
    // Counts every report and keeps the last pile, which is nullptr when the pointer is beside
    // every pile.
    void ShowPileDescription(const krePile *pile) override
    {
        ++shown;
        last = pile;
    }
    // Answers true whatever the rules' AUTOPLAY type, so a move made without Ctrl asks for steps
    // that the Ctrl test can count.
    bool HasAutoPlay() const override { return true; }
    // Returns false, reporting that no card was played, so the table stays exactly as each test
    // arranged it.
    bool AutoPlayStep(bool) override
    {
        ++autoPlaySteps;
        return false;
    }
    int shown = 0;
    const krePile *last = nullptr;
    int autoPlaySteps = 0;
};

class kreGesturesTest : public testing::Test {
protected:
    // Builds a fresh game from kLayout plus the rules, wires it to the fixture's headless view,
    // sound and session, and places the table text; returns false, leaving m_game null, if any
    // load step fails.
    bool Start(const std::string &table, const std::string &rules = Rules("none"))
    {
        // Drops any earlier game first, so a Start that fails cannot leave the previous game
        // behind for the rest of the test.
        m_game.reset();
        const std::string text = "<BRINDLE><GAME name=\"test\">" + std::string(kLayout) + rules + "</GAME></BRINDLE>";
        clXMLDocument document;
        auto game = std::make_unique<TestGame>();
        if (!kreDefinitionFile::OpenText(document, text.data(), text.size()) ||
            !kreDefinitionFile::SelectGame(document, 0) || !game->LoadDefinition(document) || !game->CreateDeck())
            return false;
        game->SetTableView(&m_view);
        game->SetSoundSink(&m_sound);
        game->SetSessionHost(&m_host);
        // The geometry must be set before any hit test or FindPoint, because all pixel points in
        // these tests come from it.
        game->Gestures().SetGeometry(kreTableGeometry::Fitting(6, 4, 71, 96));
        // Moved in before placing the cards, because Place works on the stored game.
        m_game = std::move(game);
        return kreLegalityTest::Place(*m_game, table);
    }

    kreGestures &Gestures() { return m_game->Gestures(); }
    std::string Table() const { return kreTableText::TableText(m_game->Table()); }
    // Counts the history position rather than its entries, so an undone move no longer counts: in
    // the shortcut test Moves() is 0 while History().Count() is still 1.
    int Moves() const { return m_game->History().Position(); }

    // A point on a card ("t0", 1) or, for index -1, on a pile's empty place.
    kreTablePoint PointOf(const std::string &pile, int index)
    {
        kreTablePoint point;
        // EXPECT rather than ASSERT, so a missing point is reported with its pile and index but
        // the test goes on with a default point.
        EXPECT_TRUE(Gestures().FindPoint(*m_game->FindPile(At(pile)), index, point)) << pile << ':' << index;
        return point;
    }
    kreTablePoint TopOf(const std::string &pile) { return PointOf(pile, m_game->FindPile(At(pile))->TopIndex()); }

    // Presses, moves once and releases at the same point with the same keys, the shortest path
    // that makes the gesture a real drop.
    void Drag(const kreTablePoint &from, const kreTablePoint &to, int keys = kreKeys::kNone)
    {
        Gestures().ButtonDown(from, keys);
        Gestures().DragMove(to, keys);
        Gestures().ButtonUp(to, keys);
    }

    // The game keeps the addresses of these three, and m_game is declared after them, so it is
    // destroyed first while they still exist.
    kreHeadlessTableView m_view;
    kreHeadlessSound m_sound;
    kreHeadlessSession m_host;
    std::unique_ptr<TestGame> m_game;
};

// ---- Hit test --------------------------------------------------------------------------

struct HitCase {
    const char *name;
    int x;
    int y;
    // Text the test builds from the hit: pile kind letter and index, then ":card" or " empty".
    const char *hit; // "t0:1", "t1 empty", "none"
};

// Prints only the name, so a failing parameter shows as its case name.
std::ostream &operator<<(std::ostream &out, const HitCase &c)
{
    return out << c.name;
}

class kreGesturesHitTest : public kreGesturesTest, public testing::WithParamInterface<HitCase> {};

CL_GCC_RESTRICT_FALSE_POSITIVE_BEGIN
TEST_P(kreGesturesHitTest, FindsTheTopmostCardOrTheEmptyPlace)
{
    // A '#' card is face down; t0's three cards start at y 144, 163 and 182.
    ASSERT_TRUE(Start("t0: KS QH JC\ns0: #2C #3C"));
    const HitCase &c = GetParam();
    // Worked example: covered cards show a 19-pixel strip, so y 170 falls in card 1 (163 to 181),
    // and the top card at 182 is 96 pixels tall, reaching y 277 but not 278.
    const kreHit hit = Gestures().HitTest(kreTablePoint{c.x, c.y});
    std::string text = "none";
    if (!hit.IsNone()) {
        text = kreTableText::KindLetter(hit.pile->Kind()) + std::to_string(hit.pile->index);
        // An empty pile's place reports only " empty", since there is no card index to name.
        text += hit.empty ? " empty" : ":" + std::to_string(hit.index);
    }
    EXPECT_EQ(text, c.hit);
}
CL_GCC_RESTRICT_FALSE_POSITIVE_END

INSTANTIATE_TEST_SUITE_P(Points, kreGesturesHitTest,
                         testing::Values(HitCase{"BottomCardStrip", 35, 150, "t0:0"},
                                         HitCase{"MiddleCardStrip", 35, 170, "t0:1"},
                                         HitCase{"TopCardWhole", 35, 250, "t0:2"},
                                         HitCase{"TopCardLastRow", 35, 277, "t0:2"},
                                         HitCase{"BelowTheFan", 35, 278, "none"},
                                         HitCase{"SquaredPileTop", 10, 10, "s0:1"},
                                         HitCase{"EmptyTableauPlace", 110, 200, "t1 empty"},
                                         HitCase{"EmptyFoundationPlace", 250, 50, "f0 empty"},
                                         HitCase{"GapBetweenPiles", 72, 200, "none"},
                                         HitCase{"BesideEveryPile", 400, 380, "none"}),
                         kreLegalityTest::CaseName<HitCase>);

TEST_F(kreGesturesTest, FindPointHitsBackEveryVisibleCardAndNoCoveredOne)
{
    // t0 has a face-down card at the bottom, so FindPoint must find spread cards whether they face
    // up or down.
    ASSERT_TRUE(Start("t0: #9D KS QH JC TD\ns0: #2C #3C"));
    const krePile &fan = *m_game->FindPile(At("t0"));
    for (int i = 0; i < fan.Count(); ++i) {
        kreTablePoint point;
        ASSERT_TRUE(Gestures().FindPoint(fan, i, point)) << i;
        const kreHit hit = Gestures().HitTest(point);
        EXPECT_EQ(hit.pile, &fan);
        EXPECT_EQ(hit.index, i);
    }
    kreTablePoint point;
    const krePile &stock = *m_game->FindPile(At("s0"));
    // The stock is squared, so only its top card has a point; card 0 lies wholly under card 1.
    EXPECT_FALSE(Gestures().FindPoint(stock, 0, point)) << "a card under a squared pile's top shows nowhere";
    // Index -1 asks for the empty place, which must hit back as empty.
    ASSERT_TRUE(Gestures().FindPoint(*m_game->FindPile(At("t2")), -1, point));
    EXPECT_TRUE(Gestures().HitTest(point).empty);
}

// ---- Press, drag and release -----------------------------------------------------------

TEST_F(kreGesturesTest, PressHoldsTheRunAndADragMovesNoCard)
{
    ASSERT_TRUE(Start("t0: #9D KS QH JC\nt1: 5C"));
    const std::string before = Table();
    // Pressing QH holds it together with the JC above it, a run of two.
    Gestures().ButtonDown(PointOf("t0", 2), kreKeys::kNone);
    ASSERT_TRUE(Gestures().IsHolding());
    EXPECT_EQ(Gestures().HeldRun().Count(), 2);
    EXPECT_TRUE(Gestures().PressLocation() == At("t0", 2));
    // (300, 300) is beside every pile, yet dragging only moves the held run on screen, not on the
    // table.
    Gestures().DragMove(kreTablePoint{300, 300}, kreKeys::kNone);
    EXPECT_TRUE(Gestures().IsDragging());
    EXPECT_EQ(Table(), before);
    // Cancel lets go of the run without a drop, so neither the table nor the history changes.
    Gestures().Cancel();
    EXPECT_FALSE(Gestures().IsHolding());
    EXPECT_EQ(Table(), before);
    EXPECT_EQ(Moves(), 0);
}

TEST_F(kreGesturesTest, PressOnACardThatMayNotMoveHoldsNothing)
{
    ASSERT_TRUE(Start("t0: #9D KS QH JC"));
    // The face-down 9D under KS cannot be picked up, which sounds an error rather than a warning.
    Gestures().ButtonDown(PointOf("t0", 0), kreKeys::kNone);
    EXPECT_FALSE(Gestures().IsHolding());
    EXPECT_EQ(m_sound.Count(kreSound::Error), 1);
}

TEST_F(kreGesturesTest, PressBesideEveryPileWarnsAndChangesNothing)
{
    ASSERT_TRUE(Start("t0: KS QH\ns0: #2C"));
    const std::string before = Table();
    // A press on no pile only warns; it neither holds a run nor starts the game clock.
    Gestures().ButtonDown(kreTablePoint{400, 380}, kreKeys::kNone);
    Gestures().ButtonUp(kreTablePoint{400, 380}, kreKeys::kNone);
    EXPECT_EQ(m_sound.Count(kreSound::Warning), 1);
    EXPECT_FALSE(Gestures().IsHolding());
    EXPECT_FALSE(m_host.IsClockRunning());
    EXPECT_EQ(Table(), before);
    EXPECT_EQ(Moves(), 0);
}

struct DropCase {
    const char *name;
    const char *table;
    const char *press;   // pile
    int card;            // pressed card
    const char *drop;    // pile whose top card (or empty place) the run is dropped on; "" beside every pile
    // -1 drops on the empty place; any other index names a card, even a covered one.
    int dropCard;        // the card of drop dropped on; -2 for its top card
    // Each '|' separates one pile line expected in the table afterwards; piles left out are not
    // checked.
    const char *after;   // the piles that changed, as "t0: ..|t1: .."
    int moves;
    int errors;
};

std::ostream &operator<<(std::ostream &out, const DropCase &c)
{
    return out << c.name;
}

class kreGesturesDropTest : public kreGesturesTest, public testing::WithParamInterface<DropCase> {};

TEST_P(kreGesturesDropTest, CarriesTheDropOutOrSendsTheRunOnOrBack)
{
    const DropCase &c = GetParam();
    ASSERT_TRUE(Start(c.table));
    const kreTablePoint press = PointOf(c.press, c.card);
    // (400, 380) lies beside every pile and is used when drop is "".
    kreTablePoint drop{400, 380};
    if (*c.drop != '\0')
        drop = c.dropCard == -2 ? TopOf(c.drop) : PointOf(c.drop, c.dropCard);
    Drag(press, drop);
    std::string after = c.after;
    // Turning the bars into newlines lets each expected pile line be checked on its own.
    for (std::size_t bar; (bar = after.find('|')) != std::string::npos;)
        after[bar] = '\n';
    std::istringstream lines(after);
    for (std::string line; std::getline(lines, line);)
        EXPECT_NE(Table().find(line + "\n"), std::string::npos) << line << "\n" << Table();
    EXPECT_EQ(Moves(), c.moves);
    EXPECT_EQ(m_sound.Count(kreSound::Error), c.errors);
    // However the drop ended, whether dropped, sent on or returned, nothing may stay held.
    EXPECT_FALSE(Gestures().IsHolding());
}

INSTANTIATE_TEST_SUITE_P(
    Drops, kreGesturesDropTest,
    testing::Values(
        DropCase{"LegalDrop", "t0: KS QH\nt1: KC", "t0", 1, "t1", -2, "t0: KS|t1: KC QH", 1, 0},
        DropCase{"RunDrop", "t0: #9D KS QH JC\nt1: 5C\nt2: KC", "t0", 2, "t2", -2, "t0: #9D KS|t2: KC QH JC", 1, 0},
        DropCase{"OnEmptyPile", "t0: KS QH", "t0", 1, "t2", -1, "t0: KS|t2: QH", 1, 0},
        DropCase{"OnACoveredCardMeansTheTop", "t0: KS QH\nt1: #2S KC", "t0", 1, "t1", 0, "t0: KS|t1: #2S KC QH", 1,
                 0},
        DropCase{"RefusedGoesToFirstLegalPlace", "t0: KS QH\nt1: KC\nt2: JC", "t0", 1, "t2", -2,
                 "t0: KS|t1: KC QH|t2: JC", 1, 0},
        DropCase{"AceRefusedGoesToTheFoundation", "t0: KS AH\nt1: 5C", "t0", 1, "t1", -2, "t0: KS|f0: AH", 1, 0},
        DropCase{"BesideEveryPileGoesToFirstLegalPlace", "t0: KS QH\nt1: KC", "t0", 1, "", 0,
                 "t0: KS|t1: KC QH", 1, 0},
        DropCase{"NowhereToGoReturnsTheRun", "t0: KS QH\nt1: 5C\nt2: 7C", "t0", 1, "t1", -2, "t0: KS QH|t1: 5C", 0, 1},
        DropCase{"OnItsOwnPileGoesOn", "t0: KS QH\nt1: KC", "t0", 1, "t0", 0, "t0: KS|t1: KC QH", 1, 0}),
    kreLegalityTest::CaseName<DropCase>);

TEST_F(kreGesturesTest, ADroppedMoveIsNotAnimatedAndAClickFoundMoveIs)
{
    ASSERT_TRUE(Start("t0: KS QH\nt1: KC\nt2: JC"));
    // QH is legal on KC, so the drop lands where released and is drawn without animation.
    Drag(TopOf("t0"), TopOf("t1"));
    ASSERT_EQ(Moves(), 1);
    EXPECT_EQ(m_view.Animations(), 0);
    // Undo brings Moves back to 0, so the check that follows again expects exactly one.
    m_game->Undo();
    // JC refuses QH, so the game finds t1 itself and animates the move there.
    Drag(TopOf("t0"), TopOf("t2"));
    ASSERT_EQ(Moves(), 1);
    EXPECT_GT(m_view.Animations(), 0);
}

// ---- Double-click, Alt, right button -------------------------------------------------------

TEST_F(kreGesturesTest, DoubleClickSendsTheRunOnOrRefuses)
{
    ASSERT_TRUE(Start("t0: KS QH\nt1: KC\nt2: 5D"));
    // QH has one legal place, on KC, so the double-click plays it there.
    Gestures().DoubleClick(TopOf("t0"), kreKeys::kNone);
    EXPECT_NE(Table().find("t1: KC QH\n"), std::string::npos) << Table();
    EXPECT_EQ(Moves(), 1);
    // 5D fits on no pile, so the double-click sounds an error and plays nothing.
    Gestures().DoubleClick(TopOf("t2"), kreKeys::kNone);
    EXPECT_NE(Table().find("t2: 5D\n"), std::string::npos);
    EXPECT_EQ(Moves(), 1);
    EXPECT_EQ(m_sound.Count(kreSound::Error), 1);
    EXPECT_TRUE(m_host.IsClockRunning());
}

TEST_F(kreGesturesTest, PressWithAltSendsTheCardAtOnce)
{
    ASSERT_TRUE(Start("t0: KS AH"));
    // With Alt the press sends AH to its foundation at once, holding nothing, so the release that
    // follows adds no move.
    Gestures().ButtonDown(TopOf("t0"), kreKeys::kAlt);
    EXPECT_FALSE(Gestures().IsHolding());
    EXPECT_NE(Table().find("f0: AH\n"), std::string::npos) << Table();
    EXPECT_EQ(Moves(), 1);
    Gestures().ButtonUp(TopOf("t0"), kreKeys::kAlt);
    EXPECT_EQ(Moves(), 1);
}

TEST_F(kreGesturesTest, PressOnTheStockRunsItsQuickActionAndAnEmptyStockItsEmptyAction)
{
    ASSERT_TRUE(Start("s0: #2C #3C"));
    const kreTablePoint stock = TopOf("s0");
    Gestures().ButtonDown(stock, kreKeys::kNone);
    Gestures().ButtonUp(stock, kreKeys::kNone);
    // The first press deals 3C to the waste; the second empties the stock.
    EXPECT_NE(Table().find("s0: #2C\nw0: 3C\n"), std::string::npos) << Table();
    Gestures().ButtonDown(stock, kreKeys::kNone);
    Gestures().ButtonUp(stock, kreKeys::kNone);
    EXPECT_NE(Table().find("s0:\nw0: 3C 2C\n"), std::string::npos) << Table();
    // Only a press, no release: the empty stock's refresh already runs on the button going down,
    // turning both cards face down again in their first order.
    Gestures().ButtonDown(stock, kreKeys::kNone);
    EXPECT_NE(Table().find("s0: #2C #3C\nw0:\n"), std::string::npos) << Table();
    EXPECT_EQ(Moves(), 3);
}

TEST_F(kreGesturesTest, RightButtonGivesTheQuickActionItsAlternateForm)
{
    // With KLUDGE "rightquick" only the right button runs the stock's quick action.
    ASSERT_TRUE(Start("s0: #2C #3C", Rules("none", "rightquick")));
    const kreTablePoint stock = TopOf("s0");
    Gestures().ButtonDown(stock, kreKeys::kNone);
    Gestures().ButtonUp(stock, kreKeys::kNone);
    EXPECT_EQ(Moves(), 0);
    // Under this kludge the left button's press on the stock is refused with an error.
    EXPECT_EQ(m_sound.Count(kreSound::Error), 1);
    Gestures().RightButton(stock, kreKeys::kNone);
    EXPECT_NE(Table().find("w0: 3C\n"), std::string::npos) << Table();
    EXPECT_EQ(Moves(), 1);
}

// ---- Ctrl and the keys -----------------------------------------------------------------

TEST_F(kreGesturesTest, CtrlKeepsAutomaticPlayFromFollowingTheMove)
{
    // Runs the same moves once without and once with Ctrl, restarting the game each time.
    for (const int keys : {kreKeys::kNone, kreKeys::kCtrl}) {
        ASSERT_TRUE(Start("t0: KS QH\nt1: KC\nt2: JC"));
        Drag(TopOf("t0"), TopOf("t1"), keys); // dropped
        m_game->Undo();
        // Steps are not reset after the drop, so this check counts the drop and the double-click
        // together.
        Gestures().DoubleClick(TopOf("t0"), keys); // sent by a click
        ASSERT_EQ(Moves(), 1);
        EXPECT_EQ(m_game->autoPlaySteps > 0, keys == kreKeys::kNone) << keys;
        // Ctrl given with an event must not stay down for later events.
        EXPECT_FALSE(Gestures().IsCtrlDown()) << "the key belongs to its event only";
        m_game->autoPlaySteps = 0;
        // After the double-click t0 holds KS alone; JC refuses QH, and the failed drop sends QH
        // onto KS.
        Drag(TopOf("t1"), TopOf("t2"), keys); // refused, then sent by the failed drop
        EXPECT_EQ(Moves(), 2);
        EXPECT_EQ(m_game->autoPlaySteps > 0, keys == kreKeys::kNone) << keys;
    }
}

TEST_F(kreGesturesTest, AShortcutKeySendsThePilesFirstMovableRun)
{
    ASSERT_TRUE(Start("t0: KC\nt1: #5S QH JS"));
    // '2' names t1, and its first movable run is QH JS, since 5S is face down.
    Gestures().Character('2', kreKeys::kNone);
    EXPECT_NE(Table().find("t0: KC QH JS\nt1: #5S\n"), std::string::npos) << Table();
    Gestures().Character('3', kreKeys::kNone); // t2 is empty and has no empty action
    EXPECT_EQ(Moves(), 1);
    Gestures().Character('9', kreKeys::kNone); // no pile has this key
    EXPECT_EQ(Moves(), 1);
    // '.' takes the move back; the face-down 5S stays face down.
    Gestures().Character('.', kreKeys::kNone);
    EXPECT_NE(Table().find("t0: KC\nt1: #5S QH JS\n"), std::string::npos) << Table();
    // Replaying the move after the undo replaces the undone history entry rather than adding one,
    // so after Backspace undoes it the history holds a single entry at position 0.
    Gestures().Character('2', kreKeys::kNone);
    Gestures().Character(kreKeyCode::kBackspace, kreKeys::kNone);
    EXPECT_EQ(Moves(), 0);
    EXPECT_EQ(m_game->History().Count(), 1);
}

TEST_F(kreGesturesTest, HoverTellsThePileOnceUntilItOrItsEmptinessChanges)
{
    ASSERT_TRUE(Start("t0: KS QH\nt1: KC"));
    Gestures().Hover(TopOf("t0"));
    // The second hover is on the same pile, so it tells nothing new.
    Gestures().Hover(PointOf("t0", 0));
    EXPECT_EQ(m_game->shown, 1);
    EXPECT_EQ(m_game->last, m_game->FindPile(At("t0")));
    Gestures().Hover(kreTablePoint{400, 380});
    EXPECT_EQ(m_game->shown, 2);
    EXPECT_EQ(m_game->last, nullptr);
    Gestures().Hover(TopOf("t1"));
    // KC leaves t1 for the empty t2, so t1 becomes empty under the pointer.
    Drag(TopOf("t1"), PointOf("t2", -1));
    // Same pile as the earlier hover on t1, but now empty, so it is told again: the count goes
    // from 3 to 4.
    Gestures().Hover(PointOf("t1", -1));
    EXPECT_EQ(m_game->shown, 4) << "the pile under the pointer became empty";
    // Refreshing tells the pile again although nothing under the pointer changed.
    Gestures().RefreshPileText();
    EXPECT_EQ(m_game->shown, 5);
}

} // namespace
