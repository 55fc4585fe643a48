#include "wheels/wheelfilecheck.h"

#include "store/historyio/textlines.h"
#include "tickets/ticketfile.h"
#include "wheels/wheel.h"
#include "wheels/wheeltexts.h"

#include <QFileInfo>
#include <QLocale>
#include <QSet>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace numora {

namespace {
QString Count(std::uint64_t value) {
    return QLocale(QLocale::English).toString(qulonglong(value));
}

std::vector<PointSet> Positions(const QList<int>& numbers, const QList<Ticket>& tickets) {
    std::vector<PointSet> sets;
    sets.reserve(std::size_t(tickets.size()));
    for (const Ticket& ticket : tickets) {
        PointSet set = 0;
        for (const int number : ticket.Numbers)
            if (const qsizetype at = numbers.indexOf(number); at >= 0)
                set |= PointBit(int(at));
        sets.push_back(set);
    }
    return sets;
}
} // namespace

std::variant<QList<Ticket>, QString> ReadWheelFile(const GameDefinition& game, const QString& path) {
    QString error;
    const TicketFile file = ReadTicketsFile(game, path, &error);
    if (!error.isEmpty())
        return error;
    const QString name = Printable(QFileInfo(path).fileName());
    if (!file.Rejected.isEmpty())
        return QStringLiteral("\"%1\" is not a wheel: %2.")
            .arg(name, RejectedTicketText(file.Rejected.front()));
    if (file.Truncated)
        return QStringLiteral("\"%1\" holds more than %2 tickets.")
            .arg(name, Count(std::uint64_t(MaxTickets)));
    if (file.Tickets.isEmpty())
        return QStringLiteral("\"%1\" holds no ticket.").arg(name);
    return file.Tickets;
}

std::optional<QString> WheelCheckProblem(const GameDefinition& game, const QList<int>& numbers, int matched,
                                         int drawn) {
    if (!game.IsBallGame())
        return QStringLiteral("Wheels are made for the ball games only.");
    if (matched < 1 || matched > drawn || drawn > game.BallCount)
        return QStringLiteral("There is no guarantee \"%1\" in a game of %2 numbers: it must be "
                              "t if p with 1 <= t <= p <= %2.")
            .arg(GuaranteeText(matched, drawn))
            .arg(game.BallCount);
    QSet<int> seen;
    for (const int number : numbers) {
        if (number < game.NumberMin || number > game.NumberMax)
            return QStringLiteral("%1 is not within %2 - %3.")
                .arg(number)
                .arg(game.NumberMin)
                .arg(game.NumberMax);
        if (seen.contains(number))
            return QStringLiteral("The number %1 is chosen twice.").arg(number);
        seen.insert(number);
    }
    if (!numbers.isEmpty() && numbers.size() < drawn)
        return QStringLiteral("A guarantee \"%1\" needs at least %2 numbers.")
            .arg(GuaranteeText(matched, drawn))
            .arg(drawn);
    if (numbers.size() > MaxWheelNumbers)
        return QStringLiteral("Choose at most %1 numbers.").arg(MaxWheelNumbers);
    return std::nullopt;
}

WheelCheckOutcome CheckWheelTickets(const GameDefinition& game, const QList<Ticket>& tickets,
                                    QList<int> numbers, int matched, int drawn, bool repair,
                                    const HoleWork& work) {
    if (numbers.isEmpty()) {
        for (const Ticket& ticket : tickets)
            for (const int number : ticket.Numbers)
                if (!numbers.contains(number))
                    numbers << number;
    }
    std::sort(numbers.begin(), numbers.end());
    WheelCheckOutcome outcome;
    outcome.Numbers = numbers;
    outcome.Shape = {int(numbers.size()), game.BallCount, drawn, matched};
    std::vector<PointSet> positions = Positions(numbers, tickets);
    const bool repairing = repair && !RepairProblem(outcome);
    // A repair spends nearly all its time closing holes: the checks before and after it are a
    // twentieth of its progress each.
    const auto part = [&work](double from, double share) {
        return HoleWork{work.Cancel, [&work, from, share](double done) { work.Report(from + share * done); }};
    };
    outcome.Before = FindHoles(outcome.Shape.Numbers, drawn, matched, positions, MaxListedHoles,
                               repairing ? part(0, 0.05) : part(0, 1));
    outcome.Holes = outcome.Before;
    outcome.Stopped = outcome.Before.Stopped;
    if (!repairing || outcome.Stopped || outcome.Before.Count == 0)
        return outcome;
    const std::vector<PointSet> added = RepairTickets(outcome.Shape, positions, 1, part(0.05, 0.9));
    if (work.Cancelled()) {
        outcome.Stopped = true;
        return outcome;
    }
    WheelRequest request;
    request.Numbers = numbers;
    outcome.Added = WheelTickets(request, added);
    positions.insert(positions.end(), added.begin(), added.end());
    // The repaired wheel is proven afresh over every draw, not taken on the repair's word.
    outcome.Holes =
        FindHoles(outcome.Shape.Numbers, drawn, matched, positions, MaxListedHoles, part(0.95, 0.05));
    outcome.Stopped = outcome.Holes.Stopped;
    return outcome;
}

