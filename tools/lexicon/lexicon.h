// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Turns the output of hspell's verb generator (woo -d, run on a copy of
// woo.dat whose verb lines are marked, see regenerate.sh) into verb files.
//
// The generator prints, for each verb line of woo.dat, one paradigm per binyan
// in a fixed order, each closed by a "-----" line; every form comes with its
// description ("איבדתי פ,עבר,אני"). The marks tell which verb line a paradigm
// belongs to, so that its root and binyanim are known. lexicon/README.md
// states the rules applied here; lexiconstages.h lists the conversion's
// stages and the files that hold them.

#ifndef LEXICON_H
#define LEXICON_H

#include "engine/vocabulary.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Prefix of the comment line that regenerate.sh writes before each verb line
// of woo.dat: "#*@ <line number>\t<the line>". woo copies "#*" lines through.
inline constexpr char verbLineMark[] = "#*@ ";

// The parts of a binyan's conjugation. The infinitive and the imperative are
// no tenses, but they are kept like one: each whole or absent, taken from the
// first line that has it. A verb file writes them into the future's object,
// after its ten persons.
enum Tense { Present, Past, Future, Infinitive, Imperative };
inline constexpr int tenseCount = 5;
// The key of the object that holds the part in a verb file: presentKey,
// pastKey, or futureKey for the future, the infinitive and the imperative.
QString tenseKey(Tense tense);
// The keys a complete part holds: presentKeys(), personKeys(),
// infinitiveKeys() or imperativeKeys().
const QStringList &tenseKeys(Tense tense);

struct LexiconTense
{
    // Empty when the binyan lacks the part, else one per key; an empty form
    // is an imperative left out (see buildLexicon).
    QStringList forms;
    int sourceLine = 0; // the woo.dat line the forms came from, 0 for an irregular verb
};

struct LexiconBinyan
{
    QString name;
    QString translation;
    LexiconTense tenses[tenseCount];

    bool has(Tense tense) const
    {
        return !tenses[tense].forms.isEmpty();
    }
    QString form(Tense tense, const QString &key) const;
};

struct LexiconVerb
{
    QString lemma;
    QStringList root;              // one letter per entry, the last in its final form
    QString fileName;              // e.g. "ABD.json"
    QList<int> lines;              // the woo.dat lines filed under this root
    QStringList irregular;         // the irregular paradigms filed here, by their first form
    QList<LexiconBinyan> binyanim; // in the order of binyanNames()
};

// A verb line of woo.dat to file under another root, or to leave out.
struct Refiling
{
    QString line;       // the line as in woo.dat, without its comment
    QString targetRoot; // empty: leave the line out
    QString reason;
    QStringList binyanim; // with no target root: leave out only these binyanim of the line
};

// A paradigm of hspell's irregular verbs (biza-verbs.hif: the generator's
// output format, paradigms closed by "-----", no verb line marks) and the root
// and binyan it is.
struct IrregularFiling
{
    QString firstForm; // the paradigm's first form, as the file writes it
    QString root;      // empty: leave the paradigm out
    QString binyan;
    QString reason;
    // The line names one infinitive of a paradigm, in firstForm: filed, it
    // is the binyan's infinitive in place of woo.dat's.
    bool infinitive = false;
};

struct IrregularVerbs
{
    QString paradigms; // the text of biza-verbs.hif
    QList<IrregularFiling> filings;
};

// An infinitive or imperative that two binyanim of one verb spell alike, and
// the binyan that keeps it: the one both readers took the bare form for.
struct SharedForm
{
    int line = 0; // in the table
    QString lemma;
    QString form;
    QString keeper;
    QString reason;
};

// Two paradigms of one binyan and one root that the library gives to two
// verbs (הידפק and התדפק): the one both readers took for the paradigm in
// ordinary use, which the root's first verb holds.
struct UsualParadigm
{
    int line = 0; // in the table
    QString root; // as "שורש" spells it
    QString binyan;
    QString pastForm; // the paradigm's past "הוא" form
    QString reason;
};

// A slot that both readers, each on their own, filled otherwise than the
// generator: the form they gave, or none where they found none in use.
struct MendedForm
{
    int line = 0; // in the table
    QString lemma;
    QString binyan;
    Tense tense = Past;
    QString key;
    QString form; // empty: the infinitive or imperative is left out
    QString reason;
};

