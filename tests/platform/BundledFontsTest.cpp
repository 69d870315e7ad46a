#include "platform/MaterialIcons.h"

#include <QStringList>

#include <fontconfig/fontconfig.h>

#include <gtest/gtest.h>

namespace {

QStringList filesOfFamily(const char* familyName) {
    FcPattern* family = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, familyName, nullptr);
    FcObjectSet* fileOnly = FcObjectSetBuild(FC_FILE, nullptr);
    FcFontSet* known = FcFontList(nullptr, family, fileOnly);
    QStringList files;
    for (int i = 0; known && i < known->nfont; ++i) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(known->fonts[i], FC_FILE, 0, &file) == FcResultMatch) {
            files << QString::fromUtf8(reinterpret_cast<const char*>(file));
        }
    }
    if (known) {
        FcFontSetDestroy(known);
    }
    FcObjectSetDestroy(fileOnly);
    FcPatternDestroy(family);
    return files;
}

}  // namespace

// Debian's icon font package installs the family as TrueType, WOFF and WOFF2 files, and the font
// database took the WOFF2 one over the bundled copy and unpacked it before the first frame; an
// installed emoji font of another version would print documents with other glyphs.
TEST(BundledFonts, TheBundledCopyIsTheOnlyOneTheFontDatabaseKnows) {
    const struct {
        const char* family;
        const char* file;
    } fonts[] = {{"Material Icons", ":/fonts/MaterialIcons-Regular.ttf"}, {"Symbola", ":/fonts/Symbola.ttf"}};
    for (const auto& font : fonts) {
        SCOPED_TRACE(font.family);
        EXPECT_EQ(filesOfFamily(font.family).join(QStringLiteral(", ")).toStdString(), font.file);
    }
    EXPECT_FALSE(MaterialIcons::icon("home", Qt::black).isNull());
}
