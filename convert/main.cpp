// velnoro-convert: the window's conversions for files and pipes, as a filter.
#include "eodictionary.h"
#include "heldbytes.h"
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

// Files are read and written a piece at a time, each once, in flat memory
// whatever their size.
constexpr qsizetype pieceSize = 1 << 20;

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
        "wrong or some input was not UTF-8. Where several fail, the larger: 2 over 1.\n");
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
    if (options.inPlace && (options.files.isEmpty() || options.files.contains(u"-"_qs))) {
        complain(u"--in-place needs files to rewrite"_qs);
        return usageOrNotUtf8;
    }
    return -1;
}

// The text of one FILE, or of standard input from where it stands, read
// once, a piece at a time.
class Source
{
public:
    explicit Source(const QString &name) : m_name(name) { }

    bool open()
    {
        if (m_name == u"-")
            return true;
        m_file.setFileName(m_name);
        return m_file.open(QIODevice::ReadOnly) || failed(m_file.errorString());
    }

    // `piece` for each piece, in order, until it returns false; false where
    // the text could not be read.
    bool forEachPiece(const std::function<bool(QByteArrayView)> &piece)
    {
        QByteArray bytes(pieceSize, Qt::Uninitialized);
        while (true) {
            const qint64 read = readPiece(bytes.data());
            if (read < 0)
                return false;
            if (read == 0 || !piece(QByteArrayView(bytes).first(read)))
                return true;
        }
    }

    // Windows replaces no file that is still open.
    void close() { m_file.close(); }

    QString error() const { return m_error; }

private:
    qint64 readPiece(char *data)
    {
        if (m_name == u"-")
            return m_input.read(data, pieceSize, m_error);
        const qint64 read = m_file.read(data, pieceSize);
        if (read < 0)
            failed(m_file.errorString());
        return read;
    }

    bool failed(const QString &error)
    {
        m_error = error;
        return false;
    }

    const QString m_name;
    QFile m_file;
    StandardInput m_input;
    QString m_error;
};

class Filter
{
public:
    explicit Filter(const Options &options) : m_options(options) { }

    int run()
    {
        if (m_options.conversion == FileConversion::Hats && !dictionaryIsReady())
            return fileFailed;
        const QStringList files =
            m_options.files.isEmpty() ? QStringList{u"-"_qs} : m_options.files;
        for (const QString &file : files) {
            convertOne(file);
            if (m_outputFailed)
                return m_status;
        }
        if (!m_options.inPlace && !standardOutput().flush())
            outputFailed();
        return m_status;
    }

private:
    // The worst failure sets the status: 2 over 1.
    void fail(int status, const QString &message)
    {
        complain(message);
        m_status = std::max(m_status, status);
    }

    // Said once: nothing after it could be written either.
    void outputFailed()
    {
        if (!m_outputFailed)
            fail(fileFailed, u"standard output: could not write"_qs);
        m_outputFailed = true;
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

    enum class Outcome { Converted, NotRead, NotUtf8, NotHeld, NotWritten };
    using Write = std::function<bool(QByteArrayView)>;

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
        // Each piece goes out as it is written (pieces are large): a standard
        // output that fails is seen at the piece it failed for, not at the end.
        const Write write = [&](QByteArrayView bytes) {
            if (rewrite)
                return rewrite->write(bytes);
            return standardOutput().write(bytes) && standardOutput().flush();
        };
        HeldBytes held;
        const Outcome outcome = m_options.conversion == FileConversion::Hats
            ? convertHats(source, held, write)
            : convertXSystem(source, held, rewrite ? write : Write(), write);
        source.close();
        report(outcome, name, shownName,
               outcome == Outcome::NotRead ? source.error() : held.error(), rewrite);
    }

