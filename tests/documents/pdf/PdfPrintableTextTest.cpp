/*
 * Checks how text is prepared for the PDF fonts: emoji are taken out together with their
 * modifiers, joiners and flag sequences, and the spaces around them are closed up. Line breaks,
 * other scripts and plain symbols must come through unchanged.
 */
#include "documents/pdf/PdfFonts.h"
#include "documents/pdf/PdfPrintableText.h"

#include <gtest/gtest.h>

namespace {

TEST(PdfPrintableTextTest, EmojiTheFontsCannotPrintWithTheirTextGoWithoutLeavingAGapOrAStray) {
    const struct {
        const char* typed;
        const char* printed;
    } cases[] = {
        {"Baju Kurung", "Baju Kurung"},
        {"Aminah 🌸 Tailor", "Aminah Tailor"},
        {"🌸 Aminah", "Aminah"},
        {"Aminah 🌸", "Aminah"},
        {"Adik (👶🏽)", "Adik ()"},
        {"(Adik 👶🏽)", "(Adik)"},
        {"Baju 👗, seluar 👖.", "Baju, seluar."},
        {"Batik 🇲🇾 Malaysia", "Batik Malaysia"},
        {"Pakej 1️⃣", "Pakej 1"},
        {"Tukang 👩‍🔧 jahit", "Tukang jahit"},
        {"Scotland 🏴󠁧󠁢󠁳󠁣󠁴󠁿", "Scotland"},
        {"Potong ✂️ ❤️", "Potong ✂ ❤"},
        {"❤️‍🔥 Hot", "❤ Hot"},
        {"Baris 1 🧵\nBaris 2", "Baris 1\nBaris 2"},
        {"Baris 1\n🧵 Baris 2", "Baris 1\nBaris 2"},
        // Letters of other scripts, and the joiners they need, are no emoji.
        {"陈美玲", "陈美玲"},
        {"க்ஷ", "க்ஷ"},
        {"\u0915\u094D\u200D\u0937", "\u0915\u094D\u200D\u0937"},
        {"© 2024 · 90°", "© 2024 · 90°"},
    };
    // Some symbols stay but lose the invisible selector that asks for their coloured form, as the
    // scissors and the heart do.
    for (const auto& row : cases) {
        SCOPED_TRACE(row.typed);
        EXPECT_EQ(pdfPrintableText(QString::fromUtf8(row.typed)).toStdString(), row.printed);
    }
}

TEST(PdfPrintableTextTest, TheBundledFontsDrawLettersAndBlackEmojiButNotNewerOnes) {
    EXPECT_TRUE(pdfFontsDraw(U'A'));
    EXPECT_TRUE(pdfFontsDraw(U'✂'));
    // Having a glyph is not enough to be printed: the table above expects this same flower to be
    // removed from names.
    EXPECT_TRUE(pdfFontsDraw(U'🌸'));
    EXPECT_FALSE(pdfFontsDraw(U'🪡'));
}

}  // namespace
