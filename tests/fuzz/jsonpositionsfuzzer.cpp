// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target: arbitrary bytes as the text of a verb file. The JSON
// position finder must find every member that Qt's parser finds, at a key
// and a value of the right kind, the places of the text must be those
// counted plainly, and valid UTF-8 must be what the parser is given; then
// the whole check of the same bytes must go through.
#include "engine/filecheck.h"
#include "engine/jsonpositions.h"
#include "engine/verbreading.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

[[noreturn]] void fail(const char *what, const QByteArray &text)
{
    std::fprintf(stderr, "jsonpositionsfuzzer: %s\n%s\n", what, text.left(2000).toHex().constData());
    std::abort();
}

// The string at a key's place, as Qt's parser reads it.
QString stringAt(const QByteArray &text, qsizetype quote)
{
    qsizetype end = quote + 1;
    while (end < text.size() && text.at(end) != '"')
        end += text.at(end) == '\\' ? 2 : 1;
    const QJsonDocument document = QJsonDocument::fromJson('[' + text.mid(quote, end + 1 - quote) + ']');
    return document.array().at(0).toString();
}

bool beginsValue(char c, const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Object:
        return c == '{';
    case QJsonValue::Array:
        return c == '[';
    case QJsonValue::String:
        return c == '"';
    case QJsonValue::Bool:
        return c == (value.toBool() ? 't' : 'f');
    case QJsonValue::Null:
        return c == 'n';
    case QJsonValue::Double:
        // Qt's parser takes a number that begins with a point, too.
        return c != '\0' && std::strchr("-+.0123456789", c);
    case QJsonValue::Undefined:
        break;
    }
    return false;
}

struct Member
{
    JsonPath path;
    QJsonValue value;
    bool inObject;
};

// The members of the document, breadth first and at most a few hundred, but
// none of an object whose keys Qt gives twice (a raw BOM that begins a key
// is dropped only after the parser has told keys apart).
std::vector<Member> membersOf(const QJsonValue &document)
{
    std::vector<Member> members{{{}, document, false}};
    for (size_t next = 0; next < members.size() && members.size() < 300; ++next) {
        const Member parent = members[next];
        if (parent.value.isObject()) {
            const QJsonObject object = parent.value.toObject();
            const QStringList keys = object.keys();
            if (QSet<QString>(keys.cbegin(), keys.cend()).size() != keys.size())
                continue;
            for (auto it = object.constBegin(); it != object.constEnd(); ++it)
                members.push_back({JsonPath(parent.path) << JsonStep{it.key()}, it.value(), true});
        } else if (parent.value.isArray()) {
            const QJsonArray array = parent.value.toArray();
            for (qsizetype i = 0; i < array.size(); ++i)
                members.push_back({JsonPath(parent.path) << JsonStep{QString(), i}, array.at(i), false});
        }
    }
    return members;
}

void checkPlaces(const QByteArray &text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || (!document.isObject() && !document.isArray()))
        return;
    const std::vector<Member> members =
        membersOf(document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array()));
    QList<JsonPath> paths;
    for (const Member &member : members)
        paths.append(member.path);
    const QList<JsonPlace> places = findJsonPlaces(text, paths);
    for (size_t i = 0; i < members.size(); ++i) {
        const JsonPlace &place = places.at(qsizetype(i));
        if (place.value < 0 || place.value >= text.size())
            fail("a member is not found", text);
        if (!beginsValue(text.at(place.value), members[i].value))
            fail("a value is found where another begins", text);
        if (!members[i].inObject)
            continue;
        if (place.key < 0 || text.at(place.key) != '"'
            || stringAt(text, place.key) != members[i].path.last().key)
            fail("a key is found where another stands", text);
    }
    for (const RepeatedKey &repeated : findRepeatedKeys(text, 4)) {
        if (repeated.earlier < 0 || repeated.earlier >= text.size() || text.at(repeated.earlier) != '"')
            fail("a repeated key is found where no key begins", text);
    }
}

// Every offset's line and column against a plain count from the start.
void checkPositions(const QByteArray &text)
{
    QList<qsizetype> offsets;
    for (qsizetype offset = text.size(); offset >= 0; offset -= 1 + offset / 7)
        offsets.append(offset);
    const QList<TextPosition> positions = textPositions(text, offsets);
    for (qsizetype i = 0; i < offsets.size(); ++i) {
        qsizetype offset = offsets.at(i);
        while (offset > 0 && offset < text.size() && (uchar(text.at(offset)) & 0xC0) == 0x80)
            --offset;
        const QByteArray before = text.left(offset);
        const qsizetype lineStart = before.lastIndexOf('\n') + 1;
        qsizetype column = 1;
        for (qsizetype at = lineStart; at < offset; ++at)
            column += (uchar(text.at(at)) & 0xC0) == 0x80 ? 0 : 1;
        if (positions.at(i).line != before.count('\n') + 1 || positions.at(i).column != column)
            fail("a place is given the wrong line or column", text);
    }
}

void checkUtf8(const QByteArray &text)
{
    const qsizetype invalid = firstInvalidUtf8(text);
    if ((invalid < 0) != QByteArrayView(text).isValidUtf8())
        fail("the text is told valid UTF-8 where Qt says otherwise", text);
    if (invalid >= 0 && !QByteArrayView(text).first(invalid).isValidUtf8())
        fail("a sequence not UTF-8 before the first one told", text);
    // The check takes text that is UTF-8 for the parser's, but for a BOM.
    if (invalid < 0 && jsonParserText(text) != (text.startsWith("\xEF\xBB\xBF") ? text.mid(3) : text))
        fail("the parser is given other text than valid UTF-8 without its BOM", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), qsizetype(size));
    checkPlaces(text);
    checkPositions(text);
    checkUtf8(text);
    checkVerbFileContent(text);
    return 0;
}
