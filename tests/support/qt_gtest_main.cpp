// main() for the GoogleTest programs that need a Qt application. They run on the offscreen
// platform unless told otherwise, so that no test touches a desktop (or its clipboard) and test
// discovery needs no display, and with a runtime directory of their own where the session gives
// none. --scale-factor=F runs the windows at that scale, as a user's QT_SCALE_FACTOR would. Numbers
// read as in English (61,507), whatever the machine's locale.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QString>
#include <cstdio>
#include <string_view>

#include "private_runtime_dir.h"

namespace {

// The offscreen platform cannot raise a window or grab the keyboard, and says so whenever a menu
// opens, which the tests do on purpose; those notes are dropped, every other message is written
// as Qt writes it.
void WriteMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support"))) return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    constexpr std::string_view kScale = "--scale-factor=";
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.starts_with(kScale)) qputenv("QT_SCALE_FACTOR", arg.substr(kScale.size()).data());
    }
    const quorvel::support::PrivateRuntimeDir runtimeDir;
    qInstallMessageHandler(WriteMessage);
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
