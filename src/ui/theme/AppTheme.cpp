#include "ui/theme/AppTheme.h"

#include "ui/theme/FocusRingStyle.h"

#include <QApplication>
#include <QPalette>
#include <QPointer>

#include <optional>

namespace {

ThemeColors& currentColors() {
    static ThemeColors colors = ThemeColors::light();
    return colors;
}

// The program's style once set; Qt deletes it when another style replaces it.
QPointer<QStyle>& installedStyle() {
    static QPointer<QStyle> style;
    return style;
}

// The scheme whose palette and style sheet the application holds now; none before the first apply.
std::optional<ThemeColors>& appliedColors() {
    static std::optional<ThemeColors> colors;
    return colors;
}

QPalette paletteFor(const ThemeColors& c) {
    QPalette p;
    p.setColor(QPalette::Window, c.background);
    p.setColor(QPalette::WindowText, c.onSurface);
    p.setColor(QPalette::Base, c.surface);
    p.setColor(QPalette::AlternateBase, c.surfaceVariant);
    p.setColor(QPalette::Text, c.onSurface);
    p.setColor(QPalette::PlaceholderText, c.onSurfaceVariant);
    p.setColor(QPalette::Button, c.surface);
    p.setColor(QPalette::ButtonText, c.onSurface);
    p.setColor(QPalette::Highlight, c.primary);
    p.setColor(QPalette::HighlightedText, c.onPrimary);
    p.setColor(QPalette::Link, c.primary);
    p.setColor(QPalette::ToolTipBase, c.surfaceVariant);
    p.setColor(QPalette::ToolTipText, c.onSurface);
    p.setColor(QPalette::Mid, c.outline);
    p.setColor(QPalette::Disabled, QPalette::Text, c.outline);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, c.outline);
    p.setColor(QPalette::Disabled, QPalette::WindowText, c.outline);
    return p;
}

// Fusion frames check boxes and radio buttons in the window colour darkened, and fills them with the
// base colour: on the dark theme both vanish into the card. A window colour one step above the outline
// gives them the outline as their frame in both themes.
QPalette indicatorPaletteFor(const ThemeColors& c) {
    QPalette p = paletteFor(c);
    p.setColor(QPalette::Window, c.outline.lighter(140));
    return p;
}

// Menu entries and floating add buttons (app/theme/ThemedButtons.h); a hovered menu entry takes the
// hover colour of every button.
QString sharedButtonRules(const ThemeColors& c) {
    return QStringLiteral(
               "QPushButton[menuEntry=\"true\"] { text-align: left; border: none; border-radius: 12px;"
               " padding: 14px 16px; }"
               "QPushButton[menuEntry=\"true\"][pill=\"true\"] { border-radius: 24px; padding: 12px 16px; }"
               "QToolButton[fab=\"true\"] { background: %1; border: none; border-radius: 16px; }"
               "QToolButton[fab=\"true\"]:hover { background: %2; }")
        .arg(c.primaryContainer.name(), c.primaryContainer.darker(108).name());
}

// Choice chips (a checkable QPushButton with chip=true), a full-width box that opens a menu
// (outlinedBox=true) and a rounded panel behind a group of figures (QFrame with panel=true).
QString listControlRules(const ThemeColors& c) {
    return QStringLiteral(
               "QPushButton[chip=\"true\"] { border-radius: 8px; padding: 6px 12px; border: 1px solid %1; }"
               "QPushButton[chip=\"true\"]:checked { background: %2; color: %3; border-color: %4; }"
               "QPushButton[outlinedBox=\"true\"] { border-radius: 12px; border: 1px solid %1; padding: 0; }"
               "QFrame[panel=\"true\"] { background: %5; border-radius: 16px; }")
        .arg(c.outline.name(), c.primaryContainer.name(), c.onPrimaryContainer.name(), c.primary.name(),
             c.surfaceVariant.name());
}

// Once a drop-down has a style-sheet border, Fusion frames its arrow in a dark partial border; without
// that frame the arrow has to come from an image: our chevron in the theme's text colour, or in its
// disabled text colour.
QString dropDownRules(const ThemeColors& c) {
    const QString chevron = QStringLiteral(":/assets/chevron_down_%1").arg(c.dark ? "dark" : "light");
    return QStringLiteral(
               "QComboBox::drop-down { border: none; width: 24px; }"
               "QComboBox::down-arrow { image: url(%1.svg); width: 12px; height: 8px; }"
               "QComboBox::down-arrow:disabled { image: url(%1_disabled.svg); }")
        .arg(chevron);
}

