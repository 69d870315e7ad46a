/*
 * Stacks the greeting, a loading note and three sections of figures in one column that scrolls
 * vertically. The body is either loading, with the note in place of the figures, or showing a
 * snapshot, with the note hidden. The widgets are created once in the constructor; showLoading and
 * showSnapshot only refill them and switch the state through showFigures.
 */
#include "app/dashboard/DashboardBody.h"

#include "app/dashboard/ChartsSection.h"
#include "app/dashboard/FinanceCard.h"
#include "app/dashboard/GreetingHeader.h"
#include "app/dashboard/OrdersSummaryCard.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/navigation/DockMetrics.h"
#include "ui/widgets/LoadingNote.h"

#include <QVBoxLayout>

DashboardBody::DashboardBody(QWidget* parent) : QScrollArea(parent) {
    setObjectName(QStringLiteral("dashboardBody"));
    // The content follows the width of the viewport, which is what lets the horizontal scroll bar
    // stay off.
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget(this);
    greeting_ = new GreetingHeader(content);
    orders_ = new OrdersSummaryCard(content);
    finance_ = new FinanceCard(content);
    charts_ = new ChartsSection(content);
    loading_ = new LoadingNote(content);
    loading_->setObjectName(QStringLiteral("dashboardLoading"));
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(16, 16, 16, 16 + dockClearance(parent));
    layout->setSpacing(16);
    layout->addWidget(greeting_);
    layout->addWidget(loading_);
    layout->addWidget(orders_);
    layout->addWidget(finance_);
    layout->addWidget(charts_);
    layout->addStretch(1);
    // The layout has to be on the content before this call, or the content would not become
    // visible. The scroll area owns the content from here on.
    setWidget(content);
    showFigures(false);
}

void DashboardBody::showLoading(const Greeting& greeting) {
    showGreeting(greeting);
    loading_->setText(pickText(this, QStringLiteral("Loading orders…"), QStringLiteral("Memuatkan pesanan…")));
    showFigures(false);
}

void DashboardBody::showSnapshot(const DashboardSnapshot& snapshot, const Greeting& greeting, const QString& localeName) {
    showGreeting(greeting);
    showFigures(true);
    orders_->showSnapshot(snapshot);
    finance_->showSnapshot(snapshot);
    charts_->showSnapshot(snapshot, localeName);
}

void DashboardBody::showGreeting(const Greeting& greeting) {
    greeting_->showGreeting(greeting.text, greeting.name, greeting.businessName, greeting.avatarFilePath,
                            greeting.photoUrl);
}

// The note and the figures are exact opposites, so one flag keeps them from showing together. The
// greeting is left alone and stays visible in both states.
void DashboardBody::showFigures(bool shown) {
    loading_->setVisible(!shown);
    orders_->setVisible(shown);
    finance_->setVisible(shown);
    charts_->setVisible(shown);
}
