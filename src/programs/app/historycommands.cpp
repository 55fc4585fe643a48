#include "programs/app/historycommands.h"

#include "store/historyio/historyexport.h"
#include "store/historyio/importplan.h"
#include "store/historyio/rejectionlisting.h"
#include "store/historystore.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace numora {

namespace {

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

// The conflicts with the store, found only once the file is read, as lines of the listing.
QStringList ConflictLines(const ImportPlan& plan) {
    QStringList lines;
    for (const RejectedRow& row : plan.StoreConflicts)
        lines << RejectedRowText(row);
    return lines;
}

} // namespace

int RunImportCommand(const ProgramProfile& profile, const ImportCommand& request, const QDir& dir,
                     const QDate& today, const CommandStreams& streams) {
    // Every word of an import is a message: its output is the store.
    QTextStream& out = streams.Err;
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

    // Every line that is not imported kept aside on disk rather than in memory, up to a bound.
    RejectionListing listing;
    const bool spooling = listing.IsOpen();
    const RejectionSink sink = [&](const RejectedRow& row) { listing.Add(RejectedRowText(row)); };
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
        listing.ForEach([&](const QString& line) { out << line << '\n'; }, ConflictLines(plan));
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
                                 list.open(QIODevice::WriteOnly) &&
                                 listing.CopyTo(list, ConflictLines(plan)) && list.flush() && list.commit();
            if (written && listing.Unlisted() > 0)
                out << "The first " << listing.Count() - listing.Unlisted()
                    << " lines that were not imported are listed in \"" << shown << ".rejected.txt\".\n";
            else if (written)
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

int RunExportCommand(const ProgramProfile& profile, const ExportCommand& request, const QDir& dir,
                     const CommandStreams& streams) {
    // Every word of an export is a message: its output is the file.
    QTextStream& out = streams.Err;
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
} // namespace numora
