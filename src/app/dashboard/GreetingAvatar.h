#pragma once

#include <QCoroTask>
#include <QImage>
#include <QWidget>

// A 40 x 40 circle with the account's picture; without one, the business name's initial, or a person
// icon when there is no name.
class GreetingAvatar : public QWidget {
    Q_OBJECT
public:
    explicit GreetingAvatar(QWidget* parent);

    void setBusinessName(const QString& businessName);
    // The picture of the avatar file when it exists (none when it cannot be decoded); otherwise the
    // picture at the photo address, loaded from the network. Loads again only when either changes.
    void setPhoto(const QString& avatarFilePath, const QString& photoUrl);

    // The upper-cased first character of the trimmed name; empty when the name is blank.
    const QString& initial() const { return initial_; }
    bool hasPicture() const { return !picture_.isNull(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QCoro::Task<> loadPhoto(QString photoUrl);
    void showPicture(const QByteArray& encoded);

    QString initial_;
    QImage picture_;
    QString avatarFilePath_;
    QString photoUrl_;
};
