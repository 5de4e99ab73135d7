// Draws the notice strip's QR picture: CONTENT encoded by libqrencode,
// black modules on white with the standard four-module quiet zone, as a
// 250 x 250 pixel 8-bit RGBA PNG.
//   usage: velnoro-make-qr CONTENT OUTPUT.png
#include <QColor>
#include <QImage>
#include <QPainter>

#include <qrencode.h>

#include <cstdio>
#include <memory>

namespace {

constexpr int pictureSize = 250;
constexpr int quietZone = 4;      // modules, as ISO/IEC 18004 asks
constexpr int smallestModule = 3; // pixels; anything finer is hard for phone cameras

struct QrCodeDeleter
{
    void operator()(QRcode *code) const { QRcode_free(code); }
};

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s CONTENT OUTPUT.png\n", argv[0]);
        return 2;
    }
    const std::unique_ptr<QRcode, QrCodeDeleter> code(
        QRcode_encodeString8bit(argv[1], 0, QR_ECLEVEL_M));
    if (!code) {
        std::fprintf(stderr, "libqrencode cannot encode \"%s\"\n", argv[1]);
        return 1;
    }
    const int modules = code->width;
    const int modulePixels = pictureSize / (modules + 2 * quietZone);
    if (modulePixels < smallestModule) {
        std::fprintf(stderr, "\"%s\" is too long for a %d-pixel QR picture that a phone can read\n",
                     argv[1], pictureSize);
        return 1;
    }
    // Whatever the whole modules leave over widens the quiet zone.
    const int origin = (pictureSize - modules * modulePixels) / 2;

    QImage image(pictureSize, pictureSize, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int y = 0; y < modules; ++y) {
        for (int x = 0; x < modules; ++x) {
            if (code->data[y * modules + x] & 1)
                painter.fillRect(origin + x * modulePixels, origin + y * modulePixels, modulePixels,
                                 modulePixels, Qt::black);
        }
    }
    painter.end();

    if (!image.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
