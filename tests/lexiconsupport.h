// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Helpers for the tests of the verb library generated from hspell's lexicon.

#ifndef LEXICONSUPPORT_H
#define LEXICONSUPPORT_H

#include "engine.h"
#include "lexicon.h"

#include <algorithm>

// A verb file read back into the converter's own record: binyanim in the
// given order (those not named are dropped), tenses and keys in the files'
// order. Writing it with verbFileJson must give the file's bytes again.
inline LexiconVerb lexiconVerbOf(const Verb &verb, const QString &fileName,
                                 const QStringList &order = binyanNames())
{
    LexiconVerb result;
    result.lemma = verb.lemma;
    result.root = verb.root;
    result.fileName = fileName;
    for (const QString &name : order) {
        if (!verb.binyanim.contains(name))
            continue;
        const Binyan binyan = verb.binyanim.value(name);
        LexiconBinyan converted;
        converted.name = name;
        converted.translation = binyan.translation;
        for (int t = 0; t < tenseCount; ++t) {
            // The future's map also holds the infinitive and the imperative.
            const Tense tense = Tense(t);
            const FormMap &forms = tense == Present ? binyan.hatya.present
                                   : tense == Past  ? binyan.hatya.past
                                                    : binyan.hatya.future;
            const QStringList &keys = tenseKeys(tense);
            if (std::none_of(keys.cbegin(), keys.cend(),
                             [&forms](const QString &key) { return forms.contains(key); }))
                continue;
            for (const QString &key : keys)
                converted.tenses[t].forms.append(forms.value(key));
        }
        result.binyanim.append(converted);
    }
    return result;
}

#endif // LEXICONSUPPORT_H
