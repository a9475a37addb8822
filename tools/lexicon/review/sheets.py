#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes the reading sheets of the library's review: for each question, two
copies (A and B) for two readers who work alone, each with its rows in an
order of its own and the name of the answer file its reader writes. A sheet
asks for the forms or the gloss and shows the library's own answer only where
that answer is what is judged (a gloss, a pair of files).

    sheets.py --out DIR --preamble FILE --frequent-words FILE [SHEET...]

FILE of --preamble is put at the top of every sheet (the rules the readers
work under); --frequent-words is the list frequentwords.sh prints. The round-2
sheet (shared-forms) asks about spellings that round 1's answers decide, and
is given to readers only once those are in.
"""

import argparse
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import library  # noqa: E402
import scans  # noqa: E402
from library import BINYAN_IN_ENGLISH  # noqa: E402

SPELLING = """\
Spelling. Write every form without vowel points, in the full spelling (כתיב
מלא) of the Academy of the Hebrew Language as it stood before its 2017
revision, which the library uses throughout: a vowel i or o or u written with
י or ו as the Academy's rules say (דיבר, יכתוב, כתוב, סיפרתי, תכתובנה), a
consonantal ו or י in the middle of a word doubled (צייר, התכוונתי,
להיוולד), final letters at the end. The feminine plural of the future and of
the imperative ends in -נה (תכתובנה, כתובנה), the normative form, even where
the spoken language uses the masculine. Write a form with its letters only:
no prefix (ו, ש, ה) and no object suffix."""

ANSWERS = """\
Your answers. Write them into the file {answers}, and into no other file: one
line for each row of the table below, in any order, the fields separated by
one TAB character:

    {columns}

Write - in a field where the form or sense does not exist or is not in use in
today's Hebrew, and ? where you are not sure (say why in the note). A ? is a
good answer; a guess is not. The note may stay empty. Start the file with no
heading; lines starting with # are ignored."""


def row_id(verb):
    """A row's name for a verb: its file name without .json (KVN-2)."""
    return verb.file[: -len(".json")]


def binyan_named(name):
    return "{} ({})".format(name, BINYAN_IN_ENGLISH[name])


def gloss_shown(binyan):
    return binyan.gloss or "(no gloss)"


def other_binyanim(verb, but):
    """The verb's other binyanim, each by its form and gloss, for context."""
    return "; ".join(
        "{} {}: {}".format(name, b.key_form(), gloss_shown(b)) for name, b in verb.binyanim.items() if name != but
    ) or "-"


class Sheet:
    def __init__(self, name, title, question, columns, header, rows, round_=1, copies=("A", "B")):
        self.name = name
        self.title = title
        self.question = question
        self.columns = columns  # the answer fields after the row id
        self.header = header  # the table's columns after the row id
        self.rows = rows  # (id, [fields])
        self.round = round_
        self.copies = copies

    def write(self, out, preamble):
        for copy in self.copies:
            rows = list(self.rows)
            random.Random("{}-{}".format(self.name, copy)).shuffle(rows)
            answers = os.path.join(out, "{}-{}.answers.tsv".format(self.name, copy))
            columns = "\t".join(["row"] + self.columns + ["note"])
            text = [
                "# Reading sheet {}, copy {}: {}".format(self.name, copy, self.title),
                "",
                preamble.rstrip(),
                "",
                "## The question",
                "",
                self.question.rstrip(),
                "",
                SPELLING,
                "",
                ANSWERS.format(answers=answers, columns=columns),
                "",
                "## The rows ({})".format(len(rows)),
                "",
                "\t".join(["row"] + self.header),
            ]
            text += ["\t".join([row_id] + fields) for row_id, fields in rows]
            path = os.path.join(out, "{}-{}.txt".format(self.name, copy))
            with open(path, "w", encoding="utf-8") as f:
                f.write("\n".join(text) + "\n")
            print("{} (round {}, {} rows)".format(path, self.round, len(rows)))


