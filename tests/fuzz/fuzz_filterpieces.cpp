// The filter's pieces: the notations either way give the same output for any
// cut of the text into pieces, runs without white space longer than a word
// among them (the longest run is made short here, 64 bytes, for the cuts
// in a run to be reached), and where no run is cut, what the window's
// conversion gives.
#include "fuzzinput.h"
#include "utf8conversion.h"
#include "xsystem.h"

#include <QStringDecoder>

namespace {

constexpr qsizetype longestRun = 64;

QByteArray inPieces(const FuzzInput &input, FileConversion conversion)
{
    AnySurvey survey;
    input.forEachPiece([&](QByteArrayView piece) { survey.add(piece); });
    survey.add({}, true);
    NotationPieces pieces(conversion, longestRun, survey.reading(nullptr));
    QByteArray out;
    input.forEachPiece([&](QByteArrayView piece) { out += pieces.add(piece); });
    return out + pieces.finish();
}

QByteArray whole(QByteArrayView text, FileConversion conversion)
{
    AnySurvey survey;
    survey.add(text, true);
    NotationPieces pieces(conversion, longestRun, survey.reading(nullptr));
    return pieces.add(text) + pieces.finish();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const FuzzInput input(data, size);
    if (firstLineNotUtf8(input.text) != 0)
        return 0; // the filter converts nothing of such a text
    for (const FileConversion conversion :
         {FileConversion::FromXSystem, FileConversion::ToXSystem, FileConversion::FromAny,
          FileConversion::from(Notation::Latex), FileConversion::to(Notation::Caret),
          FileConversion::to(Notation::CaretBefore)}) {
        const QByteArray joined = inPieces(input, conversion);
        FUZZ_CHECK(joined == whole(input.text, conversion));
        FUZZ_CHECK(firstLineNotUtf8(joined) == 0);
    }
    // Where no run is cut, the window's conversion of the same text.
    if (input.text.size() <= longestRun) {
        QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
        const QString text = decoder.decode(input.text);
        FUZZ_CHECK(whole(input.text, FileConversion::FromXSystem) == fromXSystem(text).toUtf8());
        FUZZ_CHECK(whole(input.text, FileConversion::ToXSystem) == toXSystem(text).toUtf8());
    }
    return 0;
}
