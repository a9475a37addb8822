#include "lexicon.h"

#include <QHash>
#include <QMap>
#include <QSet>

#include <algorithm>

namespace {

const QString ordinaryLetters = QStringLiteral("כמנפצ");
const QString finalLetters = QStringLiteral("ךםןףץ");

QChar ordinaryForm(QChar letter)
{
    const qsizetype at = finalLetters.indexOf(letter);
    return at >= 0 ? ordinaryLetters.at(at) : letter;
}

bool isHebrewLetter(QChar c)
{
    return c.unicode() >= 0x05D0 && c.unicode() <= 0x05EA;
}

// A form as the verb files may hold it: letters, and a geresh after ג, ז, צ.
bool isPlainForm(const QString &form)
{
    if (form.isEmpty())
        return false;
    for (qsizetype i = 0; i < form.size(); ++i) {
        if (form.at(i) == u'\'' && i > 0 && QStringLiteral("גזצץ").contains(form.at(i - 1)))
            continue;
        if (!isHebrewLetter(form.at(i)))
            return false;
    }
    return true;
}

// woo's own names for the binyanim, in the order in which it prints their
// paradigms for one verb line.
struct WooBinyan
{
    QStringList options;
    const char16_t *name;
};

const QList<WooBinyan> &wooBinyanim()
{
    static const QList<WooBinyan> binyanim = {
        {{QStringLiteral("קל_אפעל"), QStringLiteral("קל_אפעול")}, u"פעל"},
        {{QStringLiteral("נפ")}, u"נפעל"},
        {{QStringLiteral("הפ")}, u"הפעיל"},
        {{QStringLiteral("הו")}, u"הופעל"},
        {{QStringLiteral("פי")}, u"פיעל"},
        {{QStringLiteral("פו")}, u"פועל"},
        {{QStringLiteral("הת")}, u"התפעל"},
    };
    return binyanim;
}

struct GeneratedForm
{
    QString form;
    QString description;
};

using Block = QList<GeneratedForm>;

struct VerbLine
{
    int number = 0;
    QString text; // without its comment
    QString word;
    QStringList options;
    QList<Block> blocks;
};

// One binyan's paradigm as one verb line gives it.
struct Paradigm
{
    QString binyan;
    QMap<QString, QString> forms[tenseCount]; // key to form
};

QString lineText(const QString &line)
{
    // woo drops everything from the first '#' and the blanks before it.
    const qsizetype hash = line.indexOf(u'#');
    return (hash >= 0 ? line.left(hash) : line).trimmed();
}

QList<VerbLine> readGeneratorOutput(const QString &output, QStringList *errors)
{
    QList<VerbLine> lines;
    Block block;
    bool blockOpen = false;
    const QStringList rows = output.split(u'\n');
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QString row = rows.at(i);
        const QString where = QStringLiteral("generator output line %1: ").arg(i + 1);
        if (row.startsWith(QLatin1String(verbLineMark))) {
            if (blockOpen)
                errors->append(where + QStringLiteral("a paradigm of the previous verb line is not closed"));
            block.clear();
            blockOpen = false;
            const QString mark = row.mid(qstrlen(verbLineMark));
            const qsizetype tab = mark.indexOf(u'\t');
            bool ok = tab > 0;
            VerbLine line;
            line.number = ok ? mark.left(tab).toInt(&ok) : 0;
            if (!ok) {
                errors->append(where + QStringLiteral("malformed verb line mark"));
                continue;
            }
            line.text = lineText(mark.mid(tab + 1));
            const QStringList fields = line.text.split(u' ', Qt::SkipEmptyParts);
            if (fields.size() != 2) {
                errors->append(
                    QStringLiteral("woo.dat line %1: expected a word and its options").arg(line.number));
                continue;
            }
            line.word = fields.at(0);
            for (const QString &option : fields.at(1).split(u','))
                line.options.append(option.section(u'=', 0, 0));
            lines.append(line);
            continue;
        }
        if (row.isEmpty() || row.startsWith(u'#'))
            continue;
        if (lines.isEmpty()) {
            errors->append(where + QStringLiteral("a form before the first marked verb line"));
            return {};
        }
        if (row == QLatin1String("-----")) {
            lines.last().blocks.append(block);
            block.clear();
            blockOpen = false;
            continue;
        }
        const qsizetype space = row.indexOf(u' ');
        if (space <= 0) {
            errors->append(where + QStringLiteral("a form without a description"));
            continue;
        }
        block.append({row.left(space), row.mid(space + 1)});
        blockOpen = true;
    }
    if (blockOpen)
        errors->append(QStringLiteral("generator output: the last paradigm is not closed"));
    return lines;
}

bool hasOption(const VerbLine &line, const QString &option)
{
    // "פי+" is "פי" for a transitive verb; the mark only adds object suffixes.
    return line.options.contains(option) || line.options.contains(option + u'+');
}

// The binyanim of a verb line, in the order in which woo prints them.
QStringList binyanimOfLine(const VerbLine &line)
{
    QStringList names;
    if (!line.options.contains(QStringLiteral("פ")))
        return names;
    for (const WooBinyan &binyan : wooBinyanim()) {
        const bool present = std::any_of(binyan.options.cbegin(), binyan.options.cend(),
                                         [&line](const QString &option) { return hasOption(line, option); });
        if (present)
            names.append(QString::fromUtf16(binyan.name));
    }
    return names;
}

bool isAdjectiveBlock(const Block &block)
{
    return !block.isEmpty() && block.first().description.startsWith(QStringLiteral("ת,"));
}