// Where the keyboard is: controls that style their own border draw no focus frame of the style's,
// so focus thickens the border to the primary colour (the text fields' own sign). Last, so it wins
// over the plainer rules above.
QString focusRules(const ThemeColors& c) {
    return QStringLiteral(
               "QPushButton:focus, QComboBox:focus, QDateEdit:focus, QSpinBox:focus, QDoubleSpinBox:focus {"
               " border: 2px solid %1; }"
               "QPushButton[primary=\"true\"]:focus { border: 2px solid %2; }"
               "QToolButton[fab=\"true\"]:focus { border: 2px solid %1; }")
        .arg(c.primary.name(), c.onSurface.name());
}

QString styleSheetFor(const ThemeColors& c) {
    return QStringLiteral(
               "QFrame#card { background: %1; border: 1px solid %2; border-radius: 12px; }"
               "QFrame#errorCard { background: %8; border: none; border-radius: 12px; }"
               "QFrame#errorCard QLabel { color: %9; }"
               // Focus shows as the ring of focusRules alone, without the style's box inside it.
               "QPushButton { padding: 6px 14px; border-radius: 18px; border: 1px solid %2; background: %1;"
               " outline: none; }"
               "QPushButton:hover { background: %3; }"
               "QPushButton[primary=\"true\"] { background: %4; color: %5; border: none; }"
               "QPushButton[outlined=\"true\"] { color: %4; border-color: %6; }"
               "QPushButton:disabled { color: %6; }"
               // A filled button waiting for something stays readable: the primary fill gives way to a soft one.
               "QPushButton[primary=\"true\"]:disabled { background: %2; color: %10; }"
               "QLineEdit, QPlainTextEdit, QTextEdit, QComboBox, QDateEdit, QSpinBox, QDoubleSpinBox {"
               " padding: 6px; border: 1px solid %2; border-radius: 8px; background: %1; }"
               "QLineEdit:focus, QPlainTextEdit:focus, QTextEdit:focus { border: 2px solid %4; }"
               "QLabel[role=\"error\"] { color: %7; }"
               // Secondary texts: small grey captions and muted subtitles.
               "QLabel[role=\"caption\"] { color: %10; font-size: 12px; }"
               "QLabel[role=\"muted\"] { color: %10; }"
               // The open list of a drop-down: its highlighted entry stays readable in both themes.
               "QComboBox QAbstractItemView { background: %1; color: %11; outline: none;"
               " selection-background-color: %3; selection-color: %12; }"
               // Lists whose rows are set apart by a soft line.
               "QListView[separatedRows=\"true\"]::item { padding: 10px 4px; border-bottom: 1px solid %2; }"
               "QListView[separatedRows=\"true\"]::item:selected { background: %3; color: %12; }")
        .arg(c.surface.name(), c.surfaceVariant.name(), c.primaryContainer.name(), c.primary.name(),
             c.onPrimary.name(), c.outline.name(), c.error.name(), c.errorContainer.name(),
             c.onErrorContainer.name(), c.onSurfaceVariant.name(), c.onSurface.name(), c.onPrimaryContainer.name()) +
           sharedButtonRules(c) + listControlRules(c) + dropDownRules(c) + focusRules(c);
}

}  // namespace

void AppTheme::apply(QApplication& app, const ThemeColors& colors) {
    currentColors() = colors;
    // A new style, palette or style sheet re-polishes every widget; do it only when something changed.
    if (!installedStyle()) {
        installedStyle() = new FocusRingStyle;
        QApplication::setStyle(installedStyle());
    }
    if (appliedColors() == colors) {
        return;
    }
    appliedColors() = colors;
    QApplication::setPalette(paletteFor(colors));
    for (const char* indicatorWidget : {"QCheckBox", "QRadioButton"}) {
        QApplication::setPalette(indicatorPaletteFor(colors), indicatorWidget);
    }
    app.setStyleSheet(styleSheetFor(colors));
}

const ThemeColors& AppTheme::current() { return currentColors(); }
