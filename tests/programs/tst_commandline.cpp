/*
 * Checks how a program's arguments are read, what running them returns and writes, and what the
 * usage text lists. Arguments go in as raw bytes along with the game, since the known options
 * differ by game. The parser gives back one of several command types or a usage error, and a
 * visitor turns that into one line to compare with the expected text. Other tests hand the
 * arguments to the runner with a temporary directory and a fixed day, then look at the exit code
 * and both text streams. The update test runs twice over one directory, so its second run depends
 * on what the first stored.
 */
#include "programs/app/commandline.h"
#include "tests/support/games.h"
#include "tests/support/loopbackserver.h"

#include <QTest>

using namespace numora;
using namespace numora::testing;

namespace {

// An empty list gives an empty string, which leaves two blanks in a line such as "bonus  3if4";
// the expected texts must have them too.
QString Joined(const QList<int>& numbers) {
    QStringList texts;
    for (int n : numbers)
        texts << QString::number(n);
    return texts.join(QLatin1Char(','));
}

// An invalid date stands for an end of the range that was not given, so it is spelled as a dash.
QString DateOrDash(const QDate& date) {
    return date.isValid() ? date.toString(Qt::ISODate) : QStringLiteral("-");
}

// What a command line was read as, in one line a table row can spell.
struct Describe {
    // std::visit needs a call for each type the parser can return. There is no catch-all among
    // these, so a new command type does not compile until it is described here.
    QString operator()(const UsageError& e) const { return QStringLiteral("usage: ") + e.Problem; }
    QString operator()(const HelpCommand&) const { return QStringLiteral("help"); }
    QString operator()(const VersionCommand&) const { return QStringLiteral("version"); }
    QString operator()(const ImportCommand& c) const {
        // The file name is written as the hex of its bytes, so names that are not valid text still
        // compare exactly: a.csv becomes 612e637376.
        return QStringLiteral("import %1%2")
            .arg(QString::fromLatin1(c.File.toHex()), c.Verbose ? " verbose" : "");
    }
    QString operator()(const ExportCommand& c) const {
        return QStringLiteral("export %1").arg(QString::fromLatin1(c.File.toHex()));
    }
    QString operator()(const WheelCommand& c) const {
        // Each arg call fills the lowest markers still open: the first takes %1 and %2, the next
        // two %3 and %4, the last %5 and %6. Seconds and seed are optional values, and a dash
        // tells "not given" from a given 0.
        return QStringLiteral("wheel %1 bonus %2 %3if%4 seconds %5 seed %6")
            .arg(Joined(c.Request.Numbers), Joined(c.Request.Bonus))
            .arg(c.Request.Matched)
            .arg(c.Request.Drawn)
            .arg(c.Seconds ? QString::number(*c.Seconds) : QStringLiteral("-"),
                 c.Seed ? QString::number(*c.Seed) : QStringLiteral("-"));
    }
    // The numbers may be left out; the line then ends in "numbers " with its blank, as the plain
    // --check-wheel row expects.
    QString operator()(const CheckWheelRequest& c) const {
        return QStringLiteral("check wheel %1 %2if%3 numbers %4%5")
            .arg(c.File)
            .arg(c.Matched)
            .arg(c.Drawn)
            .arg(Joined(c.Numbers), c.Repair ? " repair" : "");
    }
    // One type serves both --odds and --jackpot, and ShowOdds tells them apart. The amounts are
    // still the typed text, such as $500,000,000 or 1e6: reading the line does not judge them, so
    // a bad amount is refused only when the command runs.
    QString operator()(const OddsRequest& c) const {
        if (c.ShowOdds)
            return QStringLiteral("odds");
        return QStringLiteral("jackpot %1 cash %2 tax %3 sold %4")
            .arg(c.Jackpot, c.CashFactor, c.TaxPercent, c.TicketsSold);
    }
    QString operator()(const TicketCheckCommand& c) const {
        return QStringLiteral("check %1 from %2 to %3%4")
            .arg(c.File, DateOrDash(c.Range.From), DateOrDash(c.Range.To), c.Csv ? " csv" : "");
    }
    // An empty address means that none was typed and the game's own sources are asked.
    QString operator()(const UpdateRequest& c) const {
        return QStringLiteral("update %1 timeout %2")
            .arg(c.Url.isEmpty() ? QStringLiteral("-") : c.Url)
            .arg(c.InactivitySeconds);
    }
};

// Spells an expected file name the way Describe spells the one that was read.
QString Hex(const char* text) {
    return QString::fromLatin1(QByteArray(text).toHex());
}

} // namespace

