// Helpers for the tests of the verb library generated from hspell's lexicon.

#ifndef LEXICONSUPPORT_H
#define LEXICONSUPPORT_H

#include "engine.h"
#include "lexicon.h"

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
        const FormMap maps[tenseCount] = {binyan.hatya.present, binyan.hatya.past, binyan.hatya.future};
        for (int t = 0; t < tenseCount; ++t) {
            if (maps[t].isEmpty())
                continue;
            for (const QString &key : tenseKeys(Tense(t)))
                converted.tenses[t].forms.append(maps[t].value(key));
        }
        result.binyanim.append(converted);
    }
    return result;
}

#endif // LEXICONSUPPORT_H
