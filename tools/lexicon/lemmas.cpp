// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Lemmas: each verb headed by the past "הוא" form of its first binyan in
// the order of lemmaOrder(), and no two verbs with one lemma or file name.
#include "lexiconstages.h"

#include <algorithm>

namespace {

// The order in which a verb picks its lemma: the active binyanim first, then
// the nif'al and the hitpa'el, the passives last.
const QList<QString> &lemmaOrder()
{
    static const QList<QString> names = {qalName.text(),   pielName.text(),    hifilName.text(),
                                         nifalName.text(), hitpaelName.text(), pualName.text(),
                                         hufalName.text()};
    return names;
}

// Where a verb comes from, for error messages: "woo.dat lines 3, 4".
QString sourcesOf(const QList<int> &lines, const QStringList &irregular)
{
    QStringList numbers;
    for (int line : lines)
        numbers.append(QString::number(line));
    QStringList parts;
    if (!numbers.isEmpty() || irregular.isEmpty())
        parts.append(QStringLiteral("woo.dat lines ") + numbers.join(QStringLiteral(", ")));
    if (!irregular.isEmpty())
        parts.append(QStringLiteral("irregular ") + irregular.join(QStringLiteral(", ")));
    return parts.join(QStringLiteral("; "));
}

QString lemmaOf(const LexiconVerb &verb)
{
    for (const QString &name : lemmaOrder()) {
        const auto binyan =
            std::find_if(verb.binyanim.cbegin(), verb.binyanim.cend(),
                         [&name](const LexiconBinyan &b) { return b.name == name && b.has(Past); });
        if (binyan != verb.binyanim.cend())
            return binyan->form(Past, thirdMasculineSingularKey.text());
    }
    return {};
}

// The verbs added so far by lemma and by file name, whose case some file
// systems ignore.
struct VerbIndex
{
    QHash<QString, int> byLemma;
    QHash<QString, int> byFileName;
};

// The problem that keeps the verb out of the library, or an empty string.
QString clashOf(const LexiconVerb &verb, const Lexicon &lexicon, const VerbIndex &index)
{
    const QString root = verb.root.join(QString());
    if (verb.lemma.isEmpty())
        return QStringLiteral("root %1 (%2) has no past tense, so no lemma; "
                              "leave its lines out or file them under another root")
            .arg(root, sourcesOf(verb.lines, verb.irregular));
    if (index.byLemma.contains(verb.lemma)) {
        const LexiconVerb &other = lexicon.verbs.at(index.byLemma.value(verb.lemma));
        return QStringLiteral("lemma clash: roots %1 (%2) and %3 (%4) both give the lemma %5")
            .arg(other.root.join(QString()), sourcesOf(other.lines, other.irregular), root,
                 sourcesOf(verb.lines, verb.irregular), verb.lemma);
    }
    const QString folded = verb.fileName.toCaseFolded();
    if (index.byFileName.contains(folded))
        return QStringLiteral("file name clash: %1 for roots %2 and %3")
            .arg(verb.fileName, lexicon.verbs.at(index.byFileName.value(folded)).root.join(QString()), root);
    return {};
}

} // namespace

void addVerbs(Lexicon &lexicon, const QList<LexiconVerb> &verbs, QStringList *errors)
{
    VerbIndex index;
    for (LexiconVerb verb : verbs) {
        verb.lemma = lemmaOf(verb);
        const QString clash = clashOf(verb, lexicon, index);
        if (!clash.isEmpty()) {
            errors->append(clash);
            continue;
        }
        index.byLemma.insert(verb.lemma, int(lexicon.verbs.size()));
        index.byFileName.insert(verb.fileName.toCaseFolded(), int(lexicon.verbs.size()));
        lexicon.verbs.append(verb);
    }
}