// Each test but the update one takes its rows from the _data slot of the same name; the update
// test has a single case and needs a local server.
class CommandLineTests : public QObject {
    Q_OBJECT
private slots:
    void spellings_data();
    void spellings();
    void exitCodesAndStreams_data();
    void exitCodesAndStreams();
    void usageListsEveryOptionOnce_data();
    void usageListsEveryOptionOnce();
    void updateFromATypedAddress();
};

// Each row gives a game, the arguments without the program's name, and the line Describe must make
// of them. A refusal is spelled "usage: " and its message, so accepted and refused lines share one
// table.
void CommandLineTests::spellings_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QList<QByteArray>>("arguments");
    QTest::addColumn<QString>("read");
    using Args = QList<QByteArray>;
    // Shared by the first two rows: an option joined to its value by = and one followed by it must
    // read the same, as must numbers parted by commas or by blanks.
    const QString wheel7 = "wheel 1,2,3,4,5,6,7 bonus  3if4 seconds - seed -";
    QTest::newRow("--wheel=… --guarantee=…")
        << "bonusball" << Args{"--wheel=1,2,3,4,5,6,7", "--guarantee=3if4"} << wheel7;
    QTest::newRow("--wheel … --guarantee …")
        << "bonusball" << Args{"--wheel", "1 2 3 4 5 6 7", "--guarantee", "3if4"} << wheel7;
    QTest::newRow("wheel options in any order, = or not")
        << "bonusball"
        << Args{"--seed=7", "--guarantee", "3if4", "--seconds", "2.5", "--bonus=5 9", "--wheel=1,2,3,4,5,6,7"}
        << "wheel 1,2,3,4,5,6,7 bonus 5,9 3if4 seconds 2.5 seed 7";
    // Without --help this line would be refused, as the wheel has no guarantee. Help has to be
    // looked for before the rules about which options belong together.
    QTest::newRow("--help wins over a wheel") << "bonusball" << Args{"--wheel", "1,2,3", "--help"} << "help";
    QTest::newRow("-h") << "fourdigit" << Args{"-h"} << "help";
    QTest::newRow("--version") << "sixball" << Args{"--version"} << "version";
    QTest::newRow("--import") << "fiveball" << Args{"--import", "a.csv"} << "import " + Hex("a.csv");
    QTest::newRow("--import=, -v") << "fiveball" << Args{"-v", "--import=a.csv"}
                                   << "import " + Hex("a.csv") + " verbose";
    // The bytes ff and fe are never valid UTF-8, so a trip through QString would lose them. The
    // full stop ends the \xfe escape; a hex digit in its place would be taken into it.
    QTest::newRow("a file name is kept as bytes")
        << "fiveball" << Args{"--import", "h\xff\xfe.csv"} << "import " + Hex("h\xff\xfe.csv");
    // The parser hands on the lone dash as a file name and does not take it for an option.
    QTest::newRow("--import - is standard input")
        << "fiveball" << Args{"--import", "-"} << "import " + Hex("-");
    QTest::newRow("--export") << "threedigit" << Args{"--export=out.csv"} << "export " + Hex("out.csv");
    QTest::newRow("--check-tickets with ISO dates")
        << "bonusball" << Args{"--check-tickets", "t.csv", "--from", "2005-01-05", "--to=2005-02-01", "--csv"}
        << "check t.csv from 2005-01-05 to 2005-02-01 csv";
    // The month comes first, so 1/5/2005 is January 5. The end of the range was not given and
    // shows as a dash.
    QTest::newRow("--check-tickets with m/d/yyyy")
        << "fourdigit" << Args{"--check-tickets=t.csv", "--from=1/5/2005"}
        << "check t.csv from 2005-01-05 to -";
    QTest::newRow("--check-wheel") << "sixball" << Args{"--check-wheel", "w.txt", "--guarantee=3if6"}
                                   << "check wheel w.txt 3if6 numbers ";
    QTest::newRow("--check-wheel with numbers, repaired")
        << "fiveball"
        << Args{"--repair", "--numbers", "1 2 3 4 5 6 7 8", "--check-wheel=w.txt", "--guarantee", "3if4"}
        << "check wheel w.txt 3if4 numbers 1,2,3,4,5,6,7,8 repair";
    // A wheel can be checked without numbers, as an earlier row shows, but not without the
    // guarantee it is checked against.
    QTest::newRow("a wheel check without its guarantee")
        << "sixball" << Args{"--check-wheel", "w.txt"} << "usage: --check-wheel needs --guarantee TifP";
    QTest::newRow("--repair with a wheel")
        << "sixball" << Args{"--wheel", "1,2,3,4,5,6,7", "--guarantee", "3if4", "--repair"}
        << "usage: --repair goes with --check-wheel FILE";
    // A digit game does not know the wheel options at all, so they are refused as unknown and not
    // as misplaced.
    QTest::newRow("no wheel check in a digit game")
        << "threedigit" << Args{"--check-wheel", "w.txt"} << "usage: unknown option \"--check-wheel\"";
    QTest::newRow("no file for --import")
        << "bonusball" << Args{"--import"} << "usage: --import needs a file name";
    QTest::newRow("unknown option") << "bonusball" << Args{"--bogus"} << "usage: unknown option \"--bogus\"";
    // Long options need two dashes. The whole word is refused, and is not split into the short
    // options -i, -m and so on.
    QTest::newRow("a single dash word")
        << "bonusball" << Args{"-import", "a.csv"} << "usage: unknown option \"-import\"";
    QTest::newRow("unknown short option") << "bonusball" << Args{"-x"} << "usage: unknown option \"-x\"";
    QTest::newRow("no wheel in a digit game")
        << "fourdigit" << Args{"--wheel", "1,2,3"} << "usage: unknown option \"--wheel\"";
    // Commands exclude each other, and the message names those this game has; the wheel commands
    // are missing from it because fourdigit has none.
    QTest::newRow("two commands")
        << "fourdigit" << Args{"--import", "a.csv", "--export", "b.csv"}
        << "usage: give one of --import, --export, --check-tickets, --update, --odds and --jackpot, once";
    QTest::newRow("--odds") << "threedigit" << Args{"--odds"} << "odds";
    QTest::newRow("--jackpot with its assumptions")
        << "powerball"
        << Args{"--jackpot", "$500,000,000", "--cash-factor=0.49", "--tax", "37", "--tickets-sold=1e6"}
        << "jackpot $500,000,000 cash 0.49 tax 37 sold 1e6";
    // --odds and --jackpot come back as the same type, yet an assumption is allowed only with the
    // second.
    QTest::newRow("an assumption without a jackpot")
        << "powerball" << Args{"--odds", "--tax", "37"} << "usage: --tax goes with --jackpot AMOUNT";
    // The wording is that of Qt's own command line parser, without the form of the other messages,
    // and so depends on Qt and on no translation being loaded.
    QTest::newRow("--odds takes no value")
        << "powerball" << Args{"--odds=5"} << "usage: Unexpected value after '--odds'.";
    QTest::newRow("an option of another command")
        << "bonusball" << Args{"--import", "a.csv", "--csv"} << "usage: --csv goes with --check-tickets FILE";
    QTest::newRow("a wheel without its guarantee")
        << "bonusball" << Args{"--wheel", "1,2,3,4,5,6,7"} << "usage: --wheel needs --guarantee TifP";
    QTest::newRow("a guarantee twice")
        << "bonusball" << Args{"--wheel", "1,2,3,4,5,6,7", "--guarantee", "3if4", "--guarantee=2if4"}
        << "usage: give --guarantee once";
    QTest::newRow("not a guarantee") << "bonusball" << Args{"--wheel", "1,2,3,4,5,6,7", "--guarantee", "3of4"}
                                     << "usage: \"3of4\" is not a guarantee; write it as 3if4";
    QTest::newRow("a word among the numbers")
        << "bonusball" << Args{"--wheel", "1,2,x", "--guarantee", "3if4"}
        << "usage: \"x\" is not a whole number";
    // Only two numeric forms are taken, so a date reads the same whatever the locale of the
    // machine.
    QTest::newRow("a date in the locale's words")
        << "bonusball" << Args{"--check-tickets", "t.csv", "--from", "Jan 5 2005"}
        << "usage: \"Jan 5 2005\" is not a date; write it as yyyy-mm-dd or m/d/yyyy";
    // A bare file name is never imported by guesswork; the message shows the line to write
    // instead.
    QTest::newRow("a loose word")
        << "bonusball" << Args{"history.csv"}
        << "usage: \"history.csv\" is not an option; to import a file, write --import history.csv";
    // Without --timeout the limit is 30 seconds.
    QTest::newRow("--update from the sources") << "powerball" << Args{"--update"} << "update - timeout 30";
    // The address is optional and stands as a loose word after --update. Its {page} mark must come
    // through unchanged.
    QTest::newRow("--update URL, a timeout")
        << "threedigit" << Args{"--timeout", "5", "--update", "http://127.0.0.1:8080/a?page={page}"}
        << "update http://127.0.0.1:8080/a?page={page} timeout 5";
    // One loose word is taken as the address. With two, neither is, and the message names the
    // first.
    QTest::newRow("--update with two addresses")
        << "powerball" << Args{"--update", "https://a.example/", "https://b.example/"}
        << "usage: \"https://a.example/\" is not an option; to import a file, write --import "
           "https://a.example/";
    QTest::newRow("a timeout without --update") << "powerball" << Args{"--import", "a.csv", "--timeout", "5"}
                                                << "usage: --timeout goes with --update [URL]";
    // The limits 1 and 600 are both allowed; 0 lies just below the range.
    QTest::newRow("a timeout of no seconds")
        << "powerball" << Args{"--update", "--timeout", "0"}
        << "usage: --timeout takes a whole number of seconds from 1 to 600";
    // Only --update accepts a loose word, so beside any other command it is refused as it is when
    // alone.
    QTest::newRow("a loose word with another command")
        << "powerball" << Args{"--export", "a.csv", "b.csv"}
        << "usage: \"b.csv\" is not an option; to import a file, write --import b.csv";
    QTest::newRow("a switch given a value") << "bonusball" << Args{"--check-tickets", "t.csv", "--csv=yes"}
                                            << "usage: Unexpected value after '--csv'.";
}

