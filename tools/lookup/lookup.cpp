// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

// hebrewverbs-lookup: every reading of Hebrew words in the verb library,
// exact, through a prefix or another spelling, with the binyan, its
// translation and the cells that hold the form; or the study list of a text.
// The window's own answer is marked among the readings.

#include "output.h"
#include "parallelfor.h"
#include "studylist.h"
#include "textinput.h"

#include "commandline.h"
#include "engine.h"
#include "engine/folderload.h"
#include "engine/hebrewtext.h"
#include "engine/lookup.h"
#include "engine/parallelloader.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <thread>

namespace {

// Standard output, written as it goes; a failed write is remembered, so
// that a full disk does not pass for a finished answer.
class Output
{
public:
    void write(const QString &text)
    {
        const QByteArray bytes = text.toUtf8();
        if (std::fwrite(bytes.constData(), 1, bytes.size(), stdout) != std::size_t(bytes.size()))
            failed = true;
    }
    void flush()
    {
        if (std::fflush(stdout) != 0)
            failed = true;
    }
    bool failed = false;
};

QStringList wordsOf(const QString &line)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return line.split(blanks, Qt::SkipEmptyParts);
}

struct Options
{
    bool json = false;
    bool tables = false;
};

// Looks up each word of the lines, blank-separated, writing each line's
// answers as soon as it is read. Returns whether every word had a reading.
bool lookUpWords(const FormIndex &index, const QStringList &words, const Options &options, Output &output)
{
    bool allRead = true;
    for (const QString &word : words) {
        const QList<Reading> readings = readingsOf(index, word);
        allRead = allRead && !readings.isEmpty();
        output.write(options.json ? wordJson(word, readings, options.tables)
                                  : wordText(word, readings, options.tables));
    }
    return allRead;
}

// Opens the text a user named, - for standard input; tells why it cannot.
bool openText(const QString &path, QFile &file)
{
    if (QFileInfo(path).isDir()) {
        tellError(QStringLiteral("cannot read \"%1\": it is a folder").arg(path));
        return false;
    }
    file.setFileName(path);
    if (!(path == u"-" ? file.open(stdin, QIODevice::ReadOnly) : file.open(QIODevice::ReadOnly))) {
        tellError(QStringLiteral("cannot read \"%1\": %2").arg(path, file.errorString()));
        return false;
    }
    return true;
}

// The words are read on every processor, each in its own place: each is
// read once, and no reading depends on another. A word counts for its first
// reading.
StudyList studyListOf(const FormIndex &index, const TextWords &words)
{
    QList<StudyWord> studyWords;
    studyWords.reserve(words.list().size());
    for (const TextWords::Entry &word : words.list())
        studyWords.append(StudyWord{word.word, word.count, {}, {}});
    parallelFor(studyWords.size(), [&index, words = studyWords.data()](qsizetype i) {
        words[i].letters = normalisedWord(words[i].word);
        words[i].firstReading = readingsOf(index, words[i].word, 1);
    });
    StudyList studyList;
    for (const StudyWord &word : std::as_const(studyWords))
        studyList.add(word);
    return studyList;
}

} // namespace

