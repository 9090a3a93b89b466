// What the map area should show and what it shows, pixel for pixel, and which way a figure faces.
#pragma once

#include <QImage>
#include <QPoint>

// The map picture at the top-left of a white 400 x 400 area and the hero's current sprite over
// it with its top-left corner at the point, built pixel by pixel from the pictures themselves.
QImage ExpectedMapFrame(QPoint spriteAt);
// The same with the sprite at the hero's position, truncated.
QImage ExpectedMapFrame();
// The game window's map area as it is painted now.
QImage ShownMapFrame();
// The first pixel where the two differ, or (-1, -1).
QPoint FirstDifference(const QImage& a, const QImage& b);
// The centre of the pixels of one exact colour in the area, or (-1, -1) when there are none.
QPointF Centroid(const QImage& image, const QRect& area, QRgb colour);
// From the fringe on the hero figure's back to the shield and staff at its front, in degrees
// clockwise from growing x.
double FacingOf(const QImage& image, const QRect& area);
double AngleBetween(double degrees, double otherDegrees);
