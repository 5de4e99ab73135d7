#include "wordguards.h"

namespace {

// A word without its opening and closing punctuation: "(foo.jsx)." gives
// "foo.jsx".
QStringView withoutPunctuation(QStringView word)
{
    const auto opening = [](QChar c) { return QStringView(u"([{«\"'“‘").contains(c); };
    const auto closing = [](QChar c) { return QStringView(u".,;:!?)]}»\"'”’").contains(c); };
    while (!word.isEmpty() && opening(word.front()))
        word = word.sliced(1);
    while (!word.isEmpty() && closing(word.back()))
        word.chop(1);
    return word;
}

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c.isMark();
}

// "name.ext": an extension of one to five letters, digits or marks, with
// a letter among them, after a name that ends in one.
bool hasFileExtension(QStringView word)
{
    const qsizetype dot = word.lastIndexOf(u'.');
    if (dot <= 0 || !isWordChar(word[dot - 1]))
        return false;
    const QStringView extension = word.sliced(dot + 1);
    if (extension.isEmpty() || extension.size() > 5)
        return false;
    bool letter = false;
    for (const QChar c : extension) {
        if (!isWordChar(c))
            return false;
        letter = letter || c.isLetter();
    }
    return letter;
}

bool isEmailAddress(QStringView word)
{
    const qsizetype at = word.indexOf(u'@');
    if (at <= 0)
        return false;
    const qsizetype dot = word.indexOf(u'.', at + 2);
    return dot > 0 && dot + 1 < word.size();
}

// A web address, an e-mail address or a file name: converting any of its
// letters would break it.
bool isAddressOrFileName(QStringView word)
{
    bool mayBe = false;
    for (const QChar c : word) {
        if (c == u'.' || c == u'@' || c == u':') {
            mayBe = true;
            break;
        }
    }
    if (!mayBe)
        return false;
    const QStringView core = withoutPunctuation(word);
    return core.contains(u"://") || core.startsWith(u"www.", Qt::CaseInsensitive) ||
        isEmailAddress(core) || hasFileExtension(core);
}

// LaTeX's circumflex "\^" or its breve "\u{" or "\u " at `at`, a backslash, or
// the dotless j in "\^\j" or "\^{\j}".
bool startsLatexAccent(QStringView core, qsizetype at)
{
    const QStringView after = core.sliced(at + 1);
    const QStringView before = core.first(at);
    if (after.startsWith(u'j') && (before.endsWith(u"\\^") || before.endsWith(u"\\^{")))
        return true;
    return after.startsWith(u'^') || after.startsWith(u"u{") || after.startsWith(u"u ");
}

bool hasBackslash(QStringView core, bool latexAccentsAreText)
{
    for (qsizetype at = core.indexOf(u'\\'); at >= 0; at = core.indexOf(u'\\', at + 1)) {
        if (!latexAccentsAreText || !startsLatexAccent(core, at))
            return true;
    }
    return false;
}

// A path starts at a root, a home or a drive, or names several folders;
// one slash between two words is the writer's "kaj/aŭ".
bool isPath(QStringView core, bool latexAccentsAreText = false)
{
    const bool drive = core.size() > 2 && core[0].isLetter() && core[1] == u':' && core[2] == u'\\';
    if (drive || hasBackslash(core, latexAccentsAreText))
        return true;
    const qsizetype slash = core.indexOf(u'/');
    if (slash < 0)
        return false;
    return slash == 0 || core.startsWith(u'~') || core.startsWith(u'.') ||
        core.indexOf(u'/', slash + 1) >= 0;
}

// "-s", "--help".
bool isOption(QStringView word)
{
    if (!word.startsWith(u'-'))
        return false;
    const QStringView name = word.sliced(word.startsWith(u"--") ? 2 : 1);
    return !name.isEmpty() && name.front().isLetterOrNumber();
}

// A small letter right before a capital, inside one run of letters.
bool isCamelCase(QStringView core)
{
    for (qsizetype i = 1; i < core.size(); ++i) {
        if (core[i].isUpper() && core[i - 1].isLower())
            return true;
    }
    return false;
}

// "org.gnome.Nautilus.desktop", "auto_save_page": dots or underscores (two
// or more) between letters or digits join the parts of a name in code. One
// underscore alone between letters marks an access key as often ("Ĉi_am"):
// the dictionary reads that word without it, and one of code ("auto_logout")
// reads as no word. An underscore beside a digit is code's ("utf_8").
bool isIdentifier(QStringView core)
{
    int innerDots = 0;
    int innerUnderscores = 0;
    for (qsizetype i = 1; i + 1 < core.size(); ++i) {
        if ((core[i] != u'.' && core[i] != u'_') || !isWordChar(core[i - 1]) ||
            !isWordChar(core[i + 1]))
            continue;
        if (core[i] == u'.' && ++innerDots == 2)
            return true;
        if (core[i] == u'_' &&
            (++innerUnderscores == 2 || core[i - 1].isDigit() || core[i + 1].isDigit()))
            return true;
    }
    return false;
}

// "margin-top:0px;", "color:#fff": a property of a style sheet, as rich
// text holds them, and its value. A word and a colon before a word ("Noto:
// legu") or a number ("Pago:3") is text.
bool isStyleDeclaration(QStringView chunk)
{
    const qsizetype colon = chunk.indexOf(u':');
    if (colon < 2 || colon + 1 >= chunk.size())
        return false;
    for (const QChar c : chunk.first(colon)) {
        if (!c.isLetter() && c != u'-')
            return false;
    }
    const QChar value = chunk[colon + 1];
    return value == u'#' || chunk.endsWith(u';') || (value.isDigit() && chunk.contains(u';'));
}

} // namespace

bool isLeftAlone(QStringView word)
{
    return isAddressOrFileName(word);
}

bool isLeftAloneByDictionary(QStringView word)
{
    if (isLeftAlone(word))
        return true;
    const QStringView core = withoutPunctuation(word);
    return isPath(core) || isOption(word) || isCamelCase(core) || isIdentifier(core) ||
        isStyleDeclaration(word);
}

bool isLeftAloneByNotations(QStringView word)
{
    return isLeftAlone(word) || isOption(word) ||
        isPath(withoutPunctuation(word), /*latexAccentsAreText=*/true);
}
