// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The tests of files and folders that their owner cannot read, run again as
// the user nobody when the test runs as root, for whom every file opens.

#ifndef ASNOBODY_H
#define ASNOBODY_H

#include "testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

// Root lists and opens everything, whatever its permissions, so a test of an
// unreadable file begins with RUN_AS_NOBODY(): under root it runs the current
// test function and data row again as the user nobody, from a copy of the test
// program (and of the programs, files and folders named, e.g.
// RUN_AS_NOBODY(REPORT_TOOL)) in a folder nobody can reach, passes only if that
// run passes, and returns. The source tree may lie where nobody cannot read,
// so such a run finds what it needs from there through besideTestProgram. Any
// other user goes on with the test as itself.
#define RUN_AS_NOBODY(...)                                                                                   \
    if (geteuid() == 0) {                                                                                    \
        rerunAsNobody({__VA_ARGS__});                                                                        \
        return;                                                                                              \
    }

inline void rerunAsNobody(const QStringList &helpers)
{
    QTemporaryDir copies;
    QVERIFY(copies.isValid());
    const QFileInfo self(QCoreApplication::applicationFilePath());
    const QStringList originals = QStringList(helpers) << self.filePath();
    const auto copyReadable = [](const QString &original, const QString &copy) {
        QVERIFY2(QFile::copy(original, copy), qPrintable(original));
        QVERIFY(QFile::setPermissions(copy, QFile::permissions(copy) | QFile::ExeOther | QFile::ReadOther));
    };
    for (const QString &original : originals) {
        const QString copy = copies.filePath(QFileInfo(original).fileName());
        if (!QFileInfo(original).isDir()) {
            copyReadable(original, copy);
            continue;
        }
        QVERIFY(QDir().mkdir(copy));
        QVERIFY(QFile::setPermissions(copy, QFile::permissions(copy) | QFile::ExeOther | QFile::ReadOther));
        for (const QString &name : QDir(original).entryList(QDir::Files | QDir::Hidden))
            copyReadable(QDir(original).filePath(name), QDir(copy).filePath(name));
    }
    // QTemporaryDir makes its folder private to its owner; nobody must enter
    // it, and write its own temporary files below it.
    const QString temporary = copies.filePath(QStringLiteral("tmp"));
    QVERIFY(QDir().mkdir(temporary));
    const QFile::Permissions everyone = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                        | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
                                        | QFile::ExeOther;
    QVERIFY(QFile::setPermissions(copies.path(), everyone));
    QVERIFY(QFile::setPermissions(temporary, everyone | QFile::WriteGroup | QFile::WriteOther));

    const QString function = QString::fromLatin1(QTest::currentTestFunction());
    const QString row = QString::fromUtf8(QTest::currentDataTag());
    const QByteArrayList arguments = {"env",
                                      "TMPDIR=" + QFile::encodeName(temporary),
                                      "setpriv",
                                      "--reuid=nobody",
                                      "--regid=nogroup",
                                      "--clear-groups",
                                      QFile::encodeName(copies.filePath(self.fileName())),
                                      (row.isEmpty() ? function : function + u':' + row).toUtf8()};
    std::vector<char *> argv;
    for (const QByteArray &argument : arguments)
        argv.push_back(const_cast<char *>(argument.constData()));
    argv.push_back(nullptr);
    const QByteArray directory = QFile::encodeName(temporary);
    const QString outputPath = copies.filePath(QStringLiteral("output.txt"));
    const QByteArray outputName = QFile::encodeName(outputPath);
    // A plain fork and exec: the way QProcess starts its child makes
    // ThreadSanitizer refuse every thread the test starts afterwards.
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        const int output = open(outputName.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (output >= 0 && chdir(directory.constData()) == 0 && dup2(output, 1) >= 0 && dup2(output, 2) >= 0)
            execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    const QString output = QString::fromUtf8(readFile(outputPath));
    // A skipped or unknown test ends with status 0 as well: the row must have passed.
    const QString passed = QStringLiteral("::%1(%2)").arg(function, row);
    bool rowPassed = false;
    for (const QString &line : output.split(u'\n'))
        rowPassed = rowPassed || (line.startsWith(QStringLiteral("PASS   : ")) && line.endsWith(passed));
    QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0 && rowPassed
                 && output.contains(QStringLiteral(" 0 failed, 0 skipped")),
             qPrintable(QStringLiteral("as nobody:\n") + output));
}

// The program, file or folder at path, or its copy beside the test program's
// under RUN_AS_NOBODY.
inline QString besideTestProgram(const QString &path)
{
    if (geteuid() == 0)
        return path;
    const QString copy = QCoreApplication::applicationDirPath() + u'/' + QFileInfo(path).fileName();
    return QFileInfo::exists(copy) ? copy : path;
}

#endif // ASNOBODY_H
