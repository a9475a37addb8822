#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The scans of the library for the fault classes of its review: each finds
every member of one class over the whole library, so that lexicon/README.md
can give the counts before and after a mend, and the reading sheets
(sheets.py) can list the members for the readers.

    scans.py                 every class: its count and its members
    scans.py CLASS...        only these (first-yod-imperative, ...)
    scans.py --verbs DIR     another library folder (default lexicon/verbs)
"""

import argparse
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import library  # noqa: E402
from library import IMPERATIVE_PERSONS, IMPERATIVES  # noqa: E402

# An o written without points: a ו before the last letter; a doubled וו is a
# consonant (יגווע).
ENDS_IN_O = re.compile(r"(?<!ו)ו.$")
FEMININE_PLURAL_WITH_O = re.compile(r"(?<!ו)ו.?נה$")


def first_yod_qals(verbs):
    """The qal binyanim of roots with a first י whose future keeps it (ייבש, יירא)."""
    for verb in verbs.values():
        qal = verb.binyan("פעל")
        if verb.root.startswith("י") and qal and qal.future.get("הוא", "").startswith("יי"):
            yield verb, qal


def imperative_of_future(binyan, key):
    """The imperative as the future's second person without its ת (תיבשי: יבשי)."""
    person = binyan.future.get(IMPERATIVE_PERSONS[IMPERATIVES.index(key)], "")
    return person[1:] if person.startswith("ת") else ""


def scan_first_yod_imperative(verbs):
    """Qal imperatives of first-yod verbs whose future keeps the yod, where an
    imperative is not the future's second person without its ת."""
    members = []
    for verb, qal in first_yod_qals(verbs):
        wrong = [
            "{} {} (future: {})".format(key, form, imperative_of_future(qal, key))
            for key, form in qal.imperative.items()
            if form != imperative_of_future(qal, key)
        ]
        if wrong:
            members.append("{} {}: future {}; {}".format(verb.file, qal.key_form(), qal.future["הוא"], "; ".join(wrong)))
    return members


def scan_nifal_first_yod(verbs):
    """Nif'al binyanim of first-yod roots (נולד) whose future does not begin with
    ייוו (ייוולד) or whose infinitive does not begin with להיוו (להיוולד)."""
    members = []
    for verb in verbs.values():
        nifal = verb.binyan("נפעל")
        if not verb.root.startswith("י") or not nifal or not nifal.past.get("הוא", "").startswith("נו"):
            continue
        future, infinitive = nifal.future.get("הוא", ""), nifal.infinitive
        if (future and not future.startswith("ייוו")) or (infinitive and not infinitive.startswith("להיוו")):
            members.append("{} {}: future {}, infinitive {}".format(verb.file, nifal.key_form(), future, infinitive))
    return members


def scan_three_yods(verbs):
    """Forms with three yods in a row, which no Hebrew word has."""
    members = []
    for verb in verbs.values():
        for binyan in verb.binyanim.values():
            forms = ["{} {}".format(key, form) for _, key, form in binyan.forms() if "ייי" in form]
            if forms:
                members.append("{} {} {}: {}".format(verb.file, binyan.name, binyan.key_form(), ", ".join(forms)))
    return members


def scan_imperative_against_future(verbs):
    """Qal binyanim with an o-type future (יכתוב) whose imperative has no o
    (כתב for כתוב, כתבנה for כתובנה)."""
    members = []
    for verb in verbs.values():
        qal = verb.binyan("פעל")
        if not qal or not ENDS_IN_O.search(qal.future.get("הוא", "")):
            continue
        masculine = qal.imperative.get("ציווי אתה", "")
        feminine = qal.imperative.get("ציווי אתן", "")
        if (masculine and not ENDS_IN_O.search(masculine)) or (
            feminine and not FEMININE_PLURAL_WITH_O.search(feminine)
        ):
            members.append(
                "{} {}: future {}, imperative {} / {}".format(
                    verb.file, qal.key_form(), qal.future["הוא"], masculine or "-", feminine or "-"
                )
            )
    return members


def scan_nifal_first_he_infinitive(verbs):
    """Nif'al infinitives of first-ה roots written with להיה (להיהנות), where the
    contracted spelling with ליה (ליהנות) is the other one in print."""
    members = []
    for verb in verbs.values():
        nifal = verb.binyan("נפעל")
        if verb.root.startswith("ה") and nifal and nifal.infinitive.startswith("להיה"):
            members.append("{} {}: {}".format(verb.file, nifal.key_form(), nifal.infinitive))
    return members


def variant_number(file_name):
    """1 for KVN.json, 2 for KVN-2.json."""
    match = re.search(r"-([0-9]+)\.json$", file_name)
    return int(match.group(1)) if match else 1


def pairs_of_files(verbs):
    """The verbs that share root letters, by the first file: [(first, [others])]."""
    by_base = {}
    for name in sorted(verbs, key=variant_number):
        by_base.setdefault(re.sub(r"-[0-9]+\.json$", ".json", name), []).append(verbs[name])
    return [(group[0], group[1:]) for _, group in sorted(by_base.items()) if len(group) > 1]


def scan_pairs_of_files(verbs):
    """Second and later files of one set of root letters, each with the
    binyanim it shares with the first file (two paradigms of one binyan)."""
    members = []
    for first, others in pairs_of_files(verbs):
        for other in others:
            shared = [
                "{} {} / {}".format(name, first.binyan(name).key_form(), other.binyan(name).key_form())
                for name in library.BINYANIM
                if first.binyan(name) and other.binyan(name)
            ]
            members.append(
                "{} {} and {} {}: {}".format(
                    first.file, first.lemma, other.file, other.lemma, "; ".join(shared) or "no binyan in common"
                )
            )
    return members


SCANS = {
    "first-yod-imperative": scan_first_yod_imperative,
    "nifal-first-yod": scan_nifal_first_yod,
    "three-yods": scan_three_yods,
    "imperative-against-future": scan_imperative_against_future,
    "nifal-first-he-infinitive": scan_nifal_first_he_infinitive,
    "pairs-of-files": scan_pairs_of_files,
}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("classes", nargs="*", choices=[[]] + list(SCANS), metavar="CLASS")
    parser.add_argument("--verbs", default=library.VERBS)
    args = parser.parse_args()
    verbs = library.load(args.verbs)
    for name in args.classes or SCANS:
        members = SCANS[name](verbs)
        print("{}: {}".format(name, len(members)))
        for member in members:
            print("  " + member)


if __name__ == "__main__":
    main()
