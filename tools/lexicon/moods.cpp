// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Infinitives and imperatives: the irregular infinitives in use, the qal's
// imperative given the vowel of its future, and the forms left out where the
// look-up would credit them to another binyan than a reader means.
#include "lexiconstages.h"

#include <QSet>

#include <algorithm>

namespace {

const QString qal = qalName.text();
const QString hu = thirdMasculineSingularKey.text();
// The masculine singular imperative, and the feminine plural one that the
// generator makes of it.
const QString masculineKey = imperativeMasculineSingularKey.text();
const QString feminineKey = imperativeFemininePluralKey.text();

// The binyan of the root's verbs that has an infinitive, if exactly one does.
LexiconBinyan *binyanWithInfinitive(Lexicon &lexicon, const QStringList &root, const QString &name,
                                    int *found)
{
    LexiconBinyan *binyan = nullptr;
    *found = 0;
    for (LexiconVerb &verb : lexicon.verbs) {
        if (verb.root != root)
            continue;
        for (LexiconBinyan &candidate : verb.binyanim) {
            if (candidate.name == name && candidate.has(Infinitive)) {
                binyan = &candidate;
                ++*found;
            }
        }
    }
    return *found == 1 ? binyan : nullptr;
}

// An o written without points: a ו before the last letter (יכתוב, כתוב); a
// doubled וו is a consonant (יגווע).
bool endsInO(const QString &form)
{
    const qsizetype size = form.size();
    return size >= 3 && form.at(size - 2) == u'ו' && form.at(size - 3) != u'ו';
}

QString withoutO(const QString &form)
{
    return form.left(form.size() - 2) + form.back();
}

// The feminine plural imperative as the generator makes it of the masculine:
// ...נה, one נ where the stem ends in one (קטון, קטונה).
QString femininePluralOf(const QString &masculine)
{
    QString stem = masculine;
    stem.back() = ordinaryFormOf(stem.back());
    return stem + (stem.endsWith(u'נ') ? QStringLiteral("ה") : QStringLiteral("נה"));
}

// The qal imperatives that keep the generator's o beside an a-type future,
// by the qal's past הוא form: those of the verbs of first א whose future has
// the o of a silent א (יֹאכַל, יֹאמַר), with the o of the infinitive (אֱכֹל,
// אֱמֹר); that of יבש, which the generator gives without its first י (בוש,
// בשי for יְבַשׁ, יִבְשִׁי), so that the future's vowel alone would not mend it;
// and that of יעץ (עוץ), whose future ייעץ two readers gave where they
// differed on its imperative.
const QStringList &imperativesKeepingTheirO()
{
    static const QStringList pasts = {QStringLiteral("אבד"), QStringLiteral("אחז"), QStringLiteral("אכל"),
                                      QStringLiteral("אמר"), QStringLiteral("ארך"), QStringLiteral("יבש"),
                                      QStringLiteral("יעץ")};
    return pasts;
}

bool imperativeMissesTheFuture(const LexiconBinyan &binyan)
{
    const QString future = binyan.form(Future, hu);
    return binyan.name == qal && !future.isEmpty() && !endsInO(future)
           && endsInO(binyan.form(Imperative, masculineKey));
}

// The imperative's o dropped: חסור, חסורנה beside the future יחסר become
// חסר, חסרנה. False, with nothing changed, where the feminine plural is not
// the one the generator makes of the masculine.
bool takeTheFuturesVowel(LexiconBinyan &binyan)
{
    QStringList &forms = binyan.tenses[Imperative].forms;
    const qsizetype masculine = imperativeKeys().indexOf(masculineKey);
    const qsizetype feminine = imperativeKeys().indexOf(feminineKey);
    if (forms.value(feminine) != femininePluralOf(forms.value(masculine)))
        return false;
    forms[masculine] = withoutO(forms.at(masculine));
    forms[feminine] = femininePluralOf(forms.at(masculine));
    return true;
}

// Every binyan of the verb holding the form as an infinitive or imperative.
QList<LexiconBinyan *> moodHolders(LexiconVerb &verb, const QString &form)
{
    QList<LexiconBinyan *> holders;
    for (LexiconBinyan &binyan : verb.binyanim) {
        if (binyan.tenses[Infinitive].forms.contains(form) || binyan.tenses[Imperative].forms.contains(form))
            holders.append(&binyan);
    }
    return holders;
}

void leaveOut(LexiconTense &mood, const QString &form, int *leftOut)
{
    for (QString &held : mood.forms) {
        if (held == form) {
            held.clear();
            ++*leftOut;
        }
    }
    if (formsIn(mood) == 0)
        mood = LexiconTense();
}

// The problem of a shared form's line in the library, or an empty string.
QString problemOfSharedForm(const SharedForm &shared, const LexiconVerb *verb,
                            const QList<LexiconBinyan *> &holders)
{
    if (!verb)
        return QStringLiteral("no verb has the lemma %1").arg(shared.lemma);
    const auto keeper = std::find_if(holders.cbegin(), holders.cend(),
                                     [&shared](const LexiconBinyan *b) { return b->name == shared.keeper; });
    if (keeper == holders.cend())
        return QStringLiteral("the %1 of %2 has no infinitive or imperative %3")
            .arg(shared.keeper, shared.lemma, shared.form);
    if (holders.size() == 1)
        return QStringLiteral("no other binyan of %1 has the infinitive or imperative %2")
            .arg(shared.lemma, shared.form);
    return {};
}

} // namespace

