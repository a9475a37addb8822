/*
 * Builds the report as one growing string: verbReport walks the verbs and their binyanim, and
 * appendTense adds the forms of each tense. The order is the maps' own, so forms come sorted by
 * key, not by person: אנחנו stands before אני, as ח sorts before י.
 */
#include "report.h"

namespace {

// The heading brings its own line breaks and is written even when forms is empty.
void appendTense(QString &report, QStringView heading, const FormMap &forms)
{
    report += heading;
    for (auto it = forms.constBegin(); it != forms.constEnd(); ++it)
        report += QStringLiteral("  ") + it.key() + QStringLiteral(": ") + it.value() + u'\n';
}

} // namespace

QString verbReport(const VerbMap &verbs)
{
    QString report;
    for (const Verb &verb : verbs) {
        report += u"========================\n";
        report += QStringLiteral("פעל: ") + verb.lemma + u'\n';
        report += u"שורש: ";
        // The last letter gets a dot too.
        for (const QString &letter : verb.root)
            report += letter + u'.';
        report += u'\n';
        for (auto it = verb.binyanim.constBegin(); it != verb.binyanim.constEnd(); ++it) {
            report += QStringLiteral("\nבניין: ") + it.key() + u'\n';
            report += QStringLiteral("תרגום: ") + it.value().translation + u'\n';
            appendTense(report, u"\nהווה:\n", it.value().hatya.present);
            appendTense(report, u"\nעבר:\n", it.value().hatya.past);
            appendTense(report, u"\nעתיד:\n", it.value().hatya.future);
        }
        report += u'\n';
    }
    return report;
}
