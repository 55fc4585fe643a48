/*
 * Reads, strips and hands out the "&" marks that tie a text to an Alt letter. MarkAt tells a mark
 * from an escaped "&&", and the public functions all rest on it, so they agree on which texts have
 * one.
 */
#include "core/mnemonics.h"

namespace numora {

namespace {
// Where the mark stands: the index of the "&" before the letter, or -1.
qsizetype MarkAt(const QString& text) {
    // Stops one short of the end because a mark needs a character after it; a single "&" at the
    // very end counts as none.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return i;
    }
    return -1;
}
} // namespace

QChar MnemonicOf(const QString& text) {
    const qsizetype at = MarkAt(text);
    return at < 0 ? QChar() : text[at + 1].toLower();
}

QString WithoutMnemonic(const QString& text) {
    QString plain = text;
    const qsizetype at = MarkAt(plain);
    // The mark goes first, while its index still fits the text: "&Save && Quit" becomes "Save &&
    // Quit", then "Save & Quit".
    if (at >= 0)
        plain.remove(at, 1);
    return plain.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

QStringList WithMnemonics(const QStringList& texts, const QString& taken) {
    QString used = taken.toLower();
    // Existing marks are collected before new ones are given, so an early text cannot take the
    // letter a later one already has.
    for (const QString& text : texts) {
        const QChar letter = MnemonicOf(text);
        if (!letter.isNull())
            used += letter;
    }
    QStringList marked;
    for (const QString& text : texts) {
        if (!MnemonicOf(text).isNull()) {
            marked << text;
            continue;
        }
        const auto free = [&](qsizetype i) {
            const QChar c = text[i];
            return c.isLetterOrNumber() && c != QLatin1Char('&') && !used.contains(c.toLower());
        };
        // With "File" and "Find" and nothing taken, File gets F; Find has its only initial used,
        // so the second loop picks the i and gives "F&ind".
        qsizetype chosen = -1;
        for (qsizetype i = 0; i < text.size() && chosen < 0; ++i) {
            const bool initial = i == 0 || !text[i - 1].isLetterOrNumber();
            if (initial && free(i))
                chosen = i;
        }
        for (qsizetype i = 0; i < text.size() && chosen < 0; ++i) {
            if (free(i))
                chosen = i;
        }
        if (chosen < 0) {
            marked << text;
            continue;
        }
        used += text[chosen].toLower();
        QString withMark = text;
        withMark.insert(chosen, QLatin1Char('&'));
        marked << withMark;
    }
    return marked;
}

} // namespace numora
