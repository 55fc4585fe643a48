/*
 * Checks both directions of the letter marking: a list of texts and the letters already taken go
 * into WithMnemonics, and MnemonicOf reads the marked letter back out of one text. Each test is
 * fed by the slot of the same name ending in _data, which Qt Test runs first; the test then runs
 * once per row.
 */
#include "core/mnemonics.h"

#include <QTest>

using namespace numora;

class MnemonicsTests : public QObject {
    Q_OBJECT

private slots:
    void withMnemonics_data() {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("taken");
        QTest::addColumn<QStringList>("marked");
        QTest::newRow("initials first")
            << QStringList{"File", "Search", "Help"} << "" << QStringList{"&File", "&Search", "&Help"};
        // Exit finds its E taken by Export, which had it first; the next free letter is x.
        QTest::newRow("a later word's initial, then any letter")
            << QStringList{"Print...", "Export History...", "Exit", "Paste Drawings"} << ""
            << QStringList{"&Print...", "&Export History...", "E&xit", "Paste &Drawings"};
        QTest::newRow("a mark already given is kept and reserved")
            << QStringList{"File", "&View", "Various"} << "" << QStringList{"&File", "&View", "V&arious"};
        // F and H are both taken, so each text falls back to its second letter.
        QTest::newRow("letters of the window's buttons are taken")
            << QStringList{"File", "Help"} << "fh" << QStringList{"F&ile", "H&elp"};
        // The first text takes a and the second takes b, so nothing is left for the third and it
        // comes back unmarked.
        QTest::newRow("no free letter left")
            << QStringList{"ab", "ba", "a"} << "" << QStringList{"&ab", "&ba", "a"};
        QTest::newRow("a plain ampersand is no mark")
            << QStringList{"Save && Close"} << "s" << QStringList{"Save && &Close"};
    }
    void withMnemonics() {
        QFETCH(QStringList, texts);
        QFETCH(QString, taken);
        QFETCH(QStringList, marked);
        const QStringList given = WithMnemonics(texts, taken);
        QCOMPARE(given, marked);
        // Marking may add an ampersand but must not alter the words. Both sides are stripped
        // because a given text such as "&View" can hold a mark already.
        for (qsizetype i = 0; i < given.size(); ++i)
            QCOMPARE(WithoutMnemonic(given[i]), WithoutMnemonic(texts[i]));
    }

    void mnemonicOf_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("letter");
        QTest::newRow("first") << "&File"
                               << "f";
        QTest::newRow("inside") << "E&xit"
                                << "x";
        QTest::newRow("none") << "Exit"
                              << "";
        QTest::newRow("escaped ampersand") << "A && B"
                                           << "";
        QTest::newRow("after an escaped one") << "A && &B"
                                              << "b";
    }
    void mnemonicOf() {
        QFETCH(QString, text);
        QFETCH(QString, letter);
        const QChar found = MnemonicOf(text);
        // A null QChar means no mark. Turned straight into a QString it would be one character
        // long and would not equal the empty text in the table.
        QCOMPARE(found.isNull() ? QString() : QString(found), letter);
    }
};

QTEST_GUILESS_MAIN(MnemonicsTests)
#include "tst_mnemonics.moc"
