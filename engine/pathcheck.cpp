// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pathcheck.h"

#include "fileinput.h"
#include "listing.h"
#include "verbreading.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <utility>

namespace {

Finding nameNotListed(const QString &name, const QString &lemma)
{
    QStringList reasons;
    if (name.startsWith(u'.'))
        reasons.append(QStringLiteral("begins with a dot"));
    if (!name.endsWith(QStringLiteral(".json"), Qt::CaseInsensitive))
        reasons.append(QStringLiteral("does not end in \".json\""));
    QString holds;
    if (!lemma.isEmpty())
        holds = QStringLiteral("the file holds the verb %1, but ").arg(quotedFromFile(lemma));
    Finding finding;
    finding.severity = Finding::Warning;
    finding.kind = QStringLiteral("name-not-listed");
    finding.message =
        QStringLiteral("%1the window's folder listing passes over it, as its name %2; rename it")
            .arg(holds, reasons.join(QStringLiteral(" and ")));
    return finding;
}

void addFinding(FileCheck &file, const Finding &finding)
{
    (finding.severity == Finding::Error ? file.errors : file.warnings) += 1;
    const auto after =
        std::find_if(file.findings.begin(), file.findings.end(), [&finding](const Finding &other) {
            return std::pair(other.line, other.column) > std::pair(finding.line, finding.column);
        });
    file.findings.insert(after, finding);
}

// What the window does with a file above the size bound: passes over it,
// unread.
Finding tooLargeFinding(const FileInput &input)
{
    Finding finding;
    finding.kind = QStringLiteral("cannot-open");
    finding.message = QStringLiteral("the window passes over this file, as it is %1 (\"File larger than 64 "
                                     "MiB, passed over\"); make it a verb file, or remove it")
                          .arg(input.why);
    return finding;
}

// A file of the folder, read as the loader reads it, by the kind the listing
// found it to be; a FIFO, a socket or a device is opened without blocking,
// and not read.
FileCheck checkListedFile(const ListedEntry &entry)
{
    FileInput input;
    QByteArray content;
    if (entry.kind == FileKind::QFilePath)
        input = readQtFile(entry.path, content);
    else if (entry.kind != FileKind::NameNotUtf8)
        input = readNativeFile(entry.path, content);
    if (input.outcome == FileInput::Read) {
        FileCheck file = checkVerbFileContent(content);
        file.path = entry.path;
        return file;
    }
    FileCheck file;
    file.path = entry.path;
    Finding finding;
    finding.kind = QStringLiteral("cannot-open");
    if (entry.kind == FileKind::NameNotUtf8) {
        finding.message = QStringLiteral(
            "the window passes over this file, as its name is not UTF-8 (\"File name not UTF-8, passed "
            "over\"; each byte of the name that is not, and each %, stands as %XX); rename it");
    } else if (input.outcome == FileInput::TooLarge) {
        finding = tooLargeFinding(input);
    } else {
        QString why = input.why;
        // The listing found what a link to something else points at; a link
        // to a file has the reason of the file.
        if (entry.kind == FileKind::LinkToOtherFile)
            why = QStringLiteral("a link to ") + why;
        finding.message =
            QStringLiteral("the window cannot read this file (%1) and passes over it (\"Cannot open "
                           "file\"); make it a readable verb file, or remove it")
                .arg(why);
    }
    addFinding(file, finding);
    return file;
}

// Whether a file that the listing leaves out may be a verb file: its text
// begins with an object.
bool beginsAsObject(const QString &path)
{
    constexpr qsizetype looked = 4096;
    QByteArray start;
    if (readNativeFileStart(path, start, looked).outcome != FileInput::Read)
        return false;
    toVerbFileText(start);
    const QByteArray text = jsonParserText(start).trimmed();
    return text.startsWith('{');
}

PathCheck checkFolder(const QString &path)
{
    PathCheck folderCheck;
    folderCheck.unreadable = folderListingError(path);
    if (!folderCheck.unreadable.isEmpty())
        return folderCheck;
    const QDir folder(path);
    const QList<ListedEntry> listed = listVerbFiles(folder).value_or(QList<ListedEntry>());
    QSet<QString> listedNames;
    QHash<QString, qsizetype> lastOfLemma; // the file that the window keeps
    for (const ListedEntry &entry : listed) {
        listedNames.insert(entry.name);
        folderCheck.files.append(checkListedFile(entry));
        if (!folderCheck.files.last().lemma.isEmpty())
            lastOfLemma.insert(folderCheck.files.last().lemma, folderCheck.files.size() - 1);
    }
    for (qsizetype i = 0; i < folderCheck.files.size(); ++i) {
        FileCheck &file = folderCheck.files[i];
        const qsizetype kept = lastOfLemma.value(file.lemma, i);
        if (file.lemma.isEmpty() || kept == i)
            continue;
        Finding finding;
        finding.severity = Finding::Warning;
        finding.kind = QStringLiteral("duplicate-lemma");
        finding.message =
            QStringLiteral("the lemma %1 is also that of %2, which the window reads after this file "
                           "and keeps in its place; give one of the two another lemma, or remove "
                           "one")
                .arg(quotedFromFile(file.lemma), quotedFromFile(listed.at(kept).name));
        finding.line = file.lemmaLine;
        finding.column = file.lemmaColumn;
        addFinding(file, finding);
    }
    // The folder's path and the name, as the listing joins them: QDir::filePath
    // would take a name that begins with ':' for a resource's path.
    const QString folderPath = folder.path().endsWith(u'/') ? folder.path() : folder.path() + u'/';
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString &name : names) {
        const QString filePath = folderPath + name;
        if (listedNames.contains(name) || !beginsAsObject(filePath))
            continue;
        const PathCheck unlisted = checkPath(filePath);
        if (unlisted.files.isEmpty() || unlisted.files.first().lemma.isEmpty())
            continue;
        folderCheck.files.append(unlisted.files.first());
    }
    return folderCheck;
}

} // namespace

PathCheck checkPath(const QString &path)
{
    if (QFileInfo(path).isDir())
        return checkFolder(path);
    PathCheck pathCheck;
    // A file named is read as the window reads it, up to the size bound.
    QByteArray content;
    const FileInput input = readNativeFile(path, content);
    if (input.outcome == FileInput::CannotOpen) {
        pathCheck.unreadable = input.why;
        return pathCheck;
    }
    FileCheck file;
    if (input.outcome == FileInput::TooLarge)
        addFinding(file, tooLargeFinding(input));
    else
        file = checkVerbFileContent(content);
    file.path = path;
    const QString name = QFileInfo(path).fileName();
    if (!listingTakesName(name))
        addFinding(file, nameNotListed(name, file.lemma));
    pathCheck.files.append(file);
    return pathCheck;
}
