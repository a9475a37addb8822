// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "filecheck.h"

#include "jsonpositions.h"
#include "keysuggestion.h"
#include "verbreading.h"
#include "vocabulary.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSet>

#include <algorithm>
#include <optional>
#include <utility>

// Checks the content of one verb file and gathers findings with a severity, a kind, a message and,
// where there is one, a line and column. FileChecker's constructor does the whole run: it prepares
// the text, takes the reading of it, and either reports a rejection and stops, or walks the JSON
// document and then examines the Verb that was read. The walk marks the paths it has told of, and
// the look at the Verb passes over those, so the walk has to come first. Findings wait with a path
// or byte offset until resolvePlaces sorts them and gives them positions.
QString quotedFromFile(const QString &text)
{
    // The limit counts UTF-16 units of the text itself, before escaping, so the quoted result can
    // be longer than 40.
    constexpr qsizetype longest = 40;
    QString quoted = QStringLiteral("\"");
    for (const QChar c : QStringView(text).left(longest)) {
        // The backslash goes in front, and the character itself is still added by the test below:
        // a"b comes out as "a\"b".
        if (c == u'"' || c == u'\\')
            quoted += u'\\';
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            quoted += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            quoted += c;
    }
    // A text of exactly 40 units is shown whole and closes with a plain quote; from 41 on the
    // ellipsis stands inside the closing quote.
    return quoted + (text.size() > longest ? QStringLiteral("…\"") : QStringLiteral("\""));
}

namespace {

// "a", "a" and "b", "a", "b" or "c": each word quoted.
QString listed(const QList<QString> &words, const char *conjunction)
{
    QString text;
    for (qsizetype i = 0; i < words.size(); ++i) {
        // The joiner depends on the word about to be added. Of three words, i = 1 gets a comma, as
        // 2 is not 3, and i = 2 gets the conjunction. An empty list gives an empty text, and a
        // single word stands alone.
        if (i > 0)
            text += i + 1 == words.size() ? QStringLiteral(" %1 ").arg(QLatin1String(conjunction))
                                          : QStringLiteral(", ");
        text += quotedFromFile(words.at(i));
    }
    return text;
}

// Worded to follow "is" or "are" in a message, as in "is a number, not a string". Booleans are
// told by their value, and Undefined leaves the switch for "nothing".
QString typeOf(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Null:
        return QStringLiteral("null");
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double:
        return QStringLiteral("a number");
    case QJsonValue::String:
        return QStringLiteral("a string");
    case QJsonValue::Array:
        return QStringLiteral("an array");
    case QJsonValue::Object:
        return QStringLiteral("an object");
    case QJsonValue::Undefined:
        break;
    }
    return QStringLiteral("nothing");
}

// Whatever is neither the present nor the past is called the future, so callers must pass one of
// the three tense keys. The plain name comes first, up to the first space, because missedFor and
// checkForms cut it out there with section().
QString tenseName(QStringView tense)
{
    if (tense == presentKey.text())
        return QStringLiteral("present (%1)").arg(presentKey.text());
    if (tense == pastKey.text())
        return QStringLiteral("past (%1)").arg(pastKey.text());
    return QStringLiteral("future (%1)").arg(futureKey.text());
}

// The words that may stand at each place of a verb file, ready to be held
// against keys that are not among them.
struct FormatWords
{
    SpelledWords rootObject{rootObjectKeys()};
    SpelledWords binyanObject{binyanObjectKeys()};
    SpelledWords tenses{tenseKeys()};
    SpelledWords binyanNames{binyanVocabulary().words};
    SpelledWords present{presentVocabulary().words};
    SpelledWords past{pastVocabulary().words};
    SpelledWords future{futureVocabulary().words};
};

const FormatWords &formatWords()
{
    // Built at the first call and then shared by later checks. The language makes the
    // initialisation of a local static thread-safe, and nothing changes the lists afterwards, so
    // references into them stay valid for as long as the program runs.
    static const FormatWords words;
    return words;
}

// Future is the fallback here as in tenseName, so a key that is no tense would quietly be held
// against the future's words.
const SpelledWords &tenseWords(QStringView tense)
{
    if (tense == presentKey.text())
        return formatWords().present;
    if (tense == pastKey.text())
        return formatWords().past;
    return formatWords().future;
}

// The keys a table row of the tense is read from.
const QList<QString> &tenseRowKeys(QStringView tense)
{
    // The future shares the past's list on purpose of the table: its own vocabulary also has the
    // infinitive and the imperatives, and if that were used here, checkForms would report those as
    // missing persons.
    return tense == presentKey.text() ? presentVocabulary().words : pastVocabulary().words;
}

// What the window goes without when a key is meant as this word.
QString missedFor(QStringView word)
{
    if (word == lemmaKey.text())
        return QStringLiteral("so the file has no lemma and the window passes over it");
    if (word == rootKey.text())
        return QStringLiteral("so the window reads no root letters");
    if (word == binyanimKey.text())
        return QStringLiteral("so the window reads no binyanim");
    if (word == translationKey.text())
        return QStringLiteral("so the binyan has no translation");
    if (word == conjugationKey.text())
        return QStringLiteral("so the binyan has no forms");
    // A word that matched none of the keys above is taken for a tense. section() keeps what stands
    // before the first space, so "past (…)" is cut to "past".
    return QStringLiteral("so the binyan has no ") + tenseName(word).section(u' ', 0, 0);
}

// The present's key that the table shows beside a person, if any.
QString presentKeyOf(const QString &person)
{
    // A person without a row gives an empty string, which checkFormKey tests for before it offers
    // the key as a suggestion.
    for (const PersonRow &row : personRows()) {
        if (row.person == person)
            return row.presentKey;
    }
    return QString();
}

