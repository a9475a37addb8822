#include "engine.h"

#include "buildconfig.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QMessageLogger>
#include <QStringDecoder>
#include <QThreadPool>
#include <QVarLengthArray>

#if defined(__SANITIZE_THREAD__)
#define VERBENGINE_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define VERBENGINE_TSAN 1
#endif
#endif
#ifdef VERBENGINE_TSAN
#include <sanitizer/tsan_interface.h>
#endif

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

const char verbFolderPath[] = VERB_FOLDER_PATH;

namespace {

// The keys that verb files use stand in thousands of maps: one shared copy of
// each saves an allocation per entry that would live as long as the map. The
// UTF-8 spellings let a key be matched before it is decoded.
struct Vocabulary
{
    static constexpr qsizetype maxWords = 16;

    explicit Vocabulary(const QList<QString> &words)
        : words(words)
    {
        Q_ASSERT(words.size() <= maxWords);
        for (qsizetype i = 0; i < words.size(); ++i) {
            utf8.append(words.at(i).toUtf8());
            mapOrder.append(i);
        }
        std::sort(mapOrder.begin(), mapOrder.end(),
                  [&words](qsizetype a, qsizetype b) { return words.at(a) < words.at(b); });
    }

    QList<QString> words;
    QList<QByteArray> utf8;
    QList<qsizetype> mapOrder; // the places of the words in a map's order
};

const Vocabulary &presentKeys()
{
    static const Vocabulary keys({
        QStringLiteral("יחיד"),
        QStringLiteral("יחידה"),
        QStringLiteral("רבים"),
        QStringLiteral("רבות"),
    });
    return keys;
}

const QList<QString> &personKeys()
{
    static const QList<QString> keys = {
        QStringLiteral("אני"), QStringLiteral("אתה"),   QStringLiteral("את"),  QStringLiteral("הוא"),
        QStringLiteral("היא"), QStringLiteral("אנחנו"), QStringLiteral("אתם"), QStringLiteral("אתן"),
        QStringLiteral("הם"),  QStringLiteral("הן"),
    };
    return keys;
}

const Vocabulary &pastKeys()
{
    static const Vocabulary keys(personKeys());
    return keys;
}

// The persons, the infinitive and the imperatives.
const Vocabulary &futureKeys()
{
    static const Vocabulary keys(personKeys()
                                 + QList<QString>{
                                     QStringLiteral("שם הפועל"),
                                     QStringLiteral("ציווי אתה"),
                                     QStringLiteral("ציווי את"),
                                     QStringLiteral("ציווי אתם"),
                                     QStringLiteral("ציווי אתן"),
                                 });
    return keys;
}

const Vocabulary &binyanNames()
{
    static const Vocabulary names({
        QStringLiteral("פעל"),
        QStringLiteral("נפעל"),
        QStringLiteral("פיעל"),
        QStringLiteral("פועל"),
        QStringLiteral("הפעיל"),
        QStringLiteral("הופעל"),
        QStringLiteral("התפעל"),
    });
    return names;
}

QString sharedKey(const QString &key, const Vocabulary &keys)
{
    for (const QString &word : keys.words) {
        if (word == key)
            return word;
    }
    return key;
}

// Every member of the object, its value converted by convert. The members
// come in the map's own order, so each goes to the end of the map without a
// search (where one does not, the hint only costs a search).
template <typename Value, typename Convert>
QMap<QString, Value> mapFromJson(const QJsonObject &object, const Vocabulary &keys, Convert convert)
{
    QMap<QString, Value> map;
    for (auto it = object.constBegin(); it != object.constEnd(); ++it)
        map.insert(map.cend(), sharedKey(it.key(), keys), convert(it.value()));
    return map;
}

FormMap formsFromJson(const QJsonObject &tense, const Vocabulary &keys)
{
    return mapFromJson<QString>(tense, keys, [](const QJsonValueConstRef &form) { return form.toString(); });
}

Binyan binyanFromJson(const QJsonObject &object)
{
    Binyan binyan;
    binyan.translation = object.value(u"תרגום").toString();
    // Object keys are unique, so looking the three tenses up reads the same
    // members as a walk would, without turning every key into a string.
    const QJsonObject conjugation = object.value(u"הטיה").toObject();
    binyan.hatya.present = formsFromJson(conjugation.value(u"הווה").toObject(), presentKeys());
    binyan.hatya.past = formsFromJson(conjugation.value(u"עבר").toObject(), pastKeys());
    binyan.hatya.future = formsFromJson(conjugation.value(u"עתיד").toObject(), futureKeys());
    return binyan;
}

Verb verbFromJson(const QJsonObject &object)
{
    Verb verb;
    verb.lemma = object.value(u"פעל").toString();
    const QJsonArray root = object.value(u"שורש").toArray();
    verb.root.reserve(root.size());
    for (const QJsonValue &letter : root)
        verb.root.append(letter.toString());
    verb.binyanim = mapFromJson<Binyan>(
        object.value(u"בניינים").toObject(), binyanNames(),
        [](const QJsonValueConstRef &binyan) { return binyanFromJson(binyan.toObject()); });
    return verb;
}

// ---- the plain verb file, read without the parser's tree ----
//
// Nearly every verb file is plain: the verb file's own members and nothing
// else, persons and binyanim by the vocabulary's names, strings of valid
// UTF-8 without escapes or control characters, no BOM.
// Such a file is read here straight into the Verb, in one pass: the JSON
// parser's tree of the same file costs more than the records themselves. At
// anything else the plain reading gives up, and the file is read by the parser
// as it always was, so every error, every message and every lenient
// conversion stays the parser's. A member given twice counts once, the last
// time, as the parser counts it.

struct PlainReader
{
    const char *at;
    const char *end;
};

void skipBlanks(PlainReader &reader)
{
    while (reader.at != reader.end
           && (*reader.at == ' ' || *reader.at == '\n' || *reader.at == '\t' || *reader.at == '\r'))
        ++reader.at;
}

// Skips blanks and then the character, if it comes next.
bool skipPast(PlainReader &reader, char character)
{
    skipBlanks(reader);
    if (reader.at == reader.end || *reader.at != character)
        return false;
    ++reader.at;
    return true;
}

// Decodes the text into out, which has room for text.size() units, and
// gives the UTF-16 length; -1 if it holds an escape, a control character or
// anything that is not UTF-8 (an overlong form, a surrogate, a sequence cut
// short).
qsizetype decodePlainText(QByteArrayView text, char16_t *out)
{
    char16_t *const begin = out;
    const auto *at = reinterpret_cast<const uchar *>(text.data());
    const auto *const end = at + text.size();
    while (at != end) {
        const uchar lead = *at;
        if (lead < 0x80) {
            if (lead < 0x20 || lead == '\\')
                return -1;
            *out++ = lead;
            at += 1;
        } else if (lead >= 0xC2 && lead < 0xE0) { // two bytes, as every Hebrew letter
            if (end - at < 2 || (at[1] & 0xC0) != 0x80)
                return -1;
            *out++ = char16_t((lead & 0x1F) << 6 | (at[1] & 0x3F));
            at += 2;
        } else {
            const int length = lead >= 0xF0 ? 4 : 3;
            if (lead < 0xE0 || lead > 0xF4 || end - at < length)
                return -1;
            char32_t code = lead & (length == 3 ? 0x0F : 0x07);
            for (int i = 1; i < length; ++i) {
                if ((at[i] & 0xC0) != 0x80)
                    return -1;
                code = code << 6 | (at[i] & 0x3F);
            }
            if (code < (length == 3 ? 0x800u : 0x10000u) || code > 0x10FFFF
                || (code >= 0xD800 && code <= 0xDFFF))
                return -1;
            if (length == 4) {
                *out++ = QChar::highSurrogate(code);
                *out++ = QChar::lowSurrogate(code);
            } else {
                *out++ = char16_t(code);
            }
            at += length;
        }
    }
    return out - begin;
}

// The bytes between a string's quotes.
bool readString(PlainReader &reader, QByteArrayView *string)
{
    if (!skipPast(reader, '"'))
        return false;
    // No byte of a UTF-8 sequence but the quote itself is a quote.
    const auto *quote = static_cast<const char *>(std::memchr(reader.at, '"', reader.end - reader.at));
    if (!quote)
        return false;
    *string = QByteArrayView(reader.at, quote);
    reader.at = quote + 1;
    return true;
}

bool toQString(QByteArrayView string, QString *text)
{
    // The parser's strings lose a leading BOM on their way to QString.
    if (string.startsWith("\xEF\xBB\xBF"))
        return false;
    // Decoded here first, as the string's UTF-16 length is known only then.
    QVarLengthArray<char16_t, 256> decoded(string.size());
    const qsizetype size = decodePlainText(string, decoded.data());
    if (size < 0)
        return false;
    *text = QString(reinterpret_cast<const QChar *>(decoded.constData()), size);
    return true;
}

// The key's place in the vocabulary, or -1; no key needs decoding, as its
// bytes are the word's. Files give the keys in one order or another, every
// file of a library in the same, so the search begins after the last key.
qsizetype wordIndex(QByteArrayView key, const Vocabulary &keys, qsizetype last)
{
    const qsizetype count = keys.utf8.size();
    for (qsizetype step = 1; step <= count; ++step) {
        const qsizetype i = (last + step) % count;
        if (keys.utf8.at(i) == key)
            return i;
    }
    return -1;
}

bool readText(PlainReader &reader, QString *text)
{
    QByteArrayView string;
    return readString(reader, &string) && toQString(string, text);
}

// Items between open and close, separated by commas; readItem reads each.
template <typename ReadItem>
bool readSequence(PlainReader &reader, char open, char close, ReadItem readItem)
{
    if (!skipPast(reader, open))
        return false;
    skipBlanks(reader);
    if (reader.at != reader.end && *reader.at == close) {
        ++reader.at;
        return true;
    }
    do {
        if (!readItem())
            return false;
    } while (skipPast(reader, ','));
    return skipPast(reader, close);
}

// An object whose members readMember reads, each after its key and colon.
template <typename ReadMember>
bool readObject(PlainReader &reader, ReadMember readMember)
{
    return readSequence(reader, '{', '}', [&] {
        QByteArrayView key;
        return readString(reader, &key) && skipPast(reader, ':') && readMember(key);
    });
}

// A map whose keys are words of the vocabulary; a map read afresh replaces
// the map, and a member given twice counts the last time. The members are
// kept by their keys' places and then put into the map in its own order,
// each after the last: in the file's order every one would be a search.
template <typename Value, typename ReadValue>
bool readMap(PlainReader &reader, const Vocabulary &keys, QMap<QString, Value> *map, ReadValue readValue)
{
    std::array<Value, Vocabulary::maxWords> values;
    std::array<bool, Vocabulary::maxWords> given{};
    qsizetype last = -1;
    const bool plain = readObject(reader, [&](QByteArrayView key) {
        last = wordIndex(key, keys, last);
        if (last < 0)
            return false;
        values[last] = Value();
        if (!readValue(reader, &values[last]))
            return false;
        given[last] = true;
        return true;
    });
    if (!plain)
        return false;
    std::map<QString, Value> read;
    for (const qsizetype i : keys.mapOrder) {
        if (given[i])
            read.emplace_hint(read.end(), keys.words.at(i), std::move(values[i]));
    }
    *map = QMap<QString, Value>(std::move(read));
    return true;
}

bool readForms(PlainReader &reader, const Vocabulary &keys, FormMap *forms)
{
    return readMap(reader, keys, forms, readText);
}

bool readHatya(PlainReader &reader, Hatya *hatya)
{
    Hatya read;
    const bool plain = readObject(reader, [&](QByteArrayView key) {
        if (key == QByteArrayView(u8"הווה"))
            return readForms(reader, presentKeys(), &read.present);
        if (key == QByteArrayView(u8"עבר"))
            return readForms(reader, pastKeys(), &read.past);
        if (key == QByteArrayView(u8"עתיד"))
            return readForms(reader, futureKeys(), &read.future);
        return false;
    });
    if (plain)
        *hatya = std::move(read);
    return plain;
}

bool readBinyan(PlainReader &reader, Binyan *binyan)
{
    return readObject(reader, [&](QByteArrayView key) {
        if (key == QByteArrayView(u8"תרגום"))
            return readText(reader, &binyan->translation);
        if (key == QByteArrayView(u8"הטיה"))
            return readHatya(reader, &binyan->hatya);
        return false;
    });
}

bool readRoot(PlainReader &reader, QList<QString> *root)
{
    QList<QString> read;
    const bool plain = readSequence(reader, '[', ']', [&] {
        QString letter;
        if (!readText(reader, &letter))
            return false;
        read.append(letter);
        return true;
    });
    if (plain)
        *root = std::move(read);
    return plain;
}

// The verb of a plain file; false, with verb left as it was, for any other.
bool readPlainVerb(const QByteArray &fileBytes, Verb *verb)
{
    PlainReader reader{fileBytes.constBegin(), fileBytes.constEnd()};
    Verb read;
    const bool plain = readObject(reader, [&](QByteArrayView key) {
        if (key == QByteArrayView(u8"פעל"))
            return readText(reader, &read.lemma);
        if (key == QByteArrayView(u8"שורש"))
            return readRoot(reader, &read.root);
        if (key == QByteArrayView(u8"בניינים"))
            return readMap(reader, binyanNames(), &read.binyanim, readBinyan);
        return false;
    });
    skipBlanks(reader);
    if (!plain || reader.at != reader.end)
        return false;
    *verb = std::move(read);
    return true;
}

// What reading one file gave: the verb, or why there is none. The warning is
// written from this, so that a file read on a worker thread is logged by the
// thread that called the loader.
struct FileReading
{
    enum Rejection { Accepted, CannotOpen, ParseError, InvalidRoot };

