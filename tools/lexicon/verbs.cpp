// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Verbs and files by root: the paradigms of one root shared out among its
// verbs, one file each, the usual paradigm of a binyan in the first, and each
// verb's binyanim made of them; and the table of usual paradigms.
#include "lexiconstages.h"

#include <QSet>

#include <algorithm>
#include <iterator>

namespace {

struct PlacedParadigm
{
    int source; // index into the group's lines
    Paradigm paradigm;
};

// The paradigms of one root that make one verb, with the lines they come from.
struct Variant
{
    QList<int> lines;
    QStringList irregular;
    QList<PlacedParadigm> paradigms; // in the order of the group's lines
};

QString pastHu(const Paradigm &paradigm)
{
    return paradigm.forms[Past].value(thirdMasculineSingularKey.text());
}

// A binyan is known by its past "הוא" form: a paradigm that gives another
// one for a binyan the verb has belongs to another verb of the same root.
bool fits(const Paradigm &paradigm, const Variant &variant)
{
    for (const PlacedParadigm &other : variant.paradigms) {
        if (other.paradigm.binyan == paradigm.binyan && !pastHu(paradigm).isEmpty()
            && !pastHu(other.paradigm).isEmpty() && pastHu(other.paradigm) != pastHu(paradigm))
            return false;
    }
    return true;
}

// The active binyan a passive one is the passive of, else empty.
QString activeOf(const QString &binyan)
{
    if (binyan == pualName.text())
        return pielName.text();
    if (binyan == hufalName.text())
        return hifilName.text();
    return {};
}

// A form without ו and י, which in the unpointed spelling mostly write the
// binyan's vowels: a pu'al and its pi'el (דובר, דיבר; עוור, עיוור) and a
// hof'al and its hif'il (הונבט, הנביט) keep the same letters.
QString withoutVavAndYod(QString form)
{
    form.remove(u'ו');
    form.remove(u'י');
    return form;
}

bool holdsActiveOf(const Variant &variant, const Paradigm &passive)
{
    const QString active = activeOf(passive.binyan);
    return std::any_of(
        variant.paradigms.cbegin(), variant.paradigms.cend(), [&](const PlacedParadigm &other) {
            return other.paradigm.binyan == active && !pastHu(other.paradigm).isEmpty()
                   && withoutVavAndYod(pastHu(other.paradigm)) == withoutVavAndYod(pastHu(passive));
        });
}

// Adds the paradigm to the first verb it fits, with byActive the first that
// also holds its active binyan; to a new verb if none does.
void place(QList<Variant> &variants, int source, const Paradigm &paradigm, bool byActive)
{
    auto variant = variants.end();
    if (byActive)
        variant = std::find_if(variants.begin(), variants.end(), [&paradigm](const Variant &candidate) {
            return fits(paradigm, candidate) && holdsActiveOf(candidate, paradigm);
        });
    if (variant == variants.end())
        variant = std::find_if(variants.begin(), variants.end(),
                               [&paradigm](const Variant &candidate) { return fits(paradigm, candidate); });
    if (variant == variants.end())
        variant = variants.insert(variants.end(), Variant());
    variant->paradigms.append({source, paradigm});
}

bool holdsParadigm(const Variant &variant, const UsualParadigm &usual)
{
    return std::any_of(variant.paradigms.cbegin(), variant.paradigms.cend(),
                       [&usual](const PlacedParadigm &p) {
                           return p.paradigm.binyan == usual.binyan && pastHu(p.paradigm) == usual.pastForm;
                       });
}

// The binyan of the root's first verb and that of the verb holding the usual
// paradigm change places, every line's paradigm of it, so that the first
// file shows the paradigm in ordinary use and the other stays findable.
void putUsualFirst(QList<Variant> &variants, const UsualParadigm &usual, LexiconFigures &figures,
                   QStringList *errors)
{
    const auto holder = std::find_if(variants.begin(), variants.end(),
                                     [&usual](const Variant &v) { return holdsParadigm(v, usual); });
    const QString where = QStringLiteral("usual paradigm line %1: ").arg(usual.line);
    if (holder == variants.end()) {
        errors->append(where
                       + QStringLiteral("no verb of the root %1 has the %2 %3")
                             .arg(usual.root, usual.binyan, usual.pastForm));
        return;
    }
    if (holder == variants.begin()) {
        errors->append(where
                       + QStringLiteral("the %1 %2 already stands in the first verb of the root %3")
                             .arg(usual.binyan, usual.pastForm, usual.root));
        return;
    }
    const auto ofBinyan = [&usual](const PlacedParadigm &p) { return p.paradigm.binyan == usual.binyan; };
    QList<PlacedParadigm> &first = variants.first().paradigms;
    QList<PlacedParadigm> &other = holder->paradigms;
    QList<PlacedParadigm> toFirst, toOther;
    std::copy_if(other.cbegin(), other.cend(), std::back_inserter(toFirst), ofBinyan);
    std::copy_if(first.cbegin(), first.cend(), std::back_inserter(toOther), ofBinyan);
    other.removeIf(ofBinyan);
    first.removeIf(ofBinyan);
    first += toFirst;
    other += toOther;
    ++figures.usualParadigmsFirst;
}

// The verb's paradigms back in the order of the lines, which decides which
// line gives a tense, and the lines it comes from; a line without a binyan
// stays with the first verb.
void orderByLines(Variant &variant, bool first, const RootGroup &group)
{
    std::stable_sort(variant.paradigms.begin(), variant.paradigms.end(),
                     [](const PlacedParadigm &a, const PlacedParadigm &b) { return a.source < b.source; });
    for (int i = 0; i < group.lines.size(); ++i) {
        const bool contributes =
            std::any_of(variant.paradigms.cbegin(), variant.paradigms.cend(),
                        [i](const PlacedParadigm &placed) { return placed.source == i; });
        if (!contributes && !(first && group.contributions.at(i).isEmpty()))
            continue;
        if (group.lines.at(i) != 0)
            variant.lines.append(group.lines.at(i));
        else
            variant.irregular.append(group.irregular.at(i));
    }
}

// Each paradigm joins the first verb it fits; a pu'al or hof'al the first
// that holds the pi'el or hif'il it is the passive of, if one does. Passives
// are placed last, so that every active binyan of the root is known, and
// after the usual paradigms are put first, so that they follow their active.
QList<Variant> variantsOf(const RootGroup &group, const QList<const UsualParadigm *> &usual,
                          LexiconFigures &figures, QStringList *errors)
{
    QList<Variant> variants{Variant()};
    QList<QPair<int, const Paradigm *>> passives;
    for (int i = 0; i < group.lines.size(); ++i) {
        for (const Paradigm &paradigm : group.contributions.at(i)) {
            if (!activeOf(paradigm.binyan).isEmpty() && !pastHu(paradigm).isEmpty())
                passives.append({i, &paradigm});
            else
                place(variants, i, paradigm, false);
        }
    }
    for (const UsualParadigm *paradigm : usual)
        putUsualFirst(variants, *paradigm, figures, errors);
    for (const auto &[source, paradigm] : std::as_const(passives))
        place(variants, source, *paradigm, true);
    for (int v = 0; v < variants.size(); ++v)
        orderByLines(variants[v], v == 0, group);
    return variants;
}

// A binyan of the verb, each part taken whole from the first line that has it.
LexiconBinyan binyanOf(const QString &name, const RootGroup &group, const Variant &variant,
                       LexiconFigures &figures)
{
    LexiconBinyan binyan;
    binyan.name = name;
    for (const auto &[source, paradigm] : variant.paradigms) {
        const int line = group.lines.at(source);
        if (paradigm.binyan != name)
            continue;
        for (int t = 0; t < tenseCount; ++t) {
            if (paradigm.forms[t].isEmpty())
                continue;
            QStringList forms;
            for (const QString &formKey : tenseKeys(Tense(t)))
                forms.append(paradigm.forms[t].value(formKey));
            if (binyan.tenses[t].forms.isEmpty())
                binyan.tenses[t] = {forms, line};
            else if (binyan.tenses[t].forms != forms)
                ++figures.tensesDropped;
        }
    }
    return binyan;
}

} // namespace

