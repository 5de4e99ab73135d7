#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QTemporaryFile>

#include <functional>
#include <memory>

// Bytes held until it is known what to do with them, in flat memory: a few
// megabytes in memory, the rest in a temporary file that goes with the
// object. The filter holds a file's output this way until the whole file is
// known to be UTF-8, and a text it reads twice.
class HeldBytes
{
public:
    static constexpr qsizetype heldInMemory = qsizetype(4) << 20;
    static constexpr qsizetype readBackPiece = qsizetype(1) << 20;

    // False where the temporary file could not be written; error() says why.
    bool append(QByteArrayView bytes);
    // `piece` for each piece held, in order, until it returns false; false
    // where the temporary file could not be read back.
    bool forEachPiece(const std::function<bool(QByteArrayView)> &piece);
    QString error() const { return m_error; }

private:
    bool spill();

    QByteArray m_memory;
    std::unique_ptr<QTemporaryFile> m_file;
    QString m_error;
};
