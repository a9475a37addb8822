// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The stages of the conversion that buildLexicon runs in turn, and the
// records they hand on. Only the converter's own files include this header.
//
//   generatoroutput.cpp  the generator's output read into verb lines and their blocks
//   paradigms.cpp        each block of a line read into one binyan's paradigm
//   refiling.cpp         the lines filed by root (refilings), the irregular verbs, the tables
//   verbs.cpp            the paradigms of one root made into verbs, one file each, the
//                        usual paradigm of a binyan in the first
//   lemmas.cpp           each verb's lemma, no two verbs with one lemma or file name
//   mendedforms.cpp      the slots two readers filled otherwise than the generator
//   moods.cpp            the infinitives and imperatives mended, or left out where
//                        they would take another binyan's answer
//   glosses.cpp          the gloss table merged (applyGlosses)
//   verbfile.cpp         the verb file written (verbFileJson)
//
// buildlexicon.cpp runs them. Beneath them stand the words of the verb file
// format (engine/vocabulary.h) and two units that every stage may use:
//   tenses.cpp           the parts of a conjugation, their objects and keys
//   letters.cpp          the generator's 8-bit text, root letters, file names

#ifndef LEXICONSTAGES_H
#define LEXICONSTAGES_H

#include "lexicon.h"

#include "engine/hebrewtext.h"

#include <QHash>
#include <QMap>

// An infinitive with its ל: the generator writes the prefix, which it leaves
// to hspell, as L (Lכתוב), and a few infinitives whole (ליפול).
inline QString withLamed(const QString &infinitive)
{
    return infinitive.startsWith(u'L') ? u'ל' + infinitive.mid(1) : infinitive;
}

// The tab-separated rows of a table, without blank and "#" comment lines; a
// line may end in CR LF.
struct TableRow
{
    int line;
    QStringList fields;
};
QList<TableRow> tableRows(const QString &text);

// --- Reading the generator's output

struct GeneratedForm
{
    QString form;
    QString description;
};

// One paradigm as the generator prints it, up to its "-----" line.
using Block = QList<GeneratedForm>;

struct VerbLine
{
    int number = 0;
    QString text; // without its comment
    QString word;
    QStringList options;
    QList<Block> blocks;
};

// A woo.dat line as woo reads it: without its comment and blanks.
QString lineText(const QString &line);
QList<VerbLine> readGeneratorOutput(const QString &output, QStringList *errors);
// The binyanim of a verb line, in the order in which woo prints them.
QStringList binyanimOfLine(const VerbLine &line);

// --- Paradigms

// One binyan's paradigm as one verb line gives it.
struct Paradigm
{
    QString binyan;
    QMap<QString, QString> forms[tenseCount]; // key to form
};

// where names the paradigm in error messages.
Paradigm paradigmOfBlock(const QString &where, const QString &binyan, const Block &block,
                         LexiconFigures &figures, QStringList *errors);
// The paradigms of a line's binyanim, but for those named in leftOut.
QList<Paradigm> paradigmsOfLine(const VerbLine &line, const QStringList &leftOut, LexiconFigures &figures,
                                QStringList *errors);
bool hasNoForms(const Paradigm &paradigm);

// --- Refiling and irregular verbs

// The paradigms given for one set of root letters.
struct RootGroup
{
    QStringList letters;
    QList<int> lines;                     // woo.dat lines, own lines first; 0 for an irregular paradigm
    QStringList irregular;                // per line, the irregular paradigm's first form, else empty
    QList<QList<Paradigm>> contributions; // per line, its paradigms
};

// Root letters, joined, to their group; a QMap, so that the roots come in
// one order on every run.
using RootGroups = QMap<QString, RootGroup>;

// Each line under its root, or under the one its refiling names, or left
// out; the refiled lines after the root's own, which then win.
RootGroups groupLinesByRoot(const QList<VerbLine> &lines, const QList<Refiling> &refilings,
                            LexiconFigures &figures, QStringList *errors);
// An irregular infinitive that its table files in place of woo.dat's.
struct IrregularInfinitive
{
    QString form; // with its ל
    QStringList root;
    QString binyan;
};

// Each irregular paradigm its table files as one more binyan of its root; the
// infinitives it files one by one are returned, for the verbs once made.
QList<IrregularInfinitive> fileIrregularVerbs(const IrregularVerbs &irregular, RootGroups &groups,
                                              LexiconFigures &figures, QStringList *errors);

// --- Verbs and files by root

// The forms a part holds, but for those left out.
inline int formsIn(const LexiconTense &tense)
{
    return int(tense.forms.size() - tense.forms.count(QString()));
}

// The verbs of one root, binyanim in the order of binyanNames(), numbered in
// their file names, each paradigm of usual in the first; still without
// lemma. A verb without any binyan is counted among the lines without a verb
// and left out.
QList<LexiconVerb> verbsOfRoot(const RootGroup &group, const QList<const UsualParadigm *> &usual,
                               LexiconFigures &figures, QStringList *errors);
// Counts verbs, roots, binyanim and forms.
void countLibrary(Lexicon &lexicon);

// --- Lemmas

// Gives each verb its lemma and adds it, unless it has none or another verb
// has its lemma or file name.
void addVerbs(Lexicon &lexicon, const QList<LexiconVerb> &verbs, QStringList *errors);

// --- Mended forms

// Each slot of the table set to the readers' form, or left out.
void useMendedForms(Lexicon &lexicon, const QList<MendedForm> &mendedForms, QStringList *errors);

// --- Infinitives and imperatives

// Each infinitive in place of the one woo.dat gives its binyan.
void useIrregularInfinitives(Lexicon &lexicon, const QList<IrregularInfinitive> &infinitives,
                             QStringList *errors);
// The qal's imperative given the vowel of its future where the generator
// gives an a-type future an o-type imperative (יחסר, חסור: חסר).
void imperativesAfterTheFuture(Lexicon &lexicon, QStringList *errors);
// The infinitives and imperatives that would take the answer of another
// binyan's tense form, left out.
void leaveOutFormsOfOtherTenses(Lexicon &lexicon);
// Each shared form left out of every binyan of its verb but its keeper.
void leaveSharedFormsToTheirKeeper(Lexicon &lexicon, const QList<SharedForm> &sharedForms,
                                   QStringList *errors);

#endif // LEXICONSTAGES_H
