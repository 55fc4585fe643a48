#include "programs/app/historycommandline.h"

#include "store/historyio/historyexport.h"
#include "store/historyio/importplan.h"
#include "store/historystore.h"

#include <QFileInfo>

#include <algorithm>

namespace numora {

namespace {
const QString ImportOption = QStringLiteral("--import");
const QString ExportOption = QStringLiteral("--export");

int Import(const ProgramProfile& profile, const QString& path, const QDir& dir, const QDate& today,
           QTextStream& out) {
    HistoryStore store(profile.Game, dir);
    const ImportPlan plan =
        PrepareImport(profile.Game, profile.Files, dir.absoluteFilePath(path), store, today);
    if (!plan.Fatal.isEmpty()) {
        out << "Nothing was imported: " << plan.Fatal << '\n';
        return ImportExitCode(plan, false);
    }
    for (const QString& line : ImportSummary(plan))
        out << line << '\n';
    for (const RejectedRow& row : plan.File.Rejected)
        out << RejectedRowText(row) << '\n';
    if (const QString more = MoreRejectedText(plan); !more.isEmpty())
        out << more << '\n';
    const StoreResult<StoreDone> stored = CarryOutImport(store, plan);
    if (!stored.Ok()) {
        out << "Nothing was imported from \"" << QFileInfo(path).fileName() << "\": " << stored.Error << '\n';
        return ImportExitCode(plan, true);
    }
    out << ImportedText(plan, QFileInfo(path).fileName()) << '\n';
    return ImportExitCode(plan, false);
}

int Export(const ProgramProfile& profile, const QString& path, const QDir& dir, QTextStream& out) {
    HistoryStore store(profile.Game, dir);
    const QString name = QFileInfo(path).fileName();
    if (!QFileInfo::exists(store.FilePath())) {
        out << "Nothing was exported to \"" << name << "\": there is no drawing history (\""
            << profile.Game.StoreFileName() << "\") in " << QDir::toNativeSeparators(dir.absolutePath())
            << '\n';
        return 2;
    }
    if (store.Open() == StoreOpening::Failed) {
        out << "Nothing was exported to \"" << name << "\": " << store.OpenMessage() << '\n';
        return 2;
    }
    const StoreResult<qsizetype> written = ExportHistory(profile.Game, store, dir.absoluteFilePath(path));
    if (!written.Ok()) {
        out << "Nothing was exported: " << written.Error << '\n';
        return 2;
    }
    out << ExportedText(*written.Value, name) << '\n';
    return 0;
}
} // namespace

bool IsHistoryCommand(const QStringList& arguments) {
    return arguments.contains(ImportOption) || arguments.contains(ExportOption);
}

int RunHistoryCommand(const ProgramProfile& profile, const QStringList& arguments, const QDir& dir,
                      const QDate& today, QTextStream& out) {
    const int at = std::max(arguments.indexOf(ImportOption), arguments.indexOf(ExportOption));
    const QString path = arguments.value(at + 1);
    if (at < 0 || arguments.size() != 2 || path.isEmpty()) {
        out << "Usage: " << profile.Game.ExecutableName << " --import FILE | --export FILE" << '\n';
        return 2;
    }
    if (arguments.at(at) == ImportOption)
        return Import(profile, path, dir, today, out);
    return Export(profile, path, dir, out);
}

} // namespace numora
