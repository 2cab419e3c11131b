#include "play/kreGestures.h"

#include "kreCodes.h"
#include "table/kreMove.h"
#include "history/kreMoveList.h"
#include "table/krePile.h"
#include "game/kreSessionHost.h"
#include "game/kreSolitaireGame.h"
#include "game/kreSoundSink.h"
#include "game/kreTableView.h"

#include <cctype>

namespace {

// Forcemove is carried out by the FORCE rules, never by a click.
bool HasQuickAction(const krePile &pile)
{
    return pile.quickAction != kreAction::kNone && pile.quickAction != kreAction::kForceMove;
}

kreLocation LocationOf(const krePile &pile, int index)
{
    return kreLocation{pile.Kind(), pile.index, index};
}

bool IsMoveToTop(const kreMove &move)
{
    if (move.type == kreMoveType::kCompound)
        return move.Part(0) != nullptr && IsMoveToTop(*move.Part(0));
    return move.type == kreMoveType::kCardOp && move.value == kreCardOp::kToTop;
}

} // namespace

// Keeps the Ctrl state of one event for as long as the game handles it.
class kreGestures::CtrlScope {
public:
    CtrlScope(bool &flag, int keys) : m_flag(flag), m_saved(flag) { m_flag = (keys & kreKeys::kCtrl) != 0; }
    ~CtrlScope() { m_flag = m_saved; }
    CtrlScope(const CtrlScope &) = delete;
    CtrlScope &operator=(const CtrlScope &) = delete;

private:
    bool &m_flag;
    bool m_saved;
};

kreGestures::kreGestures(kreSolitaireGame &game) : m_game(game) {}

void kreGestures::ButtonDown(const kreTablePoint &point, int keys)
{
    const CtrlScope ctrl(m_ctrlDown, keys);
    if ((keys & kreKeys::kAlt) != 0) {
        ClickToMove(point, false);
        return;
    }
    Cancel();
    m_pressPoint = point;
    kreHit hit = HitTest(point);
    if (hit.IsNone()) {
        Warn();
        return;
    }
    StartClock();
    Remember(hit);
    if (hit.pile->inert) {
        Refuse();
        return;
    }
    if (hit.empty) {
        m_game.ClickEmptyPile(m_pressLocation);
        return;
    }
    if (HasQuickAction(*hit.pile)) {
        if (m_game.ClickQuickPile(m_pressLocation, false))
            return;
        // The action may have changed what lies under the point.
        hit = HitTest(point);
        if (hit.IsNone()) {
            Refuse();
            return;
        }
        Remember(hit);
    }
    if (!Hold(hit))
        Refuse();
}

void kreGestures::DragMove(const kreTablePoint &point, int)
{
    if (!m_holding)
        return;
    m_dragging = true;
    m_dragPoint = point;
}

void kreGestures::ButtonUp(const kreTablePoint &point, int keys)
{
    if (!m_holding)
        return;
    const CtrlScope ctrl(m_ctrlDown, keys);
    kreMove move;
    const bool legal = FindDrop(point, move);
    Drop();
    if (legal && m_game.RecordDroppedMove(move, false, !m_ctrlDown))
        return;
    m_game.ReturnHeldCards(m_pressPoint);
}

void kreGestures::RightButton(const kreTablePoint &point, int keys)
{
    const CtrlScope ctrl(m_ctrlDown, keys);
    ClickToMove(point, true);
}

void kreGestures::DoubleClick(const kreTablePoint &point, int keys)
{
    const CtrlScope ctrl(m_ctrlDown, keys);
    ClickToMove(point, false);
}

void kreGestures::ClickToMove(const kreTablePoint &point, bool rightButton)
{
    Cancel();
    kreHit hit = HitTest(point);
    if (hit.IsNone()) {
        Warn();
        return;
    }
    StartClock();
    Remember(hit);
    if (m_game.BeforeClick(m_pressLocation))
        return;
    krePile &pile = *hit.pile;
    if (pile.inert) {
        Refuse();
        return;
    }
    if (hit.empty) {
        m_game.ClickEmptyPile(m_pressLocation);
        return;
    }
    if (HasQuickAction(pile)) {
        const int positionBefore = m_game.History().Position();
        if (m_game.ClickQuickPile(m_pressLocation, rightButton)) {
            // A card the action brought to the top of its pile goes on from there.
            if (m_game.IsGameOver() || !AddedCardToTop(positionBefore) || pile.IsEmpty())
                return;
            hit.index = pile.TopIndex();
            Remember(hit);
        }
    }
    if (!m_game.CanStartDrag(pile, hit.index)) {
        Refuse();
        return;
    }
    if (!SendToDestination(pile, hit.index)) {
        m_game.View().ShowPile(pile);
        Refuse();
    }
}

