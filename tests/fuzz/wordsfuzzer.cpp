// libFuzzer target: arbitrary bytes as a line of a Hebrew text, split into
// words, each word's letters found and every reading of it looked up in a
// small library, through the same code as hebrewverbs-lookup --text.
#include "engine.h"
#include "engine/hebrewtext.h"
#include "engine/lookup.h"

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
    qal.hatya.past = {{QStringLiteral("אני"), QStringLiteral("כתבתי")},
                      {QStringLiteral("הוא"), QStringLiteral("כתב")}};
    qal.hatya.present = {{QStringLiteral("יחיד"), QStringLiteral("כותב")},
                         {QStringLiteral("רבים"), QStringLiteral("כותבים")}};
    qal.hatya.future = {{QStringLiteral("הוא"), QStringLiteral("יכתוב")},
                        {QStringLiteral("שם הפועל"), QStringLiteral("לכתוב")},
                        {QStringLiteral("ציווי אתה"), QStringLiteral("כתוב")}};
    Binyan piel;
    piel.translation = QStringLiteral("To arrange");
    piel.hatya.past = {{QStringLiteral("אני"), QStringLiteral("סידרתי")},
                       {QStringLiteral("זר"), QStringLiteral("צ'יפר")}};
    return {{QStringLiteral("כתב"), Verb{QStringLiteral("כתב"), {}, {{QStringLiteral("פעל"), qal}}}},
            {QStringLiteral("סידר"), Verb{QStringLiteral("סידר"), {}, {{QStringLiteral("פיעל"), piel}}}}};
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
