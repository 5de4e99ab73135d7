#include "eodictionary.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMutexLocker>
#include <QResource>
#include <QStringDecoder>

#include <hunspell/hunspell.hxx>

#include <algorithm>
#include <array>
#include <atomic>

static_assert(longestWord == MAXWORDLEN, "the longest word that Hunspell reads");

namespace {

const QString affixFile = u"eo.aff"_qs;
const QString wordFile = u"eo.dic"_qs;

// Remembered answers; a text of many megabytes asks about more forms than is
// worth keeping, and then the memory starts again.
std::atomic<qsizetype> mostAnswersRemembered = EoDictionary::defaultAnswersRemembered;

// ISO-8859-3 from 0xA0 up, as myspell-eo's files are written; the rest is
// ASCII. Qt's own decoders have it only where Qt is built with ICU.
constexpr std::array<char16_t, 96> latin3High{
    0x00A0, 0x0126, 0x02D8, 0x00A3, 0x00A4, 0xFFFD, 0x0124, 0x00A7, 0x00A8, 0x0130, 0x015E, 0x011E,
    0x0134, 0x00AD, 0xFFFD, 0x017B, 0x00B0, 0x0127, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x0125, 0x00B7,
    0x00B8, 0x0131, 0x015F, 0x011F, 0x0135, 0x00BD, 0xFFFD, 0x017C, 0x00C0, 0x00C1, 0x00C2, 0xFFFD,
    0x00C4, 0x010A, 0x0108, 0x00C7, 0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00CF,
    0xFFFD, 0x00D1, 0x00D2, 0x00D3, 0x00D4, 0x0120, 0x00D6, 0x00D7, 0x011C, 0x00D9, 0x00DA, 0x00DB,
    0x00DC, 0x016C, 0x015C, 0x00DF, 0x00E0, 0x00E1, 0x00E2, 0xFFFD, 0x00E4, 0x010B, 0x0109, 0x00E7,
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF, 0xFFFD, 0x00F1, 0x00F2, 0x00F3,
    0x00F4, 0x0121, 0x00F6, 0x00F7, 0x011D, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x016D, 0x015D, 0x02D9,
};

QString fromLatin3(const QByteArray &bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        *out++ = QChar(code < 0xA0 ? char16_t(code) : latin3High[code - 0xA0]);
    }
    return text;
}

// The encoding an affix file names on its SET line.
QByteArray declaredEncoding(const QByteArray &affixes)
{
    for (const QByteArray &line : affixes.split('\n')) {
        if (line.startsWith("SET "))
            return line.mid(4).trimmed().toUpper();
    }
    return "ISO8859-1";
}

QString decoded(const QByteArray &bytes, const QByteArray &encoding)
{
    if (encoding == "UTF-8")
        return QString::fromUtf8(bytes);
    if (encoding == "ISO8859-3" || encoding == "ISO-8859-3")
        return fromLatin3(bytes);
    QStringDecoder decoder(encoding.constData());
    return decoder.isValid() ? decoder.decode(bytes) : QString::fromLatin1(bytes);
}

// Sets `error` to what went wrong, if anything did.
QByteArray readAll(const QString &path, QString &error)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        QByteArray bytes = file.readAll();
        if (file.error() == QFileDevice::NoError)
            return bytes;
    }
    error = QDir::toNativeSeparators(path) + u": "_qs + file.errorString();
    return {};
}

std::string utf8(const QString &word)
{
    return word.toStdString();
}

} // namespace

EoDictionary::EoDictionary(const QStringList &folders)
{
    m_where = QDir::toNativeSeparators(folders.join(u", "_qs));
    for (const QString &folder : folders) {
        if (QFile::exists(folder + u'/' + affixFile) && QFile::exists(folder + u'/' + wordFile)) {
            m_where = QDir::toNativeSeparators(folder);
            load(folder);
            break;
        }
    }
    if (m_spellers.isRead()) {
        m_problem = Problem::None;
        readCounts();
        findStoredReadings();
    }
}

EoDictionary::~EoDictionary() = default;

void EoDictionary::rememberAtMost(qsizetype answers)
{
    mostAnswersRemembered.store(std::max<qsizetype>(answers, knownParts),
                                std::memory_order_relaxed);
}

const EoDictionary &EoDictionary::shared()
{
    static const EoDictionary dictionary(folders());
    return dictionary;
}

void EoDictionary::cannotRead(const QString &folder, const QString &whatWentWrong)
{
    m_problem = Problem::NotRead;
    m_where = QDir::toNativeSeparators(folder);
    m_whatWentWrong = whatWentWrong;
}

QStringList EoDictionary::folders()
{
    return {QCoreApplication::applicationDirPath() + u"/dictionaries"_qs,
            u"/usr/share/hunspell"_qs};
}

