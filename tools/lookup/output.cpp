// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "output.h"

#include "parallelfor.h"

#include "engine/vocabulary.h"

#include <QStringList>

#include <algorithm>

namespace {

// ---- text ----

QString binyanName(BinyanMap::const_iterator binyan)
{
    // The key is always shown, in parentheses. Without an English name it stands alone, so that no
    // stray space comes before it.
    const QString english = englishBinyanName(binyan.key());
    return english.isEmpty() ? u'(' + binyan.key() + u')'
                             : english + QStringLiteral(" (") + binyan.key() + u')';
}

// Text for a person says outright that a translation is missing, whereas binyanMembers writes an
// empty string and leaves that to the program reading it.
QString translationText(const QString &translation)
{
    return translation.isEmpty() ? QStringLiteral("no translation") : u'"' + translation + u'"';
}

// "qal (פעל), past כתב, "To write"", the binyan as a reader identifies it;
// a text's study list has thousands of them.
QString binyanLine(BinyanMap::const_iterator binyan)
{
    return binyanName(binyan) + QStringLiteral(", past ")
           + binyan.value().hatya.past.value(thirdMasculineSingularKey.text()) + QStringLiteral(", ")
           + translationText(binyan.value().translation);
}

QString howText(const Reading &reading)
{
    // The prefix and the form it was taken from are shown apart: prefix ו with form כתבתי gives "ו
    // + כתבתי", while an empty prefix leaves the form alone. An exact reading makes no use of
    // this.
    const QString split =
        reading.prefix.isEmpty() ? reading.form : reading.prefix + QStringLiteral(" + ") + reading.form;
    switch (reading.via) {
    case Reading::Exact:
        // Only an exact reading tells that it is the first; for the other two kinds the flag is
        // left out here, though readingJson writes it for all of them.
        return reading.first ? QStringLiteral("exact, the window's answer") : QStringLiteral("exact");
    case Reading::Prefix:
        return QStringLiteral("prefix ") + split;
    case Reading::Variant:
        // Variant leaves the switch for the return below, which also ends the function for the
        // compiler; with no default label, the compiler can warn about an enumerator that has no
        // case.
        break;
    }
    return QStringLiteral("variant ") + split;
}

QString cellsText(const QList<Cell> &cells)
{
    QStringList labels;
    for (const Cell &cell : cells)
        labels.append(cellLabel(cell));
    return labels.join(QStringLiteral(", "));
}

// The infinitive and the imperatives, in the future's object after the persons.
QList<QString> moodKeys()
{
    return infinitiveKeys() + imperativeKeys();
}

// An empty string would leave a gap in the aligned table that looks like a missing column, so
// conjugationText passes every cell of its person rows that may be empty through here.
QString orDash(const QString &form)
{
    return form.isEmpty() ? QStringLiteral("-") : form;
}

// Rows of columns, each column as wide as its widest cell.
QString alignedRows(const QList<QStringList> &rows, const QString &indent)
{
    // All rows are measured before one is written, as a later row can widen a column. Rows may
    // differ in length: with cells of 3 and 5 characters in one row and 4, 2 and 6 in the next,
    // the widths become 4, 5 and 6.
    QList<qsizetype> widths;
    for (const QStringList &row : rows) {
        for (qsizetype i = 0; i < row.size(); ++i) {
            // Columns are met from left to right, so i is at most one past the last known width,
            // and a single append is enough to make widths[i] valid.
            if (i == widths.size())
                widths.append(0);
            widths[i] = std::max(widths[i], row.at(i).size());
        }
    }
    QString text;
    for (const QStringList &row : rows) {
        QString line = indent;
        // Two spaces part a column from the next: a cell of 3 in a column of 4 is filled up to 6.
        // The last cell of a row is not filled, so padding adds no blanks at the line's end.
        for (qsizetype i = 0; i < row.size(); ++i)
            line += i + 1 < row.size() ? row.at(i).leftJustified(widths.at(i) + 2) : row.at(i);
        text += line + u'\n';
    }
    return text;
}

QString conjugationText(const Verb &verb)
{
    QString text = QStringLiteral("  conjugation of %1\n").arg(verb.lemma);
    for (auto binyan = verb.binyanim.cbegin(); binyan != verb.binyanim.cend(); ++binyan) {
        const Hatya &hatya = binyan.value().hatya;
        // Both texts go in by one call of arg, which replaces its markers in a single pass. With
        // chained calls, a "%2" inside the first text would be taken for a marker.
        text += QStringLiteral("    %1: %2\n")
                    .arg(binyanName(binyan), translationText(binyan.value().translation));
        QList<QStringList> rows{{QStringLiteral("גוף"), pastKey.text(), presentKey.text(), futureKey.text()}};
        for (const PersonRow &row : personRows()) {
            const QString &person = row.person;
            // The present is looked up by the row's presentKey, not by its person as the past and
            // future are. A row without such a key gets an empty string, which orDash then shows
            // as a dash.
            const QString present =
                row.presentKey.isEmpty() ? QString() : hatya.present.value(row.presentKey);
            rows.append({person, orDash(hatya.past.value(person)), orDash(present),
                         orDash(hatya.future.value(person))});
        }
        // Unlike a person, a mood without a form gets no row at all. These rows have two cells,
        // the key and the form, so the form stands in the second column, under the past's heading.
        for (const QString &key : moodKeys()) {
            if (hatya.future.contains(key))
                rows.append({key, hatya.future.value(key)});
        }
        text += alignedRows(rows, QStringLiteral("      "));
    }
    return text;
}

// The verbs of the readings, each once, in their order.
QList<const Verb *> verbsOf(const QList<Reading> &readings)
{
    // Verbs are compared by address, so two entries with the same lemma both stay. The list only
    // borrows the pointers, and the verbs must outlive it. The linear search suits the readings of
    // a single word.
    QList<const Verb *> verbs;
    for (const Reading &reading : readings) {
        if (!verbs.contains(reading.verb))
            verbs.append(reading.verb);
    }
    return verbs;
}

// "כתבתי 3, וכתבתי 1": a text's list of them runs to thousands.
QString wordCountsText(const WordCounts &counts)
{
    QString text;
    for (const WordCount &count : counts.list()) {
        // Each entry adds at least a space and a number, so the text is empty only before the
        // first one, and the separator falls between entries only. No counts give an empty string.
        if (!text.isEmpty())
            text += u", ";
        text += count.word;
        text += u' ';
        text += QString::number(count.count);
    }
    return text;
}

// ---- JSON ----

QString jsonString(QStringView text)
{
    QString quoted = QStringLiteral("\"");
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'"':
            quoted += QStringLiteral("\\\"");
            break;
        case u'\\':
            quoted += QStringLiteral("\\\\");
            break;
        case u'\n':
            quoted += QStringLiteral("\\n");
            break;
        case u'\t':
            quoted += QStringLiteral("\\t");
            break;
        case u'\r':
            quoted += QStringLiteral("\\r");
            break;
        default:
            if (c.unicode() < 0x20)
                quoted += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                quoted += c;
        }
    }
    return quoted + u'"';
}