std::optional<QString> RepairProblem(const WheelCheckOutcome& outcome) {
    if (outcome.Shape.Numbers >= outcome.Shape.TicketSize)
        return std::nullopt;
    return QStringLiteral("A repair makes tickets of %1 of the numbers; there are only %2.")
        .arg(outcome.Shape.TicketSize)
        .arg(outcome.Shape.Numbers);
}

std::optional<Wheel> CheckedWheel(const GameDefinition& game, const QList<Ticket>& tickets,
                                  const WheelCheckOutcome& outcome) {
    if (!outcome.Proven())
        return std::nullopt;
    Wheel wheel;
    wheel.Shape = outcome.Shape;
    wheel.Tickets = tickets + outcome.Added;
    wheel.Guarantee = GuaranteeSentence(outcome.Shape, game.BallCount);
    wheel.SetsChecked = outcome.Holes.Draws;
    return wheel;
}

QString WheelProofText(const WheelShape& shape, std::uint64_t draws) {
    const QString lie = shape.Matched == shape.Drawn
                            ? QStringLiteral("lie in one ticket")
                            : QStringLiteral("lie in a ticket with %1 of them").arg(shape.Matched);
    return QStringLiteral("Proven: every %1 of these %2 numbers %3: %4 draws checked.")
        .arg(shape.Drawn)
        .arg(shape.Numbers)
        .arg(lie, Count(draws));
}

QString WheelHolesText(const WheelShape& shape, const WheelHoles& holes) {
    const QString lie = shape.Matched == shape.Drawn
                            ? QStringLiteral("lie in no ticket")
                            : QStringLiteral("lie in no ticket with %1 of them").arg(shape.Matched);
    // Rounded down, so a wheel with a hole never reads as 100 % covered.
    const double share = std::floor(holes.CoveredShare() * 1000.0) / 10.0;
    return QStringLiteral("Not proven: %1 of the %2 draws of %3 of these %4 numbers %5 (%6 % covered).")
        .arg(Count(holes.Count), Count(holes.Draws))
        .arg(shape.Drawn)
        .arg(shape.Numbers)
        .arg(lie, QLocale(QLocale::English).toString(share, 'f', 1));
}

QString HoleText(const QList<int>& numbers, PointSet hole) {
    QList<int> drawn;
    for (; hole; hole &= hole - 1)
        drawn << numbers.value(std::countr_zero(hole));
    return NumbersText(drawn);
}

std::variant<WheelFileCheck, QString> CheckWheelFile(const CheckWheelRequest& request,
                                                     const GameDefinition& game, const HoleWork& work) {
    if (const std::optional<QString> problem =
            WheelCheckProblem(game, request.Numbers, request.Matched, request.Drawn))
        return *problem;
    std::variant<QList<Ticket>, QString> read = ReadWheelFile(game, request.File);
    if (const QString* problem = std::get_if<QString>(&read))
        return *problem;
    WheelFileCheck check;
    check.Tickets = std::get<QList<Ticket>>(std::move(read));
    if (request.Numbers.isEmpty()) {
        QSet<int> used;
        for (const Ticket& ticket : std::as_const(check.Tickets))
            for (const int number : ticket.Numbers)
                used.insert(number);
        if (const std::optional<QString> problem =
                WheelCheckProblem(game, QList<int>(used.begin(), used.end()), request.Matched, request.Drawn))
            return QStringLiteral("The tickets use %1 numbers. %2").arg(used.size()).arg(*problem);
    }
    check.Outcome = CheckWheelTickets(game, check.Tickets, request.Numbers, request.Matched, request.Drawn,
                                      request.Repair, work);
    return check;
}

