#!/usr/bin/env python3
"""The table scripts/bench prints: every figure of one run beside its goal from bench/goals.tsv,
and the verdict.

Usage: results_table.py DIR

DIR holds what the run wrote: core.json, clipboard.json, window.json, fifty.json, games.json,
match.json, page.json, encoding.json, definitions.json and crossword.json (Google Benchmark, with
median aggregates), coverage.json (one run of the definitions' coverage, with its counters),
processes.json, games-processes.json, match-processes.json, best-processes.json,
crossword-processes.json and startup.json (hyperfine), anagram-quality.json
(bench/anagram_quality.py's figures over the whole set),
window.rss, find.rss, phrase.rss, phrase-best.rss, page.rss and page-ranked.rss (peak resident
memory in kilobytes, from GNU time), and phrase-3.same and phrase-4.same (1 when quorvel-find and an gave the same
anagrams, else 0).
"""
import datetime
import json
import operator
import os
import re
import sys

GOALS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "goals.tsv")
RELATIONS = {"<": operator.lt, "<=": operator.le, ">": operator.gt, ">=": operator.ge}


class Goal:
    """One line of goals.tsv: a comparison, a limit and a unit."""

    def __init__(self, goal, unit):
        self.relation, self.limit = goal.split()
        if self.relation not in RELATIONS:
            raise ValueError(f"unknown comparison in goal {goal!r}")
        self.unit = unit

    def met(self, value):
        return RELATIONS[self.relation](value, float(self.limit))

    def text(self):
        r, limit, unit = self.relation, self.limit, self.unit
        if unit == "x":
            return f"{r} {limit}x"
        if unit.startswith("x "):  # a ratio to a peer's figure
            peer = unit[2:]
            return f"{r} {peer}" if float(limit) == 1 else f"{r} {limit}x {peer}"
        if unit == "same set":  # 1 when the sets of answers agree
            return "the same set"
        if unit.startswith("ms over "):  # a time beyond a peer's
            return f"{r} {unit[len('ms over '):]} + {limit} ms"
        return f"{r} {limit} {unit}"


def read_goals(path=GOALS):
    goals = {}
    with open(path) as lines:
        for line in lines:
            line = line.rstrip("\n")
            if not line or line.startswith("#") or line.startswith("figure\t"):
                continue
            figure, goal, unit = line.split("\t")
            goals[figure] = Goal(goal, unit)
    return goals


def medians(out, name):
    """The median real time of every benchmark in a Google Benchmark JSON file, in ms."""
    with open(os.path.join(out, name)) as f:
        data = json.load(f)
    # A benchmark run a set number of times is named with it ("/iterations:30"), left off here.
    return {re.sub(r"/iterations:\d+", "", b["run_name"]):
            b["real_time"] * {"ns": 1e-6, "us": 1e-3, "ms": 1.0}[b["time_unit"]]
            for b in data["benchmarks"] if b.get("aggregate_name") == "median"}


def hyper(out, name):
    """The median time of every command in a hyperfine JSON file, in ms."""
    with open(os.path.join(out, name)) as f:
        data = json.load(f)
    return {r["command"]: r["median"] * 1000 for r in data["results"]}


def counter(out, name, run, key):
    """A counter of the benchmark run `run` in a Google Benchmark JSON file."""
    with open(os.path.join(out, name)) as f:
        data = json.load(f)
    return next(b[key] for b in data["benchmarks"] if b["run_name"] == run)


def peak_megabytes(out, name):
    with open(os.path.join(out, name)) as f:
        return int(f.read().split()[-1]) / 1024


def ms(v):
    if v < 0.01:
        return f"{v * 1000:.2f} µs"
    return f"{v:.3f} ms" if v < 1 else f"{v:.1f} ms"


class Table:
    def __init__(self, goals):
        self.goals = goals
        self.rows = []

    def row(self, what, measured, *figures):
        """A line of the table; each figure is (name in goals.tsv, value)."""
        goal = ", ".join(self.goals[name].text() for name, _ in figures)
        met = all(self.goals[name].met(value) for name, value in figures)
        self.rows.append((what, measured, goal, "met" if met else "MISSED"))

    def print(self):
        header = ("Figure", "Measured", "Goal", "Verdict")
        widths = [max(len(r[i]) for r in self.rows + [header]) for i in range(4)]

        def line(cells):
            print("| " + " | ".join(c.ljust(w) for c, w in zip(cells, widths)) + " |")

        print(f"Quorvel benchmarks, {datetime.date.today()}, {os.cpu_count()} cores; medians")
        print()
        line(header)
        print("|" + "|".join("-" * (w + 2) for w in widths) + "|")
        for r in self.rows:
            line(r)


