// The level view as assistive technology sees it: a table of the phase's
// rows and columns whose cells name their block, the keyboard's cursor cell
// focused, and what a screen reader hears as the cursor moves and its cell
// changes.

// The recording bridge below is compiled into this program as a static
// plugin.
#define QT_STATICPLUGIN

#include <vector>

#include <QAccessible>
#include <QAccessibleBridge>
#include <QTest>
#include <QUndoStack>
#include <QtPlugin>

#include "EditorFixture.h"
#include "QtPrinters.h"
#include "app/views/LevelView.h"

namespace brickyard::fixtures {
namespace {

// What the accessibility layer was told about the level view.
struct Heard {
    QAccessible::Event type;
    // The cell's name, for events about a cell.
    QString cellName;
    // For table changes: the cells changed, (column, row).
    QRect cells;
};

std::vector<Heard>* heardEvents = nullptr;
QObject* heardFrom = nullptr;

void RecordEvent(QAccessibleEvent* event) {
    if (heardEvents == nullptr || event->object() != heardFrom) {
        return;
    }
    Heard heard{event->type(), {}, {}};
    if (event->child() >= 0) {
        if (QAccessibleInterface* cell = event->accessibleInterface()) {
            heard.cellName = cell->text(QAccessible::Name);
        }
    }
    if (event->type() == QAccessible::TableModelChanged) {
        const auto* change = static_cast<QAccessibleTableModelChangeEvent*>(event);
        heard.cells = QRect(QPoint(change->firstColumn(), change->firstRow()),
                            QPoint(change->lastColumn(), change->lastRow()));
    }
    heardEvents->push_back(heard);
}

// Qt hands every accessibility event to the bridges its plugins make, as it
// hands them to the desktop's (AT-SPI on Linux); this one records them. Qt's
// update handler would serve only while a desktop bridge is active, which
// the offscreen platform never is.
class RecordingBridge final : public QAccessibleBridge {
public:
    void setRootObject(QAccessibleInterface*) override {}
    void notifyAccessibilityUpdate(QAccessibleEvent* event) override { RecordEvent(event); }
};

// Qt keeps the bridge it is given to the end and may not delete it; held
// here too, it never counts as leaked.
QAccessibleBridge* madeBridge = nullptr;

class RecordingBridgePlugin : public QAccessibleBridgePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QAccessibleBridgeFactoryInterface_iid FILE "RecordingBridge.json")
public:
    QAccessibleBridge* create(const QString&) override {
        madeBridge = new RecordingBridge;
        return madeBridge;
    }
};

class LevelViewAccessibilityTest : public EditorFixture {
protected:
    LevelViewAccessibilityTest() {
        rom.layout().BlockTable[5].Name = QStringLiteral("Ladder");
        rom.layout().BlockTable[12].Name = QStringLiteral("Gotcha wrench");
        programDir.writeText(QStringLiteral("Data/WreckingCrewJUE.ini"), rom.descriptionText());
        openRom(writeRom(rom));
        EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
        heardFrom = &view();
        heardEvents = &heard_;
    }
    ~LevelViewAccessibilityTest() override {
        heardEvents = nullptr;
        heardFrom = nullptr;
    }

    LevelView& view() { return *child<LevelView>("imgLevel"); }
    QAccessibleInterface* table() { return QAccessible::queryAccessibleInterface(&view()); }
    QAccessibleInterface* cellAt(int row, int column) {
        QAccessibleTableInterface* grid = table()->tableInterface();
        return grid ? grid->cellAt(row, column) : nullptr;
    }
    QString nameAt(int row, int column) {
        QAccessibleInterface* cell = cellAt(row, column);
        return cell ? cell->text(QAccessible::Name) : QString();
    }
    // The cells the table says are focused, as "row,column".
    QStringList focusedCells() {
        QStringList focused;
        for (int row = 0; row < kGridRows; ++row) {
            for (int column = 0; column < kGridColumns; ++column) {
                const QAccessibleInterface* cell = cellAt(row, column);
                if (cell && cell->state().focused) {
                    focused.append(QStringLiteral("%1,%2").arg(row).arg(column));
                }
            }
        }
        return focused;
    }
    // A right click picks a block and leaves the phase as it is; it puts the
    // cursor on the cell and gives the view the focus.
    void rightClick(int row, int column) {
        QTest::mouseClick(&view(), Qt::RightButton, {}, cellCentre(row, column));
    }
    // The events of one type heard since heard_ was last cleared, oldest
    // first.
    std::vector<Heard> take(QAccessible::Event type) {
        std::vector<Heard> taken;
        for (const Heard& heard : heard_) {
            if (heard.type == type) {
                taken.push_back(heard);
            }
        }
        return taken;
    }
    // The names of the cells in those events.
    QStringList namesHeard(QAccessible::Event type) {
        QStringList names;
        for (const Heard& heard : take(type)) {
            names.append(heard.cellName);
        }
        return names;
    }