void kreGestures::Character(int key, int keys)
{
    const CtrlScope ctrl(m_ctrlDown, keys);
    if (key == kreKeyCode::kBackspace || key == '.') {
        m_game.Undo();
        return;
    }
    const int typed = key >= 0 && key <= 255 ? std::toupper(key) : key;
    const int previous = m_previousKey;
    m_previousKey = typed;
    const kreTable &table = m_game.Table();
    for (int i = 0; i < table.Count(); ++i) {
        krePile &pile = *table.At(i);
        if (pile.MatchesShortcut(typed, previous)) {
            SendFromKeyedPile(pile);
            return;
        }
    }
}

void kreGestures::SendFromKeyedPile(krePile &pile)
{
    Cancel();
    StartClock();
    kreHit hit;
    hit.pile = &pile;
    hit.index = pile.IsEmpty() ? 0 : pile.TopIndex();
    hit.empty = pile.IsEmpty();
    Remember(hit);
    if (pile.inert) {
        Refuse();
        return;
    }
    if (pile.IsEmpty()) {
        m_game.ClickEmptyPile(m_pressLocation);
        return;
    }
    if (HasQuickAction(pile) && m_game.ClickQuickPile(m_pressLocation, false))
        return;
    for (int i = 0; i < pile.Count(); ++i) {
        if (m_game.CanStartDrag(pile, i) && SendToDestination(pile, i))
            return;
    }
    Refuse();
}

void kreGestures::Hover(const kreTablePoint &point)
{
    const kreHit hit = HitTest(point);
    const bool empty = hit.pile != nullptr && hit.pile->IsEmpty();
    m_hoverPoint = point;
    if (m_hovered && hit.pile == m_hoverPile && empty == m_hoverEmpty)
        return;
    m_hovered = true;
    m_hoverPile = hit.pile;
    m_hoverEmpty = empty;
    m_game.ShowPileDescription(hit.pile);
}

void kreGestures::RefreshPileText()
{
    m_hovered = false;
    Hover(m_hoverPoint);
}

void kreGestures::Cancel()
{
    if (!m_holding)
        return;
    Drop();
    if (m_pressedPile != nullptr)
        m_game.View().ShowPile(*m_pressedPile);
}

void kreGestures::Drop()
{
    m_held.Clear();
    m_holding = false;
    m_dragging = false;
}

kreHit kreGestures::HitTest(const kreTablePoint &point) const
{
    return HitTest(point, nullptr, 0);
}

kreHit kreGestures::HitTest(const kreTablePoint &point, const krePile *skipPile, int skipFrom) const
{
    const kreTable &table = m_game.Table();
    for (int i = table.Count() - 1; i >= 0; --i) {
        krePile &pile = *table.At(i);
        const int top = &pile == skipPile ? skipFrom - 1 : pile.TopIndex();
        for (int c = top; c >= 0; --c) {
            if (m_geometry.CardRect(*pile.At(c)).Contains(point))
                return kreHit{&pile, c, false};
        }
    }
    for (int i = 0; i < table.Count(); ++i) {
        krePile &pile = *table.At(i);
        if (pile.placed && m_geometry.CardRect(pile.base).Contains(point))
            return kreHit{&pile, 0, true};
    }
    return kreHit{};
}

