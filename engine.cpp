// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine.h"

#include "buildconfig.h"
#include "engine/folderload.h"
#include "engine/report.h"
#include "engine/verbreading.h"

#include <QFileInfo>

const char verbFolderPath[] = VERB_FOLDER_PATH;

Verb loadVerbFromJson(const QString &filePath)
{
    // A path of the native file system may name a FIFO or a device as well
    // as a file; it is read as the folder's files are, so that none blocks.
    const FileKind kind = QFileInfo(filePath).isNativePath() ? FileKind::NamedPath : FileKind::QFilePath;
    const FileReading reading = readVerbFile(filePath, kind);
    writeWarning(reading, filePath);
    return reading.verb;
}

VerbMap loadAllVerbs(const QString &folderPath)
{
    const FolderLoad load = loadVerbFolder(folderPath);
    writeFolderWarning(load.folder, folderPath);
    return load.verbs;
}

QString HebrewLevel1(const QString &)
{
    // Loads the folder afresh on each call, so a relative path follows the current working
    // directory.
    return verbReport(loadAllVerbs(QString::fromUtf8(verbFolderPath)));
}
