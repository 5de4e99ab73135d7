#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

// What a fuzz target gets: its first bytes choose where the rest is cut into
// pieces, the rest is the text.
struct FuzzInput
{
    std::vector<qsizetype> pieceSizes; // each 1 or more, used in turn
    QByteArrayView text;

    FuzzInput(const uint8_t *data, size_t size)
    {
        const size_t choices = size < 4 ? size : 4;
        for (size_t i = 0; i < choices; ++i)
            pieceSizes.push_back(qsizetype(data[i] % 61) + 1);
        if (pieceSizes.empty())
            pieceSizes.push_back(1);
        text = QByteArrayView(reinterpret_cast<const char *>(data) + choices,
                              qsizetype(size - choices));
    }

    // `piece` for each piece of the text, in order.
    template<typename Piece> void forEachPiece(Piece piece) const
    {
        qsizetype at = 0;
        for (size_t i = 0; at < text.size(); ++i) {
            const qsizetype size = std::min(pieceSizes[i % pieceSizes.size()], text.size() - at);
            piece(text.sliced(at, size));
            at += size;
        }
    }
};

// A property that does not hold: the input that shows it is kept by
// libFuzzer, which stops at the abort.
#define FUZZ_CHECK(condition) \
    do { \
        if (!(condition)) { \
            std::fprintf(stderr, "%s:%d: does not hold: %s\n", __FILE__, __LINE__, #condition); \
            std::abort(); \
        } \
    } while (false)
