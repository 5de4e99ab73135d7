// velnoro-convert: the window's conversions for files and pipes, as a filter.
#include "eodictionary.h"
#include "utf8conversion.h"
#include "velnoro_version.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QStringList>

#include <cstdio>
#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#endif

namespace {

// Exit statuses, as the manual page gives them: a file that could not be
// read or written, and wrong use or input that is not UTF-8.
constexpr int fileFailed = 1;
constexpr int usageOrNotUtf8 = 2;

const char *usageText =
    "Usage: velnoro-convert --from-x | --to-x | --hats [--in-place] [FILE]...\n";

void printHelp()
{
    std::fputs(usageText, stdout);
    std::fputs("Convert Esperanto text in each FILE, or standard input, and write it to standard\n"
               "output, with the same rules as Velnoro's window.\n"
               "\n"
               "  --from-x     from the x-system to the letters: cx gx hx jx sx ux become\n"
               "               \xC4\x89 \xC4\x9D \xC4\xA5 \xC4\xB5 \xC5\x9D \xC5\xAD\n"
               "  --to-x       from the letters to the x-system\n"
               "  --hats       put the hats back where the dictionary reads them, in text\n"
               "               typed without them or in the h-system (\"Chapeligi la\xC5\xAD la\n"
               "               vortaro\")\n"
               "  --in-place   rewrite each FILE instead of writing standard output; a file\n"
               "               is replaced whole or not at all\n"
               "  --help       show this help and exit\n"
               "  --version    show the version and exit\n"
               "\n"
               "Text is read and written as UTF-8; a byte-order mark and CRLF line ends are\n"
               "kept. Web addresses, e-mail addresses and file names are left as they are.\n"
               "\n"
               "Exit status: 0 if all went well, 1 if a file could not be read or written,\n"
               "2 if the command line was wrong or some input was not UTF-8.\n",
               stdout);
}

void printVersion()
{
    std::printf("velnoro-convert (Velnoro) %s\n"
                "Copyright (C) %s Velnoro developers\n"
                "License: MIT <https://opensource.org/licenses/MIT>.\n"
                "This is free software: you are free to change and redistribute it.\n"
                "There is NO WARRANTY, to the extent permitted by law.\n",
                VELNORO_VERSION, VELNORO_YEAR);
}

void complain(const QString &message)
{
    std::fprintf(stderr, "velnoro-convert: %s\n", message.toLocal8Bit().constData());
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
            printHelp();
            return 0;
        } else if (argument == u"--version") {
            printVersion();
            return 0;
        } else if (argument == u"--in-place") {
            options.inPlace = true;
        } else if (argument == u"--from-x" || argument == u"--to-x" || argument == u"--hats") {
            const FileConversion conversion = argument == u"--from-x" ? FileConversion::FromXSystem
                : argument == u"--to-x"                               ? FileConversion::ToXSystem
                                                                      : FileConversion::Hats;
            if (options.chosen && options.conversion != conversion) {
                complain(u"choose one of --from-x, --to-x and --hats"_qs);
                return usageOrNotUtf8;
            }
            options.conversion = conversion;
            options.chosen = true;
        } else {
            complain(u"unknown option: %1"_qs.arg(argument));
            std::fputs(usageText, stderr);
            return usageOrNotUtf8;
        }
    }
    if (!options.chosen) {
        complain(u"choose one of --from-x, --to-x and --hats"_qs);
        std::fputs(usageText, stderr);
        return usageOrNotUtf8;
    }
    if (options.inPlace && (options.files.isEmpty() || options.files.contains(u"-"_qs))) {
        complain(u"--in-place needs files to rewrite"_qs);
        return usageOrNotUtf8;
    }
    return -1;
}

class Filter
{
public:
    explicit Filter(const Options &options) : m_options(options) { }

    int run()
    {
        if (m_options.files.isEmpty())
            convertOne(u"-"_qs);
        for (const QString &file : m_options.files)
            convertOne(file);
        return m_status;
    }

private:
    void fail(int status, const QString &message)
    {
        complain(message);
        m_status = std::max(m_status, status);
    }

    void convertOne(const QString &name)
    {
        const bool standardInput = name == u"-";
        QFile in;
        const bool opened = standardInput ? in.open(stdin, QIODevice::ReadOnly)
                                          : (in.setFileName(name), in.open(QIODevice::ReadOnly));
        if (!opened) {
            fail(fileFailed, u"%1: %2"_qs.arg(name, in.errorString()));
            return;
        }
        const QByteArray bytes = in.readAll();
        if (in.error() != QFileDevice::NoError) {
            fail(fileFailed, u"%1: %2"_qs.arg(name, in.errorString()));
            return;
        }
        // Windows replaces no file that is still open.
        in.close();
        const QString shownName = standardInput ? u"standard input"_qs : name;
        if (const qsizetype line = firstLineNotUtf8(bytes)) {
            fail(usageOrNotUtf8,
                 u"%1:%2: not UTF-8; nothing written for it"_qs.arg(shownName).arg(line));
            return;
        }
        const QByteArray result = convertedUtf8(bytes, m_options.conversion, dictionary());
        if (m_options.inPlace)
            rewrite(name, result);
        else
            writeOut(result);
    }

    const WordKnowledge *dictionary()
    {
        if (m_options.conversion != FileConversion::Hats)
            return nullptr;
        const EoDictionary &eo = EoDictionary::shared();
        if (!eo.isAvailable() && !m_saidNoDictionary) {
            fail(fileFailed,
                 u"the Esperanto dictionary (eo.aff, eo.dic) was not found in %1"_qs.arg(
                     EoDictionary::folders().join(u", ")));
            m_saidNoDictionary = true;
        }
        return &eo;
    }

    // Through a new file beside the old one, renamed over it once whole.
    void rewrite(const QString &name, const QByteArray &result)
    {
        QSaveFile out(name);
        if (!out.open(QIODevice::WriteOnly) || out.write(result) != result.size() || !out.commit())
            fail(fileFailed,
                 u"%1: not rewritten, left as it was: %2"_qs.arg(name, out.errorString()));
    }

    void writeOut(const QByteArray &result)
    {
        if (std::fwrite(result.constData(), 1, size_t(result.size()), stdout) !=
                size_t(result.size()) ||
            std::fflush(stdout) != 0)
            fail(fileFailed, u"standard output: could not write"_qs);
    }

    const Options &m_options;
    int m_status = 0;
    bool m_saidNoDictionary = false;
};

} // namespace

int main(int argc, char *argv[])
{
#ifdef Q_OS_WIN
    // Bytes in and out as they are: no CRLF translation.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    QCoreApplication application(argc, argv);
    Options options;
    if (const int status = parse(QCoreApplication::arguments(), options); status >= 0)
        return status;
    return Filter(options).run();
}
