// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "checkoutput.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Whatever is not Error reads as "warning". The third severity word, "note", is no Finding's: both
// line writers put it in themselves for the undescribed rest.
QString severityName(Finding::Severity severity)
{
    return severity == Finding::Error ? QStringLiteral("error") : QStringLiteral("warning");
}

// Just 1 takes the singular, so 0 gives "0 errors". Both words are read as Latin-1, so they must
// not hold UTF-8 text.
QString counted(qsizetype count, const char *singular, const char *plural)
{
    return QString::number(count) + u' ' + QLatin1String(count == 1 ? singular : plural);
}

// The findings counted beyond those described.
qsizetype undescribed(const FileCheck &file)
{
    // The counters cover described findings too: 3 errors and 2 warnings with 4 findings in the
    // list leave 1.
    return file.errors + file.warnings - file.findings.size();
}

QString undescribedNote(const FileCheck &file)
{
    return QStringLiteral("%1 not described; a file describes its first %2 only")
        .arg(counted(undescribed(file), "more finding is", "more findings are"))
        .arg(describedFindingsPerFile);
}

// Compact JSON has no line breaks, and one within a string is escaped, so each object stays on one
// line. QJsonObject sorts its keys, so members come out by name, not in the order given.
QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace

// Adds the file's full counts, so the summary includes findings that got no line of their own.
void CheckTotals::add(const FileCheck &file)
{
    files += 1;
    errors += file.errors;
    warnings += file.warnings;
}

QList<QString> findingLines(const FileCheck &file)
{
    QList<QString> lines;
    for (const Finding &finding : file.findings) {
        QString place = file.path;
        if (finding.line > 0)
            place += QStringLiteral(":%1:%2").arg(finding.line).arg(finding.column);
        // One arg call with all three strings fills the places in a single pass, so a "%2" within
        // a path or message stays as it is; chained calls would replace it.
        lines.append(
            QStringLiteral("%1: %2: %3").arg(place, severityName(finding.severity), finding.message));
    }
    if (undescribed(file) > 0)
        lines.append(QStringLiteral("%1: note: %2").arg(file.path, undescribedNote(file)));
    return lines;
}

QList<QByteArray> findingJsonLines(const FileCheck &file)
{
    QList<QByteArray> lines;
    for (const Finding &finding : file.findings) {
        QJsonObject object{{QStringLiteral("file"), file.path},
                           {QStringLiteral("severity"), severityName(finding.severity)},
                           {QStringLiteral("kind"), finding.kind},
                           {QStringLiteral("message"), finding.message}};
        // A line of 0 marks a finding on the whole file; its object lacks both members rather than
        // holding zeros.
        if (finding.line > 0) {
            object.insert(QStringLiteral("line"), finding.line);
            object.insert(QStringLiteral("column"), finding.column);
        }
        lines.append(compact(object));
    }
    if (undescribed(file) > 0) {
        lines.append(compact({{QStringLiteral("file"), file.path},
                              {QStringLiteral("severity"), QStringLiteral("note")},
                              {QStringLiteral("kind"), QStringLiteral("undescribed-findings")},
                              {QStringLiteral("message"), undescribedNote(file)}}));
    }
    return lines;
}

QString summaryLine(const CheckTotals &totals)
{
    return QStringLiteral("%1 checked: %2, %3")
        .arg(counted(totals.files, "file", "files"), counted(totals.errors, "error", "errors"),
             counted(totals.warnings, "warning", "warnings"));
}

QByteArray summaryJsonLine(const CheckTotals &totals)
{
    // The outer "summary" member tells this line from the findings' objects, which have none.
    return compact({{QStringLiteral("summary"), QJsonObject{{QStringLiteral("files"), totals.files},
                                                            {QStringLiteral("errors"), totals.errors},
                                                            {QStringLiteral("warnings"), totals.warnings}}}});
}
