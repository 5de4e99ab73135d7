#include "appsetup.h"

#include "translator.h"
#include "velnoro_version.h"

#include <QApplication>
#include <QHash>
#include <QIcon>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>

#include <array>

namespace {

constexpr std::array iconSizes VELNORO_ICON_SIZES;

// The application icon, read from the resources only when something asks
// for a size of it. Read as PNG with no guessing: a guessing reader in Qt 6.4
// loads every image-format plugin installed to ask each whether it reads PNG.
class ApplicationIconEngine : public QIconEngine
{
public:
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        Q_UNUSED(mode);
        Q_UNUSED(state);
        const int side = closestSize(std::max(size.width(), size.height()));
        QPixmap &cached = loaded[side];
        if (cached.isNull()) {
            QImageReader reader(QStringLiteral(":/app/icons/velnoro-%1.png").arg(side), "png");
            reader.setAutoDetectImageFormat(false);
            cached = QPixmap::fromImage(reader.read());
        }
        if (cached.size() == size)
            return cached;
        return cached.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min(closestSize(std::max(size.width(), size.height())),
                                  std::min(size.width(), size.height()));
        return {side, side};
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const int side : iconSizes)
            sizes << QSize(side, side);
        return sizes;
    }

    QIconEngine *clone() const override { return new ApplicationIconEngine(*this); }
    QString key() const override { return QStringLiteral("velnoro-application"); }

private:
    // The smallest stored size that is at least as large, else the largest.
    static int closestSize(int wanted)
    {
        for (const int side : iconSizes) {
            if (side >= wanted)
                return side;
        }
        return iconSizes.back();
    }

    QHash<int, QPixmap> loaded;
};

} // namespace

QIcon applicationIcon()
{
    return QIcon(new ApplicationIconEngine);
}

void setUpApplication(QApplication &application)
{
    QApplication::setApplicationName(QStringLiteral("Velnoro"));
    QApplication::setApplicationVersion(QStringLiteral(VELNORO_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(VELNORO_APP_ID));
    // Everything the program shows is Esperanto, and its stored layout reads
    // left to right. Mirrored, under -reverse or a right-to-left desktop,
    // the notice would land on the picture. It is the application's
    // direction, not a window's, that Qt's painters give plain text: set on
    // the window alone, the frame's caption and the status line still came
    // out right to left.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    installEsperantoTranslation(application);
}

void setApplicationIcon()
{
    QApplication::setWindowIcon(applicationIcon());
}
