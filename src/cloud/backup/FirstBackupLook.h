#pragma once

class ProviderScope;
class QWidget;

// While the screen lives: whenever the account is linked, nothing is known of the backups yet (none
// listed, nothing running, no error, no listing tried) and no sign-in waits in the browser, lists
// them once after the current event. A refused access sets an error and a granted one marks the
// attempt, so it never repeats.
void lookForBackupsWhenLinked(ProviderScope& scope, QWidget* screen);
