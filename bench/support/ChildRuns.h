#pragma once

#include <QString>

#include <map>

// Figures a measuring child said, by name.
using Figures = std::map<QString, double>;

// Measures in fresh processes: this program started again as `program --child SCENARIO`, each time on
// a new copy of the shop's database in a home folder of its own, offscreen and with QT_NO_GLIB=1. So
// every run starts cold, as a user's first open after starting the program does, and has its own peak
// memory. A child that fails stops the benchmark with what it wrote.
class ChildRuns {
public:
    // shopFile: the database every child gets a copy of; scratch: a folder for the homes.
    ChildRuns(QString shopFile, QString scratch);

    Figures run(const QString& scenario);

private:
    QString shopFile_;
    QString scratch_;
    int started_ = 0;
};

// In a child: the scenario it was started for, or empty in the parent.
QString childScenario(int argc, char** argv);
// In a child: where its copy of the shop's database is (where the program looks for it).
QString childDatabasePath();
// In a child: says a figure to the parent.
void sayFigure(const char* name, double value);
// In a child: ends at once once its figures are said; tearing the window down is nobody's wait.
[[noreturn]] void endChild();

// The machine's load average over the last minute: other work on it slows every figure.
QString machineLoad();
