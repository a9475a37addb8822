// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "jsonpositions.h"

#include <QHash>
#include <QStringDecoder>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <vector>

namespace {

// The offset of a string's closing quote, or the text's size if it has none.
qsizetype stringEnd(QByteArrayView text, qsizetype openingQuote)
{
    qsizetype at = openingQuote + 1;
    while (at < text.size()) {
        const void *found = std::memchr(text.data() + at, '"', size_t(text.size() - at));
        if (!found)
            return text.size();
        const qsizetype quote = static_cast<const char *>(found) - text.data();
        qsizetype backslashes = 0;
        while (quote - backslashes - 1 > openingQuote && text.at(quote - backslashes - 1) == '\\')
            ++backslashes;
        if (backslashes % 2 == 0)
            return quote;
        at = quote + 1;
    }
    return text.size();
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The bytes between a string's quotes as Qt's parser gives them. It reads a
// string without escapes at once, and so drops a BOM that begins it, as
// QString::fromUtf8 does; one with escapes character by character, which
// keeps every BOM. An escape it does not know stands for the byte after the
// backslash, read as Latin-1.
QString decodedString(QByteArrayView raw)
{
    if (!raw.contains('\\'))
        return QString::fromUtf8(raw);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    QString decoded;
    qsizetype at = 0;
    while (at < raw.size()) {
        qsizetype backslash = raw.indexOf('\\', at);
        if (backslash < 0)
            backslash = raw.size();
        decoded += decoder.decode(raw.sliced(at, backslash - at));
        if (backslash + 1 >= raw.size())
            break;
        const char escaped = raw.at(backslash + 1);
        at = backslash + 2;
        switch (escaped) {
        case 'b':
            decoded += u'\b';
            break;
        case 'f':
            decoded += u'\f';
            break;
        case 'n':
            decoded += u'\n';
            break;
        case 'r':
            decoded += u'\r';
            break;
        case 't':
            decoded += u'\t';
            break;
        case 'u': {
            char16_t unit = 0;
            qsizetype digits = 0;
            for (; digits < 4 && at + digits < raw.size() && hexDigit(raw.at(at + digits)) >= 0; ++digits)
                unit = char16_t(unit << 4 | hexDigit(raw.at(at + digits)));
            decoded += QChar(unit);
            at += digits;
            break;
        }
        default:
            decoded += QChar(uchar(escaped));
            break;
        }
    }
    return decoded;
}

bool endsScalar(char c)
{
    switch (c) {
    case ' ':
    case '\t':
    case '\n':
    case '\r':
    case ',':
    case ':':
    case '{':
    case '}':
    case '[':
    case ']':
    case '"':
        return true;
    default:
        return false;
    }
}

// The text's tokens one by one, with a stack of its own: a byte for each
// open object or array.
class JsonScanner
{
public:
    enum Token { End, ObjectStart, ObjectEnd, ArrayStart, ArrayEnd, Key, Scalar };

    // A BOM that begins the text is passed over, as by Qt's parser.
    explicit JsonScanner(QByteArrayView text)
        : text(text)
        , at(text.startsWith("\xEF\xBB\xBF") ? 3 : 0)
    {}

    Token next()
    {
        while (at < text.size()) {
            const char c = text.at(at);
            start = at;
            switch (c) {
            case ' ':
            case '\t':
            case '\n':
            case '\r':
                ++at;
                continue;
            case ',':
                ++at;
                expectingKey = !open.empty() && open.back();
                continue;
            case ':':
                ++at;
                expectingKey = false;
                continue;
            case '{':
            case '[':
                ++at;
                open.push_back(c == '{');
                expectingKey = c == '{';
                return c == '{' ? ObjectStart : ArrayStart;
            case '}':
            case ']': {
                ++at;
                if (open.empty())
                    return End;
                const bool object = open.back();
                open.pop_back();
                expectingKey = false;
                return object ? ObjectEnd : ArrayEnd;
            }
            case '"': {
                const qsizetype end = stringEnd(text, at);
                key = text.sliced(at + 1, end - at - 1);
                at = std::min(end + 1, text.size());
                const bool isKey = expectingKey;
                expectingKey = false;
                return isKey ? Key : Scalar;
            }
            default:
                // A number, true, false, null, or bytes that are none: up to
                // the next blank or punctuation, and at least the first.
                ++at;
                while (at < text.size() && !endsScalar(text.at(at)))
                    ++at;
                expectingKey = false;
                return Scalar;
            }
        }
        return End;
    }

    // Passes over the rest of the object or array that began last.
    void skipContainer()
    {
        const size_t depth = open.size();
        while (open.size() >= depth && next() != End) {
        }
    }

    // Where the last token begins.
    qsizetype tokenStart() const
    {
        return start;
    }
    // The last key's bytes between its quotes.
    QByteArrayView keyBytes() const
    {
        return key;
    }
    qsizetype depth() const
    {
        return qsizetype(open.size());
    }

private:
    QByteArrayView text;
    qsizetype at = 0;
    qsizetype start = 0;
    QByteArrayView key;
    std::vector<bool> open; // true for an object
    bool expectingKey = false;
};

// The paths asked for as a tree: a node per step, the root for the document.
struct PathNode
{
    QHash<QString, int> keys;
    QHash<qsizetype, int> indexes;
    JsonPlace place;
    bool seen = false;
};

class PathTree
{
public:
    explicit PathTree(const QList<JsonPath> &paths)
        : nodes(1)
    {
        for (const JsonPath &path : paths) {
            int node = 0;
            for (const JsonStep &step : path) {
                const int existing = child(node, step);
                if (existing >= 0) {
                    node = existing;
                    continue;
                }
                const int added = int(nodes.size());
                nodes.emplace_back();
                if (step.index >= 0)
                    nodes[size_t(node)].indexes.insert(step.index, added);
                else
                    nodes[size_t(node)].keys.insert(step.key, added);
                node = added;
            }
            ends.append(node);
        }
    }

    int child(int node, const JsonStep &step) const
    {
        const PathNode &parent = nodes[size_t(node)];
        return step.index >= 0 ? parent.indexes.value(step.index, -1) : parent.keys.value(step.key, -1);
    }
    bool hasKeys(int node) const
    {
        return !nodes[size_t(node)].keys.isEmpty();
    }
    bool hasChildren(int node) const
    {
        return hasKeys(node) || !nodes[size_t(node)].indexes.isEmpty();
    }

    // A member of the node begins; one given again replaces the earlier, and
    // so does everything below it.
    void reach(int node, qsizetype key, qsizetype value)
    {
        if (nodes[size_t(node)].seen)
            forget(node);
        nodes[size_t(node)].seen = true;
        nodes[size_t(node)].place = {key, value};
    }

    QList<JsonPlace> places() const
    {
        QList<JsonPlace> found;
        found.reserve(ends.size());
        for (const int node : ends)
            found.append(nodes[size_t(node)].place);
        return found;
    }

private:
    void forget(int node)
    {
        std::vector<int> below{node};
        while (!below.empty()) {
            PathNode &forgotten = nodes[size_t(below.back())];
            below.pop_back();
            forgotten.seen = false;
            forgotten.place = {};
            for (const int key : std::as_const(forgotten.keys))
                below.push_back(key);
            for (const int index : std::as_const(forgotten.indexes))
                below.push_back(index);
        }
    }

    std::vector<PathNode> nodes;
    QList<int> ends;
};

} // namespace

QList<JsonPlace> findJsonPlaces(QByteArrayView text, const QList<JsonPath> &paths)
{
    PathTree tree(paths);
    // The open containers down to the deepest one that a path goes into;
    // those below it are passed over.
    struct Frame
    {
        int node;
        bool object;
        qsizetype elements = 0;
        int memberNode = -1; // the node of the member whose key came last
        qsizetype memberKey = -1;
    };
    std::vector<Frame> frames;
    bool documentSeen = false;
    JsonScanner scanner(text);
    for (JsonScanner::Token token; (token = scanner.next()) != JsonScanner::End;) {
        if (token == JsonScanner::Key) {
            if (!frames.empty() && frames.back().object) {
                Frame &frame = frames.back();
                frame.memberNode = tree.hasKeys(frame.node)
                                       ? tree.child(frame.node, {decodedString(scanner.keyBytes())})
                                       : -1;
                frame.memberKey = scanner.tokenStart();
            }
            continue;
        }
        if (token == JsonScanner::ObjectEnd || token == JsonScanner::ArrayEnd) {
            if (frames.empty())
                break;
            frames.pop_back();
            continue;
        }
        // A value: the document, a member's or an element's.
        int node = -1;
        qsizetype key = -1;
        if (frames.empty()) {
            if (documentSeen)
                break;
            documentSeen = true;
            node = 0;
        } else if (frames.back().object) {
            node = std::exchange(frames.back().memberNode, -1);
            key = frames.back().memberKey;
        } else {
            const qsizetype index = frames.back().elements++;
            node = tree.child(frames.back().node, {QString(), index});
        }
        if (node >= 0)
            tree.reach(node, key, scanner.tokenStart());
        if (token == JsonScanner::ObjectStart || token == JsonScanner::ArrayStart) {
            if (node >= 0 && tree.hasChildren(node))
                frames.push_back({node, token == JsonScanner::ObjectStart});
            else
                scanner.skipContainer();
        }
    }
    return tree.places();
}

namespace {

// A key of an object, known by its text's hash until two of them share one.
struct ObjectMember
{
    size_t hash;
    qsizetype key; // its opening quote
};

// The object's members that a later member of the same key replaces.
void appendReplaced(QByteArrayView text, const JsonPath &object, std::vector<ObjectMember> &members,
                    QList<RepeatedKey> &replaced)
{
    const auto keyAt = [text](qsizetype quote) {
        return decodedString(text.sliced(quote + 1, stringEnd(text, quote) - quote - 1));
    };
    std::stable_sort(members.begin(), members.end(),
                     [](const ObjectMember &a, const ObjectMember &b) { return a.hash < b.hash; });
    // Among the members of one hash, each is held against the later ones, as
    // two keys may share a hash.
    for (size_t first = 0; first < members.size();) {
        size_t end = first + 1;
        while (end < members.size() && members[end].hash == members[first].hash)
            ++end;
        for (size_t i = first; i + 1 < end; ++i) {
            const QString key = keyAt(members[i].key);
            for (size_t j = i + 1; j < end; ++j) {
                if (keyAt(members[j].key) == key) {
                    replaced.append({object, key, members[i].key});
                    break;
                }
            }
        }
        first = end;
    }
}

} // namespace

QList<RepeatedKey> findRepeatedKeys(QByteArrayView text, int depth)
{
    struct Frame
    {
        bool object;
        qsizetype elements = 0;
        QString lastKey{};
        std::vector<ObjectMember> members{};
    };
    std::vector<Frame> frames;
    JsonPath path; // of the innermost frame
    QList<RepeatedKey> repeated;
    JsonScanner scanner(text);
    for (JsonScanner::Token token; (token = scanner.next()) != JsonScanner::End;) {
        switch (token) {
        case JsonScanner::Key:
            if (!frames.empty() && frames.back().object) {
                Frame &frame = frames.back();
                frame.lastKey = decodedString(scanner.keyBytes());
                frame.members.push_back({qHash(frame.lastKey), scanner.tokenStart()});
            }
            break;
        case JsonScanner::ObjectStart:
        case JsonScanner::ArrayStart:
            if (!frames.empty()) {
                Frame &parent = frames.back();
                path.append(parent.object ? JsonStep{parent.lastKey}
                                          : JsonStep{QString(), parent.elements++});
            }
            if (qsizetype(frames.size()) > depth) {
                scanner.skipContainer();
                if (!frames.empty())
                    path.removeLast();
            } else {
                frames.push_back({token == JsonScanner::ObjectStart});
            }
            break;
        case JsonScanner::ObjectEnd:
        case JsonScanner::ArrayEnd:
            if (frames.empty())
                break;
            appendReplaced(text, path, frames.back().members, repeated);
            frames.pop_back();
            if (!frames.empty())
                path.removeLast();
            break;
        case JsonScanner::Scalar:
            if (!frames.empty() && !frames.back().object)
                ++frames.back().elements;
            break;
        case JsonScanner::End:
            break;
        }
    }
    std::sort(repeated.begin(), repeated.end(),
              [](const RepeatedKey &a, const RepeatedKey &b) { return a.earlier < b.earlier; });
    return repeated;
}

QList<TextPosition> textPositions(QByteArrayView text, const QList<qsizetype> &offsets)
{
    std::vector<qsizetype> order(size_t(offsets.size()));
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&offsets](qsizetype a, qsizetype b) { return offsets[a] < offsets[b]; });
    QList<TextPosition> positions(offsets.size());
    qsizetype line = 1;
    qsizetype lineStart = 0;
    qsizetype column = 1;
    qsizetype counted = 0; // the columns are counted up to here
    const auto isContinuation = [](char c) { return (uchar(c) & 0xC0) == 0x80; };
    for (const qsizetype i : order) {
        qsizetype offset = std::clamp<qsizetype>(offsets[i], 0, text.size());
        while (offset > 0 && offset < text.size() && isContinuation(text.at(offset)))
            --offset;
        while (counted < offset) {
            const void *newline = std::memchr(text.data() + counted, '\n', size_t(offset - counted));
            if (!newline)
                break;
            ++line;
            lineStart = static_cast<const char *>(newline) - text.data() + 1;
            counted = lineStart;
            column = 1;
        }
        for (counted = std::max(counted, lineStart); counted < offset; ++counted)
            column += isContinuation(text.at(counted)) ? 0 : 1;
        positions[i] = {line, column};
    }
    return positions;
}

qsizetype firstInvalidUtf8(QByteArrayView text)
{
    const auto continues = [&text](qsizetype at) {
        return at < text.size() && (uchar(text.at(at)) & 0xC0) == 0x80;
    };
    for (qsizetype at = 0; at < text.size();) {
        const uchar lead = uchar(text.at(at));
        if (lead < 0x80) {
            ++at;
            continue;
        }
        qsizetype length = 0;
        uchar low = 0x80;
        uchar high = 0xBF; // the bounds of the second byte
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return at;
        }
        if (at + 1 >= text.size() || uchar(text.at(at + 1)) < low || uchar(text.at(at + 1)) > high)
            return at;
        for (qsizetype i = 2; i < length; ++i) {
            if (!continues(at + i))
                return at;
        }
        at += length;
    }
    return -1;
}