POOLS = (("twenty", "twenty_letters", "20 letters"), ("thursday", "THURSDAY", "THURSDAY"))


def in_process_rows(t, out):
    core, clip = medians(out, "core.json"), medians(out, "clipboard.json")
    win, fifty = medians(out, "window.json"), medians(out, "fifty.json")
    for key, bench, label in POOLS:
        fast, plain = core[f"FindAnagramsBench/{bench}"], core[f"PlainFindAnagramsBench/{bench}"]
        t.row(f"FindAnagrams, {label}", f"{ms(fast)}; plain {ms(plain)}, {plain / fast:.0f}x",
              (f"find_anagrams_{key}", fast), (f"find_anagrams_{key}_vs_plain", plain / fast))
    repaint = win["RepaintAlone"]
    for key, bench, label in POOLS:
        v = win[f"Keystroke/{bench}"]
        # A goal "over repaint" holds the time beyond the repaint alone.
        over = t.goals[f"keystroke_{key}"].unit == "ms over repaint"
        t.row(f"Keystroke in Edit1, then the whole window repainted, {label}",
              f"{ms(v)} (the repaint alone, nothing changed: {ms(repaint)}"
              f"{f'; {v - repaint:+.2f} ms' if over else ''})",
              (f"keystroke_{key}", v - repaint if over else v))
        v = win[f"Keystroke/{bench}_changed_parts"]
        t.row(f"Keystroke in Edit1, then what it changed drawn, {label}", ms(v),
              (f"keystroke_{key}_changed_parts", v))
    return core, clip, fifty


def page_rows(t, out):
    page = medians(out, "page.json")
    for key, bench, label in (
            ("words_seven_two_blanks", "words_seven_two_blanks", "Words, 7 letters and 2 blanks"),
            ("words_twenty_two_blanks", "words_twenty_two_blanks", "Words, 20 letters and 2 blanks"),
            ("pattern_c_t_n", "pattern_C_T_N", "Pattern C*T*N")):
        for list_key, prefix, over in (("", "", "built-in list"),
                                       ("_big_list", "BigList_", "wbritish-insane")):
            v = page[f"PageKeystroke/{prefix}{bench}"]
            t.row(f"Word games page, keystroke to painted results, {label}, {over}", ms(v),
                  (f"page_{key}{list_key}", v))
    for key, label in (("first_rows", "first rows painted after the keystroke"),
                       ("keystroke_during", "a keystroke while it runs"),
                       ("cancel", "the next change stops it"),
                       ("final_order", "all ranked, the best 100,000 shown in their final order")):
        v = page[f"PagePhrases/{key}/manual_time"]
        t.row(f"Word games page, phrases of 20 letters, 4 words at most: {label}", ms(v),
              (f"page_phrase_{key}", v))
    v = page["PageClosedDuringPhraseSearch/manual_time"]
    t.row("The window closed during a 6-word phrase search over wbritish-insane, 100,000 rows "
          "shown and copied", ms(v), ("page_close_during_phrases", v))
    mb = peak_megabytes(out, "page.rss")
    t.row("Word games page with 100,000 rows shown, peak memory", f"{mb:.0f} MB",
          ("peak_rss_page_hundred_thousand_rows", mb))
    mb = peak_megabytes(out, "page-ranked.rss")
    t.row("Word games page with the language model read and 100,000 phrases ranked, peak memory",
          f"{mb:.0f} MB", ("peak_rss_page_ranked_hundred_thousand_rows", mb))


def startup_row(t, out):
    start = hyper(out, "startup.json")
    diff = start["quorvel"] - start["bare"]
    text = start["bare_text"] - start["bare"]
    t.row("Start-up to the first paint (Xvfb)",
          f"{start['quorvel']:.1f} ms; bare window {start['bare']:.1f} ms: {diff:+.1f} ms "
          f"(a bare window with one label: {text:+.1f} ms)", ("startup_over_bare", diff))


