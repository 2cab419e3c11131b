// A tiny game drawn through kreGraphics on the display's surface: cards where the geometry
// puts them, backs, symbols, shading, the pairing selection, key labels, the drag picture and
// the move animation, checked pixel by pixel.

#include "TableTestSupport.h"

#include "kreGameInput.h"
#include "table/kreMove.h"

#include <gtest/gtest.h>

namespace {

using namespace tabletest;

constexpr int kFiveClubs = kreCard::CodeOf(5, kreSuit::kClubs);
constexpr int kNineSpades = kreCard::CodeOf(9, kreSuit::kSpades);
constexpr int kEightHearts = kreCard::CodeOf(8, kreSuit::kHearts);

// The glyph strip picture: cell k (24 pixels wide) of row 120 is coloured (k, 200, 7).
void WriteGlyphPicture(const char *path)
{
    clImage picture(912, 144);
    for (int y = 120; y < 144; ++y)
        for (int x = 0; x < 912; ++x)
            picture.SetPixel(x, y, clPixel{static_cast<std::uint8_t>(x / 24), 200, 7, 255});
    ASSERT_TRUE(picture.SavePng(path));
}

clPixel Shaded(clPixel card)
{
    // The default shade colour 0x808080 at alpha 128 over the card.
    auto mix = [](int c) { return static_cast<std::uint8_t>((128 * 128 + c * 127) / 255); };
    return clPixel{mix(card.b), mix(card.g), mix(card.r), card.a};
}

class kreGraphicsTest : public TableTest {};

TEST_F(kreGraphicsTest, CardsLieWhereTheGeometryPutsThemOnTheBackground)
{
    ASSERT_TRUE(StartGame("t0: #KH 5C\n"));
    const kreCard &five = *Pile("t0").Top();
    const kreCard &king = *Pile("t0").Bottom();
    const kreTableRect rect = RectOf(five);

    // Four cards of 20 across a table of 640 leave 280 on the left; three rows of 30 in 480
    // leave 195 above; the tableau starts one card down.
    EXPECT_EQ(RectOf(king).left, 280);
    EXPECT_EQ(RectOf(king).top, 225);
    EXPECT_TRUE(IsFilled(rect, FacePixel(kFiveClubs)));
    EXPECT_EQ(Pixel(RectOf(king).left + 1, RectOf(king).top + 1), BackPixel(0));
    EXPECT_EQ(Pixel(rect.left - 1, rect.top + 5), kTablePixel);
    EXPECT_EQ(Pixel(rect.right, rect.bottom - 1), kTablePixel);
    EXPECT_EQ(Pixel(0, 0), kTablePixel);
    EXPECT_EQ(Pixel(639, 479), kTablePixel);
    EXPECT_TRUE(five.shown);
    // The gestures hit the card the player sees there.
    const kreHit hit = m_game->Gestures().HitTest(kreTablePoint{rect.left + 2, rect.bottom - 2});
    EXPECT_EQ(hit.pile, &Pile("t0"));
    EXPECT_EQ(hit.index, 1);
}

TEST_F(kreGraphicsTest, OverlappingPilesLieInLayoutOrderWhateverOrderTheyAreShownIn)
{
    ASSERT_TRUE(StartGame("t0: 9S\nt1: 8H\n"));
    // Tableau pile 1 is moved onto pile 0's place, half a card lower.
    krePile &first = Pile("t0");
    krePile &second = Pile("t1");
    second.SetPosition(first.base.x, first.base.y + 0.5, 0, 0);
    second.Layout();
    m_graphics->ShowPile(second);
    m_graphics->ShowPile(first);
    const kreTableRect lower = RectOf(*second.Top());
    EXPECT_EQ(Pixel(lower.left + 1, lower.top + 1), FacePixel(kEightHearts));
    EXPECT_EQ(Pixel(lower.left + 1, lower.top - 1), FacePixel(kNineSpades));
}

TEST_F(kreGraphicsTest, EmptyPilesShowTheirSymbol)
{
    ASSERT_TRUE(StartGame("t0: 5C\n"));
    krePile &foundation = Pile("f0");
    foundation.symbol = krePileSymbol::kAce + 4;
    m_graphics->ShowPile(foundation);
    EXPECT_TRUE(IsFilled(RectOf(foundation.base), SymbolPixel(krePileSymbol::kAce + 4)));

    foundation.symbol = krePileSymbol::kNone;
    m_graphics->ShowPile(foundation);
    EXPECT_TRUE(IsFilled(RectOf(foundation.base), kTablePixel));

    // No move: the blank outline in black at half strength.
    foundation.symbol = krePileSymbol::kNoMove;
    m_graphics->ShowPile(foundation);
    auto dim = [](int c) { return static_cast<std::uint8_t>(c * 127 / 255); };
    EXPECT_EQ(Centre(RectOf(foundation.base)), (clPixel{dim(kTablePixel.b), dim(kTablePixel.g), dim(kTablePixel.r), 255}));
}

TEST_F(kreGraphicsTest, ACompletedPileHasItsTopCardShadedUntilItIsNoLonger)
{
    ASSERT_TRUE(StartGame("t0: 9S 8H\n"));
    krePile &pile = Pile("t0");
    m_graphics->ShadePile(pile, true);
    EXPECT_EQ(Centre(RectOf(*pile.Top())), Shaded(FacePixel(kEightHearts)));
    EXPECT_EQ(Pixel(RectOf(*pile.Bottom()).left + 1, RectOf(*pile.Bottom()).top + 1), FacePixel(kNineSpades));

    m_graphics->ShadePile(pile, false);
    EXPECT_EQ(Centre(RectOf(*pile.Top())), FacePixel(kEightHearts));

    kreDrawingSettings settings;
    settings.shading = false;
    m_graphics->SetSettings(settings);
    m_graphics->ShadePile(pile, true);
    EXPECT_EQ(Centre(RectOf(*pile.Top())), FacePixel(kEightHearts));
}

TEST_F(kreGraphicsTest, ASelectedCardIsDrawnInverted)
{
    ASSERT_TRUE(StartGame("t0: 9S 8H\n"));
    const kreCard &nine = *Pile("t0").Bottom();
    nine.selected = 1;
    m_graphics->RefreshCard(nine);
    const clPixel face = FacePixel(kNineSpades);
    const clPixel inverted{static_cast<std::uint8_t>(255 - face.b), static_cast<std::uint8_t>(255 - face.g),
                           static_cast<std::uint8_t>(255 - face.r), 255};
    EXPECT_EQ(Pixel(RectOf(nine).left + 1, RectOf(nine).top + 1), inverted);
    // The card above it stays drawn over it.
    EXPECT_EQ(Centre(RectOf(*Pile("t0").Top())), FacePixel(kEightHearts));

    nine.selected = 0;
    m_graphics->RefreshCard(nine);
    EXPECT_EQ(Pixel(RectOf(nine).left + 1, RectOf(nine).top + 1), face);
}

TEST_F(kreGraphicsTest, KeyLabelsSitOnTopCardsWhenTheGlyphsAreThere)
{
    WriteGlyphPicture("vorta.iface");
    ASSERT_TRUE(StartGame("t0: 9S 8H\nt1: 5C\n"));
    ASSERT_TRUE(m_graphics->LoadKeyBitmap("vorta.iface"));
    m_graphics->Repaint();
    const kreTableRect top = RectOf(*Pile("t0").Top());
    // Tableau pile 0 answers to "1": glyph cell 1, drawn from 30 pixels above the card's foot.
    EXPECT_EQ(Pixel(top.left + 5, top.bottom - 25), (clPixel{1, 200, 7, 255}));
    const kreTableRect other = RectOf(*Pile("t1").Top());
    EXPECT_EQ(Pixel(other.left + 5, other.bottom - 25), (clPixel{2, 200, 7, 255}));

    // A letter key uses the capital's glyph; a key without a glyph draws nothing.
    Pile("t1").key = 'b';
    m_graphics->ShowPile(Pile("t1"));
    EXPECT_EQ(Pixel(other.left + 5, other.bottom - 25), (clPixel{11, 200, 7, 255}));
    Pile("t1").key = ';';
    m_graphics->ShowPile(Pile("t1"));
    EXPECT_EQ(Pixel(other.left + 5, other.bottom - 25), FacePixel(kFiveClubs));

    m_graphics->ShowKeyLabels(false);
    EXPECT_EQ(Pixel(top.left + 5, top.bottom - 25), FacePixel(kEightHearts));
}

TEST_F(kreGraphicsTest, WithoutTheGlyphPictureNoLabelIsDrawn)
{
    ASSERT_TRUE(StartGame("t0: 9S 8H\n"));
    EXPECT_FALSE(m_graphics->LoadKeyBitmap("vorta.iface"));
    const kreTableRect top = RectOf(*Pile("t0").Top());
    EXPECT_TRUE(IsFilled(top, FacePixel(kEightHearts)));
}

TEST_F(kreGraphicsTest, ADraggedRunFollowsThePointerAndThePileShowsWhatIsLeft)
{
    // The run has nowhere else to go.
    ASSERT_TRUE(StartGame("t0: #KH 9S 8H\nt1: 5C\n"));
    kreGameInput input(m_game->Gestures(), *m_graphics);
    const kreTableRect nine = RectOf(*Pile("t0").At(1));
    const kreTableRect eight = RectOf(*Pile("t0").At(2));
    const kreTablePoint press{nine.left + 10, nine.top + 2};
    input.ButtonDown(press, 0);
    input.PointerMove(kreTablePoint{100, 50}, 0, true);

    ASSERT_TRUE(m_graphics->IsDragging());
    const kreSprite &drag = m_graphics->DragSprite();
    const kreTablePoint hot = m_graphics->DragHotSpot();
    EXPECT_EQ(hot.x, kCard.width / 2);
    EXPECT_EQ(hot.y, kCard.height / 10);
    EXPECT_EQ(drag.X(), 100 - hot.x);
    EXPECT_EQ(drag.Y(), 50 - hot.y);
    EXPECT_EQ(drag.Height(), kCard.height + kCard.height / 5);
    EXPECT_EQ(Pixel(drag.X() + 1, drag.Y() + 1), FacePixel(kNineSpades));
    EXPECT_EQ(Pixel(drag.X() + 1, drag.Y() + drag.Height() - 1), FacePixel(kEightHearts));
    // Under the run the pile shows its king's back and the table.
    EXPECT_EQ(Pixel(nine.left + 1, nine.top - 1), BackPixel(0));
    EXPECT_EQ(Pixel(eight.left + 1, eight.bottom - 1), kTablePixel);

    // Let go over nothing: the run is back on its pile and the picture gone.
    input.ButtonUp(kreTablePoint{100, 50}, 0);
    EXPECT_FALSE(m_graphics->IsDragging());
    EXPECT_EQ(Pixel(100, 50), kTablePixel);
    EXPECT_EQ(Centre(eight), FacePixel(kEightHearts));
    EXPECT_EQ(Pixel(nine.left + 1, nine.top + 1), FacePixel(kNineSpades));
}

TEST_F(kreGraphicsTest, ANewGamesDrawingStartsOnABareTable)
{
    ASSERT_TRUE(StartGame("t0: 9S\n"));
    const kreTableRect card = RectOf(*Pile("t0").Top());
    m_game->SetTableView(nullptr);
    m_graphics = std::make_unique<kreGraphics>(m_display);
    EXPECT_TRUE(IsFilled(card, kTablePixel));
}

TEST_F(kreGraphicsTest, DraggingAWholePileLeavesItsEmptyPlaceShowing)
{
    ASSERT_TRUE(StartGame("t0: 9S\nt1: 5C\n"));
    krePile &pile = Pile("t0");
    pile.symbol = krePileSymbol::kBlank;
    m_graphics->ShowPile(pile);
    const kreTableRect place = RectOf(pile.base);
    kreGameInput input(m_game->Gestures(), *m_graphics);
    input.ButtonDown(kreTablePoint{place.left + 5, place.top + 5}, 0);
    input.PointerMove(kreTablePoint{20, 20}, 0, true);
    ASSERT_TRUE(m_graphics->IsDragging());
    EXPECT_TRUE(IsFilled(place, SymbolPixel(krePileSymbol::kBlank)));

    input.ButtonUp(kreTablePoint{20, 20}, 0);
    EXPECT_TRUE(IsFilled(place, FacePixel(kNineSpades)));
}

class kreGraphicsAnimationTest : public TableTest {
protected:
    // Moves the top card of t0 to t1 in the records and has the view show it travelling.
    void MoveTopCard()
    {
        krePile &from = Pile("t0");
        krePile &to = Pile("t1");
        kreGroup moving(4);
        from.MoveTo(moving, from.TopIndex());
        m_graphics->ShowPile(from);
        to.AddCards(moving);
        m_graphics->MoveCards(to, to.TopIndex(), true);
    }
};

TEST_F(kreGraphicsAnimationTest, TheRunTravelsFromItsOldPlaceAndEndsExactlyAtItsNewOne)
{
    ASSERT_TRUE(StartGame("t0: 9S 8H\nt1: 5C\n"));
    const kreTableRect from = RectOf(*Pile("t0").Top());
    std::vector<kreTablePoint> rests;
    m_clock.onStep = [&] {
        const kreSprite &sprite = m_graphics->AnimationSprite();
        rests.push_back(kreTablePoint{sprite.X(), sprite.Y()});
        EXPECT_EQ(Pixel(sprite.X() + 1, sprite.Y() + 1), FacePixel(kEightHearts));
    };
    MoveTopCard();

    const kreTableRect to = RectOf(*Pile("t1").Top());
    ASSERT_EQ(rests.size(), 3u); // four steps: the start, then three resting places
    kreAnimation expected;
    expected.Start({from.left, from.top}, {to.left, to.top}, 4, 10);
    for (int c = 1; c <= 3; ++c) {
        EXPECT_EQ(rests[c - 1].x, expected.Position(c).x);
        EXPECT_EQ(rests[c - 1].y, expected.Position(c).y);
    }
    EXPECT_EQ(rests.back().x, to.left);
    EXPECT_EQ(rests.back().y, to.top);
    EXPECT_FALSE(m_graphics->AnimationSprite().IsShown());
    EXPECT_TRUE(IsFilled(to, FacePixel(kEightHearts)));
    EXPECT_EQ(Pixel(from.left + 1, from.bottom - 1), kTablePixel);
    EXPECT_EQ(m_clock.delays, (std::vector<int>{10}));
}

TEST_F(kreGraphicsAnimationTest, AnAnimationEndedEarlyStillLeavesTheCardsAtTheirNewPlace)
{
    ASSERT_TRUE(StartGame("t0: 9S 8H\nt1: 5C\n"));
    m_clock.stopAfter = 1;
    MoveTopCard();
    const kreTableRect to = RectOf(*Pile("t1").Top());
    EXPECT_FALSE(m_graphics->AnimationSprite().IsShown());
    EXPECT_FALSE(m_graphics->Animation().IsRunning());
    EXPECT_TRUE(IsFilled(to, FacePixel(kEightHearts)));
}

TEST_F(kreGraphicsAnimationTest, AFinishedDealEndsTheAnimationAtOnce)
{
    ASSERT_TRUE(StartGame("t0: 9S 8H\nt1: 5C\n"));
    int steps = 0;
    m_clock.onStep = [&] { ++steps; };
    m_graphics->SetStopCheck([] { return true; });
    MoveTopCard();
    EXPECT_EQ(steps, 0);
    EXPECT_TRUE(IsFilled(RectOf(*Pile("t1").Top()), FacePixel(kEightHearts)));
}

TEST_F(kreGraphicsAnimationTest, AGameMoveIsAnimatedThroughTheView)
{
    ASSERT_TRUE(StartGame("t0: 9S 8H\nt1: 5C\n"));
    const kreCard &eight = *Pile("t0").Top();
    m_game->PerformMove(kreMove::CardMove(eight.id, kreLegalityTest::At("t0", 1), kreLegalityTest::At("t1", 1)));
    EXPECT_EQ(m_clock.runs, 1);
    EXPECT_TRUE(IsFilled(RectOf(eight), FacePixel(kEightHearts)));
    EXPECT_EQ(Pile("t1").Top(), &eight);
}

TEST_F(kreGraphicsTest, ADealDrawsEveryPileThroughTheView)
{
    ASSERT_TRUE(StartGame(""));
    ASSERT_TRUE(m_game->DealGame(1));
    m_graphics->Repaint();
    for (int i = 0; i < m_game->Table().Count(); ++i) {
        const krePile &pile = *m_game->Table().At(i);
        if (pile.IsEmpty())
            continue;
        const kreCard &top = *pile.Top();
        EXPECT_EQ(Centre(RectOf(top)), top.faceDown ? BackPixel(0) : FacePixel(top.code)) << i;
    }
}

TEST_F(kreGraphicsTest, OnAScreenOfRatioTwoTheTableAndTheCardsAreTwiceAsLarge)
{
    ASSERT_TRUE(StartGame("t0: 5C\n", 2.0));
    EXPECT_EQ(m_display.Width(), 1280);
    EXPECT_EQ(m_display.Height(), 960);
    EXPECT_EQ(m_display.CardWidth(), 2 * kCard.width);
    EXPECT_EQ(m_display.CardHeight(), 2 * kCard.height);
    const kreTableRect rect = RectOf(*Pile("t0").Top());
    EXPECT_EQ(rect.left, (1280 - 4 * 40) / 2);
    EXPECT_EQ(rect.right - rect.left, 40);
    EXPECT_TRUE(IsFilled(rect, FacePixel(kFiveClubs)));
}

} // namespace
