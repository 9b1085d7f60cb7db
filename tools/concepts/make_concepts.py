#!/usr/bin/env python3
"""Builds the concept table of the word-meaning answer.

Reads tools/concepts/table.txt (the entries in table order, written by hand)
and WordNet 3.0 (Debian package wordnet-base, /usr/share/wordnet), fills
every "list" entry from WordNet and writes
rules/meaning/concept_table_data.cpp, the table as constant data.  The build
compiles that file and needs no WordNet.

A list entry takes the synonyms of its head word (the lemmas of the head
word's chosen senses in its most frequent part of speech) and makes:

  verb       synonyms that are mostly nouns, as verbs only (tag 'V'); base
             forms; third-person forms; the -ing forms twice (the
             reading without and with a form of be before it); past and
             participle forms in one row, or in a past row and a participle
             row when some verb of the entry tells them apart
  noun       one row: the nouns and their plurals
  adjective  one row: the adjectives (adverbs likewise)

A head word that WordNet does not hold gives one row with the concept text
itself.  Senses whose synset holds a vulgar word or a slur are left out (see
tools/lexicon/vulgar.py); an entry that keeps none of its senses is listed as
itself too.  Only the Python standard library is used.  Run:

  tools/concepts/make_concepts.py [--wordnet DIR] [--out FILE]
"""

import argparse
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # keeps the tree free of compiled modules
sys.path.insert(0, os.path.join(HERE, "..", "lexicon"))
import hand_lists  # noqa: E402
import inflection as lx  # noqa: E402
import vulgar  # noqa: E402
from wordnet import WordNet  # noqa: E402

# Whole words the table may hold: lower-case words, blanks between the words
# of a phrase, hyphens, apostrophes and dots inside (never ',' or ';', which
# separate the items of a condition).
WORD_RE = re.compile(r"^[a-z][a-z' .-]*$")
MAX_LEMMAS = 10
ING1 = "!rf:14=1;num:1,per:1"
ING1_NOUN = "!rf:14=1;t:N,num:1,per:1"
ING2 = "rf:14=1;num:0;per:3"
ING2_VARIANT = "rf:14=0;num:0;per:3"
FORMATS = {"": "kPlain", "blank": "kBlankBefore", "twoblank": "kTwoBlanks", "ai": "kArtificialIntelligence"}


class Entry:
    def __init__(self, concept, kind, segment, fmt=""):
        self.concept, self.kind, self.segment, self.fmt = concept, kind, segment, fmt
        self.rows = []  # (segment, pause, fmt, condition)


def options(text):
    out = {}
    for item in text.split():
        key, _, value = item.partition("=")
        out[key] = value
    return out


def read_table(path):
    """Yields ("entry", Entry-to-fill, options) / ("pause", segment, ms,
    condition) items in table order."""
    items = []
    segment = 0
    current = None
    with open(path, encoding="ascii") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            word, _, rest = line.partition(" ")
            fields = [x.strip() for x in (" " + rest).split(" | ")]
            if word == "segment":
                segment = int(rest)
                continue  # an entry given row by row may go on in the next segment
            if word == "row":
                if current is None:
                    sys.exit("%s:%d: row outside an entry" % (path, number))
                opts = options(fields[0])
                cond = fields[-1]
                current.rows.append((segment, int(opts.get("pause", 0)), opts.get("fmt", ""), cond))
                continue
            current = None
            if word == "list":
                entry = Entry(fields[0], "list", segment)
                items.append(("list", entry, options(fields[1]) if len(fields) > 1 else {}))
            elif word == "entry":
                current = Entry(fields[0], fields[1], segment)
                items.append(("given", current, {}))
            elif word == "class":
                name, kind_opts, cond = fields
                kind, _, opts = kind_opts.partition(" ")
                entry = Entry(name, "class", segment)
                expand_class(entry, kind, options(opts), cond)
                items.append(("given", entry, {}))
            elif word == "pause":
                ms, cond = fields
                items.append(("pause", segment, int(ms), cond))
            else:
                sys.exit("%s:%d: unknown line" % (path, number))
    return items


def expand_class(entry, kind, opts, cond):
    seg = entry.segment
    if kind == "one":
        entry.rows.append((seg, 0, "", cond))
    elif kind == "noun":
        singular = cond + ";num:0"
        if opts.get("singular-and"):
            singular += ";" + opts["singular-and"]
        plural = cond + ";num:1,b:1.7"
        if opts.get("plural-or"):
            plural += "," + opts["plural-or"]
        if opts.get("plural-and"):
            plural += ";" + opts["plural-and"]
        entry.rows.append((seg, int(opts.get("singular-pause", 0)), "", singular))
        entry.rows.append((seg, int(opts.get("plural-pause", 0)), "", plural))
    elif kind == "verb":
        for form in ("!per:3;!ten:1;!t:N;!rf:11=1", "per:3;!ten:1;!t:N;!rf:11=1", "ten:1;!rf:11=1",
                     "ten:1;rf:11=1"):
            entry.rows.append((seg, 0, "", cond + ";" + form))
    else:
        sys.exit("unknown class kind %r" % kind)


