#pragma once
// The pictures this tool draws. Palette pictures are drawn in full colour on black and quantised
// afterwards; host pictures are saved as JPEGs as drawn.
#include <vector>

#include <QImage>
#include <QPainter>

struct BuiltInPicture {
    const char* name;      // the unit's symbol
    const char* fileStem;  // display/pictures/<fileStem>.cpp
    const char* subject;   // what the drawing shows, for the generated file's comment
    int width;
    int height;
    void (*draw)(QPainter& painter);
};

// The icons and pictures compiled into the unit.
const std::vector<BuiltInPicture>& BuiltInPictures();

// The unit's start picture on the card, 480 x 272, drawn like the built-in pictures.
void DrawStartPicture(QPainter& painter);
// The sample info page on the card, 480 x 272.
void DrawInfoPicture(QPainter& painter);

// The simulator's bezel (550 x 477) and "UL Power" tab picture (433 x 137).
QImage DrawBezel();
QImage DrawEcuBanner();

// The viewer's splash and About picture, 551 x 486.
QImage DrawViewerSplash();
