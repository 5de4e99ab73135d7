"""Prints a value of a Wine prefix's registry as Windows holds it, every
letter kept (`wine reg query` writes to a pipe in the ANSI code page,
which turns ĉ into c).
   usage: registry-value.py REGISTRY-FILE KEY NAME
KEY as the file names it, with single backslashes: Software\\Velnoro; NAME @
for the key's default value."""
import re
import sys


def unescaped(value):
    # Wine writes a letter beyond ASCII as \x and up to four hex digits, four
    # where a hex digit follows; \\ and \" as themselves.
    return re.sub(r'\\x([0-9a-fA-F]{1,4})|\\(.)',
                  lambda m: chr(int(m.group(1), 16)) if m.group(1) else m.group(2), value)


def main():
    path, key, name = sys.argv[1:4]
    header = "[" + key.replace("\\", "\\\\") + "]"
    inside = False
    with open(path, encoding="utf-8", errors="replace") as registry:
        for line in registry:
            line = line.rstrip("\n")
            if line.startswith("["):
                inside = line.split("] ")[0] + "]" == header
            elif inside and line.startswith(("@=" if name == "@" else '"' + name + '"=')):
                value = line.split("=", 1)[1]
                value = value.split(":", 1)[1] if value.startswith("str(") else value
                print(unescaped(value[1:-1]))
                return 0
    return 1


if __name__ == "__main__":
    sys.exit(main())
