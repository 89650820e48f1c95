// How a name reads inside a sentence, in the language of the screens. The data files keep names
// in fixed-width fields padded with blanks; the Portuguese screens show them padded, as they
// always have ("Orlando Leitao  , Guarda-redes"), and a translation shows them trimmed
// ("Orlando Leitao, a goalkeeper"). Called by the screens that write a name in running text
// (a raise, the sackings); calls the code page.
#pragma once

#include "platform/codepage.h"

// The name as the current language writes it inside a sentence: as it is in Portuguese, without
// its trailing blanks in a translation.
TextView nameInSentence(TextView name);