    std::vector<Heard> heard_;
};

TEST_F(LevelViewAccessibilityTest, IsATableOfThePhasesCellsNamedAsTheStatusBarNamesThem) {
    document().paintCells({QPoint(0, 0)}, 5);
    document().paintCells({QPoint(11, 7)}, 12);
    document().paintCells({QPoint(4, 2)}, 3);
    QAccessibleInterface* level = table();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->role(), QAccessible::Table);
    EXPECT_EQ(level->text(QAccessible::Name), QStringLiteral("Level"));
    QAccessibleTableInterface* grid = level->tableInterface();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->rowCount(), 8);
    EXPECT_EQ(grid->columnCount(), 12);
    EXPECT_EQ(level->childCount(), 96);

    const struct {
        const char* what;
        int row;
        int column;
        const char* name;
    } cases[] = {
        {"first cell, named block", 0, 0, "Row 1, Column 1: block type 5 (Ladder)"},
        {"last cell, named block", 7, 11, "Row 8, Column 12: block type 12 (Gotcha wrench)"},
        {"unnamed block", 2, 4, "Row 3, Column 5: block type 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QAccessibleInterface* cell = grid->cellAt(c.row, c.column);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->role(), QAccessible::Cell);
        EXPECT_EQ(cell->text(QAccessible::Name), QString::fromUtf8(c.name));
        QAccessibleTableCellInterface* place = cell->tableCellInterface();
        ASSERT_NE(place, nullptr);
        EXPECT_EQ(place->rowIndex(), c.row);
        EXPECT_EQ(place->columnIndex(), c.column);
        EXPECT_EQ(place->table(), level);
        EXPECT_EQ(cell->parent(), level);
        EXPECT_EQ(level->child(level->indexOfChild(cell)), cell) << "one interface per cell";
        EXPECT_EQ(grid->cellAt(c.row, c.column), cell);
        // Where the cell shows on screen, and back.
        const QPoint centre = view().mapToGlobal(cellCentre(c.row, c.column));
        EXPECT_TRUE(cell->rect().contains(centre));
        EXPECT_EQ(level->childAt(centre.x(), centre.y()), cell);
    }
    EXPECT_EQ(grid->cellAt(8, 0), nullptr);
    EXPECT_EQ(grid->cellAt(0, 12), nullptr);
    EXPECT_EQ(grid->cellAt(-1, 0), nullptr);

    // Closed, the cells name nothing.
    prompts.saveAnswers = {Prompts::Answer::No};
    trigger("actCloseROM");
    ASSERT_FALSE(document().isOpen());
    EXPECT_EQ(nameAt(0, 0), QString());
}

