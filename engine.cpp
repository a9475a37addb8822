#include "engine.h"

#include "buildconfig.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QMessageLogger>
#include <QStringDecoder>
#include <QtConcurrent/QtConcurrentRun>
#include <QThreadPool>

#include <algorithm>
#include <deque>

const char verbFolderPath[] = VERB_FOLDER_PATH;

namespace {

// The person and present-tense keys stand in every form map: one shared copy
// of each saves an allocation per form that would live as long as the map.
QString sharedKey(const QString &key)
{
    static const QString vocabulary[] = {
        QStringLiteral("אני"),  QStringLiteral("אתה"),   QStringLiteral("את"),   QStringLiteral("הוא"),
        QStringLiteral("היא"),  QStringLiteral("אנחנו"), QStringLiteral("אתם"),  QStringLiteral("אתן"),
        QStringLiteral("הם"),   QStringLiteral("הן"),    QStringLiteral("יחיד"), QStringLiteral("יחידה"),
        QStringLiteral("רבים"), QStringLiteral("רבות"),
    };
    for (const QString &word : vocabulary) {
        if (word == key)
            return word;
    }
    return key;
}

FormMap formsFromJson(const QJsonObject &tense)
{
    FormMap forms;
    for (auto it = tense.constBegin(); it != tense.constEnd(); ++it)
        forms.insert(sharedKey(it.key()), it.value().toString());
    return forms;
}

Binyan binyanFromJson(const QJsonObject &object)
{
    Binyan binyan;
    binyan.translation = object.value(u"תרגום").toString();
    // Object keys are unique, so looking the three tenses up reads the same
    // members as a walk would, without turning every key into a string.
    const QJsonObject conjugation = object.value(u"הטיה").toObject();
    binyan.hatya.present = formsFromJson(conjugation.value(u"הווה").toObject());
    binyan.hatya.past = formsFromJson(conjugation.value(u"עבר").toObject());
    binyan.hatya.future = formsFromJson(conjugation.value(u"עתיד").toObject());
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
    const QJsonObject binyanim = object.value(u"בניינים").toObject();
    for (auto it = binyanim.constBegin(); it != binyanim.constEnd(); ++it)
        verb.binyanim.insert(it.key(), binyanFromJson(it.value().toObject()));
    return verb;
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

FileReading readingFromBytes(const QByteArray &fileBytes)
{
    // A verb file is read as text: each sequence that is not UTF-8 stands for
    // U+FFFD and a leading BOM is dropped. The parser checks the UTF-8 of every
    // string itself and rejects any other non-ASCII byte whatever its value, so
    // for a file without a BOM the decoding can change the outcome only where
    // the parser reports bad UTF-8; only then is it worth a second parse.
    const bool hasBom = fileBytes.startsWith("\xEF\xBB\xBF");
    QJsonParseError error;
    QJsonDocument document;
    if (!hasBom)
        document = QJsonDocument::fromJson(fileBytes, &error);
    if (hasBom || error.error == QJsonParseError::IllegalUTF8String) {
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

FileReading readingOfFile(const QString &filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return rejected(FileReading::CannotOpen);
    // Text mode drops every CR as it reads, at the price of a pass over every
    // file; dropping them here costs nothing for the usual file without any.
    QByteArray bytes = file.readAll();
    if (bytes.contains('\r'))
        bytes.removeIf([](char c) { return c == '\r'; });
    return readingFromBytes(bytes);
}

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
    const FileReading reading = readingOfFile(filePath);
    writeWarning(reading, filePath);
    return reading.verb;
}

namespace {

// One listed file, read on any thread.
struct ListedFile
{
    bool skipped = false;
    FileReading reading;
};

ListedFile readListedFile(const QString &path)
{
    ListedFile file;
    // QDir::Files judges a symbolic link by the link, not by its target, so a
    // link to a FIFO or a device passes although the FIFO or device itself
    // would not; opening it would block, reading it might never end.
    const QFileInfo entry(path);
    if (entry.isSymLink() && !entry.isFile())
        file.skipped = true;
    else
        file.reading = readingOfFile(path);
    return file;
}

constexpr qsizetype filesPerBatch = 16;
constexpr qsizetype batchesPerThread = 3;

QList<ListedFile> readBatch(const QList<QString> &paths, qsizetype first)
{
    const qsizetype end = std::min(paths.size(), first + filesPerBatch);
    QList<ListedFile> batch;
    batch.reserve(end - first);
    for (qsizetype i = first; i < end; ++i)
        batch.append(readListedFile(paths.at(i)));
    return batch;
}

// Runs on the calling thread, in visiting order, so that the map and the log
// come out exactly as from one file after the other.
void mergeListedFile(VerbMap &verbs, const ListedFile &file, const QString &path, const QString &name)
{
    if (file.skipped)
        return;
    writeWarning(file.reading, path);
    const Verb &verb = file.reading.verb;
    if (verb.lemma.isEmpty())
        return;
    verbs[verb.lemma] = verb;
    QMessageLogger().debug() << "Loaded verb:" << verb.lemma << "from" << name;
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
    // QDir::NoSort keeps the folder's own default: by name, ignoring case.
    const QStringList names = folder.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::NoSort);
    QList<QString> paths;
    paths.reserve(names.size());
    for (const QString &name : names)
        paths.append(folder.filePath(name));

    // Files are read and parsed on the thread pool, a batch of consecutive
    // files per task, while this thread merges them in visiting order. Only a
    // few batches per thread are in flight, so memory stays bounded however
    // large the folder. Batches keep the hand-overs between threads, each a
    // wake-up, rare beside the reading. With a single pool thread a hand-over
    // would only add to the work, so the files are then read here.
    QThreadPool *const pool = QThreadPool::globalInstance();
    const int threads = pool->maxThreadCount();
    if (threads < 2 || paths.size() <= filesPerBatch) {
        for (qsizetype i = 0; i < paths.size(); ++i)
            mergeListedFile(verbs, readListedFile(paths.at(i)), paths.at(i), names.at(i));
        return verbs;
    }
    const qsizetype window = batchesPerThread * qsizetype(threads) * filesPerBatch;
    std::deque<QFuture<QList<ListedFile>>> inFlight;
    qsizetype queued = 0;
    for (qsizetype merged = 0; merged < paths.size();) {
        for (; queued < paths.size() && queued < merged + window; queued += filesPerBatch)
            inFlight.push_back(QtConcurrent::run(pool, readBatch, paths, queued));
        // Waiting on a batch that no thread has taken yet reads it on this thread.
        const QList<ListedFile> batch = inFlight.front().takeResult();
        inFlight.pop_front();
        for (const ListedFile &file : batch) {
            mergeListedFile(verbs, file, paths.at(merged), names.at(merged));
            ++merged;
        }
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
