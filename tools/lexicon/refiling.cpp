// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Refiling and irregular verbs: the verb lines filed under their roots, or
// under the root a refiling names, or left out; the paradigms of hspell's
// irregular verbs filed as their table says; and the two tables themselves.
#include "lexiconstages.h"

#include <QSet>

namespace {

// Where the lines go: each under its root, a refiled one under its target
// root, after that root's own lines.
struct LinesByRoot
{
    RootGroups groups; // with the own lines, still without paradigms
    // Pairs the key of the target group, its root's letters joined, with the line. The pointer
    // leads into the caller's list of lines, which must outlive it.
    QList<QPair<QString, const VerbLine *>> refiled;
    QHash<int, QStringList> binyanimLeftOut; // by woo.dat line
};

// A line goes one of three ways: under its own root, into refiled for another root, or nowhere.
// Only the own lines enter the groups here, with empty contributions that groupLinesByRoot fills
// in.
LinesByRoot fileLines(const QList<VerbLine> &lines, const QList<Refiling> &refilings, QStringList *errors)
{
    LinesByRoot filed;
    QHash<QString, int> refilingOfLine;
    // Refilings are matched by the full text of the line. If two name the same text, the later
    // replaces the earlier in the hash, and the earlier is reported at the end as matching no
    // line.
    for (int i = 0; i < refilings.size(); ++i)
        refilingOfLine.insert(refilings.at(i).line, i);
    QSet<int> refilingsUsed;
    for (const VerbLine &line : lines) {
        QString error;
        QStringList letters = rootLettersOfWord(line.word, &error);
        if (letters.isEmpty()) {
            errors->append(QStringLiteral("woo.dat line %1: %2").arg(line.number).arg(error));
            continue;
        }
        const auto refiling = refilingOfLine.constFind(line.text);
        // A refiling with binyanim does not move the line: those binyanim are noted for
        // paradigmsOfLine to skip, and control falls through to file the rest under the line's own
        // root.
        if (refiling != refilingOfLine.constEnd() && !refilings.at(*refiling).binyanim.isEmpty()) {
            refilingsUsed.insert(*refiling);
            filed.binyanimLeftOut.insert(line.number, refilings.at(*refiling).binyanim);
        } else if (refiling != refilingOfLine.constEnd()) {
            refilingsUsed.insert(*refiling);
            const QString target = refilings.at(*refiling).targetRoot;
            // An empty target leaves the whole line out. The refiling was marked as used above, so
            // it is not reported as unmatched.
            if (target.isEmpty())
                continue;
            filed.refiled.append({rootLettersOfWord(target, &error).join(QString()), &line});
            // The target root may have no lines of its own, so its group is made here with its
            // letters; groupLinesByRoot later looks it up by the key alone.
            if (!filed.groups.contains(filed.refiled.last().first))
                filed.groups[filed.refiled.last().first].letters = rootLettersOfWord(target, &error);
            continue;
        }
        RootGroup &group = filed.groups[letters.join(QString())];
        group.letters = letters;
        // The three lists of a group run in parallel: index i of lines, irregular and
        // contributions describes one source, so they must grow together. An empty string in
        // irregular stands for a line of woo.dat.
        group.lines.append(line.number);
        group.irregular.append(QString());
        group.contributions.append(QList<Paradigm>());
    }
    for (int i = 0; i < refilings.size(); ++i) {
        if (!refilingsUsed.contains(i))
            errors->append(
                QStringLiteral("refiling \"%1\" matches no verb line of woo.dat").arg(refilings.at(i).line));
    }
    return filed;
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
    // The loop runs one step past the last row and supplies a separator there, so the last
    // paradigm is closed even where the text does not end in "-----". If it does, the extra step
    // meets an empty block and adds nothing.
    for (qsizetype i = 0; i <= rows.size(); ++i) {
        const QString row = i < rows.size() ? rows.at(i).trimmed() : QStringLiteral("-----");
        if (row.isEmpty() || row.startsWith(u'#'))
            continue;
        if (row != QLatin1String("-----")) {
            if (current.block.isEmpty())
                current.line = int(i + 1);
            // The first word is the form and the rest its description, rejoined with single
            // spaces. A row of one word, like the bare לומר, gets an empty description.
            const QStringList fields = row.split(u' ', Qt::SkipEmptyParts);
            current.block.append({fields.at(0), fields.mid(1).join(u' ')});
            continue;
        }
        if (current.block.isEmpty())
            continue;
        const QString first = current.block.first().form;
        // fileParadigm looks a paradigm up by its first form, so that form has to be unique: the
        // first paradigm stays, and a later one is reported and dropped.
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

// What the lines of the irregular table name: paradigms, by their first
// form, and single infinitives.
struct IrregularLines
{
    // Both sets serve twice: to catch a table line that repeats another, and to let
    // reportParadigmsWithoutLine find the forms that no line names.
    QSet<QString> paradigms;
    QSet<QString> infinitives;
};

// The paradigm that holds the form, by its first form; empty if none does.
QString paradigmHolding(const QHash<QString, IrregularParadigm> &paradigms, const QString &form,
                        QString *description)
{
    for (auto paradigm = paradigms.constBegin(); paradigm != paradigms.constEnd(); ++paradigm) {
        for (const GeneratedForm &generated : paradigm->block) {
            // The returned key tells whether the form was found; an empty description does not,
            // since a bare form has one.
            if (generated.form == form) {
                *description = generated.description;
                return paradigm.key();
            }
        }
    }
    return {};
}

// An infinitive that a line names on its own: one to stand in place of
// woo.dat's, or one left out. The file writes לומר bare, so that hspell
// takes it with every prefix; an infinitive is described so or as "פ,מקור".
void takeInfinitive(const IrregularFiling &filing, const QHash<QString, IrregularParadigm> &paradigms,
                    IrregularLines &named, QList<IrregularInfinitive> &infinitives, LexiconFigures &figures,
                    QStringList *errors)
{
    const QString where = QStringLiteral("irregular table: \"%1\" ").arg(filing.firstForm);
    QString description;
    // The infinitive may stand anywhere in a paradigm, so all forms are searched, whereas
    // fileParadigm accepts only a first form.
    if (paradigmHolding(paradigms, filing.firstForm, &description).isEmpty()) {
        errors->append(where + QStringLiteral("stands in no paradigm of the irregular verbs"));
        return;
    }
    if (!description.isEmpty() && description != QStringLiteral("פ,מקור")) {
        errors->append(where
                       + QStringLiteral("is described as \"%1\", not as an infinitive").arg(description));
        return;
    }
    if (named.infinitives.contains(filing.firstForm)) {
        errors->append(where + QStringLiteral("is listed again"));
        return;
    }
    // Recorded before the root is judged, so an infinitive that is left out, or whose root or
    // binyan is refused, still counts as named and is not reported again as lacking a line.
    named.infinitives.insert(filing.firstForm);
    QString error;
    const QStringList letters = rootLettersOfWord(filing.root, &error);
    if (filing.root.isEmpty())
        ++figures.infinitivesLeftOut;
    else if (!letters.isEmpty() && binyanNames().contains(filing.binyan)) // else reported with the table
        infinitives.append({withLamed(filing.firstForm), letters, filing.binyan});
}

// Every paradigm named whole by a line, or else each of its forms on its own.
void reportParadigmsWithoutLine(const QHash<QString, IrregularParadigm> &paradigms,
                                const IrregularLines &named, QStringList *errors)
{
    for (auto paradigm = paradigms.constBegin(); paradigm != paradigms.constEnd(); ++paradigm) {
        QStringList unnamed;
        for (const GeneratedForm &generated : paradigm->block) {
            // Infinitives are matched by spelling alone, so a form named once counts in each
            // paradigm that holds it.
            if (!named.infinitives.contains(generated.form))
                unnamed.append(generated.form);
        }
        // Take a block of three forms. With a whole line, three unnamed is in order, while two
        // means that an infinitive is listed besides. Without one, three unnamed means no line at
        // all, two or one means that just those forms lack a line, and none is in order.
        const bool whole = named.paradigms.contains(paradigm.key());
        const QString where = QStringLiteral("irregular verbs line %1: ").arg(paradigm->line);
        if (whole && unnamed.size() < paradigm->block.size())
            errors->append(where
                           + QStringLiteral("the paradigm \"%1\" is filed whole and by its infinitives")
                                 .arg(paradigm.key()));
        else if (!whole && unnamed.size() == paradigm->block.size())
            errors->append(where
                           + QStringLiteral("the paradigm \"%1\" has no line in the irregular table")
                                 .arg(paradigm.key()));
        else if (!whole && !unnamed.isEmpty())
            errors->append(where
                           + QStringLiteral("\"%1\" of the paradigm \"%2\" has no line in the irregular "
                                            "table")
                                 .arg(unnamed.join(QStringLiteral("\", \"")), paradigm.key()));
    }
}

// The paradigm a table line files, or false with the problem reported.
bool paradigmOfFiling(const IrregularFiling &filing, const IrregularParadigm &found, LexiconFigures &figures,
                      Paradigm *paradigm, QStringList *errors)
{
    const QString where = QStringLiteral("irregular verbs line %1 (%2): ").arg(found.line).arg(filing.binyan);
    *paradigm = paradigmOfBlock(where, filing.binyan, found.block, figures, errors);
    // A block may hold nothing but forms that addForm passes over, which fills no slot. Filing it
    // would give the root a binyan without forms.
    if (hasNoForms(*paradigm)) {
        errors->append(where + QStringLiteral("no form of a tense the verb files hold"));
        return false;
    }
    return true;
}

// A paradigm that a line files as one binyan of its root, after the root's
// lines, or leaves out.
void fileParadigm(const IrregularFiling &filing, const QHash<QString, IrregularParadigm> &paradigms,
                  IrregularLines &named, RootGroups &groups, LexiconFigures &figures, QStringList *errors)
{
    const auto found = paradigms.constFind(filing.firstForm);
    if (found == paradigms.constEnd()) {
        errors->append(QStringLiteral("irregular table: \"%1\" begins no paradigm of the irregular verbs")
                           .arg(filing.firstForm));
        return;
    }
    if (named.paradigms.contains(filing.firstForm)) {
        errors->append(QStringLiteral("irregular table: \"%1\" is listed again").arg(filing.firstForm));
        return;
    }
    // As with the infinitives, the paradigm counts as named from here on, whatever becomes of its
    // root and binyan.
    named.paradigms.insert(filing.firstForm);
    if (filing.root.isEmpty()) {
        ++figures.irregularLeftOut;
        return;
    }
    QString error;
    const QStringList letters = rootLettersOfWord(filing.root, &error);
    Paradigm paradigm;
    if (letters.isEmpty() || !binyanNames().contains(filing.binyan))
        return; // reported with the table
    // The paradigm is read before the group is looked up, because groups[] creates a missing group
    // and a failed paradigm would leave an empty one behind.
    if (!paradigmOfFiling(filing, *found, figures, &paradigm, errors))
        return;
    RootGroup &group = groups[letters.join(QString())];
    group.letters = letters;
    group.lines.append(0);
    group.irregular.append(filing.firstForm);
    group.contributions.append({paradigm});
    ++figures.irregularFiled;
}

} // namespace

QList<TableRow> tableRows(const QString &text)
{
    QList<TableRow> rows;
    const QStringList lines = text.split(u'\n');
    // Numbers count from 1 and include blank lines and comments, so that messages point at the
    // line as an editor shows it. Fields are passed on untrimmed; a parser trims those where outer
    // spaces do not matter.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        // A text with CRLF line ends would otherwise keep a \r at the end of its last field.
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (!line.trimmed().isEmpty() && !line.trimmed().startsWith(u'#'))
            rows.append({int(i + 1), line.split(u'\t')});
    }
    return rows;
}

RootGroups groupLinesByRoot(const QList<VerbLine> &lines, const QList<Refiling> &refilings,
                            LexiconFigures &figures, QStringList *errors)
{
    LinesByRoot filed = fileLines(lines, refilings, errors);
    // The paradigms of each line, in the same order as the lines above.
    QHash<int, const VerbLine *> lineByNumber;
    for (const VerbLine &line : lines)
        lineByNumber.insert(line.number, &line);
    for (RootGroup &group : filed.groups) {
        // This has to come before the refiled lines are added: those bring their paradigms with
        // them, and running over them here would read them twice, doubling their errors and
        // figures.
        for (int i = 0; i < group.lines.size(); ++i) {
            const int number = group.lines.at(i);
            group.contributions[i] = paradigmsOfLine(*lineByNumber.value(number),
                                                     filed.binyanimLeftOut.value(number), figures, errors);
        }
    }
    for (const auto &[key, line] : std::as_const(filed.refiled)) {
        RootGroup &group = filed.groups[key];
        group.lines.append(line->number);
        group.irregular.append(QString());
        group.contributions.append(
            paradigmsOfLine(*line, filed.binyanimLeftOut.value(line->number), figures, errors));
    }
    return filed.groups;
}

// The groups must already hold the lines of woo.dat, since fileParadigm appends an irregular
// paradigm after whatever its root has. Single infinitives do not enter the groups; they are
// returned in the form that useIrregularInfinitives takes.
QList<IrregularInfinitive> fileIrregularVerbs(const IrregularVerbs &irregular, RootGroups &groups,
                                              LexiconFigures &figures, QStringList *errors)
{
    const QHash<QString, IrregularParadigm> paradigms = readIrregularParadigms(irregular.paradigms, errors);
    IrregularLines named;
    QList<IrregularInfinitive> infinitives;
    for (const IrregularFiling &filing : irregular.filings) {
        if (filing.infinitive)
            takeInfinitive(filing, paradigms, named, infinitives, figures, errors);
        else
            fileParadigm(filing, paradigms, named, groups, figures, errors);
    }
    // Only now, with the whole table taken, are the sets of names complete; any earlier, paradigms
    // whose lines are still to come would be reported.
    reportParadigmsWithoutLine(paradigms, named, errors);
    return infinitives;
}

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
        // fileLines compares this text with that of a verb line, and the two must agree exactly
        // for the refiling to apply.
        Refiling refiling{lineText(fields.at(0)), fields.at(1).trimmed(), fields.at(2).trimmed(), {}};
        if (refiling.targetRoot == u'-')
            refiling.targetRoot.clear();
        // Empty pieces are skipped, so a fourth field of commas alone gives an empty list, which
        // the check below reports.
        if (fields.size() == 4)
            refiling.binyanim = fields.at(3).trimmed().split(u',', Qt::SkipEmptyParts);
        QString error;
        if (!refiling.targetRoot.isEmpty() && rootLettersOfWord(refiling.targetRoot, &error).isEmpty())
            errors->append(where + error);
        // Binyanim beside a target root are reported because fileLines looks at the binyanim first
        // and would not move the line.
        if (fields.size() == 4 && (refiling.binyanim.isEmpty() || !refiling.targetRoot.isEmpty()))
            errors->append(where + QStringLiteral("binyanim can only be left out, with \"-\" as the root"));
        for (const QString &binyan : std::as_const(refiling.binyanim)) {
            if (!binyanNames().contains(binyan))
                errors->append(where + QStringLiteral("\"%1\" is not a binyan name").arg(binyan));
        }
        // Only a row of the wrong shape is dropped. One with a problem in its root or binyanim is
        // reported and still returned, so the list has to be read together with errors.
        refilings.append(refiling);
    }
    return refilings;
}

