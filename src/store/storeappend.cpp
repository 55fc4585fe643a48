/*
 * Adds drawings to a store by handing GuardedWrite an Append object, which does the work in steps,
 * and the texts for what can go wrong. The drawings are either given by the caller or picked by a
 * chooser from the rows Prepare reads; after that both kinds share one insert path. Prepare must
 * come before Write, because it fills the list and prepares the statement that Write binds to.
 */
#include "store/storeappend.h"

#include "store/rowdecoding.h"
#include "store/storeconnection.h"
#include "store/storeschema.h"
#include "store/storetexts.h"

#include <QSqlQuery>
#include <QVariant>

#include <optional>

namespace numora {

namespace {
// The texts of a failed append, worded for one drawing or for several.
WriteTexts AppendTexts(bool several) {
    WriteTexts texts;
    // The lambdas capture `several` by value because they are called after this function has
    // returned.
    texts.CouldNot = [several](const QString& path, const QString& reason) {
        return QStringLiteral("The %1 could not be added to %2: %3. Nothing was changed.")
            .arg(several ? QStringLiteral("drawings") : QStringLiteral("drawing"), Quoted(path), reason);
    };
    texts.NoBackup = [several](const QString& backupPath, const QString& reason) {
        return QStringLiteral("The backup copy %1 could not be made (%2), so the %3 not added.")
            .arg(Quoted(backupPath), reason,
                 several ? QStringLiteral("drawings were") : QStringLiteral("drawing was"));
    };
    texts.NotOpened = [several](const QString& path, const QString& reason) {
        return CouldNotOpenText(path, reason) + (several ? QStringLiteral(" The drawings were not added.")
                                                         : QStringLiteral(" The drawing was not added."));
    };
    // Used when the drawings are already stored, so unlike the texts above it must not say that
    // nothing was added.
    texts.BackupNotPlaced = several ? QStringLiteral("The drawings were stored, but the backup copy")
                                    : QStringLiteral("The drawing was stored, but the backup copy");
    return texts;
}

// One append as a unit of guarded work. It holds the game and a given list by reference or
// pointer, so both must outlive it; the chooser is copied.
class Append : public GuardedWork {
public:
    Append(const GameDefinition& game, const DrawingChooser& choose) : game_(game), choose_(choose) {}
    Append(const GameDefinition& game, const QList<Drawing>& given) : game_(game), given_(&given) {}

    StepResult Prepare(QSqlDatabase& db) override {
        if (given_) {
            // Assigned, not added to, so a repeated Prepare starts again from the full list.
            drawings_ = *given_;
            return PrepareInsert(db);
        }
        // Chosen against the store as the lock holds it.
        QSqlQuery select(db);
        select.setForwardOnly(true);
        if (!select.prepare(SelectText(game_) + QStringLiteral(" ORDER BY rowid")))
            return FromSql(select.lastError());
        // Collect finishes the select before it returns, so no read is left open when the insert
        // runs.
        const StoreResult<QList<Drawing>> stored =
            Collect(game_, select, QStringLiteral("it could not be read"));
        if (!stored.Ok()) {
            QString reason = stored.Error;
            // Collect ends its message with a full stop and CouldNot puts its own after the
            // reason; without the chop the text would show two.
            reason.chop(reason.endsWith(QLatin1Char('.')) ? 1 : 0);
            return StepFailure{reason};
        }
        drawings_ = choose_(*stored.Value);
        return PrepareInsert(db);
    }

    StepResult Write() override {
        for (qsizetype n = 0; n < drawings_.size(); ++n) {
            // Values are bound by position, so InsertText must name its columns in the order
            // RowValues gives them.
            const QVariantList values = RowValues(game_, drawings_[n]);
            for (qsizetype i = 0; i < values.size(); ++i)
                insert_->bindValue(int(i), values[i]);
            if (!insert_->exec()) {
                const QSqlError refused = insert_->lastError();
                // A busy store is passed on as the SQL error it is, not as a fault of one drawing,
                // and for a single drawing a position would say nothing. Otherwise the third of 40
                // is reported as "drawing 3 of 40" with the reason.
                if (IsBusy(refused) || drawings_.size() == 1)
                    return FromSql(refused);
                // Which one of a long list the store refused, so that it can be found and mended.
                return StepFailure{QStringLiteral("drawing %1 of %2: %3")
                                       .arg(n + 1)
                                       .arg(drawings_.size())
                                       .arg(Reason(refused))};
            }
        }
        return {};
    }

    // Says something only after Prepare, since the list is empty until then; afterwards true means
    // that the chooser picked none or the given list was empty.
    bool NothingToWrite() const override { return drawings_.isEmpty(); }

    void Finish() override {
        // There is no statement yet when Prepare failed while reading the stored rows.
        if (insert_)
            insert_->finish();
    }

private:
    StepResult PrepareInsert(QSqlDatabase& db) {
        // Built here because the query needs the connection, which is first known in Prepare;
        // emplace also drops a statement left from an earlier Prepare.
        insert_.emplace(db);
        if (!insert_->prepare(InsertText(game_)))
            return FromSql(insert_->lastError());
        return {};
    }

    const GameDefinition& game_;
    DrawingChooser choose_;
    // Null means that `choose_` decides what is appended.
    const QList<Drawing>* given_ = nullptr;
    QList<Drawing> drawings_;
    std::optional<QSqlQuery> insert_;
};
} // namespace

StoreResult<StoreDone> AppendDrawings(const WriteTarget& target, const QList<Drawing>& drawings) {
    Append append(target.Game, drawings);
    return GuardedWrite(target, AppendTexts(drawings.size() > 1), append);
}

StoreResult<StoreDone> AppendChosenDrawings(const WriteTarget& target, const DrawingChooser& choose,
                                            bool several) {
    Append append(target.Game, choose);
    // The caller supplies `several` because the number of drawings is not known until the chooser
    // has run, after the texts are made.
    return GuardedWrite(target, AppendTexts(several), append);
}

} // namespace numora
