/*
 * Paints a round avatar from whichever source is there: a decoded picture first, then the initial,
 * then an icon. The setters store their input and ask for a repaint, and paintEvent makes the
 * choice from picture_ and initial_ alone. Pictures come from a file read at once or from a
 * download that finishes later.
 */
#include "app/dashboard/GreetingAvatar.h"

#include "platform/MaterialIcons.h"
#include "ui/theme/AppTheme.h"
#include "cloud/google/GooglePhoto.h"
#include "platform/TaskRunner.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

namespace {

constexpr int diameter = 40;
// A photo too large to decode within this many megabytes is no photo for a 40-pixel circle.
constexpr int decodeLimitMegabytes = 64;

}  // namespace

GreetingAvatar::GreetingAvatar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("greetingAvatar"));
    setFixedSize(diameter, diameter);
}

void GreetingAvatar::setBusinessName(const QString& businessName) {
    const QString trimmed = businessName.trimmed();
    initial_ = trimmed.isEmpty() ? QString() : trimmed.left(1).toUpper();
    update();
}

void GreetingAvatar::setPhoto(const QString& avatarFilePath, const QString& photoUrl) {
    const QString path = avatarFilePath.trimmed();
    const QString url = photoUrl.trimmed();
    // The header passes these values again at each rebuild of the dashboard; without this return
    // each one would clear and load the picture anew.
    if (path == avatarFilePath_ && url == photoUrl_) {
        return;
    }
    avatarFilePath_ = path;
    photoUrl_ = url;
    // Clears the former picture first, so that it does not stay on screen while the new one loads
    // or when that fails.
    showPicture({});
    QFile file(path);
    if (!path.isEmpty() && file.exists()) {
        if (file.open(QIODevice::ReadOnly)) {
            showPicture(file.readAll());
        }
    } else if (!url.isEmpty()) {
        startTask(loadPhoto(url));
    }
}

// The address is taken by value because the coroutine goes on after the caller's string may be
// gone.
QCoro::Task<> GreetingAvatar::loadPhoto(QString photoUrl) {
    // The widget can be destroyed during the download; the pointer then turns null and the result
    // is dropped.
    QPointer<GreetingAvatar> self(this);
    std::optional<QByteArray> photo;
    try {
        photo = co_await fetchGooglePhoto(photoUrl);
    } catch (const std::exception&) {
        // Falls back to the initial or the icon.
    }
    // A newer address may have replaced this one while it loaded.
    if (self && photo && self->photoUrl_ == photoUrl && self->avatarFilePath_.isEmpty()) {
        self->showPicture(*photo);
    }
}

void GreetingAvatar::showPicture(const QByteArray& encoded) {
    QBuffer buffer;
    buffer.setData(encoded);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(decodeLimitMegabytes);
    reader.setAutoTransform(true);
    // Data that cannot be decoded also gives a null image, which paintEvent treats as no picture.
    picture_ = encoded.isEmpty() ? QImage() : reader.read();
    update();
}

void GreetingAvatar::paintEvent(QPaintEvent*) {
    const ThemeColors& theme = AppTheme::current();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF circle(0, 0, diameter, diameter);
    if (!picture_.isNull()) {
        QPainterPath clip;
        clip.addEllipse(circle);
        painter.setClipPath(clip);
        // Fills the circle: the shorter side fits, the longer one is cut evenly.
        const QImage filled = picture_.scaled(size() * devicePixelRatioF(), Qt::KeepAspectRatioByExpanding,
                                              Qt::SmoothTransformation);
        // At a pixel ratio of 2 the target is 80 x 80: a 400 x 200 photo is scaled to 160 x 80,
        // and the source starts at x = (160 - 80) / 2 = 40, y = 0.
        const QRect source(QPoint((filled.width() - width() * devicePixelRatioF()) / 2,
                                  (filled.height() - height() * devicePixelRatioF()) / 2),
                           size() * devicePixelRatioF());
        painter.drawImage(circle, filled, source);
        return;
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme.primaryContainer);
    painter.drawEllipse(circle);
    if (initial_.isEmpty()) {
        // The margins of 8 leave a 24-pixel icon in the middle of the 40-pixel circle.
        MaterialIcons::icon(QStringLiteral("person"), theme.onPrimaryContainer).paint(&painter, rect().adjusted(8, 8, -8, -8));
        return;
    }
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(18);
    painter.setFont(font);
    painter.setPen(theme.onPrimaryContainer);
    painter.drawText(rect(), Qt::AlignCenter, initial_);
}
