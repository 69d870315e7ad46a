/*
 * Switches the button's text and enabled state around a save, and puts the button in a bar under
 * an editor's content.
 */
#include "ui/widgets/SaveButton.h"

#include "ui/l10n/AppLocalizations.h"
#include "ui/widgets/SaveShortcut.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

QString saveText(const QWidget* context) { return pickText(context, QStringLiteral("Save"), QStringLiteral("Simpan")); }

}  // namespace

SaveButton::SaveButton(QWidget* parent) : FilledButton(saveText(parent), QStringLiteral("save"), parent) {
    // The shortcut works by clicking the button, and a disabled button ignores clicks, so
    // setSaving(true) holds back the keyboard as well.
    addSaveShortcut(this);
}

void SaveButton::setSaving(bool saving) {
    setText(saving ? pickText(this, QStringLiteral("Saving..."), QStringLiteral("Sedang menyimpan..."))
                   : saveText(this));
    setEnabled(!saving);
}

// Content and button become children of the returned widget and are destroyed with it. The content
// takes the spare height, while the bar keeps its own.
QWidget* withSaveBar(QWidget* content, SaveButton* save, QWidget* parent) {
    auto* editor = new QWidget(parent);
    auto* layout = new QVBoxLayout(editor);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    content->setParent(editor);
    layout->addWidget(content, 1);
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(16, 8, 16, 16);
    bar->addStretch();
    save->setParent(editor);
    bar->addWidget(save);
    layout->addLayout(bar);
    return editor;
}
