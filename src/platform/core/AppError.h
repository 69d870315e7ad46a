#pragma once

#include <QString>
#include <stdexcept>

// The one base of the program's own failures: what() and text() carry the text a user may read.
class AppError : public std::runtime_error {
public:
    explicit AppError(const QString& text) : std::runtime_error(text.toStdString()), text_(text) {}
    const QString& text() const { return text_; }

private:
    QString text_;
};