// An object of members in the order given: key, then the value as JSON.
QString jsonObject(const QList<std::pair<const char *, QString>> &members)
{
    // Only the keys are quoted here. A value goes in as it is, so the caller must have made it
    // JSON already: the value 3 for "count" gives "count":3, while plain text must first go
    // through jsonString. Repeated keys are not looked for.
    QStringList parts;
    for (const auto &[key, value] : members)
        parts.append(jsonString(QString::fromUtf8(key)) + u':' + value);
    return u'{' + parts.join(u',') + u'}';
}

// The values must be JSON already, as for jsonObject. An empty list gives [].
QString jsonArray(const QStringList &values)
{
    return u'[' + values.join(u',') + u']';
}

QString jsonBool(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// The members that name a binyan: its name, English name, past הוא form and
// translation.
QList<std::pair<const char *, QString>> binyanMembers(BinyanMap::const_iterator binyan)
{
    // A missing name or translation is written as an empty string, not left out, so a program
    // finds the same four members in each binyan.
    return {{"binyan", jsonString(binyan.key())},
            {"english", jsonString(englishBinyanName(binyan.key()))},
            {"past", jsonString(binyan.value().hatya.past.value(thirdMasculineSingularKey.text()))},
            {"translation", jsonString(binyan.value().translation)}};
}

QString readingJson(const Reading &reading)
{
    QStringList cells;
    for (const Cell &cell : reading.cells)
        cells.append(jsonString(cellLabel(cell)));
    QList<std::pair<const char *, QString>> members{{"verb", jsonString(reading.verb->lemma)}};
    members += binyanMembers(reading.binyan);
    // The value of reading.via is the index into this table, so the names must stand in the order
    // of the enumerators' values, and a new enumerator needs its name here, or the index runs past
    // the end.
    const char *const via[] = {"exact", "prefix", "variant"};
    members += {{"cells", jsonArray(cells)},
                {"via", jsonString(QString::fromUtf8(via[reading.via]))},
                {"prefix", jsonString(reading.prefix)},
                {"form", jsonString(reading.form)},
                {"first", jsonBool(reading.first)}};
    return jsonObject(members);
}

// Every form of every binyan, cell by cell in the order a reader goes
// through them.
QString conjugationJson(const Verb &verb)
{
    QStringList binyanim;
    for (auto binyan = verb.binyanim.cbegin(); binyan != verb.binyanim.cend(); ++binyan) {
        QStringList forms;
        const Hatya &hatya = binyan.value().hatya;
        // The vocabulary sets the order, not the map. A key without a form is skipped, so a
        // program sees only cells that are filled, where conjugationText would show a dash for a
        // person.
        const auto addForms = [&forms](const FormMap &map, Cell::Tense tense, const Vocabulary &keys) {
            for (const QString &key : keys.words) {
                if (map.contains(key))
                    forms.append(jsonObject({{"cell", jsonString(cellLabel(Cell{tense, key}))},
                                             {"form", jsonString(map.value(key))}}));
            }
        };
        addForms(hatya.past, Cell::Past, pastVocabulary());
        addForms(hatya.present, Cell::Present, presentVocabulary());
        addForms(hatya.future, Cell::Future, futureVocabulary());
        QList<std::pair<const char *, QString>> members = binyanMembers(binyan);
        members.append({"forms", jsonArray(forms)});
        binyanim.append(jsonObject(members));
    }
    return jsonObject({{"verb", jsonString(verb.lemma)}, {"binyanim", jsonArray(binyanim)}});
}

// The caller names the member that holds the word: "form" for the words of a binyan, "word" for
// those without a reading. The count is written without quotes, as a JSON number.
QString wordCountsJson(const WordCounts &counts, const char *key)
{
    QStringList entries;
    for (const WordCount &count : counts.list())
        entries.append(jsonObject({{key, jsonString(count.word)}, {"count", QString::number(count.count)}}));
    return jsonArray(entries);
}

} // namespace

