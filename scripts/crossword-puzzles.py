#!/usr/bin/env python3
"""Writes the "Gospel Related" crossword puzzle files from their readable sources.

Sources live in scripts/crossword-source/: one file per puzzle (cwpge1.txt .. cwpge20.txt for
Level 1, cwpgh1.txt .. cwpgh20.txt for Level 2) with a theme line, the grid rows (letters, and
'#' for a blocked cell) and one line per answer with its clue. From the grid this script derives
the pattern, the clue numbers, the start cells and which answers run Down or Across, checks every
rule the program relies on and writes content/Cwpge<n>.Fil and content/Cwpgh<n>.Fil. Across the
forty files an answer may come back, in at most three files of a level, but with the same clue in
at most two files.

    crossword-puzzles.py make            check all sources, then write the 40 files
    crossword-puzzles.py check           check the sources only
    crossword-puzzles.py check --kjv     also compare each quoted Bible clue with the KJV text
                                         (needs the `bible` command)
    crossword-puzzles.py fill LEVEL N THEME... [--seed S]
                                         propose a grid for puzzle N from the word bank's themes
                                         (bank.txt) and print a source file to stdout

Python 3 standard library only. Any broken rule stops the script with a message and exit code 1.
"""

import os
import random
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE_DIR = os.path.join(HERE, "crossword-source")
CONTENT_DIR = os.path.join(os.path.dirname(HERE), "content")

ROWS = 8
LEVELS = {
    1: dict(cols=13, stem="Cwpge", src="cwpge", down=(7, 14), across=(8, 15), clue=(9, 36),
            clue_chars=set("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ',-./:=%_")),
    2: dict(cols=18, stem="Cwpgh", src="cwpgh", down=(10, 22), across=(10, 15), clue=(3, 35),
            clue_chars=set("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ',-./:=%_&()")),
}
MAX_FILES_PER_ANSWER = 3   # of a level's twenty files
MAX_FILES_PER_PAIR = 2     # of all forty files: an answer comes back with another clue


class ContentError(Exception):
    pass


def fail(where, message):
    raise ContentError(f"{where}: {message}")


# ----------------------------------------------------------------------------- reading sources

def read_source(path, level):
    """Returns (theme, grid rows, {answer: clue}) of one puzzle source."""
    theme, rows, clues = None, [], {}
    section = None
    with open(path, encoding="utf-8") as f:
        for lineno, raw in enumerate(f, 1):
            line = raw.rstrip("\n")
            where = f"{os.path.basename(path)}:{lineno}"
            if not line.strip() or line.startswith(";"):
                continue
            if line.startswith("theme:"):
                theme = line[len("theme:"):].strip()
            elif line.strip() == "grid:":
                section = "grid"
            elif line.strip() == "words:":
                section = "words"
            elif section == "grid":
                rows.append(line.strip())
            elif section == "words":
                if " = " not in line:
                    fail(where, "a word line is ANSWER = CLUE")
                answer, clue = line.split(" = ", 1)
                answer = answer.strip()
                if answer in clues:
                    fail(where, f"{answer} listed twice")
                clues[answer] = clue
            else:
                fail(where, "text outside the theme, grid and words sections")
    if not theme:
        fail(path, "no theme line")
    return theme, rows, clues


# ----------------------------------------------------------------------------- grid analysis

def runs(rows, cols):
    """All runs of two or more letters: list of (direction, start cell, word)."""
    found = []
    for r in range(ROWS):
        c = 0
        while c < cols:
            if rows[r][c] != "#":
                s = c
                while c < cols and rows[r][c] != "#":
                    c += 1
                if c - s >= 2:
                    found.append(("A", r * cols + s, rows[r][s:c]))
            else:
                c += 1
    for c in range(cols):
        r = 0
        while r < ROWS:
            if rows[r][c] != "#":
                s = r
                while r < ROWS and rows[r][c] != "#":
                    r += 1
                if r - s >= 2:
                    found.append(("D", s * cols + c, "".join(rows[k][c] for k in range(s, r))))
            else:
                r += 1
    return found


