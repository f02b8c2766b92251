// The rows of the EFB screen's one button pass. Each application keeps its own table of rows; the pass walks
// the tables in the order efb_screen.cpp lists them, and within a table in row order, so that where buttons
// overlap the later one wins.
#pragma once
#include <cstdint>
#include <span>

struct EfbUnit;

// A button's state in button_state, as the page sets it before the pass.
enum EfbButtonState : uint8_t { kStateAbsent, kStateUsable, kStateDisabled, kStateSelected };

struct EfbButtonLabel {
    const char* text;   // nullptr: the row's label function gives it
    float x, y;
    int32_t align;      // EfbTextAlign
};

enum EfbButtonLook : uint8_t {
    kLookIdleOutline = 1,     // outlined in the background colour while the pointer is elsewhere
    kLookDisabledFill = 2,    // disabled face filled with the background under its cyan outline
    kLookHitBox = 4,          // the page draws the face and content: only the hover outline is drawn
    kLookGreenLabel = 8,      // labels in green on the usable face (white during the press flash)
    kLookFont17 = 16,         // labels in the 17-pixel font
    kLookListItem = 32,       // a drop-down list's item: grey box, background outline, one 15 px label
    kLookDarkFace = 64,       // a usable face in dark green, as while flashing
    kLookHitOnly = 128,       // a hit box over what the page drew itself: nothing drawn, never outlined
};

struct EfbButtonRow {
    int32_t id;
    float x, y, w, h;
    float hover_right, hover_bottom;   // the hover area's far bounds when it is not the rectangle, else 0
    EfbButtonLabel labels[3];
    uint8_t looks;
    bool (*hover_allowed)(const EfbUnit&);            // nullptr: always
    const char* (*label_text)(const EfbUnit&, int);   // for labels without a fixed text, by label index
    bool (*shown)(const EfbUnit&) = nullptr;          // nullptr: whenever its state is not absent
};

using EfbButtonTable = std::span<const EfbButtonRow>;

// The applications' tables, each defined with its pages (empty until then).
extern const EfbButtonTable kEfbMapButtons;
extern const EfbButtonTable kEfbChartButtons;
extern const EfbButtonTable kEfbDocumentButtons;
