// Bitmaps and the surfaces they are drawn on.
#pragma once

#include "Controls.h"

#include <QImage>
#include <stdexcept>

// Raised when a picture file cannot be read; the message names the file and what is wrong.
class EInvalidGraphic : public std::runtime_error {
public:
    explicit EInvalidGraphic(const QString& message) : std::runtime_error(message.toStdString()) {}
};

class TBitmap;

// Reads a picture with Qt's decoder for the named format ("bmp", "png"); left to find the format
// itself, the reader would load every image plugin (gif, ico, jpeg) to ask each whether it knows
// the data. A null picture when the data cannot be decoded.
QImage DecodePicture(QIODevice* device, const char* format);

// The picture, premultiplied, with every pixel left out (alpha 0) where `key` holds `colour`:
// the picture itself for a transparent colour, or a mask beside it.
QImage WithPixelsLeftOut(const QImage& picture, const QImage& key, QRgb colour);

// A surface with (0, 0) at its top-left corner; whatever falls outside it is clipped.
class TCanvas {
public:
    virtual ~TCanvas() = default;
    // Draws the bitmap with its top-left corner at (X, Y). A transparent bitmap leaves out the
    // pixels of exactly its transparent colour; any other is drawn opaque.
    void Draw(int X, int Y, const TBitmap* Graphic);

protected:
    TCanvas() = default;
    virtual QSize Extent() const = 0;
    // The surface's pixels, holding at least `area`.
    virtual QImage& Surface(const QRect& area) = 0;
    // The area just drawn, already clipped to the surface.
    virtual void Changed(const QRect& area) = 0;

private:
    friend class TImageList;
    void Paint(int X, int Y, const QImage& picture);
    // The part of a picture of `size`, in its own coordinates, that falls on the surface when its
    // top-left corner is at (X, Y).
    QRect VisiblePart(int X, int Y, QSize size) const;
    void Put(int X, int Y, const QImage& picture, const QRect& part);
};

// What is drawn on a bitmap's canvas changes the bitmap's picture.
class TBitmapCanvas : public TCanvas {
public:
    explicit TBitmapCanvas(TBitmap* owner) : owner(owner) {}

protected:
    QSize Extent() const override;
    QImage& Surface(const QRect& area) override;
    void Changed(const QRect& area) override;

private:
    TBitmap* owner;
};

// A picture in memory. New pixels, when it grows, are white. Only the top-left part that has
// been drawn on or read is held in memory; the rest is white until then, so a large bitmap of
// which little is used costs little.
class TBitmap {
public:
    TBitmap() = default;
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    int Width() const { return size.width(); }
    int Height() const { return size.height(); }
    // Setting the size it already has does nothing; a new size keeps the pixels that still fit.
    void SetWidth(int value) { SetSize(value, Height()); }
    void SetHeight(int value) { SetSize(Width(), value); }
    bool Empty() const { return size.isEmpty(); }

    bool Transparent() const { return transparent; }
    void SetTransparent(bool value);
    TColor TransparentColor() const { return transparentColor; }
    void SetTransparentColor(TColor value);

    // Reads a BMP file, uncompressed or with run lengths, without ever waiting for it; raises
    // EInvalidGraphic when the file is missing, unreadable, not a regular file, larger than any BMP
    // can be, empty, not a BMP, cannot give every pixel (shorter than its pixel rows, or run
    // lengths that end early or run past the file), beyond Qt's limit for a picture, or larger
    // than the memory left.
    void LoadFromFile(const QString& fileName);
    // Takes the source's picture and its transparency settings.
    void Assign(const TBitmap* Source);
    TCanvas* Canvas() { return &canvas; }

    // The whole picture, and the part of it held in memory.
    const QImage& Image() const;
    QSize Held() const { return image.size(); }
    // The picture as it is drawn, with the transparent colour left out, holding at least `area`.
    const QImage& Drawn(const QRect& area) const;

private:
    friend class TBitmapCanvas;
    void SetSize(int width, int height);
    // Holds at least the pixels of `area` in memory.
    void Hold(const QRect& area) const;
    // Runs after every change of the picture or of the transparency, so that drawing finds the
    // transparent form made already.
    void Changed() const;

    QSize size{0, 0};
    // Reading a part not held yet brings it into memory, white.
    mutable QImage image;
    mutable QImage masked;
    bool transparent = false;
    TColor transparentColor = clWhite;
    TBitmapCanvas canvas{this};
};

class TKeptFrame;

// Draws on a control's pixels. Qt lets a widget be painted only from its own paint event, so the
// canvas keeps the last frame drawn on it and the control shows it again at every repaint.
class TControlCanvas : public TCanvas {
public:
    explicit TControlCanvas(TControl* control);

protected:
    QSize Extent() const override;
    QImage& Surface(const QRect& area) override;
    void Changed(const QRect& area) override;

private:
    TKeptFrame* frame;
};
