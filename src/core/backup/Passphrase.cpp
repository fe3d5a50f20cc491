// SPDX-License-Identifier: GPL-3.0-or-later
#include "Passphrase.h"

#include <QSet>

#include <cmath>

namespace orvex::Passphrase {

namespace {

// Bits of guessing at which a passphrase counts as fair, and as strong.
constexpr double FairBits = 45;
constexpr double StrongBits = 64;

// How many characters of each kind an attacker tries.
constexpr int Lowercase = 26;
constexpr int Uppercase = 26;
constexpr int Digits = 10;
constexpr int Punctuation = 33;
constexpr int OtherLetters = 100;

// Gives the counted length times log2 of the pool of character kinds used. "abcdefgh" gives pool
// 26 and 8 × 4.70 ≈ 37.6 bits, which is weak. "Abcdef12" gives pool 62 and 8 × 5.95 ≈ 47.6 bits,
// which is fair.
double guessBits(const QString &passphrase)
{
    bool lower = false, upper = false, digit = false, punctuation = false, other = false;
    QSet<QChar> distinct;
    for (const QChar c : passphrase) {
        distinct.insert(c);
        // Any code unit above 127 counts as other before the case tests run, so an accented letter
        // adds 100 to the pool rather than 26; a space or other ASCII symbol counts as
        // punctuation.
        if (c.unicode() > 127)
            other = true;
        else if (c.isLower())
            lower = true;
        else if (c.isUpper())
            upper = true;
        else if (c.isDigit())
            digit = true;
        else
            punctuation = true;
    }
    const int pool = (lower ? Lowercase : 0) + (upper ? Uppercase : 0) + (digit ? Digits : 0)
        + (punctuation ? Punctuation : 0) + (other ? OtherLetters : 0);
    // "aaaaaaaaaaaa" or "abababababab" is guessed long before its length suggests.
    const qsizetype counted = qMin(passphrase.size(), 2 * distinct.size());
    // The pool is 0 only for an empty string. For "aaaaaaaaaaaa" the counted length is min(12, 2)
    // = 2, so the result is about 9.4 bits.
    return pool > 0 ? double(counted) * std::log2(double(pool)) : 0;
}

} // namespace

Strength strengthOf(const QString &passphrase)
{
    // Length is counted in UTF-16 units; below LeastLength the passphrase is not scored at all.
    if (passphrase.size() < LeastLength)
        return Strength::TooShort;
    const double bits = guessBits(passphrase);
    return bits >= StrongBits ? Strength::Strong : bits >= FairBits ? Strength::Fair : Strength::Weak;
}

// Only the length is checked here, so a weak but long enough passphrase is accepted.
Outcome checkNew(const QString &passphrase)
{
    if (passphrase.size() < LeastLength)
        return Error{Problem::PassphraseTooShort, {}, QString::number(LeastLength)};
    return Outcome::success();
}

Expected<QString> fromFileContent(const QByteArray &content, const QString &file)
{
    // Without a newline the whole content is the line. A carriage return just before the end is
    // dropped, so "secret\r\nmore" gives "secret". Content that starts with "\r\n" or "\n" ends at
    // 0 and is reported as empty. Other spaces are kept.
    qsizetype end = content.indexOf('\n');
    if (end < 0)
        end = content.size();
    if (end > 0 && content.at(end - 1) == '\r')
        --end;
    if (end == 0)
        return Error{Problem::PassphraseFileEmpty, file, {}};
    return QString::fromUtf8(content.left(end));
}

QByteArray libraryBytes(const QString &passphrase)
{
    return passphrase.toUtf8();
}

} // namespace orvex::Passphrase