struct LexiconFigures
{
    int verbs = 0; // files
    int roots = 0; // different root letters
    int binyanim = 0;
    int forms = 0;
    int infinitives = 0; // forms, counted in forms too
    int imperatives = 0;
    int glossed = 0;
    int alternativesDropped = 0;       // second spellings for a slot
    int tensesDropped = 0;             // a tense (or infinitive, imperative) already given by an earlier line
    int formsOfOtherTensesLeftOut = 0; // infinitives and imperatives spelled like another binyan's tense form
    int linesWithoutVerb = 0;          // verb lines that yield no binyan at all
    int irregularFiled = 0;            // irregular paradigms filed under a root
    int irregularLeftOut = 0;
    int infinitivesInUse = 0;    // irregular infinitives in place of woo.dat's
    int infinitivesLeftOut = 0;  // irregular infinitives listed one by one and left out
    int imperativesMended = 0;   // qal imperatives given the vowel of their future
    int sharedFormsLeftOut = 0;  // keys of a form that another binyan of the verb keeps
    int usualParadigmsFirst = 0; // paradigms moved to their root's first verb as the usual one
    int formsMended = 0;         // slots set or left out as two readers gave them
};

struct Lexicon
{
    QList<LexiconVerb> verbs; // ordered by file name
    LexiconFigures figures;
};

// ISO-8859-8 as far as the generator and hspell use it: ASCII and the
// Hebrew letters. Other bytes or characters give an error.
QString decodeHebrew8(const QByteArray &bytes, QString *error);
QByteArray encodeHebrew8(const QString &text, QString *error);

// The root letters of a woo.dat word: its own marks for a consonantal vav
// (w) and yod (y) read as letters, hyphens dropped, a letter and its geresh
// one entry, and every letter in its ordinary (non-final) form.
QStringList rootLettersOfWord(const QString &word, QString *error);
// The same letters with the last one in its final form, as "שורש" holds them.
QStringList withFinalLetter(QStringList letters);
// The file name of a root: one ASCII code per letter (see lexicon/README.md);
// the second and later verbs of the same root letters add "-2", "-3", ...
QString fileNameOfRoot(const QStringList &letters, int variant = 1);

// Reads a refiling table: "<woo.dat line>\t<root or ->\t<reason>[\t<binyanim>]" lines.
QList<Refiling> parseRefilings(const QString &text, QStringList *errors);

// Reads the table of irregular paradigms:
// "<first form>\t<root or ->\t<binyan or ->\t<reason>[\tמקור]" lines; with
// "מקור" the first field is one infinitive of a paradigm.
QList<IrregularFiling> parseIrregularTable(const QString &text, QStringList *errors);

// Reads the table of shared forms:
// "<lemma>\t<form>\t<reader A's binyan>\t<reader B's binyan>\t<reason>" lines,
// both readers naming the binyan that keeps the form.
QList<SharedForm> parseSharedForms(const QString &text, QStringList *errors);

// Reads the table of usual paradigms:
// "<root>\t<binyan>\t<reader A's past הוא form>\t<reader B's>\t<reason>" lines,
// both readers naming the paradigm in ordinary use.
QList<UsualParadigm> parseUsualParadigms(const QString &text, QStringList *errors);

// Reads the table of mended forms:
// "<lemma>\t<binyan>\t<slot>\t<reader A's form>\t<reader B's>\t<reason>"
// lines, the slot named by its tense's object and key as a verb file names
// them ("עבר אני", "עתיד ציווי אתה"), a form "-" for an infinitive or
// imperative left out.
QList<MendedForm> parseMendedForms(const QString &text, QStringList *errors);

// Builds the library from the generator's output and the irregular verbs,
// which rank after the lines of their root. Each paradigm of usualParadigms
// stands in its root's first verb, and the binyan that verb had in the verb
// the paradigm came from. Each slot of mendedForms holds the readers' form.
// The qal's imperative takes the vowel of its future; an infinitive or
// imperative spelled like a past, present or future form of another binyan
// is left out, and one that two binyanim of a verb share stays only in the
// binyan sharedForms names. Every problem is appended to errors; the result
// is only meaningful when errors stays empty.
Lexicon buildLexicon(const QString &generatorOutput, const QList<Refiling> &refilings, QStringList *errors,
                     const IrregularVerbs &irregular = {}, const QList<SharedForm> &sharedForms = {},
                     const QList<UsualParadigm> &usualParadigms = {},
                     const QList<MendedForm> &mendedForms = {});

// Merges "<binyan>\t<past הוא form>\t<gloss>" lines into the translations;
// a binyan without a past is named by its future "הוא" form, and without a
// future too by its present "יחיד". A fourth field, the root as "שורש"
// spells it, picks one of two homographs.
void applyGlosses(Lexicon &lexicon, const QString &glossTable, QStringList *errors);

// The verb file, byte for byte as the sample files are laid out.
QByteArray verbFileJson(const LexiconVerb &verb);

#endif // LEXICON_H
