// Key tables of the terminal presenter: escape sequences taught to curses, curses key codes and
// typed characters turned into PC scan codes and CP437 bytes, and the Ctrl+F prefix.
#include "platform/terminal_keys.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <term.h>

#include <cstdio>
#include <cstring>
#include <string>


namespace {

// Codes for the sequences we teach curses, well above its own and its extended-name codes:
// base + group * 128 + (xterm modifier - 1) * 16 + key index.
constexpr int kTaughtBase = 0x3000;
constexpr int kGroupFunction = 0;  // F1..F12 (index 0..11)
constexpr int kGroupEditing = 1;   // the cursor block (index as kEditingKeys)
constexpr int kModifierCount = 8;  // xterm modifier parameter 1 (none) .. 8 (Shift+Alt+Ctrl)

int taughtCode(int group, int modifier, int index) { return kTaughtBase + group * 128 + (modifier - 1) * 16 + index; }

// PC scan codes of F1..F12, plain and in the Shift, Ctrl and Alt banks.
const int kFunctionScans[4][12] = {
    {kScanF1, 60, 61, 62, 63, 64, 65, 66, 67, kScanF10, 133, 134},
    {kScanShiftF1, 85, 86, 87, 88, 89, 90, 91, 92, 93, 135, 136},
    {kScanCtrlF1, 95, 96, 97, 98, 99, 100, 101, 102, 103, 137, 138},
    {kScanAltF1, 105, 106, 107, 108, 109, 110, 111, 112, kScanAltF10, 139, 140},
};
enum Bank { kPlain = 0, kShift = 1, kCtrl = 2, kAlt = 3, kNoBank = -1 };

// The cursor block: the final byte of its CSI form, or the number of its "CSI n ~" form, and
// its scan codes plain, with Ctrl and with Alt (Shift gives the plain code, as on a PC).
struct EditingKey {
    char final;       // CSI 1;m <final>, or 0 for a tilde key
    int tildeNumber;  // CSI <n>;m ~ when final is 0
    int cursesCode;   // the standard curses code of the plain key
    int scans[3];     // plain, Ctrl, Alt
};
const EditingKey kEditingKeys[] = {
    {'H', 0, KEY_HOME, {kScanHome, 119, 151}},   {'A', 0, KEY_UP, {kScanUp, 141, 152}},
    {0, 5, KEY_PPAGE, {kScanPgUp, 132, 153}},    {'D', 0, KEY_LEFT, {kScanLeft, 115, 155}},
    {'C', 0, KEY_RIGHT, {kScanRight, 116, 157}}, {'F', 0, KEY_END, {kScanEnd, 117, 159}},
    {'B', 0, KEY_DOWN, {kScanDown, 145, 160}},   {0, 6, KEY_NPAGE, {kScanPgDn, 118, 161}},
    {0, 2, KEY_IC, {kScanInsert, 146, 162}},     {0, 3, KEY_DC, {kScanDelete, 147, 163}},
};
constexpr int kEditingKeyCount = sizeof kEditingKeys / sizeof kEditingKeys[0];

// The bank of an xterm modifier parameter; combinations of modifiers have no PC code here.
Bank bankOfModifier(int modifier) {
    switch (modifier) {
        case 1: return kPlain;
        case 2: return kShift;
        case 3: return kAlt;
        case 5: return kCtrl;
        default: return kNoBank;
    }
}

// The unmodified forms of F1..F12 and of the cursor block, as the common terminals send them.
std::string plainFunctionForm(int index) {
    static const int kTildeNumbers[12] = {11, 12, 13, 14, 15, 17, 18, 19, 20, 21, 23, 24};
    if (index < 4) return std::string("\033O") + static_cast<char>('P' + index);
    return "\033[" + std::to_string(kTildeNumbers[index]) + "~";
}

std::string modifiedFunctionForm(int index, int modifier) {
    static const int kTildeNumbers[12] = {0, 0, 0, 0, 15, 17, 18, 19, 20, 21, 23, 24};
    if (index < 4) return "\033[1;" + std::to_string(modifier) + static_cast<char>('P' + index);
    return "\033[" + std::to_string(kTildeNumbers[index]) + ";" + std::to_string(modifier) + "~";
}

std::string modifiedEditingForm(const EditingKey& key, int modifier) {
    if (key.final) return "\033[1;" + std::to_string(modifier) + key.final;
    return "\033[" + std::to_string(key.tildeNumber) + ";" + std::to_string(modifier) + "~";
}

// A sequence the terminfo entry already binds keeps its binding; others get ours.
void defineIfUnknown(const std::string& sequence, int code) {
    if (key_defined(sequence.c_str()) == 0) define_key(sequence.c_str(), code);
}

// Modified forms always get our codes: terminfo numbers them differently from one entry to the
// next, and the xterm parameter says exactly which modifier was held.
void defineModified(const std::string& sequence, int code) { define_key(sequence.c_str(), code); }

void defineFunctionKeys() {
    for (int index = 0; index < 12; ++index) {
        const std::string plain = plainFunctionForm(index);
        defineIfUnknown(plain, KEY_F(index + 1));
        if (index < 4) defineIfUnknown("\033[" + std::to_string(11 + index) + "~", KEY_F(index + 1));
        for (int modifier = 2; modifier <= kModifierCount; ++modifier) {
            int code = taughtCode(kGroupFunction, modifier, index);
            defineModified(modifiedFunctionForm(index, modifier), code);
            if (index < 4)  // Konsole's SS3 form: ESC O <modifier> P
                defineModified(std::string("\033O") + std::to_string(modifier) + static_cast<char>('P' + index), code);
        }
        // Terminals whose Alt sends ESC first ("meta sends escape")
        defineModified("\033" + plain, taughtCode(kGroupFunction, 3, index));
    }
}

void defineEditingKeys() {
    for (int index = 0; index < kEditingKeyCount; ++index) {
        const EditingKey& key = kEditingKeys[index];
        if (key.final) {
            defineIfUnknown(std::string("\033[") + key.final, key.cursesCode);
            defineIfUnknown(std::string("\033O") + key.final, key.cursesCode);
            defineModified(std::string("\033\033[") + key.final, taughtCode(kGroupEditing, 3, index));
            defineModified(std::string("\033\033O") + key.final, taughtCode(kGroupEditing, 3, index));
        } else {
            defineIfUnknown("\033[" + std::to_string(key.tildeNumber) + "~", key.cursesCode);
        }
        for (int modifier = 2; modifier <= kModifierCount; ++modifier)
            defineModified(modifiedEditingForm(key, modifier), taughtCode(kGroupEditing, modifier, index));
    }
    // The VT220 and rxvt forms of Home and End
    defineIfUnknown("\033[1~", KEY_HOME);
    defineIfUnknown("\033[7~", KEY_HOME);
    defineIfUnknown("\033[4~", KEY_END);
    defineIfUnknown("\033[8~", KEY_END);
}

DosKey extendedKey(int scan) { return DosKey{true, scan}; }

DosKey functionKey(Bank bank, int index) {
    if (bank == kNoBank || index < 0 || index >= 12) return {};
    return extendedKey(kFunctionScans[bank][index]);
}

DosKey editingKey(Bank bank, int index) {
    if (bank == kShift) bank = kPlain;
    if (bank == kNoBank || index < 0 || index >= kEditingKeyCount) return {};
    static const int kColumn[4] = {0, 0, 1, 2};  // plain, Shift, Ctrl, Alt
    return extendedKey(kEditingKeys[index].scans[kColumn[bank]]);
}

DosKey taughtKey(int keyCode) {
    int offset = keyCode - kTaughtBase;
    int group = offset / 128, modifier = (offset % 128) / 16 + 1, index = offset % 16;
    if (group == kGroupFunction) return functionKey(bankOfModifier(modifier), index);
    if (group == kGroupEditing) return editingKey(bankOfModifier(modifier), index);
    return {};
}

// KEY_F(n) by the terminal's numbering.
DosKey numberedFunctionKey(int n, FunctionKeyNumbering numbering) {
    if (numbering == FunctionKeyNumbering::Linux) {
        if (n >= 1 && n <= 10) return functionKey(kPlain, n - 1);
        if (n >= 11 && n <= 20) return functionKey(kShift, n - 11);
        return {};
    }
    if (n >= 1 && n <= 12) return functionKey(kPlain, n - 1);
    if (n >= 13 && n <= 24) return functionKey(kShift, n - 13);
    if (n >= 25 && n <= 36) return functionKey(kCtrl, n - 25);
    if (n >= 49 && n <= 60) return functionKey(kAlt, n - 49);
    return {};  // Ctrl+Shift and Alt+Shift banks
}

}  // namespace

