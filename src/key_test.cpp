// The key test screen: every key read from the keyboard queue is shown as its raw bytes, and
// every command key as the code pollCommandKey gives it, with a log of the last ones.
#include "key_test.h"

#include <cstdint>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/key_codes.h"
#include "platform/key_table.h"
#include "platform/keyboard.h"
#include "screen/boxes.h"
#include "screen/colours.h"
#include "screen/command_keys.h"
#include "screen/text.h"
#include "screen/waits.h"

namespace {

constexpr int kCodeRow = 3;        // "Tecla: Shift+F1      codigo: 221"
constexpr int kBytesRow = 5;       // "Leitura    12   bytes: 0 84"
constexpr int kLogTop = 8;         // the log of command keys, newest at the bottom
constexpr int kLogBottom = 20;
constexpr int kWaitRow = 22;       // the long-wait line
constexpr std::int32_t kLongWaitMs = 12000;
constexpr int kQuitCode = keyNamed("<F10>").command;  // F10, twice in a row

// The cursor rests on the empty bottom row, out of the way of the readings.
void parkCursor() { gotoXY(1, 25); }

// A command key's name as the key table has it (ASCII).
std::string commandName(int code) {
    const KeyRow* key = keyOfCommand(code);
    return key != nullptr ? key->label : "?";
}

// The scan codes pollCommandKey accepts after a 0: those the key table gives a command.
bool isCommandScan(int scan) {
    const KeyRow* key = keyOfScanCode(scan);
    return key != nullptr && key->command >= 0;
}

// Whether pollCommandKey would find a command among these bytes (else it would wait for more).
bool holdsCommandKey(const std::vector<std::uint8_t>& bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == kKeyEnter || bytes[i] == kKeyEsc) return true;
        if (bytes[i] == kKeyExtended && i + 1 < bytes.size()) {
            if (isCommandScan(bytes[i + 1])) return true;
            ++i;
        }
    }
    return false;
}

std::vector<std::uint8_t> takeQueuedBytes() {
    std::vector<std::uint8_t> bytes;
    while (keyBuffered()) bytes.push_back(static_cast<std::uint8_t>(readKey()));
    return bytes;
}

void writeHint() {
    setColour(kRoleOffice);
    writeAt(3, kWaitRow, "E: espera de 12 segundos (as teclas premidas entretanto ficam guardadas)"_cp);
    clearToEndOfLine();
}

void drawScreen() {
    setFullWindow();
    setColour(kRoleOffice);
    clearWindow();
    setColour(kRoleAlert);
    gotoXY(1, 1);
    centreText(1, 80, "BOLARO - TESTE DO TECLADO"_cp);
    setColour(kRoleOffice);
    writeAt(3, kCodeRow, "Tecla:"_cp);
    writeAt(3, kBytesRow, "Leitura"_cp);
    writeAt(3, kLogTop - 1, "Registo das teclas de comando:"_cp);
    writeHint();
    setColour(kRolePrompt);
    writeAt(3, 23, "Sem teclas de funçäo: Ctrl+F e 1..9/0 = F1..F10; s/c/a antes do número"_cp);
    writeAt(3, 24, "= Shift/Ctrl/Alt.  Ctrl+L redesenha.  Sair: F10 duas vezes seguidas."_cp);
    setColour(kRoleOffice);
    parkCursor();
}

void showBytes(int reading, const std::vector<std::uint8_t>& bytes) {
    setColour(kRoleOffice);
    gotoXY(11, kBytesRow);
    writeNumber(reading, 5);
    writeText("   bytes:"_cp);
    for (std::uint8_t b : bytes) {
        writeChar(' ');
        writeNumber(b);
    }
    clearToEndOfLine();
    parkCursor();
}

void showCommand(int reading, int code) {
    setColour(kRoleOffice);
    gotoXY(10, kCodeRow);
    writeText(commandName(code));
    padToColumn(26);
    writeText("codigo: "_cp);
    writeNumber(code, 3);
    clearToEndOfLine();
    setWindow(3, kLogTop, 78, kLogBottom);
    gotoXY(1, kLogBottom - kLogTop + 1);
    endLine();
    writeNumber(reading, 5);
    writeText("   codigo "_cp);
    writeNumber(code, 3);
    writeText("   "_cp);
    writeText(commandName(code));
    setFullWindow();
    parkCursor();
}

void longWait() {
    setColour(kRoleAlert);
    writeAt(3, kWaitRow, "A esperar 12 segundos..."_cp);
    clearToEndOfLine();
    parkCursor();
    waitMs(kLongWaitMs);
    writeHint();
    parkCursor();
}

bool asksForLongWait(const std::vector<std::uint8_t>& bytes) {
    return bytes.size() == 1 && upcaseKey(bytes[0]) == 'E';
}

}  // namespace

void runKeyTest() {
    drawScreen();
    int reading = 0, lastCode = -1;
    for (;;) {
        if (!keyPressed()) continue;  // the presenter idles here, up to ~20 ms a time
        std::vector<std::uint8_t> bytes = takeQueuedBytes();
        showBytes(++reading, bytes);
        if (asksForLongWait(bytes)) longWait();
        if (!holdsCommandKey(bytes)) {
            lastCode = -1;
            continue;
        }
        for (std::uint8_t b : bytes) keyboardPush(b);  // the same bytes, for the game's own reader
        int code = pollCommandKey();
        showCommand(reading, code);
        if (code == kQuitCode && lastCode == kQuitCode) exitProgram(0);
        lastCode = code;
    }
}