QString WheelCheckResultText(const WheelFileCheck& check) {
    const WheelCheckOutcome& outcome = check.Outcome;
    if (outcome.Stopped)
        return QString();
    if (!outcome.Proven()) {
        const bool all = outcome.Holes.Listed.size() == outcome.Holes.Count;
        QString text = WheelHolesText(outcome.Shape, outcome.Holes) + QLatin1Char('\n') +
                       (all ? QStringLiteral("The draws no ticket covers are listed below.")
                            : QStringLiteral("The first %1 draws no ticket covers are listed below.")
                                  .arg(Count(outcome.Holes.Listed.size())));
        const std::optional<QString> problem = RepairProblem(outcome);
        return text + QLatin1Char(' ') +
               problem.value_or(QStringLiteral("Repair adds tickets to close them."));
    }
    const QString proof = WheelProofText(outcome.Shape, outcome.Holes.Draws);
    const qsizetype count = check.Tickets.size() + outcome.Added.size();
    if (outcome.Added.isEmpty())
        return proof + QLatin1Char('\n') +
               (count == 1 ? QStringLiteral("The file's ticket is listed below.")
                           : QStringLiteral("The file's %1 tickets are listed below.").arg(count));
    const qsizetype added = outcome.Added.size();
    return proof + QLatin1Char('\n') +
           QStringLiteral("%1 to close %2 %3: the %4 tickets below.")
               .arg(added == 1 ? QStringLiteral("1 ticket was added")
                               : QStringLiteral("%1 tickets were added").arg(added),
                    outcome.Before.Count == 1 ? QStringLiteral("the")
                                              : QStringLiteral("the %1").arg(Count(outcome.Before.Count)),
                    outcome.Before.Count == 1 ? QStringLiteral("hole") : QStringLiteral("holes"))
               .arg(count);
}

QString WheelCheckProgressText(bool repairing, double done) {
    return (repairing ? QStringLiteral("Closing the holes: %1 % done.")
                      : QStringLiteral("Checking every draw: %1 % done."))
        .arg(int(std::clamp(done, 0.0, 1.0) * 100));
}

QString WheelCheckStoppedText(bool repairing) {
    return repairing ? QStringLiteral("Repair stopped: no ticket was added.")
                     : QStringLiteral("Check stopped before every draw was checked.");
}

int RunCheckWheel(const CheckWheelRequest& request, const GameDefinition& game, QTextStream& out,
                  QTextStream& err) {
    std::variant<WheelFileCheck, QString> checked = CheckWheelFile(request, game);
    if (const QString* problem = std::get_if<QString>(&checked)) {
        err << *problem << '\n';
        return 2;
    }
    const auto& [tickets, outcome] = std::get<WheelFileCheck>(checked);
    if (request.Repair && !outcome.Proven()) {
        if (const std::optional<QString> problem = RepairProblem(outcome))
            err << *problem << '\n';
    }
    if (!outcome.Proven()) {
        for (const PointSet hole : outcome.Holes.Listed)
            out << HoleText(outcome.Numbers, hole) << '\n';
        if (outcome.Holes.Count > outcome.Holes.Listed.size())
            out << "... and " << Count(outcome.Holes.Count - outcome.Holes.Listed.size()) << " more.\n";
        out << WheelHolesText(outcome.Shape, outcome.Holes) << '\n';
        return 1;
    }
    if (!outcome.Added.isEmpty()) {
        err << WheelHolesText(outcome.Shape, outcome.Before) << '\n'
            << outcome.Added.size() << (outcome.Added.size() == 1 ? " ticket was" : " tickets were")
            << " added to close them.\n";
        for (const Ticket& ticket : tickets)
            out << TicketText(game, ticket) << '\n';
        for (const Ticket& ticket : outcome.Added)
            out << TicketText(game, ticket) << '\n';
    }
    out << WheelProofText(outcome.Shape, outcome.Holes.Draws) << '\n';
    return 0;
}

} // namespace numora