// Maps a description to its part and key; false for forms the verb files
// leave out (object suffixes, construct forms).
bool slotOf(const QStringList &tokens, Tense *tense, QString *key, bool *known)
{
    *known = true;
    for (const QString &token : tokens) {
        if (token.startsWith(QStringLiteral("כינוי")) || token == QStringLiteral("סמיכות"))
            return false;
    }
    const QString tenseToken = tokens.value(1);
    if (tenseToken == QStringLiteral("מקור") && tokens.size() == 2) {
        *tense = Infinitive;
        *key = infinitiveKeys().first();
        return true;
    }
    if (tenseToken == QStringLiteral("ציווי") && tokens.size() == 3) {
        *tense = Imperative;
        *key = QStringLiteral("ציווי ") + tokens.at(2);
        *known = imperativeKeys().contains(*key);
        return *known;
    }
    if ((tenseToken == QStringLiteral("עבר") || tenseToken == QStringLiteral("עתיד")) && tokens.size() == 3) {
        *tense = tenseToken == QStringLiteral("עבר") ? Past : Future;
        *key = tokens.at(2) == QStringLiteral("אנו") ? QStringLiteral("אנחנו") : tokens.at(2);
        *known = personKeys().contains(*key);
        return *known;
    }
    // The irregular verbs also write the present by its key alone ("פ,הווה,יחידה").
    if (tenseToken == QStringLiteral("הווה") && tokens.size() == 3 && presentKeys().contains(tokens.at(2))) {
        *tense = Present;
        *key = tokens.at(2);
        return true;
    }
    if (tenseToken == QStringLiteral("הווה") && tokens.size() == 4) {
        *tense = Present;
        const bool singular = tokens.at(2) == QStringLiteral("יחיד");
        const bool plural = tokens.at(2) == QStringLiteral("רבים");
        const bool masculine = tokens.at(3) == QStringLiteral("ז");
        const bool feminine = tokens.at(3) == QStringLiteral("נ");
        *known = (singular || plural) && (masculine || feminine);
        *key = presentKeys().at((plural ? 2 : 0) + (feminine ? 1 : 0));
        return *known;
    }
    *known = false;
    return false;
}

// The part as the generator names it, for error messages.
QString partName(Tense tense)
{
    switch (tense) {
    case Infinitive:
        return QStringLiteral("מקור");
    case Imperative:
        return QStringLiteral("ציווי");
    default:
        return tenseKey(tense);
    }
}

// where names the paradigm in error messages.
Paradigm paradigmOfBlock(const QString &where, const QString &binyan, const Block &block,
                         LexiconFigures &figures, QStringList *errors)
{
    Paradigm paradigm;
    paradigm.binyan = binyan;
    for (const GeneratedForm &generated : block) {
        // B marks the infinitive with ב (בכתבו), which the files leave out.
        if (generated.form.startsWith(u'B'))
            continue;
        const QStringList tokens = generated.description.split(u',');
        if (tokens.first() != QStringLiteral("פ")) {
            errors->append(where
                           + QStringLiteral("\"%1\" is not described as a verb form").arg(generated.form));
            continue;
        }
        Tense tense = Past;
        QString key;
        bool known = true;
        if (!slotOf(tokens, &tense, &key, &known)) {
            if (!known)
                errors->append(where
                               + QStringLiteral("unknown description \"%1\"").arg(generated.description));
            continue;
        }
        // L marks the infinitive with ל (לכתוב), a prefix the generator leaves
        // to hspell; a few infinitives it writes whole (ליפול).
        QString form = generated.form;
        if (tense == Infinitive && form.startsWith(u'L'))
            form = u'ל' + form.mid(1);
        if (!isPlainForm(form)) {
            errors->append(where + QStringLiteral("unexpected characters in \"%1\"").arg(generated.form));
            continue;
        }
        QMap<QString, QString> &forms = paradigm.forms[tense];
        // The generator writes its preferred spelling of a slot first.
        if (!forms.contains(key))
            forms.insert(key, form);
        else if (forms.value(key) != form)
            ++figures.alternativesDropped;
    }
    for (int t = 0; t < tenseCount; ++t) {
        const Tense tense = Tense(t);
        if (!paradigm.forms[t].isEmpty() && paradigm.forms[t].size() != tenseKeys(tense).size())
            errors->append(where
                           + QStringLiteral("the %1 has %2 of its %3 forms")
                                 .arg(partName(tense))
                                 .arg(paradigm.forms[t].size())
                                 .arg(tenseKeys(tense).size()));
    }
    return paradigm;
}

struct RootGroup
{
    QStringList letters;
    QList<int> lines;                     // woo.dat lines, own lines first; 0 for an irregular paradigm
    QStringList irregular;                // per line, the irregular paradigm's first form, else empty
    QList<QList<Paradigm>> contributions; // per line, its paradigms
};

struct PlacedParadigm
{
    int source; // index into the group's lines
    Paradigm paradigm;
};

// The paradigms of one root that make one verb, with the lines they come from.
struct Variant
{
    QList<int> lines;
    QStringList irregular;
    QList<PlacedParadigm> paradigms; // in the order of the group's lines
};

QString pastHu(const Paradigm &paradigm)
{
    return paradigm.forms[Past].value(QStringLiteral("הוא"));
}

// A binyan is known by its past "הוא" form: a paradigm that gives another
// one for a binyan the verb has belongs to another verb of the same root.
bool fits(const Paradigm &paradigm, const Variant &variant)
{
    for (const PlacedParadigm &other : variant.paradigms) {
        if (other.paradigm.binyan == paradigm.binyan && !pastHu(paradigm).isEmpty()
            && !pastHu(other.paradigm).isEmpty() && pastHu(other.paradigm) != pastHu(paradigm))
            return false;
    }
    return true;
}

