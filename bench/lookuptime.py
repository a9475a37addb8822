#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Times hebrewverbs-lookup on one word against --text on a text of WORDS
words, alternating run by run, and prints both medians and their ratio.

    lookuptime.py TOOL LIBRARY WORDS RUNS

The text is made the same way each time (a fixed seed): a quarter of its
words are forms of the library, a tenth forms after a prefix, the rest the
common words of Hebrew prose that are no verb form, some with a prefix;
each kind drawn with Zipf's law, so that words repeat as in real text.
"""

import glob
import json
import os
import random
import statistics
import subprocess
import sys
import tempfile
import time

COMMON = """של את על עם לא כי אם גם זה זו זאת מה מי אבל או כל יש אין עוד רק כמו
אחרי לפני בין אל מן כן הם הן אני אתה את אנחנו אתם שלי שלו שלה שלנו שלהם
מאוד יותר פחות הרבה קצת איך למה מתי איפה כאן שם עכשיו היום אתמול מחר תמיד
אף פעם בית ספר ילד ילדה איש אישה אנשים עיר ארץ מדינה עולם שנה שנים יום ימים
לילה בוקר ערב שעה זמן דרך מקום עבודה משפחה אבא אמא חבר חברה מים לחם אוכל
מכונית רחוב חדר דלת חלון שולחן כיסא מילה שפה עברית שאלה תשובה סיפור דבר
דברים חיים מלחמה שלום ממשלה כסף עסק חנות שוק ראש יד עין לב גוף פנים ספרים
גדול קטן טוב רע חדש ישן יפה חשוב אחר ראשון שני שלישי אחד שתיים שלוש הרבה
נכון אמת אולי בטח כבר עדיין אחר כך ביחד לבד כמה הזה הזאת האלה ההוא ההיא
אותו אותה אותם לו לה להם לי לך לנו בו בה בהם ממנו ממנה עליו עליה""".split()
PREFIXES = ["ו", "ה", "ב", "ל", "מ", "ש", "כש", "וה", "וב", "ול"]
VERB_PREFIXES = ["ו", "ש", "כש", "וש", "ה"]


def library_forms(library):
    forms = set()
    for path in glob.glob(os.path.join(library, "*.json")):
        with open(path, encoding="utf-8") as f:
            verb = json.load(f)
        for binyan in verb.get("בניינים", {}).values():
            for tense in binyan.get("הטיה", {}).values():
                forms.update(v for v in tense.values() if isinstance(v, str) and v)
    return sorted(forms)


def zipf_choice(rng, items, exponent=1.1):
    weights = [1 / (rank + 1) ** exponent for rank in range(len(items))]
    return lambda: rng.choices(items, weights)[0]


def make_text(library, words):
    rng = random.Random(20270101)
    forms = library_forms(library)
    rng.shuffle(forms)
    form = zipf_choice(rng, forms[:20000])
    common = zipf_choice(rng, COMMON)
    text, line = [], []
    for _ in range(words):
        kind = rng.random()
        if kind < 0.25:
            word = form()
        elif kind < 0.35:
            word = rng.choice(VERB_PREFIXES) + form()
        elif kind < 0.8:
            word = common()
        else:
            word = rng.choice(PREFIXES) + common()
        line.append(word)
        if len(line) == 12 or rng.random() < 0.08:
            text.append(" ".join(line) + rng.choice([".", ",", "", "", ":"]))
            line = []
    text.append(" ".join(line))
    return "\n".join(text) + "\n"


def run(command):
    start = time.perf_counter()
    subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
    return (time.perf_counter() - start) * 1000


def main():
    tool, library, words, runs = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
    with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".txt", delete=False) as f:
        f.write(make_text(library, words))
        text = f.name
    try:
        distinct = len(set(open(text, encoding="utf-8").read().split()))
        one = [tool, "--verbs", library, "כתבתי"]
        whole = [tool, "--verbs", library, "--text", text]
        run(one), run(whole)  # warm the page cache
        times_one, times_text = [], []
        for _ in range(runs):
            times_one.append(run(one))
            times_text.append(run(whole))
        a, b = statistics.median(times_one), statistics.median(times_text)
        print(f"text: {words} words, {distinct} different; medians of {runs} alternating runs")
        print(f"one word: {a:.1f} ms, --text: {b:.1f} ms, ratio {b / a:.2f}")
    finally:
        os.unlink(text)


if __name__ == "__main__":
    main()
