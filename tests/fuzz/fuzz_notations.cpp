// The notations besides the x-system: letters to the carets and back give
// the text again (its look-alikes mended), a text without LaTeX's or HTML's
// signs the same for those, and a caret moved along, reading or writing any
// notation or all at once, lies in the result.
#include "fuzzinput.h"
#include "letters.h"
#include "notations.h"
#include "utf8conversion.h"

#include <QString>

namespace {

bool hasLookAlikes(const QString &text)
{
    return withLettersMended(text) != text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const FuzzInput input(data, size);
    const QString text = QString::fromUtf8(input.text);
    const qsizetype place = input.pieceSizes.front() * text.size() / 61;
    for (const Notation notation :
         {Notation::Caret, Notation::CaretBefore, Notation::Latex, Notation::Html}) {
        qsizetype caret = place;
        const QString written = toNotation(text, notation, &caret);
        FUZZ_CHECK(caret >= 0 && caret <= written.size());
        qsizetype back = caret;
        const QString letters = fromNotation(written, notation, &back);
        FUZZ_CHECK(back >= 0 && back <= letters.size());
        const bool signsOfItsOwn = (notation == Notation::Latex && text.contains(u'\\')) ||
            (notation == Notation::Html && text.contains(u'&'));
        if (!signsOfItsOwn && !hasLookAlikes(text))
            FUZZ_CHECK(letters == text);
        qsizetype readCaret = place;
        const QString read = fromNotation(text, notation, &readCaret);
        FUZZ_CHECK(readCaret >= 0 && readCaret <= read.size());
    }
    qsizetype anyCaret = place;
    const QString any = fromAnyNotation(text, &anyCaret, anyNotationReading(text, nullptr));
    FUZZ_CHECK(anyCaret >= 0 && anyCaret <= any.size());
    return 0;
}
