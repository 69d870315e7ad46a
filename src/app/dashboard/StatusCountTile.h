#pragma once

#include "app/dashboard/RoundedPanel.h"

class LineLimitedLabel;
class QLabel;

// The number of active orders in one status, over the status's name (at most 2 lines).
class StatusCountTile : public RoundedPanel {
    Q_OBJECT
public:
    StatusCountTile(const QString& objectName, const QString& label, QWidget* parent);

    void setCount(int count);
    QString countText() const;

private:
    QLabel* count_;
};
