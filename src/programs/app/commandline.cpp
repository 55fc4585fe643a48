/*
 * Turns the program's raw arguments into one command value and runs it, giving back an exit code.
 * A single table of options feeds the parser, the checks on which options go together and the
 * usage text. ParseCommandLine checks the shape of the arguments, lets QCommandLineParser read
 * them, settles on one command and has a helper build its request; a failed check comes back as a
 * UsageError, itself one of the command values. RunCommandLine then visits that value and hands it
 * to the function that does the work. Pointers to option rows are passed about freely because the
 * table is a static that lives until the program ends.
 */
#include "programs/app/commandline.h"

#include "store/historyio/historyformats.h"
#include "store/historyio/importplan.h"
#include "update/updatecommand.h"
#include "wheels/wheelshape.h"

#include <QCommandLineParser>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace numora {

namespace {

// The commands; an option either is one of them or goes with one.
enum class Verb { None, Import, Export, Wheel, CheckWheel, CheckTickets, Update, Odds, Jackpot };

// One option of the command line: declared once, and both the parser and the usage text come from
// this table.
struct OptionRow {
    // The parser is asked by the last name too; it answers for every spelling in the row, so -v
    // counts as --verbose.
    QStringList Names;  // the long name last: it is the one messages use
    QString ValueName;  // empty for a switch
    QString ValueWords; // what a missing value is called in a message
    QString Help;
    Verb Is = Verb::None;       // the command this option asks for
    Verb GoesWith = Verb::None; // the command this option belongs to
    bool Required = false;      // the command needs it
    // Other games do not give such an option to the parser at all, so there it is reported as
    // unknown.
    bool BallGamesOnly = false;
    // Listed only where the game has a bonus; read by every ball game, so that the wheel can say
    // that this game has none.
    bool ListedWithBonusOnly = false;
    Verb AlsoWith = Verb::None; // a second command this option belongs to
    // A switch that may be followed by one value of its own ("--update [URL]"): what it is called.
    QString LooseValue = {};

    // A row without a second command holds None in AlsoWith. Without the first test, asking about
    // None would therefore match nearly every row.
    bool Belongs(Verb verb) const { return verb != Verb::None && (verb == GoesWith || verb == AlsoWith); }