// The weak letters of a root, which a verb's forms may drop: ו and י, as in
// קם of קום and הושיע of ישע, and a first נ, as in הפיל of נפל.
bool mayBeDropped(const QString &letter, qsizetype index)
{
    // The index counts from 0, so a נ in second or third place has no such excuse and has to occur
    // in the lemma.
    return letter == u"ו" || letter == u"י" || (index == 0 && letter == u"נ");
}

bool hasVowelPoints(const QString &form)
{
    // The range also holds Hebrew punctuation such as the maqaf, U+05BE, which is not a mark;
    // isMark() keeps a hyphenated form from being taken for a pointed one.
    return std::any_of(form.cbegin(), form.cend(),
                       [](QChar c) { return c.unicode() >= 0x0591 && c.unicode() <= 0x05C7 && c.isMark(); });
}

bool hasLatinLetters(const QString &form)
{
    // One Latin letter is enough. Digits, blanks and punctuation belong to no Latin script and do
    // not count.
    return std::any_of(form.cbegin(), form.cend(),
                       [](QChar c) { return c.isLetter() && c.script() == QChar::Script_Latin; });
}

// The parser's reason for the text it was given, in plain words, and what
// to do.
QString syntaxErrorText(QJsonParseError::ParseError error, const QByteArray &parserText)
{
    switch (error) {
    case QJsonParseError::UnterminatedObject:
        return QStringLiteral(
            "an object goes on without a comma or its closing brace; add the ',' or '}' that is "
            "missing before this");
    case QJsonParseError::MissingNameSeparator:
        return QStringLiteral("a key is not followed by a colon; add the ':' between the key and its value");
    case QJsonParseError::UnterminatedArray:
        return QStringLiteral(
            "an array goes on without a comma or its closing bracket; add the ',' or ']' that "
            "is missing before this");
    case QJsonParseError::MissingValueSeparator:
        return QStringLiteral("two values without a comma between them; add the ','");
    case QJsonParseError::IllegalValue:
        // Blank text is told apart first, since advice to look for a stray character would not
        // help with a file that has none.
        if (parserText.trimmed().isEmpty())
            return QStringLiteral("the file is empty; a verb file is one JSON object");
        return QStringLiteral(
            "no JSON value begins here; write text in double quotes, and look for a stray or "
            "missing character");
    case QJsonParseError::TerminationByNumber:
        return QStringLiteral("the file ends in a number; it is cut short");
    case QJsonParseError::IllegalNumber:
        return QStringLiteral(
            "a number that JSON does not take; write it plainly, or as text in double quotes");
    case QJsonParseError::IllegalEscapeSequence:
        return QStringLiteral("a backslash begins no escape; write \\\\ for a backslash");
    case QJsonParseError::IllegalUTF8String:
        return QStringLiteral(
            "a string holds a byte that is not UTF-8 after a backslash; save the file as UTF-8");
    case QJsonParseError::UnterminatedString:
        return QStringLiteral("a string is not closed; add its closing double quote");
    case QJsonParseError::MissingObject:
        return QStringLiteral("a comma with no member after it; remove the comma after the last member");
    case QJsonParseError::DeepNesting:
        return QStringLiteral(
            "objects and arrays nested more than 1,024 deep; a verb file needs five levels");
    case QJsonParseError::DocumentTooLarge:
        return QStringLiteral("the document is too large for Qt's JSON parser; a verb file holds one verb");
    case QJsonParseError::GarbageAtEnd:
        return QStringLiteral(
            "text after the end of the document; a verb file is one object and nothing after "
            "it");
    case QJsonParseError::NoError:
        // NoError leaves the switch for the general text below, as would a value that this list
        // does not name. Without a default branch, a compiler that checks switches over enums can
        // point out such a value.
        break;
    }
    return QStringLiteral("not JSON");
}

// The path is taken by value, so the caller's own stays as it was and can be extended again for
// the next member.
JsonPath operator+(JsonPath path, const QString &key)
{
    path.append({key});
    return path;
}

// A path as one string, to be looked up.
QString pathKey(const JsonPath &path)
{
    QString key;
    // The closing \x1f keeps the steps apart: the one step "ab" gives ab\x1f, while "a" then "b"
    // gives a\x1fb\x1f. The leading \x1e keeps array index 1 from looking like a member with the
    // key "1".
    for (const JsonStep &step : path)
        key += (step.index >= 0 ? QStringLiteral("\x1e") + QString::number(step.index) : step.key) + u'\x1f';
    return key;
}

// Whether the file gives the lemma as a form: a string anywhere below the
// objects of the root (the binyanim, also under a misspelt key), but for a
// translation. Empty where the file gives no form at all.
std::optional<bool> lemmaAmongForms(const QJsonObject &root, const QString &lemma)
{
    // Three states: no value while no form has been seen, false once there are forms but none
    // equals the lemma, true at a match. checkVerb compares with false, so a file without any form
    // does not draw the warning that its lemma is not among them.
    std::optional<bool> found;
    QList<QJsonValue> containers;
    // Taking objects alone leaves out the lemma's own string, which would match itself, and the
    // array of root letters.
    for (const QJsonValue &value : root) {
        if (value.isObject())
            containers.append(value);
    }
    // The first non-empty string turns found from no value into true or false, and value_or keeps
    // a match once made. Array elements come with an empty key and count as forms.
    const auto look = [&](const QString &key, const QJsonValue &value) {
        if (value.isObject() || value.isArray())
            containers.append(value);
        else if (value.isString() && key != translationKey.text() && !value.toString().isEmpty())
            found = found.value_or(false) || value.toString() == lemma;
    };
    // The list serves as a stack in place of recursion. found != true also holds while found has
    // no value, so the search goes on until a match or until nothing is left to open.
    while (!containers.isEmpty() && found != true) {
        const QJsonValue container = containers.takeLast();
        // toObject() of an array and toArray() of an object are both empty, so the two loops need
        // no test of which kind the container is.
        const QJsonObject object = container.toObject();
        for (auto it = object.constBegin(); it != object.constEnd(); ++it)
            look(it.key(), it.value());
        for (const QJsonValue &element : container.toArray())
            look(QString(), element);
    }
    return found;
}

