// Works out the readings of the words of counted text with the dictionary
// that the program reads, and writes them as the table the program searches
// (textengine/storedreadings.h). Each counted form and FreeDict headword
// stands in it as a writer may type it: with its hats, without them, and in
// the h-system, each read both as bare text and as the h-system; the forms
// met often enough to begin sentences with a capital first too.
//   usage: velnoro-make-stored-readings OUTPUT
// Exit status: 0 written; 1 no dictionary, or OUTPUT could not be written;
// 2 wrong usage.
#include "eodictionary.h"
#include "letters.h"
#include "notations.h"
#include "storedreadings.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QSet>

#include <cstdio>

namespace {

int fail(const QString &message, int status)
{
    std::fprintf(stderr, "velnoro-make-stored-readings: %s\n", qPrintable(message));
    return status;
}

QStringList freeDictWords()
{
    QFile file(u":/words/freedict-words.txt"_qs);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList words;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        if (!line.startsWith(u'#'))
            words.append(line.toLower());
    }
    return words;
}

QString capitalised(const QString &word)
{
    return word.isEmpty() ? word : word.front().toUpper() + word.sliced(1);
}

// A form met this often in the counted text stands with a capital too.
constexpr qint64 oftenEnoughForACapital = 3;

// The ways a writer may type a form, as the hats read words: of two letters
// or more, and with none that Esperanto lacks.
QSet<QString> typedForms(const QStringList &forms, const WordCounts &counts)
{
    QSet<QString> typed;
    for (const QString &form : forms) {
        QStringList ways{form, withoutHats(form), toNotation(form, Notation::HSystem)};
        if (counts.count(form) >= oftenEnoughForACapital) {
            for (qsizetype i = 0, small = ways.size(); i < small; ++i)
                ways.append(capitalised(ways[i]));
        }
        for (const QString &way : std::as_const(ways)) {
            const bool readable =
                way.size() >= 2 && std::none_of(way.begin(), way.end(), [](QChar c) {
                    return c.isDigit() || QStringView(u"qwxy").contains(c);
                });
            if (readable && StoredReadings::mayHold(way))
                typed.insert(way);
        }
    }
    return typed;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 2)
        return fail(u"usage: velnoro-make-stored-readings OUTPUT"_qs, 2);
    const EoDictionary &dictionary = EoDictionary::shared();
    if (!dictionary.isAvailable())
        return fail(u"no dictionary in "_qs + dictionary.where(), 1);

    const QSet<QString> words =
        typedForms(dictionary.counts().forms() + freeDictWords(), dictionary.counts());
    QList<StoredReadings::Entry> entries;
    entries.reserve(words.size());
    for (const QString &word : words) {
        entries.append({word, readWordAnew(word, dictionary, Typed::BareOrHSystem),
                        readWordAnew(word, dictionary, Typed::HSystem)});
    }
    QSaveFile output(arguments[1]);
    if (!output.open(QIODevice::WriteOnly) ||
        output.write(StoredReadings::write(dictionary.source(), entries)) < 0 || !output.commit())
        return fail(arguments[1] + u": "_qs + output.errorString(), 1);
    return 0;
}
