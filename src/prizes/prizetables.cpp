/*
 * Builds the prize tables in code, each call returning a fresh PrizeTable. Small helpers make the
 * tiers and sources, and the table functions string them together with a price and a note. Amounts
 * are in cents throughout. The order of the tiers is the order in which they are later shown, and
 * a tier's kind decides whether an average return can be worked out for its play.
 */
#include "prizes/prizetables.h"

namespace numora {

namespace {

// Amounts that are not whole dollars are written directly in cents instead, such as 29150 for
// $291.50.
constexpr qint64 Dollars(qint64 dollars) {
    return dollars * 100;
}

// The amount is kept only for a Fixed tier and is 0 for the other kinds, so a stray figure cannot
// pass for a set prize. A null note leaves the tier's note empty.
PrizeTier Ball(int matched, bool bonus, PrizeKind kind, qint64 cents = 0, const char* note = nullptr) {
    PrizeTier tier;
    tier.Matched = matched;
    tier.Bonus = bonus;
    tier.Kind = kind;
    tier.AmountCents = kind == PrizeKind::Fixed ? cents : 0;
    if (note)
        tier.Note = QString::fromUtf8(note);
    return tier;
}

// Takes no note; a fixed tier that needs one is made with Ball directly, as in
// CashFivePrizes5of35.
PrizeTier Fixed(int matched, bool bonus, qint64 cents) {
    return Ball(matched, bonus, PrizeKind::Fixed, cents);
}

// One such tier is enough to make AddToPlay mark the return of the whole play as unknown, while
// its chance still counts.
PrizeTier Unknown(int matched, bool bonus, const char* note = nullptr) {
    return Ball(matched, bonus, PrizeKind::Unknown, 0, note);
}

// Ways is 0 for a Straight tier, whose chance does not depend on it. For the other plays it must
// be the real number of orders, because DigitChance computes with it.
PrizeTier Digit(DigitPlay play, int ways, DigitHit hit, PrizeKind kind, qint64 cents = 0,
                const char* note = nullptr) {
    PrizeTier tier;
    tier.Play = play;
    tier.Ways = ways;
    tier.Hit = hit;
    tier.Kind = kind;
    tier.AmountCents = kind == PrizeKind::Fixed ? cents : 0;
    if (note)
        tier.Note = QString::fromUtf8(note);
    return tier;
}

// Without a date the source holds a null QDate, and SourcesText then prints the title alone.
PrizeSource Source(const char* title, QDate date = {}) {
    return {QString::fromUtf8(title), date};
}

// The nine ways of the five-plus-one games: 5+1 down to 0+1, without 2+0, 1+0 and 0+0.
PrizeTable FivePlusOne(qint64 priceCents, QList<PrizeTier> belowJackpot) {
    PrizeTable table;
    table.TicketPriceCents = priceCents;
    // The jackpot is added here, so callers pass only the other eight tiers, from the highest
    // down. Outcomes left out, such as 2 matches without the bonus, are counted by BallOdds as no
    // prize.
    table.Tiers << Ball(5, true, PrizeKind::Jackpot);
    table.Tiers << belowJackpot;
    return table;
}

} // namespace

// The tiers are listed even without amounts, because the chance of any prize and of no prize
// depends on which outcomes win, not on what they pay.
PrizeTable PowerballPrizes5of49() {
    // The game of 1997 had the same nine ways to win (the Powerball alone among them), but no
    // published chart of its amounts was found, so only the jackpot is known.
    PrizeTable table =
        FivePlusOne(Dollars(1), {Unknown(5, false), Unknown(4, true), Unknown(4, false), Unknown(3, true),
                                 Unknown(3, false), Unknown(2, true), Unknown(1, true), Unknown(0, true)});
    table.Sources << Source("Missouri Lottery news release on the Powerball changes of October 9, 2002 "
                            "(the ways to win and the odds of the game it replaced)",
                            QDate(2002, 9, 27));
    table.Note = QStringLiteral("Amounts below the jackpot were not found for this period.");
    return table;
}

PrizeTable PowerballPrizes5of53() {
    // The lower tiers are all fixed, but the jackpot is not, so the average return of the play
    // stays unknown.
    PrizeTable table = FivePlusOne(
        Dollars(1), {Fixed(5, false, Dollars(100000)), Fixed(4, true, Dollars(5000)),
                     Fixed(4, false, Dollars(100)), Fixed(3, true, Dollars(100)), Fixed(3, false, Dollars(7)),
                     Fixed(2, true, Dollars(7)), Fixed(1, true, Dollars(4)), Fixed(0, true, Dollars(3))});
    table.Sources << Source(
                         "Multi-State Lottery Association press release \"$77 Million Powerball Jackpot Up "
                         "for Grabs\" (5 of 5 $100,000; 4 of 5 + Powerball $5,000)",
                         QDate(2003, 5, 1))
                  << Source("\"Powerball - It's America's Game\", prize chart of the 5 of 53 + 42 game");
    table.Note = QStringLiteral("Power Play and the Match 5 bonus pool of 2002 are add-ons, not counted.");
    return table;
}

// Besides the price, three amounts differ from the 5 of 53 table: 5 without the bonus and 4 with
// it pay ten times as much, and the bonus alone pays $4 instead of $3.
PrizeTable PowerballPrizes5of69() {
    PrizeTable table = FivePlusOne(
        Dollars(2), {Fixed(5, false, Dollars(1000000)), Fixed(4, true, Dollars(50000)),
                     Fixed(4, false, Dollars(100)), Fixed(3, true, Dollars(100)), Fixed(3, false, Dollars(7)),
                     Fixed(2, true, Dollars(7)), Fixed(1, true, Dollars(4)), Fixed(0, true, Dollars(4))});
    table.Sources << Source("Argus Leader, \"Powerball changes: More winners, tougher jackpot\"",
                            QDate(2015, 8, 17))
                  << Source("\"PowerBall Payouts\", prize chart of the 5 of 69 + 26 game");
    table.Note =
        QStringLiteral("California pays every tier by the number of winners; Power Play is not counted.");
    return table;
}

PrizeTable LottoPrizes6of44() {
    PrizeTable table;
    table.TicketPriceCents = Dollars(1);
    // The estimates stand only in the notes. The shared tiers' amounts stay 0, so an estimate
    // never enters a computed return. Matching 2 or fewer has no tier and counts as no prize.
    table.Tiers << Ball(6, false, PrizeKind::Jackpot, 0, "starts at $1 million")
                << Ball(5, false, PrizeKind::Shared, 0, "estimated $2,000")
                << Ball(4, false, PrizeKind::Shared, 0, "estimated $50") << Fixed(3, false, Dollars(2));
    table.Sources
        << Source("CT Lottery, \"How to Play Lotto!\" (prizes and odds)")
        << Source("Lottery.net, \"Lotto\" (Connecticut): Match 5 estimated $2,000, Match 4 estimated $50, "
                  "Match 3 fixed $2");
    table.Note =
        QStringLiteral("The 5 and 4 prizes are shares of a pool; the Wild Card Lotto months of 1998-1999 "
                       "had other lower tiers.");
    return table;
}

PrizeTable CashFivePrizes5of35() {
    PrizeTable table;
    table.TicketPriceCents = Dollars(1);
    // The top prize is Fixed rather than Jackpot, so HasJackpot is false for this table and its
    // return is known. For 5 numbers of 35 there are 324,632 draws, and (1 * $100,000 + 150 * $300
    // + 4,350 * $10) / 324,632 is about $0.58 a play. The condition in the note does not enter
    // that figure.
    table.Tiers << Ball(5, false, PrizeKind::Fixed, Dollars(100000),
                        "paid by the number of winners when a drawing's prizes pass 350% of its sales")
                << Fixed(4, false, Dollars(300)) << Fixed(3, false, Dollars(10));
    table.Sources << Source("Cash5 official rules (Connecticut), \"Win up to $100,000 every day with Cash5\"")
                  << Source("Lottery.net, \"Cash 5\" (Connecticut): prizes and odds of a $1 play");
    table.Note = QStringLiteral("The Kicker add-on is not counted.");
    return table;
}

PrizeTable PlayThreePrizes() {
    const qint64 price = Dollars(1);
    PrizeTable table;
    table.TicketPriceCents = price;
    // Each Straight/Box play needs two tiers with the same ways, one for each hit, or its chance
    // of any prize comes out too small. The 6-way pair returns 29150 * 1/1000 + 4150 * 5/1000 =
    // 49.9 cents. Where sources disagree, the tier stays Unknown and the note holds both figures.
    table.Tiers << Digit(DigitPlay::Straight, 0, DigitHit::Exact, PrizeKind::Fixed, Dollars(500))
                << Digit(DigitPlay::Box, 6, DigitHit::Exact, PrizeKind::Fixed, Dollars(83))
                << Digit(DigitPlay::Box, 3, DigitHit::Exact, PrizeKind::Unknown, 0,
                         "sources give $166 and $167")
                << Digit(DigitPlay::StraightBox, 6, DigitHit::Exact, PrizeKind::Fixed, 29150)
                << Digit(DigitPlay::StraightBox, 6, DigitHit::OtherOrder, PrizeKind::Fixed, 4150)
                << Digit(DigitPlay::StraightBox, 3, DigitHit::Exact, PrizeKind::Unknown, 0,
                         "sources give $333 and $333.50")
                << Digit(DigitPlay::StraightBox, 3, DigitHit::OtherOrder, PrizeKind::Unknown, 0,
                         "sources give $83 and $83.50");
    table.Sources
        << Source("CT Lottery news, \"Winning the Lottery Is As Easy as 1-2-3!\" (a straight pays $250 "
                  "for 50 cents up to $2,500 for $5)")
        << Source("Lotteryresultsfeed, \"Play 3 Lottery, Connecticut\": prize structure per $1 play")
        << Source("Lotterystatus, \"Connecticut Play3 Results\": play types and prizes");
    table.Note = QStringLiteral("A $1 play; pair plays, combos and the Wild Ball are not counted.");
    return table;
}

PrizeTable PlayFourPrizes() {
    PrizeTable table;
    table.TicketPriceCents = Dollars(1);
    // One order in 10,000 wins $5,000, so a $1 straight returns 50 cents on average.
    table.Tiers << Digit(DigitPlay::Straight, 0, DigitHit::Exact, PrizeKind::Fixed, Dollars(5000));
    // These are the values of DigitWaysOf(4) without 1: a number such as 1111 has a single order,
    // which a straight already covers. Only the 24-way tier gets a note; the others pass null.
    for (const int ways : {24, 12, 6, 4})
        table.Tiers << Digit(DigitPlay::Box, ways, DigitHit::Exact, PrizeKind::Unknown, 0,
                             ways == 24 ? "the source gives $104 for a 50-cent box of 1234" : nullptr);
    // The inner loop keeps the exact and other-order tiers of one play next to each other in the
    // table. The eight tiers become four plays in DigitOdds.
    for (const int ways : {24, 12, 6, 4})
        for (const DigitHit hit : {DigitHit::Exact, DigitHit::OtherOrder})
            table.Tiers << Digit(DigitPlay::StraightBox, ways, hit, PrizeKind::Unknown);
    table.Sources << Source(
        "CT Lottery news, \"Play4 Night Number 1-2-3-4 Pays Out More Than $5.4 Million in "
        "Prizes on April 13\" (2013; a straight pays $25,000 for a $5 play)");
    table.Note = QStringLiteral("A $1 play; box amounts were not found.");
    return table;
}

} // namespace numora
