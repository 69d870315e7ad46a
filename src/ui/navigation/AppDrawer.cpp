/*
 * Builds a popup menu from a static table of destinations, adds a theme switch and a version line,
 * and runs it as an overlay of the host's router. Opening goes through the static open, which
 * creates the dialog, waits in a coroutine until the overlay ends and then restores keyboard
 * focus. Showing the dialog fits it to the host's window. A click on an entry closes the drawer
 * first and then navigates on behalf of the parent widget, while the theme switch changes the
 * provider in the scope, so that scope has to outlive the drawer.
 */
#include "ui/navigation/AppDrawer.h"

#include "platform/ConnectGuarded.h"
#include "platform/MaterialIcons.h"
#include "platform/Router.h"
#include "platform/TaskRunner.h"
#include "platform/core/AppPackageInfo.h"
#include "platform/core/ProviderScope.h"
#include "platform/core/StorageError.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/navigation/DrawerAccountHost.h"
#include "ui/navigation/DrawerProfileHeader.h"
#include "ui/navigation/Navigation.h"
#include "ui/preferences/ThemeModeNotifier.h"
#include "ui/theme/AppTheme.h"
#include "ui/theme/Divider.h"
#include "ui/theme/ThemedButtons.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// One row of the menu. The strings are literals, so the table can hold bare pointers; they become
// QStrings when the buttons are made.
struct DrawerEntry {
    const char* objectName;
    const char* icon;
    const char* english;
    const char* malay;
    const char* location;
    // Draws a divider above this row, which starts a new group.
    bool dividerBefore;
};

// Screens join the drawer as they are built.
const DrawerEntry entries[] = {
    {"drawerHome", "dashboard", "Tavrosel", "Tavrosel", "/", false},
    {"drawerCustomers", "people", "Customers", "Pelanggan", "/customers", false},
    {"drawerOrders", "receipt_long", "Orders", "Tempahan", "/orders", false},
    {"drawerCalendar", "calendar_month", "Calendar", "Kalendar", "/orders/calendar", false},
    {"drawerAccount", "person", "Account", "Profil", "/account", true},
    {"drawerDirectory", "storefront", "Direktori", "Direktori", "/directory", false},
    {"drawerSettings", "settings", "Settings", "Tetapan", "/settings", false},
    {"drawerAbout", "info_outline", "About", "Tentang", "/about", false},
    {"drawerSupport", "help_outline", "Support", "Bantuan", "/support", false},
};

constexpr int drawerWidth = 304;

// The visible texts are decoded as UTF-8, so a translation may hold non-ASCII letters; the icon,
// object name and location are decoded as Latin-1 and should stay plain ASCII.
QPushButton* drawerEntryButton(const DrawerEntry& entry, const AppLocalizations& l10n, QWidget* parent) {
    QPushButton* button =
        makeMenuEntryButton(QString::fromLatin1(entry.icon),
                            l10n.pick(QString::fromUtf8(entry.english), QString::fromUtf8(entry.malay)),
                            MenuEntryShape::pill, parent);
    button->setObjectName(QString::fromLatin1(entry.objectName));
    return button;
}

// With no account host found from the parent, a default-constructed account is used, so the header
// is built either way.
DrawerProfileHeader* profileHeader(QWidget* parent) {
    const DrawerAccountHost* host = DrawerAccountHost::of(parent);
    const DrawerAccount account = host ? host->drawerAccount() : DrawerAccount{};
    return new DrawerProfileHeader(account.name, account.email, parent);
}

}  // namespace

