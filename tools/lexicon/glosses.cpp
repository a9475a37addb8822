// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Glosses: the gloss table's lines merged into the binyanim's translations.
#include "lexiconstages.h"

namespace {

// A binyan of the library, by the indexes of its verb and of itself there.
using BinyanAt = QPair<int, int>;

// The form a gloss line names a binyan by: its past "הוא" form; without a
// past, its future "הוא" form (יפחד), and without either its present "יחיד".
QString keyForm(const LexiconBinyan &binyan)
{
    if (binyan.has(Past))
        return binyan.form(Past, thirdMasculineSingularKey.text());
    if (binyan.has(Future))
        return binyan.form(Future, thirdMasculineSingularKey.text());
    return binyan.form(Present, masculineSingularKey.text());
}

// Binyan name and key form, tab-joined, to the binyanim that carry them.
QHash<QString, QList<BinyanAt>> binyanimByKey(const Lexicon &lexicon)
{
    QHash<QString, QList<BinyanAt>> binyanim;
    for (int v = 0; v < lexicon.verbs.size(); ++v) {
        const LexiconVerb &verb = lexicon.verbs.at(v);
        for (int b = 0; b < verb.binyanim.size(); ++b) {
            const LexiconBinyan &binyan = verb.binyanim.at(b);
            if (!keyForm(binyan).isEmpty())
                binyanim[binyan.name + u'\t' + keyForm(binyan)].append({v, b});
        }
    }
    return binyanim;
}

struct GlossLine
{
    QString binyan;
    QString pastForm; // or the form that names a binyan without a past
    QString gloss;
    QString root; // empty unless the line picks one of two homographs
};

// The binyan as error messages name it.
QString shownKey(const GlossLine &line)
{
    return line.root.isEmpty()
               ? line.binyan + u' ' + line.pastForm
               : QStringLiteral("%1 %2 of the root %3").arg(line.binyan, line.pastForm, line.root);
}

// The line's fields, or false with the problem reported.
bool readGlossLine(const QStringList &fields, const QString &where, GlossLine *line, QStringList *errors)
{
    if (fields.size() < 3 || fields.size() > 4 || fields.at(2).trimmed().isEmpty()) {
        errors->append(where
                       + QStringLiteral("expected <binyan>\\t<past %1 form>\\t<gloss>[\\t<root>]")
                             .arg(thirdMasculineSingularKey.text()));
        return false;
    }
    *line = {fields.at(0), fields.at(1), fields.at(2).trimmed(), fields.value(3).trimmed()};
    if (!binyanNames().contains(line->binyan)) {
        errors->append(where + QStringLiteral("\"%1\" is not a binyan name").arg(line->binyan));
        return false;
    }
    return true;
}

// The one binyan the line glosses, or false with the problem reported.
bool binyanOfLine(const GlossLine &line, const Lexicon &lexicon, const QHash<QString, QList<BinyanAt>> &byKey,
                  const QString &where, BinyanAt *binyan, QStringList *errors)
{
    QList<BinyanAt> matches = byKey.value(line.binyan + u'\t' + line.pastForm);
    if (!line.root.isEmpty()) {
        matches.removeIf([&lexicon, &line](const BinyanAt &match) {
            return lexicon.verbs.at(match.first).root.join(QString()) != line.root;
        });
    }
    if (matches.isEmpty()) {
        errors->append(where + QStringLiteral("%1 matches no binyan of the library").arg(shownKey(line)));
        return false;
    }
    if (matches.size() > 1) {
        QStringList files;
        for (const auto &[v, b] : std::as_const(matches))
            files.append(QStringLiteral("%1 (root %2)")
                             .arg(lexicon.verbs.at(v).fileName, lexicon.verbs.at(v).root.join(QString())));
        errors->append(where
                       + QStringLiteral("%1 matches %2 binyanim, in %3; add the root as a fourth field")
                             .arg(shownKey(line))
                             .arg(matches.size())
                             .arg(files.join(QStringLiteral(", "))));
        return false;
    }
    *binyan = matches.first();
    return true;
}

} // namespace

void applyGlosses(Lexicon &lexicon, const QString &glossTable, QStringList *errors)
{
    const QHash<QString, QList<BinyanAt>> byKey = binyanimByKey(lexicon);
    QHash<BinyanAt, int> lineOfBinyan;
    for (const auto &[lineNumber, fields] : tableRows(glossTable)) {
        const QString where = QStringLiteral("gloss line %1: ").arg(lineNumber);
        GlossLine line;
        BinyanAt binyan;
        if (!readGlossLine(fields, where, &line, errors)
            || !binyanOfLine(line, lexicon, byKey, where, &binyan, errors))
            continue;
        if (lineOfBinyan.contains(binyan)) {
            errors->append(where
                           + QStringLiteral("%1 is glossed again (first on line %2)")
                                 .arg(shownKey(line))
                                 .arg(lineOfBinyan.value(binyan)));
            continue;
        }
        lineOfBinyan.insert(binyan, lineNumber);
        lexicon.verbs[binyan.first].binyanim[binyan.second].translation = line.gloss;
    }

    lexicon.figures.glossed = 0;
    for (const LexiconVerb &verb : std::as_const(lexicon.verbs)) {
        for (const LexiconBinyan &b : verb.binyanim)
            lexicon.figures.glossed += b.translation.isEmpty() ? 0 : 1;
    }
}