// Hunspell reads its words from files only, and adding words one by one
// after it has read them is slow (FreeDict's took 0.8 s). So it reads copies
// (Spellers writes them, and they are gone once it has read them): the
// affixes and the words in UTF-8 (in UTF-8 Hunspell is faster and its
// suggestions keep their letters), with FreeDict's headwords among the
// words, each with the affix flags of a myspell-eo word of its kind.
void EoDictionary::load(const QString &folder)
{
    QString error;
    const QByteArray affixes = readAll(folder + u'/' + affixFile, error);
    const QByteArray wordBytes = readAll(folder + u'/' + wordFile, error);
    if (!error.isEmpty()) {
        cannotRead(folder, error);
        return;
    }
    const QByteArray encoding = declaredEncoding(affixes);
    QString affixText = decoded(affixes, encoding);
    affixText.replace(u"SET "_qs + QString::fromLatin1(encoding), u"SET UTF-8"_qs);
    QStringList words = decoded(wordBytes, encoding).split(u'\n', Qt::SkipEmptyParts);
    if (words.size() < 2) {
        cannotRead(folder, wordFile + u" holds no words"_qs);
        return;
    }
    words.removeFirst(); // the count
    for (const QString &entry : std::as_const(words))
        m_compounds.addRoot(CompoundReading::rootOf(entry.section(u'/', 0, 0).trimmed().toLower()));
    words += freeDictEntries(words);
    words.prepend(QString::number(words.size()));

    const QByteArray affixCopy = affixText.toUtf8();
    const QByteArray wordCopy = words.join(u'\n').toUtf8();
    QCryptographicHash digest(QCryptographicHash::Sha1);
    digest.addData(affixCopy);
    digest.addData(wordCopy);
    m_source = digest.result();
    if (!m_spellers.read(affixCopy, wordCopy, error))
        cannotRead(folder, error);
}

// FreeDict's headwords as dictionary entries: a noun, an adjective or a verb
// takes the flags of "abako", "abela" or "abdiki", and so their endings.
QStringList EoDictionary::freeDictEntries(const QStringList &dictionaryEntries)
{
    QHash<QChar, QString> flagsOfKind;
    for (const auto &[ending, model] :
         {std::pair{u'o', u"abako/"_qs}, std::pair{u'a', u"abela/"_qs},
          std::pair{u'i', u"abdiki/"_qs}}) {
        for (const QString &entry : dictionaryEntries) {
            if (entry.startsWith(model)) {
                flagsOfKind.insert(ending, entry.sliced(model.size() - 1).trimmed());
                break;
            }
        }
    }
    QFile file(u":/words/freedict-words.txt"_qs);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList entries;
    for (const QString &word : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        if (word.startsWith(u'#'))
            continue;
        m_compounds.addRoot(CompoundReading::rootOf(word.toLower()));
        entries.append(word + flagsOfKind.value(word.back()));
    }
    return entries;
}

void EoDictionary::readCounts()
{
    QCryptographicHash digest(QCryptographicHash::Sha1);
    digest.addData(m_source);
    QFile file(u":/words/word-counts.txt"_qs);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray counts = file.readAll();
    digest.addData(counts);
    m_counts.read(QString::fromUtf8(counts));
    QFile pairs(u":/words/word-pairs.txt"_qs);
    if (pairs.open(QIODevice::ReadOnly)) {
        const QByteArray pairCounts = pairs.readAll();
        digest.addData(pairCounts);
        m_counts.readPairs(QString::fromUtf8(pairCounts));
    }
    m_source = digest.result();
}

// The readings lie in the program, uncompressed, and are searched where
// they lie; they are of use only if they were worked out with what this
// dictionary read (another myspell-eo, other counts, and they are not).
void EoDictionary::findStoredReadings()
{
    const QResource resource(storedReadingsPath());
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return;
    const StoredReadings stored(
        QByteArrayView(reinterpret_cast<const char *>(resource.data()), resource.size()));
    if (stored.source() == m_source)
        m_stored = stored;
}

bool EoDictionary::spells(const QString &word) const
{
    return m_spellers.spell(utf8(word));
}

EoDictionary::Known EoDictionary::howKnown(const QString &word) const
{
    if (!m_spellers.isRead() || word.size() > longestWord)
        return Known::No;
    KnownPart &part = knownPartOf(word);
    {
        const QMutexLocker reading(&part.lock);
        const auto found = part.known.constFind(word);
        if (found != part.known.constEnd())
            return *found;
    }
    const Known known = spells(word)        ? Known::Whole
        : m_compounds.reads(word.toLower()) ? Known::ByParts
                                            : Known::No;
    const QMutexLocker remembering(&part.lock);
    if (part.known.size() >=
        mostAnswersRemembered.load(std::memory_order_relaxed) / qsizetype(knownParts))
        part.known.clear();
    part.known.insert(word, known);
    return known;
}

EoDictionary::KnownPart &EoDictionary::knownPartOf(const QString &word) const
{
    return m_known[qHash(word) % knownParts];
}

bool EoDictionary::knows(const QString &word) const
{
    return howKnown(word) != Known::No;
}

bool EoDictionary::knowsOnlyByParts(const QString &word) const
{
    return howKnown(word) == Known::ByParts;
}

qint64 EoDictionary::partsFrequency(const QString &word) const
{
    return m_counts.rarestRootCount(rootsOf(word));
}

QStringList EoDictionary::spellerSuggestions(const QString &word) const
{
    QStringList suggestions;
    if (word.size() > longestWord)
        return suggestions;
    for (const std::string &suggestion : m_spellers.suggest(utf8(word)))
        suggestions.append(QString::fromStdString(suggestion));
    return suggestions;
}

const LetterModel *EoDictionary::letterModel() const
{
    std::call_once(m_lettersLearnt, [this] {
        m_letters = std::make_unique<LetterModel>();
        m_letters->learn(m_counts);
    });
    return m_letters.get();
}
