// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Verb data: the in-memory verb library and how it is read from disk.
//
// A verb file is one JSON document with Hebrew keys. loadVerbFromJson reads
// one file into a Verb; loadAllVerbs reads every "*.json" file of a folder
// into a VerbMap keyed by lemma; HebrewLevel1 renders the fixed verb folder
// as text. All three are free functions without state between calls that
// report bad input only as lines in Qt's message log and hand back an empty
// result. The window (mainwindow.h) loads verbFolderPath once at start-up and
// only reads the map afterwards.
//
// loadAllVerbs reads the files on Qt's global thread pool, but builds the map
// and writes every message on the calling thread, file by file in visiting
// order, so that the map and the log are those of reading one file after the
// other there. It may be called from any thread, a pool thread included.
//
// Every map is a QMap, so every traversal follows QString's operator<: UTF-16
// code units, case-sensitive. For Hebrew that is alphabetical, with each final
// letter directly before its ordinary form.
//
// The parts, in engine/. The window and the tools use lookup, hebrewtext and
// vocabulary (the keys, and the rows of the conjugation table) besides this
// header; the others are private to the engine library:
//   lookup         the window's look-up rule, and every reading of a word
//                  through an index of the library's forms
//   hebrewtext     words of a Hebrew text, their letters without points, and
//                  the spellings a form may be written in
//   vocabulary     the words of the verb file format, each written once
//   fileinput      a file's bytes, through QFile or the system's calls,
//                  opened so that nothing blocks, and up to a bound
//   verbreading    a file or its content to its Verb or its rejection, and the warning
//   directreader   the library's own files read straight into the records
//   jsonverb       the Verb of a document that Qt's JSON parser has read
//   listing        the folder's verb files, as QDir::entryList names them,
//                  each of the kind its reading goes by
//   parallelloader the listed files read on the pool and merged in order
//   pooltask       work started on the pool where ThreadSanitizer sees it
//   folderload     a folder's load and whether the folder could be read,
//                  which loadAllVerbs and the tools go by
//   report         the plain-text report
// and hebrewverbs-check's, which reads files as the loader does:
//   filecheck      a verb file held against what the window makes of it
//   pathcheck      a file or folder named to the check, as the loader lists it
//   checkoutput    the findings as lines of text or of JSON
//   jsonpositions  where members stand in a JSON text, and their lines
//   keysuggestion  the words of the format a mistyped key was meant as

#ifndef ENGINE_H
#define ENGINE_H

#include <QList>
#include <QMap>
#include <QString>

// Person key ("אני", "הוא", ...) or present-tense key ("יחיד", ...) to form.
using FormMap = QMap<QString, QString>;

struct Hatya
{
    FormMap present; // "הווה"
    FormMap past;    // "עבר"
    FormMap future;  // "עתיד"
};

struct Binyan
{
    QString translation; // "תרגום"
    Hatya hatya;         // "הטיה"
};

// Binyan name as written in the verb file to its conjugation.
using BinyanMap = QMap<QString, Binyan>;

struct Verb
{
    QString lemma;       // "פעל"
    QList<QString> root; // "שורש", one letter per entry
    BinyanMap binyanim;  // "בניינים"
};

// Lemma to verb; every key is non-empty and equals its value's lemma.
using VerbMap = QMap<QString, Verb>;

// The verb folder, fixed at build time (CMake cache variable VERB_FOLDER_PATH).
extern const char verbFolderPath[];

// Reads one verb file: UTF-8, with or without a byte-order mark, or UTF-16 or
// UTF-32 with one; CR LF reads as LF, a sequence that is not of the encoding
// as U+FFFD. Returns the empty Verb, after one warning, when the file cannot
// be opened or is not a regular file (a FIFO or a device is never waited
// for), is larger than 64 MiB, is not JSON, or its root is not an object.
Verb loadVerbFromJson(const QString &filePath);

// Reads every "*.json" file of the folder, in name order ignoring case; a later
// file with the same lemma replaces an earlier one. Files without a lemma are
// skipped.
VerbMap loadAllVerbs(const QString &folderPath);

// A plain-text report of every verb in verbFolderPath. The argument is not
// read: the report always covers the whole folder.
QString HebrewLevel1(const QString &ignored);

#endif // ENGINE_H
