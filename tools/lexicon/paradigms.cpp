// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Paradigms: each block of forms that the generator prints for a verb line
// read into one binyan's forms, by part and key.
#include "lexiconstages.h"

#include <algorithm>

namespace {

// A form as the verb files may hold it: letters, and a geresh after ג, ז, צ.
bool isPlainForm(const QString &form)
{
    if (form.isEmpty())
        return false;
    for (qsizetype i = 0; i < form.size(); ++i) {
        if (form.at(i) == u'\'' && i > 0 && QStringLiteral("גזצץ").contains(form.at(i - 1)))
            continue;
        if (!isHebrewLetter(form.at(i)))
            return false;
    }
    return true;
}

bool isAdjectiveBlock(const Block &block)
{
    return !block.isEmpty() && block.first().description.startsWith(QStringLiteral("ת,"));
}

// The key of a present described by number and gender ("פ,הווה,יחיד,נ"), or
// by its key alone, as the irregular verbs also write it ("פ,הווה,יחידה").
bool presentKeyOf(const QStringList &tokens, QString *key)
{
    if (tokens.size() == 3 && presentKeys().contains(tokens.at(2))) {
        *key = tokens.at(2);
        return true;
    }
    if (tokens.size() != 4)
        return false;
    const bool singular = tokens.at(2) == QStringLiteral("יחיד");
    const bool plural = tokens.at(2) == QStringLiteral("רבים");
    const bool masculine = tokens.at(3) == QStringLiteral("ז");
    const bool feminine = tokens.at(3) == QStringLiteral("נ");
    *key = presentKeys().at((plural ? 2 : 0) + (feminine ? 1 : 0));
    return (singular || plural) && (masculine || feminine);
}

// Maps a description to its part and key; false for forms the verb files
// leave out (object suffixes, construct forms), and for descriptions not
// known, which clear known. The descriptions are in the generator's own
// words; a token is a key of the verb files only where it is looked up among
// them.
bool slotOf(const QStringList &tokens, Tense *tense, QString *key, bool *known)
{
    *known = true;
    for (const QString &token : tokens) {
        if (token.startsWith(QStringLiteral("כינוי")) || token == QStringLiteral("סמיכות"))
            return false;
    }
    const QString tenseToken = tokens.value(1);
    if (tenseToken == QStringLiteral("מקור") && tokens.size() == 2) {
        *tense = Infinitive;
        *key = infinitiveKeys().first();
    } else if (tenseToken == QStringLiteral("ציווי") && tokens.size() == 3) {
        *tense = Imperative;
        // A verb file names an imperative as the generator describes it, by
        // the mood and the person ("ציווי אתה").
        *key = tokens.mid(1).join(u' ');
        *known = imperativeKeys().contains(*key);
    } else if ((tenseToken == QStringLiteral("עבר") || tenseToken == QStringLiteral("עתיד"))
               && tokens.size() == 3) {
        *tense = tenseToken == QStringLiteral("עבר") ? Past : Future;
        *key = tokens.at(2) == QStringLiteral("אנו") ? firstPluralKey.text() : tokens.at(2);
        *known = personKeys().contains(*key);
    } else if (tenseToken == QStringLiteral("הווה")) {
        *tense = Present;
        *known = presentKeyOf(tokens, key);
    } else {
        *known = false;
    }
    return *known;
}

// The part as the generator names it, for error messages.
QString partName(Tense tense)
{
    switch (tense) {
    case Infinitive:
        return QStringLiteral("מקור");
    case Imperative:
        return QStringLiteral("ציווי");
    default:
        return tenseKey(tense);
    }
}

void addForm(Paradigm &paradigm, const GeneratedForm &generated, const QString &where,
             LexiconFigures &figures, QStringList *errors)
{
    // B marks the infinitive with ב (בכתבו), which the files leave out.
    if (generated.form.startsWith(u'B'))
        return;
    const QStringList tokens = generated.description.split(u',');
    if (tokens.first() != QStringLiteral("פ")) {
        errors->append(where + QStringLiteral("\"%1\" is not described as a verb form").arg(generated.form));
        return;
    }
    Tense tense = Past;
    QString key;
    bool known = true;
    if (!slotOf(tokens, &tense, &key, &known)) {
        if (!known)
            errors->append(where + QStringLiteral("unknown description \"%1\"").arg(generated.description));
        return;
    }
    const QString form = tense == Infinitive ? withLamed(generated.form) : generated.form;
    if (!isPlainForm(form)) {
        errors->append(where + QStringLiteral("unexpected characters in \"%1\"").arg(generated.form));
        return;
    }
    QMap<QString, QString> &forms = paradigm.forms[tense];
    // The generator writes its preferred spelling of a slot first.
    if (!forms.contains(key))
        forms.insert(key, form);
    else if (forms.value(key) != form)
        ++figures.alternativesDropped;
}

} // namespace

Paradigm paradigmOfBlock(const QString &where, const QString &binyan, const Block &block,
                         LexiconFigures &figures, QStringList *errors)
{
    Paradigm paradigm;
    paradigm.binyan = binyan;
    for (const GeneratedForm &generated : block)
        addForm(paradigm, generated, where, figures, errors);
    for (int t = 0; t < tenseCount; ++t) {
        const Tense tense = Tense(t);
        if (!paradigm.forms[t].isEmpty() && paradigm.forms[t].size() != tenseKeys(tense).size())
            errors->append(where
                           + QStringLiteral("the %1 has %2 of its %3 forms")
                                 .arg(partName(tense))
                                 .arg(paradigm.forms[t].size())
                                 .arg(tenseKeys(tense).size()));
    }
    return paradigm;
}

QList<Paradigm> paradigmsOfLine(const VerbLine &line, const QStringList &leftOut, LexiconFigures &figures,
                                QStringList *errors)
{
    QList<Paradigm> paradigms;
    const QStringList binyanim = binyanimOfLine(line);
    QList<Block> blocks;
    for (const Block &block : line.blocks) {
        if (!isAdjectiveBlock(block))
            blocks.append(block);
    }
    if (blocks.size() != binyanim.size()) {
        errors->append(QStringLiteral("woo.dat line %1: %2 verb paradigms for the %3 binyanim of \"%4\"")
                           .arg(line.number)
                           .arg(blocks.size())
                           .arg(binyanim.size())
                           .arg(line.text));
        return paradigms;
    }
    for (const QString &binyan : leftOut) {
        if (!binyanim.contains(binyan))
            errors->append(QStringLiteral("woo.dat line %1: the refiling leaves out %2, which \"%3\" lacks")
                               .arg(line.number)
                               .arg(binyan, line.text));
    }
    for (int i = 0; i < binyanim.size(); ++i) {
        if (leftOut.contains(binyanim.at(i)))
            continue;
        const QString where = QStringLiteral("woo.dat line %1 (%2): ").arg(line.number).arg(binyanim.at(i));
        paradigms.append(paradigmOfBlock(where, binyanim.at(i), blocks.at(i), figures, errors));
    }
    return paradigms;
}

bool hasNoForms(const Paradigm &paradigm)
{
    return std::all_of(std::cbegin(paradigm.forms), std::cend(paradigm.forms),
                       [](const QMap<QString, QString> &forms) { return forms.isEmpty(); });
}
