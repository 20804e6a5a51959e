#pragma once

#include <QByteArray>
#include <QRect>

namespace brickyard::fixtures {

// The offscreen platform's screens in the widget tests: a large one, where
// the window opens and shows its views whole at every zoom, and a small one
// to its right.
inline constexpr QRect kLargeScreen(0, 0, 2560, 1800);
inline constexpr QRect kSmallScreen(2560, 0, 1024, 700);

inline QByteArray OffscreenScreensJson() {
    const auto screen = [](const char* name, QRect at) {
        return QByteArray(R"({"name": ")") + name + R"(", "x": )" + QByteArray::number(at.x()) +
               R"(, "y": )" + QByteArray::number(at.y()) + R"(, "width": )" +
               QByteArray::number(at.width()) + R"(, "height": )" +
               QByteArray::number(at.height()) + "}";
    };
    return R"({"screens": [)" + screen("Large", kLargeScreen) + ", " +
           screen("Small", kSmallScreen) + "]}";
}

} // namespace brickyard::fixtures
