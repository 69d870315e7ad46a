/*
 * Gives share dialogs their common parts: a read-only text with a copy button, a status line and a
 * close button. Sections go into column_ in the order of the calls, so addStatusAndClose belongs
 * last. Copying and launching both report through the one status line, where a new text replaces
 * the one before.
 */
#include "documents/ShareDialog.h"

#include "platform/TaskRunner.h"
#include "platform/UrlLauncher.h"
#include "ui/l10n/AppLocalizations.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

// status_ starts without a parent. It gets one, and a place in the dialog, only when
// addStatusAndClose puts it into column_, so a dialog has to call that before its messages can be
// seen.
ShareDialog::ShareDialog(const char* objectName, const QString& title, QWidget* parent)
    : QDialog(parent), column_(new QVBoxLayout(this)), status_(new QLabel) {
    setObjectName(QString::fromLatin1(objectName));
    setWindowTitle(title);
    setWindowModality(Qt::WindowModal);
    setMinimumWidth(460);
}

// Returns the button row so that the caller can add more buttons after the copy button.
QHBoxLayout* ShareDialog::addTextSection(const QString& text) {
    auto* textView = new QPlainTextEdit(text);
    textView->setObjectName(QStringLiteral("shareText"));
    textView->setReadOnly(true);
    column_->addWidget(textView);
    auto* textRow = new QHBoxLayout;
    textRow->addStretch();
    // The lambda holds its own copy of the text, since the click comes long after this call has
    // returned.
    connect(addButton(textRow, "copyText",
                      pickText(this, QStringLiteral("Copy text"), QStringLiteral("Salin teks"))),
            &QPushButton::clicked, this, [this, text] {
                QGuiApplication::clipboard()->setText(text);
                setStatus(pickText(this, QStringLiteral("Text copied."), QStringLiteral("Teks disalin.")));
            });
    column_->addLayout(textRow);
    return textRow;
}

QPushButton* ShareDialog::addButton(QBoxLayout* row, const char* objectName, const QString& text) {
    auto* button = new QPushButton(text);
    button->setObjectName(QString::fromLatin1(objectName));
    // Without this, Enter could press a button in the dialog that the user did not choose.
    button->setAutoDefault(false);
    row->addWidget(button);
    return button;
}

void ShareDialog::addStatusAndClose() {
    status_->setObjectName(QStringLiteral("status"));
    status_->setWordWrap(true);
    column_->addWidget(status_);

    auto* closeRow = new QHBoxLayout;
    closeRow->addStretch();
    connect(addButton(closeRow, "close", pickText(this, QStringLiteral("Close"), QStringLiteral("Tutup"))),
            &QPushButton::clicked, this, &QDialog::accept);
    column_->addLayout(closeRow);
}

// Starts the launch and returns at once; the result shows up later in the status line.
void ShareDialog::launchOrReport(const QUrl& url) {
    startTask(reportUnopened(this, url));
}

// Takes the dialog as a QPointer because it can be closed and deleted while the launch is pending;
// self is therefore tested after the wait. Only a failed launch is reported, and a successful one
// leaves the status line as it was.
QCoro::Task<> ShareDialog::reportUnopened(QPointer<ShareDialog> self, QUrl url) {
    const bool opened = co_await urlLauncher().launch(std::move(url));
    if (!opened && self) {
        self->setStatus(pickText(self, QStringLiteral("No program could open it."),
                                 QStringLiteral("Tiada aplikasi dapat membukanya.")));
    }
}

void ShareDialog::setStatus(const QString& text) {
    status_->setText(text);
}
