// velnoro-convert: the window's conversions for files and pipes, as a filter.
#include "eodictionary.h"
#include "inplacerewrite.h"
#include "standardstreams.h"
#include "utf8conversion.h"
#include "velnoro_version.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#endif

namespace {

// Exit statuses, as usage() and the manual page give them.
constexpr int succeeded = 0;
// A file could not be read or written, or was not rewritten in place; or
// the dictionary that --hats needs could not be read.
constexpr int fileFailed = 1;
// The command line was wrong, or some input was not UTF-8.
constexpr int usageOrNotUtf8 = 2;

// Files are read and written a piece at a time, and held whole only where
// they must be: --hats reads a text whole, and a pipe can be read once.
constexpr qsizetype pieceSize = 1 << 20;

// Built at the first call and shared by all later ones, so the console check and the binary mode
// that OutputStream sets up on Windows happen once, before the first byte goes out.
OutputStream &standardOutput()
{
    static OutputStream stream(stdout);
    return stream;
}

OutputStream &standardError()
{
    static OutputStream stream(stderr);
    return stream;
}

const char *const synopsis =
    "Usage: velnoro-convert --from-x | --to-x | --hats [--in-place] [FILE]...\n";

// The help on standard output for --help (status 0), or the synopsis and a
// pointer to the help on standard error for wrong use.
int usage(int status)
{
    // Wrong use keeps standard output empty: a program reading the pipe would otherwise take the
    // help for converted text.
    if (status != succeeded) {
        standardError().write(synopsis);
        standardError().write("Try 'velnoro-convert --help' for more information.\n");
        return status;
    }
    standardOutput().write(synopsis);
    standardOutput().write(
        "Convert Esperanto text in each FILE, or standard input, and write it to standard\n"
        "output, with the same rules as Velnoro's window.\n"
        "\n"
        "  --from-x     from the x-system to the letters: cx gx hx jx sx ux become\n"
        "               \xC4\x89 \xC4\x9D \xC4\xA5 \xC4\xB5 \xC5\x9D \xC5\xAD\n"
        "  --to-x       from the letters to the x-system\n"
        "  --hats       put the hats back where the dictionary reads them, in text\n"
        "               typed without them or in the h-system (\"\xC4\x88"
        "apeligi la\xC5\xAD la\n"
        "               vortaro\")\n"
        "  --in-place   rewrite each FILE instead of writing standard output; a file\n"
        "               is replaced whole or not at all, and keeps its owner and mode;\n"
        "               a read-only file and a file with other names (hard links)\n"
        "               are left as they are\n"
        "  --help       show this help and exit\n"
        "  --version    show the version and exit\n"
        "\n"
        "Text is read and written as UTF-8; a byte-order mark and CRLF line ends are\n"
        "kept. Web addresses, e-mail addresses and file names are left as they are.\n"
        "\n"
        "Exit status: 0 if all went well, 1 if a file could not be read, written or\n"
        "rewritten, or the dictionary could not be read, 2 if the command line was\n"
        "wrong or some input was not UTF-8.\n");
    standardOutput().flush();
    return succeeded;
}

int version()
{
    standardOutput().print(u"velnoro-convert (Velnoro) %1\n"
                           "Copyright (C) %2 Velnoro developers\n"
                           "License: MIT <https://opensource.org/licenses/MIT>.\n"
                           "This is free software: you are free to change and redistribute it.\n"
                           "There is NO WARRANTY, to the extent permitted by law.\n"_qs.arg(
                               QStringLiteral(VELNORO_VERSION), QStringLiteral(VELNORO_YEAR)));
    standardOutput().flush();
    return succeeded;
}

// The one way a message reaches the writer: a line on standard error.
void complain(const QString &message)
{
    standardError().print(u"velnoro-convert: "_qs + message + u'\n');
    standardError().flush();
}

struct Options
{
    FileConversion conversion = FileConversion::FromXSystem;
    bool chosen = false;
    bool inPlace = false;
    QStringList files;
};

// Returns -1 to go on, or the exit status.
int parse(const QStringList &arguments, Options &options)
{
    bool onlyFiles = false;
    for (const QString &argument : arguments.mid(1)) {
        // A lone - is a file name too, meaning standard input. After --, names that begin with a
        // hyphen come here as well: in --to-x -- --help the last word is a file.
        if (onlyFiles || !argument.startsWith(u'-') || argument == u"-") {
            options.files.append(argument);
        } else if (argument == u"--") {
            onlyFiles = true;
        } else if (argument == u"--help") {
            return usage(succeeded);
        } else if (argument == u"--version") {
            return version();
        } else if (argument == u"--in-place") {
            options.inPlace = true;
        } else if (argument == u"--from-x" || argument == u"--to-x" || argument == u"--hats") {
            const FileConversion conversion = argument == u"--from-x" ? FileConversion::FromXSystem
                : argument == u"--to-x"                               ? FileConversion::ToXSystem
                                                                      : FileConversion::Hats;
            // The test of chosen is needed because conversion already holds FromXSystem: without
            // it a first --to-x would look like a second choice. Saying --to-x twice is accepted;
            // --to-x with --hats ends with status 2.
            if (options.chosen && options.conversion != conversion) {
                complain(u"choose one of --from-x, --to-x and --hats"_qs);
                return usage(usageOrNotUtf8);
            }
            options.conversion = conversion;
            options.chosen = true;
        } else {
            complain(u"unknown option: %1"_qs.arg(argument));
            return usage(usageOrNotUtf8);
        }
    }
    if (!options.chosen) {
        complain(u"choose one of --from-x, --to-x and --hats"_qs);
        return usage(usageOrNotUtf8);
    }
    // Standard input has no file to replace, so one - among the names refuses the whole command
    // before any file is touched.
    if (options.inPlace && (options.files.isEmpty() || options.files.contains(u"-"_qs))) {
        complain(u"--in-place needs files to rewrite"_qs);
        return usageOrNotUtf8;
    }
    // 0 cannot mean "go on", as it is the exit status after --help and --version.
    return -1;
}

// The text of one FILE, or of standard input: read a piece at a time, from
// its start again for each pass where it is a file; a pipe is read once and
// held.
class Source
{
public:
    explicit Source(const QString &name) : m_name(name) { }