def load_rows(t, core, clip, fifty):
    v = core["LoadBuiltInSessionBench"]
    t.row("The built-in dictionary ready, as a window or quorvel-find starts", ms(v),
          ("builtin_dictionary_ready", v))
    v = core["LoadBuiltInBench"]
    t.row("LoadBuiltInWords (the built-in words made into a list's items)", ms(v),
          ("load_builtin_words", v))
    v = clip["LoadBigList"]
    t.row("Clipboard load of wbritish-insane (with the word index)", ms(v),
          ("clipboard_load_big_list", v))
    v = clip["IndexOfBigList"]
    t.row("The word index of wbritish-insane, a part of that load", ms(v),
          ("index_of_big_list", v))
    for key, bench, label in POOLS:
        v = clip[f"FirstKeystrokeAfterLoad/{bench}"]
        t.row(f"The finder's first run after that load, {label}", ms(v),
              (f"first_run_after_big_load_{key}", v))
        v = fifty[f"KeystrokeOverBigList/{bench}"]
        t.row(f"Keystroke in Edit1 after that load by the button, what it changed drawn, {label}",
              ms(v), (f"keystroke_over_big_list_{key}", v))
    v = fifty["DropBigListFile"]
    t.row("wbritish-insane dropped on the window as a file, drop to message", ms(v),
          ("drop_big_list_file", v))
    for key, bench, label in POOLS:
        v = fifty[f"KeystrokeOverDroppedBigList/{bench}"]
        t.row(f"Keystroke in Edit1 after that drop, what it changed drawn, {label}", ms(v),
              (f"keystroke_over_dropped_big_list_{key}", v))
    v = fifty["LoadFiftyMegabytesThroughTheButton"]
    t.row("Clipboard load of 50 MB of words in no order, load button to message", ms(v),
          ("load_fifty_megabytes_by_button", v))


def encoding_row(t, out):
    coded = medians(out, "encoding.json")
    v = coded["DecodeList/utf8"]
    t.row("Decoding wbritish-insane as UTF-8 (6.9 MB), a part of the drop",
          f"{ms(v)}; as Latin-1 {ms(coded['DecodeList/latin1'])}, "
          f"as UTF-16 {ms(coded['DecodeList/utf16'])}", ("decode_big_list_utf8", v))


def games_rows(t, out):
    games = medians(out, "games.json")
    for key, other, label in (
            ("rack_of_seven_two_blanks", "seven_letters_and_two_blanks",
             "a rack of 7 with 2 blanks"),
            ("pool_of_twenty_two_blanks", "twenty_letters_and_two_blanks",
             "a pool of 20 with 2 blanks")):
        v = games[f"SpellBench/{key}"]
        t.row(f"spell, {label} (in process)",
              f"{ms(v)}; with 2 blanks more {ms(games[f'SpellBench/{other}'])}",
              (f"spell_{key}", v))
    v = games["SpellBench/pattern_three_fixed_rack_of_seven"]
    t.row("spell --pattern ?R???I?G, rack of 7 (in process)", ms(v),
          ("spell_pattern_three_fixed_rack_of_seven", v))


MATCHES = (("seven_then_ment", "???????MENT"), ("c_run_t_run_n", "C*T*N"),
           ("vowel_any_consonant_run_ing", "[AEIOU]?[^AEIOU]*ING"))


def match_rows(t, out):
    matches = medians(out, "match.json")
    for key, pattern in MATCHES:
        v = matches[f"MatchBigList/{key}"]
        t.row(f"match {pattern} over wbritish-insane (in process)", ms(v),
              (f"match_big_list_{key}", v))
    proc = hyper(out, "match-processes.json")
    for key, pattern in MATCHES:
        f, g = proc[f"match_{key}"], proc[f"grep_{key}"]
        t.row(f"quorvel-find match {pattern} (process)",
              f"{ms(f)}; grep -E -i -x {ms(g)} ({f / g:.2f}x)",
              (f"match_process_{key}_vs_grep", f / g))


