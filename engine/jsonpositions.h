// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the members of a JSON text stand, found by their paths in one pass
// that keeps its own stack, so that no nesting is too deep for it; and the
// line and column of a place in a text, such as its first byte not UTF-8.

#ifndef JSONPOSITIONS_H
#define JSONPOSITIONS_H

#include <QByteArrayView>
#include <QList>
#include <QString>

// One step down: an object's member by its key, or an array's element.
struct JsonStep
{
    QString key;
    qsizetype index = -1; // an array element's, when not negative
};

using JsonPath = QList<JsonStep>;

// Byte offsets into the text, -1 where there is none.
struct JsonPlace
{
    qsizetype key = -1;   // the opening quote of the member's key
    qsizetype value = -1; // the first byte of its value
};

// The place of each path, or two -1 for a path the text does not hold; the
// empty path is the document itself. Keys compare as Qt's parser gives them,
// escapes undone, and where an object gives a key twice the last member
// counts, as the parser keeps it. Any bytes are scanned without harm, but
// only for valid JSON do the places mean anything.
QList<JsonPlace> findJsonPlaces(QByteArrayView text, const QList<JsonPath> &paths);

// A member that a later member of the same key replaces.
struct RepeatedKey
{
    JsonPath object; // the object that holds both
    QString key;
    qsizetype earlier; // the opening quote of the replaced member's key
};

// Every replaced member of the objects at most depth levels below the
// document (the root object is level 0), in the text's order.
QList<RepeatedKey> findRepeatedKeys(QByteArrayView text, int depth);

struct TextPosition
{
    qsizetype line = 0;   // from 1
    qsizetype column = 0; // from 1, in characters
};

// The line and column of each byte offset into UTF-8 text with LF line ends,
// in the order given; an offset inside a character is that character's, one
// past the end is the end's.
QList<TextPosition> textPositions(QByteArrayView text, const QList<qsizetype> &offsets);

// The first byte of the first sequence that is not UTF-8, which Qt's decoder
// reads as U+FFFD (an overlong form, a surrogate, a code point past U+10FFFF,
// a lead byte without its continuation bytes or one without a lead), or -1.
qsizetype firstInvalidUtf8(QByteArrayView text);

#endif // JSONPOSITIONS_H