// Where a finding points: a member's key or value, a byte of the parser's
// text, or nowhere.
struct Place
{
    enum Kind { WholeFile, Key, Value, Offset };

    // A Place built from {} therefore points nowhere, which is how a member that the file lacks is
    // reported.
    Kind kind = WholeFile;
    JsonPath path;
    // Counted in parserText, not in the content as it came, and used by the kind Offset alone; Key
    // and Value go by the path.
    qsizetype offset = -1;
};

Place atKey(const JsonPath &path)
{
    return {Place::Key, path};
}

Place atValue(const JsonPath &path)
{
    return {Place::Value, path};
}

Place atOffset(qsizetype offset)
{
    return {Place::Offset, {}, offset};
}

// A finding without its line and column, held beside the place from which resolvePlaces works them
// out.
struct PendingFinding
{
    Finding finding;
    Place place;
};

class FileChecker
{
public:
    explicit FileChecker(const QByteArray &content);

    // A copy, since checkVerbFileContent asks a temporary checker that is gone at the end of the
    // statement.
    FileCheck result() const
    {
        return check;
    }

private:
    // Counts the finding, and describes it while the file describes any more:
    // message() makes its text.
    template <typename Message>
    void report(Finding::Severity severity, const char *kind, const Place &place, Message message)
    {
        (severity == Finding::Error ? check.errors : check.warnings) += 1;
        // The counts go on past the limit, so errors and warnings together can exceed the number
        // of findings described. message() runs before report returns, which lets the callers'
        // lambdas capture their locals by reference, and past the limit it does not run at all.
        if (pending.size() < describedFindingsPerFile)
            pending.append({{severity, QString::fromLatin1(kind), message()}, place});
    }
    // A value that the window reads as empty, or as nothing.
    template <typename Message>
    void reportWrongType(const JsonPath &path, Message message)
    {
        // Marked whether or not the finding is still described, so that checkVerb stays silent
        // about the value in a file with very many findings too.
        explain(path);
        report(Finding::Error, "wrong-type", atValue(path), message);
    }
    void explain(const JsonPath &path)
    {
        explained.insert(pathKey(path));
    }
    bool isExplained(const JsonPath &path) const
    {
        // The test for an empty set spares building the path's string for every form of a file in
        // which nothing has been explained.
        return !explained.isEmpty() && explained.contains(pathKey(path));
    }

    // What the document says, member by member.
    void checkRoot(const QJsonObject &root);
    void checkLemma(const QJsonValue &value);
    void checkRootLetters(const QJsonValue &value);
    void checkBinyanim(const QJsonValue &value);
    void checkBinyan(const QString &name, const QJsonValue &value);
    void checkConjugation(const JsonPath &path, const QString &binyan, const QJsonValue &value);
    void checkTense(const JsonPath &path, const QString &binyan, const QString &tense,
                    const QJsonValue &value);
    void checkFormKey(const JsonPath &path, const QString &binyan, const QString &tense, const QString &key);
    void checkUnknownKey(const JsonPath &path, const QString &key, const SpelledWords &words,
                         const QString &where);
    void checkRepeatedKeys();

    // What the window makes of it.
    void checkVerb(const Verb &verb, const QJsonObject &root);
    void checkForms(const JsonPath &binyanPath, const QString &binyan, const Binyan &forms,
                    const QJsonObject &conjugation);

    void resolvePlaces();

    // The text that offsets and paths refer to: converted, without a BOM, and with bad sequences
    // already replaced. Positions worked out against any other copy would be off.
    QByteArray parserText;
    FileCheck check;
    // Kept in the order of the checks, which is not the order of the file, so the limit on
    // described findings keeps those reported first rather than those that stand first.
    QList<PendingFinding> pending;
    QSet<QString> explained; // paths that a finding has told of, which others need not tell again
};

