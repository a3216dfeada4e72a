// The program's start as main() makes it, in a process of its own (the application object is made
// by the test): the font system set up on a thread of its own while the application connects to
// the display, then the window, then what waits for its first frame. Run under ThreadSanitizer as
// well.
#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QTest>

#include "fake_clipboard.h"
#include "form_main.h"
#include "private_runtime_dir.h"
#include "recording_dialogs.h"
#include "startup.h"

namespace quorvel {
namespace {

TEST(StartUp, TheWindowComesFirstThenItsIconAndTheRestOfItsStartUp) {
    int argc = 1;
    char name[] = "startup_tests";
    char* argv[] = {name, nullptr};
    FontSetUpMeanwhile fonts;
    QApplication app(argc, argv);
    SetUpApplication();
    fonts.Wait();
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("quorvel"));

    fakes::RecordingDialogs dialogs;
    fakes::FakeClipboard clipboard;
    TfrmAnagram window(Platform{dialogs, ProgramResources(), clipboard});
    SetIconAfterFirstPaint(&window);
    window.show();
    EXPECT_TRUE(QApplication::windowIcon().isNull());  // not before the window is on screen
    EXPECT_TRUE(window.minimumSize().isEmpty());

    ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::windowIcon().isNull(); }));
    const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
    for (const int side : {16, 32, 256})
        EXPECT_TRUE(sizes.contains(QSize(side, side))) << side;
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.minimumSize().isEmpty(); }));
    EXPECT_TRUE(dialogs.errors.isEmpty());
}

}  // namespace
}  // namespace quorvel

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const quorvel::support::PrivateRuntimeDir runtimeDir;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
