#pragma once

#include <QDialog>

#include <functional>

class QPushButton;
class QVBoxLayout;

// A question with a cancel button ("Cancel" unless told otherwise) and one confirming button. Cancel
// closes it without an answer; the confirming button answers true, after running the confirm action
// when there is one. It opens with the keyboard on Cancel: neither Enter nor Space confirms at once.
class ConfirmationDialog : public QDialog {
    Q_OBJECT
public:
    ConfirmationDialog(const QString& title, const QString& message, const QString& confirmText,
                       QWidget* parent, const QString& cancelText = QString());

    // A red semi-bold line below the message.
    void addWarning(const QString& text);
    // Runs before the dialog closes. When it throws, the dialog stays open and the error goes to the
    // error capture.
    void setConfirmAction(std::function<void()> action);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void confirm();

    QVBoxLayout* texts_;
    QPushButton* cancel_;
    std::function<void()> confirmAction_;
};
