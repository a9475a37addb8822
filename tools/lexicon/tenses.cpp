// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The parts of a binyan's conjugation as a verb file holds them: the object
// each stands in, and its keys.
#include "lexicon.h"

QString tenseKey(Tense tense)
{
    switch (tense) {
    case Present:
        return presentKey.text();
    case Past:
        return pastKey.text();
    case Future:
    case Infinitive:
    case Imperative:
        return futureKey.text();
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
