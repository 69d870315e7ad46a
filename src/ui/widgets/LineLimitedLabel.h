#pragma once

#include <QWidget>

#include <array>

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
    void changeEvent(QEvent* event) override;

private:
    // The lines as shown within the width, the last one elided when the text runs on.
    QStringList shownLines(int width) const;

    int maxLines_;
    QString text_;
    // The heights for the last two widths asked (the latest first): layouts ask again and again, a page
    // that may scroll for two widths, and each answer wraps the text. None after the text, font or
    // style changed.
    struct Measure {
        int width = -1;
        int height = 0;
    };
    mutable std::array<Measure, 2> measures_;
};
