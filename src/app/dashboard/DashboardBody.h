#pragma once

#include <QScrollArea>

#include <optional>

class ChartsSection;
class FinanceCard;
class GreetingHeader;
class LoadingNote;
class OrdersSummaryCard;
struct DashboardSnapshot;

// The scrolling content of the home dashboard: greeting, orders card, finance card and charts, with
// room at the end for the dock. Each build shows a new snapshot in the same widgets, so the scroll
// position and open drop-downs stay. Until the first snapshot, a busy sign stands where the figures go.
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

    // While the shop's orders are still being read.
    void showLoading(const Greeting& greeting);
    void showSnapshot(const DashboardSnapshot& snapshot, const Greeting& greeting, const QString& localeName);
    ChartsSection* charts() const { return charts_; }

private:
    void showGreeting(const Greeting& greeting);
    void showFigures(bool shown);

    GreetingHeader* greeting_;
    LoadingNote* loading_;
    OrdersSummaryCard* orders_;
    FinanceCard* finance_;
    ChartsSection* charts_;
};
