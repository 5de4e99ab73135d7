// Draws the notice strip's QR picture: CONTENT encoded by libqrencode,
// black modules on white with the standard four-module quiet zone, as a
// 250 x 250 pixel 8-bit RGBA PNG.
//   usage: velnoro-make-qr CONTENT OUTPUT.png
#include <QColor>
#include <QImage>
#include <QPainter>

#include <png.h>
#include <qrencode.h>

#include <csetjmp>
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

struct FileCloser
{
    void operator()(std::FILE *file) const { std::fclose(file); }
};

// Written with every row unfiltered. The program decodes this picture at
// each start, before its window appears; undoing libpng's usual adaptive
// filters (Up and Paeth, on a picture like this) takes about twice as long,
// and for flat black and white they do not even make the file smaller.
bool writeUnfilteredPng(const QImage &picture, const char *path)
{
    const QImage rgba = picture.convertToFormat(QImage::Format_RGBA8888);
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path, "wb"));
    if (!file)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, rgba.width(), rgba.height(), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 9);
    png_write_info(png, info);
    for (int y = 0; y < rgba.height(); ++y)
        png_write_row(png, rgba.constScanLine(y));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    // A full disk may show only when the last buffer is written.
    return std::fclose(file.release()) == 0;
}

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

    if (!writeUnfilteredPng(image, argv[2])) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
