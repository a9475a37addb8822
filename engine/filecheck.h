// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the window makes of a verb file, held against what the file says:
// each mistake, with its place, as hebrewverbs-check tells it.

#ifndef FILECHECK_H
#define FILECHECK_H

#include <QByteArray>
#include <QList>
#include <QString>

struct Finding
{
    enum Severity { Error, Warning };

    Severity severity = Error;
    QString kind;    // a name for the kind of mistake that stays, such as "misspelt-key"
    QString message; // what is wrong, and what to do
    // From 1, the column in characters; 0 for a finding about the whole file.
    qsizetype line = 0;
    qsizetype column = 0;
};

// A file describes at most this many of its findings, and counts the rest.
constexpr qsizetype describedFindingsPerFile = 100;

struct FileCheck
{
    QString path;
    // By place, those about the whole file first.
    QList<Finding> findings;
    // Every finding, described or not.
    qsizetype errors = 0;
    qsizetype warnings = 0;
    // The lemma the window files the verb under, empty where it passes over
    // the file, and the place of its value.
    QString lemma;
    qsizetype lemmaLine = 0;
    qsizetype lemmaColumn = 0;
};

// The content of one verb file, read as the window reads a file.
FileCheck checkVerbFileContent(const QByteArray &content);

// A string of the file as a message quotes it: control characters escaped,
// and one longer than 40 characters cut short.
QString quotedFromFile(const QString &text);

#endif // FILECHECK_H
