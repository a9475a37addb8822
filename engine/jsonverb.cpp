// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "jsonverb.h"

#include "vocabulary.h"

#include <QJsonArray>

namespace {

// Every member of the object, its value converted by convert. Each member is
// walked to with its value, on purpose: Qt gives a key that begins with a raw
// BOM without it, and looking the value up by that key would find nothing.
template <typename Value, typename Convert>
QMap<QString, Value> mapFromJson(const QJsonObject &object, const Vocabulary &keys, Convert convert)
{
    QMap<QString, Value> map;
    for (auto it = object.constBegin(); it != object.constEnd(); ++it)
        map.insert(sharedKey(it.key(), keys), convert(it.value()));
    return map;
}

FormMap formsFromJson(const QJsonObject &tense, const Vocabulary &keys)
{
    return mapFromJson<QString>(tense, keys, [](const QJsonValueConstRef &form) { return form.toString(); });
}

Binyan binyanFromJson(const QJsonObject &object)
{
    Binyan binyan;
    binyan.translation = object.value(translationKey.text()).toString();
    // Walked, as the binyanim and the forms are, so that a tense key that
    // begins with a raw BOM keeps its value too; where two keys are one tense
    // after that, the later one counts, as for those.
    const QJsonObject conjugation = object.value(conjugationKey.text()).toObject();
    for (auto it = conjugation.constBegin(); it != conjugation.constEnd(); ++it) {
        const QString tense = it.key();
        if (tense == presentKey.text())
            binyan.hatya.present = formsFromJson(it.value().toObject(), presentVocabulary());
        else if (tense == pastKey.text())
            binyan.hatya.past = formsFromJson(it.value().toObject(), pastVocabulary());
        else if (tense == futureKey.text())
            binyan.hatya.future = formsFromJson(it.value().toObject(), futureVocabulary());
    }
    return binyan;
}

} // namespace

Verb verbFromJsonObject(const QJsonObject &root)
{
    Verb verb;
    verb.lemma = root.value(lemmaKey.text()).toString();
    const QJsonArray letters = root.value(rootKey.text()).toArray();
    verb.root.reserve(letters.size());
    for (const QJsonValue &letter : letters)
        verb.root.append(letter.toString());
    verb.binyanim = mapFromJson<Binyan>(
        root.value(binyanimKey.text()).toObject(), binyanVocabulary(),
        [](const QJsonValueConstRef &binyan) { return binyanFromJson(binyan.toObject()); });
    return verb;
}
