// Pairing and grouping clicks: the selection and the removals made from it.

#include "kreSolitaireGame.h"

// The pairing and grouping clicks select cards and remove them by the matching rules. Until a
// game has those rules, such a click is not handled and the press goes on as an ordinary one.
bool kreSolitaireGame::DispatchMatch(int, const kreLocation &)
{
    return false;
}
