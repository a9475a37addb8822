// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commandline.h"

#include "buildconfig.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

namespace {

// Turns messages and standard options into UTF-8 output and hands exit statuses back to the
// caller, never ending the process itself.
void print(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, bytes.size(), stream);
}

} // namespace

QString toolName()
{
    // Qt knows this path only once a QCoreApplication exists, so construct one first.
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

void tellError(const QString &message)
{
    print(stderr, toolName() + QStringLiteral(": ") + message + u'\n');
}

int usageError(const QString &message)
{
    // arg() binds to the literal alone, so a "%1" inside the message stays as it is.
    tellError(message + QStringLiteral("\nTry '%1 --help' for more information.").arg(toolName()));
    return 2;
}

std::optional<int> parseCommandLine(QCommandLineParser &parser, const QStringList &arguments)
{
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    // An unknown option wins over --help: "--help --bogus" returns 2 and prints no help.
    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    if (parser.isSet(helpOption)) {
        print(stdout, parser.helpText());
        // print() ignores short writes, so the flush is what turns a failed write into status 1.
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    if (parser.isSet(versionOption)) {
        print(stdout, toolName() + QStringLiteral(" " PROJECT_VERSION "\n"));
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    return std::nullopt;
}
