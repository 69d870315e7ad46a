#pragma once

#include <QPlainTextEdit>

// A text box of several lines that the keyboard leaves like any other field: Tab and Ctrl+Tab go on to
// the next field, Shift+Tab and Ctrl+Shift+Tab back. A note never needs a tab character, and a box that
// swallowed Tab would trap the keyboard in a form.
class MultiLineField : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MultiLineField(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
};
