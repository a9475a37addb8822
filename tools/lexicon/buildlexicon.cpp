// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

// buildLexicon, which runs the conversion's stages (lexiconstages.h) in turn.
#include "lexiconstages.h"

#include <algorithm>

Lexicon buildLexicon(const QString &generatorOutput, const QList<Refiling> &refilings, QStringList *errors,
                     const IrregularVerbs &irregular, const QList<SharedForm> &sharedForms,
                     const QList<UsualParadigm> &usualParadigms, const QList<MendedForm> &mendedForms)
{
    Lexicon lexicon;
    LexiconFigures &figures = lexicon.figures;
    const QList<VerbLine> lines = readGeneratorOutput(generatorOutput, errors);
    RootGroups groups = groupLinesByRoot(lines, refilings, figures, errors);
    const QList<IrregularInfinitive> infinitives = fileIrregularVerbs(irregular, groups, figures, errors);
    QHash<QString, QList<const UsualParadigm *>> usualOfRoot; // by root letters, joined
    for (const UsualParadigm &usual : usualParadigms) {
        QString error;
        const QString letters = rootLettersOfWord(usual.root, &error).join(QString());
        if (!groups.contains(letters))
            errors->append(QStringLiteral("usual paradigm line %1: no verb has the root %2")
                               .arg(usual.line)
                               .arg(usual.root));
        usualOfRoot[letters].append(&usual);
    }
    QList<LexiconVerb> verbs;
    for (auto group = groups.cbegin(); group != groups.cend(); ++group)
        verbs += verbsOfRoot(*group, usualOfRoot.value(group.key()), figures, errors);
    addVerbs(lexicon, verbs, errors);
    std::sort(lexicon.verbs.begin(), lexicon.verbs.end(),
              [](const LexiconVerb &a, const LexiconVerb &b) { return a.fileName < b.fileName; });
    useIrregularInfinitives(lexicon, infinitives, errors);
    // Before the imperatives are mended and left out, as the generator's are.
    useMendedForms(lexicon, mendedForms, errors);
    imperativesAfterTheFuture(lexicon, errors);
    // Mended first, so that the imperatives are left out as they stand.
    leaveOutFormsOfOtherTenses(lexicon);
    leaveSharedFormsToTheirKeeper(lexicon, sharedForms, errors);
    countLibrary(lexicon);
    return lexicon;
}
