#include "app/dashboard/DashboardBody.h"

#include "app/dashboard/ChartsSection.h"
#include "app/dashboard/FinanceCard.h"
#include "app/dashboard/GreetingHeader.h"
#include "app/dashboard/OrdersSummaryCard.h"
#include "ui/navigation/DockMetrics.h"

#include <QVBoxLayout>

DashboardBody::DashboardBody(QWidget* parent) : QScrollArea(parent) {
    setObjectName(QStringLiteral("dashboardBody"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget(this);
    greeting_ = new GreetingHeader(content);
    orders_ = new OrdersSummaryCard(content);
    finance_ = new FinanceCard(content);
    charts_ = new ChartsSection(content);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(16, 16, 16, 16 + dockClearance(parent));
    layout->setSpacing(16);
    layout->addWidget(greeting_);
    layout->addWidget(orders_);
    layout->addWidget(finance_);
    layout->addWidget(charts_);
    layout->addStretch(1);
    setWidget(content);
}

void DashboardBody::showSnapshot(const DashboardSnapshot& snapshot, const Greeting& greeting, const QString& localeName) {
    greeting_->showGreeting(greeting.text, greeting.name, greeting.businessName, greeting.avatarFilePath,
                            greeting.photoUrl);
    orders_->showSnapshot(snapshot);
    finance_->showSnapshot(snapshot);
    charts_->showSnapshot(snapshot, localeName);
}
