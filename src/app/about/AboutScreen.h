#pragma once

#include <QWidget>

class ProviderScope;

// "/about": the product, its version and build, and the privacy statement with a link to the full
// privacy policy.
class AboutScreen : public QWidget {
    Q_OBJECT
public:
    AboutScreen(ProviderScope& scope, QWidget* parent);

private:
    QWidget* productCard(QWidget* parent);
    QWidget* debugInfoCard(QWidget* parent);
    QWidget* privacyCard(QWidget* parent);
    void openPrivacyPolicy();
};
