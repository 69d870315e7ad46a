/*
 * Lays out the greeting above the user's name, with the avatar at the end of the row. showGreeting
 * sets all of them together and can be called repeatedly, since the avatar ignores a photo source
 * that has not changed.
 */
#include "app/dashboard/GreetingHeader.h"

#include "app/dashboard/DashboardLabels.h"
#include "app/dashboard/GreetingAvatar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

GreetingHeader::GreetingHeader(QWidget* parent)
    : QWidget(parent),
      greeting_(makeBoldLabel(QString(), this)),
      name_(makeWrappedLabel(QString(), this)),
      avatar_(new GreetingAvatar(this)) {
    setObjectName(QStringLiteral("greetingHeader"));
    greeting_->setObjectName(QStringLiteral("greetingText"));
    name_->setObjectName(QStringLiteral("greetingName"));
    QFont nameFont = name_->font();
    nameFont.setWeight(QFont::ExtraBold);
    nameFont.setPointSizeF(nameFont.pointSizeF() * 1.5);
    name_->setFont(nameFont);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(greeting_);
    texts->addWidget(name_);
    // The texts take the spare width, while the avatar keeps its fixed size.
    layout->addLayout(texts, 1);
    layout->addWidget(avatar_, 0, Qt::AlignVCenter);
}

void GreetingHeader::showGreeting(const QString& greeting, const std::optional<QString>& name,
                                  const QString& businessName, const QString& avatarFilePath,
                                  const QString& photoUrl) {
    greeting_->setText(greeting);
    name_->setText(name.value_or(QString()));
    // Hidden rather than left blank, so that the layout keeps no room for a missing name.
    name_->setVisible(name.has_value());
    // The initial comes from the business name alone, even when the name shown beside it is the
    // account's.
    avatar_->setBusinessName(businessName);
    avatar_->setPhoto(avatarFilePath, photoUrl);
}
