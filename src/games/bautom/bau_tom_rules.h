// The rules of a Bau Tom round that the scene follows, without widgets: what a throw shows on each slot, and the
// player's stakes of this round and the last, from which re-bet and double are made.
#pragma once

#include "games/common/own_bets.h"
#include "network/bcc.h"

#include <array>

namespace bau_tom {

// The mark of a face that came up more than once.
enum class Mark { None, Double, Triple };

// How many dice of the throw show each face. Values that are no face are skipped.
std::array<int, bcc::faces> faceCounts(const QList<int>& dice);
Mark markOf(int count);

// The face's picture, or none for a value that is no face.
QString faceArt(int face);
QStringList faceArts();

// The throws that a strip of that many places shows, the newest first.
QList<QList<int>> stripOf(const QList<QList<int>>& oldestFirst, int places);

// The player's stakes, as the server totals them, and which round they belong to.
class Stakes {
public:
    // An enter reply or a step push: this round's list starts again. A round's stakes become the re-bet list when its
    // paying step begins, by whichever of the step and the payout comes first.
    void step(int index);
    void pay();
    // False, and nothing kept, for a reply handled after its round was paid.
    bool ownBet(int slotId, Money totalOnSlot);
    bool isPaid() const { return m_isPaid; }

    const OwnBets& current() const { return m_current; }
    const OwnBets& last() const { return m_last; }
    // The last round's stakes, once: the list is emptied.
    QList<OwnBets::Entry> takeReBet() { return std::exchange(m_last, {}).entries(); }

private:
    OwnBets m_current;
    OwnBets m_last;
    bool m_isPaid = false;
};

} // namespace bau_tom
