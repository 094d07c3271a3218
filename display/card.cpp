#include "display/card.h"

CardPath MakeCardPath(const char* cardName) {
    CardPath path{};
    std::size_t i = 0;
    for (; cardName[i] != '\0'; ++i) {
        if (i + 1 >= CardPathSize) return CardPath{};
        path.text[i] = cardName[i] == '\\' ? '/' : cardName[i];
    }
    path.text[i] = '\0';
    return path;
}
