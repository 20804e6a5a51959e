#include <functional>

#include <QDialog>
#include <QMainWindow>

#include <gtest/gtest.h>

#include "QtPrinters.h"

#include "app/controls/ThemeOwnerGuard.h"
#include "core/Error.h"

using brickyard::ThemeOwnerGuard;

namespace {

const QString notAForm = QStringLiteral("Control parent must be a form!");
const QString onlyOne = QStringLiteral("Only one instance of TWinXPTheme allowed on form");

// The message of the error that creating the component throws, or nothing.
QString failureOf(QObject* owner) {
    try {
        new ThemeOwnerGuard(owner);
    } catch (const brickyard::Error& error) {
        return error.message();
    }
    return {};
}

qsizetype themesOf(const QObject& owner) {
    return owner.findChildren<ThemeOwnerGuard*>(Qt::FindDirectChildrenOnly).size();
}

TEST(ThemeOwnerGuardTest, OneOnAWindow) {
    QMainWindow window;
    EXPECT_EQ(failureOf(&window), QString());
    EXPECT_EQ(themesOf(window), 1);

    EXPECT_EQ(failureOf(&window), onlyOne);
    EXPECT_EQ(themesOf(window), 1);
}

TEST(ThemeOwnerGuardTest, TwoWindowsEachOwnOne) {
    QMainWindow main;
    QDialog dialog;
    EXPECT_EQ(failureOf(&main), QString());
    EXPECT_EQ(failureOf(&dialog), QString());
    EXPECT_EQ(themesOf(main), 1);
    EXPECT_EQ(themesOf(dialog), 1);
}

TEST(ThemeOwnerGuardTest, OwnerMustBeAWindow) {
    QMainWindow window;
    auto* panel = new QWidget(&window);
    QObject plain;
    const struct {
        const char* name;
        QObject* owner;
    } cases[] = {
        {"NoOwner", nullptr},
        {"ChildWidget", panel},
        {"NotAWidget", &plain},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(failureOf(row.owner), notAForm);
        if (row.owner != nullptr) {
            EXPECT_TRUE(row.owner->children().isEmpty());
        }
    }
}

} // namespace
