// The window at the desktop fonts and styles that writers have: the frame's
// caption is never covered, the notice never cut, the QR picture never
// scaled. CTest runs this at scale 1 and 1.5 (QT_SCALE_FACTOR).
#include "formtesting.h"
#include "storedlayout.h"
#include "tform1.h"

#include <QLabel>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

namespace {

// The lowest row of the group box, as painted without its children, that
// holds a pixel of the caption's colour; -1 if none.
int captionInkBottom(QGroupBox &groupBox)
{
    QPalette palette = groupBox.palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    groupBox.setPalette(palette);
    QImage image(groupBox.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    groupBox.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    for (int y = image.height() - 1; y >= 0; --y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.red() > 150 && pixel.green() < 100 && pixel.blue() < 100)
                return y;
        }
    }
    return -1;
}

// Where each line of the notice is drawn, in the label's own coordinates.
QList<QRect> noticeLines(const QLabel &label)
{
    const QFontMetrics metrics(label.font());
    const QStringList lines = label.text().split(QLatin1Char('\n'));
    QList<QRect> rects;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines.at(i).trimmed().isEmpty())
            continue;
        rects << QRect(label.contentsRect().left(),
                       label.contentsRect().top() + i * metrics.lineSpacing(),
                       metrics.horizontalAdvance(lines.at(i).trimmed()), metrics.height());
    }
    return rects;
}

QRect visiblePartOf(const QLabel &label)
{
    if (label.isHidden())
        return {};
    return label.mask().isEmpty() ? label.rect() : label.mask().boundingRect();
}

} // namespace

class TestFonts : public QObject
{
    Q_OBJECT

private slots:
    void window_data();
    void window();
};

void TestFonts::window_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("pointSize");
    for (const char *style : {"Fusion", "Windows"}) {
        for (int pointSize : {9, 10, 11, 12, 14})
            QTest::addRow("%s %d pt", style, pointSize) << QString::fromLatin1(style) << pointSize;
    }
}

void TestFonts::window()
{
    QFETCH(QString, style);
    QFETCH(int, pointSize);
    const QFont defaultFont = QApplication::font();
    QApplication::setStyle(QStyleFactory::create(style));
    QFont font = defaultFont;
    font.setPointSize(pointSize);
    QApplication::setFont(font);
    const auto restoreFont = qScopeGuard([&] { QApplication::setFont(defaultFont); });

    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    // Once the frame is known the window keeps all of it on the screen.
    QTRY_VERIFY(form.screen()->availableGeometry().contains(form.frameGeometry()));

    const int inkBottom = captionInkBottom(*form.GroupBox1);
    QVERIFY(inkBottom > 0);
    QVERIFY2(inkBottom < form.Memo1->y(),
             qPrintable(QStringLiteral("caption ink down to %1, text area from %2")
                            .arg(inkBottom)
                            .arg(form.Memo1->y())));

    const QLabel &label = *form.Label1;
    const QRect visible = visiblePartOf(label);
    for (const QRect &line : noticeLines(label)) {
        QVERIFY2(visible.contains(line),
                 qPrintable(QStringLiteral("line at %1 needs %2 x %3; %4 x %5 visible")
                                .arg(line.top())
                                .arg(line.right() + 1)
                                .arg(line.bottom() + 1)
                                .arg(visible.right() + 1)
                                .arg(visible.bottom() + 1)));
    }

    QCOMPARE(form.Image1->height(), StoredLayout::read().stripHeight);
    QCOMPARE(form.Image1->pixmap().deviceIndependentSize(), QSizeF(250, 250));
    QVERIFY(!form.Image1->hasScaledContents());

    // At the toolkit's own font the stored layout holds to the pixel.
    if (font == defaultFont) {
        QCOMPARE(form.size(), storedSize());
        const StoredLayout &stored = StoredLayout::read();
        QCOMPARE(form.pos(), stored.position);
        QCOMPARE(inClientArea(*form.Memo1), stored.memo(storedSize()));
        QCOMPARE(inClientArea(label), stored.notice);
    }
}

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
