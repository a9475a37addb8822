#include "lookup.h"

#include "hebrewtext.h"
#include "vocabulary.h"

#include <QSet>

#include <algorithm>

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
    return binyanName == u"פועל" || binyanName == u"הופעל";
}

enum class LookUpGroup { GlossedActive, GlossedPassive, Unglossed };

LookUpGroup lookUpGroup(const QString &binyanName, const Binyan &binyan)
{
    if (binyan.translation.isEmpty())
        return LookUpGroup::Unglossed;
    return isPassive(binyanName) ? LookUpGroup::GlossedPassive : LookUpGroup::GlossedActive;
}

// The keys of a tense in the order a reader goes through them: the persons
// as the window's table lists them, the present by number and gender, then
// the infinitive and the imperatives. Keys outside the vocabulary follow in
// key order.
template <typename Visit>
void visitCells(const FormMap &forms, Cell::Tense tense, const Vocabulary &keys, Visit visit)
{
    for (const QString &key : keys.words) {
        const auto it = forms.constFind(key);
        if (it != forms.constEnd())
            visit(Cell{tense, it.key()}, it.value());
    }
    for (auto it = forms.constBegin(); it != forms.constEnd(); ++it) {
        if (!keys.words.contains(it.key()))
            visit(Cell{tense, it.key()}, it.value());
    }
}

template <typename Visit>
void visitCells(const Hatya &hatya, Visit visit)
{
    visitCells(hatya.past, Cell::Past, pastVocabulary(), visit);
    visitCells(hatya.present, Cell::Present, presentVocabulary(), visit);
    visitCells(hatya.future, Cell::Future, futureVocabulary(), visit);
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
QList<Cell> cellsAfterPrefix(const QList<Cell> &cells, const QString &prefix)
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

class ReadingCollector
{
public:
    explicit ReadingCollector(const FormIndex &index)
        : index(index)
    {}

    // The readings of the spelling, the form itself (exact or variant) and
    // after each prefix.
    void addSpelling(const QString &spelling, Reading::Via wholeVia, Reading::Via prefixVia, bool firstFirst)
    {
        addForm(spelling, QString(), wholeVia, firstFirst);
        for (const QString &prefix : verbPrefixes()) {
            if (spelling.size() - prefix.size() >= shortestRemainder && spelling.startsWith(prefix))
                addForm(spelling.mid(prefix.size()), prefix, prefixVia, false);
        }
    }

    QList<Reading> readings;

private:
    void addForm(const QString &form, const QString &prefix, Reading::Via via, bool firstFirst)
    {
        const auto found = index.forms.constFind(form);
        if (found == index.forms.constEnd())
            return;
        for (const IndexEntry &entry : *found) {
            const QList<Cell> cells = prefix.isEmpty() ? entry.cells : cellsAfterPrefix(entry.cells, prefix);
            if (cells.isEmpty())
                continue;
            const auto key = std::make_tuple(entry.verb, &entry.binyan.value(), prefix, form);
            if (seen.contains(key))
                continue;
            seen.append(key);
            readings.append(Reading{entry.verb, entry.binyan, cells, via, prefix, form,
                                    firstFirst && readings.isEmpty()});
        }
    }

    const FormIndex &index;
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
        return QStringLiteral("עבר ") + cell.key;
    case Cell::Present:
        return QStringLiteral("הווה ") + cell.key;
    case Cell::Future:
        break;
    }
    return isInfinitiveOrImperative(cell) ? cell.key : QStringLiteral("עתיד ") + cell.key;
}

QString englishBinyanName(const QString &binyanName)
{
    static const QHash<QString, QString> names = {
        {QStringLiteral("פעל"), QStringLiteral("qal")},
        {QStringLiteral("נפעל"), QStringLiteral("nif'al")},
        {QStringLiteral("פיעל"), QStringLiteral("pi'el")},
        {QStringLiteral("פועל"), QStringLiteral("pu'al")},
        {QStringLiteral("הפעיל"), QStringLiteral("hif'il")},
        {QStringLiteral("הופעל"), QStringLiteral("huf'al")},
        {QStringLiteral("התפעל"), QStringLiteral("hitpa'el")},
    };
    return names.value(binyanName);
}

FormIndex::FormIndex(const VerbMap &library)
    : verbs(library)
{
    for (const Verb &verb : verbs) {
        for (const BinyanMap::const_iterator &binyan : binyanimInLookUpOrder(verb)) {
            visitCells(binyan.value().hatya, [&](const Cell &cell, const QString &form) {
                QList<IndexEntry> &entries = forms[form];
                // Cells of one binyan are visited together, so a form the
                // binyan holds twice meets its own entry last.
                if (!entries.isEmpty() && entries.last().verb == &verb && entries.last().binyan == binyan)
                    entries.last().cells.append(cell);
                else
                    entries.append(IndexEntry{&verb, binyan, {cell}});
                longestForm = std::max(longestForm, form.size());
            });
        }
    }
}

QList<Reading> readingsOf(const FormIndex &index, QStringView word)
{
    const QString letters = normalisedWord(word);
    // Past the longest form and the longest prefix, no spelling can match;
    // a word of a thousand letters costs no more than one of ten.
    if (letters.size() > index.longestForm + verbPrefixes().last().size())
        return {};
    const bool asGiven = letters == word;

    ReadingCollector collector(index);
    collector.addSpelling(letters, asGiven ? Reading::Exact : Reading::Variant, Reading::Prefix, asGiven);
    if (!collector.readings.isEmpty())
        return collector.readings;

    const QString regular = withRegularFinals(letters);
    if (regular != letters)
        collector.addSpelling(regular, Reading::Variant, Reading::Variant, false);
    for (const QString &spelling : fullSpellingCandidates(regular))
        collector.addSpelling(spelling, Reading::Variant, Reading::Variant, false);
    return collector.readings;
}
