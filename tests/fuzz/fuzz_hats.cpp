// The dictionary's hats: the caret and every marked word lie in the result,
// which has as many words (runs between white space) as the text; and read
// in pieces, a few sentences at a time, the file's way, it gives the same.
#include "eodictionary.h"
#include "fuzzinput.h"
#include "hatsintext.h"
#include "utf8conversion.h"

#include <QString>

namespace {

qsizetype chunks(const QString &text)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size();) {
        while (i < text.size() && text[i].isSpace())
            ++i;
        if (i == text.size())
            break;
        ++count;
        while (i < text.size() && !text[i].isSpace())
            ++i;
    }
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const EoDictionary &dictionary = EoDictionary::shared();
    FUZZ_CHECK(dictionary.isAvailable());
    const FuzzInput input(data, size);
    if (input.text.size() > 4096)
        return 0; // the reading's cost, not its faults
    const QString text = QString::fromUtf8(input.text);
    qsizetype caret = input.pieceSizes.front() * text.size() / 61;
    const HatsRestored restored = restoreHats(text, dictionary, &caret);
    FUZZ_CHECK(caret >= 0 && caret <= restored.text.size());
    FUZZ_CHECK(chunks(restored.text) == chunks(text));
    for (const AmbiguousWord &word : restored.ambiguous) {
        FUZZ_CHECK(word.position >= 0 && word.length > 0);
        FUZZ_CHECK(word.position + word.length <= restored.text.size());
        FUZZ_CHECK(word.choices.size() >= 2);
    }
    if (firstLineNotUtf8(input.text) == 0) {
        HatsPieces pieces(dictionary);
        input.forEachPiece([&](QByteArrayView piece) { pieces.survey(piece); });
        QByteArray joined;
        input.forEachPiece([&](QByteArrayView piece) { joined += pieces.add(piece); });
        joined += pieces.finish();
        FUZZ_CHECK(joined == convertedUtf8(input.text, FileConversion::Hats, &dictionary));
    }
    return 0;
}
