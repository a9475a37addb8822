# SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The verb library read for the review scans: each file's verb, its binyanim
and forms, as the verb files hold them (lexicon/README.md)."""

import glob
import json
import os

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
VERBS = os.path.join(REPO, "lexicon", "verbs")

BINYANIM = ["פעל", "נפעל", "פיעל", "פועל", "הפעיל", "הופעל", "התפעל"]
PRESENT = ["יחיד", "יחידה", "רבים", "רבות"]
PERSONS = ["אני", "אתה", "את", "הוא", "היא", "אנחנו", "אתם", "אתן", "הם", "הן"]
INFINITIVE = "שם הפועל"
IMPERATIVES = ["ציווי אתה", "ציווי את", "ציווי אתם", "ציווי אתן"]
# The future persons an imperative is made of, key for key.
IMPERATIVE_PERSONS = ["אתה", "את", "אתם", "אתן"]
BINYAN_IN_ENGLISH = {
    "פעל": "qal",
    "נפעל": "nif'al",
    "פיעל": "pi'el",
    "פועל": "pu'al",
    "הפעיל": "hif'il",
    "הופעל": "huf'al",
    "התפעל": "hitpa'el",
}

FINALS = str.maketrans("ךםןףץ", "כמנפצ")


def ordinary(word):
    """The word with its final letters written as ordinary ones."""
    return word.translate(FINALS)


class Binyan:
    def __init__(self, name, data):
        self.name = name
        self.gloss = data.get("תרגום", "")
        tenses = data.get("הטיה", {})
        self.present = tenses.get("הווה", {})
        self.past = tenses.get("עבר", {})
        future = tenses.get("עתיד", {})
        self.future = {k: v for k, v in future.items() if k in PERSONS}
        self.infinitive = future.get(INFINITIVE, "")
        self.imperative = {k: v for k, v in future.items() if k in IMPERATIVES}

    def key_form(self):
        """The form a binyan is known by: its past הוא form, else its future's, else its present's."""
        return self.past.get("הוא") or self.future.get("הוא") or self.present.get("יחיד", "")

    def forms(self):
        """Every (part, key, form) of the binyan; the part is הווה, עבר or עתיד, the
        infinitive and the imperatives standing in the future, as in the files."""
        for key, form in self.present.items():
            yield "הווה", key, form
        for key, form in self.past.items():
            yield "עבר", key, form
        for key, form in self.future.items():
            yield "עתיד", key, form
        if self.infinitive:
            yield "עתיד", INFINITIVE, self.infinitive
        for key, form in self.imperative.items():
            yield "עתיד", key, form

    def summary(self):
        """Past הוא, present יחיד, future הוא and the infinitive, '-' for one it lacks."""
        return "{} / {} / {} / {}".format(
            self.past.get("הוא", "-"),
            self.present.get("יחיד", "-"),
            self.future.get("הוא", "-"),
            self.infinitive or "-",
        )


class Verb:
    def __init__(self, file_name, data):
        self.file = file_name
        self.lemma = data["פעל"]
        self.root = "".join(data["שורש"])
        self.binyanim = {name: Binyan(name, b) for name, b in data["בניינים"].items()}

    def binyan(self, name):
        return self.binyanim.get(name)


def load(folder=VERBS):
    """Every verb of the folder by file name, in name order."""
    verbs = {}
    for path in sorted(glob.glob(os.path.join(folder, "*.json"))):
        with open(path, encoding="utf-8") as f:
            verbs[os.path.basename(path)] = Verb(os.path.basename(path), json.load(f))
    return verbs


def forms_index(verbs):
    """Each form to the (file, binyan, part, key) slots that hold it."""
    index = {}
    for verb in verbs.values():
        for binyan in verb.binyanim.values():
            for part, key, form in binyan.forms():
                index.setdefault(form, []).append((verb.file, binyan.name, part, key))
    return index