// The active binyan a passive one is the passive of, else empty.
QString activeOf(const QString &binyan)
{
    if (binyan == QStringLiteral("פועל"))
        return QStringLiteral("פיעל");
    if (binyan == QStringLiteral("הופעל"))
        return QStringLiteral("הפעיל");
    return {};
}

// A form without ו and י, which in the unpointed spelling mostly write the
// binyan's vowels: a pu'al and its pi'el (דובר, דיבר; עוור, עיוור) and a
// hof'al and its hif'il (הונבט, הנביט) keep the same letters.
QString withoutVavAndYod(QString form)
{
    form.remove(u'ו');
    form.remove(u'י');
    return form;
}

bool holdsActiveOf(const Variant &variant, const Paradigm &passive)
{
    const QString active = activeOf(passive.binyan);
    return std::any_of(
        variant.paradigms.cbegin(), variant.paradigms.cend(), [&](const PlacedParadigm &other) {
            return other.paradigm.binyan == active && !pastHu(other.paradigm).isEmpty()
                   && withoutVavAndYod(pastHu(other.paradigm)) == withoutVavAndYod(pastHu(passive));
        });
}

// Each paradigm joins the first verb it fits; a pu'al or hof'al the first
// that holds the pi'el or hif'il it is the passive of, if one does. Passives
// are placed last, so that every active binyan of the root is known.
QList<Variant> variantsOf(const RootGroup &group)
{
    QList<Variant> variants{Variant()};
    auto place = [&variants](int source, const Paradigm &paradigm, bool byActive) {
        auto variant = variants.end();
        if (byActive)
            variant = std::find_if(variants.begin(), variants.end(), [&paradigm](const Variant &candidate) {
                return fits(paradigm, candidate) && holdsActiveOf(candidate, paradigm);
            });
        if (variant == variants.end())
            variant = std::find_if(variants.begin(), variants.end(), [&paradigm](const Variant &candidate) {
                return fits(paradigm, candidate);
            });
        if (variant == variants.end())
            variant = variants.insert(variants.end(), Variant());
        variant->paradigms.append({source, paradigm});
    };
    QList<QPair<int, const Paradigm *>> passives;
    for (int i = 0; i < group.lines.size(); ++i) {
        for (const Paradigm &paradigm : group.contributions.at(i)) {
            if (!activeOf(paradigm.binyan).isEmpty() && !pastHu(paradigm).isEmpty())
                passives.append({i, &paradigm});
            else
                place(i, paradigm, false);
        }
    }
    for (const auto &[source, paradigm] : std::as_const(passives))
        place(source, *paradigm, true);

    // Back in the order of the lines, which decides which line gives a tense.
    for (int v = 0; v < variants.size(); ++v) {
        Variant &variant = variants[v];
        std::stable_sort(
            variant.paradigms.begin(), variant.paradigms.end(),
            [](const PlacedParadigm &a, const PlacedParadigm &b) { return a.source < b.source; });
        for (int i = 0; i < group.lines.size(); ++i) {
            const bool contributes =
                std::any_of(variant.paradigms.cbegin(), variant.paradigms.cend(),
                            [i](const PlacedParadigm &placed) { return placed.source == i; });
            // A line without a binyan stays with the first verb.
            if (!contributes && !(v == 0 && group.contributions.at(i).isEmpty()))
                continue;
            if (group.lines.at(i) != 0)
                variant.lines.append(group.lines.at(i));
            else
                variant.irregular.append(group.irregular.at(i));
        }
    }
    return variants;
}

// Where a verb comes from, for error messages: "woo.dat lines 3, 4".
QString sourcesOf(const QList<int> &lines, const QStringList &irregular)
{
    QStringList numbers;
    for (int line : lines)
        numbers.append(QString::number(line));
    QStringList parts;
    if (!numbers.isEmpty() || irregular.isEmpty())
        parts.append(QStringLiteral("woo.dat lines ") + numbers.join(QStringLiteral(", ")));
    if (!irregular.isEmpty())
        parts.append(QStringLiteral("irregular ") + irregular.join(QStringLiteral(", ")));
    return parts.join(QStringLiteral("; "));
}

struct IrregularParadigm
{
    int line = 0; // of its first form
    Block block;
};

// The paradigms of biza-verbs.hif by their first form; empty ones are skipped.
QHash<QString, IrregularParadigm> readIrregularParadigms(const QString &text, QStringList *errors)
{
    QHash<QString, IrregularParadigm> paradigms;
    IrregularParadigm current;
    const QStringList rows = text.split(u'\n');
    for (qsizetype i = 0; i <= rows.size(); ++i) {
        const QString row = i < rows.size() ? rows.at(i).trimmed() : QStringLiteral("-----");
        if (row.isEmpty() || row.startsWith(u'#'))
            continue;
        if (row != QLatin1String("-----")) {
            if (current.block.isEmpty())
                current.line = int(i + 1);
            const QStringList fields = row.split(u' ', Qt::SkipEmptyParts);
            current.block.append({fields.at(0), fields.mid(1).join(u' ')});
            continue;
        }
        if (current.block.isEmpty())
            continue;
        const QString first = current.block.first().form;
        if (paradigms.contains(first))
            errors->append(QStringLiteral("irregular verbs line %1: a second paradigm begins with \"%2\" "
                                          "(first on line %3)")
                               .arg(current.line)
                               .arg(first)
                               .arg(paradigms.value(first).line));
        else
            paradigms.insert(first, current);
        current = IrregularParadigm();
    }
    return paradigms;
}

} // namespace