def first_yod_qal_sheet(verbs):
    rows = []
    for verb in verbs.values():
        qal = verb.binyan("פעל")
        if verb.root.startswith("י") and qal and qal.past.get("הוא"):
            rows.append((row_id(verb), [qal.past["הוא"], qal.present.get("יחיד", "-"), gloss_shown(qal)]))
    return Sheet(
        "first-yod-qal",
        "the future, infinitive and imperatives of qal verbs whose root begins with י",
        """\
Each row is the qal (pa'al) of a verb whose root begins with י, given by its
past הוא form and its present יחיד form, with an English gloss that tells
which verb is meant. For each, write the forms of today's Hebrew: the future
הוא and אתה forms, the infinitive with ל, and the four imperatives (to אתה,
את, אתם, אתן). Where an imperative is not in use at all, write -; where
only a literary or biblical one exists, write it and say so in the note.""",
        ["future הוא", "future אתה", "infinitive", "imperative אתה", "imperative את", "imperative אתם",
         "imperative אתן"],
        ["past הוא", "present יחיד", "gloss"],
        rows,
    )


def nifal_first_yod_sheet(verbs):
    rows = []
    for verb in verbs.values():
        nifal = verb.binyan("נפעל")
        if verb.root.startswith("י") and nifal and nifal.past.get("הוא", "").startswith("נו"):
            rows.append((row_id(verb), [nifal.past["הוא"], nifal.present.get("יחיד", "-"), gloss_shown(nifal)]))
    return Sheet(
        "nifal-first-yod",
        "the future and infinitive of nif'al verbs whose root begins with י",
        """\
Each row is a nif'al verb whose root begins with י (as נולד, "was born"),
given by its past הוא and present יחיד forms and an English gloss. For each,
write its future הוא and אני forms, its infinitive with ל, and its
imperative to אתה, as today's Hebrew has them.""",
        ["future הוא", "future אני", "infinitive", "imperative אתה"],
        ["past הוא", "present יחיד", "gloss"],
        rows,
    )


def piel_of_hi_sheet(verbs):
    keys = (
        ["past " + p for p in library.PERSONS]
        + ["present " + p for p in library.PRESENT]
        + ["future " + p for p in library.PERSONS]
        + ["infinitive"]
        + ["imperative " + p for p in library.IMPERATIVE_PERSONS]
    )
    rows = [("HYE-piel-" + str(i + 1).zfill(2), [key]) for i, key in enumerate(keys)]
    return Sheet(
        "piel-of-hi",
        "the pi'el of חי, \"to keep alive\"",
        """\
The verb is the pi'el of the root of חי ("to live"), pointed חִיָּה in its
past הוא form, meaning "to keep alive, let live, sustain". Each row names one
cell of its conjugation. Write the form of that cell. Write only the pi'el:
where it is spelled like a form of the qal (חי) or the hif'il (החיה), write
it all the same.""",
        ["form"],
        ["cell"],
        rows,
    )


def o_future_sheet(verbs):
    members = {line.split()[0] for line in scans.scan_imperative_against_future(verbs)}
    # Qal verbs of the same shape whose forms nobody doubts, so that an answer
    # can be told from a slip.
    controls = ["KTB.json", "TPS.json", "LHC.json", "DHS.json", "GRP.json"]
    rows = []
    for name in sorted(members) + [c for c in controls if c in verbs]:
        qal = verbs[name].binyan("פעל")
        rows.append((row_id(verbs[name]), [qal.past.get("הוא", "-"), qal.present.get("יחיד", "-"), gloss_shown(qal)]))
    return Sheet(
        "qal-future-imperative",
        "the future and the imperative of some qal verbs",
        """\
Each row is the qal (pa'al) of a verb, given by its past הוא and present
יחיד forms and an English gloss. For each, write its future הוא and אתן
forms and its imperatives to אתה and to אתן, as today's Hebrew has them.""",
        ["future הוא", "future אתן", "imperative אתה", "imperative אתן"],
        ["past הוא", "present יחיד", "gloss"],
        rows,
    )


