#include "programs/app/historycommandline.h"

#include "store/historyio/historyexport.h"
#include "store/historyio/importplan.h"
#include "store/historystore.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace numora {

namespace {

enum class Action { Help, Version, Import, Export, Mistake };

struct Request {
    Action What = Action::Mistake;
    QByteArray File;
    bool Verbose = false;
    QString Problem;
};

Request Parse(const QList<QByteArray>& arguments) {
    Request request;
    std::optional<Action> action;
    bool help = false;
    bool version = false;
    const auto mistake = [&](const QString& problem) {
        request.What = Action::Mistake;
        request.Problem = problem;
        return request;
    };
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QByteArray& argument = arguments.at(i);
        std::optional<Action> named;
        QByteArray value;
        bool hasValue = false;
        for (const auto& [option, meaning] : {std::pair{QByteArray("--import"), Action::Import},
                                              std::pair{QByteArray("--export"), Action::Export}}) {
            if (argument == option) {
                named = meaning;
            } else if (argument.startsWith(option + '=')) {
                named = meaning;
                value = argument.mid(option.size() + 1);
                hasValue = true;
            }
        }
        if (named) {
            if (action)
                return mistake(QStringLiteral("give one of --import and --export, once"));
            if (!hasValue) {
                if (i + 1 >= arguments.size())
                    return mistake(QStringLiteral("%1 needs a file name").arg(QString::fromLatin1(argument)));
                value = arguments.at(++i);
            }
            if (value.isEmpty())
                return mistake(QStringLiteral("the file name is empty"));
            action = named;
            request.File = value;
        } else if (argument == "--help" || argument == "-h") {
            help = true;
        } else if (argument == "--version") {
            version = true;
        } else if (argument == "--verbose" || argument == "-v") {
            request.Verbose = true;
        } else if (argument.startsWith('-')) {
            return mistake(
                QStringLiteral("unknown option \"%1\"").arg(Printable(QFile::decodeName(argument))));
        } else {
            return mistake(QStringLiteral("\"%1\" is not an option; to import a file, write --import %1")
                               .arg(Printable(QFile::decodeName(argument))));
        }
    }
    if (help)
        request.What = Action::Help;
    else if (version)
        request.What = Action::Version;
    else if (action)
        request.What = *action;
    else
        return mistake(QStringLiteral("--verbose goes with --import FILE"));
    return request;
}

// The file as the player named it, fit to show.
QString Shown(const QByteArray& name) {
    return Printable(QFile::decodeName(name));
}

// A name relative to the folder, or the name itself when it is absolute; as bytes throughout, so
// that a name that is not valid UTF-8 still names the file it names.
QByteArray PathIn(const QDir& dir, const QByteArray& name) {
    if (name.startsWith('/'))
        return name;
    return QFile::encodeName(dir.absolutePath()) + '/' + name;
}