    Verb verb;
    Rejection rejection = Accepted;
    QJsonParseError::ParseError parseError = QJsonParseError::NoError;
};

FileReading rejected(FileReading::Rejection rejection,
                     QJsonParseError::ParseError parseError = QJsonParseError::NoError)
{
    FileReading reading;
    reading.rejection = rejection;
    reading.parseError = parseError;
    return reading;
}

bool escapesNonAscii(const QByteArray &bytes)
{
    for (qsizetype at = bytes.indexOf('\\'); at >= 0 && at + 1 < bytes.size();
         at = bytes.indexOf('\\', at + 1)) {
        if (uchar(bytes.at(at + 1)) >= 0x80)
            return true;
    }
    return false;
}

FileReading readingFromBytes(const QByteArray &fileBytes)
{
    FileReading plain;
    if (readPlainVerb(fileBytes, &plain.verb))
        return plain;

    // A verb file is read as text: each sequence that is not UTF-8 stands for
    // U+FFFD and a leading BOM is dropped. Without a BOM, decoding changes
    // nothing in valid UTF-8, so the bytes are parsed as they are and checked
    // only where they may not be UTF-8: when the parse failed (which error the
    // parser reports on bad UTF-8 depends on the decoding), or when a
    // backslash escapes a non-ASCII byte (the parser takes that byte for a
    // character of its own without checking it). Everywhere else the parser
    // checks UTF-8 itself and accepts no bad sequence.
    const bool hasBom = fileBytes.startsWith("\xEF\xBB\xBF");
    QJsonParseError error;
    QJsonDocument document;
    if (!hasBom)
        document = QJsonDocument::fromJson(fileBytes, &error);
    const bool mayBeBadUtf8 = error.error != QJsonParseError::NoError || escapesNonAscii(fileBytes);
    if (hasBom || (mayBeBadUtf8 && !fileBytes.isValidUtf8())) {
        QStringDecoder decoder(QStringDecoder::Utf8);
        const QString text = decoder.decode(fileBytes);
        document = QJsonDocument::fromJson(text.toUtf8(), &error);
    }

    if (error.error != QJsonParseError::NoError)
        return rejected(FileReading::ParseError, error.error);
    if (!document.isObject())
        return rejected(FileReading::InvalidRoot);
    FileReading reading;
    reading.verb = verbFromJson(document.object());
    return reading;
}

// The whole file, read into bytes, whose memory serves one file after the
// other; read(data, room) gives what it read, 0 at the end, -1 on an error. A
// read that returns less than was asked for has met the file's end, so the
// usual file takes one read, and no look at its size.
template <typename Read>
void readWholeFile(Read read, QByteArray &bytes)
{
    bytes.resize(std::max<qsizetype>(bytes.capacity(), 4096));
    qsizetype size = 0;
    for (qint64 got; (got = read(bytes.data() + size, bytes.size() - size)) > 0;) {
        size += got;
        if (size < bytes.size())
            break;
        bytes.resize(2 * size);
    }
    bytes.resize(size);
}

FileReading readingOfFileBytes(QByteArray &bytes)
{
    // Text mode drops every CR as it reads, at the price of a pass over every
    // file; dropping them here costs nothing for the usual file without any.
    if (bytes.contains('\r'))
        bytes.removeIf([](char c) { return c == '\r'; });
    return readingFromBytes(bytes);
}

FileReading readingOfFile(const QString &filePath, QByteArray &bytes)
{
    QFile file(filePath);
    // Unbuffered: the whole file is read at once, so a buffer of the device's
    // own would only be filled and copied out again.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return rejected(FileReading::CannotOpen);
    readWholeFile([&file](char *data, qsizetype room) { return file.read(data, room); }, bytes);
    return readingOfFileBytes(bytes);
}

#ifdef _DIRENT_HAVE_D_TYPE

// What readingOfFile gives for a regular file of the native file system, read
// with the system's calls: QFile makes several objects and looks at the file
// once more, which took a third of reading a verb file.
FileReading readingOfRegularFile(const QString &filePath, QByteArray &bytes)
{
    const QByteArray nativePath = QFile::encodeName(filePath);
    int fd;
    do
        fd = ::open(nativePath.constData(), O_RDONLY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return rejected(FileReading::CannotOpen);
    // QFile will not open a folder; one put in the file's place since the
    // listing opens here, and fails to read.
    bool isFolder = false;
    readWholeFile(
        [fd, &isFolder](char *data, qsizetype room) {
            ssize_t got;
            do
                got = ::read(fd, data, size_t(room));
            while (got < 0 && errno == EINTR);
            isFolder = got < 0 && errno == EISDIR;
            return qint64(got);
        },
        bytes);
    ::close(fd);
    if (isFolder)
        return rejected(FileReading::CannotOpen);
    return readingOfFileBytes(bytes);
}

#endif

void writeWarning(const FileReading &reading, const QString &filePath)
{
    switch (reading.rejection) {
    case FileReading::Accepted:
        break;
    case FileReading::CannotOpen:
        QMessageLogger().warning() << "Cannot open file:" << filePath;
        break;
    case FileReading::ParseError: {
        QJsonParseError error;
        error.error = reading.parseError;
        QMessageLogger().warning() << "JSON parse error in" << filePath << ":" << error.errorString();
        break;
    }
    case FileReading::InvalidRoot:
        QMessageLogger().warning() << "Invalid JSON root object:" << filePath;
        break;
    }
}

} // namespace

Verb verbFromFileBytes(const QByteArray &fileBytes, const QString &filePath)
{
    const FileReading reading = readingFromBytes(fileBytes);
    writeWarning(reading, filePath);
    return reading.verb;
}

Verb loadVerbFromJson(const QString &filePath)
{
    QByteArray bytes;
    const FileReading reading = readingOfFile(filePath, bytes);
    writeWarning(reading, filePath);
    return reading.verb;
}

namespace {

// One listed file, read on any thread.
struct ListedFile
{
    bool skipped = false;
    FileReading reading;
    QString loadedLine; // the debug line that the merge writes for the verb
};

// Made by the thread that read the file: QDebug's quoting was the larger part
// of the merge.
QString loadedLine(const QString &lemma, const QString &name)
{
    QString line;
    QDebug(&line) << "Loaded verb:" << lemma << "from" << name;
    // The message log drops the blank that QDebug puts after the last item; a
    // QDebug into a string keeps it.
    line.chop(1);
    // The merge frees the line on the calling thread. glibc takes back a
    // small block from another thread without the lock of its heap, which
    // the reading thread holds for most of its time; QDebug leaves room to
    // grow, which makes the block large.
    line.squeeze();
    return line;
}

// A verb file as the folder's listing found it.
struct ListedEntry
{
    QString name;
    QString path;
    // Seen as a regular file, not a link, and named by a path of the native
    // file system (QDir takes a name that begins with ':' for a resource).
    bool regular = false;
};

ListedFile readListedFile(const ListedEntry &entry, QByteArray &bytes)
{
    ListedFile file;
    // QDir::Files judges a symbolic link by the link, not by its target, so a
    // link to a FIFO or a device passes although the FIFO or device itself
    // would not; opening it would block, reading it might never end.
    if (!entry.regular) {
        const QFileInfo info(entry.path);
        file.skipped = info.isSymLink() && !info.isFile();
    }
    if (!file.skipped) {
#ifdef _DIRENT_HAVE_D_TYPE
        if (entry.regular)
            file.reading = readingOfRegularFile(entry.path, bytes);
        else
#endif
            file.reading = readingOfFile(entry.path, bytes);
    }
    if (!file.reading.verb.lemma.isEmpty())
        file.loadedLine = loadedLine(file.reading.verb.lemma, entry.name);
    return file;
}

constexpr qsizetype filesPerBatch = 16;
// Room for any verb file of the library, read in one go.
constexpr qsizetype fileBufferSize = 64 * 1024;

// The batches of one loader call, shared by the calling thread and the pool's
// tasks. Batches are claimed in visiting order by whichever thread comes
// first: a task, or the calling thread whenever the batch it needs next is
// not read yet, so that a call made while the pool is busy still ends. Each
// file has a slot of its own, written by the thread that read it and emptied
// by the merge. The tasks never wait for the merge: every verb read goes into
// the map, so reading ahead holds no memory that the map would not. The tasks
// own this with the call, as one may start only after the call has returned.
struct Batches
{
    Batches(const QList<ListedEntry> &entries, int tasks)
        : entries(entries)
        , count((entries.size() + filesPerBatch - 1) / filesPerBatch)
        , read(count, false)
        , files(entries.size())
        , fileBuffers(tasks)
    {
        // Made here, so that a task allocates small blocks only: before it
        // hands out a large block, glibc merges every small free block of the
        // thread's heap, and once a library has been freed, those are many.
        for (QByteArray &bytes : fileBuffers)
            bytes.reserve(fileBufferSize);
    }