    // Must succeed before the text is read. It settles where the text comes from: m_file for a
    // named file or a redirected regular file, which can be read again, m_bytes for the rest.
    bool open()
    {
        if (m_name != u"-") {
            m_file.setFileName(m_name);
            return m_file.open(QIODevice::ReadOnly) || failed(m_file.errorString());
        }
        StandardInput input;
        if (input.isFile())
            return m_file.open(stdin, QIODevice::ReadOnly) || failed(m_file.errorString());
        m_held = true;
        return input.readAll(m_bytes, m_error) || failed(m_error);
    }

    // `piece` for each piece, in order, until it returns false; false where
    // the text could not be read.
    bool forEachPiece(const std::function<bool(QByteArrayView)> &piece)
    {
        if (m_held) {
            // The last piece is what remains: 2,621,440 bytes go as 1,048,576, 1,048,576 and
            // 524,288. The pieces are views into m_bytes, not copies, and for an empty text piece
            // is not called.
            for (qsizetype at = 0; at < m_bytes.size(); at += pieceSize) {
                if (!piece(QByteArrayView(m_bytes).sliced(at).first(
                        std::min(pieceSize, m_bytes.size() - at))))
                    break;
            }
            return true;
        }
        // Puts each pass at the start of the text; without it the second pass of convertInPieces()
        // would begin at the end and convert nothing.
        if (!m_file.seek(0))
            return failed(m_file.errorString());
        // One buffer serves all the pieces, so a view is good only until piece returns. Pieces are
        // cut by bytes, and a letter of two bytes may be split between two of them.
        QByteArray bytes(pieceSize, Qt::Uninitialized);
        while (true) {
            const qint64 read = m_file.read(bytes.data(), pieceSize);
            if (read < 0)
                return failed(m_file.errorString());
            // True also where piece asked to stop: the result speaks of reading alone, and the
            // caller has to note for itself why it stopped.
            if (read == 0 || !piece(QByteArrayView(bytes).first(read)))
                return true;
        }
    }

