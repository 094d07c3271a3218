// picturegen: draws every picture of the project and writes it into the source tree: the unit's
// built-in pictures (display/pictures/*.cpp), its start picture (SDCARD/SPLASH.RLP), the sample info
// page (SDCARD/INFOPAGE/VSPEEDS.RLP) and the JPEGs of the simulator and viewer windows. Regenerate
// everything from the top of the tree with
//
//   cmake -S . -B build-tools -G Ninja -DVEXLOR_BUILD_TOOLS=ON -DVEXLOR_BUILD_TESTS=OFF &&
//     cmake --build build-tools --target regenerate_pictures
//
// (or run `picturegen <source folder>` by hand). The lettering needs the DejaVu fonts.
#include <cstdio>

#include <QGuiApplication>
#include <QPainter>

#include "display/draw.h"
#include "tools/picturegen/artwork.h"
#include "tools/picturegen/picture_output.h"

namespace {

// A palette picture: drawn in full colour on black with antialiasing, then quantised.
IndexedPicture RenderPalettePicture(int width, int height, void (*draw)(QPainter&)) {
    QImage canvas = BlackCanvas(width, height);
    QPainter painter(&canvas);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    draw(painter);
    painter.end();
    return QuantiseToPalette(canvas);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);  // the font database needs it
    if (argc != 2) {
        std::fprintf(stderr, "usage: picturegen <source folder>\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]) + '/';

    for (const BuiltInPicture& picture : BuiltInPictures()) {
        const IndexedPicture indexed = RenderPalettePicture(picture.width, picture.height, picture.draw);
        WriteBuiltInPicture(root + "display/pictures/" + picture.fileStem + ".cpp", picture.name, picture.subject,
                            EncodeRle(indexed));
    }
    WriteCardPicture(root + "SDCARD/SPLASH.RLP",
                     EncodeRle(RenderPalettePicture(ScreenWidth, ScreenHeight, DrawStartPicture)));
    WriteCardPicture(root + "SDCARD/INFOPAGE/VSPEEDS.RLP",
                     EncodeRle(RenderPalettePicture(ScreenWidth, ScreenHeight, DrawInfoPicture)));
    WriteJpeg(root + "simulator/resources/bezel.jpg", DrawBezel());
    WriteJpeg(root + "simulator/resources/ulpower.jpg", DrawEcuBanner());
    WriteJpeg(root + "viewer/resources/splash.jpg", DrawViewerSplash());
    return 0;
}
