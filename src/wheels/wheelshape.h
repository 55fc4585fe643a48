#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace numora {

// What a wheel promises: whenever `Drawn` (p) of the numbers drawn are among the player's `Numbers`
// (v), at least one ticket of `TicketSize` (k) numbers holds `Matched` (t) of them. With t = p this
// is a covering design C(v, k, t), with t < p a lotto design L(v, k, p, t).
struct WheelShape {
    int Numbers = 0;
    int TicketSize = 0;
    int Drawn = 0;
    int Matched = 0;

    bool operator==(const WheelShape&) const = default;
};

// The most numbers a wheel is made of: its tickets are sets of positions in one 64-bit mask, and
// beyond 40 numbers the sets to check outgrow memory and time.
constexpr int MaxWheelNumbers = 40;
// The most tickets the generator works towards; a guarantee that needs more is refused up front.
constexpr int MaxWheelTickets = 20000;

// Why a shape cannot be made, in words for the player; nothing when it can. The checks are the
// arithmetic ones (1 <= t <= p <= k < v <= MaxWheelNumbers) and the size of the smallest wheel.
std::optional<QString> WheelShapeProblem(const WheelShape& shape);

// How many sets of Drawn numbers the exhaustive check visits: C(v, p).
std::uint64_t DrawnSetCount(const WheelShape& shape);
// How many of those one ticket covers: the sets with at least Matched numbers on it.
std::uint64_t SetsPerTicket(const WheelShape& shape);
// No wheel of the shape has fewer tickets: the Schönheim bound for a covering design, and the
// count of drawn sets over the sets one ticket covers for a lotto design (valid for both).
std::uint64_t WheelLowerBound(const WheelShape& shape);

// "If 4 of the 5 numbers drawn are among your 12, at least one ticket has 3 of them"; `drawnPerGame`
// is the game's count of main numbers drawn.
QString GuaranteeSentence(const WheelShape& shape, int drawnPerGame);

// "3if4" (also "3 if 4", any letter case) as {Matched, Drawn}; nothing for any other text.
std::optional<std::pair<int, int>> ParseGuarantee(const QString& text);
// "3 if 4".
QString GuaranteeText(int matched, int drawn);

} // namespace numora
