// velnoro-convert: the window's conversions for files and pipes, as a filter.
#include "checkedconversion.h"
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
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// Exit statuses, as usage() and the manual page give them.
constexpr int succeeded = 0;
// A file could not be read or written, or was not rewritten in place; or
// the dictionary that --hats needs could not be read.
constexpr int fileFailed = 1;
// The command line was wrong, or some input was not in its encoding (UTF-8,
// or Latin-3 with --from=latin3), or held a character that Latin-3 lacks
// with --to=latin3.
constexpr int usageOrNotUtf8 = 2;

// Files are read and written a piece at a time, each once, in flat memory
// whatever their size.
constexpr qsizetype pieceSize = 1 << 20;

// A piece's text, its result and their copies are buffers of a megabyte or
// more, made and freed on several threads. glibc maps such a buffer of its
// own, until one is freed: then it raises that size to the buffer's, and the
// next ones come from the threads' heaps, each of which keeps the most it
// ever held. On 10 MB of new words, that held 10 MB more. A size set once
// stays.
void keepLargeBuffersMapped()
{
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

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
    "Usage: velnoro-convert --from=NOTATION | --to=NOTATION | --from-x | --to-x | --hats\n"
    "                       [--in-place] [FILE]...\n";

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
        "  --from=NOTATION  from NOTATION (below) to the letters\n"
        "  --to=NOTATION    from the letters to NOTATION\n"
        "  --from-x         the same as --from=x\n"
        "  --to-x           the same as --to=x\n"
        "  --hats           the same as --from=h\n"
        "  --in-place       rewrite each FILE instead of writing standard output; a\n"
        "                   file is replaced whole or not at all, and keeps its owner\n"
        "                   and mode; a read-only file and a file with other names\n"
        "                   (hard links) are left as they are\n"
        "  --help           show this help and exit\n"
        "  --version        show the version and exit\n"
        "\n"
        "NOTATION is how the text writes \xC4\x89 and \xC5\xAD, and the other letters alike:\n"
        "  x             cx ux, the x-system\n"
        "  h             ch u, the h-system; read where the dictionary reads each word\n"
        "                (\"\xC4\x88"
        "apeligi la\xC5\xAD la vortaro\"), in text typed without hats too\n"
        "  caret         c^ u^\n"
        "  caret-before  ^c ^u\n"
        "  latex         \\^c \\u{u}; also read: \\^{c} \\^ c \\u u\n"
        "  html          &#265; &#365;; also read: &#x109; &ccirc; &ubreve;\n"
        "  latin3        the bytes E6 FD of ISO-8859-3 (Latin-3), in place of UTF-8\n"
        "  any           (--from only) all of the above but h at once; a text that is\n"
        "                not UTF-8 is read as Latin-3; and UTF-8 that a tool read as\n"
        "                Windows-1252 or Latin-1 and saved again (\"\xC3\x84\xE2\x80\xB0\" for "
        "\xC4\x89) is\n"
        "                mended where the text holds several such pairs, or its one\n"
        "                pair makes a word\n"
        "\n"
        "Text is read and written as UTF-8 but for latin3; a byte-order mark and CRLF\n"
        "line ends are kept. Web addresses, e-mail addresses and file names are left as\n"
        "they are, and by the notations but x paths and options too; so are signs used\n"
        "as in code: c^2, ^C at a prompt, \\usepackage, &amp;.\n"
        "\n"
        "Exit status: 0 if all went well, 1 if a file could not be read, written or\n"
        "rewritten, or the dictionary could not be read, 2 if the command line was\n"
        "wrong, some input was not UTF-8 (with --from=latin3: had a byte that Latin-3\n"
        "leaves undefined), or with --to=latin3 had a character that Latin-3 lacks; for\n"
        "such input nothing is written. Where several fail, the larger: 2 over 1.\n");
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

// What a conversion is made of: how the text's characters change (none:
// only the encoding does), and the encodings read and written.
struct Conversion
{
    std::optional<FileConversion> characters;
    TextEncoding input = TextEncoding::Utf8;
    TextEncoding output = TextEncoding::Utf8;

    bool operator==(const Conversion &other) const
    {
        return characters == other.characters && input == other.input && output == other.output;
    }
};

struct Options
{
    std::optional<Conversion> conversion;
    bool inPlace = false;
    QStringList files;
};

const char *const chooseOne = "choose one of --from=NOTATION, --to=NOTATION, --from-x, --to-x "
                              "and --hats";

// The conversion that an option names, or none where it names no conversion
// or `error` says what is wrong with it.
std::optional<Conversion> conversionNamed(const QString &argument, QString &error)
{
    if (argument == u"--from-x")
        return Conversion{FileConversion::FromXSystem};
    if (argument == u"--to-x")
        return Conversion{FileConversion::ToXSystem};
    if (argument == u"--hats")
        return Conversion{FileConversion::Hats};
    const bool from = argument.startsWith(u"--from=");
    if (!from && !argument.startsWith(u"--to="))
        return std::nullopt;
    const QString name = argument.sliced(argument.indexOf(u'=') + 1);
    if (name == u"latin3")
        return from ? Conversion{std::nullopt, TextEncoding::Latin3}
                    : Conversion{std::nullopt, TextEncoding::Utf8, TextEncoding::Latin3};
    if (name == u"any") {
        if (from)
            return Conversion{FileConversion::FromAny, TextEncoding::Utf8OrLatin3};
        error = u"any is a notation to convert from, not to: %1"_qs.arg(argument);
        return std::nullopt;
    }
    if (const std::optional<Notation> notation = notationNamed(name))
        return Conversion{from ? FileConversion::from(*notation) : FileConversion::to(*notation)};
    error =
        u"unknown notation: %1 (x, h, caret, caret-before, latex, html, latin3, any)"_qs.arg(name);
    return std::nullopt;
}