int main(int argc, char *argv[])
{
    padHeapForParallelLoading();
    QCoreApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Every reading of Hebrew verb forms in the verb library: exact, after a prefix "
                       "(ו, ה, ש, כש, מש, לכש), without vowel points, or in the full spelling; with the "
                       "verb, its binyan, the translation and the cells that hold the form.\n"
                       "Without words or --text, reads words from standard input."));
    parser.addPositionalArgument(QStringLiteral("words"), QStringLiteral("The words to look up."),
                                 QStringLiteral("[WORD...]"));
    const QCommandLineOption textOption(
        QStringLiteral("text"),
        QStringLiteral("Read a whole Hebrew text from FILE (- for standard input) and print its study list: "
                       "each verb it uses with the forms found and their counts, then the words without "
                       "a reading."),
        QStringLiteral("FILE"));
    const QCommandLineOption verbsOption(QStringLiteral("verbs"),
                                         QStringLiteral("Read the verb files of DIR instead of the library."),
                                         QStringLiteral("DIR"));
    const QCommandLineOption jsonOption(
        QStringLiteral("json"), QStringLiteral("Write JSON Lines: one object per word, or per verb."));
    const QCommandLineOption tableOption(
        QStringLiteral("table"), QStringLiteral("Also print the whole conjugation of each verb found."));
    parser.addOptions({textOption, verbsOption, jsonOption, tableOption});
    if (const std::optional<int> done = parseCommandLine(parser, QCoreApplication::arguments()))
        return *done;
    if (parser.isSet(textOption) && !parser.positionalArguments().isEmpty())
        return usageError(QStringLiteral("words and --text do not go together"));

    const QString folderPath =
        parser.isSet(verbsOption) ? parser.value(verbsOption) : QString::fromUtf8(verbFolderPath);
    Options options;
    options.json = parser.isSet(jsonOption);
    options.tables = parser.isSet(tableOption);
    Output output;
    bool allRead = true;
    qsizetype linesPassedOver = 0;

    const QString textPath = parser.value(textOption);
    QFile text;
    if (parser.isSet(textOption) && !openText(textPath, text))
        return 2;

    // The loader's line for every verb is the window's log, not an answer;
    // QT_LOGGING_RULES still turns it on. Its warnings for files it cannot
    // read stay.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    // The load tells whether the folder could be read, so that the folder is
    // looked at once, by the load. The text named is opened before it, as
    // that costs nothing and a text that cannot be read ends the run as well.
    const FolderLoad load = loadVerbFolder(folderPath);
    switch (load.folder) {
    case FolderLoad::Read:
        break;
    case FolderLoad::Missing:
        tellError(QStringLiteral("the verb folder \"%1\" does not exist").arg(folderPath));
        return 2;
    case FolderLoad::NotAFolder:
        tellError(QStringLiteral("\"%1\" is not a folder").arg(folderPath));
        return 2;
    case FolderLoad::Unreadable:
        tellError(QStringLiteral("cannot read the verb folder \"%1\"").arg(folderPath));
        return 2;
    }
    const VerbMap &verbs = load.verbs;

    // A text is read and broken into words on a thread of its own while the
    // index is built: both take about as long. (While the library loads,
    // every processor is busy already.)
    TextWords words;
    std::thread textReader;
    if (text.isOpen()) {
        const QString inputName = textPath == u"-" ? QStringLiteral("standard input") : textPath;
        textReader = std::thread([&text, &words, &linesPassedOver, inputName] {
            linesPassedOver =
                readTextLines(text, inputName, [&words](const QString &line) { words.addLine(line); });
        });
    }
    const FormIndex index(verbs);

    if (textReader.joinable()) {
        textReader.join();
        const StudyList studyList = studyListOf(index, words);
        allRead = studyList.unread.list().isEmpty();
        output.write(options.json ? studyListJson(studyList, options.tables)
                                  : studyListText(studyList, options.tables));
    } else if (!parser.positionalArguments().isEmpty()) {
        for (const QString &argument : parser.positionalArguments())
            allRead = lookUpWords(index, wordsOf(argument), options, output) && allRead;
    } else {
        QFile input;
        input.open(stdin, QIODevice::ReadOnly);
        linesPassedOver = readTextLines(input, QStringLiteral("standard input"), [&](const QString &line) {
            allRead = lookUpWords(index, wordsOf(line), options, output) && allRead;
            output.flush();
        });
    }

    output.flush();
    if (output.failed) {
        tellError(
            QStringLiteral("cannot write the answer: %1").arg(QString::fromLocal8Bit(std::strerror(errno))));
        return 2;
    }
    return allRead && linesPassedOver == 0 ? 0 : 1;
}
