// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading the generator's output: the marked verb lines of woo.dat, each
// with the blocks of forms that woo prints for it.
#include "lexiconstages.h"

#include <algorithm>

namespace {

// woo's own names for the binyanim, in the order in which it prints their
// paradigms for one verb line.
struct WooBinyan
{
    QStringList options;
    QString name;
};

const QList<WooBinyan> &wooBinyanim()
{
    static const QList<WooBinyan> binyanim = {
        {{QStringLiteral("קל_אפעל"), QStringLiteral("קל_אפעול")}, qalName.text()},
        {{QStringLiteral("נפ")}, nifalName.text()},
        {{QStringLiteral("הפ")}, hifilName.text()},
        {{QStringLiteral("הו")}, hufalName.text()},
        {{QStringLiteral("פי")}, pielName.text()},
        {{QStringLiteral("פו")}, pualName.text()},
        {{QStringLiteral("הת")}, hitpaelName.text()},
    };
    return binyanim;
}

// The verb line of a mark "<line number>\t<the line>"; false when the mark
// is malformed or the line is not a word and its options.
bool readMark(const QString &mark, const QString &where, VerbLine *line, QStringList *errors)
{
    const qsizetype tab = mark.indexOf(u'\t');
    bool ok = tab > 0;
    line->number = ok ? mark.left(tab).toInt(&ok) : 0;
    if (!ok) {
        errors->append(where + QStringLiteral("malformed verb line mark"));
        return false;
    }
    line->text = lineText(mark.mid(tab + 1));
    const QStringList fields = line->text.split(u' ', Qt::SkipEmptyParts);
    if (fields.size() != 2) {
        errors->append(QStringLiteral("woo.dat line %1: expected a word and its options").arg(line->number));
        return false;
    }
    line->word = fields.at(0);
    for (const QString &option : fields.at(1).split(u','))
        line->options.append(option.section(u'=', 0, 0));
    return true;
}

bool hasOption(const VerbLine &line, const QString &option)
{
    // "פי+" is "פי" for a transitive verb; the mark only adds object suffixes.
    return line.options.contains(option) || line.options.contains(option + u'+');
}

} // namespace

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
            VerbLine line;
            if (readMark(row.mid(qstrlen(verbLineMark)), where, &line, errors))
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

QStringList binyanimOfLine(const VerbLine &line)
{
    QStringList names;
    if (!line.options.contains(QStringLiteral("פ")))
        return names;
    for (const WooBinyan &binyan : wooBinyanim()) {
        const bool present = std::any_of(binyan.options.cbegin(), binyan.options.cend(),
                                         [&line](const QString &option) { return hasOption(line, option); });
        if (present)
            names.append(binyan.name);
    }
    return names;
}
