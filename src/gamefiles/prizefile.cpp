#include "gamefiles/prizefile.h"

#include "prizes/odds.h"

#include <QRegularExpression>

#include <algorithm>

namespace numora::gamefile {

namespace {

// No prize or price of a draw game comes near ten billion dollars; a figure beyond it is a typing
// slip.
constexpr qint64 MostDollars = 10'000'000'000;

const QString AmountHint = QStringLiteral("write whole dollars (1000000) or text with cents (\"291.50\")");

// An amount of money as the file writes it: whole dollars as a number, or text with cents and
// perhaps a dollar sign and grouping ("$1,000,000", "0.50"). A floating-point number is refused:
// its cents would not be exact.
std::variant<std::optional<qint64>, Failure> Money(const toml::node& node, std::string_view key) {
    if (node.is_integer()) {
        const int64_t dollars = *node.value<int64_t>();
        if (dollars < 0 || dollars > MostDollars)
            return Failure{LineOf(&node), QStringLiteral("%1: %2").arg(Spelled(key, node), AmountHint)};
        return std::optional<qint64>{qint64(dollars) * 100};
    }
    if (auto text = node.value<std::string>()) {
        static const QRegularExpression shape(
            QStringLiteral("^\\$?\\s*(\\d{1,3}(?:,\\d{3})+|\\d+)(?:\\.(\\d\\d))?$"));
        const QRegularExpressionMatch match = shape.match(Q(*text).trimmed());
        if (!match.hasMatch())
            return std::optional<qint64>{};
        bool ok = false;
        const qint64 dollars = match.captured(1).remove(QLatin1Char(',')).toLongLong(&ok);
        if (!ok || dollars > MostDollars)
            return Failure{LineOf(&node), QStringLiteral("%1: %2").arg(Spelled(key, node), AmountHint)};
        return std::optional<qint64>{dollars * 100 + match.captured(2).toLongLong()};
    }
    return Failure{LineOf(&node), QStringLiteral("%1: %2").arg(Spelled(key, node), AmountHint)};
}

// "5 and the bonus", "4 without the bonus", "3" in a game without one: how the messages name a tier.
QString TierText(const PrizeTier& tier, const GamePeriod& period) {
    if (period.BonusMax == 0)
        return QString::number(tier.Matched);
    return QStringLiteral("%1 %2 the bonus").arg(tier.Matched).arg(tier.Bonus ? "and" : "without");
}

// The prize of a tier: an amount, or "unknown" where no published figure was found; the ball games
// may also mark it "jackpot" or "shared".
std::optional<Failure> ReadPrize(const Table& t, PrizeTier& tier, const QString& tierText, bool marks) {
    const toml::node* prize = t.Node("prize");
    const QString choices =
        marks ? QStringLiteral("\"jackpot\", \"shared\" or \"unknown\"") : QStringLiteral("\"unknown\"");
    if (!prize)
        return Failure{t.TableLine(),
                       QStringLiteral("prizes: the tier of %1 has no prize: write an amount, or %2")
                           .arg(tierText, choices)};
    static const QList<std::pair<QString, PrizeKind>> words{{QStringLiteral("jackpot"), PrizeKind::Jackpot},
                                                            {QStringLiteral("shared"), PrizeKind::Shared},
                                                            {QStringLiteral("unknown"), PrizeKind::Unknown}};
    if (auto text = prize->value<std::string>()) {
        for (const auto& [word, kind] : words) {
            if (Q(*text).trimmed().compare(word, Qt::CaseInsensitive) != 0)
                continue;
            if (!marks && kind != PrizeKind::Unknown)
                return Failure{LineOf(prize),
                               QStringLiteral("%1: a digit game's prizes are set amounts or \"unknown\"")
                                   .arg(Spelled("prize", *prize))};
            tier.Kind = kind;
            return std::nullopt;
        }
    }
    std::optional<qint64> cents;
    NUMORA_TAKE(cents, Money(*prize, "prize"));
    if (!cents)
        return Failure{LineOf(prize), QStringLiteral("%1: write an amount (1000000 or \"291.50\") or %2")
                                          .arg(Spelled("prize", *prize), choices)};
    if (*cents == 0)
        return Failure{LineOf(prize), QStringLiteral("%1: a tier that wins nothing is left out of the table")
                                          .arg(Spelled("prize", *prize))};
    tier.Kind = PrizeKind::Fixed;
    tier.AmountCents = *cents;
    return std::nullopt;
}

std::variant<PrizeTier, Failure> ReadTier(const toml::node& item, const GamePeriod& period) {
    const toml::table* fields = item.as_table();
    if (!fields)
        return Failure{
            LineOf(&item),
            QStringLiteral("prizes: write each tier as { matched = 5, bonus = true, prize = 1000000 }")};
    const Table t(*fields, {"matched", "bonus", "prize", "note"});
    if (auto unknown = t.UnknownKey())
        return *unknown;
    PrizeTier tier;
    std::optional<int> matched;
    NUMORA_TAKE(matched, t.Number("matched"));
    if (!matched)
        return Failure{
            t.TableLine(),
            QStringLiteral("prizes: each tier names how many main numbers it matches (matched = 5)")};
    if (*matched < 0 || *matched > period.BallCount)
        return Failure{t.Line("matched"),
                       QStringLiteral("matched = %1: a tier matches 0 to %2 numbers in period \"%3\"")
                           .arg(*matched)
                           .arg(period.BallCount)
                           .arg(period.Name)};
    tier.Matched = *matched;
    std::optional<bool> bonus;
    NUMORA_TAKE(bonus, t.Flag("bonus"));
    if (bonus.value_or(false) && period.BonusMax == 0)
        return Failure{t.Line("bonus"),
                       QStringLiteral("bonus = true: period \"%1\" draws no bonus number").arg(period.Name)};
    tier.Bonus = bonus.value_or(false);
    std::optional<QString> note;
    NUMORA_TAKE(note, t.Text("note"));
    tier.Note = note.value_or(QString());

    if (auto failure = ReadPrize(t, tier, TierText(tier, period), true))
        return *failure;
    return tier;
}

// "a straight", "a box of 6 ways", "a straight/box of 6 ways won in another order".
QString DigitTierText(const PrizeTier& tier) {
    switch (tier.Play) {
    case DigitPlay::Straight:
        return QStringLiteral("a straight");
    case DigitPlay::Box:
        return QStringLiteral("a box of %1 ways").arg(tier.Ways);
    case DigitPlay::StraightBox:
        return QStringLiteral("a straight/box of %1 ways won %2")
            .arg(tier.Ways)
            .arg(tier.Hit == DigitHit::Exact ? QStringLiteral("straight")
                                             : QStringLiteral("in another order"));
    }
    return {};
}

// A digit game's tier: the play, for a box the orders its digits can be drawn in (6 for 123), for
// a straight/box also how it was won, and the prize.
std::variant<PrizeTier, Failure> ReadDigitTier(const toml::node& item, const GamePeriod& period) {
    const toml::table* fields = item.as_table();
    if (!fields)
        return Failure{LineOf(&item),
                       QStringLiteral("prizes: write each tier as { play = \"straight\", prize = 500 }")};
    const Table t(*fields, {"play", "ways", "hit", "prize", "note"});
    if (auto unknown = t.UnknownKey())
        return *unknown;
    PrizeTier tier;
    std::optional<QString> play;
    NUMORA_TAKE(play, t.Text("play"));
    static const QList<std::pair<QString, DigitPlay>> plays{
        {QStringLiteral("straight"), DigitPlay::Straight},
        {QStringLiteral("box"), DigitPlay::Box},
        {QStringLiteral("straight/box"), DigitPlay::StraightBox}};
    const auto found = std::find_if(plays.begin(), plays.end(), [&](const auto& known) {
        return play && play->trimmed().compare(known.first, Qt::CaseInsensitive) == 0;
    });
    if (found == plays.end())
        return Failure{play ? t.Line("play") : t.TableLine(),
                       QStringLiteral("prizes: each tier names its play: play = \"straight\", \"box\" or "
                                      "\"straight/box\"")};
    tier.Play = found->second;
    std::optional<int> ways;
    NUMORA_TAKE(ways, t.Number("ways"));
    std::optional<QString> hit;
    NUMORA_TAKE(hit, t.Text("hit"));
    if (tier.Play == DigitPlay::Straight) {
        if (ways || hit)
            return Failure{t.Line(ways ? "ways" : "hit"),
                           QStringLiteral("%1: a straight wins in the exact order only; leave it out")
                               .arg(QLatin1String(ways ? "ways" : "hit"))};
    } else {
        QList<int> known = DigitWaysOf(period.BallCount);
        known.removeAll(1); // a number of one digit repeated has no other order to box
        std::sort(known.begin(), known.end());
        if (!ways || !known.contains(*ways)) {
            QStringList texts;
            for (const int w : known)
                texts << QString::number(w);
            const QString last = texts.takeLast();
            const QString counts =
                texts.isEmpty() ? last : texts.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
            return Failure{ways ? t.Line("ways") : t.TableLine(),
                           QStringLiteral("ways: a box of %1 digits is won in %2 orders (ways = 6 for 123)")
                               .arg(period.BallCount)
                               .arg(counts)};
        }
        tier.Ways = *ways;
        if (tier.Play == DigitPlay::Box && hit)
            return Failure{t.Line("hit"), QStringLiteral("hit: a box wins in any order; leave it out")};
        if (tier.Play == DigitPlay::StraightBox) {
            if (!hit || (*hit != QLatin1String("straight") && *hit != QLatin1String("box")))
                return Failure{
                    hit ? t.Line("hit") : t.TableLine(),
                    QStringLiteral("hit: a straight/box tier is won straight (hit = \"straight\") or in "
                                   "another order (hit = \"box\")")};
            tier.Hit = *hit == QLatin1String("straight") ? DigitHit::Exact : DigitHit::OtherOrder;
        }
    }
    std::optional<QString> note;
    NUMORA_TAKE(note, t.Text("note"));
    tier.Note = note.value_or(QString());
    if (auto failure = ReadPrize(t, tier, DigitTierText(tier), false))
        return *failure;
    return tier;
}

std::variant<QList<PrizeSource>, Failure> ReadSources(const Table& table) {
    const toml::node* node = table.Node("prize_sources");
    QList<PrizeSource> sources;
    const toml::array* array = node ? node->as_array() : nullptr;
    if (node && (!array || !array->is_array_of_tables()))
        return Failure{LineOf(node), QStringLiteral("prize_sources: write each source as { title = \"...\", "
                                                    "date = 2017-10-31 }")};
    if (array) {
        for (const toml::node& item : *array) {
            const Table s(*item.as_table(), {"title", "date"});
            if (auto unknown = s.UnknownKey())
                return *unknown;
            std::optional<QString> title;
            NUMORA_TAKE(title, s.Text("title"));
            std::optional<QDate> date;
            NUMORA_TAKE(date, s.Date("date"));
            if (!title || title->isEmpty())
                return Failure{s.TableLine(),
                               QStringLiteral("prize_sources: each source has a title (a document's title)")};
            sources << PrizeSource{*title, date.value_or(QDate())};
        }
    }
    return sources;
}

} // namespace

const std::set<std::string>& PrizeKeys() {
    static const std::set<std::string> keys{"price", "prizes", "prize_sources", "prize_note"};
    return keys;
}

bool HasPrizes(const Table& table) {
    return std::any_of(PrizeKeys().begin(), PrizeKeys().end(),
                       [&](const std::string& key) { return table.Node(key.c_str()) != nullptr; });
}

const char* FirstPrizeKey(const Table& table) {
    for (const char* key : {"price", "prizes", "prize_sources", "prize_note"})
        if (table.Node(key))
            return key;
    return "price";
}

std::variant<PrizeTable, Failure> ReadPrizeTable(const Table& table, const GamePeriod& period,
                                                 GameFamily family) {
    const bool digits = family == GameFamily::DigitGame;
    PrizeTable prizes;
    if (!HasPrizes(table))
        return prizes;
    const toml::node* price = table.Node("price");
    const toml::node* tiers = table.Node("prizes");
    if (!price && !tiers)
        return Failure{table.Line(FirstPrizeKey(table)),
                       QStringLiteral("%1: there is no price or prize for it to tell about")
                           .arg(QLatin1String(FirstPrizeKey(table)))};
    if (!price)
        return Failure{table.Line("prizes"),
                       QStringLiteral("prizes: the price of a play is missing (price = 2)")};
    std::optional<qint64> cents;
    NUMORA_TAKE(cents, Money(*price, "price"));
    if (!cents)
        return Failure{LineOf(price), QStringLiteral("%1: %2").arg(Spelled("price", *price), AmountHint)};
    if (*cents == 0)
        return Failure{LineOf(price), QStringLiteral("price = 0: a play costs more than nothing")};
    prizes.TicketPriceCents = *cents;

    if (tiers) {
        const toml::array* array = tiers->as_array();
        if (!array)
            return Failure{LineOf(tiers),
                           digits ? QStringLiteral("prizes: write a list of tiers in brackets, "
                                                   "[{ play = \"straight\", prize = 500 }]")
                                  : QStringLiteral("prizes: write a list of tiers in brackets, "
                                                   "[{ matched = 5, bonus = true, prize = \"jackpot\" }]")};
        for (const toml::node& item : *array) {
            PrizeTier tier;
            NUMORA_TAKE(tier, digits ? ReadDigitTier(item, period) : ReadTier(item, period));
            const int line = LineOf(&item);
            if (digits) {
                for (const PrizeTier& earlier : prizes.Tiers)
                    if (earlier.Play == tier.Play && earlier.Ways == tier.Ways && earlier.Hit == tier.Hit)
                        return Failure{
                            line,
                            QStringLiteral("prizes: the tier of %1 is named twice").arg(DigitTierText(tier))};
                prizes.Tiers << tier;
                continue;
            }
            for (const PrizeTier& earlier : prizes.Tiers) {
                if (earlier.Matched == tier.Matched && earlier.Bonus == tier.Bonus)
                    return Failure{
                        line,
                        QStringLiteral("prizes: the tier of %1 is named twice").arg(TierText(tier, period))};
                if (earlier.Kind == PrizeKind::Jackpot && tier.Kind == PrizeKind::Jackpot)
                    return Failure{line, QStringLiteral("prizes: the tier of %1 is a second jackpot; a table "
                                                        "has one")
                                             .arg(TierText(tier, period))};
            }
            prizes.Tiers << tier;
        }
    }

    NUMORA_TAKE(prizes.Sources, ReadSources(table));
    if (prizes.Sources.isEmpty())
        return Failure{table.Line(tiers ? "prizes" : "price"),
                       QStringLiteral("prizes: name where the figures come from, prize_sources = "
                                      "[{ title = \"...\", date = 2017-10-31 }]")};
    std::optional<QString> note;
    NUMORA_TAKE(note, table.Text("prize_note"));
    prizes.Note = note.value_or(QString());
    return prizes;
}

} // namespace numora::gamefile
