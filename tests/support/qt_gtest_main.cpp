// main() for the GoogleTest programs that need a Qt application. They run on the offscreen
// platform unless told otherwise, so that no test touches a desktop (or its clipboard) and test
// discovery needs no display. --scale-factor=F runs the windows at that scale, as a user's
// QT_SCALE_FACTOR would.
#include <gtest/gtest.h>

#include <QApplication>
#include <string_view>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    constexpr std::string_view kScale = "--scale-factor=";
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.starts_with(kScale)) qputenv("QT_SCALE_FACTOR", arg.substr(kScale.size()).data());
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