void terminalDefineKeySequences() {
    defineFunctionKeys();
    defineEditingKeys();
}

FunctionKeyNumbering terminalFunctionKeyNumbering() {
    char name[] = "kf13";
    const char* kf13 = tigetstr(name);
    if (kf13 != nullptr && kf13 != reinterpret_cast<char*>(-1) && std::strcmp(kf13, "\033[25~") == 0)
        return FunctionKeyNumbering::Linux;
    return FunctionKeyNumbering::Xterm;
}

DosKey dosKeyOfKeyCode(int keyCode, FunctionKeyNumbering numbering) {
    if (keyCode >= kTaughtBase && keyCode < kTaughtBase + 2 * 128) return taughtKey(keyCode);
    if (keyCode >= KEY_F(1) && keyCode <= KEY_F(63)) return numberedFunctionKey(keyCode - KEY_F0, numbering);
    for (int index = 0; index < kEditingKeyCount; ++index)
        if (keyCode == kEditingKeys[index].cursesCode) return editingKey(kPlain, index);
    switch (keyCode) {
        case KEY_ENTER: return DosKey{false, kKeyEnter};
        case KEY_BACKSPACE: return DosKey{false, kKeyBackspace};
        case KEY_BTAB: return extendedKey(kScanShiftTab);
        case KEY_A1: case KEY_FIND: case KEY_SHOME: return extendedKey(kScanHome);
        case KEY_SR: return extendedKey(kScanUp);
        case KEY_A3: case KEY_SPREVIOUS: return extendedKey(kScanPgUp);
        case KEY_SLEFT: return extendedKey(kScanLeft);
        case KEY_B2: return extendedKey(kScanCentre);
        case KEY_SRIGHT: return extendedKey(kScanRight);
        case KEY_C1: case KEY_SELECT: case KEY_SEND: return extendedKey(kScanEnd);
        case KEY_SF: return extendedKey(kScanDown);
        case KEY_C3: case KEY_SNEXT: return extendedKey(kScanPgDn);
        case KEY_SIC: return extendedKey(kScanInsert);
        case KEY_SDC: return extendedKey(kScanDelete);
        default: return {};
    }
}

