#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdio>

// Standard output and standard error as the filter writes them: UTF-8
// bytes, but on a Windows console wide characters, which show every letter
// whatever the console's code page (bytes there are read in that code page:
// "─ë" for ĉ at code page 437).
class OutputStream
{
public:
    explicit OutputStream(std::FILE *file);

    // UTF-8 text; false where it could not all be written. On a console a
    // piece ends at the end of a character.
    bool write(QByteArrayView utf8);
    bool print(const QString &text) { return write(QByteArrayView(text.toUtf8())); }
    bool flush();

private:
    std::FILE *m_file;
#ifdef Q_OS_WIN
    void *m_console = nullptr; // the console the stream writes to, if it is one
#endif
};

// Standard input, whatever it is: a file, a pipe, a console, read from where
// it stands, as every filter reads it.
class StandardInput
{
public:
    // Up to `size` bytes into `data`: how many, 0 at its end, -1 where it
    // could not be read, `error` saying why.
    qint64 read(char *data, qint64 size, QString &error);

private:
#ifdef Q_OS_WIN
    // A console's text is typed whole, up to Ctrl+Z, then handed out.
    QByteArray m_typed;
    qsizetype m_handedOut = 0;
    bool m_typedRead = false;
#endif
};
