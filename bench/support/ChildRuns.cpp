/*
 * Runs one measurement in a process of its own and brings its figures back. The parent copies the
 * shop's database into a new home folder, points the child's environment there, waits for it to
 * end and reads name=value lines from its standard output. The child finds its scenario in its
 * arguments, says its figures and ends. Both sides work out the database's path below the home
 * folder with the same function, so the copy lies where the child looks.
 */
#include "support/ChildRuns.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <cstdio>
#include <cstdlib>

namespace {

QString databaseIn(const QString& home) {
    return home + QStringLiteral("/Documents/seamdesk.sqlite");
}

// Qt wants a private runtime folder.
QString makeRuntimeFolder(const QString& home) {
    const QString folder = home + QStringLiteral("/runtime");
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return folder;
}

Figures figuresIn(const QByteArray& output) {
    Figures figures;
    for (const QByteArray& line : output.split('\n')) {
        // A line without an equals sign, or with nothing before it, is passed over.
        // "new-commit=3.250" gives 3.25 under "new-commit"; a name said twice keeps its last
        // value.
        const qsizetype equals = line.indexOf('=');
        if (equals > 0) {
            figures[QString::fromLatin1(line.left(equals))] = line.mid(equals + 1).toDouble();
        }
    }
    return figures;
}

}  // namespace

ChildRuns::ChildRuns(QString shopFile, QString scratch) : shopFile_(std::move(shopFile)), scratch_(std::move(scratch)) {}

Figures ChildRuns::run(const QString& scenario) {
    // Counted up on every run, so no two children of this object share a home: home1, home2 and so
    // on.
    const QString home = scratch_ + QStringLiteral("/home%1").arg(++started_);
    QDir().mkpath(home + QStringLiteral("/Documents"));
    if (!QFile::copy(shopFile_, databaseIn(home))) {
        qFatal("Could not copy the shop's database.");
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Left set, these would win over HOME and lead the child to the real user's folders.
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
        environment.remove(QString::fromLatin1(name));
    }
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), makeRuntimeFolder(home));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_NO_GLIB"), QStringLiteral("1"));
    QProcess child;
    child.setProcessEnvironment(environment);
    // Qt's warnings would break up the table; they are shown when a child fails.
    child.setStandardErrorFile(home + QStringLiteral("/child.log"));
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), scenario});
    child.waitForFinished(-1);
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        QFile log(home + QStringLiteral("/child.log"));
        log.open(QIODevice::ReadOnly);
        qFatal("The child measuring \"%s\" failed:\n%s", qPrintable(scenario), log.readAll().constData());
    }
    const Figures figures = figuresIn(child.readAllStandardOutput());
    // Reached only after a good run; it keeps the database copies from piling up on the disk.
    QDir(home).removeRecursively();
    return figures;
}

QString childScenario(int argc, char** argv) {
    return argc >= 3 && qstrcmp(argv[1], "--child") == 0 ? QString::fromLatin1(argv[2]) : QString();
}

QString childDatabasePath() {
    return databaseIn(qEnvironmentVariable("HOME"));
}

void sayFigure(const char* name, double value) {
    std::printf("%s=%.3f\n", name, value);
}

void endChild() {
    // _Exit flushes no streams, and output to a pipe is held in a buffer, so without this the
    // figures would be lost.
    std::fflush(stdout);
    std::_Exit(0);
}

QString machineLoad() {
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll().split(' ').value(0)) : QString();
}
