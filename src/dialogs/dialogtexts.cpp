/*
 * Builds the wording and a few display settings of the entry and search dialogs, one set per game.
 * Small helpers fill in what the ball games or the digit games share, and MakeEntry and MakeSearch
 * add or override what differs for one game. EntryTextsFor and SearchTextsFor return references
 * into tables that Lookup builds at the first call and keeps until the program ends, so a dialog
 * can hold on to them. CheckEntry and ConfirmationText read the messages and sentence templates
 * made here, so list order and {field} names must match what they look for.
 */
#include "dialogs/dialogtexts.h"

namespace numora {

namespace {

// Captions count from 1 while the list counts from 0: for a count of 3, "Ball 3" sits at index 2.
// A count of 0 gives an empty list.
QStringList BallCaptions(int count) {
    QStringList captions;
    for (int i = 1; i <= count; ++i)
        captions << QStringLiteral("Ball %1").arg(i);
    return captions;
}

QStringList Repeated(const QString& text, int count) {
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << text;
    return list;
}

// ConfirmationText puts NumberSeparator between the balls, so boxes 5, 12 and 30 read 5-12-30.
EntryDialogTexts BallEntry() {
    EntryDialogTexts t;
    t.Caption = QStringLiteral("Enter Drawing Results");
    t.Label1 = QStringLiteral("Click on date of drawing below");
    t.NumberSeparator = QStringLiteral("-");
    t.BoxFontFamily = QStringLiteral("Arial");
    return t;
}

// One count sizes both the captions and the messages, so the two lists stay equally long. The
// labels and the midday caption are worded differently in the two digit games, so MakeEntry fills
// them in.
EntryDialogTexts DigitEntry(int count) {
    EntryDialogTexts t;
    t.Caption = QStringLiteral("Enter Drawing Results");
    t.BoxCaptions = BallCaptions(count);
    t.EveningCaption = QStringLiteral("Evening");
    t.BoxMessages = Repeated(QStringLiteral("Only Numbers from 0 - 9 are allowed!"), count);
    // ConfirmationText fills the names in braces. It knows numbers, bonus, instance and date;
    // another name would stay in the sentence, braces included.
    t.ConfirmSentence = QStringLiteral("The {instance} drawing of {numbers} for {date} has been added");
    t.BoxFontFamily = QStringLiteral("Arial");
    return t;
}

EntryDialogTexts MakeEntry(ProgramId program) {
    switch (program) {
    case ProgramId::Bonusball: {
        EntryDialogTexts t = BallEntry();
        t.Caption = QStringLiteral("Enter Drawing Results - PowerBall");
        t.Label2 = QStringLiteral("Enter Winning PowerBall Numbers below");
        // The bonus caption goes last because CheckEntry and MakeDrawing look for the bonus number
        // in the box right after the balls.
        t.BoxCaptions = BallCaptions(5) << QStringLiteral("PB");
        t.WrongWeekdayMessage = QStringLiteral("You chose a date that wasn't a Wednesday or a Saturday\r\n"
                                               "      Please Click on the correct date in the calendar");
        // CheckEntry picks the message by the ball's index, so ball 1's message must come first.
        // The limits here are wording only: the check uses the game's NumberMin, NumberMax and
        // BonusMax, so a new range has to be changed in both places.
        for (int i = 1; i <= 4; ++i)
            t.BoxMessages << QStringLiteral("Ball # %1:  Only Numbers from 1 - 53 are allowed!").arg(i);
        t.BoxMessages << QStringLiteral("Ball # 5: Only Numbers from 1 - 53 are allowed!");
        t.BonusMessage = QStringLiteral("PowerBall: Only PowerBall Numbers from 1 - 42 are allowed!");
        t.ConfirmSentence = QStringLiteral("The drawing of {numbers} PB-{bonus}  for {date} has been added");
        // Its History button comes back on only through its own history commands.
        t.EnablesHistory = false;
        return t;
    }
    case ProgramId::Fourdigit: {
        EntryDialogTexts t = DigitEntry(4);
        t.Label1 = QStringLiteral("Click on date of drawing below");
        t.Label2 = QStringLiteral("Enter Winning Numbers Below");
        t.Label6AtOpening = QStringLiteral("Click date above");
        t.MiddayCaption = QStringLiteral("Mid-Day");
        return t;
    }
    case ProgramId::Threedigit: {
        EntryDialogTexts t = DigitEntry(3);
        t.Label1 = QStringLiteral("Click date of drawing below");
        t.Label2 = QStringLiteral("Enter Winning Numbers below");
        t.Label6AtOpening = QStringLiteral("Click Date Above");
        t.MiddayCaption = QStringLiteral("Mid - Day");
        t.BoxFontPoints = 21.75;
        t.BoxFontBold = false;
        return t;
    }
    case ProgramId::Sixball: {
        EntryDialogTexts t = BallEntry();
        t.Label2 = QStringLiteral("Enter Winning CT Lotto Numbers below");
        t.BoxCaptions = BallCaptions(6);
        t.WrongWeekdayMessage = QStringLiteral("You chose a date that wasn't a Tuesday or a Friday\r\n"
                                               "  Please Click on the correct date in the Calendar");
        t.BoxMessages = Repeated(QStringLiteral("Only Numbers from 1 - 44 are allowed!"), 6);
        t.ConfirmSentence = QStringLiteral("The drawing of {numbers} for {date} has been added");
        return t;
    }
    case ProgramId::Fiveball: {
        EntryDialogTexts t = BallEntry();
        t.Label2 = QStringLiteral("Enter Winning Cash 5 Numbers below");
        t.BoxCaptions = BallCaptions(5);
        for (int i = 1; i <= 5; ++i)
            t.BoxMessages << QStringLiteral("Ball %1 Error: Only Numbers from 1 - 35 are allowed!").arg(i);
        t.ConfirmSentence = QStringLiteral("The drawing of: {numbers} for {date} has been added");
        return t;
    }
    }
    return {};
}

SearchDialogTexts BallSearch(const QString& label2, const QString& note, int boxes) {
    SearchDialogTexts t;
    t.Caption = QStringLiteral("Search History for Winners by Date");
    t.Label1 = QStringLiteral("Click on date to search");
    t.Label2AtOpening = label2;
    t.Label2FoundPrefix = QStringLiteral("Here are the Winning Numbers for:  ");
    t.CalendarNote = note;
    t.CalendarNoteName = QStringLiteral("Label9");
    // The captions are blank, but the list still has one entry per box. Bonusball then appends
    // "PB" after five blanks, which puts it at index 5, the bonus box.
    t.BoxCaptions = Repeated(QString(), boxes);
    return t;
}

SearchDialogTexts DigitSearch(int count) {
    SearchDialogTexts t;
    t.Caption = QStringLiteral("Search for winning results by date");
    t.Label1 = QStringLiteral("Click date to Search");
    t.Label2AtOpening = QStringLiteral("Winning Numbers below");
    t.Label2FoundPrefix = QStringLiteral("Winning Numbers for:  ");
    t.Label6AtOpening = QStringLiteral("Click Date Above");
    t.CalendarNote = QStringLiteral("Drawings Held Daily");
    t.CalendarNoteName = QStringLiteral("Label10");
    t.BoxCaptions = BallCaptions(count);
    t.MiddayCaption = QStringLiteral("Mid - Day");
    t.EveningCaption = QStringLiteral("Evening");
    return t;
}

SearchDialogTexts MakeSearch(ProgramId program) {
    switch (program) {
    case ProgramId::Bonusball: {
        SearchDialogTexts t = BallSearch(QStringLiteral("Here are the Winning PowerBall Numbers"),
                                         QStringLiteral("Drawings held on Wed and Sat"), 5);
        t.BoxCaptions << QStringLiteral("PB");
        return t;
    }
    case ProgramId::Fourdigit: {
        SearchDialogTexts t = DigitSearch(4);
        // Apart from the number of boxes, these two icons are all that sets this game's search
        // texts apart from Threedigit's.
        t.FutureDateIcon = MessageIcon::Warning;
        t.NoChoiceIcon = MessageIcon::Information;
        return t;
    }
    case ProgramId::Threedigit:
        return DigitSearch(3);
    case ProgramId::Sixball: {
        SearchDialogTexts t = BallSearch(QStringLiteral("Here are the Winning Lotto Numbers below"),
                                         QStringLiteral("Drawings held on Tues and Fri"), 6);
        t.WrongWeekdayIcon = MessageIcon::Information;
        t.LogoFramed = true;
        return t;
    }
    case ProgramId::Fiveball: {
        SearchDialogTexts t = BallSearch(QStringLiteral("Here are the Winning Cash 5 Numbers below"),
                                         QStringLiteral("Drawings held Daily"), 5);
        t.FutureDateIcon = MessageIcon::Information;
        // Makes SearchResultsDialog empty the boxes at each accepted date, even when the date
        // already on show is clicked again.
        t.EmptiesBoxesOnDateClick = true;
        t.LogoFramed = true;
        return t;
    }
    }
    return {};
}

// Each pair of text type and maker gets its own table, filled once at the first call. The index is
// the enumerator's number, so the entries must stand in the enum's order. A game added to the enum
// needs its entry at the matching place, or a game gets another one's texts or the index runs past
// the end.
template <class Texts, class Make> const Texts& Lookup(ProgramId program, Make make) {
    static const Texts all[] = {make(ProgramId::Bonusball), make(ProgramId::Fourdigit),
                                make(ProgramId::Threedigit), make(ProgramId::Sixball),
                                make(ProgramId::Fiveball)};
    return all[static_cast<int>(program)];
}

} // namespace

const EntryDialogTexts& EntryTextsFor(ProgramId program) {
    return Lookup<EntryDialogTexts>(program, MakeEntry);
}

const SearchDialogTexts& SearchTextsFor(ProgramId program) {
    return Lookup<SearchDialogTexts>(program, MakeSearch);
}

} // namespace numora
