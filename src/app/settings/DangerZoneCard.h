#pragma once

#include <QFrame>

class ProviderScope;

// The irreversible actions, on a card tinted with the error colour. Its buttons stay enabled while
// an action runs, except that the Drive backups are not deleted while any backup operation or a
// restore runs.
class DangerZoneCard : public QFrame {
    Q_OBJECT
public:
    DangerZoneCard(ProviderScope& scope, QWidget* parent);
};