def games_process_rows(t, out):
    proc = hyper(out, "games-processes.json")
    for words, an in (("3", "an -l 3 -m 3"), ("4", "an -l 4")):
        f, a, w = proc[f"phrase_{words}"], proc[f"an_phrase_{words}"], proc[f"wordplay_{words}"]
        with open(os.path.join(out, f"phrase-{words}.same")) as same_file:
            same = int(same_file.read())
        t.row(f"quorvel-find phrase CLINTEASTWOOD, {words} words (process)",
              f"{ms(f)}; {an} {ms(a)} ({f / a:.3f}x), "
              f"{'the same' if same else 'NOT the same'} anagrams; wordplay {ms(w)}",
              (f"phrase_process_{words}_vs_an", f / a),
              (f"phrase_process_{words}_same_as_an", same))
    anagram = proc["anagram_thursday"]
    for command, label in (("spell", "spell RTINS?? --blanks"), ("hooks", "hooks CAT")):
        v = proc[command]
        t.row(f"quorvel-find {label} (process)",
              f"{ms(v)}; anagram THURSDAY {ms(anagram)} ({v / anagram:.2f}x)",
              (f"{command}_process_vs_anagram", v / anagram))


def process_rows(t, out):
    proc = hyper(out, "processes.json")
    empty = proc["empty"]
    f, a, w = proc["find_thursday"], proc["an_thursday"], proc["wordplay_thursday"]
    t.row("quorvel-find anagram THURSDAY (process)",
          f"{ms(f)}; an empty static program {ms(empty)} ({f / empty:.2f}x); "
          f"an -w {ms(a)} ({f / a:.3f}x); wordplay {ms(w)}",
          ("find_process_thursday_vs_empty", f / empty), ("find_process_thursday_vs_an", f / a),
          ("find_process_thursday_vs_wordplay", f / w))
    f, a, w = proc["find_twenty"], proc["an_twenty"], proc["wordplay_twenty"]
    t.row("quorvel-find anagram 20 letters (process)",
          f"{ms(f)}; an -w {ms(a)} ({f / a:.3f}x); wordplay {ms(w)}",
          ("find_process_twenty_vs_an", f / a), ("find_process_twenty_vs_wordplay", f / w))
    for kind, label in (("pattern", "pattern ???????MENT"), ("ends", "fragment MENTS --ends")):
        f, g = proc[f"find_{kind}"], proc[f"grep_{kind}"]
        t.row(f"quorvel-find {label} (process)", f"{ms(f)}; grep -i {ms(g)} ({f / g:.2f}x)",
              (f"find_process_{kind}_vs_grep", f / g))


def definitions_rows(t, out):
    found = medians(out, "definitions.json")
    v = found["LookupBench/running"]
    t.row("A definition looked up, WordNet open: RUNNING, 52 senses (in process)",
          f"{ms(v)}; GEESE {ms(found['LookupBench/geese'])}, THE (none) "
          f"{ms(found['LookupBench/the'])}", ("definition_lookup", v))
    v = found["FirstLookupBench"]
    t.row("The first definition, WordNet's files opened (in process)", ms(v),
          ("definition_first_lookup", v))
    run = "CoverageBench/iterations:1"
    percent = counter(out, "coverage.json", run, "percent")
    levels = ", ".join(f"level {n}: {counter(out, 'coverage.json', run, f'percent_{n}'):.1f} %"
                       for n in (10, 20, 35, 40, 50))
    t.row("Built-in words with a definition in WordNet", f"{percent:.1f} % ({levels})",
          ("definitions_coverage", percent))
    v = hyper(out, "games-processes.json")["define_running"]
    t.row("quorvel-find define RUNNING (process)", ms(v), ("define_process_running", v))


