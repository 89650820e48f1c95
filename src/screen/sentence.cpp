// Names inside sentences (see sentence.h).
#include "screen/sentence.h"

TextView nameInSentence(TextView name) {
    if (currentLanguage() == 0) return name;
    while (name.length > 0 && name.bytes[name.length - 1] == ' ') --name.length;
    return name;
}
