/*
 * Compares the heights that two label classes report for given widths with independently computed
 * ones, after each of a series of changes. A height kept from before a change would show up as a
 * mismatch.
 */
#include "ui/widgets/LineLimit.h"
#include "ui/widgets/LineLimitedLabel.h"
#include "ui/widgets/WrappedLabel.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <functional>

namespace {

const QString shortText = QStringLiteral("Kutipan");
const QString longText = QStringLiteral("Jumlah kutipan bulan ini mengikut produk dan minggu, tanpa fi pos");

// Needs a font sized in points, since pointSizeF() is -1 for one sized in pixels.
QFont larger(QFont font) {
    font.setPointSizeF(font.pointSizeF() * 2);
    return font;
}

// After each change, the heights kept for widths asked before are those of the label as it is now.
TEST(WrappedLabelTest, KeptHeightsFollowTheTextFontAndMargins) {
    WrappedLabel kept(shortText, nullptr);
    QLabel plain(shortText);
    plain.setWordWrap(true);
    const struct {
        const char* name;
        // The setters are called through QLabel& and are not virtual, so WrappedLabel has to
        // notice the changes without replacing them.
        std::function<void(QLabel&)> change;
    } steps[] = {
        {"as made", [](QLabel&) {}},
        {"a longer text", [](QLabel& label) { label.setText(longText); }},
        {"a larger font", [](QLabel& label) { label.setFont(larger(label.font())); }},
        {"a margin", [](QLabel& label) { label.setMargin(12); }},
        {"an indent", [](QLabel& label) { label.setIndent(40); }},
        {"wider contents margins", [](QLabel& label) { label.setContentsMargins(30, 0, 30, 0); }},
    };
    // The changes add up: the margin step, for example, still has the long text and the larger
    // font.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.change(kept);
        step.change(plain);
        // 120 and 260 come twice, so a repeated question must get the same answer as the first.
        for (int width : {120, 260, 120, 700, 260}) {
            SCOPED_TRACE(width);
            EXPECT_EQ(kept.heightForWidth(width), plain.heightForWidth(width));
        }
    }
}

TEST(WrappedLabelTest, LineLimitedLabelKeepsHeightsOfItsTextAndFontAsTheyAreNow) {
    LineLimitedLabel label(3, nullptr);
    // Lines left after the limit times line spacing: three lines at 20 pixels give 60.
    const auto expected = [&](int width) {
        return int(limitLines(label.text(), label.font(), width, 3).size()) *
               label.fontMetrics().lineSpacing();
    };
    const struct {
        const char* name;
        std::function<void()> change;
    } steps[] = {
        {"a short text", [&] { label.setText(shortText); }},
        {"a longer text", [&] { label.setText(longText); }},
        {"a larger font", [&] { label.setFont(larger(label.font())); }},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        for (int width : {120, 260, 120, 700}) {
            SCOPED_TRACE(width);
            EXPECT_EQ(label.heightForWidth(width), expected(width));
        }
    }
}

}  // namespace
