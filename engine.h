// Verb data: the in-memory verb library and how it is read from disk.
//
// A verb file is one UTF-8 JSON document with Hebrew keys. loadVerbFromJson
// reads one file into a Verb; loadAllVerbs reads every "*.json" file of a
// folder into a VerbMap keyed by lemma. Both are stateless free functions that
// report bad input only as one line in Qt's message log and hand back an empty
// result. The window (mainwindow.h) loads verbFolderPath once at start-up and
// only reads the map afterwards; HebrewLevel1 renders the same folder as text.
//
// A file in the library's own shape (the verb file's members and nothing
// else, persons and binyanim by their usual names, strings of UTF-8 without
// escapes or control characters, no BOM) is read straight into the records.
// Any other file is read by Qt's JSON parser, which alone judges errors and
// conversions; both give the same Verb.
//
// loadAllVerbs lists the folder itself, giving what QDir::entryList gives.
// Threads: it reads and parses the files on Qt's global thread pool, one task
// per pool thread, and on the calling thread while it waits for a batch that
// the pool is slow to read. It builds the map on the calling
// thread, file by file in visiting order, so the map and the message log come
// out as from one file after the other, and every message is written from the
// calling thread. With a pool of one thread, or a folder of a few files, it
// reads them on the calling thread. Everything else runs on the caller's
// thread; the window uses the GUI thread only.
//
// Every map is a QMap, so every traversal follows QString's operator<: UTF-16
// code units, case-sensitive. For Hebrew that is alphabetical, with each final
// letter directly before its ordinary form.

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

// Reads one verb file. Returns the empty Verb, after one warning, when the file
// cannot be opened, is not JSON, or its root is not an object.
Verb loadVerbFromJson(const QString &filePath);

// The same from the bytes of a file already read in text mode (CR LF as LF);
// filePath only names the file in the warnings.
Verb verbFromFileBytes(const QByteArray &fileBytes, const QString &filePath);

// Reads every "*.json" file of the folder, in name order ignoring case; a later
// file with the same lemma replaces an earlier one. Files without a lemma are
// skipped. Safe to call from any thread, a pool thread included.
VerbMap loadAllVerbs(const QString &folderPath);

// A plain-text report of every verb in verbFolderPath. The argument is not
// read: the report always covers the whole folder.
QString HebrewLevel1(const QString &ignored);

#endif // ENGINE_H
