// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine.h"

#include "buildconfig.h"
#include "engine/listing.h"
#include "engine/parallelloader.h"
#include "engine/report.h"
#include "engine/verbreading.h"

#include <QDir>
#include <QMessageLogger>

const char verbFolderPath[] = VERB_FOLDER_PATH;

Verb loadVerbFromJson(const QString &filePath)
{
    const FileReading reading = readVerbFile(filePath, false);
    writeWarning(reading, filePath);
    return reading.verb;
}

VerbMap loadAllVerbs(const QString &folderPath)
{
    const QDir folder(folderPath);
    if (!folder.exists()) {
        QMessageLogger().warning() << "Folder does not exist:" << folderPath;
        return {};
    }
    // A folder that cannot be listed lists as empty; say so, or it passes for one.
    if (!folder.isReadable()) {
        QMessageLogger().warning() << "Cannot read folder:" << folderPath;
        return {};
    }
    return loadListedFiles(listVerbFiles(folder));
}

QString HebrewLevel1(const QString &)
{
    return verbReport(loadAllVerbs(QString::fromUtf8(verbFolderPath)));
}
