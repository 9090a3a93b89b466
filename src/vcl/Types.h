// Basic types shared by the VCL-style layer: colours, events, font and control descriptions.
#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>

using TObject = QObject;
using WORD = std::uint16_t;
using TShiftState = Qt::KeyboardModifiers;

// Colours are 0x00BBGGRR values; clDefault means "inherit from the parent".
using TColor = std::int32_t;
inline constexpr TColor clDefault = -1;
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clAqua = 0xFFFF00;

inline QColor ToQColor(TColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TKeyEvent = std::function<void(TObject* Sender, WORD& Key, TShiftState Shift)>;

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4 };
using TFontStyles = unsigned;

// A font as a form description gives it. Empty or zero fields are inherited from the parent.
struct TFont {
    QString Name{};
    int Height = 0; // character height in pixels
    TFontStyles Style = 0;
    TColor Color = clDefault;
};

// The fields of TProps that only some controls read; each control declares the ones it reads
// (its Reads). Every control reads the others: the font, colour and accessible name, and the
// mouse events.
enum TPropsField : unsigned {
    pfBounds = 1 << 0, // Left, Top, Width, Height
    pfVisible = 1 << 1,
    pfCaption = 1 << 2,
    pfText = 1 << 3,
    pfAutoSize = 1 << 4,
    pfOnShow = 1 << 5,
    pfForeColor = 1 << 6,
    pfMaxValue = 1 << 7,
    pfPicture = 1 << 8,
};
using TPropsFields = unsigned;

// Everything a form description can say about one control. Each control reads the fields
// that make sense for it; Width or Height below 0 keep the control's own size.
struct TProps {
    int Left = 0;
    int Top = 0;
    int Width = -1;
    int Height = -1;
    QString Caption{};
    QString Text{};
    // What assistive technology calls a control that shows no text of its own; a caption is its
    // own name.
    QString AccessibleName{};
    TFont Font{};
    TColor Color = clDefault;
    bool Visible = true;
    bool AutoSize = true;
    TNotifyEvent OnClick{};
    TMouseMoveEvent OnMouseMove{};
    TNotifyEvent OnShow{};
    // Gauges and progress bars: the bar colour and the top of the range, whose bottom is 0.
    TColor ForeColor = clBlack;
    int MaxValue = 100;
    // Image controls: the BMP file or resource shown.
    QString Picture{};
};
