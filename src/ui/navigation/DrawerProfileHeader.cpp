/*
 * Builds the header once, in the constructor: the logo, then a label for each text that is not
 * blank. The labels are not kept in fields, so a changed name needs a new header.
 */
#include "ui/navigation/DrawerProfileHeader.h"

#include "ui/theme/AppTheme.h"
#include "ui/widgets/BrandLogo.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

QLabel* centredLabel(const QString& text, QFont::Weight weight, const QString& objectName, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(objectName);
    label->setAlignment(Qt::AlignHCenter);
    label->setWordWrap(true);
    // Limits a wrapped text to about two lines, so a long name cannot stretch the header; with a
    // line spacing of 18 the limit is 38 pixels.
    label->setMaximumHeight(label->fontMetrics().lineSpacing() * 2 + 2);
    QFont font = label->font();
    font.setWeight(weight);
    label->setFont(font);
    return label;
}

}  // namespace

DrawerProfileHeader::DrawerProfileHeader(const QString& name, const QString& subtitle, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("drawerHeader"));
    // A plain child widget does not paint its Window colour unless this is set.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, AppTheme::current().drawerHeader);
    setPalette(palette);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(0);
    auto* logo = new BrandLogo(this);
    logo->setFixedHeight(48);
    layout->addWidget(logo);

    const QString trimmedName = name.trimmed();
    const QString trimmedSubtitle = subtitle.trimmed();
    // The gap is added only when a label follows it; text of nothing but spaces counts as empty.
    if (!trimmedName.isEmpty() || !trimmedSubtitle.isEmpty()) {
        layout->addSpacing(12);
    }
    if (!trimmedName.isEmpty()) {
        layout->addWidget(centredLabel(trimmedName, QFont::ExtraBold, QStringLiteral("drawerHeaderName"), this));
    }
    if (!trimmedSubtitle.isEmpty()) {
        layout->addWidget(centredLabel(trimmedSubtitle, QFont::DemiBold, QStringLiteral("drawerHeaderSubtitle"), this));
    }
}
