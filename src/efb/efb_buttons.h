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
    kLookHitBox = 4,          // no face: the page draws what the box holds; only the hover outline is drawn
};

struct EfbButtonRow {
    int32_t id;
    float x, y, w, h;
    float hover_right, hover_bottom;   // the hover area's far bounds when it is not the rectangle, else 0
    EfbButtonLabel labels[3];
    uint8_t looks;
    bool (*hover_allowed)(const EfbUnit&);            // nullptr: always
    const char* (*label_text)(const EfbUnit&, int);   // for labels without a fixed text
    uint8_t text_label = 0;                           // the label label_text gives (0 the first)
};

using EfbButtonTable = std::span<const EfbButtonRow>;

// The applications' tables, each defined with its pages (empty until then).
extern const EfbButtonTable kEfbMapButtons;
extern const EfbButtonTable kEfbPerformanceButtons;
extern const EfbButtonTable kEfbChartButtons;
extern const EfbButtonTable kEfbSimMenuButtons;
extern const EfbButtonTable kEfbDocumentButtons;
