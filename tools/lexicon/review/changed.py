#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes the sheet on which one reader judges, blind, the look-up answers
that a change of the library changed: for every word whose answer differs
between two verb folders, the window's answer from each (the verb whose
table it shows, the binyan it credits and the translation), the words with
the same pair of answers in one row, the two answers in an order drawn with
the seed, so that the sheet does not tell which is the new one. The key,
which row shows the new answer first, goes to a file of its own, to be kept
from the reader.

    changed.py --before DIR --after DIR --seed N --out DIR --preamble FILE --key FILE
"""

import argparse
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import library  # noqa: E402
from sheets import Sheet, binyan_named  # noqa: E402

QUESTION = """\
A learner types one word into the program and clicks Generate. The program
finds the first verb that has the word among its forms and shows a
translation, the English gloss of the binyan it takes the word for, above
the conjugation table of that verb; or it says that it found no verb. Each
row gives a word (with up to two more that get the same answers, and how
many words do) and two answers the program could give, 1 and 2, each as
"the verb (its citation form), the binyan, the translation". Answer:
1. better: 1 or 2, the answer that serves the learner who typed the word
   better (the verb and binyan a reader takes the word for, the right and
   complete gloss); same if neither is better; ? where you are not sure.
2. why: a short reason."""

PASSIVES = {"פועל", "הופעל"}


def answers(verbs):
    """Each form to the window's answer: the verb first by lemma that holds
    it, and in that verb the first binyan holding it of the glossed active
    ones, the glossed passives, then those without a gloss, each by name."""
    found = {}
    for verb in sorted(verbs.values(), key=lambda v: v.lemma):
        ranked = sorted(verb.binyanim.values(),
                        key=lambda b: (2 if not b.gloss else 1 if b.name in PASSIVES else 0, b.name))
        for binyan in ranked:
            for _, _, form in binyan.forms():
                found.setdefault(form, (verb.lemma, binyan.name, binyan.gloss))
    return found


def shown(answer):
    if answer is None:
        return "no verb found"
    lemma, binyan, gloss = answer
    return "the verb {}, {}: {}".format(lemma, binyan_named(binyan), gloss or "(no translation)")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    for option in ("--before", "--after", "--seed", "--out", "--preamble", "--key"):
        parser.add_argument(option, required=True)
    args = parser.parse_args()
    before, after = answers(library.load(args.before)), answers(library.load(args.after))
    groups = {}
    for form in sorted(set(before) | set(after)):
        if before.get(form) != after.get(form):
            groups.setdefault((before.get(form), after.get(form)), []).append(form)
    draw = random.Random(args.seed)
    rows, key = [], []
    for i, ((old, new), forms) in enumerate(sorted(groups.items(), key=lambda g: g[1][0])):
        row = "changed-{:03}".format(i + 1)
        new_first = draw.random() < 0.5
        first, second = (new, old) if new_first else (old, new)
        words = " ".join(forms[:3]) + (" ({} words)".format(len(forms)) if len(forms) > 3 else "")
        rows.append((row, [words, shown(first), shown(second)]))
        key.append("{}\t{}\t{}\t{}".format(row, "1" if new_first else "2", shown(old), shown(new)))
    with open(args.preamble, encoding="utf-8") as f:
        preamble = f.read()
    os.makedirs(args.out, exist_ok=True)
    Sheet("changed-answers", "look-up answers that the mends of the library changed", QUESTION,
          ["better", "why"], ["word", "answer 1", "answer 2"], rows, copies=("A",)).write(args.out, preamble)
    with open(args.key, "w", encoding="utf-8") as f:
        f.write("# row\tthe new answer (1 or 2)\tthe old answer\tthe new answer\n" + "\n".join(key) + "\n")


if __name__ == "__main__":
    main()
