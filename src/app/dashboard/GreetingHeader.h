#pragma once

#include <QWidget>

#include <optional>

class GreetingAvatar;
class QLabel;

// The greeting of the hour, the user's name below it when one is known, and the avatar at the end.
class GreetingHeader : public QWidget {
    Q_OBJECT
public:
    explicit GreetingHeader(QWidget* parent);

    void showGreeting(const QString& greeting, const std::optional<QString>& name, const QString& businessName,
                      const QString& avatarFilePath, const QString& photoUrl);

private:
    QLabel* greeting_;
    QLabel* name_;
    GreetingAvatar* avatar_;
};
