# Precompiled headers: the Qt, standard and GoogleTest headers most of our
# files include, parsed once per target instead of once per file. Every
# source still includes what it uses; clang-tidy, which reads the compile
# commands without them, holds the tree to that.
option(BRICKYARD_PRECOMPILED_HEADERS "Precompile the common Qt headers of each target" ON)

set(BRICKYARD_PCH_CORE
    <algorithm> <array> <cstdint> <optional> <span> <vector>
    <QByteArray> <QCoreApplication> <QDir> <QFile> <QFileInfo> <QImage> <QList> <QObject>
    <QString> <QStringList> <QUndoCommand>)
set(BRICKYARD_PCH_WIDGETS ${BRICKYARD_PCH_CORE}
    <QAction> <QComboBox> <QGridLayout> <QHBoxLayout> <QKeyEvent> <QLabel> <QLineEdit>
    <QListWidget> <QPainter> <QPushButton> <QUndoStack> <QVBoxLayout> <QWidget>)

# brickyard_precompile(TARGET core|widgets [gtest] [qtest])
function(brickyard_precompile target kind)
    if(NOT BRICKYARD_PRECOMPILED_HEADERS)
        return()
    endif()
    if(kind STREQUAL "widgets")
        set(headers ${BRICKYARD_PCH_WIDGETS})
    else()
        set(headers ${BRICKYARD_PCH_CORE})
    endif()
    if("gtest" IN_LIST ARGN)
        list(APPEND headers <gtest/gtest.h>)
    endif()
    if("qtest" IN_LIST ARGN)
        list(APPEND headers <QTest>)
    endif()
    target_precompile_headers(${target} PRIVATE ${headers})
endfunction()
