#pragma once

#include <QString>
#include <QStringView>

// What the words around a word tell about how to read it: whether its
// sentence is in English, and what Esperanto's grammar asks of the words
// that follow it. The text is read as typed: without hats, or in the
// h-system.

// A run of text without a sentence's end is read in pieces of about this
// many characters, each ending at white space: a pasted paragraph of
// megabytes is no one sentence, and what it tells stays near each word.
inline constexpr qsizetype longestSentence = 2000;

// A run that goes on without white space past this many characters (a
// hash, base64, a file of one line) is cut there: no sentence is longer.
inline constexpr qsizetype longestUnbrokenSentence = qsizetype(1) << 16;

// Where the sentence that goes on at `from` ends: after a line break (a line
// feed, or U+2029 and U+2028 as a text area gives its lines), after
// . ! ? followed by white space, at white space after longestSentence, or
// at longestUnbrokenSentence.
qsizetype sentenceEnd(QStringView text, qsizetype from);

// Where the last sentence that ends before the end of `text` ends, the
// sentences counted from its start as sentenceEnd counts them; 0 where none
// does. What follows it may go on in text that comes after.
qsizetype lastSentenceEnd(QStringView text);

// Whether a sentence ends at `end` whatever came before it: after a line
// break, or after . ! ? followed by white space. sentenceEnd never reads
// past either, so that nothing of the text after it looks back across it,
// as it may across a run cut for its length, in the middle of a clause.
bool endsHard(QStringView text, qsizetype end);

// A sentence whose words read as English ("which car should I take"): it
// has English words that no Esperanto text has ("the", "which", "should"),
// one in five of its words or more.
bool readsAsEnglish(QStringView sentence);

// The same, counted a word at a time: for a reader that goes through the
// sentence's words (forEachTextWord) anyway.
class EnglishCount
{
public:
    void add(QStringView word);
    bool readsAsEnglish() const { return m_english > 0 && 5 * m_english >= m_words; }

private:
    qsizetype m_words = 0;
    qsizetype m_english = 0;
};

// The words after text[..wordEnd) begin with a verb of a tense or the
// imperative ("Si diris", "si ne povos"): the word before it is the verb's
// subject.
bool verbFollows(QStringView text, qsizetype wordEnd);

// An object in the accusative follows in the same clause ("Igu gin"), before
// any preposition: an -iĝi verb takes none.
bool objectFollows(QStringView text, qsizetype wordEnd);

// A pronoun in the accusative stands before the word that starts at
// wordStart, in the same clause and a few words before it ("kiujn li
// veturigis", "Ĝin li movigis"): the verb has its object before it.
bool objectBefore(QStringView text, qsizetype wordStart);

// A preposition stands just before the word that starts at wordStart, in the
// same clause ("pri si", "inter si"): the word is no subject.
bool prepositionBefore(QStringView text, qsizetype wordStart);

// Whether a reading stands for the other with -ig- for -iĝ- (or back) and
// nothing else changed: "vidigas", "vidiĝas".
bool differsByIgAlone(const QString &a, const QString &b);

// Whether `reading` is the ig form of the two.
bool hasIgWhereOtherHasIj(const QString &reading, const QString &other);
