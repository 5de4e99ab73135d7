#pragma once

#include "compoundreading.h"
#include "lettermodel.h"
#include "spellers.h"
#include "storedreadings.h"
#include "wordcounts.h"
#include "wordknowledge.h"

#include <QHash>
#include <QMutex>
#include <QStringList>

#include <array>
#include <memory>
#include <mutex>

// The Esperanto dictionary: Hunspell with the words and affixes of Debian's
// myspell-eo, the headwords of the FreeDict Esperanto-English dictionary with
// their endings, words read from their parts (compoundreading.h), and how
// often each word occurs in real Esperanto text. It is read the first time
// it is needed, never at start-up. It may be asked from several threads.
class EoDictionary final : public WordKnowledge
{
public:
    // Read from the first of the folders that holds both files.
    explicit EoDictionary(const QStringList &folders);
    ~EoDictionary() override;

    // The one dictionary, read on the first call from folders().
    static const EoDictionary &shared();

    // How many of Hunspell's answers every dictionary remembers. The window's
    // commands may run again on the same text, and each command's readings go
    // with it: the answers make the next run quick. The filter reads a text
    // once and remembers its words with their readings: there, 200,000
    // answers held 25 MB more on 10 MB of new words and made nothing quicker.
    static constexpr qsizetype defaultAnswersRemembered = 200000;
    static void rememberAtMost(qsizetype answers);

    // Why a dictionary knows no word: its files were not found, or they
    // were found and could not be read. The commands that need it say so.
    enum class Problem { None, NotFound, NotRead };
    Problem problem() const { return m_problem; }
    // Where the files were looked for (NotFound), or the folder they were
    // read from; and for NotRead what went wrong.
    QString where() const { return m_where; }
    QString whatWentWrong() const { return m_whatWentWrong; }
    bool isAvailable() const { return m_problem == Problem::None; }

    bool knows(const QString &word) const override;
    qint64 count(const QString &word) const override { return m_counts.count(word); }
    qint64 familyCount(const QString &word) const override { return m_counts.familyCount(word); }
    double logFollows(const QString &first, const QString &second) const override
    {
        return m_counts.logFollows(first, second);
    }
    bool knowsOnlyByParts(const QString &word) const override;
    qint64 partsFrequency(const QString &word) const override;

    // The counts it was read with.
    const WordCounts &counts() const { return m_counts; }
    // Learnt from the counts the first time it is asked for.
    const LetterModel *letterModel() const override;
    QStringList rootsOf(const QString &word) const override
    {
        return m_compounds.rootsOf(word.toLower());
    }

    // Hunspell's own suggestions for a word it does not know.
    QStringList spellerSuggestions(const QString &word) const override;

    // The readings worked out when the program was built, where they were
    // worked out with what this dictionary read; none otherwise.
    const StoredReadings *storedReadings() const override
    {
        return m_stored.size() ? &m_stored : nullptr;
    }
    // A digest of everything it read: Hunspell's words and affixes as given
    // to Hunspell, and the counts. The stored readings name the same.
    QByteArray source() const { return m_source; }
    // Where the program keeps the stored readings, if it has them.
    static QString storedReadingsPath() { return u":/hatreadings/stored-readings.bin"_qs; }

    // Where the files were looked for, in order: a folder "dictionaries"
    // beside the program (the Windows packages carry them there), then the
    // system's hunspell folder.
    static QStringList folders();

private:
    void load(const QString &folder);
    void cannotRead(const QString &folder, const QString &whatWentWrong);
    QStringList freeDictEntries(const QStringList &dictionaryEntries);
    void readCounts();
    void findStoredReadings();
    bool spells(const QString &word) const;

    Problem m_problem = Problem::NotFound;
    QString m_where;
    QString m_whatWentWrong;
    Spellers m_spellers;
    CompoundReading m_compounds;
    WordCounts m_counts;
    mutable std::unique_ptr<LetterModel> m_letters;
    mutable std::once_flag m_lettersLearnt;
    QByteArray m_source;
    StoredReadings m_stored;
    // Remembered answers, a form at a time.
    enum class Known : quint8 { No, Whole, ByParts };
    Known howKnown(const QString &word) const;
    // They are asked by many threads at once (a long text's pieces are read
    // on threads of their own), so they are spread over parts, each with a
    // lock of its own: behind one lock, the threads spent most of their time
    // waiting for each other.
    struct KnownPart
    {
        QMutex lock;
        QHash<QString, Known> known;
    };
    static constexpr size_t knownParts = 16;
    KnownPart &knownPartOf(const QString &word) const;
    mutable std::array<KnownPart, knownParts> m_known;
};