const QStringList &binyanNames()
{
    static const QStringList names = {
        QStringLiteral("פעל"),   QStringLiteral("נפעל"),  QStringLiteral("פיעל"), QStringLiteral("פועל"),
        QStringLiteral("הפעיל"), QStringLiteral("הופעל"), QStringLiteral("התפעל")};
    return names;
}

const QStringList &lemmaOrder()
{
    static const QStringList names = {
        QStringLiteral("פעל"),   QStringLiteral("פיעל"), QStringLiteral("הפעיל"), QStringLiteral("נפעל"),
        QStringLiteral("התפעל"), QStringLiteral("פועל"), QStringLiteral("הופעל")};
    return names;
}

const QStringList &presentKeys()
{
    static const QStringList keys = {QStringLiteral("יחיד"), QStringLiteral("יחידה"), QStringLiteral("רבים"),
                                     QStringLiteral("רבות")};
    return keys;
}

const QStringList &personKeys()
{
    static const QStringList keys = {QStringLiteral("אני"), QStringLiteral("אתה"), QStringLiteral("את"),
                                     QStringLiteral("הוא"), QStringLiteral("היא"), QStringLiteral("אנחנו"),
                                     QStringLiteral("אתם"), QStringLiteral("אתן"), QStringLiteral("הם"),
                                     QStringLiteral("הן")};
    return keys;
}

const QStringList &infinitiveKeys()
{
    static const QStringList keys = {QStringLiteral("שם הפועל")};
    return keys;
}

const QStringList &imperativeKeys()
{
    static const QStringList keys = {QStringLiteral("ציווי אתה"), QStringLiteral("ציווי את"),
                                     QStringLiteral("ציווי אתם"), QStringLiteral("ציווי אתן")};
    return keys;
}

QString tenseKey(Tense tense)
{
    switch (tense) {
    case Present:
        return QStringLiteral("הווה");
    case Past:
        return QStringLiteral("עבר");
    case Future:
    case Infinitive:
    case Imperative:
        return QStringLiteral("עתיד");
    }
    return {};
}

const QStringList &tenseKeys(Tense tense)
{
    switch (tense) {
    case Present:
        return presentKeys();
    case Past:
    case Future:
        return personKeys();
    case Infinitive:
        return infinitiveKeys();
    case Imperative:
        return imperativeKeys();
    }
    return personKeys();
}

QString LexiconBinyan::form(Tense tense, const QString &key) const
{
    const qsizetype at = tenseKeys(tense).indexOf(key);
    return at >= 0 ? tenses[tense].forms.value(at) : QString();
}

QString decodeHebrew8(const QByteArray &bytes, QString *error)
{
    QString text;
    text.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const uchar byte = uchar(bytes.at(i));
        if (byte < 0x80) {
            text.append(QChar(byte));
        } else if (byte >= 0xE0 && byte <= 0xFA) {
            text.append(QChar(0x05D0 + (byte - 0xE0)));
        } else {
            *error = QStringLiteral("byte 0x%1 at offset %2 is not a Hebrew letter").arg(byte, 2, 16).arg(i);
            return {};
        }
    }
    return text;
}

QByteArray encodeHebrew8(const QString &text, QString *error)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            bytes.append(char(c.unicode()));
        } else if (isHebrewLetter(c)) {
            bytes.append(char(0xE0 + (c.unicode() - 0x05D0)));
        } else {
            *error = QStringLiteral("\"%1\" holds U+%2, which ISO-8859-8 lacks")
                         .arg(text)
                         .arg(c.unicode(), 4, 16, QLatin1Char('0'));
            return {};
        }
    }
    return bytes;
}

QStringList rootLettersOfWord(const QString &word, QString *error)
{
    QStringList letters;
    for (const QChar c : word) {
        if (c == u'-')
            continue;
        if (c == u'\'' && !letters.isEmpty() && letters.last().size() == 1
            && QStringLiteral("גזצ").contains(letters.last().at(0))) {
            letters.last().append(c);
        } else if (c == u'w') {
            letters.append(QStringLiteral("ו"));
        } else if (c == u'y') {
            letters.append(QStringLiteral("י"));
        } else if (isHebrewLetter(c)) {
            letters.append(QString(ordinaryForm(c)));
        } else {
            *error = QStringLiteral("\"%1\" is not a root: unexpected \"%2\"").arg(word, c);
            return {};
        }
    }
    if (letters.isEmpty())
        *error = QStringLiteral("\"%1\" has no root letters").arg(word);
    return letters;
}

QStringList withFinalLetter(QStringList letters)
{
    if (!letters.isEmpty()) {
        QString &last = letters.last();
        const qsizetype at = ordinaryLetters.indexOf(last.at(0));
        if (at >= 0)
            last[0] = finalLetters.at(at);
    }
    return letters;
}

QString fileNameOfRoot(const QStringList &letters, int variant)
{
    // One capital per letter, as in the samples ABD.json and ABHN.json; a
    // geresh adds "_". Names differ in more than letter case, so they stay
    // apart on file systems that ignore case.
    static const QHash<QChar, QChar> codes = {
        {u'א', u'A'}, {u'ב', u'B'}, {u'ג', u'G'}, {u'ד', u'D'}, {u'ה', u'E'}, {u'ו', u'V'},
        {u'ז', u'Z'}, {u'ח', u'H'}, {u'ט', u'X'}, {u'י', u'Y'}, {u'כ', u'K'}, {u'ל', u'L'},
        {u'מ', u'M'}, {u'נ', u'N'}, {u'ס', u'S'}, {u'ע', u'O'}, {u'פ', u'P'}, {u'צ', u'C'},
        {u'ק', u'Q'}, {u'ר', u'R'}, {u'ש', u'W'}, {u'ת', u'T'},
    };
    QString name;
    for (const QString &letter : letters) {
        name.append(codes.value(ordinaryForm(letter.at(0)), u'?'));
        if (letter.size() > 1)
            name.append(u'_');
    }
    if (variant > 1)
        name += u'-' + QString::number(variant);
    return name + QStringLiteral(".json");
}

