// The x-system both ways: letters to the x-system and back give the text
// again (a letter written with a combining mark, or u with a caron, comes
// back as the one letter it stands for), and a caret moved along lies in
// the result.
#include "fuzzinput.h"
#include "xsystem.h"

#include <QString>

namespace {

// What the conversions mend: a base letter and a combining mark, or u with a
// caron. Such a text comes back otherwise than it was, so much that a word
// may then read as a file name ("a.o\u0302J\u0302J" has an extension of
// five characters only once mended).
bool hasLookAlikes(const QString &text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == 0x0302 || u == 0x0306 || u == 0x030C || u == 0x01D3 || u == 0x01D4)
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const FuzzInput input(data, size);
    const QString text = QString::fromUtf8(input.text);
    const qsizetype place = input.pieceSizes.front() * text.size() / 61;
    qsizetype caret = place;
    const QString x = toXSystem(text, &caret);
    FUZZ_CHECK(caret >= 0 && caret <= x.size());
    qsizetype back = caret;
    const QString letters = fromXSystem(x, &back);
    FUZZ_CHECK(back >= 0 && back <= letters.size());
    if (!hasLookAlikes(text)) {
        FUZZ_CHECK(letters == text);
        // Within a run of x's the way back puts the caret after the run.
        const auto isX = [&](qsizetype at) {
            return at >= 0 && at < text.size() && (text[at] == u'x' || text[at] == u'X');
        };
        if (!isX(place - 1) && !isX(place))
            FUZZ_CHECK(back == place);
    }
    qsizetype fromCaret = place;
    const QString read = fromXSystem(text, &fromCaret);
    FUZZ_CHECK(fromCaret >= 0 && fromCaret <= read.size());
    return 0;
}
