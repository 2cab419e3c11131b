#pragma once
// A table to draw on: a card set of solid-coloured pictures (CardSetTestSupport: a face's blue
// is its code + 1, a back's its number, a symbol's its code) at 20 x 30, a display of the
// smallest table (640 x 480) with a solid background, and a tiny game drawn through
// kreGraphics. Pixels can then be checked by the colour that tells what lies there.

#include "CardSetTestSupport.h"
#include "../engine/kreTinyGameSupport.h"

#include "clDisplay.h"
#include "kreCardSetList.h"
#include "kreGraphics.h"
#include "play/kreGestures.h"
#include "table/krePile.h"

#include <memory>
#include <string>
#include <vector>

namespace tabletest {

constexpr kreCardSize kCard{20, 30};
constexpr std::uint32_t kTableColour = 0x00204060;
constexpr clPixel kTablePixel{0x20, 0x40, 0x60, 255};

// Stock at (0, 0), waste at (1, 0), foundation at (3, 0); tableau piles 0 and 1 from (0, 1),
// fanned downwards with the keys "1" and "2".
constexpr const char *kLayout = R"(
  <CARDS decks="1"/>
  <LAYOUT width="4" height="3">
    <STOCK><PILE face="down"/><POSITION x="0" y="0"/></STOCK>
    <WASTE><PILE face="up"/><POSITION x="1" y="0"/></WASTE>
    <FOUNDATION count="1"><POSITION type="left" x="3" y="0"/></FOUNDATION>
    <TABLEAU count="2">
      <BUILD type="downalternating"/><MOVE type="downalternating"/>
      <SHORTCUT type="numbers"/>
      <POSITION type="left" x="0" y="1"/>
      <SPREAD type="tableau"/>
    </TABLEAU>
  </LAYOUT>
  <RULES><ACTION><STOCK quick="dealstocktowaste" empty="refreshstock"/></ACTION><AUTOPLAY type="none"/></RULES>)";

inline clPixel FacePixel(int code)
{
    return cardtest::ColourOf(cardtest::kFaces, 0, code + 1);
}
inline clPixel BackPixel(int number)
{
    return cardtest::ColourOf(cardtest::kBacks, 0, number);
}
inline clPixel SymbolPixel(int code)
{
    return cardtest::ColourOf(cardtest::kSymbols, 0, code);
}

// Runs every animation step at once, remembering where the picture rested.
class StepClock : public kreAnimationClock {
public:
    void Run(int delay, const std::function<bool()> &tick) override
    {
        delays.push_back(delay);
        int steps = 0;
        while ((stopAfter < 0 || steps < stopAfter) && tick()) {
            ++steps;
            if (onStep)
                onStep();
        }
        ++runs;
    }
    std::function<void()> onStep;
    std::vector<int> delays;
    int runs = 0;
    int stopAfter = -1; // input ends the animation after this many steps; -1 never
};

class TableTest : public cardtest::CardFolderTest {
protected:
    void SetUp() override
    {
        CardFolderTest::SetUp();
        cardtest::SetRecipe recipe;
        recipe.faces = {kCard};
        recipe.backs = {kCard};
        recipe.symbols = {kCard};
        Write("vorta.cards", cardtest::MakeSet(recipe));
        m_list.Build({});
        m_list.Select("vorta.cards", "vorta.cards", "vorta.cards");
    }

    // The display at the card size times ratio, on the given background.
    bool StartDisplay(double ratio = 1.0, kreTableBackground background = {kreBackgroundMode::kSolid, kTableColour, ""})
    {
        m_display.SetDevicePixelRatio(ratio);
        m_display.UseCustomSize(kCard.width, kCard.height);
        m_display.SetBackground(background);
        return m_display.Initialize(m_list, kreCardChoice{}, kreTableSizeSettings{});
    }

    // The tiny game drawn through kreGraphics, its piles laid as the table text says.
    bool StartGame(const std::string &table, double ratio = 1.0)
    {
        if (!StartDisplay(ratio))
            return false;
        m_game = kreLegalityTest::LoadGame(kLayout);
        if (m_game == nullptr)
            return false;
        m_graphics = std::make_unique<kreGraphics>(m_display);
        m_graphics->SetAnimationClock(&m_clock);
        m_game->SetTableView(m_graphics.get());
        m_graphics->SetTable(m_game->Table());
        m_graphics->SetLayoutSize(m_game->Settings().layoutWidth, m_game->Settings().layoutHeight);
        m_game->Gestures().SetGeometry(m_graphics->Geometry());
        if (!kreLegalityTest::Place(*m_game, table))
            return false;
        ShowAll();
        return true;
    }

    void TearDown() override
    {
        m_game.reset();
        m_graphics.reset();
        CardFolderTest::TearDown();
    }

    void ShowAll()
    {
        for (int i = 0; i < m_game->Table().Count(); ++i)
            m_graphics->ShowPile(*m_game->Table().At(i));
    }

    krePile &Pile(const char *name) { return *m_game->FindPile(kreLegalityTest::At(name)); }
    kreTableRect RectOf(const kreCard &card) const { return m_display.Geometry().CardRect(card); }
    clPixel Pixel(int x, int y) const { return m_display.Surface().GetPixel(x, y); }
    clPixel Centre(const kreTableRect &rect) const
    {
        return Pixel((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    }
    // Whether every pixel of the rectangle has the colour (alpha ignored).
    bool IsFilled(const kreTableRect &rect, clPixel colour) const
    {
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x) {
                clPixel p = Pixel(x, y);
                if (p.b != colour.b || p.g != colour.g || p.r != colour.r)
                    return false;
            }
        return true;
    }

    kreCardSetList m_list;
    clDisplay m_display;
    std::unique_ptr<kreSolitaireGame> m_game;
    std::unique_ptr<kreGraphics> m_graphics;
    StepClock m_clock;
};

} // namespace tabletest
