#include "gamefiles/tomltable.h"

namespace numora::gamefile {

int LineOf(const toml::node* node) {
    return node ? int(node->source().begin.line) : 0;
}

QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString Spelled(std::string_view key, const toml::node& node) {
    QString value;
    if (auto s = node.value<std::string>())
        value = QStringLiteral("\"%1\"").arg(Q(*s));
    else if (node.is_floating_point())
        value = QString::number(*node.value<double>());
    else if (auto i = node.value<int64_t>())
        value = QString::number(*i);
    else if (node.is_array())
        value = QStringLiteral("[...]");
    else if (node.is_table())
        value = QStringLiteral("{...}");
    else if (auto b = node.value<bool>())
        value = *b ? QStringLiteral("true") : QStringLiteral("false");
    else if (auto d = node.value<toml::date>())
        value = QDate(int(d->year), int(d->month), int(d->day)).toString(Qt::ISODate);
    else
        value = QStringLiteral("...");
    return QStringLiteral("%1 = %2").arg(Q(key), value);
}

std::optional<Failure> Table::UnknownKey() const {
    for (const auto& [key, node] : table_) {
        if (!known_.count(std::string(key.str())))
            return Failure{LineOf(&node),
                           QStringLiteral("%1: this is no key of a game file").arg(Spelled(key.str(), node))};
    }
    return std::nullopt;
}

std::variant<std::optional<QString>, Failure> Table::Text(const char* key) const {
    const toml::node* node = Node(key);
    if (!node)
        return std::optional<QString>{};
    if (auto s = node->value<std::string>())
        return std::optional<QString>{Q(*s).trimmed()};
    return Failure{LineOf(node), QStringLiteral("%1: write it as text in quotes").arg(Spelled(key, *node))};
}

std::variant<std::optional<int>, Failure> Table::Number(const char* key) const {
    const toml::node* node = Node(key);
    if (!node)
        return std::optional<int>{};
    if (auto i = node->value<int64_t>(); i && !node->is_floating_point() && *i >= -1000000 && *i <= 1000000)
        return std::optional<int>{int(*i)};
    return Failure{LineOf(node), QStringLiteral("%1: write it as a whole number").arg(Spelled(key, *node))};
}

std::variant<std::optional<bool>, Failure> Table::Flag(const char* key) const {
    const toml::node* node = Node(key);
    if (!node)
        return std::optional<bool>{};
    if (node->is_boolean())
        return std::optional<bool>{*node->value<bool>()};
    return Failure{LineOf(node), QStringLiteral("%1: write true or false").arg(Spelled(key, *node))};
}

std::variant<std::optional<QStringList>, Failure> Table::Texts(const char* key) const {
    const toml::node* node = Node(key);
    if (!node)
        return std::optional<QStringList>{};
    const toml::array* array = node->as_array();
    if (!array)
        return Failure{
            LineOf(node),
            QStringLiteral("%1: write a list in brackets, [\"a\", \"b\"]").arg(Spelled(key, *node))};
    QStringList texts;
    for (const toml::node& item : *array) {
        auto s = item.value<std::string>();
        if (!s)
            return Failure{LineOf(&item),
                           QStringLiteral("%1: every item is text in quotes").arg(Spelled(key, *node))};
        texts << Q(*s).trimmed();
    }
    return std::optional<QStringList>{texts};
}

std::variant<std::optional<QDate>, Failure> Table::Date(const char* key) const {
    const toml::node* node = Node(key);
    if (!node)
        return std::optional<QDate>{};
    if (auto d = node->value<toml::date>()) {
        const QDate date(d->year, d->month, d->day);
        if (date.isValid())
            return std::optional<QDate>{date};
    }
    return Failure{LineOf(node), QStringLiteral("%1: write the date as 2017-10-31").arg(Spelled(key, *node))};
}

} // namespace numora::gamefile
