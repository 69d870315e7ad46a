#pragma once

#include <QCoroTask>
#include <QDialog>
#include <QString>

#include <optional>

class QLabel;

// The desktop's share sheet for one file: open it, show it in its folder, copy it to the clipboard
// or save a copy elsewhere, with the accompanying text shown for copying when there is one.
class ShareFileDialog : public QDialog {
    Q_OBJECT
public:
    ShareFileDialog(const QString& filePath, const std::optional<QString>& text, QWidget* parent);

private:
    void openFile();
    void showInFolder();
    void copyFile();
    void copyText(const QString& text);
    QCoro::Task<> saveCopy();
    bool writeCopy(const QString& targetPath) const;
    void launchOrReport(const QUrl& url);
    void setStatus(const QString& text);

    QString filePath_;
    QLabel* status_;
};
