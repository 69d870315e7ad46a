#include "documents/pdf/PdfFonts.h"

#include <QFontDatabase>
#include <QRawFont>
#include <QStringList>

#include <array>

namespace {

const std::array<QString, 3> bundledFiles{QStringLiteral(":/fonts/LiberationSans-Regular.ttf"),
                                          QStringLiteral(":/fonts/LiberationSans-Bold.ttf"),
                                          QStringLiteral(":/fonts/Symbola.ttf")};

void loadBundledFonts() {
    static const bool loaded = [] {
        for (const QString& file : bundledFiles) {
            QFontDatabase::addApplicationFont(file);
        }
        return true;
    }();
    (void)loaded;
}

}  // namespace

QFont pdfFont(double pointSize, bool bold) {
    loadBundledFonts();
    QFont font;
    // A character the first lacks is taken from the second before any font of the computer.
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Symbola")});
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    // Exact outlines and advances, so measured widths are the printed widths.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return font;
}

bool pdfFontsDraw(char32_t character) {
    // Read from the files themselves, whatever the font database holds. The bold face has the
    // regular one's characters.
    static const std::array<QRawFont, 2> fonts{QRawFont(bundledFiles[0], 12), QRawFont(bundledFiles[2], 12)};
    for (const QRawFont& font : fonts) {
        if (font.supportsCharacter(uint(character))) {
            return true;
        }
    }
    return false;
}
