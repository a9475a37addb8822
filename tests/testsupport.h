// Small helpers shared by the tests: capturing the message log, writing verb
// files, and giving the build-time verb folder a home in a temporary directory.

#ifndef TESTSUPPORT_H
#define TESTSUPPORT_H

#include "engine.h"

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

// Collects every line written to the message log while it lives, as
// "warning: <text>" or "debug: <text>".
class MessageLog
{
public:
    MessageLog()
    {
        current = this;
        previous = qInstallMessageHandler(&MessageLog::handle);
    }
    ~MessageLog()
    {
        qInstallMessageHandler(previous);
        current = nullptr;
    }
    MessageLog(const MessageLog &) = delete;
    MessageLog &operator=(const MessageLog &) = delete;

    QStringList lines;
    // Set when a line carried a source file, line or function.
    bool contextAttached = false;

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        static const char *const levels[] = {"debug", "warning", "critical", "fatal", "info"};
        current->lines.append(QString::fromLatin1(levels[type]) + QStringLiteral(": ") + text);
        if (context.file || context.line || context.function)
            current->contextAttached = true;
    }

    static inline MessageLog *current = nullptr;
    QtMessageHandler previous;
};

inline QString warningLine(const QString &text)
{
    return QStringLiteral("warning: ") + text;
}

inline QString debugLine(const QString &text)
{
    return QStringLiteral("debug: ") + text;
}

inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// One verb as text, one line per binyan and tense, so that a failing comparison
// shows where two verbs part.
inline QString describe(const Verb &verb)
{
    const auto forms = [](const FormMap &map) {
        QStringList entries;
        for (auto it = map.constBegin(); it != map.constEnd(); ++it)
            entries.append(it.key() + u'=' + it.value());
        return entries.join(u',');
    };
    QStringList lines{QStringLiteral("lemma=%1 root=%2").arg(verb.lemma, verb.root.join(u'|'))};
    for (auto it = verb.binyanim.constBegin(); it != verb.binyanim.constEnd(); ++it) {
        lines.append(QStringLiteral("  ") + it.key() + QStringLiteral(": ") + it->translation);
        lines.append(QStringLiteral("    present ") + forms(it->hatya.present));
        lines.append(QStringLiteral("    past ") + forms(it->hatya.past));
        lines.append(QStringLiteral("    future ") + forms(it->hatya.future));
    }
    return lines.join(u'\n');
}

// A whole library, each verb behind its key.
inline QString describe(const VerbMap &verbs)
{
    QStringList entries;
    for (auto it = verbs.constBegin(); it != verbs.constEnd(); ++it)
        entries.append(u'[' + it.key() + QStringLiteral("] ") + describe(it.value()));
    return entries.join(u'\n');
}

// The smallest verb file the loader keeps.
inline QByteArray lemmaOnlyJson(const QString &lemma)
{
    return QStringLiteral("{\"פעל\": \"%1\"}").arg(lemma).toUtf8();
}

inline QString sampleFilePath(const char *name)
{
    return QStringLiteral(SAMPLE_DIR "/") + QLatin1String(name);
}

// The program reads the folder fixed at build time. The test build keeps it
// relative, so each test gets its own copy of that folder by working inside a
// fresh temporary directory.
class VerbFolder
{
public:
    VerbFolder()
        : previousDir(QDir::currentPath())
    {
        QDir::setCurrent(workDir.path());
        path = QDir(workDir.path()).filePath(QString::fromUtf8(verbFolderPath));
    }
    ~VerbFolder()
    {
        QDir::setCurrent(previousDir);
    }
    VerbFolder(const VerbFolder &) = delete;
    VerbFolder &operator=(const VerbFolder &) = delete;

    bool isUsable() const
    {
        return QDir::isRelativePath(QString::fromUtf8(verbFolderPath));
    }
    void create() const
    {
        QDir().mkpath(path);
    }
    void add(const char *name, const QByteArray &bytes) const
    {
        create();
        writeFile(QDir(path).filePath(QString::fromUtf8(name)), bytes);
    }
    void addSamples() const
    {
        add("ABD.json", readFile(sampleFilePath("ABD.json")));
        add("ABHN.json", readFile(sampleFilePath("ABHN.json")));
    }

    QString path;

private:
    QTemporaryDir workDir;
    QString previousDir;
};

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

#define REQUIRE_RELATIVE_VERB_FOLDER(folder)                                                                 \
    if (!(folder).isUsable())                                                                                \
    QSKIP("needs a relative VERB_FOLDER_PATH (the test build's default)")

#endif // TESTSUPPORT_H
