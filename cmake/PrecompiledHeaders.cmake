# Headers that most sources include, precompiled once and shared: one for the layers without
# widgets, one for the others, one for the test programs. Each is made by one target and reused by
# the rest with REUSE_FROM, which needs the same compile flags, so the owners are targets whose
# flags the reusers share (a precompiled header takes as long to make as a dozen sources).
set(tavrosel_core_pch
  <QByteArray> <QDateTime> <QHash> <QList> <QObject> <QString> <QStringList> <QVariant> <QCoroTask>
  <algorithm> <cstdint> <functional> <memory> <optional> <utility> <vector>)
set(tavrosel_widgets_pch ${tavrosel_core_pch}
  <QColor> <QDialog> <QFont> <QHBoxLayout> <QLabel> <QLineEdit> <QPainter> <QPointer> <QPushButton>
  <QToolButton> <QVBoxLayout> <QWidget>)
set(tavrosel_test_pch ${tavrosel_widgets_pch} <QTest> <gtest/gtest.h>)

# Gives target the precompiled header named kind (core, widgets or test): made by owner, or by
# target itself when it is the owner.
function(tavrosel_precompile target kind owner)
  if(target STREQUAL owner)
    target_precompile_headers(${target} PRIVATE ${tavrosel_${kind}_pch})
  else()
    target_precompile_headers(${target} REUSE_FROM ${owner})
  endif()
endfunction()