    QString Name() const { return QStringLiteral("--") + Names.last(); }
    // Gives "--import FILE" for an option with a value, "--odds" for a switch and "--update [URL]"
    // for a switch with a loose value.
    QString Synopsis() const {
        if (!LooseValue.isEmpty())
            return Name() + QStringLiteral(" [%1]").arg(LooseValue);
        return ValueName.isEmpty() ? Name() : Name() + ' ' + ValueName;
    }
};

const std::vector<OptionRow>& AllOptions() {
    // The rows are filled by position, so their values must follow the order of OptionRow's
    // fields, and fields left off the end keep their defaults. In the row of "guarantee" the
    // values after the help text are Is, GoesWith, Required, BallGamesOnly, ListedWithBonusOnly
    // and AlsoWith. The order of the rows is also the order of the usage text. "update" has no
    // value name, so the parser takes it as a switch and hands its URL over as a positional
    // argument.
    static const std::vector<OptionRow> rows{
        {{QStringLiteral("import")},
         QStringLiteral("FILE"),
         QStringLiteral("a file name"),
         QStringLiteral("adds the drawings of FILE to the history in this folder (- reads standard input)"),
         Verb::Import},
        {{QStringLiteral("v"), QStringLiteral("verbose")},
         {},
         {},
         QStringLiteral("with --import: lists every line that was not imported"),
         Verb::None,
         Verb::Import},
        {{QStringLiteral("export")},
         QStringLiteral("FILE"),
         QStringLiteral("a file name"),
         QStringLiteral("writes the whole drawing history to FILE as CSV"),
         Verb::Export},
        {{QStringLiteral("wheel")},
         QStringLiteral("NUMBERS"),
         QStringLiteral("the numbers to wheel"),
         QStringLiteral("prints the tickets of a proven wheel on NUMBERS (\"3 7 12 ...\" or 3,7,12,...)"),
         Verb::Wheel,
         Verb::None,
         false,
         true},
        {{QStringLiteral("guarantee")},
         QStringLiteral("TifP"),
         QStringLiteral("a guarantee such as 3if4"),
         QStringLiteral("with --wheel and --check-wheel: T of any P drawn numbers on one ticket, e.g. 3if4"),
         Verb::None,
         Verb::Wheel,
         true,
         true,
         false,
         Verb::CheckWheel},
        {{QStringLiteral("bonus")},
         QStringLiteral("NUMBERS"),
         QStringLiteral("the bonus numbers"),
         QStringLiteral("with --wheel: bonus numbers to spread over the tickets"),
         Verb::None,
         Verb::Wheel,
         false,
         true,
         true},
        {{QStringLiteral("seconds")},
         QStringLiteral("S"),
         QStringLiteral("a number of seconds"),
         QStringLiteral("with --wheel: the longest the search may take (10 unless given)"),
         Verb::None,
         Verb::Wheel,
         false,
         true},
        {{QStringLiteral("seed")},
         QStringLiteral("N"),
         QStringLiteral("a whole number"),
         QStringLiteral("with --wheel: makes the search repeatable"),
         Verb::None,
         Verb::Wheel,
         false,
         true},
        {{QStringLiteral("check-wheel")},
         QStringLiteral("FILE"),
         QStringLiteral("a file name"),
         QStringLiteral("proves that the tickets in FILE (one a line) keep --guarantee, or lists the draws "
                        "they miss"),
         Verb::CheckWheel,
         Verb::None,
         false,
         true},
        {{QStringLiteral("numbers")},
         QStringLiteral("NUMBERS"),
         QStringLiteral("the numbers"),
         QStringLiteral(
             "with --check-wheel: the numbers the guarantee is about (unless given, the tickets')"),
         Verb::None,
         Verb::CheckWheel,
         false,
         true},
        {{QStringLiteral("repair")},
         {},
         {},
         QStringLiteral("with --check-wheel: adds tickets until no draw is missed, then proves the wheel"),
         Verb::None,
         Verb::CheckWheel,
         false,
         true},
        {{QStringLiteral("check-tickets")},
         QStringLiteral("FILE"),
         QStringLiteral("a file name"),
         QStringLiteral(
             "tells what the tickets in FILE (one a line; - reads standard input) would have matched"),
         Verb::CheckTickets},
        {{QStringLiteral("from")},
         QStringLiteral("DATE"),
         QStringLiteral("a date"),
         QStringLiteral("with --check-tickets: the first drawing date to check (yyyy-mm-dd or m/d/yyyy)"),
         Verb::None,
         Verb::CheckTickets},
        {{QStringLiteral("to")},
         QStringLiteral("DATE"),
         QStringLiteral("a date"),
         QStringLiteral("with --check-tickets: the last drawing date to check"),
         Verb::None,
         Verb::CheckTickets},
        {{QStringLiteral("csv")},
         {},
         {},
         QStringLiteral("with --check-tickets: a CSV row per ticket and match level"),
         Verb::None,
         Verb::CheckTickets},
        {{QStringLiteral("update")},
         {},
         {},
         QStringLiteral(
             "adds the drawings after the last stored one from the program's sources, or from URL"),
         Verb::Update,
         Verb::None,
         false,
         false,
         false,
         Verb::None,
         QStringLiteral("URL")},
        {{QStringLiteral("timeout")},
         QStringLiteral("S"),
         QStringLiteral("a number of seconds"),
         QStringLiteral(
             "with --update: gives up on a source that sends nothing for S seconds (30 unless given)"),
         Verb::None,
         Verb::Update},
        {{QStringLiteral("odds")},
         {},
         {},
         QStringLiteral("prints each prize tier with its prize and exact odds, and the table's source"),
         Verb::Odds},
        {{QStringLiteral("jackpot")},
         QStringLiteral("AMOUNT"),
         QStringLiteral("an amount in dollars"),
         QStringLiteral(
             "tells what one ticket is worth at this advertised jackpot, and the break-even jackpot"),
         Verb::Jackpot},
        {{QStringLiteral("cash-factor")},
         QStringLiteral("F"),
         QStringLiteral("a number from 0 to 1"),
         QStringLiteral("with --jackpot: the part of the jackpot the cash option pays, e.g. 0.49"),
         Verb::None,
         Verb::Jackpot},
        {{QStringLiteral("tax")},
         QStringLiteral("PERCENT"),
         QStringLiteral("a percentage"),
         QStringLiteral("with --jackpot: the tax taken from every prize, 0 to 100"),
         Verb::None,
         Verb::Jackpot},
        {{QStringLiteral("tickets-sold")},
         QStringLiteral("N"),
         QStringLiteral("a number of tickets"),
         QStringLiteral("with --jackpot: tickets sold for the drawing, so that winners share the jackpot"),
         Verb::None,
         Verb::Jackpot},
        {{QStringLiteral("h"), QStringLiteral("help")}, {}, {}, QStringLiteral("shows this text")},
        {{QStringLiteral("version")}, {}, {}, QStringLiteral("shows the version")},
    };
    return rows;
}

// The options this game offers (the wheels only in ball games), or those its usage text lists.
std::vector<const OptionRow*> OptionsOf(const GameDefinition& game, bool listed = false) {
    std::vector<const OptionRow*> rows;
    for (const OptionRow& row : AllOptions()) {
        // Parsing leaves `listed` false and the usage text sets it, so in a ball game without a
        // bonus --bonus is accepted but not listed.
        if ((row.BallGamesOnly && !game.IsBallGame()) ||
            (listed && row.ListedWithBonusOnly && !game.HasBonusBall()))
            continue;
        rows.push_back(&row);
    }
    return rows;
}

// Null when this game does not offer the command, as with Verb::Wheel outside ball games.
const OptionRow* VerbRow(const std::vector<const OptionRow*>& rows, Verb verb) {
    const auto found =
        std::find_if(rows.begin(), rows.end(), [verb](const OptionRow* row) { return row->Is == verb; });
    return found == rows.end() ? nullptr : *found;
}

// "--import FILE [--verbose]": a command with the options that go with it.
QString CommandSynopsis(const std::vector<const OptionRow*>& rows, const OptionRow& command) {
    // Options follow in table order, bare if required and in brackets if not: "--check-wheel FILE
    // --guarantee TifP [--numbers NUMBERS] [--repair]".
    QString text = command.Synopsis();
    for (const OptionRow* row : rows) {
        if (row->Belongs(command.Is))
            text += row->Required ? ' ' + row->Synopsis() : QStringLiteral(" [%1]").arg(row->Synopsis());
    }
    return text;
}

// "--import, --export and --check-tickets".
QString CommandNames(const std::vector<const OptionRow*>& rows) {
    QStringList names;
    for (const OptionRow* row : rows) {
        if (row->Is != Verb::None)
            names << row->Name();
    }
    // takeLast needs at least one name. The table has commands that every game offers, such as
    // --import, so the list is not empty.
    const QString last = names.takeLast();
    return names.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

// The parser sees each byte as one Latin-1 character, so that a value gives back the very bytes it
// was given (a file name need not be valid UTF-8); a text value is then decoded as the system does.
QString Latin1(const QByteArray& bytes) {
    return QString::fromLatin1(bytes);
}
QByteArray Bytes(const QString& value) {
    // Undoes Latin1 without loss, because each character it made stands for one byte. It suits
    // strings that came from the arguments, not text already decoded.
    return value.toLatin1();
}
QString Text(const QString& value) {
    // On a UTF-8 system a typed "é" arrives as the bytes C3 A9 and is two characters to the
    // parser; going back to bytes and decoding them makes it one again.
    return QString::fromLocal8Bit(value.toLatin1());
}
QString Shown(const QString& value) {
    // For messages: the parser's strings hold one character per byte, so they are decoded before
    // the user sees them.
    return Printable(QFile::decodeName(Bytes(value)));
}

// What the parser would accept in a form we do not: "-import" is not "-i -m -p ...", and an option
// at the end that needs a value names the value it lacks.
std::optional<QString> ShapeProblem(const std::vector<const OptionRow*>& rows,
                                    const QList<QByteArray>& arguments) {
    const auto rowNamed = [&rows](const QString& name) -> const OptionRow* {
        for (const OptionRow* row : rows) {
            if (row->Names.contains(name))
                return row;
        }
        return nullptr;
    };
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString argument = Latin1(arguments[i]);
        // What follows "--" is positional to the parser as well, so nothing after it is checked as
        // an option.
        if (argument == QStringLiteral("--"))
            break;
        if (argument.startsWith(QStringLiteral("--"))) {
            // With "--import=FILE" the name looked up is "import=FILE", which matches no row. No
            // following argument is skipped then, and the parser splits the text itself. An
            // unknown long option is likewise left to the parser.
            const OptionRow* row = rowNamed(argument.mid(2));
            if (row && !row->ValueName.isEmpty()) {
                if (i + 1 >= arguments.size())
                    return QStringLiteral("%1 needs %2").arg(row->Name(), row->ValueWords);
                // Without this step a value such as "-out.csv" after --export would be refused
                // below as an unknown option.
                ++i; // its value, whatever it looks like
            }
        } else if (argument.startsWith('-') && argument.size() > 2) {
            return QStringLiteral("unknown option \"%1\"").arg(Shown(argument));
        }
    }
    return std::nullopt;
}

// Whole numbers set apart by spaces or commas; the first field that is not one is named.
std::variant<QList<int>, QString> WholeNumbers(const QString& text) {
    static const QRegularExpression separators(QStringLiteral("[,\\s]+"));
    QList<int> numbers;
    // Empty parts are skipped, so "3, 7,,12" gives 3, 7 and 12, and no field is empty when its
    // first character is read. Blank text gives an empty list, not a problem.
    for (const QString& field : text.split(separators, Qt::SkipEmptyParts)) {
        bool ok = false;
        const int number = field.toInt(&ok);
        // toInt also takes a sign, so the test for a digit turns away "+7" and "-7". A number too
        // large for an int fails in toInt.
        if (!ok || !field.at(0).isDigit())
            return QStringLiteral("\"%1\" is not a whole number").arg(Printable(field));
        numbers << number;
    }
    return numbers;
}

Command WheelCommandOf(const QCommandLineParser& parser) {
    // The values are checked in a fixed order and the first problem is the one reported.
    // ParseCommandLine has already made sure that --guarantee was given.
    WheelCommand command;
    const auto numbers = WholeNumbers(Text(parser.value(QStringLiteral("wheel"))));
    if (const auto* problem = std::get_if<QString>(&numbers))
        return UsageError{*problem};
    command.Request.Numbers = std::get<QList<int>>(numbers);
    // Without --bonus the parser gives an empty value, which becomes an empty list.
    const auto bonus = WholeNumbers(Text(parser.value(QStringLiteral("bonus"))));
    if (const auto* problem = std::get_if<QString>(&bonus))
        return UsageError{*problem};
    command.Request.Bonus = std::get<QList<int>>(bonus);
    const QString guaranteeText = Text(parser.value(QStringLiteral("guarantee")));
    const std::optional<std::pair<int, int>> guarantee = ParseGuarantee(guaranteeText);
    if (!guarantee)
        return UsageError{
            QStringLiteral("\"%1\" is not a guarantee; write it as 3if4").arg(Printable(guaranteeText))};
    // The pair holds the matched count first and the drawn count second: 3 and 4 for "3if4".
    command.Request.Matched = guarantee->first;
    command.Request.Drawn = guarantee->second;
    if (parser.isSet(QStringLiteral("seconds"))) {
        bool ok = false;
        const double seconds = parser.value(QStringLiteral("seconds")).toDouble(&ok);
        if (!ok || !(seconds > 0) || seconds > MostWheelSeconds)
            return UsageError{QStringLiteral("--seconds takes a number of seconds above 0 and up to %1")
                                  .arg(MostWheelSeconds)};
        command.Seconds = seconds;
    }
    if (parser.isSet(QStringLiteral("seed"))) {
        bool ok = false;
        const QString text = parser.value(QStringLiteral("seed"));
        // The seed takes the whole unsigned 64-bit range. An empty value leaves ok false, so the
        // test below stops before it reads a first character that is not there.
        command.Seed = text.toULongLong(&ok);
        if (!ok || !text.at(0).isDigit())
            return UsageError{QStringLiteral("--seed takes a whole number from 0 to 18446744073709551615")};
    }
    return command;
}

Command CheckWheelCommandOf(const QCommandLineParser& parser) {
    CheckWheelRequest command;
    // A file name goes back to its bytes and is decoded by the rule for file names, not by the one
    // Text uses for words and numbers.
    command.File = QFile::decodeName(Bytes(parser.value(QStringLiteral("check-wheel"))));
    const QString guaranteeText = Text(parser.value(QStringLiteral("guarantee")));
    const std::optional<std::pair<int, int>> guarantee = ParseGuarantee(guaranteeText);
    if (!guarantee)
        return UsageError{
            QStringLiteral("\"%1\" is not a guarantee; write it as 3if4").arg(Printable(guaranteeText))};
    command.Matched = guarantee->first;
    command.Drawn = guarantee->second;
    // Without --numbers this is an empty list, the same as for an empty value.
    const auto numbers = WholeNumbers(Text(parser.value(QStringLiteral("numbers"))));
    if (const auto* problem = std::get_if<QString>(&numbers))
        return UsageError{*problem};
    command.Numbers = std::get<QList<int>>(numbers);
    command.Repair = parser.isSet(QStringLiteral("repair"));
    return command;
}

Command TicketCheckCommandOf(const QCommandLineParser& parser) {
    TicketCheckCommand command;
    command.File = QFile::decodeName(Bytes(parser.value(QStringLiteral("check-tickets"))));
    command.Csv = parser.isSet(QStringLiteral("csv"));
    // `end` points into command.Range, so each date is written straight to its place; one that was
    // not given keeps its default.
    for (const auto& [name, end] : {std::pair{QStringLiteral("from"), &command.Range.From},
                                    std::pair{QStringLiteral("to"), &command.Range.To}}) {
        if (!parser.isSet(name))
            continue;
        const QString text = Text(parser.value(name));
        // The forms a history file's dates take, never the locale's, so a script means one day
        // wherever it runs.
        *end = ParseFileDate(text.trimmed());
        if (!end->isValid())
            return UsageError{QStringLiteral("\"%1\" is not a date; write it as yyyy-mm-dd or m/d/yyyy")
                                  .arg(Printable(text))};
    }
    return command;
}

Command UpdateCommandOf(const QCommandLineParser& parser, const QStringList& loose) {
    UpdateRequest request;
    // ParseCommandLine has let through one loose argument at most. An empty Url stands for the
    // program's own sources.
    request.Url = loose.isEmpty() ? QString() : Text(loose.first());
    if (parser.isSet(QStringLiteral("timeout"))) {
        bool ok = false;
        const int seconds = parser.value(QStringLiteral("timeout")).toInt(&ok);
        // Both limits are included, and text such as "30s" fails in toInt. Without --timeout the
        // request keeps its own default.
        if (!ok || seconds < 1 || seconds > 600)
            return UsageError{QStringLiteral("--timeout takes a whole number of seconds from 1 to 600")};
        request.InactivitySeconds = seconds;
    }
    return request;
}

} // namespace