FileChecker::FileChecker(const QByteArray &content)
{
    // A copy of its own, because toVerbFileText changes the text in place.
    QByteArray text = content;
    toVerbFileText(text);
    const FileReading reading = readVerbFromText(text);

    // A file in UTF-16 or UTF-32 is UTF-8 once converted, its bad units
    // U+FFFD already. Up to its first sequence that is not UTF-8, the text
    // that the parser reads is this one, but for a BOM that begins it; a
    // text without such a sequence is not decoded again.
    const qsizetype bom = text.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    // Counted from after the BOM, as parserText has none: with a BOM, a bad byte at 13 of text
    // gives 10, which is its offset in parserText too.
    const qsizetype invalid = firstInvalidUtf8(QByteArrayView(text).sliced(bom));
    parserText = invalid >= 0 ? jsonParserText(text) : bom > 0 ? text.sliced(bom) : text;
    if (invalid >= 0) {
        report(Finding::Warning, "not-utf8", atOffset(invalid), [] {
            return QStringLiteral(
                "bytes that are not UTF-8, the first here, which the window reads as U+FFFD; "
                "save the file as UTF-8");
        });
    }

    switch (reading.rejection) {
    case FileReading::CannotOpen: // content is read, not opened, here
    case FileReading::TooLarge:
    case FileReading::NameNotUtf8:
    // These cases leave the switch and go on to the checks of the document below; the other two
    // report their finding and return.
    case FileReading::Accepted:
        break;
    case FileReading::ParseError: {
        // Parsed once more for the offset of the error, while the kind of error is taken from the
        // reading.
        QJsonParseError error;
        QJsonDocument::fromJson(parserText, &error);
        const bool empty = parserText.trimmed().isEmpty();
        // Filled in for its errorString() alone, so that the message can quote Qt's own words for
        // the reading's error.
        QJsonParseError told;
        told.error = reading.parseError;
        // The parser tells the place one past the character it stopped at,
        // but for text after the document, which it tells at its first
        // character; the end of the text is the end. A comma with no member
        // after it is the fault itself.
        const qsizetype end = parserText.size();
        qsizetype place =
            reading.parseError == QJsonParseError::GarbageAtEnd ? error.offset : error.offset - 1;
        // In a text of 20 bytes, offset 8 gives place 7, offset 20 gives the end, 20, and offset 0
        // gives -1, which the clamp raises to 0. For text after the document, offset 8 stays 8.
        // The type is spelled out because the literal 0 is an int, and clamp takes one type for
        // all three.
        place = empty ? 0 : std::clamp<qsizetype>(error.offset >= end ? end : place, 0, end);
        if (reading.parseError == QJsonParseError::MissingObject) {
            // Steps back over blanks to the comma: in {"a":1, } with the place at the brace, byte
            // 8, it passes the blank at 7 and settles on the comma at 6. If something else stands
            // there, the place stays as it was.
            qsizetype before = place - 1;
            while (before >= 0 && QByteArrayView(" \t\n").contains(parserText.at(before)))
                --before;
            if (before >= 0 && parserText.at(before) == ',')
                place = before;
        }
        // A NUL byte is most often a file in UTF-16 without its BOM.
        const bool nul = place < end && parserText.at(place) == '\0';
        report(Finding::Error, "json-syntax", atOffset(place), [&] {
            if (nul) {
                return QStringLiteral(
                           "a NUL byte, which no JSON text holds, as in a file of UTF-16 without its "
                           "byte-order mark; save the file as UTF-8 (the window passes over the "
                           "file: \"%1\")")
                    .arg(told.errorString());
            }
            return syntaxErrorText(reading.parseError, parserText)
                   + QStringLiteral(" (the window passes over the file: \"%1\")").arg(told.errorString());
        });
        // Needed before each return: report() leaves findings in pending, and resolvePlaces is
        // what moves them into the result.
        resolvePlaces();
        return;
    }
    case FileReading::InvalidRoot: {
        const QJsonDocument document = QJsonDocument::fromJson(parserText);
        // Decides the advice: [{…}] needs its brackets taken off, while an array of two objects or
        // of none is told what a verb file looks like.
        const bool arrayOfObject =
            document.isArray() && document.array().size() == 1 && document.array().first().isObject();
        // The empty path stands for the document itself.
        report(Finding::Error, "root-not-object", atValue({}), [&] {
            return QStringLiteral("the document is %1, not an object, so the window passes over the file "
                                  "(\"Invalid JSON root object\"); %2")
                .arg(document.isArray() ? QStringLiteral("an array") : QStringLiteral("a single value"),
                     arrayOfObject
                         ? QStringLiteral("take the verb's object out of the array")
                         : QStringLiteral("a verb file is one object, {\"%1\": …}").arg(lemmaKey.text()));
        });
        resolvePlaces();
        return;
    }
    }

    // The document is walked as well as the Verb because a Verb shows that something is empty but
    // not why: a number in a string's place and an empty string look alike in it.
    const QJsonDocument document = QJsonDocument::fromJson(parserText);
    const QJsonObject root = document.object();
    checkRoot(root);
    checkRepeatedKeys();
    checkVerb(reading.verb, root);
    // Set before resolvePlaces, which looks up the lemma's position when there is a lemma. For a
    // rejected file it stays empty, and so no position is sought.
    check.lemma = reading.verb.lemma;
    resolvePlaces();
}

// A QJsonObject keeps one value for each key, so a member given twice is seen once here;
// checkRepeatedKeys finds those in the text instead.
void FileChecker::checkRoot(const QJsonObject &root)
{
    for (auto it = root.constBegin(); it != root.constEnd(); ++it) {
        const QString key = it.key();
        if (key == lemmaKey.text())
            checkLemma(it.value());
        else if (key == rootKey.text())
            checkRootLetters(it.value());
        else if (key == binyanimKey.text())
            checkBinyanim(it.value());
        else
            checkUnknownKey({}, key, formatWords().rootObject, QStringLiteral("at the top level"));
    }
}

void FileChecker::checkLemma(const QJsonValue &value)
{
    const JsonPath path{{lemmaKey.text()}};
    if (value.isString() && !value.toString().isEmpty())
        return;
    // Either fault leaves the Verb without a lemma, and without this mark checkVerb would report
    // it a second time as absent. A file with no such member does not come here, and is left to
    // checkVerb.
    explain(path);
    if (value.isString()) {
        report(Finding::Error, "lemma-missing", atValue(path), [&] {
            return QStringLiteral(
                       "the lemma (%1) is empty, so the window passes over the file; write the verb's "
                       "citation form")
                .arg(lemmaKey.text());
        });
    } else {
        report(Finding::Error, "lemma-missing", atValue(path), [&] {
            return QStringLiteral(
                       "the lemma (%1) is %2, not a string, so the window passes over the file; write "
                       "the verb's citation form in double quotes")
                .arg(lemmaKey.text(), typeOf(value));
        });
    }
}

void FileChecker::checkRootLetters(const QJsonValue &value)
{
    const JsonPath path{{rootKey.text()}};
    if (!value.isArray()) {
        reportWrongType(path, [&] {
            return QStringLiteral(
                       "the root letters (%1) are %2, not an array, so the window reads none; write "
                       "them as an array of letters, such as [\"כ\", \"ת\", \"ב\"]")
                .arg(rootKey.text(), typeOf(value));
        });
        return;
    }
    const QJsonArray letters = value.toArray();
    for (qsizetype i = 0; i < letters.size(); ++i) {
        if (letters.at(i).isString())
            continue;
        // An array step has an empty key and an index from 0, while the message counts the letters
        // from 1. The path is copied first because << would append to it.
        const JsonPath letterPath = JsonPath(path) << JsonStep{QString(), i};
        reportWrongType(letterPath, [&] {
            return QStringLiteral(
                       "root letter %1 is %2, not a string, so the window reads it as empty; write it in "
                       "double quotes")
                .arg(i + 1)
                .arg(typeOf(letters.at(i)));
        });
    }
}