void CommandLineTests::spellings() {
    QFETCH(QString, program);
    QFETCH(QList<QByteArray>, arguments);
    QFETCH(QString, read);
    // The whole line is compared, so a row also pins what was not given: the dashes, the default
    // timeout and the missing switches.
    QCOMPARE(std::visit(Describe{}, ParseCommandLine(GameNamed(program), arguments)), read);
}

// An empty errStart means that nothing at all may be written to the error stream. Otherwise it is
// only the start of the text, since the usage may follow.
void CommandLineTests::exitCodesAndStreams_data() {
    QTest::addColumn<QList<QByteArray>>("arguments");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("usageOnOut");
    QTest::addColumn<QString>("errStart");
    using Args = QList<QByteArray>;
    QTest::newRow("help") << Args{"--wheel", "1,2,3", "--help"} << 0 << true << QString();
    QTest::newRow("version") << Args{"--version"} << 0 << false << QString();
    // A line that cannot be read gives the program's name, the problem and then the usage, all on
    // the error stream, so that piped output stays empty.
    QTest::newRow("no file") << Args{"--import"} << 2 << false
                             << "bonusball: --import needs a file name\nUsage: bonusball";
    QTest::newRow("bogus") << Args{"--bogus"} << 2 << false
                           << "bonusball: unknown option \"--bogus\"\nUsage: bonusball";
    // The line itself is well formed here, so the failure is reported without the usage, though
    // the code is 2 as well.
    QTest::newRow("a failed import says nothing on the standard output")
        << Args{"--import", "missing.csv"} << 2 << false
        << "Nothing was imported: \"missing.csv\" cannot be read";
    QTest::newRow("a failed export says nothing on the standard output")
        << Args{"--export", "out.csv"} << 2 << false << "Nothing was exported to \"out.csv\"";
    QTest::newRow("the odds") << Args{"--odds"} << 0 << false << QString();
    QTest::newRow("a ticket's worth")
        << Args{"--jackpot", "300000000", "--tax=25"} << 0 << false << QString();
    // The parser accepts any text as an amount, so these refusals come from running the command:
    // they carry neither the program's name nor the usage.
    QTest::newRow("a negative jackpot")
        << Args{"--jackpot=-5"} << 2 << false << "The jackpot cannot be negative";
    QTest::newRow("an absurd jackpot") << Args{"--jackpot", "900000000000"} << 2 << false
                                       << "A jackpot above $100,000,000,000 is not a real one";
    QTest::newRow("a tax above 100 %") << Args{"--jackpot", "100000000", "--tax", "101"} << 2 << false
                                       << "The tax rate cannot be above 100 %";
    QTest::newRow("tickets sold below zero") << Args{"--jackpot", "100000000", "--tickets-sold=-3"} << 2
                                             << false << "The tickets sold cannot be below zero";
}

