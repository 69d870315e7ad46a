#include "documents/pdf/PdfFonts.h"

#include <QFontDatabase>

namespace {

void loadBundledFonts() {
    static const bool loaded = [] {
        QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSans-Regular.ttf"));
        QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSans-Bold.ttf"));
        return true;
    }();
    (void)loaded;
}

}  // namespace

QFont pdfFont(double pointSize, bool bold) {
    loadBundledFonts();
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    // Exact outlines and advances, so measured widths are the printed widths.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return font;
}
