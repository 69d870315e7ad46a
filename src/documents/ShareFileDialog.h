#pragma once

#include "documents/ShareDialog.h"

#include <QCoroTask>
#include <QString>

#include <optional>

// The desktop's share sheet for one file: open it, show it in its folder, copy it to the clipboard
// or save a copy elsewhere, with the accompanying text shown for copying when there is one.
class ShareFileDialog : public ShareDialog {
    Q_OBJECT
public:
    ShareFileDialog(const QString& filePath, const std::optional<QString>& text, QWidget* parent);

private:
    void openFile();
    void showInFolder();
    void copyFile();
    QCoro::Task<> saveCopy();
    // Writes the copy and says how that went, in the window's language.
    QString writeCopy(const QString& targetPath) const;

    QString filePath_;
};
