/*
 * Shows a centred message naming the location above a button that sends the enclosing router to
 * "/".
 */
#include "platform/RouterErrorPage.h"

#include "platform/Router.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

RouterErrorPage::RouterErrorPage(Reason reason, const QString& location, QWidget* parent) : QWidget(parent) {
    const QString message = reason == Reason::notFound
                                ? QStringLiteral("Page not found: %1").arg(location)
                                : QStringLiteral("Redirect loop while opening %1").arg(location);
    auto* label = new QLabel(message, this);
    label->setObjectName(QStringLiteral("routerErrorMessage"));
    label->setWordWrap(true);
    // The location may hold characters that look like markup; plain text shows them as they are.
    label->setTextFormat(Qt::PlainText);
    auto* homeButton = new QPushButton(QStringLiteral("Go to home"), this);
    homeButton->setObjectName(QStringLiteral("routerErrorHomeButton"));
    connect(homeButton, &QPushButton::clicked, this, [this] {
        // Looked up at the click; outside a router the button does nothing.
        if (Router* router = Router::of(this)) {
            // This can remove the very page whose button was clicked; the router deletes it later,
            // so the handler can still return.
            router->go(QStringLiteral("/"));
        }
    });

    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(label, 0, Qt::AlignHCenter);
    layout->addWidget(homeButton, 0, Qt::AlignHCenter);
    layout->addStretch();
}
