// A file's whole content: through QFile, which also serves Qt's resources,
// or for a regular file of the native file system with the system's own
// calls, which give the same bytes without QFile's objects and looks.

#ifndef FILEINPUT_H
#define FILEINPUT_H

#include <QByteArray>
#include <QString>

// False if the file cannot be opened or read.
bool readFileBytes(const QString &filePath, QByteArray &bytes);

// The same for a regular file of the native file system.
bool readRegularFileBytes(const QString &filePath, QByteArray &bytes);

#endif // FILEINPUT_H
