#pragma once

#include <QObject>
#include <QSet>
#include <QString>

class WordKnowledge;

// The spell-check of the text area: off at every start (Velnoro keeps no
// settings), and words the writer ignores are ignored until the program
// ends.
class SpellCheck : public QObject
{
    Q_OBJECT

public:
    explicit SpellCheck(QObject *parent) : QObject(parent) { }

    bool isOn() const { return m_on; }
    void setOn(bool on);

    // Whether the word gets the red underline: see isFlaggedWord.
    bool flags(const QString &word, const WordKnowledge &dictionary) const;

    void ignore(const QString &word);

signals:
    void changed();

private:
    bool m_on = false;
    QSet<QString> m_ignored;
};