void FileChecker::checkBinyanim(const QJsonValue &value)
{
    const JsonPath path{{binyanimKey.text()}};
    if (!value.isObject()) {
        reportWrongType(path, [&] {
            return QStringLiteral("the binyanim (%1) are %2, not an object, so the window reads none; write "
                                  "them as an object from binyan name to binyan")
                .arg(binyanimKey.text(), typeOf(value));
        });
        return;
    }
    const QJsonObject binyanim = value.toObject();
    const QList<QString> &names = formatWords().binyanNames.words;
    for (auto it = binyanim.constBegin(); it != binyanim.constEnd(); ++it) {
        const QString name = it.key();
        if (!names.contains(name)) {
            // May be empty, when nothing is near enough to the name; the message then lists the
            // valid names instead of guessing.
            const QList<QString> meant = likelyMeant(name, formatWords().binyanNames);
            report(Finding::Error, "unknown-binyan", atKey(path + name), [&] {
                return QStringLiteral(
                           "%1 is not one of the seven binyanim, yet the window shows it as a binyan of "
                           "that name; %2")
                    .arg(quotedFromFile(name),
                         meant.isEmpty() ? QStringLiteral("name it ") + listed(names, "or")
                                         : QStringLiteral("did you mean %1?").arg(listed(meant, "or")));
            });
        }
        // Reached for an unknown name as well, because the window shows such a binyan, and its
        // faults matter as much as those of the others. Its path is not marked, so checkVerb looks
        // at its forms too.
        checkBinyan(name, it.value());
    }
}

void FileChecker::checkBinyan(const QString &name, const QJsonValue &value)
{
    const JsonPath path = JsonPath{{binyanimKey.text()}} + name;
    if (!value.isObject()) {
        // Marks the whole binyan as told of, which makes checkVerb pass over it instead of adding
        // that it has no forms.
        reportWrongType(path, [&] {
            return QStringLiteral(
                       "the binyan %1 is %2, not an object, so the window reads it with no translation "
                       "and no forms; write it as an object with %3")
                .arg(quotedFromFile(name), typeOf(value), listed(binyanObjectKeys(), "and"));
        });
        return;
    }
    const QJsonObject binyan = value.toObject();
    for (auto it = binyan.constBegin(); it != binyan.constEnd(); ++it) {
        const QString key = it.key();
        if (key == translationKey.text()) {
            // An empty translation passes; a value of another type is what gets reported.
            if (it.value().isString())
                continue;
            reportWrongType(path + key, [&] {
                return QStringLiteral(
                           "the translation (%1) of %2 is %3, not a string, so the window shows none; "
                           "write it as one string in double quotes")
                    .arg(translationKey.text(), quotedFromFile(name), typeOf(it.value()));
            });
        } else if (key == conjugationKey.text()) {
            checkConjugation(path + key, name, it.value());
        } else {
            checkUnknownKey(path, key, formatWords().binyanObject,
                            QStringLiteral("in the binyan ") + quotedFromFile(name));
        }
    }
}

void FileChecker::checkConjugation(const JsonPath &path, const QString &binyan, const QJsonValue &value)
{
    if (!value.isObject()) {
        reportWrongType(path, [&] {
            return QStringLiteral(
                       "the conjugation (%1) of %2 is %3, not an object, so the window reads no forms "
                       "of it; write it as an object with %4")
                .arg(conjugationKey.text(), quotedFromFile(binyan), typeOf(value),
                     listed(tenseKeys(), "and"));
        });
        return;
    }
    const QJsonObject conjugation = value.toObject();
    for (auto it = conjugation.constBegin(); it != conjugation.constEnd(); ++it) {
        // A known tense is checked further under its own key. Any other key is compared with the
        // names of the tenses, not with persons or members of the binyan.
        if (tenseKeys().contains(it.key()))
            checkTense(path + it.key(), binyan, it.key(), it.value());
        else
            checkUnknownKey(path, it.key(), formatWords().tenses,
                            QStringLiteral("in the conjugation (%1) of %2")
                                .arg(conjugationKey.text(), quotedFromFile(binyan)));
    }
}

void FileChecker::checkTense(const JsonPath &path, const QString &binyan, const QString &tense,
                             const QJsonValue &value)
{
    if (!value.isObject()) {
        reportWrongType(path, [&] {
            return QStringLiteral(
                       "the %1 of %2 is %3, not an object, so the window reads none of it; write it as an "
                       "object from person to form")
                .arg(tenseName(tense), quotedFromFile(binyan), typeOf(value));
        });
        return;
    }
    const QJsonObject forms = value.toObject();
    for (auto it = forms.constBegin(); it != forms.constEnd(); ++it) {
        // Key and value are judged apart, so an unknown key with a number as its value gives two
        // findings, one at the key and one at the value.
        checkFormKey(path, binyan, tense, it.key());
        if (it.value().isString())
            continue;
        reportWrongType(path + it.key(), [&] {
            return QStringLiteral(
                       "the form of %1 in the %2 of %3 is %4, not a string, so the window reads it as "
                       "empty; write it in double quotes")
                .arg(quotedFromFile(it.key()), tenseName(tense), quotedFromFile(binyan), typeOf(it.value()));
        });
    }
}