def nifal_infinitive_sheet(verbs):
    rows = []
    controls = {"א": 3, "ח": 3, "ע": 3}
    for verb in verbs.values():
        nifal = verb.binyan("נפעל")
        if not nifal or not nifal.past.get("הוא") or not nifal.infinitive:
            continue
        first = verb.root[0]
        if first == "ה" or controls.get(first, 0) > 0:
            if first != "ה":
                controls[first] -= 1
            rows.append((row_id(verb), [nifal.past["הוא"], nifal.present.get("יחיד", "-"),
                                     nifal.future.get("הוא", "-"), gloss_shown(nifal)]))
    return Sheet(
        "nifal-infinitive",
        "the infinitive of some nif'al verbs",
        """\
Each row is a nif'al verb, given by its past הוא, present יחיד and future
הוא forms and an English gloss. Write its infinitive with ל as it is printed
and taught today (in newspapers, books, textbooks). If a second spelling of
the infinitive is also in ordinary print, write it in the second field, else
-.""",
        ["infinitive in print", "second spelling in print"],
        ["past הוא", "present יחיד", "future הוא", "gloss"],
        rows,
    )


def pairs_sheet(verbs):
    rows = []
    for first, others in scans.pairs_of_files(verbs):
        for other in others:
            shared = [n for n in library.BINYANIM if first.binyan(n) and other.binyan(n)]
            sides = [first, other]
            random.Random(first.file).shuffle(sides)

            def side(verb):
                return " | ".join(
                    "{}: {} [{}]".format(n, verb.binyan(n).summary(), gloss_shown(verb.binyan(n))) for n in shared
                )

            def rest(verb):
                return "; ".join(
                    "{} {}".format(n, b.key_form()) for n, b in verb.binyanim.items() if n not in shared
                ) or "-"

            rows.append((row_id(first), [", ".join(binyan_named(n) for n in shared),
                                                           side(sides[0]), rest(sides[0]),
                                                           side(sides[1]), rest(sides[1])]))
    return Sheet(
        "pairs",
        "two paradigms of one binyan and one root",
        """\
For each row, the library has two paradigms of the same binyan (or
binyanim) of the same root letters, X and Y, in two entries. Each is shown
by its past הוא / present יחיד / future הוא / infinitive forms and its
current English gloss in [ ], with the other binyanim that stand beside it
in its entry. Answer:
1. kind: S if X and Y are one verb in two spellings or paradigms (as
   הידפק / התדפק), D if they are two different verbs (different senses).
2. usual: for S, which of the two is the one in ordinary modern use: X, Y,
   or both (both equally in use); for D, write -.
3. gloss X, gloss Y: the current gloss of each if it is right (write ok),
   else the gloss it should have. For the paradigm that is not the usual
   one of an S pair, the gloss will name it as a variant of the other; you
   need only give its sense.""",
        ["kind (S/D)", "usual (X/Y/both/-)", "gloss X", "gloss Y"],
        ["binyan", "X", "beside X", "Y", "beside Y"],
        rows,
    )


def candidate_words(verbs, wordlist):
    """Words of hspell's noun and adjective list shaped as a nif'al, pu'al or
    huf'al present of a root of the library whose verbs lack that binyan:
    (word, root letters, binyan)."""
    binyanim_of_root = {}
    for verb in verbs.values():
        binyanim_of_root.setdefault(library.ordinary(verb.root), set()).update(verb.binyanim)
    found = []
    with open(wordlist, encoding="iso-8859-8") as f:
        for line in f:
            fields = line.split("#")[0].split()
            if len(fields) < 2:
                continue
            word, options = fields[0], fields[1]
            plain = library.ordinary(word)
            noun = not options.startswith("ת")
            if noun and plain[-1] in "הת":
                continue  # nouns of other patterns (נחלה, נסיעת)
            shapes = []
            if plain.startswith("ני") and len(plain) == 4:
                shapes.append(("נ" + plain[2:], "נפעל"))  # ניכר of נכר
            if plain.startswith("נ") and len(plain) == 4:
                shapes.append((plain[1:], "נפעל"))
            if plain.startswith("מו") and len(plain) == 5:
                shapes.append((plain[2:], "הופעל"))
            if plain.startswith("מ") and len(plain) == 5 and plain[2] == "ו":
                shapes.append((plain[1] + plain[3:], "פועל"))
            for root, binyan in shapes:
                if root in binyanim_of_root and binyan not in binyanim_of_root[root]:
                    found.append((word, root, binyan))
    return found


