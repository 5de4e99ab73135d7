#include "heldbytes.h"

#include <QDir>

#include <algorithm>

bool HeldBytes::append(QByteArrayView bytes)
{
    m_memory.append(bytes.data(), bytes.size());
    return m_memory.size() < heldInMemory || spill();
}

// What memory holds goes to the temporary file, made the first time.
bool HeldBytes::spill()
{
    if (!m_file) {
        m_file = std::make_unique<QTemporaryFile>(QDir::tempPath() + u"/velnoro-convert-XXXXXX"_qs);
        if (!m_file->open()) {
            m_error = m_file->errorString();
            return false;
        }
    }
    if (m_file->write(m_memory) != m_memory.size()) {
        m_error = m_file->errorString();
        return false;
    }
    m_memory.clear();
    return true;
}

bool HeldBytes::forEachPiece(const std::function<bool(QByteArrayView)> &piece)
{
    if (m_file) {
        if (!m_file->flush() || !m_file->seek(0)) {
            m_error = m_file->errorString();
            return false;
        }
        // Read back a piece at a time, each no larger than the filter's own.
        QByteArray bytes(readBackPiece, Qt::Uninitialized);
        while (true) {
            const qint64 read = m_file->read(bytes.data(), bytes.size());
            if (read < 0) {
                m_error = m_file->errorString();
                return false;
            }
            if (read == 0)
                break;
            if (!piece(QByteArrayView(bytes).first(read)))
                return true;
        }
    }
    // What memory holds goes in pieces of the same size: the filter's memory
    // grows with the piece it is handed, and memory holds a few megabytes.
    for (qsizetype from = 0; from < m_memory.size(); from += readBackPiece) {
        const qsizetype size = std::min(readBackPiece, m_memory.size() - from);
        if (!piece(QByteArrayView(m_memory).sliced(from, size)))
            return true;
    }
    return true;
}