// Returns -1 to go on, or the exit status.
int parse(const QStringList &arguments, Options &options)
{
    bool onlyFiles = false;
    for (const QString &argument : arguments.mid(1)) {
        QString error;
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
        } else if (const std::optional<Conversion> conversion = conversionNamed(argument, error)) {
            if (options.conversion && !(*options.conversion == *conversion)) {
                complain(QString::fromLatin1(chooseOne));
                return usage(usageOrNotUtf8);
            }
            options.conversion = conversion;
        } else {
            complain(error.isEmpty() ? u"unknown option: %1"_qs.arg(argument) : error);
            return usage(usageOrNotUtf8);
        }
    }
    if (!options.conversion) {
        complain(QString::fromLatin1(chooseOne));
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
        if (m_options.conversion->characters == FileConversion::Hats && !dictionaryIsReady())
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
        // The higher status stays: a missing file (1) and one that is not UTF-8 (2) give 2 in
        // either order.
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

    enum class Outcome { Converted, NotRead, NotInItsEncoding, NotHeld, NotWritten };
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
        const Conversion &conversion = *m_options.conversion;
        CheckedConversion checked(conversion.characters, conversion.input, conversion.output,
                                  [] { return dictionary(); });
        const Outcome outcome = checked.surveysFirst()
            ? convertSurveyed(source, checked, held, write)
            : convertAsRead(source, checked, held, rewrite ? write : Write(), write);
        m_problem = checked.problem();
        m_badLine = checked.badLine();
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
        case Outcome::NotInItsEncoding:
            fail(usageOrNotUtf8,
                 u"%1:%2: %3; nothing written for it"_qs.arg(shownName).arg(m_badLine).arg(
                     whatIsWrong(m_problem)));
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

    static QString whatIsWrong(CheckedConversion::Problem problem)
    {
        switch (problem) {
        case CheckedConversion::Problem::NotLatin3:
            return u"not Latin-3 (ISO-8859-3): a byte that it leaves undefined"_qs;
        case CheckedConversion::Problem::LacksInLatin3:
            return u"a character that Latin-3 (ISO-8859-3) lacks"_qs;
        case CheckedConversion::Problem::NotUtf8:
        case CheckedConversion::Problem::None:
            break;
        }
        return u"not UTF-8"_qs;
    }

    // The dictionary, where it could be read: --hats has checked that it can,
    // and for --from=any it only tells whether one pair of broken UTF-8 is
    // mended.
    static const WordKnowledge *dictionary()
    {
        const EoDictionary &dictionary = EoDictionary::shared();
        return dictionary.isAvailable() ? &dictionary : nullptr;
    }

    // Each piece checked and converted as it is read. Where the text goes to
    // standard output, the output is held until the whole text has proved
    // right: nothing is written for a text that is not. (A file rewritten in
    // place writes to its new file, which is dropped.)
    Outcome convertAsRead(Source &source, CheckedConversion &checked, HeldBytes &held,
                          const Write &direct, const Write &write)
    {
        bool wrong = false;
        bool kept = true;
        const Write keep =
            direct ? direct : Write([&](QByteArrayView bytes) { return held.append(bytes); });
        const auto keepConverted = [&](const std::optional<QByteArray> &bytes) {
            wrong = !bytes;
            return !wrong && (kept = keep(*bytes));
        };
        const bool read = source.forEachPiece(
            [&](QByteArrayView piece) { return keepConverted(checked.add(piece)); });
        if (!read)
            return Outcome::NotRead;
        if (!wrong && kept)
            keepConverted(checked.finish());
        if (wrong)
            return Outcome::NotInItsEncoding;
        if (!kept)
            return direct ? Outcome::NotWritten : Outcome::NotHeld;
        if (direct)
            return Outcome::Converted;
        return passOn(held, write);
    }

    // The hats and --from=any: what the whole text tells decides how each
    // word reads, so the text is held (in flat memory) while it is checked
    // and surveyed, then read again from there.
    Outcome convertSurveyed(Source &source, CheckedConversion &checked, HeldBytes &held,
                            const Write &write)
    {
        bool wrong = false;
        bool kept = true;
        const bool read = source.forEachPiece([&](QByteArrayView piece) {
            wrong = !checked.survey(piece);
            return !wrong && (kept = held.append(piece));
        });
        if (!read)
            return Outcome::NotRead;
        if (wrong || !checked.endSurvey())
            return Outcome::NotInItsEncoding;
        if (!kept)
            return Outcome::NotHeld;
        bool written = true;
        const auto writeConverted = [&](const std::optional<QByteArray> &bytes) {
            return written = bytes && write(*bytes);
        };
        if (!held.forEachPiece(
                [&](QByteArrayView piece) { return writeConverted(checked.add(piece)); }))
            return Outcome::NotHeld;
        return written && writeConverted(checked.finish()) ? Outcome::Converted
                                                           : Outcome::NotWritten;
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
    CheckedConversion::Problem m_problem = CheckedConversion::Problem::None;
    qsizetype m_badLine = 0;
};

} // namespace

int main(int argc, char *argv[])
{
#ifdef Q_OS_WIN
    // Bytes in as they are: no CRLF taken away.
    _setmode(_fileno(stdin), _O_BINARY);
#endif
    keepLargeBuffersMapped();
    // A file's words are remembered with their readings as it is read; of
    // Hunspell's answers, the few that serve more than one word are enough.
    EoDictionary::rememberAtMost(25000);
    QCoreApplication application(argc, argv);
    Options options;
    if (const int status = parse(QCoreApplication::arguments(), options); status >= 0)
        return status;
    return Filter(options).run();
}
