// Named keys as scripts and tests write them: <Enter> <Esc> <Bksp> <Tab> <Up> <Down> <Left>
// <Right> <Home> <End> <PgUp> <PgDn> <F1>..<F10> <S-F1>.. <C-F1>.. <A-F1>..
// Every token is a key of the key table (platform/key_table.h).
// Called by the script tokens; calls the key codes and the key table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The bytes the keyboard queue receives for a named key (with its angle brackets);
// false for an unknown name.
bool keyNameToBytes(const std::string& name, std::vector<std::uint8_t>& bytes);
