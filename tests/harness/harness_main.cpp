// The main() of every in-process window test: a temporary folder of the process's own (its
// TMPDIR and runtime folder), the offscreen platform, one QApplication, the test doubles
// installed and the paint record kept for the whole run, then GoogleTest, with the layer's
// global state reset before each test.

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/doubles/process_temporary_folder.h"
#include "tests/harness/window_harness.h"
#include "platform/core/system_services.h"
#include "platform/ui/window/internal/instrumentation.h"

namespace {

class LayerReset final : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { ResetLayerForNextTest(); }
};

}

int main(int argc, char** argv)
{
    const ProcessTemporaryFolder temporary;
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    ScopedPaintRecording recording;
    ScopedServices doubles({.Screen = &TestScreen(), .Beep = &TestBeeper(), .MessageBoxes = &TestMessageBoxes()});
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new LayerReset); // owned by GoogleTest
    return RUN_ALL_TESTS();
}