    bool readAll(QByteArray &bytes)
    {
        if (m_held) {
            // Moves the held bytes out, sparing a second copy of the text; this source has nothing
            // left to read afterwards.
            bytes = std::exchange(m_bytes, QByteArray());
            return true;
        }
        bytes = m_file.readAll();
        // An empty array comes back both from an empty file and from a read that failed at once,
        // so error() tells them apart.
        return m_file.error() == QFileDevice::NoError || failed(m_file.errorString());
    }

    // Windows replaces no file that is still open.
    void close() { m_file.close(); }

    QString error() const { return m_error; }

private:
    bool failed(const QString &error)
    {
        m_error = error;
        return false;
    }

    const QString m_name;
    QFile m_file;
    bool m_held = false;
    QByteArray m_bytes;
    QString m_error;
};

// Converts the files one after another and gathers one exit status. A file that fails gets its
// message and the next is still tried; a dictionary that cannot be used stops the run before the
// first file.
class Filter
{
public:
    explicit Filter(const Options &options) : m_options(options) { }

    int run()
    {
        if (m_options.conversion == FileConversion::Hats && !dictionaryIsReady())
            return fileFailed;
        if (m_options.files.isEmpty())
            convertOne(u"-"_qs);
        for (const QString &file : m_options.files)
            convertOne(file);
        // The stream may hold bytes back, so a full disk may show only here, after the writes
        // seemed to succeed. With --in-place no text went to standard output.
        if (!m_options.inPlace && !standardOutput().flush())
            fail(fileFailed, u"standard output: could not write"_qs);
        return m_status;
    }

private:
    void fail(int status, const QString &message)
    {
        complain(message);
        // The higher status stays: a missing file (1) and one that is not UTF-8 (2) give 2 in
        // either order.
        m_status = std::max(m_status, status);
    }

    bool dictionaryIsReady()
    {
        const EoDictionary &dictionary = EoDictionary::shared();
        if (dictionary.problem() == EoDictionary::Problem::NotFound)
            fail(fileFailed,
                 u"the Esperanto dictionary (eo.aff, eo.dic) was not found in %1; "
                 "nothing converted"_qs.arg(dictionary.where()));
        else if (!dictionary.isAvailable())
            fail(fileFailed,
                 u"the Esperanto dictionary in %1 could not be read: %2; nothing converted"_qs.arg(
                     dictionary.where(), dictionary.whatWentWrong()));
        return dictionary.isAvailable();
    }

