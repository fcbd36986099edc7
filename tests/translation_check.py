#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Quillaby developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every translation file is current with the sources and complete.

Usage: translation_check.py LUPDATE SOURCE_DIR

- lupdate, run over the sources with the build's own options, changes no file: no text
  of the game's is missing from a translation, and none is left that the game dropped;
- no entry is unfinished, obsolete or vanished, and no plural form is empty;
- each translation keeps every placeholder of its source (%1 to %9 and %n), each once;
- each access key of the source ("&Start") is kept with its letter, as "&S" or "(&S)",
  and a translation adds no access key of its own;
- figures stay Western digits (0 to 9), as the board shows them, and the game's name
  "Quillaby" stays as it is;
- every figure written in the source ("6 to 11", "quillaby(6)", "Team 1") is in each
  form of its translation, as the same Western digits (no translation writes digits of
  its own language, as the line above makes sure); only the "0" of "for 0" (no wickets
  down) may be said in words, as "without loss";
- every file is a language the game is built with (QUILLABY_LANGUAGES in
  screens/CMakeLists.txt), each of which has its file and its glossary of cricket words.
Prints one line per fault and fails, or one line saying all is well.
"""
import collections
import pathlib
import re
import unicodedata
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

PLACEHOLDER = re.compile(r"%(?:\d|n)")
FIGURE = re.compile(r"[0-9]+")
# Entries whose "0" a translation may say in words ("without loss").
FIGURES_IN_WORDS = {"no wickets down": "0"}
ACCESS_KEY = re.compile(r"&(\w)")


def lupdate_changes(lupdate, source_dir):
    """The translation files that lupdate would change."""
    faults = []
    with tempfile.TemporaryDirectory() as scratch:
        for ts in sorted((source_dir / "translations").glob("quillaby_*.ts")):
            copy = pathlib.Path(scratch) / ts.name
            shutil.copyfile(ts, copy)
            options = ["-locations", "none", "-no-obsolete", "-silent"]
            if ts.name == "quillaby_en.ts":
                options.append("-pluralonly")
            folders = [str(source_dir / part) for part in ("app", "screens", "runtime")]
            subprocess.run([lupdate, *options, *folders, "-ts", str(copy)], check=True)
            if copy.read_bytes() != ts.read_bytes():
                faults.append(f"{ts.name}: not current with the sources "
                              "(build the target update_translations, then translate what is new)")
    return faults


def figures_of(text):
    """The figures written in a text, placeholders aside, each as often as it is written."""
    return collections.Counter(FIGURE.findall(PLACEHOLDER.sub(" ", text)))


def message_faults(ts):
    faults = []
    root = ElementTree.parse(ts).getroot()
    for context in root.iter("context"):
        for message in context.iter("message"):
            source = message.findtext("source")
            where = f"{ts.name}: \"{source}\""
            translation = message.find("translation")
            kind = translation.get("type")
            if kind in ("unfinished", "obsolete", "vanished"):
                faults.append(f"{where} is {kind}")
                continue
            if message.get("numerus") == "yes":
                forms = [form.text or "" for form in translation.iter("numerusform")]
            else:
                forms = [translation.text or ""]
            wanted = sorted(PLACEHOLDER.findall(source))
            figures = figures_of(source)
            in_words = FIGURES_IN_WORDS.get(message.findtext("comment"))
            if in_words:
                figures[in_words] = 0
            source_keys = ACCESS_KEY.findall(source)
            for form in forms:
                if not form:
                    faults.append(f"{where} has an empty translation")
                    continue
                if sorted(PLACEHOLDER.findall(form)) != wanted:
                    faults.append(f"{where}: placeholders {wanted} become "
                                  f"{sorted(PLACEHOLDER.findall(form))} in \"{form}\"")
                if [key.upper() for key in ACCESS_KEY.findall(form)] != \
                        [key.upper() for key in source_keys]:
                    faults.append(f"{where}: access keys {source_keys} become "
                                  f"{ACCESS_KEY.findall(form)} in \"{form}\"")
                if source.endswith(" ") != form.endswith(" "):
                    faults.append(f"{where}: the trailing space is not kept in \"{form}\"")
                missing = figures - figures_of(form)
                if missing:
                    faults.append(f"{where}: the figures {sorted(missing.elements())} are not "
                                  f"kept in \"{form}\"")
                digits = [c for c in form if unicodedata.category(c) == "Nd" and not "0" <= c <= "9"]
                if digits:
                    faults.append(f"{where}: digits other than 0 to 9 ({''.join(digits)}) "
                                  f"in \"{form}\"")
                if source.count("Quillaby") != form.count("Quillaby"):
                    faults.append(f"{where}: the game's name Quillaby is not kept in \"{form}\"")
    return faults


def language_faults(source_dir, files):
    """Files, glossaries and the build's list of languages agree."""
    cmake = (source_dir / "screens" / "CMakeLists.txt").read_text(encoding="utf-8")
    listed = re.search(r"set\(QUILLABY_LANGUAGES ([a-z ]+) CACHE", cmake)
    if not listed:
        return ["screens/CMakeLists.txt: no QUILLABY_LANGUAGES list"]
    built = listed.group(1).split()
    translated = [ts.stem.split("_", 1)[1] for ts in files if ts.stem != "quillaby_en"]
    faults = [f"quillaby_{code}.ts is not in QUILLABY_LANGUAGES"
              for code in translated if code not in built]
    for code in built:
        if code not in translated:
            faults.append(f"QUILLABY_LANGUAGES lists {code}, which has no quillaby_{code}.ts")
        if not (source_dir / "translations" / f"glossary-{code}.md").is_file():
            faults.append(f"{code} has no glossary-{code}.md")
    return faults


def main():
    lupdate, source_dir = sys.argv[1], pathlib.Path(sys.argv[2])
    files = sorted((source_dir / "translations").glob("quillaby_*.ts"))
    if not files:
        print("translation check: no translation files found")
        return 1
    faults = lupdate_changes(lupdate, source_dir) + language_faults(source_dir, files)
    for ts in files:
        faults += message_faults(ts)
    for fault in faults:
        print(f"translation check: {fault}")
    if faults:
        return 1
    print(f"translation check: {len(files)} files current and complete")
    return 0


if __name__ == "__main__":
    sys.exit(main())
