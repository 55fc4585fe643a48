/*
 * Turns the text of a list line into a details request, and drawings into a title and rows of
 * text.
 */
#include "digitgame/straightdetails.h"

namespace numora {

DetailsRequest StraightDetailsRequest(const DigitLayout& layout, const QString& line) {
    DetailsRequest request;
    // A line that is too short is padded with spaces, which fail the digit check below and leave
    // the action at Nothing.
    request.SelectedStraight =
        line.mid(layout.Lead, layout.Digits).leftJustified(layout.Digits, QLatin1Char(' '));
    // Tested before the digits, since such a line also holds a valid number.
    if (line.right(8).contains(QLatin1String("Nev"))) {
        request.Action = DetailsAction::NeverWon;
        return request;
    }
    for (const QChar c : request.SelectedStraight) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return request;
    }
    request.Action = DetailsAction::Lookup;
    return request;
}

QString DetailsTitle(const QString& selectedStraight) {
    return QStringLiteral("Winning History Details for: ") + selectedStraight;
}

QList<QStringList> DetailsRows(const QList<Drawing>& drawings) {
    QList<QStringList> rows;
    rows.reserve(drawings.size());
    for (const Drawing& d : drawings)
        rows << QStringList{d.StrNum, DateText(d.GameDate), d.Instance};
    return rows;
}

} // namespace numora
