#pragma once

#include <QCoroTask>
#include <QDialog>
#include <QString>

#include <optional>
#include <vector>

// A bottom sheet of full-width entries; choosing one closes the sheet with that choice.
class ActionSheet : public QDialog {
    Q_OBJECT
public:
    struct Entry {
        QString objectName;
        QString icon;  // Material Icons name
        QString text;
        QString subtitle;  // a smaller grey line under the text, when not empty
    };

    ActionSheet(const std::vector<Entry>& entries, QWidget* parent);

    // Shows the sheet over the host's window; the index of the chosen entry, none when dismissed.
    static QCoro::Task<std::optional<int>> choose(QWidget* host, std::vector<Entry> entries);

protected:
    void showEvent(QShowEvent* event) override;
};
