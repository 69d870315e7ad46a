#pragma once

#include <QLabel>

#include <array>

// A word-wrapped label that keeps its heights for the last two widths asked. A layout asks each wrapped
// label for its height several times a pass (a page that may scroll tries two widths), uncached, and
// every answer lays the text out anew; a page of many labels would do so for all of them whenever one
// of them changes.
class WrappedLabel : public QLabel {
public:
    WrappedLabel(const QString& text, QWidget* parent);

    int heightForWidth(int width) const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    struct Measure {
        int width = -1;  // none
        int height = 0;
    };

    mutable QString measuredText_;
    mutable int measuredMargin_ = 0;
    mutable int measuredIndent_ = -1;
    mutable std::array<Measure, 2>
        measures_;  // the latest first; none after the font, style or margins changed
};