namespace {

struct TableRow
{
    int line;
    QStringList fields;
};

// The tab-separated rows of a table, without blank and "#" comment lines; a
// line may end in CR LF.
QList<TableRow> tableRows(const QString &text)
{
    QList<TableRow> rows;
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (!line.trimmed().isEmpty() && !line.trimmed().startsWith(u'#'))
            rows.append({int(i + 1), line.split(u'\t')});
    }
    return rows;
}

} // namespace

QList<Refiling> parseRefilings(const QString &text, QStringList *errors)
{
    QList<Refiling> refilings;
    for (const auto &[line, fields] : tableRows(text)) {
        const QString where = QStringLiteral("refiling line %1: ").arg(line);
        if (fields.size() < 3 || fields.size() > 4 || fields.at(0).trimmed().isEmpty()
            || fields.at(2).trimmed().isEmpty()) {
            errors->append(
                where + QStringLiteral("expected <woo.dat line>\\t<root or ->\\t<reason>[\\t<binyanim>]"));
            continue;
        }
        Refiling refiling{lineText(fields.at(0)), fields.at(1).trimmed(), fields.at(2).trimmed(), {}};
        if (refiling.targetRoot == u'-')
            refiling.targetRoot.clear();
        if (fields.size() == 4)
            refiling.binyanim = fields.at(3).trimmed().split(u',', Qt::SkipEmptyParts);
        QString error;
        if (!refiling.targetRoot.isEmpty() && rootLettersOfWord(refiling.targetRoot, &error).isEmpty())
            errors->append(where + error);
        if (fields.size() == 4 && (refiling.binyanim.isEmpty() || !refiling.targetRoot.isEmpty()))
            errors->append(where + QStringLiteral("binyanim can only be left out, with \"-\" as the root"));
        for (const QString &binyan : std::as_const(refiling.binyanim)) {
            if (!binyanNames().contains(binyan))
                errors->append(where + QStringLiteral("\"%1\" is not a binyan name").arg(binyan));
        }
        refilings.append(refiling);
    }
    return refilings;
}

QList<IrregularFiling> parseIrregularTable(const QString &text, QStringList *errors)
{
    QList<IrregularFiling> filings;
    for (const auto &[line, fields] : tableRows(text)) {
        const QString where = QStringLiteral("irregular table line %1: ").arg(line);
        if (fields.size() != 4 || fields.at(0).trimmed().isEmpty() || fields.at(3).trimmed().isEmpty()) {
            errors->append(
                where + QStringLiteral("expected <first form>\\t<root or ->\\t<binyan or ->\\t<reason>"));
            continue;
        }
        IrregularFiling filing{fields.at(0).trimmed(), fields.at(1).trimmed(), fields.at(2).trimmed(),
                               fields.at(3).trimmed()};
        if (filing.root == u'-')
            filing.root.clear();
        if (filing.binyan == u'-')
            filing.binyan.clear();
        QString error;
        if (filing.root.isEmpty() != filing.binyan.isEmpty())
            errors->append(where + QStringLiteral("give both a root and a binyan, or neither"));
        else if (!filing.root.isEmpty() && rootLettersOfWord(filing.root, &error).isEmpty())
            errors->append(where + error);
        else if (!filing.binyan.isEmpty() && !binyanNames().contains(filing.binyan))
            errors->append(where + QStringLiteral("\"%1\" is not a binyan name").arg(filing.binyan));
        filings.append(filing);
    }
    return filings;
}

namespace {

int formsIn(const LexiconTense &tense)
{
    return int(tense.forms.size() - tense.forms.count(QString()));
}

// The look-up credits the first binyan that holds a typed form, so an
// infinitive or imperative spelled like a past, present or future form of
// another binyan would take that form's answer (the pi'el's imperative כתב
// that of the qal's past כתב, ראו of ירא that of ראה's past). Such forms are
// left out, unless its own binyan has it in a tense too: the new keys add
// answers and take none.
void leaveOutFormsOfOtherTenses(Lexicon &lexicon)
{
    QHash<QString, QSet<QPair<int, int>>> tenseHolders; // form to the binyanim holding it in a tense
    for (int v = 0; v < lexicon.verbs.size(); ++v) {
        for (int b = 0; b < lexicon.verbs.at(v).binyanim.size(); ++b) {
            for (const Tense tense : {Present, Past, Future}) {
                for (const QString &form : lexicon.verbs.at(v).binyanim.at(b).tenses[tense].forms)
                    tenseHolders[form].insert({v, b});
            }
        }
    }
    for (int v = 0; v < lexicon.verbs.size(); ++v) {
        for (int b = 0; b < lexicon.verbs.at(v).binyanim.size(); ++b) {
            for (const Tense part : {Infinitive, Imperative}) {
                LexiconTense &mood = lexicon.verbs[v].binyanim[b].tenses[part];
                for (QString &form : mood.forms) {
                    // Where its own binyan holds it in a tense, the form takes no answer.
                    const QSet<QPair<int, int>> holders = tenseHolders.value(form);
                    if (!holders.isEmpty() && !holders.contains({v, b})) {
                        form.clear();
                        ++lexicon.figures.formsOfOtherTensesLeftOut;
                    }
                }
                if (formsIn(mood) == 0)
                    mood = LexiconTense();
            }
        }
    }
}

} // namespace

