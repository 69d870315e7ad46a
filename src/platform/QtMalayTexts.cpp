#include "platform/QtMalayTexts.h"

#include <QLocale>

#include <cstring>

namespace {

struct QtText {
    const char* context;
    const char* english;
    const char* malay;
};

// The file dialog's list and its side bar take these from the file system model.
constexpr QtText qtTexts[] = {
    {"QFileSystemModel", "Name", "Nama"},
    {"QFileSystemModel", "Size", "Saiz"},
    {"QFileSystemModel", "Type", "Jenis"},
    {"QFileSystemModel", "Date Modified", "Tarikh Diubah"},
    {"QFileSystemModel", "Computer", "Komputer"},
};

}  // namespace

QString QtMalayTexts::translate(const char* context, const char* sourceText, const char*, int) const {
    // Asked from the file model's worker thread too: reads only the default locale and the table.
    if (!context || !sourceText || QLocale().language() != QLocale::Malay) {
        return {};
    }
    for (const QtText& text : qtTexts) {
        if (std::strcmp(context, text.context) == 0 && std::strcmp(sourceText, text.english) == 0) {
            return QString::fromUtf8(text.malay);
        }
    }
    return {};
}
