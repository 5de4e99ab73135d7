#pragma once

#include <QByteArray>
#include <QMutex>
#include <QString>

#include <array>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

class Hunspell;

// Hunspell, asked from several threads at once. One Hunspell answers one
// thread at a time, and a long text's pieces are read on threads of their
// own, which then waited for it most of the time. A thread that finds every
// copy busy reads another, up to mostCopies: each holds some 5 MB and takes
// 25 ms to read, so a writer's short texts, read on one thread, keep one.
class Spellers
{
public:
    static constexpr int mostCopies = 4;

    Spellers();
    ~Spellers();

    // Reads the first copy from the affixes and words given, in UTF-8 (kept
    // for the others). False where Hunspell read no Esperanto from them;
    // `error` says why.
    bool read(const QByteArray &affixes, const QByteArray &words, QString &error);
    bool isRead() const { return m_count.load(std::memory_order_acquire) > 0; }
    int copies() const { return m_count.load(std::memory_order_acquire); }

    // Hunspell's answers, from whichever copy is free; none before read().
    bool spell(const std::string &word) const;
    std::vector<std::string> suggest(const std::string &word) const;

private:
    struct Copy
    {
        QMutex lock;
        std::unique_ptr<Hunspell> hunspell;
    };
    class Locked;

    Copy &lockedCopy() const;
    Copy *readAnother() const;
    std::unique_ptr<Hunspell> readCopy(QString &error) const;

    QByteArray m_affixes;
    QByteArray m_words;
    mutable std::array<Copy, mostCopies> m_copies;
    mutable std::atomic<int> m_count = 0;
    mutable QMutex m_reading; // one copy read at a time
};
