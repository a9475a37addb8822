#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes the sheet of a random audit of the library for one reader, audit-A.txt
and the name of its answer file, audit-A.answers.tsv: tense cells (present,
past and future persons), infinitives and imperatives, and glosses, each
drawn at random with the seed given, every cell and binyan of the library
equally likely.

    audit.py --seed N --out DIR --preamble FILE [--cells 300] [--moods 80] [--glosses 120]
"""

import argparse
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import library  # noqa: E402
from library import INFINITIVE, IMPERATIVES  # noqa: E402
from sheets import Sheet, binyan_named, gloss_shown  # noqa: E402

QUESTION = """\
Each row shows one thing the library tells a learner, drawn at random.
A cell row gives a verb (its citation form), a binyan with its gloss, a cell
of its conjugation (the tense and person, the infinitive, or an imperative)
and the form the library writes there. A gloss row gives a binyan by its
past הוא / present יחיד / future הוא / infinitive forms and the English gloss
the library shows for it. Answer:
1. verdict: right, or wrong, or ? where you are not sure. A form is right if
   it is the form of that cell in today's Hebrew, spelled as below (a
   literary form where the verb itself is literary is right); a gloss is
   right if it gives the binyan's sense (a gloss lacking a common sense, or
   an empty gloss where the binyan has a sense you are sure of, is wrong).
2. correction: for wrong, the right form or gloss; else -."""

PARTS = {"הווה": "present", "עבר": "past", "עתיד": "future"}


def cell_name(part, key):
    if key == INFINITIVE:
        return "infinitive"
    if key in IMPERATIVES:
        return "imperative " + key.split()[1]
    return "{} {}".format(PARTS[part], key)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--seed", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--preamble", required=True)
    parser.add_argument("--cells", type=int, default=300)
    parser.add_argument("--moods", type=int, default=80)
    parser.add_argument("--glosses", type=int, default=120)
    parser.add_argument("--verbs", default=library.VERBS)
    args = parser.parse_args()
    verbs = library.load(args.verbs)
    cells, moods, binyanim = [], [], []
    for verb in verbs.values():
        for binyan in verb.binyanim.values():
            binyanim.append((verb, binyan))
            for part, key, form in binyan.forms():
                (moods if key == INFINITIVE or key in IMPERATIVES else cells).append((verb, binyan, part, key, form))
    draw = random.Random(args.seed)
    rows = []
    for kind, chosen in (("cell", draw.sample(cells, args.cells)), ("mood", draw.sample(moods, args.moods))):
        for i, (verb, binyan, part, key, form) in enumerate(chosen):
            rows.append(("{}-{:03}".format(kind, i + 1),
                         [verb.lemma, "{}: {}".format(binyan_named(binyan.name), gloss_shown(binyan)),
                          cell_name(part, key), form]))
    for i, (verb, binyan) in enumerate(draw.sample(binyanim, args.glosses)):
        rows.append(("gloss-{:03}".format(i + 1),
                     [verb.lemma, binyan_named(binyan.name), binyan.summary(), gloss_shown(binyan)]))
    with open(args.preamble, encoding="utf-8") as f:
        preamble = f.read()
    os.makedirs(args.out, exist_ok=True)
    Sheet("audit", "a random audit of the library (seed {})".format(args.seed), QUESTION,
          ["verdict", "correction"], ["verb", "binyan", "cell (or forms)", "form (or gloss)"], rows,
          copies=("A",)).write(args.out, preamble)


if __name__ == "__main__":
    main()
