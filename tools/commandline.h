// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the project's command-line tools do alike with their arguments:
// --help and --version answered on standard output with exit status 0, and
// a usage error told on standard error with exit status 2, as GNU tools do.

#ifndef COMMANDLINE_H
#define COMMANDLINE_H

#include <QCommandLineParser>
#include <QStringList>

#include <optional>

// Adds --help and --version to the parser and parses the arguments. Returns
// the exit status when the tool is done (help, version, or a usage error,
// each printed), std::nullopt when it is to go on.
std::optional<int> parseCommandLine(QCommandLineParser &parser, const QStringList &arguments);

// Writes "TOOL: MESSAGE" to standard error.
void tellError(const QString &message);

// Writes "TOOL: MESSAGE" and a pointer to --help to standard error; returns 2.
int usageError(const QString &message);

// The tool's name as it was started, for messages.
QString toolName();

#endif // COMMANDLINE_H
