#include "platform/BundledFonts.h"

#include <QFontDatabase>
#include <QString>

#include <fontconfig/fontconfig.h>

#include <mutex>

namespace BundledFonts {

// Debian's icon font package installs the family as TrueType, WOFF and WOFF2, and the font database
// opened the WOFF2 copy: unpacking it took about 5 ms before the first frame. Fontconfig's own rule to
// reject a family applies only to the fonts it finds on the computer, not to the bundled ones added
// later.
void leaveOutInstalledCopies() {
    static std::once_flag once;
    std::call_once(once, [] {
        FcConfig* config = FcInitLoadConfig();
        if (!config) {
            return;
        }
        QString patterns;
        for (const char* family : {"Material Icons", "Symbola"}) {
            patterns +=
                QStringLiteral("<pattern><patelt name=\"family\"><string>%1</string></patelt></pattern>")
                    .arg(QLatin1String(family));
        }
        const QByteArray rule = (QStringLiteral("<fontconfig><selectfont><rejectfont>") + patterns +
                                 QStringLiteral("</rejectfont></selectfont></fontconfig>"))
                                    .toUtf8();
        // Without the rule the database is left as fontconfig makes it.
        if (FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(rule.constData()),
                                           FcFalse) &&
            FcConfigBuildFonts(config)) {
            FcConfigSetCurrent(config);
        }
        FcConfigDestroy(config);
    });
}

void add() {
    for (const char* font : {":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSans-Bold.ttf",
                             ":/fonts/LiberationSans-Italic.ttf", ":/fonts/LiberationSans-BoldItalic.ttf",
                             ":/fonts/MaterialIcons-Regular.ttf", ":/fonts/Symbola.ttf"}) {
        QFontDatabase::addApplicationFont(QString::fromLatin1(font));
    }
}

}  // namespace BundledFonts