TEST_F(LevelViewAccessibilityTest, TheCursorsCellIsFocusedAndHeardOnEveryMove) {
    rightClick(2, 2);
    ASSERT_EQ(QApplication::focusWidget(), &view());
    EXPECT_EQ(focusedCells(), QStringList{QStringLiteral("2,2")});
    EXPECT_EQ(table()->focusChild(), cellAt(2, 2));
    heard_.clear();

    const struct {
        const char* what;
        int key;
        Qt::KeyboardModifiers modifiers;
        int row;
        int column;
    } steps[] = {
        {"right", Qt::Key_Right, Qt::NoModifier, 2, 3},
        {"down", Qt::Key_Down, Qt::NoModifier, 3, 3},
        {"left", Qt::Key_Left, Qt::NoModifier, 3, 2},
        {"up", Qt::Key_Up, Qt::NoModifier, 2, 2},
        {"up again", Qt::Key_Up, Qt::NoModifier, 1, 2},
        {"extending the selection", Qt::Key_Right, Qt::ShiftModifier, 1, 3},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        tapKey(step.key, step.modifiers);
        const QString name = nameAt(step.row, step.column);
        EXPECT_TRUE(name.startsWith(QStringLiteral("Row %1, Column %2: block type ")
                                        .arg(step.row + 1)
                                        .arg(step.column + 1)))
            << name.toStdString();
        EXPECT_EQ(focusedCells(),
                  QStringList{QStringLiteral("%1,%2").arg(step.row).arg(step.column)});
        EXPECT_EQ(table()->focusChild(), cellAt(step.row, step.column));
        EXPECT_EQ(namesHeard(QAccessible::Focus), QStringList{name});
        heard_.clear();
    }
    ASSERT_NE(table()->tableInterface(), nullptr);
    EXPECT_TRUE(cellAt(1, 2)->tableCellInterface()->isSelected());
    EXPECT_TRUE(cellAt(1, 3)->state().selected);
    EXPECT_FALSE(cellAt(2, 2)->state().selected);
    EXPECT_EQ(table()->tableInterface()->selectedCellCount(), 2);

    // At the grid's edge the cursor stays, and nothing is said again.
    for (int i = 0; i < kGridColumns; ++i) {
        tapKey(Qt::Key_Right);
    }
    heard_.clear();
    tapKey(Qt::Key_Right);
    EXPECT_TRUE(take(QAccessible::Focus).empty());

    // The focus going elsewhere and coming back lands on the cursor's cell,
    // after the view itself was announced.
    pickerView().setFocus(Qt::OtherFocusReason);
    ASSERT_NE(QApplication::focusWidget(), &view());
    EXPECT_TRUE(focusedCells().isEmpty());
    EXPECT_EQ(table()->focusChild(), nullptr);
    heard_.clear();
    view().setFocus(Qt::TabFocusReason);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(focusedCells(), QStringList{QStringLiteral("1,11")});
    const std::vector<Heard> focus = take(QAccessible::Focus);
    ASSERT_FALSE(focus.empty());
    EXPECT_EQ(focus.back().cellName, nameAt(1, 11));
}

TEST_F(LevelViewAccessibilityTest, TheCursorsCellIsHeardAgainWhenItsBlockChanges) {
    rightClick(3, 4);
    // The block type by its key: a click on the picker would take the focus.
    tapKey(Qt::Key_C);
    ASSERT_EQ(window().selectedBlock(), 12);
    tapKey(Qt::Key_Right);
    ASSERT_EQ(view().cursorCell(), QPoint(5, 3));
    heard_.clear();

    // Space paints the cursor's cell; undo and redo change it again.
    const QString before = nameAt(3, 5);
    const QString painted = QStringLiteral("Row 4, Column 6: block type 12 (Gotcha wrench)");
    ASSERT_NE(before, painted);
    const struct {
        const char* what;
        const char* action;
        QString name;
    } changes[] = {
        {"painted with the space bar", nullptr, painted},
        {"undone", "actUndo", before},
        {"redone", "actRedo", painted},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.what);
        if (change.action == nullptr) {
            tapKey(Qt::Key_Space);
        } else {
            trigger(change.action);
        }
        EXPECT_EQ(nameAt(3, 5), change.name);
        EXPECT_EQ(namesHeard(QAccessible::NameChanged), QStringList{change.name});
        const std::vector<Heard> model = take(QAccessible::TableModelChanged);
        ASSERT_EQ(model.size(), 1U);
        EXPECT_EQ(model.front().cells, QRect(5, 3, 1, 1));
        heard_.clear();
    }

    // A change elsewhere changes the table, not what the cursor is on.
    document().paintCells({QPoint(0, 0), QPoint(2, 6)}, 5);
    EXPECT_EQ(nameAt(6, 2), QStringLiteral("Row 7, Column 3: block type 5 (Ladder)"));
    EXPECT_TRUE(take(QAccessible::NameChanged).empty());
    const std::vector<Heard> model = take(QAccessible::TableModelChanged);
    ASSERT_EQ(model.size(), 1U);
    EXPECT_EQ(model.front().cells, QRect(0, 0, 3, 7));

    // Another phase changes every cell, the cursor's among them.
    heard_.clear();
    document().jumpTo(1);
    EXPECT_EQ(namesHeard(QAccessible::NameChanged), QStringList{nameAt(3, 5)});
}

} // namespace
} // namespace brickyard::fixtures

Q_IMPORT_PLUGIN(RecordingBridgePlugin)

#include "LevelViewAccessibilityTest.moc"
