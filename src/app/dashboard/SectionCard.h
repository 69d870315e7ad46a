#pragma once

#include "app/dashboard/RoundedPanel.h"

class QLabel;

// A full-width card with a bold title over its content.
class SectionCard : public RoundedPanel {
    Q_OBJECT
public:
    SectionCard(const QString& objectName, QWidget* content, QWidget* parent);

    void setTitle(const QString& title);
    QString title() const;

private:
    QLabel* title_;
};
