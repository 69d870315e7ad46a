/*
 * Picks one of two fixed pairs of texts by the language flag. The braces fill the struct by
 * position, so the title has to come first in both branches.
 */
#include "app/errors/CapturedErrorTexts.h"

CapturedErrorTexts capturedErrorTexts(bool malay) {
    if (malay) {
        return {QStringLiteral("Ralat tidak dijangka telah direkod"),
                QStringLiteral("Kami mengesan ralat tidak dijangka. Sila terangkan apa yang anda sedang buat supaya "
                               "kami boleh baiki dengan lebih cepat.")};
    }
    return {QStringLiteral("Unexpected error captured"),
            QStringLiteral("We detected an unexpected error. Please add what you were doing so we can reproduce and "
                           "fix it faster.")};
}
