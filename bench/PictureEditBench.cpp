// The image editor on a phone camera's photos, in the real program started afresh for every run: open
// it on a 24-megapixel photo, turn that photo a quarter, crop it, and turn a 12-megapixel one. Each
// figure is the time from the input until the event loop is idle with the job done, with the longest
// single event in that time (how long the window could not repaint or take a click), beside its floor
// from the same round, QImage alone in a process of its own: load (open); transform and save of the
// loaded picture (edits).
// Five interleaved rounds; each line gives the least, median and most. Exits 1 when a median misses
// its target.
#include "data/ImageRepository.h"
#include "data/RepositoryProviders.h"
#include "orders/images/CropImageScreen.h"
#include "orders/images/ImageEditorScreen.h"
#include "platform/Router.h"
#include "platform/TaskRunner.h"
#include "platform/TavroselApplication.h"
#include "platform/core/ProviderScope.h"
#include "support/ChildRuns.h"
#include "support/EventTimedApplication.h"
#include "support/FigureReport.h"
#include "support/ShopFile.h"
#include "support/StartedProgram.h"
#include "support/WorkerWait.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPointer>
#include <QTemporaryDir>
#include <QTransform>

#include <cstdio>
#include <functional>
#include <map>
#include <vector>

namespace {

constexpr int rounds = 5;
constexpr double longestEventLimitMs = 50;
constexpr double floorRatioTarget = 1.5;
const char* const photosVariable = "PICTURE_BENCH_PHOTOS";

using ProgramApplication = EventTimedApplication<TavroselApplication>;

// A photo-like picture: a gradient with detail, so JPEG has as much to do as with a real photo.
void writePhoto(const QString& path, QSize size) {
    QImage photo(size, QImage::Format_RGB32);
    QPainter painter(&photo);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor(40, 90, 120));
    gradient.setColorAt(1, QColor(200, 150, 90));
    painter.fillRect(photo.rect(), gradient);
    painter.setPen(QPen(QColor(250, 250, 240), 3));
    for (int x = 0; x < size.width(); x += 37) {
        painter.drawLine(x, 0, size.width() - x, size.height());
    }
    painter.end();
    if (!photo.save(path, "jpeg", 92)) {
        qFatal("Could not write the photo.");
    }
}

QString photoPath(const QString& megapixels) {
    return QDir(qEnvironmentVariable(photosVariable)).filePath(QStringLiteral("photo_%1mp.jpg").arg(megapixels));
}

void say(const UserWait& wait) {
    sayFigure("ms", wait.ms);
    sayFigure("longest", wait.longestEventMs);
}

ImageEditorScreen* shownEditor(StartedProgram& program) {
    return qobject_cast<ImageEditorScreen*>(program.router().currentPage());
}

void press(QWidget* page, const char* name) {
    auto* button = page->findChild<QAbstractButton*>(QString::fromLatin1(name));
    if (!button || !button->isEnabled()) {
        qFatal("No %s button to press.", name);
    }
    button->click();
}

// Opens the editor on a new row for the photo; the wait from the push until the picture shows.
UserWait openEditor(ProgramApplication& app, StartedProgram& program, const QString& photo) {
    ImageRepository& images = program.scope().read(imageRepositoryProvider);
    const std::int64_t id = images.insertImage(ImageMetadataCompanion{
        .customerId = 1, .profileId = 1, .orderId = 1, .type = QStringLiteral("design"), .fileName = photo});
    ImageMeta row;
    row.id = id;
    row.fileName = photo;
    const UserWait wait = userWaitUntil(
        app, [&] { startTask(openImageEditor(program.scope(), program.router().currentPage(), row)); },
        [&] {
            ImageEditorScreen* editor = shownEditor(program);
            return editor && !editor->isBusy();
        });
    if (!shownEditor(program) || shownEditor(program)->session().workingPicture().isNull()) {
        qFatal("The editor did not show the photo.");
    }
    return wait;
}

UserWait untilEdited(ProgramApplication& app, ImageEditorScreen* editor, const std::function<void()>& input) {
    const QString before = editor->session().workingPath();
    const UserWait wait = userWaitUntil(app, input, [&] { return !editor->isBusy(); });
    if (editor->session().workingPath() == before) {
        qFatal("The edit wrote no new file.");
    }
    return wait;
}

void openScenario(int argc, char** argv) {
    ProgramApplication app(argc, argv);
    StartedProgram program;
    say(openEditor(app, program, photoPath(QStringLiteral("24"))));
    endChild();
}

void rotateScenario(int argc, char** argv, const QString& megapixels) {
    ProgramApplication app(argc, argv);
    StartedProgram program;
    openEditor(app, program, photoPath(megapixels));
    ImageEditorScreen* editor = shownEditor(program);
    say(untilEdited(app, editor, [&] { press(editor, "rotateRight"); }));
    endChild();
}

// "Crop", then "Apply crop" on the first selection: the two waits added, the longest event of both.
void cropScenario(int argc, char** argv) {
    ProgramApplication app(argc, argv);
    StartedProgram program;
    openEditor(app, program, photoPath(QStringLiteral("24")));
    ImageEditorScreen* editor = shownEditor(program);
    Router& router = program.router();
    const UserWait opening = userWaitUntil(app, [&] { press(editor, "crop"); }, [&] {
        return qobject_cast<CropImageScreen*>(router.currentPage()) != nullptr;
    });
    QWidget* cropPage = router.currentPage();
    const UserWait applying = untilEdited(app, editor, [&] { press(cropPage, "applyCrop"); });
    say({opening.ms + applying.ms, std::max(opening.longestEventMs, applying.longestEventMs)});
    endChild();
}

