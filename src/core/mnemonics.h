#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

namespace numora {

// The letter a text's "&" marks for Alt, in lower case; null when it has none ("&&" is a plain "&").
QChar MnemonicOf(const QString& text);

// The text as shown, without its mnemonic mark.
QString WithoutMnemonic(const QString& text);

// Gives every text of a group (a menu bar, or one menu's entries) a mnemonic no other of the group
// has, nor any letter of `taken`: the first free initial of a word, else the first free letter or
// digit. A text that has one keeps it; one with no free letter stays without.
QStringList WithMnemonics(const QStringList& texts, const QString& taken = {});

} // namespace numora