QList<IrregularFiling> parseIrregularTable(const QString &text, QStringList *errors)
{
    QList<IrregularFiling> filings;
    for (const auto &[line, fields] : tableRows(text)) {
        const QString where = QStringLiteral("irregular table line %1: ").arg(line);
        // A fifth field is accepted only if it reads מקור; five fields with anything else there
        // fail the check below, as three or six do.
        const bool infinitive = fields.size() == 5 && fields.at(4).trimmed() == QStringLiteral("מקור");
        if ((fields.size() != 4 && !infinitive) || fields.at(0).trimmed().isEmpty()
            || fields.at(3).trimmed().isEmpty()) {
            errors->append(
                where
                + QStringLiteral("expected <first form>\\t<root or ->\\t<binyan or ->\\t<reason>[\\tמקור]"));
            continue;
        }
        IrregularFiling filing{fields.at(0).trimmed(), fields.at(1).trimmed(), fields.at(2).trimmed(),
                               fields.at(3).trimmed(), infinitive};
        if (filing.root == u'-')
            filing.root.clear();
        if (filing.binyan == u'-')
            filing.binyan.clear();
        QString error;
        // Root and binyan are both empty where the row has "-" for each, which is how a paradigm
        // or infinitive is left out. The checks are one chain, so a row reports its first problem
        // only.
        if (filing.root.isEmpty() != filing.binyan.isEmpty())
            errors->append(where + QStringLiteral("give both a root and a binyan, or neither"));
        else if (!filing.root.isEmpty() && rootLettersOfWord(filing.root, &error).isEmpty())
            errors->append(where + error);
        else if (!filing.binyan.isEmpty() && !binyanNames().contains(filing.binyan))
            errors->append(where + QStringLiteral("\"%1\" is not a binyan name").arg(filing.binyan));
        // A row with a refused root or binyan is returned too, so that its paradigm or infinitive
        // still counts as named. takeInfinitive and fileParadigm then pass over it in silence, as
        // the problem is already reported here.
        filings.append(filing);
    }
    return filings;
}
