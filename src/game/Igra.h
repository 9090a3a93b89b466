// The game window and the map, over the hero, the zombie and their rules (IgraRules.h). The
// header goes by concern; each section says where its code is.
#pragma once

#include "IgraRules.h"
#include "vcl/Buttons.h"
#include "vcl/CGauges.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/Graphics.h"
#include "vcl/Mouse.h"
#include "vcl/StdCtrls.h"

#include <array>

// ---- The map: IgraMap.cpp, also the steering handlers of the game window.

inline constexpr int mapWidth = 200;
inline constexpr int mapHeight = 200;
// The frame is composed here off screen; created empty with the game window.
extern TBitmap* mapBuffer;
// Draws on the game window's Image1.
extern TControlCanvas* mapCanvas;
// Composes the map picture and the hero's sprite and shows them in the map area.
void DrawMap();

// ---- The game window: built in Igra.cpp and IgraDesign*.cpp (one per page); the handlers of
// each page in its own file: IgraMap.cpp, IgraSheet.cpp, IgraTown.cpp, IgraFight.cpp, and
// IgraHints.cpp for the hints.

class TGame : public TForm {
public:
    TGame();

    // Frame
    TPageControl* PageControl1;
    TTabSheet* TabSheet1;
    TTabSheet* TabSheet2;
    TTabSheet* TabSheet3;
    TTabSheet* TabSheet4;
    TTabSheet* TabSheet5;
    TTimer* Timer3;
    TTimer* Timer4;
    TTimer* Regenerate;

    // Page "Карта"
    TImage* Image1;
    TPanel* Panel1;
    TLabel* Label43;

    // Page "Инфо"
    TGroupBox* GroupBox1;
    TLabel* Label1;
    TLabel* Label2;
    TLabel* Label3;
    TLabel* Label4;
    TLabel* Label5;
    TLabel* Label6;
    TLabel* Label7;
    TLabel* Label8;
    TLabel* Label9;
    TLabel* Label10;
    TLabel* Label11;
    TLabel* Label12;
    TSpeedButton* SpeedButton1;
    TSpeedButton* SpeedButton2;
    TSpeedButton* SpeedButton3;
    TSpeedButton* SpeedButton4;
    TSpeedButton* SpeedButton5;
    TSpeedButton* SpeedButton6;
    TLabel* Label39;
    TLabel* Label40;
    TLabel* Label41;
    TLabel* Label42;
    TBevel* Bevel1;
    TLabel* Label13;
    TLabel* Label15;
    TLabel* Label14;
    TLabel* Label16;
    TLabel* Label17;
    TLabel* Label28;
    TLabel* Label18;
    TLabel* Label29;
    TLabel* Label19;
    TLabel* Label30;
    TLabel* Label20;
    TLabel* Label31;
    TLabel* Label21;
    TLabel* Label32;
    TLabel* Label22;
    TLabel* Label33;
    TLabel* Label23;
    TLabel* Label34;
    TLabel* Label24;
    TLabel* Label35;
    TLabel* Label25;
    TLabel* Label36;
    TLabel* Label26;
    TLabel* Label37;
    TBevel* Bevel2;
    TLabel* Label27;
    TLabel* Label38;
    TGroupBox* GroupBox2;
    TLabel* Label57;
    TLabel* Label60;
    TLabel* Label58;
    TLabel* Label61;
    TLabel* Label59;
    TLabel* Label62;
    TShape* Shape1;
    TLabel* Label63;
    TLabel* Label64;
    TLabel* Label67;
    TCGauge* CGauge5;
    TLabel* Label65;
    TLabel* Label68;
    TCGauge* CGauge6;
    TLabel* Label66;
    TTimer* Timer1;

    void Timer1Timer(TObject* Sender);
    void SpeedButton1Click(TObject* Sender);
    void SpeedButton2Click(TObject* Sender);
    void SpeedButton3Click(TObject* Sender);
    void SpeedButton4Click(TObject* Sender);
    void SpeedButton5Click(TObject* Sender);
    void SpeedButton6Click(TObject* Sender);

    // Page "Город"
    TButton* Button3;
    TButton* Button4;
    TProgressBar* ProgressBar1;
    TLabel* Label55;
    TLabel* Label56;

    void Button3Click(TObject* Sender);
    void TabSheet3MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void Button4Click(TObject* Sender);

    // Page "Инвентарь"
    TLabel* Label54;

    // Page "Драка"
    TButton* Button1;
    TButton* Button2;
    TButton* Button5;
    TButton* Button6;
    TCGauge* CGauge1;
    TCGauge* CGauge2;
    TCGauge* CGauge3;
    TCGauge* CGauge4;
    TLabel* Label46;
    TLabel* Label47;
    TLabel* Label48;
    TLabel* Label49;
    TLabel* Label51;
    TLabel* Label50;
    TLabel* Label44;
    TLabel* Label53;
    TLabel* Label45;
    TLabel* Label52;

    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
    void Button5Click(TObject* Sender);
    void Button6Click(TObject* Sender);

    void RegenerateTimer(TObject* Sender);

    // Map view and steering
    void FormShow(TObject* Sender);
    void FormKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
    void FormKeyUp(TObject* Sender, WORD& Key, TShiftState Shift);
    void FormKeyboardLost(TObject* Sender);
    void Timer3Timer(TObject* Sender);
    void Timer4Timer(TObject* Sender);
    void Image1Click(TObject* Sender);

    // Hints: the hover timer, and the mouse moves that set or withdraw a hint
    TTimer* Timer2;
    void Timer2Timer(TObject* Sender);
    void FormMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void Image1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void Label1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void Label2MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void Label3MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void Label4MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void Label5MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void Label6MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void TabSheet2MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void GroupBox1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void Button3MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void Button4MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void Button1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void TabSheet5MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);

private:
    void CreateControls();
    void CreateMapPage();
    void CreateInfoPage();
    void CreateTownPage();
    void CreateFightPage();

    // Which buttons a flip of the whole fight page takes along.
    enum class TFightButtons { Exchange, Victory };
    void FlipFightPage(TFightButtons buttons);
    void ShowFightValues();
};

extern TGame* Game;
// The sheet's "+" buttons in attribute order, from strength to willpower.
extern std::array<TSpeedButton*, 6> statButtons;

// ---- The hint window's layout and the hover timers: IgraHints.cpp.

// Lays the hint window out from the ten lines and colours and opens it at the cursor.
void ShowHintWindow(const std::array<QString, 10>& lines, const std::array<TColor, 10>& colors);
// One tick of a hover timer: opens the pending hint when the cursor is still where this timer
// saw it at the end of its previous tick.
void ShowHintAtRest(TPoint& lastSeen);
