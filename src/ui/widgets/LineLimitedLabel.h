#pragma once

#include <QWidget>

// Text wrapped over at most a given number of lines; what does not fit ends the last line with "…".
class LineLimitedLabel : public QWidget {
    Q_OBJECT
public:
    LineLimitedLabel(int maxLines, QWidget* parent);

    void setText(const QString& text);
    const QString& text() const { return text_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The lines as shown within the width, the last one elided when the text runs on.
    QStringList shownLines(int width) const;

    int maxLines_;
    QString text_;
};