bool OpensWindow(const QList<QByteArray>& arguments) {
    // Any argument at all, even an unknown one, means the command line and not the window. The
    // program's name must not be among the arguments.
    return arguments.isEmpty();
}

Command ParseCommandLine(const GameDefinition& game, const QList<QByteArray>& arguments) {
    const std::vector<const OptionRow*> rows = OptionsOf(game);
    // This runs before the parser, which would read "-import" as a row of one-letter options and
    // give a less useful message.
    if (const std::optional<QString> problem = ShapeProblem(rows, arguments))
        return UsageError{*problem};

    QCommandLineParser parser;
    for (const OptionRow* row : rows)
        parser.addOption(QCommandLineOption(row->Names, row->Help, row->ValueName));
    // The parser skips the first text as the program's name, so the command has to stand in front
    // of the arguments.
    QStringList texts{game.Command()};
    for (const QByteArray& argument : arguments)
        texts << Latin1(argument);
    if (!parser.parse(texts)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty())
            return UsageError{
                // The parser names unknown options without dashes. They are put back by length:
                // one for a single letter, two for a longer name.
                QStringLiteral("unknown option \"%1%2\"")
                    .arg(unknown.first().size() == 1 ? QStringLiteral("-") : QStringLiteral("--"),
                         Shown(unknown.first()))};
        return UsageError{parser.errorText()};
    }
    // Once the arguments parse, help wins over the version and over every command, whatever else
    // is given; the checks on combinations come later.
    if (parser.isSet(QStringLiteral("help")))
        return HelpCommand{};
    if (parser.isSet(QStringLiteral("version")))
        return VersionCommand{};
    const QStringList loose = parser.positionalArguments();
    // --update takes one address after it, or none.
    const bool updating = parser.isSet(QStringLiteral("update"));
    // This catches a bare file name, and also a second address after --update.
    if (!loose.isEmpty() && !(updating && loose.size() == 1))
        return UsageError{QStringLiteral("\"%1\" is not an option; to import a file, write --import %1")
                              .arg(Shown(loose.first()))};

    // One command, once; every other option with its command, once.
    const OptionRow* command = nullptr;
    for (const OptionRow* row : rows) {
        if (row->Is == Verb::None || !parser.isSet(row->Names.last()))
            continue;
        // `command` is already set if another command came earlier in the table. For an option
        // with a value, values() holds one entry per use, so "--import a --import b" gives two and
        // is refused.
        if (command || parser.values(row->Names.last()).size() > 1)
            return UsageError{QStringLiteral("give one of %1, once").arg(CommandNames(rows))};
        command = row;
    }
    // This loop runs before the test for a missing command, so a lone --csv is told that it goes
    // with --check-tickets FILE and is not just asked for a command.
    for (const OptionRow* row : rows) {
        if (row->GoesWith == Verb::None)
            continue;
        const bool given = parser.isSet(row->Names.last());
        // The owner is used without a null test, so a command limited to ball games may have no
        // option that is offered elsewhere: in the table, every option of --wheel and
        // --check-wheel is marked BallGamesOnly too.
        const OptionRow* owner = VerbRow(rows, row->GoesWith);
        // Belongs accepts either of an option's two commands, while the message names just the
        // first: a stray --guarantee is said to go with --wheel NUMBERS.
        if (given && (!command || !row->Belongs(command->Is)))
            return UsageError{QStringLiteral("%1 goes with %2").arg(row->Name(), owner->Synopsis())};
        // Only options with a value are held to one use, since two values would leave it unclear
        // which one counts; a repeated -v changes nothing.
        if (given && !row->ValueName.isEmpty() && parser.values(row->Names.last()).size() > 1)
            return UsageError{QStringLiteral("give %1 once").arg(row->Name())};
        // With --wheel and no guarantee this says "--wheel needs --guarantee TifP".
        if (!given && row->Required && command && row->Belongs(command->Is))
            return UsageError{QStringLiteral("%1 needs %2").arg(command->Name(), row->Synopsis())};
    }
    if (!command)
        return UsageError{QStringLiteral("give one of %1").arg(CommandNames(rows))};
    // Update leaves here because it alone uses the loose argument and has no value of its own to
    // check.
    if (command->Is == Verb::Update)
        return UpdateCommandOf(parser, loose);

    const QString value = parser.value(command->Names.last());
    // ShapeProblem finds a value that is missing at the end; this finds one that is there but
    // empty, as in "--import=".
    if (value.isEmpty() && !command->ValueName.isEmpty())
        return UsageError{
            QStringLiteral("%1 needs %2; it is empty").arg(command->Name(), command->ValueWords)};
    switch (command->Is) {
    case Verb::Import:
        // Import and export keep the file name as bytes, while the requests that check wheels and
        // tickets hold it decoded.
        return ImportCommand{Bytes(value), parser.isSet(QStringLiteral("verbose"))};
    case Verb::Export:
        return ExportCommand{Bytes(value)};
    case Verb::Wheel:
        return WheelCommandOf(parser);
    case Verb::CheckWheel:
        return CheckWheelCommandOf(parser);
    case Verb::CheckTickets:
        return TicketCheckCommandOf(parser);
    // Update has already returned above, so in practice these two labels serve --odds alone. The
    // first field tells the two odds commands apart: true here with no amounts, false for
    // --jackpot.
    case Verb::Update:
    case Verb::Odds:
        return OddsRequest{true, {}, {}, {}, {}};
    case Verb::Jackpot:
        // The amounts are checked where they are read, with the game's table at hand.
        return OddsRequest{false, Text(value), Text(parser.value(QStringLiteral("cash-factor"))),
                           Text(parser.value(QStringLiteral("tax"))),
                           Text(parser.value(QStringLiteral("tickets-sold")))};
    case Verb::None:
        break;
    }
    // A row chosen above never has None as its command, so this is not reached; the function still
    // has to return a value after the switch.
    return UsageError{QStringLiteral("give one of %1").arg(CommandNames(rows))};
}

