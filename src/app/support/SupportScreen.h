#pragma once

#include <QWidget>

#include <functional>

class ProviderScope;

// "/support": the ways to get help (tutorial videos, the feedback form, the WhatsApp support group
// and e-mail), one card each.
class SupportScreen : public QWidget {
    Q_OBJECT
public:
    SupportScreen(ProviderScope& scope, QWidget* parent);

private:
    struct CardContent {
        QString heading;
        QString text;
        QString buttonText;  // none when empty
        const char* buttonIcon = nullptr;
        const char* buttonName = nullptr;
        std::function<void()> action;
    };

    QWidget* makeCard(QWidget* parent, const CardContent& content);
    void openTutorialVideos();
    void openSupportGroup();
    void copySupportEmail();
};
