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

// Standard input, whatever it is: a file, a pipe, a console. A file can be
// read twice (checked, then converted); the rest is read once, to its end.
class StandardInput
{
public:
    StandardInput();
    bool isFile() const { return m_isFile; }
    // Reads it all; false where it could not be read, `error` saying why.
    bool readAll(QByteArray &bytes, QString &error);

private:
    bool m_isFile = false;
};