class Forms:
    """Inflected forms from WordNet's exception lists, the project's list of
    irregular verbs and the regular rules of the lexicon generator."""

    def __init__(self, wn):
        self.wn = wn
        self.irregular = hand_lists.irregular_verbs()
        self.by_base = {}
        for pos in ("n", "v"):
            table = {}
            for form, bases in wn.exceptions[pos].items():
                for base in bases:
                    if form != base:
                        table.setdefault(base, []).append(form)
            self.by_base[pos] = table

    def plurals(self, noun):
        first, sep, rest = noun.rpartition(" ")
        last = rest
        forms = self.by_base["n"].get(last) or [lx.plural(last)]
        return [first + sep + f for f in forms]

    def verb(self, verb):
        """(third person, -ing forms, past forms, participles) of a verb; the
        first word of a phrasal verb takes the endings."""
        head, sep, rest = verb.partition(" ")
        tail = sep + rest
        exc = self.by_base["v"].get(head, [])
        special = {"be": "is", "have": "has", "do": "does", "go": "goes"}
        third = special.get(head, lx.third_person(head))
        ings = [f for f in exc if f.endswith("ing")] or [lx.ing_form(head)]
        if head in self.irregular:
            pasts, pps = self.irregular[head]
        else:
            pasts = [f for f in exc if not f.endswith("ing")] or [lx.past_form(head)]
            pps = pasts
        return ([third + tail], [f + tail for f in ings], [f + tail for f in pasts], [f + tail for f in pps])


def choose_pos(wn, head, wanted):
    if wanted:
        return wanted if (head, wanted) in wn.senses else None
    best, best_key = None, None
    for pos in ("v", "n", "a", "r"):
        if (head, pos) not in wn.senses:
            continue
        key = (wn.frequency(head, pos), len(wn.senses[(head, pos)]))
        if best_key is None or key > best_key:
            best, best_key = pos, key
    return best


def kept_senses(wn, head, pos, left_out, dropped):
    """The head word's chosen senses without those that hold a vulgar word or
    a slur (LEFT_OUT, see vulgar.py); a sense left out is not replaced by
    another.  The senses left out are added to the set DROPPED."""
    chosen = wn.chosen_senses(head, pos)
    dropped.update((pos, off) for off in chosen if (pos, off) in left_out)
    return [off for off in chosen if (pos, off) not in left_out]


def lemmas(wn, head, pos, senses):
    """The head word and the synonyms of its SENSES. Synonyms of several
    words are left out: the lexicon holds single words, so a question never
    asks for them."""
    out = [head.replace("_", " ")]
    for off in senses:
        for w in wn.synsets[(pos, off)][1]:
            if WORD_RE.match(w) and "_" not in w and w not in out:
                out.append(w)
    return out[:MAX_LEMMAS]


def noun_first(wn, word):
    """Whether a word is read as a noun more often than as a verb."""
    return wn.frequency(word, "n") > wn.frequency(word, "v")


def unique(words, taken=()):
    out = []
    for w in words:
        if WORD_RE.match(w) and w not in out and w not in taken:
            out.append(w)
    return out


def words_item(words):
    return "w:" + ",".join(words)