bool kreGestures::FindPoint(const krePile &pile, int index, kreTablePoint &point) const
{
    const bool empty = index < 0 || pile.IsEmpty();
    if (!empty && index > pile.TopIndex())
        return false;
    if (empty && !pile.placed)
        return false;
    const kreTableRect rect = m_geometry.CardRect(empty ? pile.base : *pile.At(index));
    auto hits = [&](const kreTablePoint &candidate) {
        const kreHit hit = HitTest(candidate);
        return hit.pile == &pile && hit.empty == empty && (empty || hit.index == index);
    };
    auto tryPoint = [&](int x, int y) {
        if (!hits(kreTablePoint{x, y}))
            return false;
        point = kreTablePoint{x, y};
        return true;
    };
    const int midX = (rect.left + rect.right) / 2;
    const int midY = (rect.top + rect.bottom) / 2;
    if (tryPoint(midX, midY))
        return true;
    // A card of a fan shows the strip the next card leaves free: try the middle of each side.
    if (const kreCard *next = empty ? nullptr : pile.At(index + 1)) {
        const kreTableRect cover = m_geometry.CardRect(*next);
        if (cover.left <= rect.left && cover.top <= rect.top && cover.right >= rect.right && cover.bottom >= rect.bottom)
            return false;
        if ((cover.top > rect.top && tryPoint(midX, (rect.top + cover.top) / 2)) ||
            (cover.left > rect.left && tryPoint((rect.left + cover.left) / 2, midY)) ||
            (cover.bottom < rect.bottom && tryPoint(midX, (cover.bottom + rect.bottom) / 2)) ||
            (cover.right < rect.right && tryPoint((cover.right + rect.right) / 2, midY)))
            return true;
    }
    for (int y = rect.top; y < rect.bottom; ++y) {
        for (int x = rect.left; x < rect.right; x += 2) {
            if (tryPoint(x, y))
                return true;
        }
    }
    return false;
}

bool kreGestures::FindDrop(const kreTablePoint &point, kreMove &move) const
{
    if (!m_holding || m_pressedPile == nullptr || m_held.IsEmpty())
        return false;
    // The held cards travel with the pointer, so they are not what the run is dropped on.
    const kreHit hit = HitTest(point, m_pressedPile, m_pressedIndex);
    if (hit.IsNone())
        return false;
    const int dropIndex = hit.empty ? 0 : hit.index + 1;
    kreMove candidate = kreMove::CardMove(m_held.Bottom()->id, m_pressLocation, LocationOf(*hit.pile, dropIndex));
    // A drop anywhere on a pile means its top.
    if (!m_game.IsMoveLegal(candidate)) {
        candidate.to.card = hit.pile->Count();
        if (!m_game.IsMoveLegal(candidate))
            return false;
    }
    move = candidate;
    return true;
}

void kreGestures::Remember(const kreHit &hit)
{
    m_pressedPile = hit.pile;
    m_pressedIndex = hit.index;
    m_pressLocation = LocationOf(*hit.pile, hit.index);
}

bool kreGestures::Hold(const kreHit &hit)
{
    if (hit.empty || !m_game.CanStartDrag(*hit.pile, hit.index))
        return false;
    m_held.Clear();
    hit.pile->CopyTo(m_held, hit.index);
    m_holding = !m_held.IsEmpty();
    return m_holding;
}

bool kreGestures::SendToDestination(krePile &pile, int index)
{
    const kreCard *card = pile.At(index);
    if (card == nullptr)
        return false;
    kreMove move = kreMove::CardMove(card->id, LocationOf(pile, index), kreLocation());
    if (!m_game.FindDestination(move))
        return false;
    m_game.RecordUserMove(move, false, !m_ctrlDown);
    return true;
}

bool kreGestures::AddedCardToTop(int positionBefore) const
{
    const kreMoveList &history = m_game.History();
    if (history.Position() != positionBefore + 1)
        return false;
    const kreMove *last = history.At(history.Position() - 1);
    return last != nullptr && IsMoveToTop(*last);
}

void kreGestures::StartClock()
{
    kreSessionHost &host = m_game.Host();
    if (!m_game.IsPaused() && !host.IsClockRunning())
        host.StartClock();
}

void kreGestures::Refuse()
{
    m_game.Sound().Play(kreSound::Error);
}

void kreGestures::Warn()
{
    m_game.Sound().Play(kreSound::Warning);
}

void kreSolitaireGame::ReturnHeldCards(const kreTablePoint &pressPoint)
{
    const int kludge = m_settings.kludge;
    if (kludge == kreKludge::kMerci || kludge == kreKludge::kDraw)
        m_settings.kludge = kreKludge::kNone;
    m_gestures.ClickToMove(pressPoint, false);
    m_settings.kludge = kludge;
}
