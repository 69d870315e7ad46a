#pragma once

#include <QCoroTask>
#include <QDialog>
#include <QPointer>
#include <QString>
#include <QUrl>

class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

// What the desktop's share sheets have in common: a column of parts, a shared text to copy, a
// status line that tells what an action did, and Close.
class ShareDialog : public QDialog {
    Q_OBJECT
protected:
    ShareDialog(const char* objectName, const QString& title, QWidget* parent);

    QVBoxLayout* column() const { return column_; }
    // The text, read-only, with a "Copy text" button; further buttons may join its row.
    QHBoxLayout* addTextSection(const QString& text);
    QPushButton* addButton(QBoxLayout* row, const char* objectName, const QString& text);
    // The status line and the Close button; added last.
    void addStatusAndClose();
    // Opens the address with the user's program for it, or says that none could.
    void launchOrReport(const QUrl& url);
    void setStatus(const QString& text);

private:
    static QCoro::Task<> reportUnopened(QPointer<ShareDialog> self, QUrl url);

    QVBoxLayout* column_;
    QLabel* status_;
};
