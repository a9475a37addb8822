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

} // namespace

Verb verbFromFileBytes(const QByteArray &fileBytes, const QString &filePath)
{
    // The JSON parser rejects invalid UTF-8, while a verb file is read as text:
    // decoding first turns each bad sequence into U+FFFD and drops a leading BOM.
    // For valid UTF-8 without a BOM that round trip gives back the very same
    // bytes, so it is only made when it can change something.
    QByteArray utf8 = fileBytes;
    if (fileBytes.startsWith("\xEF\xBB\xBF") || !fileBytes.isValidUtf8()) {
        QStringDecoder decoder(QStringDecoder::Utf8);
        const QString text = decoder.decode(fileBytes);
        utf8 = text.toUtf8();
    }

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(utf8, &error);
    if (error.error != QJsonParseError::NoError) {
        QMessageLogger().warning() << "JSON parse error in" << filePath << ":" << error.errorString();
        return {};
    }
    if (!document.isObject()) {
        QMessageLogger().warning() << "Invalid JSON root object:" << filePath;
        return {};
    }
    return verbFromJson(document.object());
}

Verb loadVerbFromJson(const QString &filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        QMessageLogger().warning() << "Cannot open file:" << filePath;
        return {};
    }
    // Text mode drops every CR as it reads, at the price of a pass over every
    // file; dropping them here costs nothing for the usual file without any.
    QByteArray bytes = file.readAll();
    if (bytes.contains('\r'))
        bytes.removeIf([](char c) { return c == '\r'; });
    return verbFromFileBytes(bytes, filePath);
}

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
    for (const QString &name : names) {
        const QString path = folder.filePath(name);
        // QDir::Files judges a symbolic link by the link, not by its target, so a
        // link to a FIFO or a device passes although the FIFO or device itself
        // would not; opening it would block, reading it might never end.
        const QFileInfo entry(path);
        if (entry.isSymLink() && !entry.isFile())
            continue;
        const Verb verb = loadVerbFromJson(path);
        if (verb.lemma.isEmpty())
            continue;
        verbs[verb.lemma] = verb;
        QMessageLogger().debug() << "Loaded verb:" << verb.lemma << "from" << name;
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
