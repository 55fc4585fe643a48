#include "programs/powerballperiods.h"

#include "prizes/prizetables.h"

namespace numora {

QList<GamePeriod> PowerballPeriods() {
    const QList<DrawingDays> wednesdaySaturday{{QDate(), {4, 7}}};
    const auto period = [&](const char* name, QDate first, QDate last, int numberMax, int bonusMax,
                            PrizeTable prizes = {}) {
        return GamePeriod{
            QString::fromLatin1(name), first, last, 5, 1, numberMax, bonusMax, wednesdaySaturday, {},
            std::move(prizes)};
    };
    GamePeriod today = period("5 of 69 + 26", QDate(2015, 10, 7), QDate(), 69, 26, PowerballPrizes5of69());
    today.Days << DrawingDays{QDate(2021, 8, 23), {2, 4, 7}};
    today.KeptBy = QStringLiteral("powerball");
    // The 5 of 53 period ends with the drawing of 8/31/2005, whose numbers all fit it; the 5 of 55
    // drawings follow from the next drawing day on.
    return {period("5 of 45 + 45", QDate(1992, 4, 22), QDate(1997, 10, 31), 45, 45),
            period("5 of 49 + 42", QDate(1997, 11, 1), QDate(2002, 10, 8), 49, 42, PowerballPrizes5of49()),
            period("5 of 53 + 42", QDate(2002, 10, 9), QDate(2005, 8, 31), 53, 42, PowerballPrizes5of53()),
            period("5 of 55 + 42", QDate(2005, 9, 1), QDate(2009, 1, 6), 55, 42),
            period("5 of 59 + 39", QDate(2009, 1, 7), QDate(2012, 1, 17), 59, 39),
            period("5 of 59 + 35", QDate(2012, 1, 18), QDate(2015, 10, 6), 59, 35),
            today};
}

} // namespace numora