def ranking_rows(t, out):
    proc = hyper(out, "best-processes.json")
    v = proc["phrase_best"]
    t.row("quorvel-find phrase CLINTEASTWOOD --best (process)",
          f"{ms(v)}; unranked {ms(proc['phrase_unranked'])}, the model's load alone "
          f"{ms(proc['model_load'])}", ("phrase_best_process", v))
    v = proc["phrase_best_five"]
    t.row("quorvel-find phrase THEMEANINGOFLIFE --max-words 5 --best (process)", ms(v),
          ("phrase_best_five_words_process", v))
    best, plain, load = proc["spell_best"], proc["spell_unranked"], proc["model_load"]
    t.row("quorvel-find spell RTINS?? --blanks --best, the model's load taken off, beside spell",
          f"{ms(best)}; spell {ms(plain)}, load {ms(load)}",
          ("spell_best_less_load_vs_spell", (best - load) / plain))
    v = peak_megabytes(out, "phrase-best.rss")
    t.row("Peak RSS, quorvel-find phrase THEMEANINGOFLIFE --max-words 5 --best", f"{v:.1f} MB",
          ("peak_rss_phrase_best", v))
    with open(os.path.join(out, "anagram-quality.json")) as f:
        quality = json.load(f)
    v = quality["anagram_median_place"]
    t.row("Famous anagram pairs: the answer's median place with --best", f"{v:g}",
          ("anagram_median_place", v))
    v = quality["anagram_first_ten"]
    t.row("Famous anagram pairs: answers in the first ten", f"{100 * v:.0f} %",
          ("anagram_first_ten", 100 * v))
    v = quality["anagram_first_hundred"]
    t.row("Famous anagram pairs: answers in the first hundred", f"{100 * v:.0f} %",
          ("anagram_first_hundred", 100 * v))


def crossword_rows(t, out):
    proc = hyper(out, "crossword-processes.json")
    v = proc["phrase_light"]
    t.row("quorvel-find phrase, 15 letters --light (7,8) (process)", ms(v),
          ("phrase_light_process_fifteen_two_words", v))
    v = proc["cryptic_light"]
    t.row("quorvel-find cryptic, 60 characters --light (4,6), homophones read (process)", ms(v),
          ("cryptic_process_sixty_light_ten", v))
    found = medians(out, "crossword.json")
    v = found["SoundsFirstLookupBench"]
    t.row("The homophones of a 60-character text, the dictionary mapped first (in process)",
          ms(v), ("sounds_first_lookup", v))
    cheap = found["CheapDevicesBench/sixty_light_ten"]
    fodder = found["FodderAnagramsBench/sixty_light_ten"]
    sounds = found["SoundsNextLookupBench"]
    v = cheap + fodder + sounds
    t.row("A clue text's keystroke in the core: 60 characters, light of 10 (in process)",
          f"{ms(v)}: devices {ms(cheap)}, anagrams {ms(fodder)}, homophones of a new word "
          f"{ms(sounds)}", ("crossword_keystroke_core_sixty_light_ten", v))


def crossword_page_rows(t, out):
    page = medians(out, "page.json")
    v = page["CrosswordPageKeystroke"]
    t.row("Crossword page, keystroke to painted results: 60 characters, light of 10", ms(v),
          ("crossword_page_keystroke_sixty_light_ten", v))
    v = page["CrosswordPageAnagramsFirstRows/manual_time"]
    t.row("Crossword page, the anagrams' first rows painted after that keystroke", ms(v),
          ("crossword_page_anagrams_first_rows", v))


def memory_rows(t, out):
    v = peak_megabytes(out, "window.rss")
    t.row("Peak RSS, window after 20-letter keystrokes (offscreen)", f"{v:.1f} MB",
          ("peak_rss_window", v))
    v = peak_megabytes(out, "find.rss")
    t.row("Peak RSS, quorvel-find anagram of 20 letters", f"{v:.1f} MB", ("peak_rss_find", v))
    v = peak_megabytes(out, "phrase.rss")
    t.row("Peak RSS, quorvel-find phrase CLINTEASTWOOD, 4 words", f"{v:.1f} MB",
          ("peak_rss_phrase", v))


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: results_table.py DIR")
    out = sys.argv[1]
    t = Table(read_goals())
    core, clip, fifty = in_process_rows(t, out)
    startup_row(t, out)
    load_rows(t, core, clip, fifty)
    encoding_row(t, out)
    games_rows(t, out)
    page_rows(t, out)
    process_rows(t, out)
    games_process_rows(t, out)
    definitions_rows(t, out)
    match_rows(t, out)
    ranking_rows(t, out)
    crossword_rows(t, out)
    crossword_page_rows(t, out)
    memory_rows(t, out)
    t.print()


if __name__ == "__main__":
    main()