    // What became of a file; `error` says why it could not be read or held.
    void report(Outcome outcome, const QString &name, const QString &shownName,
                const QString &error, std::optional<InPlaceRewrite> &rewrite)
    {
        const auto notRewritten = [&] {
            fail(fileFailed,
                 u"%1: not rewritten, left as it was: %2"_qs.arg(name, rewrite->error()));
        };
        switch (outcome) {
        case Outcome::Converted:
            if (rewrite && !rewrite->commit())
                notRewritten();
            return;
        case Outcome::NotRead:
            fail(fileFailed, u"%1: %2"_qs.arg(shownName, error));
            break;
        case Outcome::NotUtf8:
            fail(usageOrNotUtf8,
                 u"%1:%2: not UTF-8; nothing written for it"_qs.arg(shownName).arg(m_badLine));
            break;
        case Outcome::NotHeld:
            fail(fileFailed,
                 u"%1: a temporary file could not be written: %2; nothing written for it"_qs.arg(
                     shownName, error));
            break;
        case Outcome::NotWritten:
            if (rewrite)
                notRewritten();
            else
                outputFailed();
            break;
        }
        if (rewrite)
            rewrite->cancel();
    }

    // The x-system: each piece checked and converted as it is read. Where
    // the text goes to standard output, the output is held until the whole
    // text has proved UTF-8: nothing is written for a text that is not.
    // (A file rewritten in place writes to its new file, which is dropped.)
    Outcome convertXSystem(Source &source, HeldBytes &held, const Write &direct, const Write &write)
    {
        Utf8Check check;
        XSystemPieces pieces(m_options.conversion);
        bool notUtf8 = false;
        bool kept = true;
        const Write keep =
            direct ? direct : Write([&](QByteArrayView bytes) { return held.append(bytes); });
        const bool read = source.forEachPiece([&](QByteArrayView piece) {
            notUtf8 = !check.add(piece);
            return !notUtf8 && (kept = keep(pieces.add(piece)));
        });
        if (!read)
            return Outcome::NotRead;
        if (notUtf8 || !check.finish()) {
            m_badLine = check.badLine();
            return Outcome::NotUtf8;
        }
        if (kept)
            kept = keep(pieces.finish());
        if (!kept)
            return direct ? Outcome::NotWritten : Outcome::NotHeld;
        if (direct)
            return Outcome::Converted;
        return passOn(held, write);
    }

    // The dictionary's hats: what the whole text tells decides how each word
    // reads, so the text is held (in flat memory) while it is checked and
    // surveyed, then read again from there.
    Outcome convertHats(Source &source, HeldBytes &held, const Write &write)
    {
        Utf8Check check;
        HatsPieces pieces(EoDictionary::shared());
        bool notUtf8 = false;
        bool kept = true;
        const bool read = source.forEachPiece([&](QByteArrayView piece) {
            notUtf8 = !check.add(piece);
            if (notUtf8)
                return false;
            pieces.survey(piece);
            return kept = held.append(piece);
        });
        if (!read)
            return Outcome::NotRead;
        if (notUtf8 || !check.finish()) {
            m_badLine = check.badLine();
            return Outcome::NotUtf8;
        }
        if (!kept)
            return Outcome::NotHeld;
        bool written = true;
        if (!held.forEachPiece(
                [&](QByteArrayView piece) { return written = write(pieces.add(piece)); }))
            return Outcome::NotHeld;
        return written && write(pieces.finish()) ? Outcome::Converted : Outcome::NotWritten;
    }

    Outcome passOn(HeldBytes &held, const Write &write)
    {
        bool written = true;
        if (!held.forEachPiece([&](QByteArrayView piece) { return written = write(piece); }))
            return Outcome::NotHeld;
        return written ? Outcome::Converted : Outcome::NotWritten;
    }

    const Options &m_options;
    int m_status = succeeded;
    bool m_outputFailed = false;
    qsizetype m_badLine = 0;
};

} // namespace

int main(int argc, char *argv[])
{
#ifdef Q_OS_WIN
    // Bytes in as they are: no CRLF taken away.
    _setmode(_fileno(stdin), _O_BINARY);
#endif
    QCoreApplication application(argc, argv);
    Options options;
    if (const int status = parse(QCoreApplication::arguments(), options); status >= 0)
        return status;
    return Filter(options).run();
}
