#pragma once

#include <QDate>
#include <QString>

// How far away a due day is, in calendar days from today: "due today", "due in 3 days", "overdue by
// 1 day" (Malay "siap / fitting hari ini", "siap / fitting dalam 3 hari", "lewat 1 hari"). A finished
// order due in the past is described by its status label instead.
QString describeDueDate(bool malay, const QDate& dueDay, const QString& status, const QDate& today);
