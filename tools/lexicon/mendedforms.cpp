// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Mended forms: the slots that two readers, each on their own, filled
// otherwise than the generator, set as they gave them; and their table.
#include "lexiconstages.h"

#include <QSet>

namespace {

// The part and key of a slot named as a verb file names it: the tense's
// object, then the key ("עבר אני", "עתיד ציווי אתה"); false if it names none.
bool slotOfName(const QString &name, Tense *tense, QString *key)
{
    // Only the first space splits the name, because a key may hold one itself: "עתיד ציווי אתה"
    // gives the object עתיד and the key "ציווי אתה". Without a space, indexOf returns -1, left(-1)
    // keeps the whole name as the object, and the key is empty.
    const qsizetype space = name.indexOf(u' ');
    const QString object = name.left(space);
    *key = space > 0 ? name.mid(space + 1) : QString();
    for (int t = 0; t < tenseCount; ++t) {
        // The object alone does not settle the part, since an imperative is named under עתיד just
        // like a future; the key must belong to the same part. On false, key has been overwritten
        // all the same, so the outputs count only on true.
        if (tenseKey(Tense(t)) == object && tenseKeys(Tense(t)).contains(*key)) {
            *tense = Tense(t);
            return true;
        }
    }
    return false;
}

QString slotName(const MendedForm &mended)
{
    return tenseKey(mended.tense) + u' ' + mended.key;
}

// The binyan the line mends, or nullptr with the problem in error.
LexiconBinyan *binyanOfLine(const MendedForm &mended, const QHash<QString, LexiconVerb *> &byLemma,
                            QString *error)
{
    LexiconVerb *verb = byLemma.value(mended.lemma);
    if (!verb) {
        *error = QStringLiteral("no verb has the lemma %1").arg(mended.lemma);
        return nullptr;
    }
    for (LexiconBinyan &binyan : verb->binyanim) {
        if (binyan.name != mended.binyan)
            continue;
        // A mended form replaces a slot in a part the binyan already has and cannot add a part, so
        // such a line is refused here, before useMendedForms indexes the part's forms.
        if (!binyan.has(mended.tense)) {
            *error =
                QStringLiteral("the %1 of %2 has no %3").arg(mended.binyan, mended.lemma, slotName(mended));
            return nullptr;
        }
        return &binyan;
    }
    *error = QStringLiteral("%1 has no %2").arg(mended.lemma, mended.binyan);
    return nullptr;
}

} // namespace

void useMendedForms(Lexicon &lexicon, const QList<MendedForm> &mendedForms, QStringList *errors)
{
    // The map points into lexicon.verbs, so that list must not grow or shrink while the map is in
    // use.
    QHash<QString, LexiconVerb *> byLemma;
    for (LexiconVerb &verb : lexicon.verbs)
        byLemma.insert(verb.lemma, &verb);
    for (const MendedForm &mended : mendedForms) {
        const QString where = QStringLiteral("mended form line %1: ").arg(mended.line);
        QString error;
        LexiconBinyan *binyan = binyanOfLine(mended, byLemma, &error);
        if (!binyan) {
            errors->append(where + error);
            continue;
        }
        LexiconTense &part = binyan->tenses[mended.tense];
        // A reference into the lexicon, so the assignment below changes it in place. The key must
        // be one of tenseKeys for this tense, as slotOfName makes sure; for another, indexOf would
        // give -1.
        QString &form = part.forms[tenseKeys(mended.tense).indexOf(mended.key)];
        // A line that would change nothing is an error and is not counted as mended. That includes
        // a "-" for a slot already empty, which the message words as "no form".
        if (form == mended.form) {
            errors->append(where
                           + QStringLiteral("the %1 of %2 already has %3 in %4")
                                 .arg(mended.binyan, mended.lemma,
                                      mended.form.isEmpty() ? QStringLiteral("no form") : mended.form,
                                      slotName(mended)));
            continue;
        }
        form = mended.form;
        ++lexicon.figures.formsMended;
        // When the last form of a part is cleared, the whole part is reset, so no list of empty
        // strings stays behind. The reference form points into the replaced list and must not be
        // used after this.
        if (formsIn(part) == 0)
            part = LexiconTense();
    }
}

QList<MendedForm> parseMendedForms(const QString &text, QStringList *errors)
{
    QList<MendedForm> mendedForms;
    QHash<QString, int> lineOfSlot; // lemma, binyan and slot, tab-joined
    for (const auto &[line, fields] : tableRows(text)) {
        const QString where = QStringLiteral("mended form line %1: ").arg(line);
        if (fields.size() != 6 || fields.at(5).trimmed().isEmpty()) {
            errors->append(
                where
                + QStringLiteral("expected <lemma>\\t<binyan>\\t<slot>\\t<reader A's form>\\t<reader "
                                 "B's>\\t<reason>"));
            continue;
        }
        MendedForm mended{line, fields.at(0), fields.at(1), Past, {}, fields.at(3), fields.at(5).trimmed()};
        if (mended.form == u'-')
            mended.form.clear();
        const QString key = fields.mid(0, 3).join(u'\t');
        // The checks are one chain, so a row reports its first problem only and is returned only
        // if it passes them all. slotOfName has to come before the check for a missing form, which
        // needs the tense it sets.
        if (!binyanNames().contains(mended.binyan))
            errors->append(where + QStringLiteral("\"%1\" is not a binyan name").arg(mended.binyan));
        else if (!slotOfName(fields.at(2), &mended.tense, &mended.key))
            errors->append(where + QStringLiteral("\"%1\" is not a slot of a verb file").arg(fields.at(2)));
        else if (fields.at(4) != fields.at(3))
            errors->append(where
                           + QStringLiteral("the readers give two forms; only a slot both fill alike is "
                                            "listed"));
        else if (mended.form.isEmpty() && mended.tense != Infinitive && mended.tense != Imperative)
            errors->append(where
                           + QStringLiteral("a tense keeps all its forms; only an infinitive or imperative "
                                            "is left out"));
        else if (lineOfSlot.contains(key))
            errors->append(where
                           + QStringLiteral("%1 of the %2 of %3 is listed again (first on line %4)")
                                 .arg(fields.at(2), mended.binyan, mended.lemma)
                                 .arg(lineOfSlot.value(key)));
        else
            mendedForms.append(mended);
        // The slot's first line is kept even if a check rejected it, so a later row for the same
        // slot counts as a repetition.
        if (!lineOfSlot.contains(key))
            lineOfSlot.insert(key, line);
    }
    return mendedForms;
}
