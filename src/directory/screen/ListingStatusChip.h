#pragma once

#include <QColor>
#include <QLabel>

struct ListingStatusLook {
    QString label;
    QColor background;
    QColor text;
};

// The English label and the colours of a listing status as the directory screen shows it.
ListingStatusLook listingStatusLook(const QString& status);

// A pill with the listing's status.
class ListingStatusChip : public QLabel {
    Q_OBJECT

public:
    explicit ListingStatusChip(QWidget* parent = nullptr);
    void setStatus(const QString& status);
};
