#pragma once

#include <QDate>
#include <QList>
#include <QString>

namespace numora {

// What a prize tier pays: a set amount, the jackpot, a pool shared by that tier's winners (no set
// amount), or an amount we have no published figure for. Only a Fixed tier has an amount.
enum class PrizeKind { Fixed, Jackpot, Shared, Unknown };

// The ways a digit game's number is played. A Straight play wins on the exact order; a Box play on
// any order of the same digits; a Straight/Box play is half of each and pays the straight prize
// plus the box prize on the exact order, the box prize alone on another order.
enum class DigitPlay { Straight, Box, StraightBox };

// A digit play's outcome: the drawn number is the ticket's in the exact order, or in another order.
enum class DigitHit { Exact, OtherOrder };

// One way to win. Ball games: Matched main numbers, with or without the bonus number. Digit games:
// the play, the number of orders the ticket's digits can be drawn in (Ways: 6 for 123, 3 for 112,
// 1 for 111; 0 when the prize does not depend on it) and the outcome.
struct PrizeTier {
    int Matched = 0;
    bool Bonus = false;
    DigitPlay Play = DigitPlay::Straight;
    int Ways = 0;
    DigitHit Hit = DigitHit::Exact;
    PrizeKind Kind = PrizeKind::Unknown;
    qint64 AmountCents = 0; // Fixed tiers only
    QString Note;           // what the source says beyond the amount ("estimated $2,000")
};

// Where a table's figures come from: a document's title and date (null when it carries none).
struct PrizeSource {
    QString Title;
    QDate Date;
};

// The prizes of one period of a game for one play at TicketPriceCents. A tier left out of the
// table wins nothing; a tier whose amount no source gave is in it as Unknown.
struct PrizeTable {
    qint64 TicketPriceCents = 0;
    QList<PrizeTier> Tiers;
    QList<PrizeSource> Sources;
    QString Note; // a caveat that holds for the whole table

    bool IsEmpty() const { return Tiers.isEmpty(); }
};

} // namespace numora