Lexicon buildLexicon(const QString &generatorOutput, const QList<Refiling> &refilings, QStringList *errors,
                     const IrregularVerbs &irregular)
{
    Lexicon lexicon;
    LexiconFigures &figures = lexicon.figures;
    const QList<VerbLine> lines = readGeneratorOutput(generatorOutput, errors);

    QHash<QString, int> refilingOfLine;
    for (int i = 0; i < refilings.size(); ++i)
        refilingOfLine.insert(refilings.at(i).line, i);
    QSet<int> refilingsUsed;
    QHash<int, QStringList> binyanimLeftOut; // by woo.dat line

    // Roots by their letters; the lines of other roots filed under one come
    // after its own, so that its own forms win.
    QMap<QString, RootGroup> groups;
    QList<QPair<QString, const VerbLine *>> refiled;
    for (const VerbLine &line : lines) {
        QString error;
        QStringList letters = rootLettersOfWord(line.word, &error);
        if (letters.isEmpty()) {
            errors->append(QStringLiteral("woo.dat line %1: %2").arg(line.number).arg(error));
            continue;
        }
        const auto refiling = refilingOfLine.constFind(line.text);
        if (refiling != refilingOfLine.constEnd() && !refilings.at(*refiling).binyanim.isEmpty()) {
            refilingsUsed.insert(*refiling);
            binyanimLeftOut.insert(line.number, refilings.at(*refiling).binyanim);
        } else if (refiling != refilingOfLine.constEnd()) {
            refilingsUsed.insert(*refiling);
            const QString target = refilings.at(*refiling).targetRoot;
            if (target.isEmpty())
                continue;
            refiled.append({rootLettersOfWord(target, &error).join(QString()), &line});
            if (!groups.contains(refiled.last().first))
                groups[refiled.last().first].letters = rootLettersOfWord(target, &error);
            continue;
        }
        const QString key = letters.join(QString());
        groups[key].letters = letters;
        groups[key].lines.append(line.number);
        groups[key].irregular.append(QString());
        groups[key].contributions.append(QList<Paradigm>());
    }
    for (int i = 0; i < refilings.size(); ++i) {
        if (!refilingsUsed.contains(i))
            errors->append(
                QStringLiteral("refiling \"%1\" matches no verb line of woo.dat").arg(refilings.at(i).line));
    }

    // The paradigms of each line, in the same order as the lines above.
    auto paradigmsOfLine = [&](const VerbLine &line) {
        QList<Paradigm> paradigms;
        const QStringList binyanim = binyanimOfLine(line);
        QList<Block> blocks;
        for (const Block &block : line.blocks) {
            if (!isAdjectiveBlock(block))
                blocks.append(block);
        }
        if (blocks.size() != binyanim.size()) {
            errors->append(QStringLiteral("woo.dat line %1: %2 verb paradigms for the %3 binyanim of \"%4\"")
                               .arg(line.number)
                               .arg(blocks.size())
                               .arg(binyanim.size())
                               .arg(line.text));
            return paradigms;
        }
        const QStringList leftOut = binyanimLeftOut.value(line.number);
        for (const QString &binyan : leftOut) {
            if (!binyanim.contains(binyan))
                errors->append(
                    QStringLiteral("woo.dat line %1: the refiling leaves out %2, which \"%3\" lacks")
                        .arg(line.number)
                        .arg(binyan, line.text));
        }
        for (int i = 0; i < binyanim.size(); ++i) {
            if (leftOut.contains(binyanim.at(i)))
                continue;
            const QString where =
                QStringLiteral("woo.dat line %1 (%2): ").arg(line.number).arg(binyanim.at(i));
            paradigms.append(paradigmOfBlock(where, binyanim.at(i), blocks.at(i), figures, errors));
        }
        return paradigms;
    };
    QHash<int, const VerbLine *> lineByNumber;
    for (const VerbLine &line : lines)
        lineByNumber.insert(line.number, &line);
    for (RootGroup &group : groups) {
        for (int i = 0; i < group.lines.size(); ++i)
            group.contributions[i] = paradigmsOfLine(*lineByNumber.value(group.lines.at(i)));
    }
    for (const auto &[key, line] : std::as_const(refiled)) {
        RootGroup &group = groups[key];
        group.lines.append(line->number);
        group.irregular.append(QString());
        group.contributions.append(paradigmsOfLine(*line));
    }

    // Each irregular paradigm is one binyan of the root its table line names.
    const QHash<QString, IrregularParadigm> irregularParadigms =
        readIrregularParadigms(irregular.paradigms, errors);
    QSet<QString> filed;
    for (const IrregularFiling &filing : irregular.filings) {
        const auto found = irregularParadigms.constFind(filing.firstForm);
        if (found == irregularParadigms.constEnd()) {
            errors->append(QStringLiteral("irregular table: \"%1\" begins no paradigm of the irregular verbs")
                               .arg(filing.firstForm));
            continue;
        }
        if (filed.contains(filing.firstForm)) {
            errors->append(QStringLiteral("irregular table: \"%1\" is listed again").arg(filing.firstForm));
            continue;
        }
        filed.insert(filing.firstForm);
        if (filing.root.isEmpty()) {
            ++figures.irregularLeftOut;
            continue;
        }
        QString error;
        const QStringList letters = rootLettersOfWord(filing.root, &error);
        if (letters.isEmpty() || !binyanNames().contains(filing.binyan))
            continue; // reported with the table
        const QString where =
            QStringLiteral("irregular verbs line %1 (%2): ").arg(found->line).arg(filing.binyan);
        const Paradigm paradigm = paradigmOfBlock(where, filing.binyan, found->block, figures, errors);
        if (std::all_of(std::cbegin(paradigm.forms), std::cend(paradigm.forms),
                        [](const QMap<QString, QString> &forms) { return forms.isEmpty(); })) {
            errors->append(where + QStringLiteral("no form of a tense the verb files hold"));
            continue;
        }
        RootGroup &group = groups[letters.join(QString())];
        group.letters = letters;
        group.lines.append(0);
        group.irregular.append(filing.firstForm);
        group.contributions.append({paradigm});
        ++figures.irregularFiled;
    }
    for (auto paradigm = irregularParadigms.constBegin(); paradigm != irregularParadigms.constEnd();
         ++paradigm) {
        if (!filed.contains(paradigm.key()))
            errors->append(
                QStringLiteral(
                    "irregular verbs line %1: the paradigm \"%2\" has no line in the irregular table")
                    .arg(paradigm->line)
                    .arg(paradigm.key()));
    }

    QHash<QString, int> verbOfLemma;
    QHash<QString, int> verbOfFileName;
    for (const RootGroup &group : std::as_const(groups)) {
        const QList<Variant> variants = variantsOf(group);
        for (int v = 0; v < variants.size(); ++v) {
            const Variant &variant = variants.at(v);
            LexiconVerb verb;
            verb.root = withFinalLetter(group.letters);
            verb.fileName = fileNameOfRoot(group.letters, v + 1);
            verb.lines = variant.lines;
            verb.irregular = variant.irregular;
            for (const QString &name : binyanNames()) {
                LexiconBinyan binyan;
                binyan.name = name;
                // Each tense comes whole from the first line that has it.
                for (const auto &[source, paradigm] : variant.paradigms) {
                    const int line = group.lines.at(source);
                    if (paradigm.binyan != name)
                        continue;
                    for (int t = 0; t < tenseCount; ++t) {
                        if (paradigm.forms[t].isEmpty())
                            continue;
                        QStringList forms;
                        for (const QString &formKey : tenseKeys(Tense(t)))
                            forms.append(paradigm.forms[t].value(formKey));
                        if (binyan.tenses[t].forms.isEmpty())
                            binyan.tenses[t] = {forms, line};
                        else if (binyan.tenses[t].forms != forms)
                            ++figures.tensesDropped;
                    }
                }
                if (std::any_of(std::cbegin(binyan.tenses), std::cend(binyan.tenses),
                                [](const LexiconTense &tense) { return !tense.forms.isEmpty(); }))
                    verb.binyanim.append(binyan);
            }
            if (verb.binyanim.isEmpty()) {
                figures.linesWithoutVerb += int(variant.lines.size());
                continue;
            }
            for (const QString &name : lemmaOrder()) {
                const auto binyan =
                    std::find_if(verb.binyanim.cbegin(), verb.binyanim.cend(),
                                 [&name](const LexiconBinyan &b) { return b.name == name && b.has(Past); });
                if (binyan != verb.binyanim.cend()) {
                    verb.lemma = binyan->form(Past, QStringLiteral("הוא"));
                    break;
                }
            }
            const QString root = verb.root.join(QString());
            if (verb.lemma.isEmpty()) {
                errors->append(QStringLiteral("root %1 (%2) has no past tense, so no lemma; "
                                              "leave its lines out or file them under another root")
                                   .arg(root, sourcesOf(verb.lines, verb.irregular)));
                continue;
            }
            if (verbOfLemma.contains(verb.lemma)) {
                const LexiconVerb &other = lexicon.verbs.at(verbOfLemma.value(verb.lemma));
                errors->append(QStringLiteral("lemma clash: roots %1 (%2) and %3 (%4) both give the lemma %5")
                                   .arg(other.root.join(QString()), sourcesOf(other.lines, other.irregular),
                                        root, sourcesOf(verb.lines, verb.irregular), verb.lemma));
                continue;
            }
            const QString folded = verb.fileName.toCaseFolded();
            if (verbOfFileName.contains(folded)) {
                errors->append(QStringLiteral("file name clash: %1 for roots %2 and %3")
                                   .arg(verb.fileName,
                                        lexicon.verbs.at(verbOfFileName.value(folded)).root.join(QString()),
                                        root));
                continue;
            }
            verbOfLemma.insert(verb.lemma, int(lexicon.verbs.size()));
            verbOfFileName.insert(folded, int(lexicon.verbs.size()));
            lexicon.verbs.append(verb);
        }
    }

    std::sort(lexicon.verbs.begin(), lexicon.verbs.end(),
              [](const LexiconVerb &a, const LexiconVerb &b) { return a.fileName < b.fileName; });
    leaveOutFormsOfOtherTenses(lexicon);
    figures.verbs = int(lexicon.verbs.size());
    QSet<QString> roots;
    for (const LexiconVerb &verb : std::as_const(lexicon.verbs))
        roots.insert(verb.root.join(QString()));
    figures.roots = int(roots.size());
    for (const LexiconVerb &verb : std::as_const(lexicon.verbs)) {
        figures.binyanim += int(verb.binyanim.size());
        for (const LexiconBinyan &binyan : verb.binyanim) {
            for (const LexiconTense &tense : binyan.tenses)
                figures.forms += formsIn(tense);
            figures.infinitives += formsIn(binyan.tenses[Infinitive]);
            figures.imperatives += formsIn(binyan.tenses[Imperative]);
        }
    }
    return lexicon;
}