AppDrawer::AppDrawer(ProviderScope& scope, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("appDrawer"));
    // A popup: a click anywhere outside it closes it, as Escape does.
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, AppTheme::current().drawerBackground);
    setPalette(palette);

    // Looked up from the parent that was passed in, so the constructor needs one that
    // localizations can be found from.
    const AppLocalizations& l10n = requireLocalizations(parent, "AppDrawer");

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(profileHeader(this));
    layout->addWidget(makeDivider(this));

    auto* list = new QWidget(this);
    auto* listLayout = new QVBoxLayout(list);
    listLayout->setContentsMargins(12, 8, 12, 8);
    listLayout->setSpacing(2);
    for (const DrawerEntry& entry : entries) {
        if (entry.dividerBefore) {
            listLayout->addWidget(makeDivider(list));
        }
        QPushButton* button = drawerEntryButton(entry, l10n, list);
        // The location is copied into the handler as a QString, and using the drawer as context
        // ends the connection when the drawer is destroyed.
        connect(button, &QPushButton::clicked, this,
                [this, location = QString::fromLatin1(entry.location)] { goTo(location); });
        listLayout->addWidget(button);
    }
    listLayout->addWidget(makeDivider(list));

    auto* darkMode = new QCheckBox(l10n.pick("Dark mode", "Mod gelap"), list);
    darkMode->setObjectName(QStringLiteral("drawerDarkMode"));
    darkMode->setIcon(MaterialIcons::icon(QStringLiteral("dark_mode"), AppTheme::current().onSurfaceVariant));
    darkMode->setIconSize(QSize(24, 24));
    // Right-to-left layout puts the check box at the right end of the row, with the icon and text
    // on the other side of it.
    darkMode->setLayoutDirection(Qt::RightToLeft);
    // Set before the signal is connected: the handler flips the stored mode instead of setting it,
    // so a toggled signal sent from here would reverse the user's theme on opening.
    darkMode->setChecked(scope.read(themeModeProvider).state() == ThemeMode::dark);
    // The drawer stays open; the theme change rebuilds the application, which closes it.
    connectGuarded(darkMode, &QCheckBox::toggled, this, [&scope] {
        const SavedThing theme{QStringLiteral("the theme choice"), QStringLiteral("pilihan tema")};
        whileSaving(theme, [&scope] { scope.read(themeModeProvider).toggleThemeMode(); });
    });
    listLayout->addWidget(darkMode);
    listLayout->addStretch();

    auto* scroll = new QScrollArea(this);
    scroll->setWidget(list);
    // Lets the list fill the viewport's width, and its height when there is room; the trailing
    // stretch then keeps the entries at the top. In a low window the list scrolls while the header
    // and version stay put.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    layout->addWidget(scroll, 1);

    auto* version = new QLabel(l10n.pick("Version ", "Versi ") + AppPackageInfo::versionText(), this);
    version->setObjectName(QStringLiteral("drawerVersion"));
    // The label's own margin: the application's style sheet resets the contents margins of frames.
    version->setMargin(16);
    QPalette versionPalette = version->palette();
    versionPalette.setColor(QPalette::WindowText, AppTheme::current().onSurfaceVariant);
    version->setPalette(versionPalette);
    layout->addWidget(version);
}

// Returns as soon as the overlay is started; the rest happens in the coroutine. Without a router
// for the host nothing is created, so no drawer is left behind.
void AppDrawer::open(ProviderScope& scope, QWidget* host) {
    Router* router = Router::of(host);
    if (!router) {
        return;
    }
    auto* drawer = new AppDrawer(scope, host);
    drawer->setAttribute(Qt::WA_DeleteOnClose);
    // The keyboard goes back to where it was on the page once the drawer closes.
    const QPointer<QWidget> focused = QApplication::focusWidget() ? QApplication::focusWidget() : host;
    // The values are passed as parameters because a coroutine copies those into its frame, whereas
    // captures would die with this temporary lambda. The QPointer turns null if the focused widget
    // is deleted while the drawer is open, for instance by navigation.
    startTask([](Router* router, AppDrawer* drawer, QPointer<QWidget> focused) -> QCoro::Task<> {
        co_await router->openOverlay(drawer);
        if (focused) {
            focused->setFocus(Qt::PopupFocusReason);
        }
    }(router, drawer, focused));
}

void AppDrawer::showEvent(QShowEvent* event) {
    // Slides in along the left edge of the program's window, full height.
    const QWidget* window = parentWidget() ? parentWidget()->window() : nullptr;
    // The popup is a top-level window, so it takes the window's screen coordinates unchanged.
    // Without a parent its geometry is left alone.
    if (window) {
        const QRect area = window->geometry();
        setGeometry(area.x(), area.y(), drawerWidth, area.height());
    }
    QDialog::showEvent(event);
}

void AppDrawer::goTo(const QString& location) {
    // Delete-on-close only schedules the deletion for the event loop, so parentWidget() can still
    // be used on the next line.
    close();
    goLocation(parentWidget(), location);
}
