// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

// makelexicon GENERATOR_OUTPUT REFILINGS IRREGULAR_VERBS IRREGULAR_TABLE SHARED_FORMS USUAL_PARADIGMS
//             MENDED_FORMS GLOSSES FOLDER:
// writes one verb file per root into FOLDER, replacing the verb files there.
// IRREGULAR_VERBS is hspell's biza-verbs.hif, IRREGULAR_TABLE says which root
// and binyan each of its paradigms is; SHARED_FORMS names the binyan that
// keeps an infinitive or imperative two binyanim of a verb share;
// USUAL_PARADIGMS names, of two paradigms of one binyan and root, the one the
// root's first verb holds; MENDED_FORMS gives the slots that readers filled
// otherwise than the generator. Writes
// nothing and exits with 1 when any input problem, lemma clash or unusable
// gloss is found.
#include "lexicon.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTextStream>

namespace {

bool readFile(const QString &path, QByteArray *bytes, QStringList *errors)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        errors->append(QStringLiteral("cannot read %1").arg(path));
        return false;
    }
    *bytes = file.readAll();
    return true;
}

QString readUtf8(const QString &path, QStringList *errors)
{
    QByteArray bytes;
    if (!readFile(path, &bytes, errors))
        return {};
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError())
        errors->append(QStringLiteral("%1 is not UTF-8").arg(path));
    return text;
}

QString readHebrew8(const QString &path, QStringList *errors)
{
    QByteArray bytes;
    if (!readFile(path, &bytes, errors))
        return {};
    QString error;
    const QString text = decodeHebrew8(bytes, &error);
    if (!error.isEmpty())
        errors->append(path + QStringLiteral(": ") + error);
    return text;
}

void prefixAll(QStringList *lines, qsizetype from, const QString &prefix)
{
    for (qsizetype i = from; i < lines->size(); ++i)
        (*lines)[i].prepend(prefix);
}

// Replaces the verb files of the folder with the library's.
bool writeFolder(QDir folder, const Lexicon &lexicon, QTextStream &err)
{
    if (!QDir().mkpath(folder.path())) {
        err << "makelexicon: cannot create " << folder.path() << '\n';
        return false;
    }
    // Roots may disappear from one version of the lexicon to the next.
    for (const QString &name : folder.entryList({QStringLiteral("*.json")}, QDir::Files)) {
        if (!folder.remove(name)) {
            err << "makelexicon: cannot remove " << folder.filePath(name) << '\n';
            return false;
        }
    }
    for (const LexiconVerb &verb : std::as_const(lexicon.verbs)) {
        QFile file(folder.filePath(verb.fileName));
        const QByteArray json = verbFileJson(verb);
        if (!file.open(QIODevice::WriteOnly) || file.write(json) != json.size()) {
            err << "makelexicon: cannot write " << file.fileName() << '\n';
            return false;
        }
    }
    return true;
}

void printFigures(const LexiconFigures &figures)
{
    QTextStream out(stdout);
    out << "verbs: " << figures.verbs << '\n'
        << "roots: " << figures.roots << '\n'
        << "binyanim: " << figures.binyanim << '\n'
        << "forms: " << figures.forms << '\n'
        << "infinitives among them: " << figures.infinitives << '\n'
        << "imperatives among them: " << figures.imperatives << '\n'
        << "glossed binyanim: " << figures.glossed << '\n'
        << "second spellings left out: " << figures.alternativesDropped << '\n'
        << "tenses already given by an earlier line, left out: " << figures.tensesDropped << '\n'
        << "infinitives and imperatives spelled like another binyan's tense form, left out: "
        << figures.formsOfOtherTensesLeftOut << '\n'
        << "verb lines without a binyan: " << figures.linesWithoutVerb << '\n'
        << "irregular paradigms filed: " << figures.irregularFiled << '\n'
        << "irregular paradigms left out: " << figures.irregularLeftOut << '\n'
        << "irregular infinitives in place of woo.dat's: " << figures.infinitivesInUse << '\n'
        << "irregular infinitives left out: " << figures.infinitivesLeftOut << '\n'
        << "qal imperatives given the vowel of their future: " << figures.imperativesMended << '\n'
        << "shared infinitives and imperatives left to another binyan: " << figures.sharedFormsLeftOut << '\n'
        << "paradigms put in their root's first verb as the usual one: " << figures.usualParadigmsFirst
        << '\n'
        << "forms set or left out as two readers gave them: " << figures.formsMended << '\n';
}