void applyGlosses(Lexicon &lexicon, const QString &glossTable, QStringList *errors)
{
    // Binyan name and past "הוא" form to the binyanim that carry them.
    QHash<QString, QList<QPair<int, int>>> binyanimOfKey;
    for (int v = 0; v < lexicon.verbs.size(); ++v) {
        const LexiconVerb &verb = lexicon.verbs.at(v);
        for (int b = 0; b < verb.binyanim.size(); ++b) {
            const LexiconBinyan &binyan = verb.binyanim.at(b);
            if (binyan.has(Past))
                binyanimOfKey[binyan.name + u'\t' + binyan.form(Past, QStringLiteral("הוא"))].append({v, b});
        }
    }

    QHash<QPair<int, int>, int> lineOfBinyan;
    for (const auto &[lineNumber, fields] : tableRows(glossTable)) {
        const QString where = QStringLiteral("gloss line %1: ").arg(lineNumber);
        if (fields.size() < 3 || fields.size() > 4 || fields.at(2).trimmed().isEmpty()) {
            errors->append(where
                           + QStringLiteral("expected <binyan>\\t<past הוא form>\\t<gloss>[\\t<root>]"));
            continue;
        }
        const QString &binyanName = fields.at(0);
        const QString &pastForm = fields.at(1);
        const QString gloss = fields.at(2).trimmed();
        const QString root = fields.value(3).trimmed();
        if (!binyanNames().contains(binyanName)) {
            errors->append(where + QStringLiteral("\"%1\" is not a binyan name").arg(binyanName));
            continue;
        }
        const QString shownKey = root.isEmpty()
                                     ? binyanName + u' ' + pastForm
                                     : QStringLiteral("%1 %2 of the root %3").arg(binyanName, pastForm, root);
        QList<QPair<int, int>> matches = binyanimOfKey.value(binyanName + u'\t' + pastForm);
        if (!root.isEmpty()) {
            matches.removeIf([&lexicon, &root](const QPair<int, int> &match) {
                return lexicon.verbs.at(match.first).root.join(QString()) != root;
            });
        }
        if (matches.isEmpty()) {
            errors->append(where + QStringLiteral("%1 matches no binyan of the library").arg(shownKey));
            continue;
        }
        if (matches.size() > 1) {
            QStringList files;
            for (const auto &[v, b] : std::as_const(matches))
                files.append(
                    QStringLiteral("%1 (root %2)")
                        .arg(lexicon.verbs.at(v).fileName, lexicon.verbs.at(v).root.join(QString())));
            errors->append(where
                           + QStringLiteral("%1 matches %2 binyanim, in %3; add the root as a fourth field")
                                 .arg(shownKey)
                                 .arg(matches.size())
                                 .arg(files.join(QStringLiteral(", "))));
            continue;
        }
        if (lineOfBinyan.contains(matches.first())) {
            errors->append(where
                           + QStringLiteral("%1 is glossed again (first on line %2)")
                                 .arg(shownKey)
                                 .arg(lineOfBinyan.value(matches.first())));
            continue;
        }
        lineOfBinyan.insert(matches.first(), lineNumber);
        lexicon.verbs[matches.first().first].binyanim[matches.first().second].translation = gloss;
    }

    lexicon.figures.glossed = 0;
    for (const LexiconVerb &verb : std::as_const(lexicon.verbs)) {
        for (const LexiconBinyan &binyan : verb.binyanim)
            lexicon.figures.glossed += binyan.translation.isEmpty() ? 0 : 1;
    }
}

