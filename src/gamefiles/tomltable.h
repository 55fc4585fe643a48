#pragma once

// The pieces every part of the game-file reader shares: a table whose keys are checked, values read
// with the line they stand on, and the failure that names that line.

#include <QDate>
#include <QString>
#include <QStringList>

#include <toml++/toml.h>

#include <optional>
#include <set>
#include <string>
#include <variant>

namespace numora::gamefile {

struct Failure {
    int Line = 0;
    QString Problem;
};

int LineOf(const toml::node* node);
QString Q(std::string_view text);

// "numbers = 0": the key and its value as the file wrote it, for messages.
QString Spelled(std::string_view key, const toml::node& node);

// Reads one table of the file, refusing keys it does not know so that a misspelt key is named
// rather than quietly ignored.
class Table {
public:
    Table(const toml::table& table, std::set<std::string> known) : table_(table), known_(std::move(known)) {}

    std::optional<Failure> UnknownKey() const;
    const toml::node* Node(const char* key) const { return table_.get(key); }
    int Line(const char* key) const { return Node(key) ? LineOf(Node(key)) : LineOf(&table_); }
    int TableLine() const { return LineOf(&table_); }

    std::variant<std::optional<QString>, Failure> Text(const char* key) const;
    std::variant<std::optional<int>, Failure> Number(const char* key) const;
    std::variant<std::optional<bool>, Failure> Flag(const char* key) const;
    std::variant<std::optional<QStringList>, Failure> Texts(const char* key) const;
    std::variant<std::optional<QDate>, Failure> Date(const char* key) const;

private:
    const toml::table& table_;
    std::set<std::string> known_;
};

} // namespace numora::gamefile

// Unwraps a value or returns its failure from the enclosing function.
#define NUMORA_TAKE(target, expression)                                                                      \
    do {                                                                                                     \
        auto taken = (expression);                                                                           \
        if (auto* failure = std::get_if<::numora::gamefile::Failure>(&taken))                                \
            return *failure;                                                                                 \
        target = std::get<0>(std::move(taken));                                                              \
    } while (false)
