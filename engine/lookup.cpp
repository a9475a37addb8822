// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lookup.h"

#include "hebrewtext.h"
#include "vocabulary.h"

#include <algorithm>
#include <tuple>

namespace {

// QStringView's equality tests the characters for equality only; QString's
// goes through the general three-way comparison.
bool holdsForm(const FormMap &forms, QStringView form)
{
    return std::any_of(forms.cbegin(), forms.cend(), [form](const QString &value) { return value == form; });
}

bool holdsForm(const Hatya &hatya, QStringView form)
{
    return holdsForm(hatya.past, form) || holdsForm(hatya.present, form) || holdsForm(hatya.future, form);
}

bool isPassive(const QString &binyanName)
{
    return binyanName == pualName.text() || binyanName == hufalName.text();
}

enum class LookUpGroup { GlossedActive, GlossedPassive, Unglossed };

LookUpGroup lookUpGroup(const QString &binyanName, const Binyan &binyan)
{
    if (binyan.translation.isEmpty())
        return LookUpGroup::Unglossed;
    return isPassive(binyanName) ? LookUpGroup::GlossedPassive : LookUpGroup::GlossedActive;
}

// The position of the key among the format's words of its tense, or -1. The
// reader keeps keys as shared copies of those words, so comparing where
// their letters lie settles most keys without comparing letters.
int wordPosition(const QString &key, const Vocabulary &keys)
{
    for (qsizetype i = 0; i < keys.words.size(); ++i) {
        if (keys.words.at(i).constData() == key.constData())
            return int(i);
    }
    return int(keys.words.indexOf(key));
}

// Every cell of a tense with its form: a key of the format's words as bit
// offset + its position, any other key as a cell of its own.
template <typename Visit>
void visitCells(const FormMap &forms, Cell::Tense tense, const Vocabulary &keys, int offset, Visit visit)
{
    for (auto it = forms.constBegin(); it != forms.constEnd(); ++it) {
        const int position = wordPosition(it.key(), keys);
        if (position >= 0) {
            visit(offset + position, nullptr, it.value());
        } else {
            const Cell cell{tense, it.key()};
            visit(-1, &cell, it.value());
        }
    }
}

bool isInfinitiveOrImperative(const Cell &cell)
{
    return cell.tense == Cell::Future && !pastVocabulary().words.contains(cell.key)
           && futureVocabulary().words.contains(cell.key);
}

// The prefixes a verb form takes: ו first, then ש, כש, מש or לכש, then ה,
// at least one of them.
const QList<QString> &verbPrefixes()
{
    static const QList<QString> prefixes = [] {
        QList<QString> all;
        for (const QString &conjunction : {QString(), QStringLiteral("ו")})
            for (const QString &relative : {QString(), QStringLiteral("ש"), QStringLiteral("כש"),
                                            QStringLiteral("מש"), QStringLiteral("לכש")})
                for (const QString &article : {QString(), QStringLiteral("ה")}) {
                    const QString prefix = conjunction + relative + article;
                    if (!prefix.isEmpty())
                        all.append(prefix);
                }
        // Shorter first: ו + הלך before וה + לך.
        std::stable_sort(all.begin(), all.end(),
                         [](const QString &a, const QString &b) { return a.size() < b.size(); });
        return all;
    }();
    return prefixes;
}

// The cells a form keeps after the prefix: the article ה stands before a
// present form only, and the relative ש before no infinitive or imperative.
QList<Cell> cellsAfterPrefix(const QList<Cell> &cells, QStringView prefix)
{
    QList<Cell> kept;
    for (const Cell &cell : cells) {
        if (prefix.endsWith(u'ה') ? cell.tense == Cell::Present
                                  : !(prefix.contains(u'ש') && isInfinitiveOrImperative(cell)))
            kept.append(cell);
    }
    return kept;
}

// A remainder after a prefix shorter than this is taken for no verb form.
constexpr qsizetype shortestRemainder = 2;

// The prefixes the spelling may begin with, the empty one first, each
// leaving a remainder long enough to be a form.
QVarLengthArray<QStringView, 8> prefixesOf(QStringView spelling)
{
    QVarLengthArray<QStringView, 8> prefixes{QStringView()};
    for (const QString &prefix : verbPrefixes()) {
        if (spelling.size() - prefix.size() >= shortestRemainder && spelling.startsWith(prefix))
            prefixes.append(prefix);
    }
    return prefixes;
}

// The readings of a word as they are found, each binyan once for each
// prefix and form.
class ReadingCollector
{
public:
    ReadingCollector(const FormIndex &index, qsizetype atMost)
        : index(index)
        , atMost(atMost)
    {}