QList<LexiconVerb> verbsOfRoot(const RootGroup &group, const QList<const UsualParadigm *> &usual,
                               LexiconFigures &figures, QStringList *errors)
{
    QList<LexiconVerb> verbs;
    const QList<Variant> variants = variantsOf(group, usual, figures, errors);
    for (int v = 0; v < variants.size(); ++v) {
        const Variant &variant = variants.at(v);
        LexiconVerb verb;
        verb.root = withFinalLetter(group.letters);
        verb.fileName = fileNameOfRoot(group.letters, v + 1);
        verb.lines = variant.lines;
        verb.irregular = variant.irregular;
        for (const QString &name : binyanNames()) {
            const LexiconBinyan binyan = binyanOf(name, group, variant, figures);
            if (std::any_of(std::cbegin(binyan.tenses), std::cend(binyan.tenses),
                            [](const LexiconTense &tense) { return !tense.forms.isEmpty(); }))
                verb.binyanim.append(binyan);
        }
        if (verb.binyanim.isEmpty())
            figures.linesWithoutVerb += int(variant.lines.size());
        else
            verbs.append(verb);
    }
    return verbs;
}

void countLibrary(Lexicon &lexicon)
{
    LexiconFigures &figures = lexicon.figures;
    figures.verbs = int(lexicon.verbs.size());
    QSet<QString> roots;
    for (const LexiconVerb &verb : std::as_const(lexicon.verbs))
        roots.insert(verb.root.join(QString()));
    figures.roots = int(roots.size());
    for (const LexiconVerb &verb : std::as_const(lexicon.verbs)) {
        figures.binyanim += int(verb.binyanim.size());
        for (const LexiconBinyan &binyan : verb.binyanim) {
            for (const LexiconTense &tense : binyan.tenses)
                figures.forms += formsIn(tense);
            figures.infinitives += formsIn(binyan.tenses[Infinitive]);
            figures.imperatives += formsIn(binyan.tenses[Imperative]);
        }
    }
}