// The floors: the plainest program for the same result, QImage alone.
double floorMs(const QString& photo, const std::function<QImage(const QImage&)>& transform) {
    QElapsedTimer timer;
    timer.start();
    QImageReader reader(photo);
    reader.setAutoTransform(true);
    const QImage picture = reader.read();
    if (transform) {
        // An edit starts from the picture the editor decoded when it opened.
        timer.restart();
        const QString written = QDir(qEnvironmentVariable("HOME")).filePath(QStringLiteral("floor.jpg"));
        if (!transform(picture).save(written, "jpeg", 92)) {
            qFatal("The floor could not write its file.");
        }
    } else if (picture.isNull()) {
        qFatal("The floor could not read the photo.");
    }
    return double(timer.nsecsElapsed()) / 1e6;
}

void floorScenario(int argc, char** argv, const QString& megapixels, const std::function<QImage(const QImage&)>& transform) {
    QCoreApplication app(argc, argv);
    sayFigure("ms", floorMs(photoPath(megapixels), transform));
    endChild();
}

QImage quarterTurn(const QImage& picture) {
    return picture.transformed(QTransform().rotate(90));
}

// The selection the crop page starts with: a tenth in from every side.
QImage middleCut(const QImage& picture) {
    return picture.copy(picture.width() / 10, picture.height() / 10, picture.width() * 8 / 10,
                        picture.height() * 8 / 10);
}

int runChild(int argc, char** argv, const QString& scenario) {
    if (scenario == QLatin1String("open")) {
        openScenario(argc, argv);
    } else if (scenario == QLatin1String("rotate24")) {
        rotateScenario(argc, argv, QStringLiteral("24"));
    } else if (scenario == QLatin1String("rotate12")) {
        rotateScenario(argc, argv, QStringLiteral("12"));
    } else if (scenario == QLatin1String("crop")) {
        cropScenario(argc, argv);
    } else if (scenario == QLatin1String("floor-open")) {
        floorScenario(argc, argv, QStringLiteral("24"), {});
    } else if (scenario == QLatin1String("floor-rotate24")) {
        floorScenario(argc, argv, QStringLiteral("24"), quarterTurn);
    } else if (scenario == QLatin1String("floor-rotate12")) {
        floorScenario(argc, argv, QStringLiteral("12"), quarterTurn);
    } else if (scenario == QLatin1String("floor-crop")) {
        floorScenario(argc, argv, QStringLiteral("24"), middleCut);
    }
    return 1;
}

struct Series {
    std::vector<double> ms;
    std::vector<double> longest;
    std::vector<double> floor;
};

}  // namespace

int main(int argc, char** argv) {
    if (const QString scenario = childScenario(argc, argv); !scenario.isEmpty()) {
        return runChild(argc, argv, scenario);
    }
    QCoreApplication app(argc, argv);
    QTemporaryDir scratch;
    qputenv(photosVariable, scratch.path().toLocal8Bit());
    writePhoto(photoPath(QStringLiteral("24")), QSize(6000, 4000));
    writePhoto(photoPath(QStringLiteral("12")), QSize(4000, 3000));
    const QString shop = QDir(scratch.path()).filePath(QStringLiteral("shop.sqlite"));
    writeShopFile(shop, 10, 10);
    ChildRuns children(shop, scratch.path());

    const QStringList kinds{QStringLiteral("open"), QStringLiteral("rotate24"), QStringLiteral("crop"),
                            QStringLiteral("rotate12")};
    std::map<QString, Series> series;
    for (int round = 0; round < rounds; ++round) {
        for (const QString& kind : kinds) {
            const Figures run = children.run(kind);
            series[kind].ms.push_back(run.at(QStringLiteral("ms")));
            series[kind].longest.push_back(run.at(QStringLiteral("longest")));
            series[kind].floor.push_back(children.run(QStringLiteral("floor-") + kind).at(QStringLiteral("ms")));
        }
    }

    std::printf("photos of 6000 x 4000 (24 MP) and 4000 x 3000 (12 MP); %d rounds (least / median / most); "
                "floors: QImage load (open), transform + save of the loaded picture (edits)\n",
                rounds);
    const struct {
        const char* kind;
        const char* what;
    } lines[] = {{"open", "open the editor on a 24 MP photo"},
                 {"rotate24", "rotate a 24 MP photo"},
                 {"crop", "crop a 24 MP photo (crop page + apply)"},
                 {"rotate12", "rotate a 12 MP photo"}};
    bool met = true;
    for (const auto& line : lines) {
        const Series& measured = series.at(QString::fromLatin1(line.kind));
        met = reportAgainstFloor(QString::fromLatin1(line.what), measured.ms, measured.floor, floorRatioTarget) && met;
        met = reportAgainstLimit(QStringLiteral("  its longest event"), measured.longest, longestEventLimitMs, "ms") &&
              met;
    }
    return met ? 0 : 1;
}
