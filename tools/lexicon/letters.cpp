// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Letters: the generator's 8-bit text, the root letters of a woo.dat word,
// and the file name of a root.
#include "lexiconstages.h"

// Converts between single-byte Hebrew text and Unicode, and splits a word with its marks into root
// letters, from which the spelled root and the file name are made. The list rootLettersOfWord
// returns, one string per letter together with its geresh, is the shape withFinalLetter and
// fileNameOfRoot take. The functions with an error parameter write to it on failure and do not
// clear it on success, so a caller passes an empty string and tests it afterwards.
QString decodeHebrew8(const QByteArray &bytes, QString *error)
{
    QString text;
    text.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const uchar byte = uchar(bytes.at(i));
        if (byte < 0x80) {
            text.append(QChar(byte));
        } else if (byte >= 0xE0 && byte <= 0xFA) {
            text.append(QChar(0x05D0 + (byte - 0xE0)));
        } else {
            *error = QStringLiteral("byte 0x%1 at offset %2 is not a Hebrew letter").arg(byte, 2, 16).arg(i);
            return {};
        }
    }
    return text;
}

// Inverse of decodeHebrew8: ש, U+05E9, lies 0x19 past א and becomes 0xF9. A character that cannot
// be encoded discards the bytes gathered so far.
QByteArray encodeHebrew8(const QString &text, QString *error)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            bytes.append(char(c.unicode()));
        } else if (isHebrewLetter(c)) {
            bytes.append(char(0xE0 + (c.unicode() - 0x05D0)));
        } else {
            *error = QStringLiteral("\"%1\" holds U+%2, which ISO-8859-8 lacks")
                         .arg(text)
                         .arg(c.unicode(), 4, 16, QLatin1Char('0'));
            return {};
        }
    }
    return bytes;
}

QStringList rootLettersOfWord(const QString &word, QString *error)
{
    QStringList letters;
    for (const QChar c : word) {
        if (c == u'-')
            continue;
        // The size test lets a letter take one geresh: ג' has size 2, so a second apostrophe ends
        // in the error branch. So does an apostrophe at the start of the word.
        if (c == u'\'' && !letters.isEmpty() && letters.last().size() == 1
            && QStringLiteral("גזצ").contains(letters.last().at(0))) {
            letters.last().append(c);
        } else if (c == u'w') {
            letters.append(QStringLiteral("ו"));
        } else if (c == u'y') {
            letters.append(QStringLiteral("י"));
        } else if (isHebrewLetter(c)) {
            letters.append(QString(ordinaryFormOf(c)));
        } else {
            *error = QStringLiteral("\"%1\" is not a root: unexpected \"%2\"").arg(word, c);
            return {};
        }
    }
    if (letters.isEmpty())
        *error = QStringLiteral("\"%1\" has no root letters").arg(word);
    return letters;
}

// The list is taken by value, so the caller's letters stay unchanged. Replacing just the first
// character keeps a geresh in place.
QStringList withFinalLetter(QStringList letters)
{
    if (!letters.isEmpty()) {
        QString &last = letters.last();
        last[0] = finalFormOf(last.at(0));
    }
    return letters;
}

QString fileNameOfRoot(const QStringList &letters, int variant)
{
    // One capital per letter, as in the samples ABD.json and ABHN.json; a
    // geresh adds "_". Names differ in more than letter case, so they stay
    // apart on file systems that ignore case.
    static const QHash<QChar, QChar> codes = {
        {u'א', u'A'}, {u'ב', u'B'}, {u'ג', u'G'}, {u'ד', u'D'}, {u'ה', u'E'}, {u'ו', u'V'},
        {u'ז', u'Z'}, {u'ח', u'H'}, {u'ט', u'X'}, {u'י', u'Y'}, {u'כ', u'K'}, {u'ל', u'L'},
        {u'מ', u'M'}, {u'נ', u'N'}, {u'ס', u'S'}, {u'ע', u'O'}, {u'פ', u'P'}, {u'צ', u'C'},
        {u'ק', u'Q'}, {u'ר', u'R'}, {u'ש', u'W'}, {u'ת', u'T'},
    };
    QString name;
    for (const QString &letter : letters) {
        // Folding to the ordinary form gives one name whether or not withFinalLetter has been
        // applied to the list.
        name.append(codes.value(ordinaryFormOf(letter.at(0)), u'?'));
        if (letter.size() > 1)
            name.append(u'_');
    }
    if (variant > 1)
        name += u'-' + QString::number(variant);
    return name + QStringLiteral(".json");
}
