// A file's whole content, read into a buffer that serves one file after the
// other. Files of the native file system that the listing saw as regular are
// read with the system's own calls; any other path goes through QFile, which
// also serves Qt's resources.

#ifndef FILEINPUT_H
#define FILEINPUT_H

#include <QByteArray>
#include <QString>

// False if the file cannot be opened or read.
bool readFileBytes(const QString &filePath, QByteArray &bytes);

// The same for a regular file of the native file system.
bool readRegularFileBytes(const QString &filePath, QByteArray &bytes);

#endif // FILEINPUT_H