// The input files, by their place on the command line.
struct Inputs
{
    QString output;
    QString refilings;
    QString irregular;
    QString irregularTable;
    QString sharedForms;
    QString usualParadigms;
    QString mendedForms;
    QString glosses;
};

// The library the inputs make; every problem is appended to errors, those of
// a table's lines prefixed with the table's path.
Lexicon convert(const Inputs &paths, QStringList *errors)
{
    const QString output = readHebrew8(paths.output, errors);
    const QString refilingText = readUtf8(paths.refilings, errors);
    IrregularVerbs irregular;
    irregular.paradigms = readHebrew8(paths.irregular, errors);
    const QString irregularTableText = readUtf8(paths.irregularTable, errors);
    const QString sharedText = readUtf8(paths.sharedForms, errors);
    const QString usualText = readUtf8(paths.usualParadigms, errors);
    const QString mendedText = readUtf8(paths.mendedForms, errors);
    const QString glossText = readUtf8(paths.glosses, errors);
    if (!errors->isEmpty())
        return {};
    qsizetype from = errors->size();
    const QList<Refiling> refilings = parseRefilings(refilingText, errors);
    prefixAll(errors, from, paths.refilings + QStringLiteral(": "));
    from = errors->size();
    irregular.filings = parseIrregularTable(irregularTableText, errors);
    prefixAll(errors, from, paths.irregularTable + QStringLiteral(": "));
    from = errors->size();
    const QList<SharedForm> sharedForms = parseSharedForms(sharedText, errors);
    prefixAll(errors, from, paths.sharedForms + QStringLiteral(": "));
    from = errors->size();
    const QList<UsualParadigm> usualParadigms = parseUsualParadigms(usualText, errors);
    prefixAll(errors, from, paths.usualParadigms + QStringLiteral(": "));
    from = errors->size();
    const QList<MendedForm> mendedForms = parseMendedForms(mendedText, errors);
    prefixAll(errors, from, paths.mendedForms + QStringLiteral(": "));
    from = errors->size();
    Lexicon lexicon =
        buildLexicon(output, refilings, errors, irregular, sharedForms, usualParadigms, mendedForms);
    // The three tables' lines are matched against the library there.
    const QList<QPair<QString, QString>> tables = {
        {QStringLiteral("shared form line "), paths.sharedForms},
        {QStringLiteral("usual paradigm line "), paths.usualParadigms},
        {QStringLiteral("mended form line "), paths.mendedForms}};
    for (qsizetype i = from; i < errors->size(); ++i) {
        for (const auto &[prefix, path] : tables) {
            if ((*errors)[i].startsWith(prefix))
                (*errors)[i].prepend(path + QStringLiteral(": "));
        }
    }
    from = errors->size();
    applyGlosses(lexicon, glossText, errors);
    prefixAll(errors, from, paths.glosses + QStringLiteral(": "));
    return lexicon;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 10) {
        err << "usage: makelexicon GENERATOR_OUTPUT REFILINGS IRREGULAR_VERBS IRREGULAR_TABLE SHARED_FORMS "
               "USUAL_PARADIGMS MENDED_FORMS GLOSSES FOLDER\n";
        return 2;
    }
    const Inputs paths{args.at(1), args.at(2), args.at(3), args.at(4),
                       args.at(5), args.at(6), args.at(7), args.at(8)};
    QStringList errors;
    const Lexicon lexicon = convert(paths, &errors);
    if (!errors.isEmpty()) {
        for (const QString &error : std::as_const(errors))
            err << "makelexicon: " << error << '\n';
        err << "makelexicon: " << errors.size() << " problems; nothing written\n";
        return 1;
    }

    if (!writeFolder(QDir(args.at(9)), lexicon, err))
        return 1;
    printFigures(lexicon.figures);
    return 0;
}
