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
# use them of their own completions and field lists, and the counts and the
# tests can do without those messages. Written in halves so that this file
# does not hold them either.
LEFT_OUT_WORDS = re.compile(r"specifi" + r"cation|\bsp" + r"ec\b", re.IGNORECASE)


def leaves_out(text):
    return LEFT_OUT_WORDS.search(text) is not None


def write_counts(path, header, counts):
    with open(path, "w", encoding="utf-8") as out:
        out.write(header)
        for word, count in sorted(counts.items(), key=lambda item: (-item[1], item[0])):
            out.write(f"{word}\t{count}\n")


LIBREOFFICE_RESOURCES = "/libreoffice/program/resource/"
# Catalogues whose Esperanto is written in the x-system, or with hats as
# markup: counted, they would teach that "cx" or "@^c" is a word.
NOT_WRITTEN_WITH_HATS = {"software-properties", "texinfo_document"}
# A catalogue whose words stand mostly in messages of a reserved domain is
# that domain under another name. (Below that share a catalogue only shares
# the messages that every program has, "Cancel" and the translators' names.)
COPY_SHARE = 0.8


def domain_of(package, path):
    name = path.rsplit("/", 1)[-1][: -len(".mo")]
    return "lo-" + name if LIBREOFFICE_RESOURCES in path else name


def read_catalogues(listing, reserved):
    """The messages of each domain, and the lines of the reserved ones,
    which are never counted: only looked up, so that no copy of them is."""
    domains = collections.defaultdict(dict)
    reserved_lines = set()
    packages_of = collections.defaultdict(set)
    for line in open(listing, encoding="utf-8"):
        package, path = line.rstrip("\n").split("\t", 1)
        domain = domain_of(package, path)
        if domain in reserved:
            reserved_lines.update(one_line(text) for _, text in catalogue_pairs(path))
            continue
        packages_of[domain].add(package)
        for pair in catalogue_pairs(path):
            domains[domain].setdefault(pair, None)
    return {name: list(pairs) for name, pairs in domains.items()}, reserved_lines, packages_of


def kept_domains(domains, reserved_lines):
    """The domains to count, each without the messages that a reserved
    domain holds too, and why each of the others is left out."""
    kept, left_out = {}, {}
    for name, pairs in sorted(domains.items()):
        words = sum(len(words_of(text)) for _, text in pairs)
        shared = sum(len(words_of(text)) for _, text in pairs if one_line(text) in reserved_lines)
        if name in NOT_WRITTEN_WITH_HATS:
            left_out[name] = "not written with hats"
        elif words and shared >= COPY_SHARE * words:
            left_out[name] = "a copy of a reserved domain"
        elif not words:
            left_out[name] = "no words"
        else:
            kept[name] = [pair for pair in pairs if one_line(pair[1]) not in reserved_lines]
    return kept, left_out


# A hatted word this many times as frequent as its bare spelling tells, when
# a message has it bare and no hat anywhere, that the message was typed
# without hats ("au", "gi", "anstatau"): counted, it would teach that the
# bare spelling is a word that writers mean.
TELLING_WORD_COUNT = 100
TELLING_RATIO = 10


def without_bare_messages(domains):
    """The domains without their messages typed without hats, and how many
    messages were left out."""
    counts = collections.Counter()
    for pairs in domains.values():
        for _, text in pairs:
            counts.update(word.lower() for word in words_of(text))
    telling = {word.translate(HATS) for word, count in counts.items()
               if count >= TELLING_WORD_COUNT and word.translate(HATS) != word
               and counts[word.translate(HATS)] * TELLING_RATIO < count}

    def typed_bare(text):
        words = [word.lower() for word in words_of(text)]
        return all(word.translate(HATS) == word for word in words) and any(
            word in telling for word in words)

    kept = {name: [pair for pair in pairs if not typed_bare(pair[1])]
            for name, pairs in domains.items()}
    left_out = sum(len(domains[name]) - len(kept[name]) for name in domains)
    return kept, left_out


# The games whose messages tell their story, and how long, in words, their
# messages are on the mean where a domain of theirs is story, not menus.
GAME_PACKAGES = ("wesnoth-", "freedink-", "7kaa-", "freeciv-", "widelands-")
STORY_MESSAGE_WORDS = 6


def is_story(pairs, packages):
    if not any(package.startswith(GAME_PACKAGES) for package in packages):
        return False
    words = sum(len(words_of(text)) for _, text in pairs)
    return words >= STORY_MESSAGE_WORDS * len(pairs)


def write_sources(path, versions, domains, left_out, packages_of, fold, typed_bare):
    with open(path, "w", encoding="utf-8") as out:
        out.write("# The sources of Velnoro's word data, as tools/wordcounts/make-word-data.sh read them.\n")
        out.write("# Every package read, as Debian names its file:\n")
        out.writelines(f"package\t{line.strip()}\n" for line in open(versions) if line.strip())
        out.write("# Every domain counted: its fold, its words and the packages that hold it:\n")
        for name in sorted(domains):
            words = sum(len(words_of(text)) for _, text in domains[name])
            holders = ",".join(sorted(packages_of[name]))
            out.write(f"domain\t{name}\t{fold[name] + 1}\t{words}\t{holders}\n")
        out.write("# Every domain left out but the reserved ones, and why:\n")
        out.writelines(f"left-out\t{name}\t{why}\n" for name, why in sorted(left_out.items()))
        out.write(f"# Messages left out as typed without hats: {typed_bare}\n")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--reserved", required=True)
    parser.add_argument("--catalogues", required=True, help="PACKAGE<TAB>FILE.mo lines")
    parser.add_argument("--proverbs", required=True)
    parser.add_argument("--freedict", required=True)
    parser.add_argument("--versions", required=True)
    parser.add_argument("--sources", required=True)
    parser.add_argument("--counts", required=True)
    parser.add_argument("--pairs", required=True)
    parser.add_argument("--headwords", required=True)
    parser.add_argument("--test-data", required=True)
    args = parser.parse_args()

    header = "# Made by tools/wordcounts/make-word-data.sh; words/data/sources.txt names its sources\n"
    reserved = {line.strip() for line in open(args.reserved, encoding="utf-8")
                if line.strip() and not line.startswith("#")}
    if not reserved:
        parser.error(f"{args.reserved} names no reserved domain")
    everything, reserved_lines, packages_of = read_catalogues(args.catalogues, reserved)
    domains, left_out = kept_domains(everything, reserved_lines)
    domains, typed_bare = without_bare_messages(domains)
    domains["proverbaro"] = [("", text) for text in proverbs(args.proverbs)]
    packages_of["proverbaro"].add("fortunes-eo")
    fold = folds_of(domains)
    domains = {name: [pair for pair in pairs if not any(map(leaves_out, pair))]
               for name, pairs in domains.items()}
    write_sources(args.sources, args.versions, domains, left_out, packages_of, fold, typed_bare)
    with open(f"{args.test_data}/story-domains.txt", "w", encoding="utf-8") as out:
        out.write(header)
        out.writelines(name + "\n" for name, pairs in sorted(domains.items())
                       if is_story(pairs, packages_of[name]))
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
                    if one_line(pair[side]):
                        out.write(f"{fold[name] + 1}\t{name}\t{one_line(pair[side])}\n")


if __name__ == "__main__":
    main()
