/*
 * Corrects or deletes one stored drawing, found by its full contents rather than by a remembered
 * row number. ReplaceDrawing and RemoveDrawing both go through ChangeDrawing, which hands
 * GuardedWrite a Change and the messages that fit it. Change works in order: Prepare finds the
 * rowid and prepares the statement, Write runs it on that rowid, and Finish releases both queries.
 * The SQL texts and the bound values must follow the column order of GameColumns.
 */
#include "store/storecorrect.h"

#include "core/dates.h"
#include "store/rowdecoding.h"
#include "store/storeschema.h"
#include "store/storetexts.h"

#include <QSqlQuery>
#include <QVariant>

#include <optional>

namespace numora {

namespace {
// The drawing as the player knows it: its date and, in the digit games, which drawing of the day.
QString Named(const Drawing& drawing) {
    const QString date = DateText(drawing.GameDate);
    return drawing.Instance.isEmpty() ? QStringLiteral("The drawing of %1").arg(date)
                                      : QStringLiteral("The %1 drawing of %2").arg(drawing.Instance, date);
}

// The lambda keeps a reference to `stored`, so the texts must not outlive the drawing they name.
WriteTexts ChangeTexts(const Drawing& stored, bool corrected) {
    WriteTexts texts;
    texts.CouldNot = [&stored, corrected](const QString& path, const QString& reason) {
        return QStringLiteral("%1 could not be %2 in %3: %4. Nothing was changed.")
            .arg(Named(stored), corrected ? QStringLiteral("corrected") : QStringLiteral("deleted"),
                 Quoted(path), reason);
    };
    texts.NoBackup = [](const QString& backupPath, const QString& reason) {
        return QStringLiteral("The backup copy %1 could not be made (%2), so nothing was changed.")
            .arg(Quoted(backupPath), reason);
    };
    texts.NotOpened = texts.CouldNot;
    texts.BackupNotPlaced = corrected ? QStringLiteral("The drawing was corrected, but the backup copy")
                                      : QStringLiteral("The drawing was deleted, but the backup copy");
    return texts;
}

// Every one of the game's columns equal to the stored drawing's value, an empty value matching
// only an empty cell. Only column names from the game's definition go into the text.
QString MatchText(const GameDefinition& game) {
    // IS rather than =, because = against NULL is never true in SQL and a row with an empty cell
    // would not be found.
    QStringList terms;
    for (const QString& column : GameColumns(game))
        terms << QStringLiteral("%1 IS ?").arg(column);
    // Identical copies (the same drawing entered twice) are interchangeable; the one entered last
    // is the one changed, so the drawing keeps its first place in stored order.
    return QStringLiteral("SELECT rowid FROM GameData WHERE ") + terms.join(QStringLiteral(" AND ")) +
           QStringLiteral(" ORDER BY rowid DESC LIMIT 1");
}

// The rowid is the last placeholder, after one for each column. A digit game with three balls and
// no bonus ball has six columns, at positions 0 to 5, and the rowid at 6.
QString UpdateText(const GameDefinition& game) {
    QStringList sets;
    for (const QString& column : GameColumns(game))
        sets << QStringLiteral("%1 = ?").arg(column);
    return QStringLiteral("UPDATE GameData SET ") + sets.join(QStringLiteral(", ")) +
           QStringLiteral(" WHERE rowid = ?");
}

// Binds by position, counting from 0, so the values must stand in the order of the question marks.
void BindAll(QSqlQuery& query, const QVariantList& values) {
    for (qsizetype i = 0; i < values.size(); ++i)
        query.bindValue(int(i), values[i]);
}

// Finds the row that holds the stored drawing, then updates or deletes it.
class Change : public GuardedWork {
public:
    Change(const GameDefinition& game, const Drawing& stored, std::optional<Drawing> corrected)
        : game_(game), stored_(stored), corrected_(std::move(corrected)) {}

    // Starts afresh on each call, with new queries and an emptied rows_, so nothing from an
    // earlier attempt is carried over.
    StepResult Prepare(QSqlDatabase& db) override {
        find_.emplace(db);
        write_.emplace(db);
        QSqlQuery& find = *find_;
        find.setForwardOnly(true);
        if (!find.prepare(MatchText(game_)))
            return FromSql(find.lastError());
        BindAll(find, RowValues(game_, stored_));
        if (!find.exec())
            return FromSql(find.lastError());
        rows_.clear();
        while (find.next())
            rows_ << find.value(0).toLongLong();
        // next() returns false at the end of the rows and on an error alike. This check keeps a
        // failed read from being reported as a drawing that is no longer there.
        if (find.lastError().type() != QSqlError::NoError)
            return FromSql(find.lastError());
        // Ends the read before the row is changed, so the open SELECT does not hold on to its
        // lock.
        find.finish();
        if (rows_.isEmpty())
            return StepFailure{
                QStringLiteral("the history no longer holds it as it was shown; search for it again")};
        const bool prepared = corrected_
                                  ? write_->prepare(UpdateText(game_))
                                  : write_->prepare(QStringLiteral("DELETE FROM GameData WHERE rowid = ?"));
        if (!prepared)
            return FromSql(write_->lastError());
        return {};
    }

    // Needs a Prepare that succeeded, since rows_ must hold a rowid. For a deletion the rowid is
    // the only value; for a correction it follows the new column values.
    StepResult Write() override {
        QVariantList values = corrected_ ? RowValues(game_, *corrected_) : QVariantList();
        values << rows_.first();
        BindAll(*write_, values);
        if (!write_->exec())
            return FromSql(write_->lastError());
        // An UPDATE or DELETE that matches no row succeeds in SQL, so the count is what shows that
        // the row was really changed.
        if (write_->numRowsAffected() != 1)
            return StepFailure{QStringLiteral("the row could not be changed")};
        return {};
    }

    // Either query may not exist yet if Prepare never ran, hence the tests.
    void Finish() override {
        if (find_)
            find_->finish();
        if (write_)
            write_->finish();
    }

private:
    // References, not copies: the game and the stored drawing must outlive this object, which
    // ChangeDrawing keeps only for its own call.
    const GameDefinition& game_;
    const Drawing& stored_;
    std::optional<Drawing> corrected_; // none: the row is deleted
    // Optional because a query needs its database, which arrives only with Prepare.
    std::optional<QSqlQuery> find_, write_;
    QList<qlonglong> rows_;
};

StoreResult<StoreDone> ChangeDrawing(const WriteTarget& target, const Drawing& stored,
                                     std::optional<Drawing> corrected) {
    // Noted before the move, so that the texts do not depend on a moved-from value.
    const bool correcting = corrected.has_value();
    Change change(target.Game, stored, std::move(corrected));
    return GuardedWrite(target, ChangeTexts(stored, correcting), change);
}
} // namespace

StoreResult<StoreDone> ReplaceDrawing(const WriteTarget& target, const Drawing& stored,
                                      const Drawing& corrected) {
    return ChangeDrawing(target, stored, corrected);
}

StoreResult<StoreDone> RemoveDrawing(const WriteTarget& target, const Drawing& stored) {
    // No corrected drawing is what makes Change delete the row.
    return ChangeDrawing(target, stored, std::nullopt);
}

} // namespace numora
