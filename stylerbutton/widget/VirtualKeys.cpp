/*
 * Converts Qt key events, modifiers and mouse buttons into the desktop platform's small integer
 * codes. VirtualKeyOf tries keypad codes first, then the contiguous letter, digit and function-key
 * ranges by offset, then a linear search of the named-key table, and falls back to 0. ShiftStateOf
 * and MouseButtonsOf OR one bit per flag that is set.
 */
#include "stylerbutton/widget/VirtualKeys.h"

#include <QtGui/QKeyEvent>

namespace styler {

namespace {

// Several Qt keys share one code, such as Key_Semicolon and Key_Colon (186) or Key_Tab and
// Key_Backtab (9), but no Qt key appears twice, so the order of the search does not matter.
struct KeyCode {
    int qtKey;
    std::int16_t vk;
};

constexpr KeyCode kNamedKeys[] = {
    {Qt::Key_Backspace, 8},  {Qt::Key_Tab, 9},        {Qt::Key_Backtab, 9},     {Qt::Key_Clear, 12},
    {Qt::Key_Return, 13},    {Qt::Key_Enter, 13},     {Qt::Key_Shift, 16},      {Qt::Key_Control, 17},
    {Qt::Key_Alt, 18},       {Qt::Key_Pause, 19},     {Qt::Key_CapsLock, 20},   {Qt::Key_Escape, 27},
    {Qt::Key_Space, 32},     {Qt::Key_PageUp, 33},    {Qt::Key_PageDown, 34},   {Qt::Key_End, 35},
    {Qt::Key_Home, 36},      {Qt::Key_Left, 37},      {Qt::Key_Up, 38},         {Qt::Key_Right, 39},
    {Qt::Key_Down, 40},      {Qt::Key_Print, 44},     {Qt::Key_Insert, 45},     {Qt::Key_Delete, 46},
    {Qt::Key_Meta, 91},      {Qt::Key_Menu, 93},      {Qt::Key_NumLock, 144},   {Qt::Key_ScrollLock, 145},
    {Qt::Key_Semicolon, 186}, {Qt::Key_Colon, 186},   {Qt::Key_Equal, 187},     {Qt::Key_Plus, 187},
    {Qt::Key_Comma, 188},    {Qt::Key_Less, 188},     {Qt::Key_Minus, 189},     {Qt::Key_Underscore, 189},
    {Qt::Key_Period, 190},   {Qt::Key_Greater, 190},  {Qt::Key_Slash, 191},     {Qt::Key_Question, 191},
    {Qt::Key_QuoteLeft, 192}, {Qt::Key_AsciiTilde, 192}, {Qt::Key_BracketLeft, 219}, {Qt::Key_BraceLeft, 219},
    {Qt::Key_Backslash, 220}, {Qt::Key_Bar, 220},     {Qt::Key_BracketRight, 221}, {Qt::Key_BraceRight, 221},
    {Qt::Key_Apostrophe, 222}, {Qt::Key_QuoteDbl, 222},
};

// The keypad's digits and operators have codes of their own.
std::int16_t KeypadCode(int key)
{
    // A keypad digit is counted from 96, so keypad 5 gives 96 + 5 = 101.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return std::int16_t(96 + key - Qt::Key_0);
    switch (key) {
    case Qt::Key_Asterisk: return 106;
    case Qt::Key_Plus: return 107;
    case Qt::Key_Minus: return 109;
    case Qt::Key_Period: return 110;
    case Qt::Key_Slash: return 111;
    // 0 means no keypad code, so VirtualKeyOf goes on to the ordinary mapping; keypad Enter, for
    // example, then finds 13 in the table.
    default: return 0;
    }
}

} // namespace

std::int16_t VirtualKeyOf(const QKeyEvent& event)
{
    const int key = event.key();
    // This is checked before the table so that keypad Plus gives 107 and not the 187 of the main
    // keyboard's Plus.
    if (event.modifiers() & Qt::KeypadModifier) {
        if (const std::int16_t code = KeypadCode(key))
            return code;
    }
    // Qt numbers Key_A..Key_Z in a row, so the offset gives the letter's code: Key_M gives 'A' +
    // 12 = 77.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return std::int16_t('A' + key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return std::int16_t('0' + key - Qt::Key_0);
    // F5 gives 112 + 4 = 116, and F24 gives 135.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return std::int16_t(112 + key - Qt::Key_F1);
    for (const KeyCode& named : kNamedKeys)
        if (named.qtKey == key)
            return named.vk;
    return 0;
}

std::int16_t ShiftStateOf(Qt::KeyboardModifiers modifiers)
{
    // Ctrl+Shift gives 1 | 2 = 3.
    return std::int16_t((modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0)
                        | (modifiers & Qt::AltModifier ? 4 : 0));
}

std::int16_t MouseButtonsOf(Qt::MouseButtons buttons)
{
    // This takes a whole set, so a move with left and right held reports 1 | 2 = 3.
    return std::int16_t((buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0)
                        | (buttons & Qt::MiddleButton ? 4 : 0));
}

} // namespace styler
