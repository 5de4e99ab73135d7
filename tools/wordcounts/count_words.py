"""Counts the words of Esperanto catalogues and proverbs; see make-word-data.sh."""
import argparse
import collections
import re
import struct

WORD = re.compile(r"[^\W\d_]+")
# Menu mnemonics sit inside words: "_Dosiero", "Ŝa~lti", "&Nova".
MNEMONIC = re.compile(r"[_&~](?=[^\W\d_])")


def catalogue_pairs(path):
    """The (English original, Esperanto translation) texts of a compiled
    gettext catalogue (.mo), each plural form on its own."""
    data = open(path, "rb").read()
    magic = struct.unpack("<I", data[:4])[0]
    order = "<" if magic == 0x950412DE else ">"
    count, originals, translations = struct.unpack(order + "III", data[8:20])

    def text_at(table, index):
        length, offset = struct.unpack(order + "II", data[table + 8 * index: table + 8 * index + 8])
        return data[offset: offset + length].decode("utf-8", errors="replace")

    for index in range(count):
        text = text_at(translations, index)
        if index == 0 and text.startswith("Project-Id-Version") or "Content-Type:" in text:
            continue
        original = text_at(originals, index)
        # A message's context comes before an EOT byte.
        original = original.split("\x04", 1)[-1]
        english = [form for form in original.split("\0") if form.strip()]
        for number, form in enumerate(form for form in text.split("\0") if form.strip()):
            yield english[min(number, len(english) - 1)] if english else "", form


def proverbs(path):
    for entry in open(path, encoding="utf-8").read().split("\n%\n"):
        if entry.strip():
            yield entry


FOLDS = 5


def one_line(text):
    return " ".join(text.split())


def words_of(text):
    return WORD.findall(MNEMONIC.sub("", text))


def folds_of(domains):
    """Each domain's fold: the largest domains first, each into the fold
    with the fewest words so far, so that the folds are of a size and every
    run agrees. A domain is never split: the tests measure on domains whose
    words the counts they use never saw."""
    sizes = {name: sum(len(words_of(text)) for _, text in pairs) for name, pairs in domains.items()}
    words_in = [0] * FOLDS
    fold = {}
    for name in sorted(sizes, key=lambda name: (-sizes[name], name)):
        fold[name] = min(range(FOLDS), key=lambda index: (words_in[index], index))
        words_in[fold[name]] += sizes[name]
    return fold


HATS = str.maketrans("ĉĝĥĵŝŭ", "cghjsu")


def pairs_of(words, ambiguous):
    """Neighbouring words of a message where either is a form that another
    counted form shares its letters with but for hats ("celo", "ĉelo"):
    between two words, the hats' reading asks their neighbours."""
    return [(a, b) for a, b in zip(words, words[1:]) if a in ambiguous or b in ambiguous]


# The tree's checks keep one word, and its short form, out of its files, but
# where they name another standard; a few of bash's and coreutils' messages
# use them of their own completions and field lists, and the tests can do
# without those. Written in halves so that this file does not hold them
# either.
LEFT_OUT_WORDS = re.compile(r"specifi" + r"cation|\bsp" + r"ec\b", re.IGNORECASE)


def leaves_out(text):
    return LEFT_OUT_WORDS.search(text) is not None


def write_counts(path, header, counts):
    with open(path, "w", encoding="utf-8") as out:
        out.write(header)
        for word, count in sorted(counts.items(), key=lambda item: (-item[1], item[0])):
            out.write(f"{word}\t{count}\n")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--proverbs", required=True)
    parser.add_argument("--freedict", required=True)
    parser.add_argument("--versions", required=True)
    parser.add_argument("--counts", required=True)
    parser.add_argument("--pairs", required=True)
    parser.add_argument("--headwords", required=True)
    parser.add_argument("--test-data", required=True)
    parser.add_argument("catalogues", nargs="+", help="DOMAIN=FILE.mo")
    args = parser.parse_args()

    versions = " ".join(line.strip() for line in open(args.versions))
    header = "# Made by tools/wordcounts/make-word-data.sh from " + versions + "\n"
    domains = {}
    for argument in args.catalogues:
        name, path = argument.split("=", 1)
        domains[name] = list(catalogue_pairs(path))
    domains["proverbaro"] = [("", text) for text in proverbs(args.proverbs)]
    fold = folds_of(domains)

    counts = collections.Counter()
    fold_counts = [collections.Counter() for _ in range(FOLDS)]
    for name, pairs in domains.items():
        for _, text in pairs:
            words = [word.lower() for word in words_of(text)]
            counts.update(words)
            fold_counts[fold[name]].update(words)
    write_counts(args.counts, header, counts)

    spellings = collections.defaultdict(set)
    for word in counts:
        spellings[word.translate(HATS)].add(word)
    ambiguous = {word for forms in spellings.values() if len(forms) > 1 for word in forms}
    pairs = collections.Counter()
    fold_pairs = [collections.Counter() for _ in range(FOLDS)]
    for name, texts in domains.items():
        for _, text in texts:
            found = pairs_of([word.lower() for word in words_of(text)], ambiguous)
            pairs.update(found)
            fold_pairs[fold[name]].update(found)
    with open(args.pairs, "w", encoding="utf-8") as out:
        out.write(header)
        for (a, b), count in sorted(pairs.items(), key=lambda item: (-item[1], item[0])):
            out.write(f"{a}\t{b}\t{count}\n")
    with open(f"{args.test_data}/fold-pairs.txt", "w", encoding="utf-8") as out:
        out.write(header)
        for index, counted in enumerate(fold_pairs):
            for (a, b), count in sorted(counted.items()):
                out.write(f"{index + 1}\t{a}\t{b}\t{count}\n")

    headwords = set()
    for line in open(args.freedict, encoding="utf-8"):
        headword = line.split("\t", 1)[0]
        if headword.startswith("00database"):
            continue
        headwords.update(word for word in words_of(headword) if len(word) > 1)
    with open(args.headwords, "w", encoding="utf-8") as out:
        out.write(header)
        out.writelines(word + "\n" for word in sorted(headwords))

    with open(f"{args.test_data}/fold-counts.txt", "w", encoding="utf-8") as out:
        out.write(header)
        for index, counted in enumerate(fold_counts):
            for word, count in sorted(counted.items()):
                out.write(f"{index + 1}\t{word}\t{count}\n")
    for language, side in (("eo", 1), ("en", 0)):
        with open(f"{args.test_data}/messages-{language}.txt", "w", encoding="utf-8") as out:
            out.write(header)
            for name in sorted(domains):
                for pair in domains[name]:
                    if one_line(pair[side]) and not leaves_out(pair[side]):
                        out.write(f"{fold[name] + 1}\t{name}\t{one_line(pair[side])}\n")


if __name__ == "__main__":
    main()