def fill_list(entry, opts, wn, forms, left_out, dropped, warnings):
    seg = entry.segment
    fmt = opts.get("fmt", "")
    head = opts.get("head", entry.concept).replace(" ", "_")
    pos = choose_pos(wn, head, opts.get("pos"))
    senses = kept_senses(wn, head, pos, left_out, dropped) if pos else []
    if not senses:
        # A head word that WordNet lacks, or whose every chosen sense holds a
        # vulgar word or a slur, keeps the entry's place with one row: the
        # concept text itself.
        why = "not in WordNet" if pos is None else "every sense left out"
        warnings.append("%s: %s, listed as itself" % (entry.concept, why))
        entry.rows.append((seg, 0, fmt, words_item([entry.concept.lower()])))
        return
    words = lemmas(wn, head, pos, senses)
    more = [w.replace("_", " ") for w in opts["more"].split(",")] if opts.get("more") else []
    words += more
    if pos != "v":
        if pos == "n":
            words = unique(words + [p for w in words for p in forms.plurals(w)])
        entry.rows.append((seg, 0, fmt, words_item(unique(words))))
        return
    # Words added by hand that WordNet knows as no verb ("remonstration" for
    # "protest") get no verb forms: a row of their own, with their plurals,
    # ends the entry.
    others = [w for w in more if (w.replace(" ", "_"), "v") not in wn.senses]
    words = [w for w in words if w not in others]
    base = unique(words)
    parts = [forms.verb(w) for w in base]
    third = unique([f for p in parts for f in p[0]], base)
    ings = unique([f for p in parts for f in p[1]], base + third)
    pasts = unique([f for p in parts for f in p[2]], base + third + ings)
    pps = unique([f for p in parts for f in p[3]], base + third + ings)
    split = any(set(p[2]) != set(p[3]) for p in parts)
    ing_form = forms.verb(head.replace("_", " "))[1][0]
    # An -ing form that is mostly a noun ("painting") takes the noun tag as a
    # third choice in its first -ing row.
    noun_ing = wn.frequency(ing_form.replace(" ", "_"), "n") > wn.frequency(head, "v")
    # Synonyms that are mostly nouns count as this verb only when tagged as a
    # verb; they stand in a row of their own before the base row.
    # Words added by hand (more=) count in every reading.
    nouns = [w for w in base[1:] if w not in more and noun_first(wn, w.replace(" ", "_"))]
    if nouns:
        entry.rows.append((seg, 0, fmt, words_item(nouns) + ";t:V"))
    entry.rows.append((seg, 0, fmt, words_item([w for w in base if w not in nouns])))
    if third:
        entry.rows.append((seg, 0, fmt, words_item(third)))
    if ings:
        entry.rows.append((seg, 0, fmt, words_item(ings) + ";" + (ING1_NOUN if noun_ing else ING1)))
        entry.rows.append(
            (seg, 0, fmt, words_item(ings) + ";" + (ING2_VARIANT if opts.get("ing2") == "variant" else ING2)))
    if split:
        if pasts:
            entry.rows.append((seg, 0, fmt, words_item(pasts) + ";!rf:11=1"))
        if pps:
            entry.rows.append((seg, 0, fmt, words_item(pps) + ";rf:11=1"))
    elif pasts:
        entry.rows.append((seg, 0, fmt, words_item(pasts)))
    if others:
        entry.rows.append((seg, 0, fmt, words_item(unique(others + [p for w in others for p in forms.plurals(w)]))))


def c_string(text):
    out = []
    for ch in text.encode("ascii"):
        c = chr(ch)
        out.append("\\" + c if c in '"\\' else c)
    return '"' + "".join(out) + '"'


def write_cpp(path, items):
    entries, rows = [], []
    for item in items:
        if item[0] == "pause":
            _, seg, ms, cond = item
            rows.append((-1, seg, ms, "", cond))
            continue
        entry = item[1]
        first = len(rows)
        for seg, pause, fmt, cond in entry.rows:
            rows.append((len(entries), seg, pause, fmt, cond))
        kind = "kClass" if entry.kind == "class" else "kWordList"
        entries.append((entry.concept, entry.segment, kind, first, len(entry.rows)))
    with open(path, "w", encoding="ascii", newline="\n") as f:
        f.write("// Generated by tools/concepts/make_concepts.py from tools/concepts/table.txt and\n"
                "// WordNet 3.0. Do not edit: change the table or the script and run it again.\n")
        f.write('#include "rules/meaning/concept_table.h"\n\nnamespace qx::concepts {\nnamespace {\n\n')
        f.write("// clang-format off\n")
        f.write("constexpr ConceptEntry kEntries[] = {\n")
        for concept, seg, kind, first, count in entries:
            f.write("  {%s, %d, EntryKind::%s, %d, %d},\n" % (c_string(concept), seg, kind, first, count))
        f.write("};\n\nconstexpr ConceptRow kRows[] = {\n")
        for entry, seg, pause, fmt, cond in rows:
            f.write("  {%d, %d, %d, LineFormat::%s, %s},\n" % (entry, seg, pause, FORMATS[fmt], c_string(cond)))
        f.write("};\n// clang-format on\n\n}  // namespace\n\n")
        f.write("std::span<const ConceptEntry> ConceptEntries() { return kEntries; }\n")
        f.write("std::span<const ConceptRow> ConceptRows() { return kRows; }\n\n")
        f.write("}  // namespace qx::concepts\n")
    return len(entries), len(rows)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--wordnet", default="/usr/share/wordnet")
    ap.add_argument("--table", default=os.path.join(HERE, "table.txt"))
    ap.add_argument("--out", default=os.path.join(HERE, "..", "..", "rules", "meaning", "concept_table_data.cpp"))
    args = ap.parse_args()
    wn = WordNet(args.wordnet)
    forms = Forms(wn)
    left_out = vulgar.left_out_synsets(wn)
    items = read_table(args.table)
    warnings = []
    dropped = set()
    for item in items:
        if item[0] == "list":
            fill_list(item[1], item[2], wn, forms, left_out, dropped, warnings)
    for w in warnings:
        print("note: " + w, file=sys.stderr)
    for what, synsets in (("synsets left out, holding a vulgar word or a slur", left_out),
                          ("of them senses of the table's entries", dropped)):
        marked = sum(1 for key in synsets if left_out[key] == vulgar.MARKED)
        print("%d %s (%d marked by WordNet, %d by the hand list)" % (len(synsets), what, marked, len(synsets) - marked))
    n, m = write_cpp(args.out, items)
    print("%s: %d entries, %d rows" % (os.path.relpath(args.out), n, m))


if __name__ == "__main__":
    main()
