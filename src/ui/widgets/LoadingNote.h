#pragma once

#include <QWidget>

class QLabel;

// A turning spinner beside a line that says what is on its way, centred: what a page shows in place
// of rows that have not arrived yet, so a large shop never looks empty meanwhile.
class LoadingNote : public QWidget {
    Q_OBJECT
public:
    explicit LoadingNote(QWidget* parent);

    void setText(const QString& text);
    QString text() const;

private:
    QLabel* text_;
};
