#include "spellers.h"

#include <QDir>
#include <QFile>
#include <QMutexLocker>
#include <QTemporaryDir>

#include <hunspell/hunspell.hxx>

#include <functional>
#include <thread>

namespace {

// How Hunspell opens a file: MinGW's C library takes a narrow path in the
// ANSI code page, which cannot name every folder; Hunspell opens a path in
// the long form (\\?\) as UTF-8 through the wide API instead.
std::string pathForHunspell(const QString &path)
{
#ifdef Q_OS_WIN
    return (u"\\\\?\\"_qs + QDir::toNativeSeparators(QDir::cleanPath(path))).toStdString();
#else
    return QFile::encodeName(path).toStdString();
#endif
}

bool writeFile(const QString &path, const QByteArray &bytes, QString &error)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush())
        return true;
    error = QDir::toNativeSeparators(path) + u": "_qs + file.errorString();
    return false;
}

} // namespace

// A copy locked for one thread's question, unlocked after it.
class Spellers::Locked
{
public:
    explicit Locked(const Spellers &spellers) : m_copy(spellers.lockedCopy()) { }
    ~Locked() { m_copy.lock.unlock(); }
    Hunspell *operator->() const { return m_copy.hunspell.get(); }

private:
    Copy &m_copy;
};

Spellers::Spellers() = default;
Spellers::~Spellers() = default;

bool Spellers::read(const QByteArray &affixes, const QByteArray &words, QString &error)
{
    m_affixes = affixes;
    m_words = words;
    std::unique_ptr<Hunspell> first = readCopy(error);
    if (!first)
        return false;
    m_copies[0].hunspell = std::move(first);
    m_count.store(1, std::memory_order_release);
    return true;
}

// Hunspell reads its words from files only: they are written for it, and
// gone once it has read them.
std::unique_ptr<Hunspell> Spellers::readCopy(QString &error) const
{
    QTemporaryDir copies;
    if (!copies.isValid()) {
        error = u"no temporary folder for its copies: "_qs + copies.errorString();
        return nullptr;
    }
    const QString affixPath = copies.filePath(u"eo.aff"_qs);
    const QString wordPath = copies.filePath(u"eo.dic"_qs);
    if (!writeFile(affixPath, m_affixes, error) || !writeFile(wordPath, m_words, error)) {
        error = u"its copies could not be written: "_qs + error;
        return nullptr;
    }
    auto hunspell = std::make_unique<Hunspell>(pathForHunspell(affixPath).c_str(),
                                               pathForHunspell(wordPath).c_str());
    if (hunspell->get_dict_encoding() != "UTF-8" || !hunspell->spell(std::string("kaj"))) {
        error = u"Hunspell read no Esperanto from it"_qs;
        return nullptr;
    }
    return hunspell;
}

Spellers::Copy &Spellers::lockedCopy() const
{
    const int count = m_count.load(std::memory_order_acquire);
    for (int copy = 0; copy < count; ++copy) {
        if (m_copies[size_t(copy)].lock.tryLock())
            return m_copies[size_t(copy)];
    }
    if (count < mostCopies) {
        if (Copy *another = readAnother())
            return *another;
    }
    // Every copy busy and no more to read: each thread waits at one of its
    // own, so that the threads spread over them.
    const int all = m_count.load(std::memory_order_acquire);
    Copy &copy = m_copies[std::hash<std::thread::id>()(std::this_thread::get_id()) % size_t(all)];
    copy.lock.lock();
    return copy;
}

Spellers::Copy *Spellers::readAnother() const
{
    const QMutexLocker reading(&m_reading);
    const int count = m_count.load(std::memory_order_acquire);
    if (count >= mostCopies)
        return nullptr;
    QString error;
    std::unique_ptr<Hunspell> hunspell = readCopy(error);
    if (!hunspell)
        return nullptr; // the copies there are answer, if more slowly
    Copy &copy = m_copies[size_t(count)];
    copy.lock.lock();
    copy.hunspell = std::move(hunspell);
    m_count.store(count + 1, std::memory_order_release);
    return &copy;
}

bool Spellers::spell(const std::string &word) const
{
    return isRead() && Locked(*this)->spell(word);
}

std::vector<std::string> Spellers::suggest(const std::string &word) const
{
    if (!isRead())
        return {};
    return Locked(*this)->suggest(word);
}
