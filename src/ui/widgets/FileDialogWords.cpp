/*
 * Rewords Qt's file dialog in two ways: labels through its public call, and the icon buttons by
 * looking them up by object name. Both take their language from the dialog's parent, so the parent
 * must be set before this runs.
 */
#include "ui/widgets/FileDialogWords.h"

#include "ui/l10n/AppLocalizations.h"

#include <QAbstractButton>
#include <QFileDialog>

namespace {

struct ButtonWords {
    const char* objectName;  // as Qt names the dialog's button
    const char* english;
    const char* malay;
};

// These names belong to child widgets inside Qt's dialog. A name that is not found is skipped, and
// that button keeps Qt's own words.
constexpr ButtonWords buttonWords[] = {
    {"backButton", "Back", "Kembali"},
    {"forwardButton", "Forward", "Ke hadapan"},
    {"toParentButton", "Parent folder", "Folder induk"},
    {"newFolderButton", "New folder", "Folder baharu"},
    {"listModeButton", "List view", "Paparan senarai"},
    {"detailModeButton", "Detail view", "Paparan terperinci"},
};

}  // namespace

void useProgramWords(QFileDialog* dialog, const QString& acceptText) {
    // Must come before the lookup below: the buttons are part of Qt's widget dialog, and a native
    // one has no such children.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    const QWidget* context = dialog->parentWidget();
    const auto pick = [context](const char* english, const char* malay) {
        return pickText(context, QString::fromUtf8(english), QString::fromUtf8(malay));
    };
    dialog->setLabelText(QFileDialog::LookIn, pick("Look in:", "Cari dalam:"));
    dialog->setLabelText(QFileDialog::FileName, pick("File name:", "Nama fail:"));
    dialog->setLabelText(QFileDialog::FileType, pick("Files of type:", "Jenis fail:"));
    // Used as it is, so the caller passes it already in the right language.
    dialog->setLabelText(QFileDialog::Accept, acceptText);
    dialog->setLabelText(QFileDialog::Reject, pick("Cancel", "Batal"));
    for (const ButtonWords& words : buttonWords) {
        if (auto* button = dialog->findChild<QAbstractButton*>(QLatin1String(words.objectName))) {
            button->setToolTip(pick(words.english, words.malay));
            // The button shows only an icon, so a screen reader needs the words as its name.
            button->setAccessibleName(button->toolTip());
        }
    }
}
