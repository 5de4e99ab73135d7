#pragma once

#include <QPlainTextEdit>

// The text area: Qt's plain-text editor with two differences that a writer
// relies on.
// - Tab and Shift+Tab never go into the text. They are left to focus
//   navigation; where there is nowhere else to go, the focus stays here.
// - Pasting when the clipboard holds nothing does nothing. Qt 6.4 would
//   crash inside its own paste code and take the writer's text with it.
class TMemo : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit TMemo(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
};
