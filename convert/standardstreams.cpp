/*
 * Carries UTF-8 text over the standard streams, with one implementation for Windows and one for
 * other systems. On Windows the output's constructor finds out whether it has a console, and that
 * choice steers its later writes and flushes: wide characters straight to the console, or bytes
 * through the C library's buffer. The input's constructor only learns whether it is a regular
 * file, so that a caller can choose to read it by other means; readAll() takes the stream to its
 * end.
 */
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
#include <sys/stat.h>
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
    if (!m_console)
        return std::fwrite(utf8.data(), 1, size_t(utf8.size()), m_file) == size_t(utf8.size());
    const std::wstring text = QString::fromUtf8(utf8).toStdWString();
    // At most 8192 units go in one call, and at moves by what was really written: 20,000 units go
    // as 8192, 8192 and 3616 if none is cut short. A call that writes nothing counts as a failure,
    // or the loop would not end.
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

StandardInput::StandardInput()
{
    const HANDLE handle = GetStdHandle(STD_INPUT_HANDLE);
    m_isFile = GetFileType(handle) == FILE_TYPE_DISK;
}

// ReadFile, not the C library: a pipe whose writer has gone ends with
// ERROR_BROKEN_PIPE, which is its end, not an error (Wine's C library
// reported it as one).
bool StandardInput::readAll(QByteArray &bytes, QString &error)
{
    const HANDLE handle = GetStdHandle(STD_INPUT_HANDLE);
    if (isConsole(handle))
        return readConsole(handle, bytes, error);
    char buffer[1 << 16];
    while (true) {
        DWORD read = 0;
        if (!ReadFile(handle, buffer, DWORD(sizeof buffer), &read, nullptr)) {
            const DWORD code = GetLastError();
            if (code == ERROR_BROKEN_PIPE || code == ERROR_HANDLE_EOF)
                return true;
            error = qt_error_string(int(code));
            return false;
        }
        if (read == 0)
            return true;
        bytes.append(buffer, qsizetype(read));
    }
}

#else

OutputStream::OutputStream(std::FILE *file) : m_file(file) { }

bool OutputStream::write(QByteArrayView utf8)
{
    // Success may mean only that the bytes reach the buffer; a failure to store them can show up
    // later, in flush().
    return std::fwrite(utf8.data(), 1, size_t(utf8.size()), m_file) == size_t(utf8.size());
}

bool OutputStream::flush()
{
    return std::fflush(m_file) == 0;
}

StandardInput::StandardInput()
{
    struct stat status = {};
    // If fstat fails the input counts as no file, and is then read once like a pipe.
    m_isFile = fstat(STDIN_FILENO, &status) == 0 && S_ISREG(status.st_mode);
}

bool StandardInput::readAll(QByteArray &bytes, QString &error)
{
    char buffer[1 << 16];
    while (true) {
        const ssize_t read = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (read > 0) {
            bytes.append(buffer, qsizetype(read));
        } else if (read == 0) {
            // The end of the input. A read interrupted by a signal (EINTR) matches no branch here
            // and is simply tried again.
            return true;
        } else if (errno != EINTR) {
            error = QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
    }
}

#endif
