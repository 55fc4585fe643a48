#include "tickets/ticketcheck.h"

#include "core/dates.h"
#include "prizes/prizetexts.h"
#include "tickets/ticketmoney.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

namespace numora {

int MatchLevelCount(const GameDefinition& game) {
    if (game.IsDigitGame())
        return 3;
    return (game.BallCount + 1) * (game.HasBonusBall() ? 2 : 1);
}

int MatchedNumbers(const GameDefinition& game, int level) {
    return game.HasBonusBall() ? level / 2 : level;
}

bool BonusMatched(const GameDefinition& game, int level) {
    return game.IsBallGame() && game.HasBonusBall() && level % 2 == 1;
}

QString MatchLevelName(const GameDefinition& game, int level) {
    if (game.IsDigitGame())
        return level == 2   ? QStringLiteral("straight")
               : level == 1 ? QStringLiteral("box")
                            : QStringLiteral("none");
    const QString matched = QString::number(MatchedNumbers(game, level));
    return BonusMatched(game, level) ? matched + QStringLiteral(" + bonus") : matched;
}

int TicketOutcome::BestLevel() const {
    for (int level = int(Drawings.size()) - 1; level > 0; --level)
        if (Drawings[std::size_t(level)] > 0)
            return level;
    return 0;
}

namespace {

// The numbers of a ticket or a drawing as a mask of up to 128 numbers, and its bonus number.
struct BallKey {
    std::array<std::uint64_t, 2> Main{};
    int Bonus = -1;
};

void SetBit(BallKey& key, int number) {
    if (number >= 0 && number < 128)
        key.Main[std::size_t(number >> 6)] |= std::uint64_t(1) << (number & 63);
}

// Straight: the digits as one number; box: the same digits sorted, so any order compares equal.
struct DigitKey {
    int Straight = -1;
    int Box = -1;
};

DigitKey DigitKeyOf(const QList<int>& digits) {
    DigitKey key{0, 0};
    QList<int> sorted = digits;
    std::sort(sorted.begin(), sorted.end());
    for (qsizetype i = 0; i < digits.size(); ++i) {
        key.Straight = key.Straight * 10 + digits[i];
        key.Box = key.Box * 10 + sorted[i];
    }
    return key;
}

struct Checked {
    std::vector<std::int64_t> Day; // Julian day of each drawing in range
    std::vector<BallKey> Balls;
    std::vector<DigitKey> Digits;
};

Checked DrawingsInRange(const GameDefinition& game, const QList<Drawing>& drawings, const DateRange& range,
                        TicketCheckReport& report) {
    // In date order, so that the last drawing at a level is simply the last one seen.
    QList<const Drawing*> inRange;
    for (const Drawing& drawing : drawings)
        if (drawing.GameDate.isValid() && range.Contains(drawing.GameDate))
            inRange << &drawing;
    std::stable_sort(inRange.begin(), inRange.end(),
                     [](const Drawing* a, const Drawing* b) { return a->GameDate < b->GameDate; });
    Checked checked;
    for (const Drawing* drawing : inRange) {
        checked.Day.push_back(drawing->GameDate.toJulianDay());
        if (game.IsDigitGame()) {
            // A drawing that lacks a digit matches no ticket.
            QList<int> digits;
            for (int i = 0; i < game.BallCount; ++i)
                if (drawing->Ball[std::size_t(i)])
                    digits << *drawing->Ball[std::size_t(i)];
            checked.Digits.push_back(digits.size() == game.BallCount ? DigitKeyOf(digits) : DigitKey{});
        } else {
            BallKey key;
            for (int i = 0; i < game.BallCount; ++i)
                if (drawing->Ball[std::size_t(i)])
                    SetBit(key, *drawing->Ball[std::size_t(i)]);
            if (game.HasBonusBall() && drawing->PowerBall)
                key.Bonus = *drawing->PowerBall;
            checked.Balls.push_back(key);
        }
    }
    if (!inRange.isEmpty()) {
        report.FirstDate = inRange.first()->GameDate;
        report.LastDate = inRange.last()->GameDate;
    }
    report.DrawingsChecked = qint64(checked.Day.size());
    for (const Drawing* drawing : inRange) {
        const GamePeriod* period = game.Periods.PeriodOf(drawing->GameDate);
        if (period && period->Prizes.TicketPriceCents > 0)
            report.CostPerTicketCents += period->Prizes.TicketPriceCents;
        else
            ++report.DrawingsWithoutPrice;
    }
    return checked;
}

void Count(TicketOutcome& outcome, const std::vector<std::int64_t>& levelCounts,
           const std::vector<std::int64_t>& lastDay) {
    for (std::size_t level = 0; level < levelCounts.size(); ++level) {
        outcome.Drawings[level] = levelCounts[level];
        if (levelCounts[level] > 0)
            outcome.LastDate[level] = QDate::fromJulianDay(lastDay[level]);
    }
}

} // namespace

TicketCheckReport CheckTickets(const GameDefinition& game, const QList<Ticket>& tickets,
                               const QList<Drawing>& drawings, const TicketCheckOptions& options) {
    TicketCheckReport report;
    report.Play = options.Play;
    const int levels = MatchLevelCount(game);
    const std::vector<bool> paying = PayingLevels(game);
    std::vector<std::pair<std::int64_t, int>> hits;
    report.Totals.assign(std::size_t(levels), 0);
    const Checked checked = DrawingsInRange(game, drawings, options.Range, report);
    const std::size_t count = checked.Day.size();
    const bool bonusGame = game.HasBonusBall();

    std::vector<std::int64_t> levelCounts(static_cast<std::size_t>(levels));
    std::vector<std::int64_t> lastDay(static_cast<std::size_t>(levels));
    for (qsizetype t = 0; t < tickets.size(); ++t) {
        if (t % 64 == 0) {
            if (options.Cancel && options.Cancel->load(std::memory_order_relaxed)) {
                report.Cancelled = true;
                return report;
            }
            if (options.Progress && t > 0 && t % 256 == 0)
                options.Progress(t);
        }
        const Ticket& ticket = tickets[t];
        std::fill(levelCounts.begin(), levelCounts.end(), 0);
        std::fill(lastDay.begin(), lastDay.end(), std::numeric_limits<std::int64_t>::min());
        hits.clear();
        auto tally = [&](int level, std::size_t d) {
            ++levelCounts[std::size_t(level)];
            lastDay[std::size_t(level)] = checked.Day[d];
            if (paying[std::size_t(level)])
                hits.emplace_back(checked.Day[d], level);
        };
        if (game.IsDigitGame()) {
            const DigitKey key = DigitKeyOf(ticket.Numbers);
            for (std::size_t d = 0; d < count; ++d) {
                const DigitKey& drawn = checked.Digits[d];
                tally(drawn.Straight == key.Straight ? 2 : drawn.Box == key.Box ? 1 : 0, d);
            }
        } else {
            // Each of the ticket's numbers is one bit to test in the drawing's mask.
            std::array<std::size_t, MaxDrawnNumbers> word{};
            std::array<int, MaxDrawnNumbers> shift{};
            const int numbers = int(std::min<qsizetype>(ticket.Numbers.size(), MaxDrawnNumbers));
            for (int i = 0; i < numbers; ++i) {
                const int n = std::clamp(ticket.Numbers[i], 0, 127);
                word[std::size_t(i)] = std::size_t(n >> 6);
                shift[std::size_t(i)] = n & 63;
            }
            const int bonus = ticket.Bonus.value_or(-2);
            for (std::size_t d = 0; d < count; ++d) {
                const BallKey& drawn = checked.Balls[d];
                int matched = 0;
                for (int i = 0; i < numbers; ++i)
                    matched += int((drawn.Main[word[std::size_t(i)]] >> shift[std::size_t(i)]) & 1u);
                tally(bonusGame ? matched * 2 + (drawn.Bonus == bonus ? 1 : 0) : matched, d);
            }
        }
        TicketOutcome outcome{
            ticket, std::vector<qint64>(std::size_t(levels), 0), std::vector<QDate>(std::size_t(levels)), {}};
        Count(outcome, levelCounts, lastDay);
        outcome.Hits.reserve(qsizetype(hits.size()));
        for (const auto& [day, level] : hits)
            outcome.Hits << LevelHit{QDate::fromJulianDay(day), level};
        for (std::size_t level = 0; level < std::size_t(levels); ++level)
            report.Totals[level] += outcome.Drawings[level];
        report.Tickets.append(std::move(outcome));
    }
    if (options.Progress)
        options.Progress(tickets.size());
    return report;
}

namespace {
QString CountText(qint64 count) {
    return QLocale(QLocale::English).toString(count);
}
} // namespace

QList<QStringList> MatchTable(const GameDefinition& game, const TicketCheckReport& report) {
    QList<QStringList> rows;
    const auto total = [&](int level) { return CountText(report.Totals[std::size_t(level)]); };
    if (game.IsDigitGame()) {
        rows << QStringList{QStringLiteral("Match"), QStringLiteral("Drawings")};
        rows << QStringList{QStringLiteral("Straight"), total(2)};
        rows << QStringList{QStringLiteral("Box"), total(1)};
        rows << QStringList{QStringLiteral("None"), total(0)};
        return rows;
    }
    if (game.HasBonusBall()) {
        rows << QStringList{QStringLiteral("Matched"), QStringLiteral("Without bonus"),
                            QStringLiteral("With bonus")};
        for (int matched = game.BallCount; matched >= 0; --matched)
            rows << QStringList{QString::number(matched), total(matched * 2), total(matched * 2 + 1)};
    } else {
        rows << QStringList{QStringLiteral("Matched"), QStringLiteral("Drawings")};
        for (int matched = game.BallCount; matched >= 0; --matched)
            rows << QStringList{QString::number(matched), total(matched)};
    }
    return rows;
}

QList<QStringList> BestMatchRows(const GameDefinition& game, const TicketCheckReport& report) {
    QList<QStringList> rows;
    for (const TicketOutcome& outcome : report.Tickets) {
        // The lowest level is no match at all: no date to show for it.
        const int best = outcome.BestLevel();
        const bool none = outcome.Drawings[std::size_t(best)] == 0;
        rows << QStringList{TicketText(game, outcome.Played), none ? QString() : MatchLevelName(game, best),
                            none || best == 0 ? QString() : DateText(outcome.BestDate())};
    }
    return rows;
}

namespace {

// A CSV field in double quotes when it holds a comma or a quote.
QString CsvField(const QString& text) {
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')))
        return text;
    QString quoted = text;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// "7.00": dollars with two decimals and no grouping, for a spreadsheet.
QString CsvAmount(qint64 cents) {
    return QStringLiteral("%1.%2").arg(cents / 100).arg(cents % 100, 2, 10, QLatin1Char('0'));
}

} // namespace

QStringList MatchCsvLines(const GameDefinition& game, const TicketCheckReport& report) {
    QStringList lines{QStringLiteral("Ticket,Matches,Bonus,Drawings,Prize,Amount")};
    const TicketMoneyReport money = MoneyOf(game, report);
    for (qsizetype t = 0; t < report.Tickets.size(); ++t) {
        const TicketOutcome& outcome = report.Tickets[t];
        const QString ticket = TicketText(game, outcome.Played);
        for (int level = 0; level < int(outcome.Drawings.size()); ++level) {
            const qint64 drawings = outcome.Drawings[std::size_t(level)];
            if (drawings == 0 || (game.IsDigitGame() && level == 0))
                continue;
            const QString matches = game.IsDigitGame() ? MatchLevelName(game, level)
                                                       : QString::number(MatchedNumbers(game, level));
            const QString bonus = game.HasBonusBall() ? (BonusMatched(game, level) ? QStringLiteral("yes")
                                                                                   : QStringLiteral("no"))
                                                      : QString();
            QStringList prizes;
            qint64 amount = 0;
            bool anyAmount = false;
            for (const PrizeWin& win : money.Tickets[t].Wins) {
                if (win.Level != level)
                    continue;
                const QString prize = PrizeShortText(win.Tier);
                if (!prizes.contains(prize))
                    prizes << prize;
                if (win.Tier.Kind == PrizeKind::Fixed) {
                    amount += win.Tier.AmountCents;
                    anyAmount = true;
                }
            }
            lines << QStringList{ticket,
                                 matches,
                                 bonus,
                                 QString::number(drawings),
                                 CsvField(prizes.join(QStringLiteral("; "))),
                                 anyAmount ? CsvAmount(amount) : QString()}
                         .join(QLatin1Char(','));
        }
    }
    return lines;
}

QString CheckSummary(const TicketCheckReport& report) {
    const qsizetype tickets = report.Tickets.size();
    const QString ticketText =
        tickets == 1 ? QStringLiteral("1 ticket") : QStringLiteral("%1 tickets").arg(tickets);
    if (report.DrawingsChecked == 0)
        return QStringLiteral("%1 checked: there are no drawings in the range.").arg(ticketText);
    return QStringLiteral("%1 checked against %2 %3 from %4 to %5.")
        .arg(ticketText, CountText(report.DrawingsChecked),
             report.DrawingsChecked == 1 ? QStringLiteral("drawing") : QStringLiteral("drawings"),
             DateText(report.FirstDate), DateText(report.LastDate));
}

} // namespace numora
