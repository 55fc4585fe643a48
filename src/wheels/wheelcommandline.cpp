#include "wheels/wheelcommandline.h"

#include "wheels/wheel.h"

#include <QMap>
#include <QRegularExpression>

namespace numora {

namespace {
const QString WheelOption = QStringLiteral("--wheel");
const QString GuaranteeOption = QStringLiteral("--guarantee");
const QString SecondsOption = QStringLiteral("--seconds");
const QString SeedOption = QStringLiteral("--seed");
const QString BonusOption = QStringLiteral("--bonus");

// The longest a command line run may search.
constexpr double MostSeconds = 3600;

int Usage(const GameDefinition& game, QTextStream& err) {
    err << "Usage: " << game.ExecutableName
        << " --wheel \"NUMBERS\" --guarantee TifP [--seconds S] [--seed N]"
        << (game.HasBonusBall() ? " [--bonus \"NUMBERS\"]" : "") << '\n';
    return 2;
}

// Whole numbers separated by spaces or commas; the first field that is not one is named.
bool ParseNumbers(const QString& text, QList<int>& numbers, QTextStream& err) {
    static const QRegularExpression separators(QStringLiteral("[,\\s]+"));
    for (const QString& field : text.split(separators, Qt::SkipEmptyParts)) {
        bool ok = false;
        const int number = field.toInt(&ok);
        if (!ok || field.startsWith(QLatin1Char('+')) || field.startsWith(QLatin1Char('-'))) {
            err << "\"" << field << "\" is not a whole number.\n";
            return false;
        }
        numbers << number;
    }
    return true;
}
} // namespace

bool IsWheelCommand(const QStringList& arguments) {
    return arguments.contains(WheelOption);
}

int RunWheelCommand(const GameDefinition& game, const QStringList& arguments, QTextStream& out,
                    QTextStream& err) {
    QMap<QString, QString> values;
    for (qsizetype i = 0; i < arguments.size(); i += 2) {
        const QString& option = arguments[i];
        const bool known = option == WheelOption || option == GuaranteeOption || option == SecondsOption ||
                           option == SeedOption || option == BonusOption;
        if (!known || i + 1 >= arguments.size() || values.contains(option))
            return Usage(game, err);
        values.insert(option, arguments[i + 1]);
    }
    if (!values.contains(WheelOption) || !values.contains(GuaranteeOption))
        return Usage(game, err);

    WheelRequest request;
    if (!ParseNumbers(values.value(WheelOption), request.Numbers, err) ||
        !ParseNumbers(values.value(BonusOption), request.Bonus, err))
        return 2;
    const std::optional<std::pair<int, int>> guarantee = ParseGuarantee(values.value(GuaranteeOption));
    if (!guarantee) {
        err << "\"" << values.value(GuaranteeOption) << "\" is not a guarantee; write it as 3if4.\n";
        return 2;
    }
    request.Matched = guarantee->first;
    request.Drawn = guarantee->second;

    WheelSearchOptions options;
    if (values.contains(SecondsOption)) {
        bool ok = false;
        options.Seconds = values.value(SecondsOption).toDouble(&ok);
        if (!ok || !(options.Seconds > 0) || options.Seconds > MostSeconds) {
            err << "--seconds takes a number of seconds above 0 and up to " << MostSeconds << ".\n";
            return 2;
        }
    }
    if (values.contains(SeedOption)) {
        bool ok = false;
        options.Seed = values.value(SeedOption).toULongLong(&ok);
        if (!ok) {
            err << "--seed takes a whole number from 0 to 18446744073709551615.\n";
            return 2;
        }
    }
    if (const std::optional<QString> problem = WheelRequestProblem(game, request)) {
        err << *problem << '\n';
        return 2;
    }

    const WheelOutcome outcome = MakeWheel(game, request, options);
    if (!outcome.Made) {
        err << outcome.Problem << '\n';
        return 1;
    }
    for (const Ticket& ticket : outcome.Made->Tickets)
        out << TicketText(game, ticket) << '\n';
    out << WheelSummary(*outcome.Made) << '\n';
    return 0;
}

} // namespace numora
