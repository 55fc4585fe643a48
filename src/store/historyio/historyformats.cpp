#include "store/historyio/historyformats.h"

#include <QRegularExpression>

namespace numora {

QString FormatName(HistoryFormat format) {
    switch (format) {
    case HistoryFormat::OwnExport:
        return QStringLiteral("history export");
    case HistoryFormat::WinningNumbers:
        return QStringLiteral("public open-data CSV (Winning Numbers)");
    case HistoryFormat::BallColumns:
        return QStringLiteral("CSV with one column per number");
    case HistoryFormat::DailyNumbers:
        return QStringLiteral("public open-data CSV of daily numbers");
    case HistoryFormat::AccessExport:
        return QStringLiteral("mdb-export of an Access history");
    }
    return {};
}

namespace {
bool Named(const QString& field, const char* name) {
    return field.trimmed().compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

// "Ball 1", "ball1", "Num1", "Number 1", "N1", "Ball_1": the first number's column.
bool FirstNumberColumn(const QString& field) {
    static const QRegularExpression pattern(QStringLiteral("^\\s*(ball|num|number|n)[\\s_#]*0?1\\s*$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern.match(field).hasMatch();
}
} // namespace

std::optional<HistoryFormat> DetectFormat(const QStringList& header, bool quotedHeader) {
    if (header.isEmpty())
        return std::nullopt;
    const QString first = header.first();
    if (Named(first, "Game") && header.size() > 1 && Named(header.at(1), "GameDate"))
        return HistoryFormat::OwnExport;
    if (Named(first, "Draw Date") && header.size() > 1) {
        if (Named(header.at(1), "Winning Numbers"))
            return HistoryFormat::WinningNumbers;
        for (const QString& field : header)
            if (field.contains(QLatin1String("Midday"), Qt::CaseInsensitive) ||
                field.contains(QLatin1String("Evening"), Qt::CaseInsensitive))
                return HistoryFormat::DailyNumbers;
    }
    if (!quotedHeader && header.contains(QStringLiteral("GameDate"), Qt::CaseInsensitive))
        return HistoryFormat::AccessExport;
    if (first.contains(QLatin1String("date"), Qt::CaseInsensitive)) {
        for (int i = 1; i < header.size(); ++i)
            if (FirstNumberColumn(header.at(i)))
                return HistoryFormat::BallColumns;
    }
    return std::nullopt;
}

QStringList ExportColumns(const GameDefinition& game) {
    QStringList columns{QStringLiteral("Game"), QStringLiteral("GameDate")};
    if (game.IsDigitGame())
        columns << QStringLiteral("Instance") << QStringLiteral("StrNum");
    for (int i = 1; i <= game.BallCount; ++i)
        columns << QStringLiteral("Ball%1").arg(i);
    if (game.HasBonusBall())
        columns << QStringLiteral("PowerBall");
    return columns;
}

int WindowedYear(int twoDigitYear) {
    return twoDigitYear >= 69 ? 1900 + twoDigitYear : 2000 + twoDigitYear;
}

QDate ParseFileDate(const QString& text) {
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})(?:[T ].*)?$"));
    static const QRegularExpression us(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{2}|\\d{4})(?: .*)?$"));
    const QString trimmed = text.trimmed();
    if (const QRegularExpressionMatch m = iso.match(trimmed); m.hasMatch())
        return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    if (const QRegularExpressionMatch m = us.match(trimmed); m.hasMatch()) {
        const QString year = m.captured(3);
        const int y = year.size() == 2 ? WindowedYear(year.toInt()) : year.toInt();
        return QDate(y, m.captured(1).toInt(), m.captured(2).toInt());
    }
    return {};
}

std::optional<int> ParseFileNumber(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed.size() > 3)
        return std::nullopt;
    int value = 0;
    for (QChar c : trimmed) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

} // namespace numora
