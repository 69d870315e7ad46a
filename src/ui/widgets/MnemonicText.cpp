/*
 * Doubles each ampersand, so "A & B" becomes "A && B"; a second pass would double them again.
 */
#include "ui/widgets/MnemonicText.h"

QString escapeMnemonics(const QString& text) {
    QString escaped = text;
    return escaped.replace(QLatin1Char('&'), QStringLiteral("&&"));
}
