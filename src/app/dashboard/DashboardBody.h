#pragma once

#include <QScrollArea>

#include <optional>

class ChartsSection;
class FinanceCard;
class GreetingHeader;
class OrdersSummaryCard;
struct DashboardSnapshot;

// The scrolling content of the home dashboard: greeting, orders card, finance card and charts, with
// room at the end for the dock. Each build shows a new snapshot in the same widgets, so the scroll
// position and open drop-downs stay.
class DashboardBody : public QScrollArea {
    Q_OBJECT
public:
    explicit DashboardBody(QWidget* parent);

    struct Greeting {
        QString text;
        std::optional<QString> name;
        QString businessName;
        // The account's picture: the cached avatar file, else the photo address.
        QString avatarFilePath;
        QString photoUrl;
    };

    void showSnapshot(const DashboardSnapshot& snapshot, const Greeting& greeting, const QString& localeName);
    ChartsSection* charts() const { return charts_; }

private:
    GreetingHeader* greeting_;
    OrdersSummaryCard* orders_;
    FinanceCard* finance_;
    ChartsSection* charts_;
};