// Sorts an unknown key into one of three cases, which decide the advice: a person used in the
// present, which has keys of its own; a key of the future put in another tense; or a likely
// misspelling.
void FileChecker::checkFormKey(const JsonPath &path, const QString &binyan, const QString &tense,
                               const QString &key)
{
    const SpelledWords &spelled = tenseWords(tense);
    const QList<QString> &words = spelled.words;
    if (words.contains(key))
        return;
    const bool personInPresent = tense == presentKey.text() && pastVocabulary().words.contains(key);
    // The key is known not to belong to this tense, as the test above has returned for those that
    // do. Persons in the present are excluded first, since they get other advice.
    const bool futureOnly =
        !personInPresent && tense != futureKey.text() && futureVocabulary().words.contains(key);
    // Stays empty for a key that belongs to the future: it is spelled correctly and stands in the
    // wrong tense, so a similar word would mislead.
    QList<QString> meant;
    if (personInPresent && !presentKeyOf(key).isEmpty())
        meant = {presentKeyOf(key)};
    else if (!personInPresent && !futureOnly)
        meant = likelyMeant(key, spelled);
    // With a single candidate the form is as good as found, and checkForms should not also call it
    // missing. With two or more it is unclear which was meant, so none is marked and the missing
    // ones are still listed.
    if (meant.size() == 1)
        explain(path + meant.first());
    report(Finding::Error, "unknown-form-key", atKey(path + key), [&] {
        QString what;
        if (futureOnly)
            what = QStringLiteral("the infinitive and the imperatives stand in the %1")
                       .arg(tenseName(futureKey.text()));
        else if (!meant.isEmpty())
            what = QStringLiteral("did you mean %1?").arg(listed(meant, "or"));
        // The leading blank separates this from the question before it. When a person has no
        // matching key in the present, what is still empty and the sentence stands alone.
        if (personInPresent)
            what += what.isEmpty() ? QStringLiteral("the present is keyed by ") + listed(words, "and")
                                   : QStringLiteral(" The present is keyed by ") + listed(words, "and");
        else if (what.isEmpty())
            what = QStringLiteral("its keys are ") + listed(words, "and");
        return QStringLiteral(
                   "%1 is not a key of the %2 of %3: the look-up finds its form, but the table never shows "
                   "it; %4")
            .arg(quotedFromFile(key), tenseName(tense), quotedFromFile(binyan), what);
    });
}

void FileChecker::checkUnknownKey(const JsonPath &path, const QString &key, const SpelledWords &words,
                                  const QString &where)
{
    // Whether a known word is near decides the severity: without one the key is merely ignored, a
    // warning; with one the window most likely goes without something, an error.
    const QList<QString> meant = likelyMeant(key, words);
    if (meant.isEmpty()) {
        report(Finding::Warning, "unknown-key", atKey(path + key), [&] {
            return QStringLiteral("unknown key %1 %2, which the window ignores; the keys here are %3")
                .arg(quotedFromFile(key), where, listed(words.words, "and"));
        });
        return;
    }
    // Every candidate is marked, unlike in checkFormKey, so a misspelt tense or conjugation does
    // not also bring warnings of a missing one.
    for (const QString &word : meant)
        explain(path + word);
    report(Finding::Error, "misspelt-key", atKey(path + key), [&] {
        return QStringLiteral("unknown key %1 %2, %3; did you mean %4?")
            .arg(quotedFromFile(key), where,
                 meant.size() == 1 ? missedFor(meant.first()) : QStringLiteral("which the window ignores"),
                 listed(meant, "or"));
    });
}

void FileChecker::checkRepeatedKeys()
{
    // The objects of the format: the root, the binyanim, a binyan, its
    // conjugation and a tense.
    for (const RepeatedKey &repeated : findRepeatedKeys(parserText, 4)) {
        // Steps from the root to the object that holds the repeated key: none for the root, and
        // four for a tense, by way of binyanim, binyan and conjugation.
        const JsonPath &object = repeated.object;
        // Reads the path without testing its length, so the branches below have to settle each
        // size before they ask about the next step. An index fails the test, as an array is not
        // part of the format here.
        const auto keyIs = [&object](qsizetype i, QStringView key) {
            return object.at(i).index < 0 && object.at(i).key == key;
        };
        // One step, the binyanim, gives "in the binyanim", two give "in the binyan" with its name,
        // and so on down to the tense. Objects off this route, such as those under an unknown key,
        // are passed over, since the window ignores them.
        QString where;
        if (object.isEmpty())
            where = QStringLiteral("at the top level");
        else if (!keyIs(0, binyanimKey.text()) || (object.size() > 1 && object.at(1).index >= 0))
            continue;
        else if (object.size() == 1)
            where = QStringLiteral("in the binyanim (%1)").arg(binyanimKey.text());
        else if (object.size() == 2)
            where = QStringLiteral("in the binyan ") + quotedFromFile(object.at(1).key);
        else if (!keyIs(2, conjugationKey.text()))
            continue;
        else if (object.size() == 3)
            where = QStringLiteral("in the conjugation (%1) of %2")
                        .arg(conjugationKey.text(), quotedFromFile(object.at(1).key));
        else if (object.at(3).index < 0 && tenseKeys().contains(object.at(3).key))
            where = QStringLiteral("in the %1 of %2")
                        .arg(tenseName(object.at(3).key), quotedFromFile(object.at(1).key));
        else
            continue;
        // Points to the earlier of the two, the one whose value is lost. A byte offset is used
        // because both have the same path.
        report(Finding::Error, "repeated-key", atOffset(repeated.earlier), [&] {
            return QStringLiteral(
                       "%1 is given twice %2, and the window keeps only the later one; remove or rename "
                       "one")
                .arg(quotedFromFile(repeated.key), where);
        });
    }
}

