// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Small helpers shared by the tests: capturing the message log, writing verb
// files, and giving the build-time verb folder a home in a temporary directory.

#ifndef TESTSUPPORT_H
#define TESTSUPPORT_H

#include "engine.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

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

#define REQUIRE_RELATIVE_VERB_FOLDER(folder)                                                                 \
    if (!(folder).isUsable())                                                                                \
    QSKIP("needs a relative VERB_FOLDER_PATH (the test build's default)")

#endif // TESTSUPPORT_H