    bool isFull() const
    {
        return readings.size() >= atMost;
    }

    // The binyanim that hold form, read after the prefix (empty for none).
    void add(QStringView prefix, QStringView form, Reading::Via via, bool firstIsTheWindows)
    {
        for (qsizetype i = index.firstEntry(form); i >= 0 && !isFull(); i = index.entries.at(i).next) {
            const IndexEntry &entry = index.entries.at(i);
            const QList<Cell> all = cellsOf(entry);
            const QList<Cell> cells = prefix.isEmpty() ? all : cellsAfterPrefix(all, prefix);
            if (cells.isEmpty())
                continue;
            const auto key =
                std::make_tuple(entry.verb, &entry.binyan.value(), prefix.toString(), form.toString());
            if (seen.contains(key))
                continue;
            seen.append(key);
            readings.append(Reading{entry.verb, entry.binyan, cells, via, std::get<2>(key), std::get<3>(key),
                                    firstIsTheWindows && readings.isEmpty()});
        }
    }

    // The spelling as it stands and after each of its prefixes.
    void addWithPrefixes(QStringView spelling, Reading::Via wholeVia, Reading::Via prefixVia,
                         bool firstIsTheWindows)
    {
        for (const QStringView prefix : prefixesOf(spelling))
            add(prefix, spelling.mid(prefix.size()), prefix.isEmpty() ? wholeVia : prefixVia,
                firstIsTheWindows && prefix.isEmpty());
    }

    QList<Reading> readings;

private:
    const FormIndex &index;
    const qsizetype atMost;
    QList<std::tuple<const Verb *, const Binyan *, QString, QString>> seen;
};

} // namespace

QVarLengthArray<BinyanMap::const_iterator, 7> binyanimInLookUpOrder(const Verb &verb)
{
    QVarLengthArray<BinyanMap::const_iterator, 7> order;
    for (const LookUpGroup group :
         {LookUpGroup::GlossedActive, LookUpGroup::GlossedPassive, LookUpGroup::Unglossed}) {
        for (auto it = verb.binyanim.cbegin(); it != verb.binyanim.cend(); ++it) {
            if (lookUpGroup(it.key(), it.value()) == group)
                order.append(it);
        }
    }
    return order;
}

BinyanMap::const_iterator binyanHolding(const Verb &verb, QStringView form)
{
    for (const BinyanMap::const_iterator &binyan : binyanimInLookUpOrder(verb)) {
        if (holdsForm(binyan.value().hatya, form))
            return binyan;
    }
    return verb.binyanim.cend();
}

Answer lookUpForm(const VerbMap &verbs, QStringView form)
{
    for (const Verb &verb : verbs) {
        const BinyanMap::const_iterator binyan = binyanHolding(verb, form);
        if (binyan != verb.binyanim.cend())
            return Answer{&verb, binyan};
    }
    return {};
}

QString cellLabel(const Cell &cell)
{
    switch (cell.tense) {
    case Cell::Past:
        return pastKey.text() + u' ' + cell.key;
    case Cell::Present:
        return presentKey.text() + u' ' + cell.key;
    case Cell::Future:
        break;
    }
    return isInfinitiveOrImperative(cell) ? cell.key : futureKey.text() + u' ' + cell.key;
}

QString englishBinyanName(const QString &binyanName)
{
    static const QHash<QString, QString> names = {
        {qalName.text(), QStringLiteral("qal")},          {nifalName.text(), QStringLiteral("nif'al")},
        {pielName.text(), QStringLiteral("pi'el")},       {pualName.text(), QStringLiteral("pu'al")},
        {hifilName.text(), QStringLiteral("hif'il")},     {hufalName.text(), QStringLiteral("huf'al")},
        {hitpaelName.text(), QStringLiteral("hitpa'el")},
    };
    return names.value(binyanName);
}

