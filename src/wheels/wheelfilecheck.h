#pragma once

#include "core/gamedefinition.h"
#include "tickets/ticket.h"
#include "wheels/wheel.h"
#include "wheels/wheelholes.h"
#include "wheels/wheelshape.h"

#include <QList>
#include <QString>
#include <QTextStream>

#include <optional>
#include <variant>

namespace numora {

// The tickets of a wheel file: one ticket a line, as in a tickets file. A line that is not a good
// ticket makes the whole file unusable, and the answer names it with its line number.
std::variant<QList<Ticket>, QString> ReadWheelFile(const GameDefinition& game, const QString& path);

// Why a check of "Matched if Drawn" over these numbers cannot be made; nothing when it can. Empty
// numbers stand for the numbers the tickets use.
std::optional<QString> WheelCheckProblem(const GameDefinition& game, const QList<int>& numbers, int matched,
                                         int drawn);

struct WheelCheckOutcome {
    QList<int> Numbers; // ascending: the numbers the guarantee is about
    WheelShape Shape;   // those numbers, the game's ticket size and the guarantee
    WheelHoles Holes;   // of the tickets with the added ones: none when the guarantee is proven
    WheelHoles Before;  // of the tickets as given
    QList<Ticket> Added;
    bool Stopped = false; // cancelled before the answer was complete: nothing in it holds

    bool Proven() const { return !Stopped && Holes.Count == 0; }
};

// Checks the guarantee over every draw of `drawn` of the numbers (the tickets' own when `numbers`
// is empty); numbers of a ticket outside them do not count. With `repair`, tickets are added to
// close the holes and the whole wheel is checked again. The request must have no
// WheelCheckProblem.
WheelCheckOutcome CheckWheelTickets(const GameDefinition& game, const QList<Ticket>& tickets,
                                    QList<int> numbers, int matched, int drawn, bool repair,
                                    const HoleWork& work = {});

// Why the holes of the outcome cannot be repaired (fewer numbers than a ticket holds); nothing
// when they can.
std::optional<QString> RepairProblem(const WheelCheckOutcome& outcome);

// A proven outcome as a wheel of this game: the tickets as given, then the added ones; nothing
// while holes remain.
std::optional<Wheel> CheckedWheel(const GameDefinition& game, const QList<Ticket>& tickets,
                                  const WheelCheckOutcome& outcome);

// The most holes a check lists; all are counted.
constexpr std::size_t MaxListedHoles = 1000;

// "Proven: every 4 of these 18 numbers lie in a ticket with 3 of them: 3,060 draws checked."
QString WheelProofText(const WheelShape& shape, std::uint64_t draws);
// "Not proven: 12 of the 3,060 draws of 4 of these 18 numbers lie in no ticket with 3 of them
// (99.6 % covered)."
QString WheelHolesText(const WheelShape& shape, const WheelHoles& holes);
// The numbers of a hole, ascending, separated by spaces.
QString HoleText(const QList<int>& numbers, PointSet hole);

struct CheckWheelRequest {
    QString File;
    int Matched = 0;
    int Drawn = 0;
    QList<int> Numbers; // empty: the numbers the tickets use
    bool Repair = false;
};

// A checked wheel file: its tickets and what the check found.
struct WheelFileCheck {
    QList<Ticket> Tickets;
    WheelCheckOutcome Outcome;
};

// Reads the file and checks (and, asked to, repairs) its tickets; or says why it cannot: a request
// with a WheelCheckProblem, a file that cannot be read or has a bad line (named), tickets that use
// numbers no check can be made of.
std::variant<WheelFileCheck, QString> CheckWheelFile(const CheckWheelRequest& request,
                                                     const GameDefinition& game, const HoleWork& work = {});

// What the wheel window says of a check: the proof sentence or the count of holes with the share
// covered, followed by what the list below holds or what was added to close them.
QString WheelCheckResultText(const WheelFileCheck& check);
// "Checking every draw: 40 % done." or, for a repair, "Closing the holes: 40 % done."
QString WheelCheckProgressText(bool repairing, double done);
// What a check or repair stopped by the player leaves.
QString WheelCheckStoppedText(bool repairing);

// `--check-wheel FILE --guarantee TifP [--numbers "..."] [--repair]`. Prints on `out` the holes,
// one a line, then the sentence that counts them; or, proven, the proof sentence; with a repair
// that was needed, the whole wheel, one ticket a line, before the proof. Messages go to `err`.
// Returns 0 when the guarantee is proven (after the repair, if asked), 1 when holes remain, 2 for
// a request that cannot be checked or a file that cannot be read or has a bad line.
int RunCheckWheel(const CheckWheelRequest& request, const GameDefinition& game, QTextStream& out,
                  QTextStream& err);

} // namespace numora