QString wordText(const QString &word, const QList<Reading> &readings, bool withTables)
{
    QString text = word + u'\n';
    // Returning here leaves out the tables too, as without readings there is no verb to conjugate.
    if (readings.isEmpty())
        return text + QStringLiteral("  no reading\n");
    for (const Reading &reading : readings) {
        text += QStringLiteral("  %1: %2, %3\n")
                    .arg(howText(reading), reading.verb->lemma, binyanLine(reading.binyan));
        text += QStringLiteral("    %1\n").arg(cellsText(reading.cells));
    }
    if (withTables) {
        // Several readings can share a verb; verbsOf keeps its table from being written more than
        // once.
        for (const Verb *verb : verbsOf(readings))
            text += conjugationText(*verb);
    }
    return text;
}

QString wordJson(const QString &word, const QList<Reading> &readings, bool withTables)
{
    QStringList objects;
    for (const Reading &reading : readings)
        objects.append(readingJson(reading));
    // A word without a reading still gets its object, with an empty "readings" array and, when
    // tables are asked for, an empty "conjugations" array.
    QList<std::pair<const char *, QString>> members{{"word", jsonString(word)},
                                                    {"readings", jsonArray(objects)}};
    if (withTables) {
        QStringList tables;
        for (const Verb *verb : verbsOf(readings))
            tables.append(conjugationJson(*verb));
        members.append({"conjugations", jsonArray(tables)});
    }
    // One object per line holds because jsonString escapes line breaks within the values; the
    // newline written here is the only one.
    return jsonObject(members) + u'\n';
}

QString studyListText(const StudyList &list, bool withTables)
{
    // A text's list runs to thousands of verbs: each verb's block is made on
    // its own, on every processor.
    std::vector<QString> blocks(list.verbs.size());
    parallelFor(list.verbs.size(), [&](qsizetype i) {
        const StudyVerb &verb = list.verbs.at(i);
        // Each call writes only the block of its own index, in a vector that already has its full
        // size, and only reads the list. That is why the threads need no lock; growing the vector
        // in here would break this.
        QString &text = blocks[i];
        text = verb.verb->lemma + u'\n';
        for (const StudyBinyan &binyan : verb.binyanim) {
            text += QStringLiteral("  ") + binyanLine(binyan.binyan) + u'\n';
            text += QStringLiteral("    ") + wordCountsText(binyan.forms) + u'\n';
        }
        if (withTables)
            text += conjugationText(*verb.verb);
    });
    QString text;
    if (!blocks.empty())
        text = QStringLiteral("Verbs, in order of first appearance:\n");
    // parallelFor has joined its threads by now, so the blocks are complete. Joining them by index
    // restores the order of first appearance, whichever thread finished first.
    for (const QString &block : blocks)
        text += block;
    const QList<WordCount> &unread = list.unread.list();
    if (unread.isEmpty())
        return text + QStringLiteral("Words without a reading: none\n");
    // Sums the occurrences beside the number of different words: one word standing 3 times and
    // another once make "2 different, 4 in all".
    qsizetype times = 0;
    for (const WordCount &count : unread)
        times += count.count;
    // The words go in last, so no later arg call can mistake a percent sign among them for a
    // marker.
    return text
           + QStringLiteral("Words without a reading: %1 different, %2 in all\n  %3\n")
                 .arg(unread.size())
                 .arg(times)
                 .arg(wordCountsText(list.unread));
}

QString studyListJson(const StudyList &list, bool withTables)
{
    QString text;
    for (const StudyVerb &verb : list.verbs) {
        QStringList binyanim;
        for (const StudyBinyan &binyan : verb.binyanim) {
            QList<std::pair<const char *, QString>> members = binyanMembers(binyan.binyan);
            members.append({"forms", wordCountsJson(binyan.forms, "form")});
            binyanim.append(jsonObject(members));
        }
        QList<std::pair<const char *, QString>> members{{"verb", jsonString(verb.verb->lemma)},
                                                        {"binyanim", jsonArray(binyanim)}};
        if (withTables)
            members.append({"conjugation", conjugationJson(*verb.verb)});
        text += jsonObject(members) + u'\n';
    }
    // The closing line is written even when every word has a reading, then with an empty array, so
    // a program can count on it as the end of the list.
    return text + jsonObject({{"unread", wordCountsJson(list.unread, "word")}}) + u'\n';
}
