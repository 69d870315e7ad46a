#include "orders/images/ImageSourceSheet.h"

#include "ui/navigation/ActionSheet.h"

QCoro::Task<std::optional<ImageSource>> showImageSourceSheet(QWidget* host) {
    // Named before the co_await: a braced list inside the awaited call trips the compiler.
    std::vector<ActionSheet::Entry> entries{
        {QStringLiteral("takePhoto"), QStringLiteral("photo_camera"), QStringLiteral("Take photo")},
        {QStringLiteral("chooseFromGallery"), QStringLiteral("photo_library"), QStringLiteral("Choose from gallery")},
    };
    const std::optional<int> chosen = co_await ActionSheet::choose(host, std::move(entries));
    if (!chosen) {
        co_return std::nullopt;
    }
    co_return *chosen == 0 ? ImageSource::camera : ImageSource::gallery;
}
