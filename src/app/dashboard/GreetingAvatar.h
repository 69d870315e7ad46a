#pragma once

#include <QWidget>

// A 40 x 40 circle with the business name's initial, or a person icon when there is no name.
class GreetingAvatar : public QWidget {
    Q_OBJECT
public:
    explicit GreetingAvatar(QWidget* parent);

    void setBusinessName(const QString& businessName);
    // The upper-cased first character of the trimmed name; empty when the name is blank.
    const QString& initial() const { return initial_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString initial_;
};