    qsizetype first(qsizetype batch) const
    {
        return batch * filesPerBatch;
    }
    qsizetype end(qsizetype batch) const
    {
        return std::min(entries.size(), first(batch) + filesPerBatch);
    }

    std::mutex mutex;
    std::condition_variable batchRead; // waited for by the calling thread
    const QList<ListedEntry> entries;
    const qsizetype count;
    qsizetype claimed = 0;
    std::vector<bool> read;
    std::vector<ListedFile> files;
    std::vector<QByteArray> fileBuffers; // one per task
};

// Claims the next batch and reads it, with the lock released.
void readNextBatch(Batches &batches, std::unique_lock<std::mutex> &lock, QByteArray &bytes)
{
    const qsizetype batch = batches.claimed++;
    lock.unlock();
    for (qsizetype i = batches.first(batch); i < batches.end(batch); ++i)
        batches.files[i] = readListedFile(batches.entries.at(i), bytes);
    lock.lock();
    batches.read[batch] = true;
}

// QThreadPool hands a task to its thread under a lock inside Qt, which is not
// built for ThreadSanitizer, so it cannot see that all the caller did before
// start() happens before the task runs. These two calls tell it just that.

#ifdef VERBENGINE_TSAN
char poolHandOver;
#endif

void beforePoolStart()
{
#ifdef VERBENGINE_TSAN
    __tsan_release(&poolHandOver);
#endif
}

void atTaskStart()
{
#ifdef VERBENGINE_TSAN
    __tsan_acquire(&poolHandOver);
#endif
}

// Run by each of the pool's tasks: reads batches until all are claimed.
void readBatches(Batches &batches, QByteArray &bytes)
{
    std::unique_lock<std::mutex> lock(batches.mutex);
    while (batches.claimed < batches.count) {
        readNextBatch(batches, lock, bytes);
        batches.batchRead.notify_one();
    }
}

// Run by the calling thread, for each batch in turn. While the batch is still
// being read and the one after it is not read either, this thread reads the
// next unclaimed batch rather than wait: on a pool of few threads it is one
// reader more. Where the pool is ahead, reading here would only hold up the
// merging. Returns once the batch is read.
void takeBatch(Batches &batches, qsizetype batch, QByteArray &bytes)
{
    std::unique_lock<std::mutex> lock(batches.mutex);
    while (!batches.read[batch]) {
        const bool poolIsAhead = batch + 1 < batches.count && batches.read[batch + 1];
        if (batches.claimed < batches.count && (batches.claimed == batch || !poolIsAhead))
            readNextBatch(batches, lock, bytes);
        else
            batches.batchRead.wait(lock);
    }
}

// Runs on the calling thread, in visiting order, so that the map and the log
// come out exactly as from one file after the other.
void mergeListedFile(VerbMap &verbs, ListedFile &&file, const QString &path)
{
    if (file.skipped)
        return;
    writeWarning(file.reading, path);
    const QString lemma = file.reading.verb.lemma;
    if (lemma.isEmpty())
        return;
    // Moved, not copied: a copy would count up every field's reference,
    // which lies in the memory of the thread that read the file.
    verbs[lemma] = std::move(file.reading.verb);
    // The line is made already: it goes to the message log as the debug
    // stream would hand it over, without a text stream built for each line.
    qt_message_output(QtDebugMsg, QMessageLogContext(), file.loadedLine);
}

constexpr char16_t verbFileFilter[] = u"*.json";
// What QDir's case-insensitive wildcard match of verbFileFilter accepts, without
// a regular expression: names ending in the filter's text after its '*', ignoring
// case. The same names, checked for every code point at every place of a name
// ("z.jſon" included, as ſ folds to s).
constexpr QStringView verbFileSuffix = QStringView(verbFileFilter).sliced(1);

#ifdef _DIRENT_HAVE_D_TYPE

// QDir::Files without QDir::System, for one folder entry: a regular file, or a
// symbolic link to anything but a folder; neither a folder nor a broken link,
// FIFO, socket or device. Only a link or an entry of unknown type is looked at.
bool listedAsFile(const QByteArray &folderPath, const char *name, unsigned char type)
{
    if (type == DT_REG)
        return true;
    if (type != DT_LNK && type != DT_UNKNOWN)
        return false;
    const QByteArray path = folderPath + name;
    struct stat status;
    if (type == DT_UNKNOWN) {
        if (::lstat(path.constData(), &status) != 0)
            return false;
        if (!S_ISLNK(status.st_mode))
            return S_ISREG(status.st_mode);
    }
    return ::stat(path.constData(), &status) == 0 && !S_ISDIR(status.st_mode);
}

// What QDir::entryList gives, read from the folder itself: QDir makes a
// QFileInfo of each entry, which took longer than all the merging. QDir's
// rules stand: names that are not UTF-8 and hidden names are left out, and
// ties in the order fall as QDir's sort lets them fall.
QList<ListedEntry> nativeVerbFiles(const QDir &folder)
{
    const QByteArray nativePath = QFile::encodeName(folder.path()) + '/';
    DIR *const dir = ::opendir(nativePath.constData());
    if (!dir)
        return {};
    // QDir decodes a name as part of its path, so a BOM that begins the name
    // is a character of it.
    QStringDecoder decodeName(QStringDecoder::Utf8,
                              QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    struct Entry
    {
        QString name;
        QString sortKey;
        bool regular;
    };
    std::vector<Entry> entries;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArrayView nativeName(entry->d_name);
        if (!nativeName.isValidUtf8())
            continue;
        QString name = decodeName(nativeName);
        if (name.isEmpty() || name.startsWith(u'.') || !name.endsWith(verbFileSuffix, Qt::CaseInsensitive)
            || !listedAsFile(nativePath, entry->d_name, entry->d_type))
            continue;
        QString sortKey = name.toLower();
        const bool regular = entry->d_type == DT_REG && !name.startsWith(u':');
        entries.push_back({std::move(name), std::move(sortKey), regular});
    }
    ::closedir(dir);
    // QDir's algorithm with QDir's comparisons on the same sequence, so equal
    // keys end up in QDir's order too.
    if (entries.size() > 1) {
        std::sort(entries.begin(), entries.end(),
                  [](const Entry &a, const Entry &b) { return a.sortKey.compare(b.sortKey) < 0; });
    }
    QList<ListedEntry> files;
    files.reserve(qsizetype(entries.size()));
    for (const Entry &entry : entries)
        files.append({entry.name, folder.filePath(entry.name), entry.regular});
    return files;
}

#endif

// The folder's "*.json" files as QDir::Files lists them, in QDir's default
// order: by name, ignoring case. A folder that Qt serves itself, such as the
// resources, is listed by QDir.
QList<ListedEntry> verbFiles(const QDir &folder)
{
#ifdef _DIRENT_HAVE_D_TYPE
    if (QFileInfo(folder.path()).isNativePath())
        return nativeVerbFiles(folder);
#endif
    QList<ListedEntry> files;
    for (const QString &name :
         folder.entryList({QString::fromUtf16(verbFileFilter)}, QDir::Files, QDir::NoSort))
        files.append({name, folder.filePath(name)});
    return files;
}

} // namespace

VerbMap loadAllVerbs(const QString &folderPath)
{
    VerbMap verbs;
    const QDir folder(folderPath);
    if (!folder.exists()) {
        QMessageLogger().warning() << "Folder does not exist:" << folderPath;
        return verbs;
    }
    // A folder that cannot be listed lists as empty; say so, or it passes for one.
    if (!folder.isReadable()) {
        QMessageLogger().warning() << "Cannot read folder:" << folderPath;
        return verbs;
    }
    const QList<ListedEntry> files = verbFiles(folder);

    // Files are read and parsed on the thread pool, by one task per thread
    // that reads batches of consecutive files one after another, while this
    // thread merges them in visiting order. Batches keep the hand-overs
    // between threads, each a wake-up, rare beside the reading. With a single
    // pool thread, or no more files than make one batch, a hand-over would
    // only add to the work, so the files are then read here.
    QThreadPool *const pool = QThreadPool::globalInstance();
    const int threads = pool->maxThreadCount();
    QByteArray bytes; // of the files this thread reads
    bytes.reserve(fileBufferSize);
    if (threads < 2 || files.size() <= filesPerBatch) {
        for (const ListedEntry &file : files)
            mergeListedFile(verbs, readListedFile(file, bytes), file.path);
        return verbs;
    }
    const auto batches = std::make_shared<Batches>(files, threads);
    for (int task = 0; task < threads; ++task) {
        std::function<void()> readsBatches = [batches, task] {
            atTaskStart();
            readBatches(*batches, batches->fileBuffers[task]);
        };
        beforePoolStart();
        pool->start(std::move(readsBatches));
    }
    for (qsizetype batch = 0; batch < batches->count; ++batch) {
        takeBatch(*batches, batch, bytes);
        for (qsizetype i = batches->first(batch); i < batches->end(batch); ++i)
            mergeListedFile(verbs, std::exchange(batches->files[i], {}), files.at(i).path);
    }
    return verbs;
}

namespace {

void appendTense(QString &report, QStringView heading, const FormMap &forms)
{
    report += heading;
    for (auto it = forms.constBegin(); it != forms.constEnd(); ++it)
        report += QStringLiteral("  ") + it.key() + QStringLiteral(": ") + it.value() + u'\n';
}

} // namespace

QString HebrewLevel1(const QString &)
{
    QString report;
    const VerbMap verbs = loadAllVerbs(QString::fromUtf8(verbFolderPath));
    for (const Verb &verb : verbs) {
        report += u"========================\n";
        report += QStringLiteral("פעל: ") + verb.lemma + u'\n';
        report += u"שורש: ";
        for (const QString &letter : verb.root)
            report += letter + u'.';
        report += u'\n';
        for (auto it = verb.binyanim.constBegin(); it != verb.binyanim.constEnd(); ++it) {
            report += QStringLiteral("\nבניין: ") + it.key() + u'\n';
            report += QStringLiteral("תרגום: ") + it.value().translation + u'\n';
            appendTense(report, u"\nהווה:\n", it.value().hatya.present);
            appendTense(report, u"\nעבר:\n", it.value().hatya.past);
            appendTense(report, u"\nעתיד:\n", it.value().hatya.future);
        }
        report += u'\n';
    }
    return report;
}
