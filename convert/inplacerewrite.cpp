#include "inplacerewrite.h"

#include <QFileInfo>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// How many names the file has; 1 where it cannot be told.
quint64 namesOf(const QString &name)
{
#ifdef Q_OS_WIN
    const HANDLE file = CreateFileW(reinterpret_cast<const wchar_t *>(name.utf16()), 0,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 1;
    BY_HANDLE_FILE_INFORMATION information = {};
    const bool known = GetFileInformationByHandle(file, &information);
    CloseHandle(file);
    return known ? information.nNumberOfLinks : 1;
#else
    struct stat status = {};
    return stat(QFile::encodeName(name).constData(), &status) == 0 ? status.st_nlink : 1;
#endif
}

// The mode says nobody is to change it (444), or it is not writable for
// whoever runs this; on Windows, its read-only attribute.
bool isReadOnly(const QFileInfo &file)
{
    // The mode's own bits: those "for the user" say what the user may do,
    // and root may write anything.
    const QFile::Permissions write = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    return !file.isWritable() || !(file.permissions() & write);
}

} // namespace

InPlaceRewrite::InPlaceRewrite(const QString &name) : m_name(name), m_file(name) { }

bool InPlaceRewrite::begin()
{
    if (refuses())
        return false;
    if (!m_file.open(QIODevice::WriteOnly)) {
        m_error = m_file.errorString();
        return false;
    }
    return true;
}

bool InPlaceRewrite::refuses()
{
    // A symbolic link is followed: the file it names is the one rewritten.
    const QFileInfo file(QFileInfo(m_name).canonicalFilePath());
    if (isReadOnly(file)) {
        m_error = u"it is read-only"_qs;
        return true;
    }
    if (const quint64 names = namesOf(file.filePath()); names > 1) {
        m_error =
            u"it has %1 names (hard links), which would not all get the new text"_qs.arg(names);
        return true;
    }
    return false;
}

bool InPlaceRewrite::write(QByteArrayView bytes)
{
    if (m_file.write(bytes.data(), bytes.size()) == bytes.size())
        return true;
    m_error = m_file.errorString();
    return false;
}

// Qt gives the new file the old one's permissions; its owner and group are
// those of whoever runs this (root, say), and are set back here, as are the
// set-user-ID, set-group-ID and sticky bits.
bool InPlaceRewrite::keepsOwnerAndMode()
{
#ifdef Q_OS_WIN
    return true;
#else
    // A file that cannot be asked for its owner and mode now (gone, say) is
    // not rewritten: the new one would get others, or stand where none is.
    struct stat old = {};
    if (stat(QFile::encodeName(m_name).constData(), &old) != 0) {
        m_error = u"its owner and mode could not be read: "_qs +
            QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    const int descriptor = m_file.handle();
    if (fchown(descriptor, old.st_uid, old.st_gid) != 0 ||
        fchmod(descriptor, old.st_mode & 07777) != 0) {
        m_error = u"its owner and group could not be kept: "_qs +
            QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    return true;
#endif
}

bool InPlaceRewrite::commit()
{
    if (!m_file.flush() || !keepsOwnerAndMode()) {
        if (m_error.isEmpty())
            m_error = m_file.errorString();
        m_file.cancelWriting();
        m_file.commit();
        return false;
    }
    if (m_file.commit())
        return true;
    m_error = m_file.errorString();
    return false;
}

void InPlaceRewrite::cancel()
{
    m_file.cancelWriting();
    m_file.commit();
}