namespace {

QString jsonString(const QString &text)
{
    QString quoted = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == u'"' || c == u'\\')
            quoted += u'\\' + QString(c);
        else if (c.unicode() < 0x20)
            quoted += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            quoted += c;
    }
    return quoted + u'"';
}

QString indent(int level)
{
    return QString(2 * level, u' ');
}

// Members of one object, each already written, joined as the samples do.
QString object(const QStringList &members, int level)
{
    return QStringLiteral("{\n") + members.join(QStringLiteral(",\n")) + u'\n' + indent(level) + u'}';
}

QString member(const QString &key, const QString &value, int level)
{
    return indent(level) + jsonString(key) + QStringLiteral(": ") + value;
}

} // namespace

QByteArray verbFileJson(const LexiconVerb &verb)
{
    QStringList letters;
    for (const QString &letter : verb.root)
        letters.append(indent(2) + jsonString(letter));
    const QString root =
        QStringLiteral("[\n") + letters.join(QStringLiteral(",\n")) + u'\n' + indent(1) + u']';

    QStringList binyanim;
    for (const LexiconBinyan &binyan : verb.binyanim) {
        QStringList tenses;
        for (const QString &tenseName : {tenseKey(Present), tenseKey(Past), tenseKey(Future)}) {
            // The future's object also holds the infinitive and the imperative.
            QStringList forms;
            for (int t = 0; t < tenseCount; ++t) {
                const Tense tense = Tense(t);
                if (tenseKey(tense) != tenseName || !binyan.has(tense))
                    continue;
                const QStringList &keys = tenseKeys(tense);
                for (int i = 0; i < keys.size(); ++i) {
                    const QString form = binyan.tenses[tense].forms.value(i);
                    if (!form.isEmpty()) // an imperative left out
                        forms.append(member(keys.at(i), jsonString(form), 5));
                }
            }
            if (!forms.isEmpty())
                tenses.append(member(tenseName, object(forms, 4), 4));
        }
        const QStringList binyanMembers = {
            member(QStringLiteral("תרגום"), jsonString(binyan.translation), 3),
            member(QStringLiteral("הטיה"), object(tenses, 3), 3),
        };
        binyanim.append(member(binyan.name, object(binyanMembers, 2), 2));
    }

    const QStringList members = {
        member(QStringLiteral("פעל"), jsonString(verb.lemma), 1),
        member(QStringLiteral("שורש"), root, 1),
        member(QStringLiteral("בניינים"), object(binyanim, 1), 1),
    };
    return (object(members, 0) + u'\n').toUtf8();
}