QString UsageText(const GameDefinition& game) {
    // The listed rows are used here, so --bonus is left out for a game without a bonus.
    const std::vector<const OptionRow*> rows = OptionsOf(game, true);
    QStringList synopses;
    for (const OptionRow* row : rows) {
        if (row->Is != Verb::None)
            synopses << CommandSynopsis(rows, *row);
    }
    synopses << QStringLiteral("--help | --version");
    // A line a command, the program's name under "Usage:".
    const QString indent(QStringLiteral("Usage: ").size(), QLatin1Char(' '));
    QString text;
    // The first line begins with "Usage: " and the others with seven spaces, so the program's name
    // stands in one column.
    for (const QString& synopsis : synopses)
        text +=
            (text.isEmpty() ? QStringLiteral("Usage: ") : indent) + game.Command() + ' ' + synopsis + '\n';
    text += QStringLiteral("Without arguments %1 opens its window.\n\n").arg(game.Command());
    QStringList names;
    qsizetype width = 0;
    // The names are all spelled out before any line is written, because the padding depends on the
    // longest. That is "--check-tickets FILE" with 20 characters, so "-v, --verbose" gets 7 spaces
    // to line up its help.
    for (const OptionRow* row : rows) {
        QStringList spelled;
        for (const QString& name : row->Names)
            spelled << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
        names << spelled.join(QStringLiteral(", ")) +
                     (row->ValueName.isEmpty() ? QString() : QStringLiteral(" ") + row->ValueName);
        width = std::max(width, names.last().size());
    }
    // names was filled in the order of rows, so one index serves both.
    for (std::size_t i = 0; i < rows.size(); ++i)
        text += QStringLiteral("  %1  %2\n").arg(names[qsizetype(i)].leftJustified(width), rows[i]->Help);
    return text;
}