void useIrregularInfinitives(Lexicon &lexicon, const QList<IrregularInfinitive> &infinitives,
                             QStringList *errors)
{
    for (const IrregularInfinitive &infinitive : infinitives) {
        const QStringList root = withFinalLetter(infinitive.root);
        int found = 0;
        LexiconBinyan *binyan = binyanWithInfinitive(lexicon, root, infinitive.binyan, &found);
        if (!binyan) {
            const QString where = QStringLiteral("irregular table: %1 of the root %2")
                                      .arg(infinitive.binyan, root.join(QString()));
            errors->append(
                found == 0
                    ? QStringLiteral("%1 has no infinitive for %2 to replace").arg(where, infinitive.form)
                    : QStringLiteral("%1 stands in %2 verbs; %3 would replace the infinitive "
                                     "of which?")
                          .arg(where)
                          .arg(found)
                          .arg(infinitive.form));
            continue;
        }
        binyan->tenses[Infinitive] = {{infinitive.form}, 0};
        ++lexicon.figures.infinitivesInUse;
    }
}

void imperativesAfterTheFuture(Lexicon &lexicon, QStringList *errors)
{
    for (LexiconVerb &verb : lexicon.verbs) {
        for (LexiconBinyan &binyan : verb.binyanim) {
            if (!imperativeMissesTheFuture(binyan)
                || imperativesKeepingTheirO().contains(binyan.form(Past, hu)))
                continue;
            if (takeTheFuturesVowel(binyan))
                ++lexicon.figures.imperativesMended;
            else
                errors->append(QStringLiteral("%1: the qal's imperative %2 does not end as %3")
                                   .arg(verb.fileName, binyan.form(Imperative, feminineKey),
                                        femininePluralOf(binyan.form(Imperative, masculineKey))));
        }
    }
}

