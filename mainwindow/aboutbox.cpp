#include "aboutbox.h"

#include "dictionarytools.h"
#include "letters.h"
#include "textconversion.h"
#include "velnoro_version.h"
#include "xtyping.h"

#include <QFile>
#include <QKeySequence>
#include <QMessageBox>
#include <QWidget>

namespace {

// The key that this platform gives an edit action first: Ctrl+Shift+Z for
// redo on Linux, Ctrl+Y on Windows.
QString keyFor(QKeySequence::StandardKey action)
{
    return QKeySequence(action).toString(QKeySequence::NativeText);
}

} // namespace

// As QMessageBox::about, with Velnoro's licence text among the details.
void AboutBox::show(QWidget *parent)
{
    QMessageBox box(parent);
    box.setWindowTitle(tr("About Velnoro"));
    box.setTextFormat(Qt::RichText);
    box.setText(text());
    if (parent)
        box.setIconPixmap(parent->windowIcon().pixmap(64));
    box.setDetailedText(licenceText());
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

// The licence's paragraphs each on one line: its lines are cut for a
// terminal, and the details' box, which wraps at its own width, would cut
// them again ("obtaining a / copy / of this software").
QString AboutBox::licenceText()
{
    QFile licence(QStringLiteral(":/mainwindow/LICENSE"));
    if (!licence.open(QIODevice::ReadOnly))
        return {};
    QStringList paragraphs = QString::fromUtf8(licence.readAll()).split(u"\n\n"_qs);
    for (QString &paragraph : paragraphs)
        paragraph = paragraph.trimmed().replace(u'\n', u' ');
    return paragraphs.join(u"\n\n"_qs);
}

QString AboutBox::text()
{
    QString keys;
    for (const EsperantoLetter &letter : esperantoLetters) {
        keys += QStringLiteral("<tr><td>F%1</td><td>%2</td><td>%3</td></tr>")
                    .arg(letter.functionKey)
                    .arg(QChar(letter.small), QChar(letter.capital));
    }
#ifdef Q_OS_WIN
    const QString licences = tr("Its licence text is in the details below; those of the "
                                "libraries that come with it are in the folder licenses beside "
                                "velnoro.exe.");
#else
    const QString licences = tr("Its licence text is in the details below. The libraries it uses "
                                "come with your system, which keeps their licences: on Debian in "
                                "/usr/share/doc/<package>/copyright.")
                                 .toHtmlEscaped();
#endif
    // The cells keep room between the columns whatever the font.
    return QStringLiteral("<h3>Velnoro %1</h3><p>%2 %3</p>"
                          "<table cellspacing=\"0\" cellpadding=\"6\">"
                          "<tr><th align=\"left\">%4</th><th align=\"left\">%5</th>"
                          "<th align=\"left\">%6</th></tr>%7</table><p>%8</p><p>%9</p><p>%10</p>"
                          "<p>%11</p>")
        .arg(QStringLiteral(VELNORO_VERSION), tr("Free software under the MIT License."), licences,
             tr("Key"), tr("Alone"), tr("With Shift"), keys,
             tr("The conversion turns cx, gx, hx, jx, sx and ux into letters, and back.") +
                 QLatin1Char(' ') + TextConversion::whatItLeavesAlone(),
             tr("The right mouse button, the Menu key or Shift+F10 opens the menu with the "
                "letters and the conversions."),
             withoutFKeys().toHtmlEscaped(),
             tr("%1 undoes, %2 redoes.")
                 .arg(keyFor(QKeySequence::Undo), keyFor(QKeySequence::Redo)));
}

// What helps where the F-keys need Fn: the typing mode and the dictionary's
// commands, named as their menu items are.
QString AboutBox::withoutFKeys()
{
    const auto item = [](QString text) { return text.remove(u'&'); };
    return tr("Without F-keys: %1 (%2) turns cx into ĉ as you type, and “%3” and “%4” use the "
              "Esperanto dictionary.")
        .arg(item(XTyping::itemText()), XTyping::shortcut().toString(QKeySequence::NativeText),
             item(DictionaryTools::hatsItem()), item(DictionaryTools::spellingItem()));
}
