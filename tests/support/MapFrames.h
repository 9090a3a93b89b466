// What the map area should show and what it shows, pixel for pixel.
#pragma once

#include <QImage>
#include <QPoint>

// The map picture at the top-left of a white 400 x 400 area and the hero's current sprite over
// it at its truncated position, built pixel by pixel from the pictures themselves.
QImage ExpectedMapFrame();
// The game window's map area as it is painted now.
QImage ShownMapFrame();
// The first pixel where the two differ, or (-1, -1).
QPoint FirstDifference(const QImage& a, const QImage& b);
// The centre of the pixels of one exact colour in the area, or (-1, -1) when there are none.
QPointF Centroid(const QImage& image, const QRect& area, QRgb colour);