const QList<Cell> &knownCells()
{
    static const QList<Cell> cells = [] {
        QList<Cell> all;
        for (const QString &key : pastVocabulary().words)
            all.append(Cell{Cell::Past, key});
        for (const QString &key : presentVocabulary().words)
            all.append(Cell{Cell::Present, key});
        for (const QString &key : futureVocabulary().words)
            all.append(Cell{Cell::Future, key});
        return all;
    }();
    return cells;
}

QList<Cell> cellsOf(const IndexEntry &entry)
{
    QList<Cell> cells;
    for (qsizetype i = 0; i < knownCells().size(); ++i) {
        if (entry.knownCells & (1u << i))
            cells.append(knownCells().at(i));
    }
    return cells + entry.otherCells;
}

FormIndex::FormIndex(const VerbMap &library)
    : verbs(library)
{
    const int presentOffset = int(pastVocabulary().words.size());
    const int futureOffset = presentOffset + int(presentVocabulary().words.size());
    qsizetype cellCount = 0;
    for (const Verb &verb : verbs) {
        for (const Binyan &binyan : verb.binyanim)
            cellCount += binyan.hatya.past.size() + binyan.hatya.present.size() + binyan.hatya.future.size();
    }
    // Most forms stand in one cell.
    forms.reserve(cellCount);
    entries.reserve(cellCount);
    for (const Verb &verb : verbs) {
        for (const BinyanMap::const_iterator &binyan : binyanimInLookUpOrder(verb)) {
            const auto add = [&](int knownCell, const Cell *otherCell, const QString &form) {
                Chain &chain = forms[form];
                if (chain.last < 0) {
                    chain = Chain{entries.size(), entries.size()};
                    longestForm = std::max(longestForm, form.size());
                } else if (entries.at(chain.last).binyan == binyan && entries.at(chain.last).verb == &verb) {
                    // A binyan's cells are visited together, so a form it
                    // holds twice meets its own entry last.
                    IndexEntry &entry = entries[chain.last];
                    if (otherCell)
                        entry.otherCells.append(*otherCell);
                    else
                        entry.knownCells |= 1u << knownCell;
                    return;
                } else {
                    entries[chain.last].next = entries.size();
                    chain.last = entries.size();
                }
                IndexEntry entry{&verb, binyan, 0, {}, -1};
                if (otherCell)
                    entry.otherCells.append(*otherCell);
                else
                    entry.knownCells = 1u << knownCell;
                entries.append(entry);
            };
            const Hatya &hatya = binyan.value().hatya;
            visitCells(hatya.past, Cell::Past, pastVocabulary(), 0, add);
            visitCells(hatya.present, Cell::Present, presentVocabulary(), presentOffset, add);
            visitCells(hatya.future, Cell::Future, futureVocabulary(), futureOffset, add);
        }
    }
}

qsizetype FormIndex::firstEntry(QStringView form) const
{
    const auto chain = forms.constFind(form);
    return chain == forms.constEnd() ? -1 : chain->first;
}

QList<Reading> readingsOf(const FormIndex &index, QStringView word, qsizetype atMost)
{
    const QString letters = normalisedWord(word);
    // Past the longest form and the longest prefix, no spelling can match;
    // a word of a thousand letters costs no more than one of ten.
    if (letters.size() > index.longestForm + verbPrefixes().last().size())
        return {};
    const bool asGiven = letters == word;

    ReadingCollector collector(index, atMost);
    collector.addWithPrefixes(letters, asGiven ? Reading::Exact : Reading::Variant, Reading::Prefix, asGiven);
    if (!collector.readings.isEmpty())
        return collector.readings;

    const QString regular = withRegularFinals(letters);
    if (regular != letters)
        collector.addWithPrefixes(regular, Reading::Variant, Reading::Variant, false);
    // A full spelling adds its letters inside the form, not between a
    // prefix and it: שכתוב is no spelling of שיכתוב.
    for (const QStringView prefix : prefixesOf(regular)) {
        forEachFullSpelling(QStringView(regular).mid(prefix.size()), [&](QStringView spelling) {
            collector.add(prefix, spelling, Reading::Variant, false);
        });
        if (collector.isFull())
            break;
    }
    return collector.readings;
}
