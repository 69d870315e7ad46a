#include "documents/pdf/PdfPrintableText.h"

#include "documents/pdf/PdfFonts.h"

namespace {

constexpr char32_t zeroWidthJoiner = 0x200D;

bool isPictograph(char32_t character) {
    return QChar::category(character) == QChar::Symbol_Other &&
           QChar::script(character) == QChar::Script_Common;
}

// The PDF writer names only characters of the Basic Multilingual Plane in the text a reader copies and
// searches: an emoji beyond it (most of them) would print with nothing behind it, and readers split
// the line there.
bool printsWithItsText(char32_t character) {
    return character <= 0xFFFF && pdfFontsDraw(character);
}

// Parts of an emoji sequence that a font without colour glyphs draws as a box, a swatch or a frame.
bool isEmojiComponent(char32_t character) {
    return character == 0xFE0E || character == 0xFE0F ||      // text or emoji presentation
           (character >= 0x1F3FB && character <= 0x1F3FF) ||  // skin tones
           character == 0x20E3 ||                             // keycap frame
           (character >= 0xE0020 && character <= 0xE007F);    // subdivision flag tags
}

// What closes a phrase sits against the word before it.
bool closesPhrase(char32_t character) {
    const QChar::Category category = QChar::category(character);
    return character == '\n' || category == QChar::Punctuation_Close ||
           category == QChar::Punctuation_FinalQuote || QStringLiteral(",.;:!?").contains(QChar(character));
}

class PrintableText {
public:
    void add(char32_t character) {
        if (isEmojiComponent(character) || (character == zeroWidthJoiner && inEmoji_)) {
            return;
        }
        inEmoji_ = isPictograph(character);
        if (inEmoji_ && !printsWithItsText(character)) {
            leftOut_ = true;
            return;
        }
        if (leftOut_ && endsInSpace()) {
            // The space before a left out emoji is enough, and none is wanted before a comma.
            if (character == ' ') {
                return;
            }
            if (closesPhrase(character)) {
                dropTrailingSpaces();
            }
        }
        kept_.append(QString::fromUcs4(&character, 1));
        leftOut_ = false;
    }

    QString text() {
        if (leftOut_) {
            dropTrailingSpaces();
        }
        return kept_;
    }

private:
    // Where text or a line starts, a space after a left out emoji is not wanted either.
    bool endsInSpace() const {
        return kept_.isEmpty() || kept_.back() == QLatin1Char(' ') || kept_.back() == QLatin1Char('\n');
    }
    void dropTrailingSpaces() {
        while (kept_.endsWith(QLatin1Char(' '))) {
            kept_.chop(1);
        }
    }

    QString kept_;
    bool inEmoji_ = false;  // the last character kept or left out was a pictograph or a part of one
    bool leftOut_ = false;  // an emoji was left out after the last character kept
};

}  // namespace

QString pdfPrintableText(const QString& text) {
    PrintableText printable;
    for (const char32_t character : text.toUcs4()) {
        printable.add(character);
    }
    return printable.text();
}