    // The source opens first, so that an unreadable file starts no rewrite, and it is closed
    // before commit() puts the new file in its place. An outcome other than Converted ends in
    // cancel(), which leaves the old file as it was.
    void convertOne(const QString &name)
    {
        const QString shownName = name == u"-" ? u"standard input"_qs : name;
        Source source(name);
        if (!source.open())
            return fail(fileFailed, u"%1: %2"_qs.arg(shownName, source.error()));
        std::optional<InPlaceRewrite> rewrite;
        if (m_options.inPlace && !rewrite.emplace(name).begin())
            return fail(fileFailed,
                        u"%1: not rewritten, left as it was: %2"_qs.arg(name, rewrite->error()));
        const auto write = [&](QByteArrayView bytes) {
            return rewrite ? rewrite->write(bytes) : standardOutput().write(bytes);
        };
        const Outcome outcome = m_options.conversion == FileConversion::Hats
            ? convertWhole(source, write)
            : convertInPieces(source, write);
        source.close();
        const auto notRewritten = [&] {
            fail(fileFailed,
                 u"%1: not rewritten, left as it was: %2"_qs.arg(name, rewrite->error()));
        };
        switch (outcome) {
        case Outcome::Converted:
            if (rewrite && !rewrite->commit())
                notRewritten();
            // A failed commit() has already dropped the new text, so this case returns past the
            // cancel() at the end.
            return;
        case Outcome::NotRead:
            fail(fileFailed, u"%1: %2"_qs.arg(shownName, source.error()));
            break;
        case Outcome::NotUtf8:
            // Shown as name and line, such as notes.txt:12. Both ways of converting check the
            // whole text before their first write, so none of it has gone out.
            fail(usageOrNotUtf8,
                 u"%1:%2: not UTF-8; nothing written for it"_qs.arg(shownName).arg(m_badLine));
            break;
        case Outcome::NotWritten:
            if (rewrite)
                notRewritten();
            else
                fail(fileFailed, u"standard output: could not write"_qs);
            break;
        }
        if (rewrite)
            rewrite->cancel();
    }

    // The reason lies in a different place for each failure: in the source for NotRead, in
    // m_badLine for NotUtf8, and in the rewrite, if there is one, for NotWritten.
    enum class Outcome { Converted, NotRead, NotUtf8, NotWritten };
    using Write = std::function<bool(QByteArrayView)>;

    // The x-system: checked first, then converted, a piece at a time.
    Outcome convertInPieces(Source &source, const Write &write)
    {
        Utf8Check check;
        // A first pass that writes nothing. It ends early once add() returns false; that still
        // counts as read, and finish() gives the verdict.
        if (!source.forEachPiece([&](QByteArrayView piece) { return check.add(piece); }))
            return Outcome::NotRead;
        // Asked after the last piece, because a text that breaks off inside a character looks
        // until then like one split between pieces.
        if (!check.finish()) {
            m_badLine = check.badLine();
            return Outcome::NotUtf8;
        }
        XSystemPieces pieces(m_options.conversion);
        // Remembers a failed write, which forEachPiece() does not report: it returns true when it
        // is stopped.
        bool written = true;
        if (!source.forEachPiece(
                [&](QByteArrayView piece) { return written = write(pieces.add(piece)); }))
            return Outcome::NotRead;
        // A pair such as cx may be cut between two pieces, so what finish() still returns is
        // written last, and not at all if an earlier write failed.
        return written && write(pieces.finish()) ? Outcome::Converted : Outcome::NotWritten;
    }

    // The dictionary's hats: the text's words tell whether it is in the
    // h-system, so it is read whole.
    Outcome convertWhole(Source &source, const Write &write)
    {
        QByteArray bytes;
        if (!source.readAll(bytes))
            return Outcome::NotRead;
        if (const qsizetype line = firstLineNotUtf8(bytes)) {
            m_badLine = line;
            return Outcome::NotUtf8;
        }
        const QByteArray converted =
            convertedUtf8(bytes, m_options.conversion, &EoDictionary::shared());
        return write(converted) ? Outcome::Converted : Outcome::NotWritten;
    }

    // A reference: the options must outlive the filter, as those in main() do.
    const Options &m_options;
    int m_status = succeeded;
    qsizetype m_badLine = 0;
};

} // namespace

int main(int argc, char *argv[])
{
#ifdef Q_OS_WIN
    // Bytes in as they are: no CRLF taken away.
    _setmode(_fileno(stdin), _O_BINARY);
#endif
    // Made before parse() runs, since QCoreApplication::arguments() needs the application object.
    QCoreApplication application(argc, argv);
    Options options;
    if (const int status = parse(QCoreApplication::arguments(), options); status >= 0)
        return status;
    return Filter(options).run();
}
