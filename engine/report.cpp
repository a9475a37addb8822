// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report.h"

#include "vocabulary.h"

namespace {

// A word of the format as the report labels a line with it.
QString label(const Word &word)
{
    return word.text() + QStringLiteral(": ");
}

// An empty form map still gets its heading, as that is written before the loop. The line feed in
// front leaves a blank line between this tense and what precedes it.
void appendTense(QString &report, const Word &tense, const FormMap &forms)
{
    report += u'\n' + tense.text() + QStringLiteral(":\n");
    for (auto it = forms.constBegin(); it != forms.constEnd(); ++it)
        report += QStringLiteral("  ") + it.key() + QStringLiteral(": ") + it.value() + u'\n';
}

} // namespace

// An empty library gives an empty string, as every line is written inside the loop.
QString verbReport(const VerbMap &verbs)
{
    QString report;
    for (const Verb &verb : verbs) {
        report += u"========================\n";
        report += label(lemmaKey) + verb.lemma + u'\n';
        report += label(rootKey);
        // The dot follows every letter, the last one too: a root of א, ב and ג reads "א.ב.ג.", and
        // an empty root leaves the label alone on its line.
        for (const QString &letter : verb.root)
            report += letter + u'.';
        report += u'\n';
        for (auto it = verb.binyanim.constBegin(); it != verb.binyanim.constEnd(); ++it) {
            report += QStringLiteral("\nבניין: ") + it.key() + u'\n';
            report += label(translationKey) + it.value().translation + u'\n';
            appendTense(report, presentKey, it.value().hatya.present);
            appendTense(report, pastKey, it.value().hatya.past);
            appendTense(report, futureKey, it.value().hatya.future);
        }
        report += u'\n';
    }
    return report;
}
