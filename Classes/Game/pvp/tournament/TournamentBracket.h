// The drawn bracket of eight that the king race's main window and the world king's finals window share: the
// fourteen bracket lines ("line_1" to "line_14") and the nine head holders ("m_pNode1" to "m_pNode8" for the
// eight who start, "m_pNode9" for the champion). A window binds it, fills the holders with heads and lights
// the lines from its own seats; what differs between the two (which seat is which, the line of each seat)
// is the BracketMatch table that the window passes.
#pragma once

#include "Game/pvp/tournament/BracketRules.h"
#include "Game/ui/view/LayoutBinder.h"

class TournamentBracket {
public:
    static constexpr int lineCount = 14;
    static constexpr int holderCount = 9;
    static constexpr int championHolder = 9;
    /// Of the head in a holder.
    static constexpr int headTag = 1111;

    void bind(LayoutBinder& layout);

    /// Null outside 1 to 9.
    Node* holder(int number) const;
    /// The head that the holder shows, or null.
    Node* head(int number) const;
    /// Replaces what the holder shows; a null head empties it.
    void setHead(int number, Ref<Node> head);

    /// Lights each match's lines from the seats: `seatOf(seat)` answers a tournament::Seat.
    template <class SeatOf>
    void showLines(std::span<const tournament::BracketMatch> matches, SeatOf seatOf) {
        tournament::showMatchLines(matches, seatOf,
                                   [this](int line, bool visible) { showLine(line, visible); });
    }
    void showLine(int line, bool visible);

private:
    std::array<Member<Node>, lineCount> lines_;
    std::array<Member<Node>, holderCount> holders_;
};
