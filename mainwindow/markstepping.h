#pragma once

#include <QObject>

class AmbiguousWords;
class TMemo;

// Going through the words marked with several readings from the keyboard:
// F7 selects the next one after the caret and opens the menu of its
// readings, Shift+F7 the one before. After the last, F7 goes on at the
// first, and Shift+F7 before the first at the last, as a search does.
// Where there is no mark, the keys do nothing.
class MarkStepping : public QObject
{
public:
    MarkStepping(TMemo &memo, const AmbiguousWords &marks);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void step(bool forward);

    TMemo &m_memo;
    const AmbiguousWords &m_marks;
};