def missing_binyan_sheet(verbs, wordlist, asked):
    by_root = {}
    for verb in verbs.values():
        by_root.setdefault(library.ordinary(verb.root), []).append(verb)
    rows, seen = [], set()
    for word, root, binyan in [(w, library.ordinary(r), b) for w, r, b in asked] + candidate_words(verbs, wordlist):
        if (root, binyan) in seen:
            continue
        seen.add((root, binyan))
        present = "; ".join(
            "{} {}".format(n, b.key_form()) for v in by_root[root] for n, b in v.binyanim.items()
        )
        shown = by_root[root][0].root  # with its final letter
        rows.append(("{}-{}".format(shown, BINYAN_IN_ENGLISH[binyan]), [shown, binyan_named(binyan), word, present]))
    return Sheet(
        "missing-binyanim",
        "binyanim that the library may lack",
        """\
Each row names a root (its letters), a binyan that the library does not
have for it, a word (a noun or adjective of that shape, or - where none is
known), and the binyanim the library does have for the root. The question
is whether today's Hebrew has a verb in that binyan, used as a verb in
ordinary speech or print (in its past or future, or its present with a
verbal sense), and not only as an adjective or noun. Answer:
1. in use: yes, no, or ?.
2. for yes: its past הוא, present יחיד and future הוא forms and its
   infinitive with ל (- for a form not in use), and an English gloss in
   the style "To be evident, be noticeable".
3. reason: for yes, a short phrase telling where it is used (a common
   collocation, or the kind of text), for instance ניכר ש... .""",
        ["in use", "past הוא", "present יחיד", "future הוא", "infinitive", "gloss", "reason"],
        ["root", "binyan", "word", "the library's binyanim of the root"],
        rows,
    )


def gloss_rows(verbs, wanted):
    rows = []
    for file_name, binyan_name in wanted:
        verb = verbs[file_name]
        binyan = verb.binyan(binyan_name)
        rows.append(("{}-{}".format(row_id(verb), BINYAN_IN_ENGLISH[binyan_name]),
                     [binyan_named(binyan_name), binyan.summary(), gloss_shown(binyan),
                      other_binyanim(verb, binyan_name)]))
    return rows


GLOSS_QUESTION = """\
Each row is one binyan of a verb, shown by its past הוא / present יחיד /
future הוא / infinitive forms (- for one it lacks), with its current English
gloss and the other binyanim of the same verb with theirs. A learner who
types a form of the binyan sees its gloss. Answer:
1. verdict: ok if the gloss is right and gives the senses a learner meets
   in today's Hebrew; wrong if it gives a sense the binyan does not have;
   missing if it lacks a common sense; none if it has no gloss and deserves
   one; - if it has no gloss and needs none (no sense you are sure of).
2. gloss: for wrong, missing or none, the gloss as it should read, in the
   style of the others ("To write", "To be written"; "(literary)",
   "(biblical)", "(slang)" where the register matters; senses separated by
   commas); else -."""

# The binyanim whose gloss a report questioned, by file and binyan.
NAMED_GLOSSES = [
    ("GBE.json", "פעל"), ("HWQ.json", "פעל"), ("HWQ.json", "פיעל"), ("QCC.json", "פעל"),
    ("ORK.json", "פעל"), ("DBB.json", "פיעל"), ("QPH.json", "פעל"), ("MON.json", "נפעל"),
    ("VDE.json", "פיעל"), ("NWL.json", "פעל"), ("MSK.json", "נפעל"), ("MSK.json", "פיעל"),
]


def named_gloss_sheet(verbs):
    return Sheet("glosses-named", "the glosses of some binyanim", GLOSS_QUESTION, ["verdict", "gloss"],
                 ["binyan", "forms", "gloss", "the verb's other binyanim"], gloss_rows(verbs, NAMED_GLOSSES))


def commonest_verbs(verbs, frequent_words, count=300):
    """The verbs with the most different forms in the frequent-word list,
    ties by file name."""
    with open(frequent_words, encoding="utf-8") as f:
        words = {line.strip() for line in f}
    scored = []
    for verb in verbs.values():
        forms = {form for b in verb.binyanim.values() for _, _, form in b.forms()}
        scored.append((-len(forms & words), verb.file))
    return [name for _, name in sorted(scored)[:count]]