void CommandLineTests::exitCodesAndStreams() {
    QFETCH(QList<QByteArray>, arguments);
    QFETCH(int, code);
    QFETCH(bool, usageOnOut);
    QFETCH(QString, errStart);
    // Each row gets a new, empty directory, so no row sees what another stored.
    QTemporaryDir dir;
    QString out;
    QString err;
    {
        // The inner scope ends the streams before the strings are read, so the checks below do not
        // depend on what a stream may still hold back.
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        QCOMPARE(RunCommandLine(ProfileNamed("bonusball"), arguments, QDir(dir.path()), QDate(2005, 8, 31),
                                CommandStreams{outStream, errStream, nullptr}),
                 code);
    }
    // Help must write exactly the usage text, and a failure nothing. For other successes, such as
    // --version or --odds, the output is not compared here.
    if (usageOnOut)
        QCOMPARE(out, UsageText(GameNamed("bonusball")));
    else if (code != 0)
        QCOMPARE(out, QString());
    QVERIFY2(err.startsWith(errStart), qPrintable(err));
    // Any text starts with an empty one, so the check above proves nothing for these rows and
    // silence needs its own.
    if (errStart.isEmpty())
        QCOMPARE(err, QString());
}

void CommandLineTests::usageListsEveryOptionOnce_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QStringList>("notListed");
    // The options of every game, spelled with the value names the usage shows. The wheel options
    // are added only for games that have wheels, and --bonus only for bonusball.
    const QStringList common{
        "--import FILE",    "-v, --verbose",   "--export FILE", "--check-tickets FILE", "--from DATE",
        "--to DATE",        "--csv",           "--update",      "--timeout S",          "--odds",
        "--jackpot AMOUNT", "--cash-factor F", "--tax PERCENT", "--tickets-sold N",     "-h, --help",
        "--version"};
    const QStringList wheel{"--wheel NUMBERS",    "--guarantee TifP",  "--seconds S", "--seed N",
                            "--check-wheel FILE", "--numbers NUMBERS", "--repair"};
    QTest::newRow("bonusball") << "bonusball" << common + wheel + QStringList{"--bonus NUMBERS"}
                               << QStringList{};
    // "--bonus" is given without its value name, so any mention of the option in the text counts,
    // however it is written.
    QTest::newRow("fiveball") << "fiveball" << common + wheel << QStringList{"--bonus"};
    QTest::newRow("fourdigit") << "fourdigit" << common << wheel + QStringList{"--bonus"};
}