int RunCommandLine(const ProgramProfile& profile, const QList<QByteArray>& arguments, const QDir& dir,
                   const QDate& today, const CommandStreams& streams) {
    const GameDefinition& game = profile.Game;
    const Command command = ParseCommandLine(game, arguments);
    // A local struct cannot use the function's variables, so it carries references to them; they
    // stay valid because the visit ends before this function does. Every kind of command needs an
    // overload here, or std::visit does not compile. The fields are filled by position in the last
    // line, so their order matters.
    struct Dispatch {
        const ProgramProfile& profile;
        const GameDefinition& game;
        const QDir& dir;
        const QDate& today;
        const CommandStreams& streams;

        // The problem comes first and the usage after it, both on the error stream, so that a
        // script reading the output gets neither. The exit code 2 marks a command line that was
        // not understood.
        int operator()(const UsageError& error) const {
            streams.Err << game.Command() << ": " << error.Problem << '\n' << UsageText(game);
            return 2;
        }
        // Usage that was asked for is a result, so it goes to the output stream with exit code 0.
        int operator()(const HelpCommand&) const {
            streams.Out << UsageText(game);
            return 0;
        }
        int operator()(const VersionCommand&) const {
            streams.Out << game.Command() << ' ' << game.VersionMajor << '.' << game.VersionMinor << '\n';
            return 0;
        }
        // From here on the exit code is whatever the called function returns.
        int operator()(const ImportCommand& request) const {
            return RunImportCommand(profile, request, dir, today, streams);
        }
        int operator()(const ExportCommand& request) const {
            return RunExportCommand(profile, request, dir, streams);
        }
        int operator()(const WheelCommand& request) const {
            return RunWheelCommand(game, request, streams.Out, streams.Err);
        }
        int operator()(const CheckWheelRequest& request) const {
            return RunCheckWheel(request, game, streams.Out, streams.Err);
        }
        // The input stream goes along because the ticket file may be given as "-", which means
        // standard input.
        int operator()(const TicketCheckCommand& request) const {
            return RunCheckTicketsCommand(game, request, dir, streams.Out, streams.Err, streams.In);
        }
        int operator()(const UpdateRequest& request) const {
            return RunUpdateCommand(game, profile.Files, request, dir, today, streams.Out, streams.Err);
        }
        int operator()(const OddsRequest& request) const {
            return RunOddsCommand(game, request, streams.Out, streams.Err);
        }
    };
    return std::visit(Dispatch{profile, game, dir, today, streams}, command);
}

} // namespace numora
