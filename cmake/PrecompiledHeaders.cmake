# Headers that most sources include, precompiled once per target: for the layers without widgets,
# for the others, and for the test programs. (Sharing one precompiled header between targets with
# REUSE_FROM fails to generate with CMake 3.25 here, so each target makes its own.)
set(tavrosel_core_pch
  <QByteArray> <QDateTime> <QHash> <QList> <QObject> <QString> <QStringList> <QVariant> <QCoroTask>
  <algorithm> <cstdint> <functional> <memory> <optional> <utility> <vector>)
set(tavrosel_widgets_pch ${tavrosel_core_pch}
  <QColor> <QDialog> <QFont> <QHBoxLayout> <QLabel> <QLineEdit> <QPainter> <QPointer> <QPushButton>
  <QToolButton> <QVBoxLayout> <QWidget>)
set(tavrosel_test_pch ${tavrosel_widgets_pch} <QTest> <gtest/gtest.h>)