void CommandLineTests::usageListsEveryOptionOnce() {
    QFETCH(QString, program);
    QFETCH(QStringList, listed);
    QFETCH(QStringList, notListed);
    const QStringList lines = UsageText(GameNamed(program)).split(QLatin1Char('\n'));
    // value() gives an empty string past the end of the list, so a usage text that is too short
    // fails the comparison instead of asserting. The seven blanks of the second line are as wide
    // as "Usage: ".
    QCOMPARE(lines.value(0), "Usage: " + program + " --import FILE [--verbose]");
    QCOMPARE(lines.value(1), "       " + program + " --export FILE");
    for (const QString& option : listed) {
        // One line of help each: the option starts its line, and no other line starts with it.
        int starting = 0;
        // The added blank keeps a longer option with the same beginning from counting. Since the
        // line is trimmed, an option with nothing after it does not count either, so each one
        // needs its help text.
        for (const QString& line : lines)
            starting += line.trimmed().startsWith(option + ' ') ? 1 : 0;
        QVERIFY2(starting == 1, qPrintable(option));
    }
    // Searched for in the whole text and not only at the start of lines, so an example or a remark
    // may not mention the option either.
    for (const QString& option : notListed)
        QVERIFY2(!lines.join('\n').contains(option), qPrintable(option));
}

