/*
 * Turns the cells of a store row into the fields of a Drawing and back. The QVariant functions
 * hold the rules for what counts as a ball, a text or a date; StatementRow tries a short path on
 * the raw SQLite cell first and falls back to them. RowValues goes the other way, in the column
 * order in which ReadInto reads. A cell that breaks a rule becomes an empty value rather than an
 * error, so Collect fails only when the query itself does.
 */
#include "store/rowdecoding.h"

#include "store/storeconnection.h"

#include <QByteArray>
#include <QSqlError>

#include <sqlite3.h>

#include <cmath>
#include <limits>

namespace numora {

std::optional<int> WholeNumberCell(const QVariant& value) {
    if (value.isNull())
        return std::nullopt;
    qint64 number = 0;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        number = value.toLongLong();
        break;
    case QMetaType::Double: {
        const double real = value.toDouble();
        // NaN, infinities and fractions are turned away, and the bound keeps the cast to qint64
        // within range: 12.0 reads as 12, 12.5 as no value.
        if (!std::isfinite(real) || real != std::floor(real) || std::fabs(real) > 1e9)
            return std::nullopt;
        number = static_cast<qint64>(real);
        break;
    }
    case QMetaType::QString: {
        bool ok = false;
        // The whole trimmed text must be a decimal integer: " 07 " gives 7, while "7.0" and an
        // empty text give no value.
        number = value.toString().trimmed().toLongLong(&ok);
        if (!ok)
            return std::nullopt;
        break;
    }
    default:
        return std::nullopt;
    }
    // Checked for every type alike: 32767 passes, 32768 reads as no value.
    if (number < std::numeric_limits<qint16>::min() || number > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return static_cast<int>(number);
}

QString TextCell(const QVariant& value) {
    return value.isNull() ? QString() : value.toString();
}

QDate DateCell(const QVariant& value) {
    // One rule: the form the store writes, yyyy-MM-dd, with blanks around it at most. Qt's ISO
    // reading would also take "2003-03-22 00:00:00" or "2003/03/22" while other forms were
    // skipped; a row in any other form reads as no date.
    if (value.isNull())
        return {};
    const QString text = value.toString().trimmed();
    // The length is tested first, so the fixed indexes here and below stay inside the string.
    if (text.size() != 10 || text[4] != QLatin1Char('-') || text[7] != QLatin1Char('-'))
        return {};
    // toInt alone would also take a sign or a blank, so "2003- 3-22" would pass without this
    // check.
    for (int i : {0, 1, 2, 3, 5, 6, 8, 9}) {
        if (text[i] < QLatin1Char('0') || text[i] > QLatin1Char('9'))
            return {};
    }
    // A day that does not exist, such as 2003-02-30, gives an invalid QDate, which RowValues would
    // write back as NULL.
    return QDate(text.left(4).toInt(), text.mid(5, 2).toInt(), text.mid(8, 2).toInt());
}

QVariant StatementRow::Value(int column) const {
    switch (sqlite3_column_type(Statement, column)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(Statement, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(Statement, column));
    case SQLITE_TEXT:
        return QVariant(
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(Statement, column)),
                              sqlite3_column_bytes(Statement, column)));
    case SQLITE_NULL:
        return QVariant();
    // What is left is a blob, kept as bytes: WholeNumberCell has no case for that type, so a blob
    // in a ball column reads as no value.
    default:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(Statement, column)),
                                   sqlite3_column_bytes(Statement, column)));
    }
}

// Each cell is fetched once and read through its value: a sqlite3_column_* call takes the
// connection's mutex and checks for a failed allocation every time, and a history read makes
// several per row. The value is unprotected, which is safe here because the statement and its
// connection are used by one thread only.
std::optional<int> StatementRow::Whole(int column) const {
    sqlite3_value* cell = sqlite3_column_value(Statement, column);
    if (sqlite3_value_type(cell) == SQLITE_INTEGER) {
        const sqlite3_int64 number = sqlite3_value_int64(cell);
        // The same range as in WholeNumberCell; the two must change together, or a ball would read
        // differently by path.
        if (number < std::numeric_limits<qint16>::min() || number > std::numeric_limits<qint16>::max())
            return std::nullopt;
        return static_cast<int>(number);
    }
    return WholeNumberCell(Value(column));
}

QDate StatementRow::Date(int column) const {
    sqlite3_value* cell = sqlite3_column_value(Statement, column);
    if (sqlite3_value_type(cell) == SQLITE_TEXT) {
        const auto* t = sqlite3_value_text(cell);
        // Ten bytes exactly, so the indexes up to 9 are valid; a date with blanks around it is
        // longer and is left to DateCell, which trims it.
        if (t && sqlite3_value_bytes(cell) == 10) {
            auto digits = [t](int from, int count) {
                int n = 0;
                for (int i = from; i < from + count; ++i) {
                    // -1 marks a part that is not all digits, since 0 is a possible result.
                    if (t[i] < '0' || t[i] > '9')
                        return -1;
                    n = n * 10 + (t[i] - '0');
                }
                return n;
            };
            const int y = digits(0, 4), m = digits(5, 2), d = digits(8, 2);
            if (t[4] == '-' && t[7] == '-' && y >= 0 && m >= 0 && d >= 0)
                return QDate(y, m, d);
        }
    }
    // Reached by text in another form too, so a failed short path is not yet a refusal.
    return DateCell(Value(column));
}

QString StatementRow::Text(int column) const {
    sqlite3_value* cell = sqlite3_column_value(Statement, column);
    if (sqlite3_value_type(cell) == SQLITE_TEXT) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(cell));
        // The length is passed along, so a NUL inside the text does not cut it short.
        return QString::fromUtf8(text, sqlite3_value_bytes(cell));
    }
    return TextCell(Value(column));
}

QVariantList RowValues(const GameDefinition& game, const Drawing& drawing) {
    QVariantList values;
    values << (drawing.GameDate.isValid() ? QVariant(drawing.GameDate.toString(Qt::ISODate)) : QVariant());
    // The same bounds as in ReadInto, so a row written and read again keeps each ball in its
    // column.
    for (int i = 0; i < game.BallCount && i < int(drawing.Ball.size()); ++i)
        values << (drawing.Ball[i] ? QVariant(*drawing.Ball[i]) : QVariant());
    if (game.HasBonusBall())
        values << (drawing.PowerBall ? QVariant(*drawing.PowerBall) : QVariant());
    if (game.IsDigitGame())
        values << drawing.StrNum << drawing.Instance;
    return values;
}

StoreResult<QList<Drawing>> Collect(const GameDefinition& game, QSqlQuery& query, const QString& failure) {
    QList<Drawing> drawings;
    // A failed exec and an error in the middle of the rows both end up at the check below, because
    // next() returns false for an error just as it does at the end.
    if (query.exec()) {
        while (query.next())
            drawings << ToDrawing(game, QueryRow{query});
    }
    // Taken before finish(), which resets the query's error.
    const QSqlError error = query.lastError();
    query.finish();
    if (error.type() != QSqlError::NoError)
        return StoreResult<QList<Drawing>>::Failure(QStringLiteral("%1: %2.").arg(failure, Reason(error)));
    return StoreResult<QList<Drawing>>::Success(std::move(drawings));
}

} // namespace numora