void FileChecker::checkVerb(const Verb &verb, const QJsonObject &root)
{
    const JsonPath lemmaPath{{lemmaKey.text()}};
    const JsonPath binyanimPath{{binyanimKey.text()}};
    // Catches a lemma that is simply absent. An empty or wrongly typed one, or a key that looks
    // like a misspelt lemma, has been marked by the walk.
    if (verb.lemma.isEmpty() && !isExplained(lemmaPath)) {
        report(Finding::Error, "lemma-missing", {}, [&] {
            return QStringLiteral(
                       "no lemma (%1), so the window passes over the file; add the verb's citation form "
                       "under \"%1\"")
                .arg(lemmaKey.text());
        });
    }
    // An empty object is pointed at by its key, while an absent member has no place to point to.
    if (verb.binyanim.isEmpty() && !isExplained(binyanimPath)) {
        report(
            Finding::Warning, "no-forms", root.contains(binyanimKey.text()) ? atKey(binyanimPath) : Place(),
            [&] {
                return QStringLiteral(
                           "the verb has no binyanim, so the window finds none of its forms; add them under "
                           "\"%1\"")
                    .arg(binyanimKey.text());
            });
    }

    const QJsonObject binyanim = root.value(binyanimKey.text()).toObject();
    for (auto it = verb.binyanim.constBegin(); it != verb.binyanim.constEnd(); ++it) {
        const Binyan &binyan = it.value();
        const JsonPath path = binyanimPath + it.key();
        if (isExplained(path))
            continue;
        // Taken from the document because checkForms has to know whether a tense is there at all,
        // which an empty map in the Verb does not tell. Wherever a step is absent, toObject()
        // gives an empty object, so the chain needs no tests.
        const QJsonObject conjugation =
            binyanim.value(it.key()).toObject().value(conjugationKey.text()).toObject();
        const bool noForms =
            binyan.hatya.present.isEmpty() && binyan.hatya.past.isEmpty() && binyan.hatya.future.isEmpty();
        const JsonPath conjugationPath = path + conjugationKey.text();
        // A conjugation or tense of the wrong type, or under a misspelt key, already accounts for
        // the lack of forms.
        const bool conjugationExplained =
            isExplained(conjugationPath)
            || std::any_of(tenseKeys().cbegin(), tenseKeys().cend(),
                           [&](const QString &tense) { return isExplained(conjugationPath + tense); });
        if (noForms && !conjugationExplained) {
            report(Finding::Warning, "no-forms", atKey(path), [&] {
                return QStringLiteral(
                           "the binyan %1 has no forms, so the window shows it with empty rows; add its "
                           "conjugation (%2), or remove it")
                    .arg(quotedFromFile(it.key()), conjugationKey.text());
            });
        }
        // A binyan without forms has had its one warning, or its cause has been told; going on
        // would add a missing tense three times over.
        if (!noForms)
            checkForms(path, it.key(), binyan, conjugation);
    }

    // The two checks that remain compare with the lemma and mean nothing without one.
    if (verb.lemma.isEmpty())
        return;
    // Also the forms that a misspelt key keeps from the window.
    if (lemmaAmongForms(root, verb.lemma) == false) {
        report(Finding::Warning, "lemma-not-a-form", atValue(lemmaPath), [&] {
            return QStringLiteral(
                       "the lemma %1 is none of the file's forms; check its spelling (the library's "
                       "lemma is the past \"%2\" form of the verb's first binyan)")
                .arg(quotedFromFile(verb.lemma), thirdMasculineSingularKey.text());
        });
    }
    // The lemma and the root letters go through the same function before they are compared, so a
    // difference that it evens out does not count as a missing letter.
    const QString lemma = withOrdinaryLetters(verb.lemma);
    // The index also serves as the letter's place in the file's array, so it relies on a wrongly
    // typed letter keeping its slot as an empty string. Empty letters are skipped below.
    for (qsizetype i = 0; i < verb.root.size(); ++i) {
        const QString &letter = verb.root.at(i);
        if (letter.isEmpty() || mayBeDropped(withOrdinaryLetters(letter), i)
            || lemma.contains(withOrdinaryLetters(letter)))
            continue;
        report(
            Finding::Warning, "root-not-in-lemma",
            atValue(JsonPath{{rootKey.text()}} << JsonStep{QString(), i}), [&] {
                return QStringLiteral(
                           "the root letter %1 does not occur in the lemma %2; check the root letters (%3) "
                           "and the lemma (%4)")
                    .arg(quotedFromFile(letter), quotedFromFile(verb.lemma), rootKey.text(), lemmaKey.text());
            });
    }
}