def derive(rows, cols):
    """Pattern, numbered Down and Across entries [(number, answer, start)] of a grid."""
    words = runs(rows, cols)
    starts = sorted({start for _, start, _ in words})
    number_of = {cell: k + 1 for k, cell in enumerate(starts)}
    pattern = []
    for cell in range(ROWS * cols):
        ch = rows[cell // cols][cell % cols]
        pattern.append("*" if ch == "#" else ("1" if cell in number_of else " "))
    down = sorted((number_of[s], w, s) for d, s, w in words if d == "D")
    across = sorted((number_of[s], w, s) for d, s, w in words if d == "A")
    return "".join(pattern), down, across


def number_text(n):
    return f"  {n}" if n < 10 else str(n)


# ----------------------------------------------------------------------------- rules

def check_clue(where, level, answer, clue):
    shape = LEVELS[level]
    lo, hi = shape["clue"]
    if not lo <= len(clue) <= hi:
        fail(where, f"clue of {len(clue)} characters (allowed {lo}-{hi}): {clue!r}")
    bad = set(clue) - shape["clue_chars"]
    if bad:
        fail(where, f"clue holds {''.join(sorted(bad))!r}: {clue!r}")
    for underscores in re.findall(r"_+", clue):
        if len(underscores) != len(answer):
            fail(where, f"a run of {len(underscores)} underscores for {answer}: {clue!r}")
    if answer in re.findall(r"[A-Z]+", clue):
        fail(where, f"{answer} stands in its own clue: {clue!r}")
    if clue != clue.strip() or "  " in clue:
        fail(where, f"stray blanks in clue: {clue!r}")


def check_puzzle(path, level):
    """Checks one source and returns (theme, pattern, down, across, clues)."""
    shape = LEVELS[level]
    cols = shape["cols"]
    name = os.path.basename(path)
    theme, rows, clues = read_source(path, level)
    if len(rows) != ROWS:
        fail(name, f"{len(rows)} grid rows, not {ROWS}")
    for i, row in enumerate(rows):
        if len(row) != cols or not re.fullmatch(r"[A-Z#]+", row):
            fail(name, f"grid row {i + 1} must be {cols} capitals or '#': {row!r}")
    pattern, down, across = derive(rows, cols)
    # Every letter cell lies in a word (rule 7); runs are words by construction (rules 5, 8).
    covered = set()
    for _, w, s in down:
        covered.update(s + k * cols for k in range(len(w)))
    for _, w, s in across:
        covered.update(s + k for k in range(len(w)))
    for cell in range(ROWS * cols):
        if pattern[cell] != "*" and cell not in covered:
            fail(name, f"letter cell {cell} lies in no word")
    d, a = len(down), len(across)
    if not shape["down"][0] <= d <= shape["down"][1]:
        fail(name, f"{d} Down words (allowed {shape['down'][0]}-{shape['down'][1]})")
    if not shape["across"][0] <= a <= shape["across"][1]:
        fail(name, f"{a} Across words (allowed {shape['across'][0]}-{shape['across'][1]})")
    if d > 29 or a > 20:
        fail(name, "too many entries for the tables")
    answers = [w for _, w, _ in down] + [w for _, w, _ in across]
    for w in answers:
        if not re.fullmatch(r"[A-Z]{2,10}", w):
            fail(name, f"answer {w!r} is not 2-10 capitals")
    if len(set(answers)) != len(answers):
        dup = sorted({w for w in answers if answers.count(w) > 1})
        fail(name, f"answer used twice in one puzzle: {', '.join(dup)}")
    missing = [w for w in answers if w not in clues]
    if missing:
        fail(name, f"no clue for {', '.join(missing)}")
    unused = [w for w in clues if w not in answers]
    if unused:
        fail(name, f"clue for a word not in the grid: {', '.join(unused)}")
    for w in answers:
        check_clue(f"{name} {w}", level, w, clues[w])
    # The model's own invariants, checked on what will be written.
    ones = [i for i, ch in enumerate(pattern) if ch == "1"]
    for n, w, s in down + across:
        if ones[n - 1] != s:
            fail(name, f"number {n} does not sit on cell {s}")
    letters = {}
    for _, w, s in down:
        for k, ch in enumerate(w):
            cell = s + k * cols
            if cell >= ROWS * cols or pattern[cell] == "*":
                fail(name, f"{w} leaves the grid")
            letters[cell] = ch
    for _, w, s in across:
        if s // cols != (s + len(w) - 1) // cols:
            fail(name, f"{w} leaves its row")
        for k, ch in enumerate(w):
            if pattern[s + k] == "*":
                fail(name, f"{w} crosses a blocked cell")
            if letters.get(s + k, ch) != ch:
                fail(name, f"{w} disagrees with a Down word at cell {s + k}")
    for n in range(1, len(ones) + 1):
        if not any(e[0] == n for e in down + across):
            fail(name, f"number {n} starts no word")
    return theme, pattern, down, across, clues


def source_path(level, n):
    return os.path.join(SOURCE_DIR, f"{LEVELS[level]['src']}{n}.txt")


def check_all():
    puzzles = {}
    for level in LEVELS:
        use = {}
        for n in range(1, 21):
            path = source_path(level, n)
            if not os.path.exists(path):
                fail(path, "missing")
            puzzles[(level, n)] = check_puzzle(path, level)
            _, _, down, across, _ = puzzles[(level, n)]
            for _, w, _ in down + across:
                use.setdefault(w, []).append(n)
        over = {w: ns for w, ns in use.items() if len(ns) > MAX_FILES_PER_ANSWER}
        if over:
            fail(f"level {level}", "answers in more than three files: "
                 + "; ".join(f"{w} {ns}" for w, ns in sorted(over.items())))
    pairs = {}
    for (level, n), (_, _, down, across, clues) in sorted(puzzles.items()):
        for _, w, _ in down + across:
            pairs.setdefault((w, clues[w]), []).append(f"{LEVELS[level]['src']}{n}")
    over = {p: fs for p, fs in pairs.items() if len(fs) > MAX_FILES_PER_PAIR}
    if over:
        fail("all levels", "answer and clue in more than two files: "
             + "; ".join(f"{w} = {c} {fs}" for (w, c), fs in sorted(over.items())))
    return puzzles


# ----------------------------------------------------------------------------- KJV quotes

KJV_BOOKS = {
    "GEN": "Genesis", "GENESIS": "Genesis", "EX": "Exodus", "EXODUS": "Exodus",
    "LEV": "Leviticus", "NUM": "Numbers", "DEUT": "Deuteronomy", "JOSH": "Joshua",
    "JOSHUA": "Joshua", "JUDG": "Judges", "JUDGES": "Judges", "RUTH": "Ruth",
    "1 SAM": "1Sam", "2 SAM": "2Sam", "1 KINGS": "1Kings", "2 KINGS": "2Kings",
    "JOB": "Job", "PS": "Psalms", "PSALM": "Psalms", "PROV": "Proverbs", "ECCL": "Ecclesiastes",
    "ISA": "Isaiah", "ISAIAH": "Isaiah", "JER": "Jeremiah", "EZEK": "Ezekiel", "DAN": "Daniel",
    "JOEL": "Joel", "JONAH": "Jonah",
    "MICAH": "Micah", "MAL": "Malachi", "MATT": "Matthew", "MARK": "Mark", "LUKE": "Luke",
    "JOHN": "John", "ACTS": "Acts", "ROM": "Romans", "1 COR": "1Cor", "1 JOHN": "1John",
    "GAL": "Galatians", "EPH": "Ephesians", "PHIL": "Philippians", "HEB": "Hebrews",
    "JAMES": "James", "REV": "Revelation",
}
REF = re.compile(r"^(.*?)[ ,-]+((?:[12] )?[A-Z]+) (\d+):(\d+)$")


def kjv_verse(book, chapter, verse):
    out = subprocess.run(["bible", "-f", "-l10000", f"{book}{chapter}:{verse}"],
                         capture_output=True, text=True, check=True).stdout.strip()
    want = f"{chapter}:{verse} "
    if want not in out:
        fail(f"{book} {chapter}:{verse}", f"the bible command answered {out[:60]!r}")
    text = out.split(" ", 1)[1]
    return " ".join(text.split())


def check_quotes(puzzles):
    count = 0
    for (level, n), (_, _, down, across, clues) in sorted(puzzles.items()):
        for _, w, _ in down + across:
            clue = clues[w]
            m = REF.match(clue)
            if not m:
                if "_" in clue:
                    fail(f"level {level} puzzle {n} {w}", f"underscores without a reference: {clue!r}")
                continue
            quote, book, chapter, verse = m.groups()
            if book not in KJV_BOOKS:
                fail(f"level {level} puzzle {n} {w}", f"unknown book {book!r}")
            text = kjv_verse(KJV_BOOKS[book], chapter, verse).upper()
            filled = re.sub(r"_+", w, quote).strip()
            if filled not in text:
                fail(f"level {level} puzzle {n} {w}", f"{filled!r} is not in {text!r}")
            count += 1
    print(f"{count} quoted clues agree with the KJV text")


# ----------------------------------------------------------------------------- writing

def quoted(*fields):
    return ",".join('"' + f + '"' for f in fields) + "\r\n"


def write_all(puzzles):
    for (level, n), (theme, pattern, down, across, clues) in sorted(puzzles.items()):
        records = [quoted(pattern, "", "", "")]
        records += [quoted(number_text(k), w, clues[w], str(s)) for k, w, s in down]
        records.append(quoted("END", "", "", ""))
        records += [quoted(number_text(k), w, clues[w], str(s)) for k, w, s in across]
        data = "".join(records).encode("cp1252")
        name = f"{LEVELS[level]['stem']}{n}.Fil"
        with open(os.path.join(CONTENT_DIR, name), "wb") as f:
            f.write(data)
        print(f"{name}: D {len(down)}, A {len(across)}, words {len(down) + len(across)} - {theme}")


# ----------------------------------------------------------------------------- filler

def read_bank():
    """Word bank: '## THEME' headings, then 'ANSWER = CLUE' lines."""
    bank, theme = {}, None
    with open(os.path.join(SOURCE_DIR, "bank.txt"), encoding="utf-8") as f:
        for lineno, raw in enumerate(f, 1):
            line = raw.rstrip("\n")
            if not line.strip() or line.startswith(";"):
                continue
            if line.startswith("## "):
                theme = line[3:].strip()
                bank.setdefault(theme, {})
                continue
            if " = " not in line or theme is None:
                fail(f"bank.txt:{lineno}", "expected ANSWER = CLUE under a ## heading")
            answer, clue = line.split(" = ", 1)
            bank[theme][answer.strip()] = clue
    return bank


def used_elsewhere(level, n):
    use = {}
    for k in range(1, 21):
        path = source_path(level, k)
        if k == n or not os.path.exists(path):
            continue
        _, rows, _ = read_source(path, level)
        for _, _, w in runs(rows, LEVELS[level]["cols"]):
            use[w] = use.get(w, 0) + 1
    return use


class Filler:
    def __init__(self, cols, rng):
        self.cols, self.rng = cols, rng
        self.g = [[None] * cols for _ in range(ROWS)]
        self.placed = []  # (word, r, c, dir)

    def cell(self, r, c):
        if 0 <= r < ROWS and 0 <= c < self.cols:
            return self.g[r][c]
        return None

    def fits(self, w, r, c, d):
        dr, dc = (0, 1) if d == "A" else (1, 0)
        er, ec = r + dr * (len(w) - 1), c + dc * (len(w) - 1)
        if not (0 <= r and 0 <= c and er < ROWS and ec < self.cols):
            return -1
        if self.cell(r - dr, c - dc) is not None or self.cell(er + dr, ec + dc) is not None:
            return -1
        crossings, prev_filled = 0, False
        for k, ch in enumerate(w):
            rr, cc = r + dr * k, c + dc * k
            cur = self.g[rr][cc]
            if cur is not None:
                if cur != ch or prev_filled:
                    return -1
                crossings += 1
                prev_filled = True
            else:
                if self.cell(rr + dc, cc + dr) is not None or self.cell(rr - dc, cc - dr) is not None:
                    return -1
                prev_filled = False
        if crossings == len(w):
            return -1
        return crossings

    def place(self, w, r, c, d):
        dr, dc = (0, 1) if d == "A" else (1, 0)
        for k, ch in enumerate(w):
            self.g[r + dr * k][c + dc * k] = ch
        self.placed.append((w, r, c, d))

    def candidates(self, words):
        out = []
        filled = [(r, c) for r in range(ROWS) for c in range(self.cols) if self.g[r][c]]
        for w in words:
            seen = set()
            for (r, c) in filled:
                ch = self.g[r][c]
                for k, wc in enumerate(w):
                    if wc != ch:
                        continue
                    for d in "AD":
                        sr, sc = (r, c - k) if d == "A" else (r - k, c)
                        if (sr, sc, d) in seen:
                            continue
                        seen.add((sr, sc, d))
                        x = self.fits(w, sr, sc, d)
                        if x > 0:
                            out.append((x, w, sr, sc, d))
        return out


def fill_once(cols, theme_words, extra_words, rng, limits, length_weight=0.4):
    f = Filler(cols, rng)
    first = rng.choice([w for w in theme_words if 5 <= len(w) <= min(10, cols)] or theme_words)
    f.place(first, rng.randrange(1, ROWS - 1), rng.randrange(0, cols - len(first) + 1), "A")
    used = {first}
    while True:
        counts = {"A": sum(1 for p in f.placed if p[3] == "A"),
                  "D": sum(1 for p in f.placed if p[3] == "D")}
        pool = [w for w in theme_words + extra_words if w not in used]
        cands = [c for c in f.candidates(pool) if counts[c[4]] < limits[c[4]]]
        if not cands:
            break
        theme_set = set(theme_words)

        def score(c):
            x, w, _, _, d = c
            other = counts["A" if d == "D" else "D"]
            return (x * 3 + len(w) * length_weight + (2.5 if w in theme_set else 0)
                    + rng.random() * 2.5 + (1.5 if counts[d] < other else 0))
        best = max(cands, key=score)
        _, w, r, c, d = best
        f.place(w, r, c, d)
        used.add(w)
    return f


def fill(level, n, themes, seed, tries):
    shape = LEVELS[level]
    cols = shape["cols"]
    bank = read_bank()
    taken = used_elsewhere(level, n)
    theme_clues, extra_clues = {}, {}
    for t in themes:
        theme_clues.update(bank[t])
    for t, words in bank.items():
        if t not in themes and t.startswith("GENERAL"):
            extra_clues.update(words)
    ok = lambda w: taken.get(w, 0) < MAX_FILES_PER_ANSWER and len(w) <= (cols if True else 0)
    theme_words = sorted(w for w in theme_clues if ok(w))
    extra_words = sorted(w for w in extra_clues if ok(w) and w not in theme_clues)
    rng = random.Random(seed)
    limits = {"D": shape["down"][1], "A": shape["across"][1]}
    best, best_score = None, -1
    for attempt in range(tries * 4):
        if attempt >= tries and best is not None:
            break
        # Long theme words crowd a grid; alternate how much short words are preferred.
        f = fill_once(cols, theme_words, extra_words, rng, limits, (0.4, 0, -0.4, -0.8)[attempt % 4])
        d = sum(1 for p in f.placed if p[3] == "D")
        a = len(f.placed) - d
        if not (shape["down"][0] <= d and shape["across"][0] <= a):
            continue
        nt = sum(1 for p in f.placed if p[0] in theme_clues)
        letters = sum(1 for r in range(ROWS) for c in range(cols) if f.g[r][c])
        s = len(f.placed) * 2 + nt * 2 + letters * 0.2
        if s > best_score:
            best, best_score = f, s
    if best is None:
        fail(f"level {level} puzzle {n}", "no fill found")
    all_clues = dict(extra_clues)
    all_clues.update(theme_clues)
    out = [f"theme: {themes[0]}", "", "grid:"]
    for r in range(ROWS):
        out.append("".join(best.g[r][c] or "#" for c in range(cols)))
    out += ["", "words:"]
    for w, _, _, _ in sorted(best.placed, key=lambda p: (p[0] not in theme_clues, p[0])):
        out.append(f"{w} = {all_clues[w]}")
    return "\n".join(out) + "\n"


def main(argv):
    try:
        if argv[:1] == ["fill"]:
            level, n = int(argv[1]), int(argv[2])
            rest = argv[3:]
            seed, tries = n * 7919 + level, 600
            if "--seed" in rest:
                i = rest.index("--seed")
                seed = int(rest[i + 1])
                del rest[i:i + 2]
            sys.stdout.write(fill(level, n, rest, seed, tries))
            return 0
        if argv[:1] not in (["make"], ["check"]):
            print(__doc__)
            return 2
        puzzles = check_all()
        if "--kjv" in argv:
            check_quotes(puzzles)
        if argv[0] == "make":
            write_all(puzzles)
        else:
            print(f"{len(puzzles)} puzzle sources are valid")
        return 0
    except ContentError as e:
        print(f"error: {e}", file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