QString OpenFailure(int error) {
    switch (error) {
    case ENOENT:
        return QStringLiteral("there is no such file");
    case EACCES:
    case EPERM:
        return QStringLiteral("you may not read it");
    case EISDIR:
        return QStringLiteral("it is a folder, not a file");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

// Opens the file to import by its bytes; an empty text, or why it cannot be read.
QString OpenInput(const QByteArray& path, QFile& file) {
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return OpenFailure(errno);
    struct stat status {};
    if (::fstat(fd, &status) != 0 || S_ISDIR(status.st_mode)) {
        ::close(fd);
        return OpenFailure(EISDIR);
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return file.errorString();
    }
    return {};
}

void Print(QTextStream& out, const QStringList& lines) {
    for (const QString& line : lines)
        out << line << '\n';
}

// Copies the spooled rejected lines and the conflicts with the store to `to`.
bool CopyListing(QIODevice& spool, const ImportPlan& plan, QIODevice& to) {
    spool.seek(0);
    while (!spool.atEnd()) {
        const QByteArray piece = spool.read(64 * 1024);
        if (to.write(piece) != piece.size())
            return false;
    }
    for (const RejectedRow& row : plan.StoreConflicts) {
        const QByteArray line = (RejectedRowText(row) + QLatin1Char('\n')).toUtf8();
        if (to.write(line) != line.size())
            return false;
    }
    return true;
}

int Import(const ProgramProfile& profile, const Request& request, const QDir& dir, const QDate& today,
           const CommandStreams& streams) {
    QTextStream& out = streams.Out;
    const bool fromInput = request.File == "-";
    const QString shown = fromInput ? QStringLiteral("standard input") : Shown(request.File);
    QFile file;
    QIODevice* device = nullptr;
    if (fromInput) {
        device = streams.In;
        if (!device) {
            out << "Nothing was imported: there is no standard input to read\n";
            return 2;
        }
    } else {
        if (const QString failure = OpenInput(PathIn(dir, request.File), file); !failure.isEmpty()) {
            out << "Nothing was imported: \"" << shown << "\" cannot be read: " << failure << '\n';
            return 2;
        }
        device = &file;
    }

    // Every line that is not imported, however many, kept aside on disk rather than in memory.
    QTemporaryFile spool;
    const bool spooling = spool.open();
    const RejectionSink sink = [&](const RejectedRow& row) {
        if (spooling)
            spool.write((RejectedRowText(row) + QLatin1Char('\n')).toUtf8());
    };
    HistoryStore store(profile.Game, dir);
    ImportPlan plan = PrepareImport(profile.Game, profile.Files, *device, shown, store, today, sink);
    if (!plan.Fatal.isEmpty()) {
        out << "Nothing was imported: " << plan.Fatal << '\n';
        return ImportExitCode(plan, false);
    }
    // Planned again inside the write lock: what another program stored meanwhile counts.
    const StoreResult<StoreDone> stored = CarryOutImport(profile.Game, store, plan);
    Print(out, ImportSummary(plan, profile.Game));
    const qint64 unlisted = plan.File.ListedLines - plan.File.Rejected.size();
    if (request.Verbose && spooling) {
        if (plan.File.ListedLines + plan.StoreConflicts.size() > 0)
            out << "Lines not imported:\n";
        // Line by line, each line whole, so the text never splits inside a character.
        spool.seek(0);
        while (!spool.atEnd())
            out << QString::fromUtf8(spool.readLine());
        for (const RejectedRow& row : plan.StoreConflicts)
            out << RejectedRowText(row) << '\n';
    } else {
        const QList<RejectedRow> rows = ListedRows(plan);
        if (!rows.isEmpty())
            out << "Lines not imported:\n";
        for (const RejectedRow& row : rows)
            out << RejectedRowText(row) << '\n';
        if (unlisted > 0) {
            out << MoreRejectedText(plan) << '\n';
            // The rest goes beside the input, where the player can read every line.
            const QByteArray listBytes = PathIn(dir, request.File) + ".rejected.txt";
            const QString listName = QFile::decodeName(listBytes);
            QSaveFile list(listName);
            const bool nameable = !fromInput && QFile::encodeName(listName) == listBytes;
            const bool written = nameable && spooling && NotAnExportTarget(listName).isEmpty() &&
                                 list.open(QIODevice::WriteOnly) && CopyListing(spool, plan, list) &&
                                 list.flush() && list.commit();
            if (written)
                out << "Every line that was not imported is listed in \"" << shown << ".rejected.txt\".\n";
            else
                out << "To see every line that was not imported, run the import again with --verbose.\n";
        }
    }
    if (!stored.Ok()) {
        out << "Nothing was imported from \"" << shown << "\": " << stored.Error << '\n';
        return ImportExitCode(plan, true);
    }
    out << ImportedText(plan, shown) << '\n';
    return ImportExitCode(plan, false);
}

int Export(const ProgramProfile& profile, const Request& request, const QDir& dir, QTextStream& out) {
    HistoryStore store(profile.Game, dir);
    const QString shown = Shown(request.File);
    const QByteArray bytes = PathIn(dir, request.File);
    const QString path = QFile::decodeName(bytes);
    // The writer takes a name as text; one that is not valid UTF-8 would come out as another name.
    if (QFile::encodeName(path) != bytes) {
        out << "Nothing was exported to \"" << shown << "\": the name is not valid UTF-8; choose another\n";
        return 2;
    }
    if (!QFileInfo::exists(store.FilePath())) {
        out << "Nothing was exported to \"" << shown << "\": there is no drawing history (\""
            << profile.Game.StoreFileName() << "\") in " << QDir::toNativeSeparators(dir.absolutePath())
            << '\n';
        return 2;
    }
    if (store.Open() == StoreOpening::Failed) {
        out << "Nothing was exported to \"" << shown << "\": " << store.OpenMessage() << '\n';
        return 2;
    }
    const StoreResult<qsizetype> written = ExportHistory(profile.Game, store, path, shown);
    if (!written.Ok()) {
        out << "Nothing was exported: " << written.Error << '\n';
        return 2;
    }
    out << ExportedText(*written.Value, shown) << '\n';
    return 0;
}
} // namespace

QStringList UsageText(const GameDefinition& game) {
    const QString name = game.ExecutableName;
    QStringList lines{
        QStringLiteral("Usage: %1 --import FILE [--verbose] | --export FILE | --help | --version").arg(name),
        QStringLiteral("Without arguments %1 opens its window.").arg(name),
        QStringLiteral(
            "  --import FILE  adds the drawings of the history file FILE to the drawing history in"),
        QStringLiteral("                 this folder; FILE - reads them from standard input"),
        QStringLiteral("  --verbose      with --import: lists every line that was not imported"),
        QStringLiteral("  --export FILE  writes the whole drawing history to FILE as CSV"),
        QStringLiteral("  --help         shows this text"),
        QStringLiteral("  --version      shows the version")};
    if (game.IsBallGame())
        lines << QStringLiteral("  --wheel \"N N ...\" --guarantee TifP [--seconds S] [--seed N]")
              << QStringLiteral("                 prints the tickets of a wheel on your numbers");
    lines << QStringLiteral("  --check-tickets FILE [--from DATE] [--to DATE] [--csv]")
          << QStringLiteral("                 tells what the tickets in FILE would have matched");
    return lines;
}

bool OpensWindow(const QList<QByteArray>& arguments) {
    return arguments.isEmpty();
}

int RunHistoryCommand(const ProgramProfile& profile, const QList<QByteArray>& arguments, const QDir& dir,
                      const QDate& today, const CommandStreams& streams) {
    const Request request = Parse(arguments);
    switch (request.What) {
    case Action::Help:
        Print(streams.Out, UsageText(profile.Game));
        return 0;
    case Action::Version:
        streams.Out << profile.Game.ExecutableName << ' ' << profile.Game.VersionMajor << '.'
                    << profile.Game.VersionMinor << '\n';
        return 0;
    case Action::Import:
        return Import(profile, request, dir, today, streams);
    case Action::Export:
        return Export(profile, request, dir, streams.Out);
    case Action::Mistake:
        break;
    }
    streams.Err << profile.Game.ExecutableName << ": " << request.Problem << '\n';
    Print(streams.Err, UsageText(profile.Game));
    return 2;
}

int RunHistoryCommand(const ProgramProfile& profile, const QStringList& arguments, const QDir& dir,
                      const QDate& today, QTextStream& out) {
    QList<QByteArray> bytes;
    for (const QString& argument : arguments)
        bytes << QFile::encodeName(argument);
    return RunHistoryCommand(profile, bytes, dir, today, CommandStreams{out, out, nullptr});
}

} // namespace numora