// The look-up credits the first binyan that holds a typed form, so an
// infinitive or imperative spelled like a past, present or future form of
// another binyan would take that form's answer (the pi'el's imperative כתב
// that of the qal's past כתב, ראו of ירא that of ראה's past). Such forms are
// left out, unless its own binyan has it in a tense too: the keys of the
// infinitive and the imperatives add answers and take none.
void leaveOutFormsOfOtherTenses(Lexicon &lexicon)
{
    QHash<QString, QSet<QPair<int, int>>> tenseHolders; // form to the binyanim holding it in a tense
    for (int v = 0; v < lexicon.verbs.size(); ++v) {
        for (int b = 0; b < lexicon.verbs.at(v).binyanim.size(); ++b) {
            for (const Tense tense : {Present, Past, Future}) {
                for (const QString &form : lexicon.verbs.at(v).binyanim.at(b).tenses[tense].forms)
                    tenseHolders[form].insert({v, b});
            }
        }
    }
    for (int v = 0; v < lexicon.verbs.size(); ++v) {
        for (int b = 0; b < lexicon.verbs.at(v).binyanim.size(); ++b) {
            for (const Tense part : {Infinitive, Imperative}) {
                LexiconTense &mood = lexicon.verbs[v].binyanim[b].tenses[part];
                for (QString &form : mood.forms) {
                    // Where its own binyan holds it in a tense, the form takes no answer.
                    const QSet<QPair<int, int>> holders = tenseHolders.value(form);
                    if (!holders.isEmpty() && !holders.contains({v, b})) {
                        form.clear();
                        ++lexicon.figures.formsOfOtherTensesLeftOut;
                    }
                }
                if (formsIn(mood) == 0)
                    mood = LexiconTense();
            }
        }
    }
}

// Within a verb the look-up tries one binyan before the other, by name: the
// pi'el's לרצות would answer "to appease" where a learner means "to want".
// No rule tells the readings apart, so a judged table names the keeper.
void leaveSharedFormsToTheirKeeper(Lexicon &lexicon, const QList<SharedForm> &sharedForms,
                                   QStringList *errors)
{
    QHash<QString, LexiconVerb *> byLemma;
    for (LexiconVerb &verb : lexicon.verbs)
        byLemma.insert(verb.lemma, &verb);
    for (const SharedForm &shared : sharedForms) {
        LexiconVerb *verb = byLemma.value(shared.lemma);
        const QList<LexiconBinyan *> holders =
            verb ? moodHolders(*verb, shared.form) : QList<LexiconBinyan *>();
        const QString problem = problemOfSharedForm(shared, verb, holders);
        if (!problem.isEmpty()) {
            errors->append(QStringLiteral("shared form line %1: %2").arg(shared.line).arg(problem));
            continue;
        }
        for (LexiconBinyan *binyan : holders) {
            if (binyan->name == shared.keeper)
                continue;
            leaveOut(binyan->tenses[Infinitive], shared.form, &lexicon.figures.sharedFormsLeftOut);
            leaveOut(binyan->tenses[Imperative], shared.form, &lexicon.figures.sharedFormsLeftOut);
        }
    }
}

QList<SharedForm> parseSharedForms(const QString &text, QStringList *errors)
{
    QList<SharedForm> sharedForms;
    QHash<QString, int> lineOfForm; // lemma and form, tab-joined
    for (const auto &[line, fields] : tableRows(text)) {
        const QString where = QStringLiteral("shared form line %1: ").arg(line);
        if (fields.size() != 5 || fields.at(4).trimmed().isEmpty()) {
            errors->append(where
                           + QStringLiteral("expected <lemma>\\t<form>\\t<reader A's binyan>\\t<reader B's "
                                            "binyan>\\t<reason>"));
            continue;
        }
        const SharedForm shared{line, fields.at(0), fields.at(1), fields.at(2), fields.at(4).trimmed()};
        const QString key = shared.lemma + u'\t' + shared.form;
        if (!binyanNames().contains(shared.keeper))
            errors->append(where + QStringLiteral("\"%1\" is not a binyan name").arg(shared.keeper));
        else if (fields.at(3) != shared.keeper)
            errors->append(where
                           + QStringLiteral("the readers name two binyanim; only a form both give "
                                            "to one is listed"));
        else if (lineOfForm.contains(key))
            errors->append(where
                           + QStringLiteral("%1 of %2 is listed again (first on line %3)")
                                 .arg(shared.form, shared.lemma)
                                 .arg(lineOfForm.value(key)));
        else
            sharedForms.append(shared);
        if (!lineOfForm.contains(key))
            lineOfForm.insert(key, line);
    }
    return sharedForms;
}
