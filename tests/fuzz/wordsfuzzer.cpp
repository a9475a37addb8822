// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target: arbitrary bytes as a line of a Hebrew text, split into
// words, each word's letters found and every reading of it looked up in a
// small library, through the same code as hebrewverbs-lookup --text.
#include "engine.h"
#include "engine/hebrewtext.h"
#include "engine/lookup.h"
#include "engine/vocabulary.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// Forms that the prefixes, the final letters and the full spellings reach.
VerbMap smallLibrary()
{
    Binyan qal;
    qal.translation = QStringLiteral("To write");
    qal.hatya.past = {{firstSingularKey.text(), QStringLiteral("כתבתי")},
                      {thirdMasculineSingularKey.text(), QStringLiteral("כתב")}};
    qal.hatya.present = {{masculineSingularKey.text(), QStringLiteral("כותב")},
                         {masculinePluralKey.text(), QStringLiteral("כותבים")}};
    qal.hatya.future = {{thirdMasculineSingularKey.text(), QStringLiteral("יכתוב")},
                        {infinitiveKey.text(), QStringLiteral("לכתוב")},
                        {imperativeMasculineSingularKey.text(), QStringLiteral("כתוב")}};
    Binyan piel;
    piel.translation = QStringLiteral("To arrange");
    // A key that is no word of the format, as a file may hold one.
    piel.hatya.past = {{firstSingularKey.text(), QStringLiteral("סידרתי")},
                       {QStringLiteral("זר"), QStringLiteral("צ'יפר")}};
    return {{QStringLiteral("כתב"), Verb{QStringLiteral("כתב"), {}, {{qalName.text(), qal}}}},
            {QStringLiteral("סידר"), Verb{QStringLiteral("סידר"), {}, {{pielName.text(), piel}}}}};
}

void require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const FormIndex index(smallLibrary());
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const QStringView word : splitWords(text)) {
        require(!word.isEmpty() && word.data() >= text.data()
                && word.data() + word.size() <= text.data() + text.size());
        const QString letters = normalisedWord(word);
        require(normalisedWord(letters) == letters);
        require(withRegularFinals(letters).size() == letters.size());
        const QList<Reading> readings = readingsOf(index, word);
        for (qsizetype i = 0; i < readings.size(); ++i) {
            const Reading &reading = readings.at(i);
            require(!reading.cells.isEmpty());
            require(reading.prefix.isEmpty() || letters.size() > reading.prefix.size());
            // Only the first exact reading is the window's answer.
            require(!reading.first || (i == 0 && reading.via == Reading::Exact));
        }
    }
    return 0;
}