void FileChecker::checkForms(const JsonPath &binyanPath, const QString &binyan, const Binyan &forms,
                             const QJsonObject &conjugation)
{
    const JsonPath conjugationPath = binyanPath + conjugationKey.text();
    if (isExplained(conjugationPath))
        return;
    // Pointers, so the maps are not copied; they point into forms, which outlives the loop.
    const std::pair<QString, const FormMap *> tenses[] = {
        {presentKey.text(), &forms.hatya.present},
        {pastKey.text(), &forms.hatya.past},
        {futureKey.text(), &forms.hatya.future},
    };
    for (const auto &[tenseKey, map] : tenses) {
        // Lambdas could not capture a structured binding before C++20, so the messages below use
        // this plain reference instead.
        const QString &tense = tenseKey;
        const JsonPath tensePath = conjugationPath + tense;
        if (isExplained(tensePath))
            continue;
        // One warning for the whole tense, in place of a list of all its persons. It points to the
        // conjugation's key, as an absent tense has none.
        if (!conjugation.contains(tense)) {
            report(Finding::Warning, "missing-tense", atKey(conjugationPath), [&] {
                return QStringLiteral(
                           "the binyan %1 has no %2, so its %3 cells stay empty; add it if the verb has "
                           "one")
                    .arg(quotedFromFile(binyan), tenseName(tense), tenseName(tense).section(u' ', 0, 0));
            });
            continue;
        }
        // The row keys with neither a form nor a finding. A form under a key with one likely
        // meaning is marked by checkFormKey and so does not turn up here.
        QList<QString> missing;
        for (const QString &key : tenseRowKeys(tense)) {
            if (!map->contains(key) && !isExplained(tensePath + key))
                missing.append(key);
        }
        // With nothing there, the message gives the number instead of listing every key: a past of
        // {} has "none of its ten persons", while one that lacks two names those two.
        if (missing.size() == tenseRowKeys(tense).size()) {
            report(Finding::Warning, "missing-persons", atKey(tensePath), [&] {
                return QStringLiteral(
                           "the %1 of %2 has none of its %3, so its cells stay empty; add them if the "
                           "verb has them")
                    .arg(tenseName(tense), quotedFromFile(binyan),
                         tense == presentKey.text() ? QStringLiteral("four forms")
                                                    : QStringLiteral("ten persons"));
            });
        } else if (!missing.isEmpty()) {
            report(Finding::Warning, "missing-persons", atKey(tensePath), [&] {
                const bool one = missing.size() == 1;
                return QStringLiteral("the %1 of %2 lacks %3, so %4; add %5 if the verb has %5")
                    .arg(tenseName(tense), quotedFromFile(binyan), listed(missing, "and"),
                         one ? QStringLiteral("its cell stays empty")
                             : QStringLiteral("their cells stay empty"),
                         one ? QStringLiteral("it") : QStringLiteral("them"));
            });
        }
        // Goes over the forms that were read, unknown keys included, as the look-up finds those
        // too. The tests are a chain, so a form gets one finding at most: with both vowel points
        // and Latin letters it is told of the vowel points.
        for (auto it = map->constBegin(); it != map->constEnd(); ++it) {
            const JsonPath formPath = tensePath + it.key();
            // A value that is not a string reads as empty, and would otherwise be reported again
            // as an empty form.
            if (isExplained(formPath))
                continue;
            const QString of = QStringLiteral("of %1 in the %2 of %3")
                                   .arg(quotedFromFile(it.key()), tenseName(tense), quotedFromFile(binyan));
            if (it.value().isEmpty()) {
                report(Finding::Warning, "empty-form", atValue(formPath), [&] {
                    return QStringLiteral(
                               "the form %1 is empty, so Generate on an empty box finds this verb; write "
                               "the form, or remove the key")
                        .arg(of);
                });
            } else if (hasVowelPoints(it.value())) {
                report(Finding::Warning, "vowel-points", atValue(formPath), [&] {
                    return QStringLiteral(
                               "the form %1 %2 has vowel points, which a learner does not type, and the "
                               "look-up compares forms exactly; write it without them")
                        .arg(quotedFromFile(it.value()), of);
                });
            } else if (hasLatinLetters(it.value())) {
                report(Finding::Warning, "latin-letters", atValue(formPath), [&] {
                    return QStringLiteral(
                               "the form %1 %2 has Latin letters, so the look-up will not find what a "
                               "learner types in Hebrew; write it in Hebrew letters")
                        .arg(quotedFromFile(it.value()), of);
                });
            }
        }
    }
}

void FileChecker::resolvePlaces()
{
    // Holds the paths in the order of pending, leaving out findings that need no look-up, so that
    // one call can place them all.
    QList<JsonPath> paths;
    for (const PendingFinding &finding : std::as_const(pending)) {
        if (finding.place.kind == Place::Key || finding.place.kind == Place::Value)
            paths.append(finding.place.path);
    }
    const JsonPath lemmaPath{{lemmaKey.text()}};
    // Added last, so that after the loop below found is the index of the lemma's place.
    if (!check.lemma.isEmpty())
        paths.append(lemmaPath);
    const QList<JsonPlace> places = paths.isEmpty() ? QList<JsonPlace>() : findJsonPlaces(parserText, paths);

    QList<qsizetype> offsets;
    qsizetype found = 0;
    for (const PendingFinding &finding : std::as_const(pending)) {
        switch (finding.place.kind) {
        case Place::WholeFile:
            offsets.append(-1);
            break;
        case Place::Offset:
            offsets.append(finding.place.offset);
            break;
        case Place::Key:
        case Place::Value: {
            // found moves on for Key and Value alone, in step with the filter that built paths; a
            // change to one has to be made to the other.
            const JsonPlace &place = places.at(found++);
            // Where a place has no key, as the document itself has none, its value is pointed at
            // instead.
            offsets.append(finding.place.kind == Place::Key && place.key >= 0 ? place.key : place.value);
            break;
        }
        }
    }
    const qsizetype lemmaOffset = check.lemma.isEmpty() ? -1 : places.at(found).value;
    // One offset for each pending finding, and then the lemma's, even when it is -1. That keeps
    // positions.at(i) in line with pending and makes positions.last() the lemma's.
    const QList<TextPosition> positions = textPositions(parserText, offsets + QList<qsizetype>{lemmaOffset});

    QList<std::pair<qsizetype, Finding>> placed;
    for (qsizetype i = 0; i < pending.size(); ++i) {
        Finding finding = pending.at(i).finding;
        // A negative offset means no place, and the finding keeps its line and column as they
        // were.
        if (offsets.at(i) >= 0) {
            finding.line = positions.at(i).line;
            finding.column = positions.at(i).column;
        }
        placed.append({offsets.at(i), finding});
    }
    // Offsets 40, -1, 12, 40 come out as -1, 12, 40, 40: findings about the whole file lead, and
    // the stable sort leaves those at the same byte in the order they were reported.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &[offset, finding] : placed)
        check.findings.append(finding);
    if (lemmaOffset >= 0) {
        check.lemmaLine = positions.last().line;
        check.lemmaColumn = positions.last().column;
    }
}

} // namespace

// The constructor has finished the check by the time result() is called, and nothing is kept from
// one file to the next apart from the shared word lists.
FileCheck checkVerbFileContent(const QByteArray &content)
{
    return FileChecker(content).result();
}