// `powerball --update http://127.0.0.1:PORT/...` against the test's own server: the answer's
// drawings are stored, the second update adds none; progress on the error stream, the report on
// the output.
void CommandLineTests::updateFromATypedAddress() {
    // Gives the same answer to every request, whatever the path. It holds two drawings with
    // different times, one with its PB- number last and the other with it first. The raw strings
    // are joined by the compiler; no piece is complete JSON by itself.
    LoopbackServer server([](const QString&) {
        return ServedAnswer{
            200,
            R"({"draws":[{"gameName":"Powerball","drawTime":1797134340000,"results":[{"drawType":"Regular",)"
            R"("primary":["14","16","41","65","66","M-10","PB-08"]}]},{"gameName":"Powerball","drawTime":1796875140000,)"
            R"("results":[{"drawType":"Regular","primary":["PB-20","1","31","54","57","63"]}]}],"nextItems":0})",
            ServedAnswer::Kind::Whole,
            {}};
    });
    // Made once, outside the loop: the second run finds the drawings the first one stored, which
    // is why it imports 0. A directory for each run would give 2 both times.
    QTemporaryDir dir;
    const QList<QByteArray> arguments{"--update",
                                      server.Url(QStringLiteral("/api/v1/draw-games/draws/page")).toUtf8()};
    for (const QString& imported :
         {QStringLiteral("Imported 2 drawings."), QStringLiteral("Imported 0 drawings.")}) {
        QString out;
        QString err;
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        QCOMPARE(RunCommandLine(ProfileNamed("powerball"), arguments, QDir(dir.path()), QDate(2026, 12, 18),
                                CommandStreams{outStream, errStream, nullptr}),
                 0);
        // The streams are still alive at this point, so they are flushed before their strings are
        // read.
        outStream.flush();
        errStream.flush();
        QVERIFY2(out.contains(imported), qPrintable(out));
        // Progress names the host alone, without the port the server was given.
        QVERIFY2(err.startsWith(QLatin1String("Asking 127.0.0.1...")), qPrintable(err));
    }
    // One request for each run: an answer with nextItems 0 leads to no second page, and the second
    // run asks again even though its drawings are stored.
    QCOMPARE(server.Requests().size(), 2);
}

// Only a QCoreApplication is made: the tests use no widgets and so need no display.
QTEST_GUILESS_MAIN(CommandLineTests)
#include "tst_commandline.moc"
