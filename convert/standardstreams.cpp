#include "standardstreams.h"

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <iterator>
#include <string>
#else
#include <cerrno>
#include <cstring>
#include <unistd.h>
#endif

#ifdef Q_OS_WIN

namespace {

HANDLE handleOf(std::FILE *file)
{
    return reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)));
}

bool isConsole(HANDLE handle)
{
    // GetConsoleMode succeeds for console handles alone, so its success is the answer and the mode
    // itself goes unused.
    DWORD mode = 0;
    return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode);
}

QString lastError()
{
    // To be called straight after the call that failed: another system call may replace the code.
    return qt_error_string(int(GetLastError()));
}

// A console's input, line by line as the writer types it; Ctrl+Z at the
// start of a line ends it, as it does for every console program.
bool readConsole(HANDLE console, QByteArray &bytes, QString &error)
{
    QString text;
    wchar_t buffer[4096];
    while (true) {
        DWORD read = 0;
        if (!ReadConsoleW(console, buffer, DWORD(std::size(buffer)), &read, nullptr)) {
            error = lastError();
            return false;
        }
        const QString line = QString::fromWCharArray(buffer, int(read));
        if (read == 0 || line.startsWith(QChar(0x1A)))
            break;
        // Gathered as UTF-16 and turned into UTF-8 once at the end, so a character split between
        // two reads is whole again.
        text += line;
    }
    text.replace(u"\r\n"_qs, u"\n"_qs);
    bytes = text.toUtf8();
    return true;
}

} // namespace

OutputStream::OutputStream(std::FILE *file) : m_file(file)
{
    const HANDLE handle = handleOf(file);
    if (isConsole(handle))
        m_console = handle;
    else
        _setmode(_fileno(file), _O_BINARY); // bytes out as they are: no CRLF added
}

bool OutputStream::write(QByteArrayView utf8)
{
    if (utf8.isEmpty()) // an empty view may have no data at all, which fwrite may not take
        return true;
    if (!m_console)
        return std::fwrite(utf8.data(), 1, size_t(utf8.size()), m_file) == size_t(utf8.size());
    const std::wstring text = QString::fromUtf8(utf8).toStdWString();
    for (size_t at = 0; at < text.size();) {
        DWORD written = 0;
        const DWORD piece = DWORD(std::min<size_t>(text.size() - at, 8192));
        if (!WriteConsoleW(m_console, text.data() + at, piece, &written, nullptr) || written == 0)
            return false;
        at += written;
    }
    return true;
}

bool OutputStream::flush()
{
    // Console text does not pass through the C library's buffer, so there is nothing to flush.
    return m_console || std::fflush(m_file) == 0;
}

// ReadFile, not the C library: a pipe whose writer has gone ends with
// ERROR_BROKEN_PIPE, which is its end, not an error (Wine's C library
// reported it as one).
qint64 StandardInput::read(char *data, qint64 size, QString &error)
{
    const HANDLE handle = GetStdHandle(STD_INPUT_HANDLE);
    if (isConsole(handle)) {
        if (!m_typedRead) {
            m_typedRead = true;
            if (!readConsole(handle, m_typed, error))
                return -1;
        }
        const qint64 given = std::min<qint64>(size, m_typed.size() - m_handedOut);
        std::copy_n(m_typed.constData() + m_handedOut, given, data);
        m_handedOut += given;
        return given;
    }
    DWORD read = 0;
    const DWORD asked = DWORD(std::min<qint64>(size, 1 << 30));
    if (!ReadFile(handle, data, asked, &read, nullptr)) {
        const DWORD code = GetLastError();
        if (code == ERROR_BROKEN_PIPE || code == ERROR_HANDLE_EOF)
            return 0;
        error = qt_error_string(int(code));
        return -1;
    }
    return qint64(read);
}

#else

OutputStream::OutputStream(std::FILE *file) : m_file(file) { }

bool OutputStream::write(QByteArrayView utf8)
{
    if (utf8.isEmpty()) // an empty view may have no data at all, which fwrite may not take
        return true;
    return std::fwrite(utf8.data(), 1, size_t(utf8.size()), m_file) == size_t(utf8.size());
}

bool OutputStream::flush()
{
    return std::fflush(m_file) == 0;
}

qint64 StandardInput::read(char *data, qint64 size, QString &error)
{
    while (true) {
        const ssize_t read = ::read(STDIN_FILENO, data, size_t(size));
        if (read >= 0)
            return qint64(read);
        if (errno != EINTR) {
            error = QString::fromLocal8Bit(std::strerror(errno));
            return -1;
        }
    }
}

#endif
