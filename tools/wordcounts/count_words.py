"""Counts the words of Esperanto catalogues and proverbs; see make-word-data.sh."""
import argparse
import collections
import hashlib
import re
import struct

WORD = re.compile(r"[^\W\d_]+")
# Menu mnemonics sit inside words: "_Dosiero", "Ŝa~lti", "&Nova".
MNEMONIC = re.compile(r"[_&~](?=[^\W\d_])")


def catalogue_messages(path):
    """The translated texts of a compiled gettext catalogue (.mo)."""
    data = open(path, "rb").read()
    magic = struct.unpack("<I", data[:4])[0]
    order = "<" if magic == 0x950412DE else ">"
    count, _, table = struct.unpack(order + "III", data[8:20])
    for index in range(count):
        length, offset = struct.unpack(order + "II", data[table + 8 * index: table + 8 * index + 8])
        text = data[offset: offset + length].decode("utf-8", errors="replace")
        if index == 0 and text.startswith("Project-Id-Version") or "Content-Type:" in text:
            continue
        for form in text.split("\0"):
            if form.strip():
                yield form


def proverbs(path):
    for entry in open(path, encoding="utf-8").read().split("\n%\n"):
        if entry.strip():
            yield entry


def held_out(text):
    """One message in ten, chosen by its text alone, so every run agrees."""
    return hashlib.md5(text.encode("utf-8")).digest()[0] % 10 == 0


def words_of(text):
    return WORD.findall(MNEMONIC.sub("", text))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--proverbs", required=True)
    parser.add_argument("--freedict", required=True)
    parser.add_argument("--versions", required=True)
    parser.add_argument("--counts", required=True)
    parser.add_argument("--headwords", required=True)
    parser.add_argument("--heldout", required=True)
    parser.add_argument("catalogues", nargs="+")
    args = parser.parse_args()

    versions = " ".join(line.strip() for line in open(args.versions))
    counts = collections.Counter()
    heldout = []
    texts = [message for path in args.catalogues for message in catalogue_messages(path)]
    texts += list(proverbs(args.proverbs))
    for text in texts:
        if held_out(text):
            heldout.append(" ".join(text.split()))
        else:
            counts.update(word.lower() for word in words_of(text))

    header = "# Made by tools/wordcounts/make-word-data.sh from " + versions + "\n"
    with open(args.counts, "w", encoding="utf-8") as out:
        out.write(header)
        for word, count in sorted(counts.items(), key=lambda item: (-item[1], item[0])):
            out.write(f"{word}\t{count}\n")

    headwords = set()
    for line in open(args.freedict, encoding="utf-8"):
        headword = line.split("\t", 1)[0]
        if headword.startswith("00database"):
            continue
        headwords.update(word for word in words_of(headword) if len(word) > 1)
    with open(args.headwords, "w", encoding="utf-8") as out:
        out.write(header)
        out.writelines(word + "\n" for word in sorted(headwords))

    with open(args.heldout, "w", encoding="utf-8") as out:
        out.write(header)
        out.writelines(text + "\n" for text in sorted(set(heldout)))


if __name__ == "__main__":
    main()