QList<UsualParadigm> parseUsualParadigms(const QString &text, QStringList *errors)
{
    QList<UsualParadigm> usualParadigms;
    QHash<QString, int> lineOfBinyan; // root and binyan, tab-joined
    for (const auto &[line, fields] : tableRows(text)) {
        const QString where = QStringLiteral("usual paradigm line %1: ").arg(line);
        if (fields.size() != 5 || fields.at(4).trimmed().isEmpty()) {
            errors->append(
                where
                + QStringLiteral("expected <root>\\t<binyan>\\t<reader A's past %1 form>\\t<reader "
                                 "B's>\\t<reason>")
                      .arg(thirdMasculineSingularKey.text()));
            continue;
        }
        const UsualParadigm usual{line, fields.at(0), fields.at(1), fields.at(2), fields.at(4).trimmed()};
        const QString key = usual.root + u'\t' + usual.binyan;
        QString error;
        if (rootLettersOfWord(usual.root, &error).isEmpty())
            errors->append(where + error);
        else if (!binyanNames().contains(usual.binyan))
            errors->append(where + QStringLiteral("\"%1\" is not a binyan name").arg(usual.binyan));
        else if (fields.at(3) != usual.pastForm)
            errors->append(where
                           + QStringLiteral("the readers name two paradigms; only a binyan both judge alike "
                                            "is listed"));
        else if (lineOfBinyan.contains(key))
            errors->append(where
                           + QStringLiteral("the %1 of %2 is listed again (first on line %3)")
                                 .arg(usual.binyan, usual.root)
                                 .arg(lineOfBinyan.value(key)));
        else
            usualParadigms.append(usual);
        if (!lineOfBinyan.contains(key))
            lineOfBinyan.insert(key, line);
    }
    return usualParadigms;
}
