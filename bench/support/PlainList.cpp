/*
 * Runs the caller's query once into a stored list of names and closes the database before building
 * the view; filtering then works on that list in memory alone.
 */
#include "support/PlainList.h"

#include <QListView>
#include <QStringListModel>
#include <QVBoxLayout>

#include <sqlite3.h>

PlainList::PlainList(const QString& path, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        names_ << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);

    shown_ = new QStringListModel(names_, this);
    auto* view = new QListView(this);
    view->setUniformItemSizes(true);
    view->setModel(shown_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view);
    resize(1200, 800);
}

void PlainList::filter(const QString& text) {
    // Matching starts from the full names_ each time, so shortening the search brings names back.
    shown_->setStringList(text.isEmpty() ? names_ : names_.filter(text, Qt::CaseInsensitive));
}