def common_gloss_sheets(verbs, frequent_words, parts=3):
    common = commonest_verbs(verbs, frequent_words)
    size = (len(common) + parts - 1) // parts
    sheets = []
    for part in range(parts):
        chosen = common[part * size:(part + 1) * size]
        wanted = [(name, b) for name in chosen for b in verbs[name].binyanim]
        sheets.append(Sheet("glosses-common-{}".format(part + 1),
                            "the glosses of common verbs ({} of 3)".format(part + 1), GLOSS_QUESTION,
                            ["verdict", "gloss"], ["binyan", "forms", "gloss", "the verb's other binyanim"],
                            gloss_rows(verbs, wanted)))
    return sheets


def shared_forms_sheet(verbs):
    """Round 2: the bare words that round 1's spellings would make two
    binyanim of one verb share, if the readers give them."""
    rows = []
    for verb, qal in scans.first_yod_qals(verbs):
        for key in library.IMPERATIVES:
            form = scans.imperative_of_future(qal, key)
            for name, other in verb.binyanim.items():
                if name != "פעל" and form and form in other.imperative.values():
                    rows.append(("{}-{}".format(row_id(verb), form),
                                 [form, "qal {}: {}".format(qal.key_form(), gloss_shown(qal)),
                                  "{} {}: {}".format(BINYAN_IN_ENGLISH[name], other.key_form(), gloss_shown(other))]))
    hi = verbs["HYE.json"]
    qal, hifil = hi.binyan("פעל"), hi.binyan("הפעיל")
    piel = "pi'el חייה: To keep alive, let live"
    shared = ["חייתי", "חיית", "חיינו", "חייתם", "חייתן", "חיו", "לחיות", "חיי", "חיינה", "תחיי", "תחיו", "יחיו",
              "תחיינה", "מחיים", "מחיות"]
    for form in shared:
        others = ["qal חי: " + gloss_shown(qal), piel]
        if any(form == f for _, _, f in hifil.forms()):
            others.append("hif'il החיה: " + gloss_shown(hifil))
        rows.append(("HYE-" + form, [form, " / ".join(others), "-"]))
    return Sheet(
        "shared-forms",
        "bare words that two binyanim of one verb spell alike",
        """\
Each word is spelled alike in two (or three) binyanim of one verb, given
with their glosses. For the word alone, without context, which reading do
you take first? Answer with the binyan (qal, nif'al, pi'el, hif'il,
hitpa'el), or none where no reading clearly comes first, and a short
reason.""",
        ["first reading", "reason"],
        ["word", "reading 1 / reading 2", "reading 3"],
        rows,
        round_=2,
    )


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", required=True)
    parser.add_argument("--preamble", required=True)
    parser.add_argument("--frequent-words", required=True)
    parser.add_argument("--wordlist", required=True, help="hspell's wolig.dat (ISO-8859-8)")
    parser.add_argument("--verbs", default=library.VERBS)
    parser.add_argument("sheets", nargs="*")
    args = parser.parse_args()
    verbs = library.load(args.verbs)
    with open(args.preamble, encoding="utf-8") as f:
        preamble = f.read()
    asked = [("-", "נכר", "נפעל"), ("-", "פצח", "נפעל")]  # the nif'alim ניכר and נפצח
    sheets = [
        first_yod_qal_sheet(verbs),
        nifal_first_yod_sheet(verbs),
        piel_of_hi_sheet(verbs),
        o_future_sheet(verbs),
        nifal_infinitive_sheet(verbs),
        pairs_sheet(verbs),
        missing_binyan_sheet(verbs, args.wordlist, asked),
        named_gloss_sheet(verbs),
        *common_gloss_sheets(verbs, args.frequent_words),
        shared_forms_sheet(verbs),
    ]
    os.makedirs(args.out, exist_ok=True)
    for sheet in sheets:
        if not args.sheets or sheet.name in args.sheets:
            sheet.write(args.out, preamble)


if __name__ == "__main__":
    main()
