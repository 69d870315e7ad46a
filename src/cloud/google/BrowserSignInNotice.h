#pragma once

#include <QPointer>
#include <QWidget>

class BrowserSignInWait;
class QLabel;
class QPushButton;

// While a Google sign-in waits for the user's answer in the browser: a line saying so and Cancel,
// which stops the wait as if the user had declined. Hidden otherwise.
class BrowserSignInNotice : public QWidget {
    Q_OBJECT
public:
    explicit BrowserSignInNotice(QWidget* parent);

private:
    void follow();

    QPointer<BrowserSignInWait> wait_;
};
