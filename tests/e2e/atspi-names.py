#!/usr/bin/python3
# Reads the running program's accessible tree over AT-SPI, as a screen reader
# does, and checks the names, descriptions and roles of the text area, the QR
# picture and the notice. Prints PASS/FAIL lines; exits 1 on any failure.
import sys
import time

import pyatspi

EXPECTED = [
    # role, name, words the description must hold
    (pyatspi.ROLE_TEXT, "Teksto", ["F1", "F6", "ŝ ĝ ŭ ĵ ĥ ĉ", "Shift"]),
    (pyatspi.ROLE_IMAGE, "QR-kodo por donaco", ["QR-kodo", "avizo"]),
    (pyatspi.ROLE_LABEL, "Avizo", ["Avizo", "donacoj"]),
]


def find_application(name, timeout=30):
    deadline = time.time() + timeout
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == name:
                return app
        time.sleep(0.5)
    return None


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def main():
    app = find_application(sys.argv[1] if len(sys.argv) > 1 else "Velnoro")
    if app is None:
        print("FAIL: the program is not on the accessibility bus")
        return 1
    nodes = [(n.getRole(), n.name, n.description, n.getRoleName()) for n in walk(app)]
    failures = 0
    for role, name, words in EXPECTED:
        found = [(d, rn) for r, n, d, rn in nodes if r == role and n == name]
        if found and all(w in found[0][0] for w in words):
            print(f"PASS: {found[0][1]} named {name!r}, described as {found[0][0]!r}")
        else:
            print(f"FAIL: no {role} named {name!r} with a description holding {words}")
            failures += 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
