// The UTF-8 reader: the same verdict and line in any cut of the bytes, and
// the same verdict as Qt's strict decoder.
#include "fuzzinput.h"
#include "utf8conversion.h"

#include <QStringDecoder>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const FuzzInput input(data, size);
    const qsizetype line = firstLineNotUtf8(input.text);
    Utf8Check check;
    input.forEachPiece([&](QByteArrayView piece) { check.add(piece); });
    FUZZ_CHECK(check.finish() == (line == 0));
    FUZZ_CHECK(check.badLine() == line);
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString decoded = decoder.decode(input.text);
    FUZZ_CHECK(decoder.hasError() == (line != 0));
    if (line) {
        const qsizetype lines = input.text.count('\n') + 1;
        FUZZ_CHECK(line >= 1 && line <= lines);
    }
    return 0;
}
