/*
 * Sends the help engine the WinHelp requests a program would make and reads the outcome back from
 * the real viewer window: its page, title, history, buttons, keys and accessible texts. The path
 * source given to the fixture decides which directory the help file is read from. The plain
 * fixture uses the build directory, which must hold the program's own help file, while the two
 * derived fixtures use temporary directories that their tests fill with broken or huge files. The
 * viewer outlives a single request, so the order of requests within a test matters until Quit
 * closes it.
 */
#include "platform/ui/services/internal/help_engine.h"
#include "platform/ui/services/internal/help_viewer.h"
#include "platform/ui/services/internal/help_viewer_page.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QAccessible>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QWidget>
#include <QWindow>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include "tests/doubles/hostile_help_files.h"

namespace {

// The number itself has no meaning: the fixture's resolver maps it to Owner and every other handle
// to no window.
constexpr HWND OwnerHandle = 7;

// Places the program in a directory of the test's choosing. The executable need not exist, since
// the help file's path is worked out from its name alone.
class FakePaths final : public PathSource {
public:
    explicit FakePaths(std::filesystem::path programDirectory)
        : ProgramDirectory(std::move(programDirectory))
    {
    }
    std::string ExecutablePath() const override { return (ProgramDirectory / "meridex").string(); }
    std::string ConfigDirectory() const override { return (ProgramDirectory / "config").string(); }

    std::filesystem::path ProgramDirectory;
};

// A directory that lasts as long as the object. The random number in its name keeps test processes
// running at the same time out of each other's files.
class TemporaryDirectory {
public:
    TemporaryDirectory()
        : Path(std::filesystem::temp_directory_path() / ("meridex-viewer-" + std::to_string(std::random_device()())))
    {
        std::filesystem::create_directories(Path);
    }
    ~TemporaryDirectory() { std::filesystem::remove_all(Path); }

    // Replaces what the file held. Binary mode writes the bytes unchanged, which the tests at the
    // size limit rely on. An existing link or pipe of that name would be opened as it is, so it
    // has to be removed first.
    void Write(std::string_view name, std::string_view text) const { std::ofstream(Path / name, std::ios::binary) << text; }

    std::filesystem::path Path;
};

std::filesystem::path BuildDirectory()
{
    // Without the variable the tests must be started in the directory that holds the help file.
    const char* directory = std::getenv("MERIDEX_BUILD_DIR");
    return directory ? directory : ".";
}

// An owner window and an engine that resolves OwnerHandle to it, with the program's directory
// wherever the test says.
class HelpEngineTest : public ::testing::Test {
protected:
    explicit HelpEngineTest(std::filesystem::path programDirectory = BuildDirectory())
        : Paths(std::move(programDirectory))
        , Guard({ .Paths = &Paths })
        , Engine([this](HWND handle) { return handle == OwnerHandle ? &Owner : nullptr; })
    {
        // Showing the owner gives it a native window; before that its windowHandle() would be null
        // and there would be nothing to compare a viewer's transient parent with.
        Owner.show();
    }

    HelpViewer& Viewer()
    {
        // The engine has no viewer before the first request and after Quit. The helper returns a
        // reference, so it cannot use the ASSERT macros, which need a void function; the exception
        // fails the test instead.
        HelpViewer* viewer = Engine.ViewerFor(HelpFileName);
        if (!viewer)
            throw std::runtime_error("no help viewer is open");
        return *viewer;
    }

    // Finds a widget anywhere below the viewer, or null. Buttons are told apart by their full
    // text, the mnemonic's ampersand included, as in "&Back"; for another type the first one found
    // is taken. The choice is made at compile time because QTextBrowser has no text() to call.
    template <class Widget>
    Widget* Child(const QString& text = {})
    {
        for (Widget* widget : Viewer().findChildren<Widget*>())
            if constexpr (std::is_same_v<Widget, QPushButton>) {
                if (widget->text() == text)
                    return widget;
            } else {
                return widget;
            }
        return nullptr;
    }

    // The order of these members matters. Guard holds a pointer to Paths and the engine's resolver
    // hands out Owner, so each is declared after what it uses and, as members are destroyed in
    // reverse, goes before it.
    FakePaths Paths;
    ScopedServices Guard;
    QWidget Owner;
    ViewerHelpEngine Engine;
};

}

TEST_F(HelpEngineTest, ContentsAndContextsOpenInOneWindowOwnedByTheAskingWindow)
{
    ASSERT_TRUE(Engine.WinHelp(OwnerHandle, HelpFileName, HelpCommand::Contents, 0));
    HelpViewer* viewer = &Viewer();
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_TRUE(viewer->isWindow());
    EXPECT_EQ(viewer->windowTitle(), "Meridex Help Contents - Meridex Help");
    // The transient parent is what ties the help window to the window that asked, so that the
    // window system can keep it above that one.
    EXPECT_EQ(viewer->windowHandle()->transientParent(), Owner.windowHandle());
    EXPECT_EQ(viewer->CurrentTopicId(), "contents");
    EXPECT_TRUE(viewer->PageText().startsWith("Meridex Help Contents"));

    ASSERT_TRUE(Engine.WinHelp(OwnerHandle, HelpFileName, HelpCommand::Context, 101));
    EXPECT_EQ(&Viewer(), viewer) << "a second request reuses the open viewer";
    EXPECT_EQ(viewer->CurrentTopicId(), "configuration");
    EXPECT_TRUE(viewer->PageText().startsWith("The configuration dialog"));
    EXPECT_TRUE(viewer->PageText().contains("Local Half-Hour Time Zone (+.30)"));

    // An unknown context number still counts as success: the contents open with a note naming the
    // number, so the user is not left without a page.
    ASSERT_TRUE(Engine.WinHelp(OwnerHandle, HelpFileName, HelpCommand::Context, 9999));
    EXPECT_EQ(viewer->CurrentTopicId(), "contents");
    EXPECT_TRUE(viewer->PageText().contains("There is no help topic with context number 9999"));

    // A handle nobody knows leaves the viewer without a transient parent rather than with a stale one.
    ASSERT_TRUE(Engine.WinHelp(NoWindow, HelpFileName, HelpCommand::Contents, 0));
    EXPECT_EQ(viewer->windowHandle()->transientParent(), nullptr);
}

TEST_F(HelpEngineTest, FollowsLinksAndGoesBackAndForward)
{
    ASSERT_TRUE(Engine.WinHelp(OwnerHandle, HelpFileName, HelpCommand::Contents, 0));
    QTextBrowser* page = Child<QTextBrowser>();
    QPushButton* back = Child<QPushButton>("&Back");
    QPushButton* forward = Child<QPushButton>("&Forward");
    QPushButton* contents = Child<QPushButton>("&Contents");
    ASSERT_TRUE(page && back && forward && contents);
    EXPECT_FALSE(back->isEnabled());
    EXPECT_FALSE(forward->isEnabled());

    // Emitting the signal stands in for a click on a link, so the test does not depend on where
    // the page lays the link out.
    emit page->anchorClicked(HelpLinkUrl("summer-time"));
    EXPECT_EQ(Viewer().CurrentTopicId(), "summer-time");
    emit page->anchorClicked(HelpLinkUrl("configuration"));
    // Neither a web address nor an unknown topic may move the page or enter the history: the topic
    // stays, and the first Back below leads straight to summer-time.
    emit page->anchorClicked(QUrl("https://example.org/"));
    emit page->anchorClicked(HelpLinkUrl("no-such-topic"));
    EXPECT_EQ(Viewer().CurrentTopicId(), "configuration");

    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_EQ(Viewer().CurrentTopicId(), "summer-time");
    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_EQ(Viewer().CurrentTopicId(), "contents");
    EXPECT_FALSE(back->isEnabled());
    EXPECT_TRUE(forward->isEnabled());
    QTest::mouseClick(forward, Qt::LeftButton);
    EXPECT_EQ(Viewer().CurrentTopicId(), "summer-time");

    // A new topic opened halfway back drops the ones ahead of it.
    emit page->anchorClicked(HelpLinkUrl("modes"));
    // The history is now contents, summer-time, modes, with configuration dropped. The Contents
    // button adds an entry of its own instead of rewinding to the first, which is why Back from
    // there returns to modes.
    EXPECT_FALSE(forward->isEnabled());
    QTest::mouseClick(contents, Qt::LeftButton);
    EXPECT_EQ(Viewer().CurrentTopicId(), "contents");
    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_EQ(Viewer().CurrentTopicId(), "modes");
}

TEST_F(HelpEngineTest, TheTitleNamesTheTopicAndTheKeysGoBackForwardAndClose)
{
    ASSERT_TRUE(Engine.WinHelp(OwnerHandle, HelpFileName, HelpCommand::Context, 101));
    Viewer().activateWindow();
    // Shortcuts reach only the active window, and activation comes from the window system some
    // time after the request, so it has to be waited for before keys are sent.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Viewer()));
    QTextBrowser* page = Child<QTextBrowser>();
    ASSERT_NE(page, nullptr);
    page->setFocus();
    emit page->anchorClicked(HelpLinkUrl("summer-time"));
    struct Step {
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        const char* Topic;
        const char* Title;
    };
    // The history holds configuration and summer-time. Each key is pressed once more than there
    // are topics in its direction, and the extra press must leave both the topic and the title
    // alone.
    const Step steps[] = {
        {Qt::Key_Left, Qt::AltModifier, "configuration", "The configuration dialog - Meridex Help"},
        {Qt::Key_Left, Qt::AltModifier, "configuration", "The configuration dialog - Meridex Help"}, // nothing before
        {Qt::Key_Right, Qt::AltModifier, "summer-time", "Summer time - Meridex Help"},
        {Qt::Key_Right, Qt::AltModifier, "summer-time", "Summer time - Meridex Help"}, // nothing after
    };
    for (const Step& step : steps) {
        QTest::keyClick(page, step.Key, step.Modifiers);
        EXPECT_EQ(Viewer().CurrentTopicId(), step.Topic);
        EXPECT_EQ(Viewer().windowTitle().toStdString(), step.Title);
    }
    QTest::keyClick(page, Qt::Key_Escape);
    // Escape only hides the window. The engine still knows the viewer, or Viewer() would throw
    // here; Quit, by contrast, destroys it.
    EXPECT_FALSE(Viewer().isVisible()) << "Escape closes the help window";
    ASSERT_TRUE(Engine.WinHelp(OwnerHandle, HelpFileName, HelpCommand::Contents, 0));
    EXPECT_TRUE(Viewer().isVisible()) << "and the next request shows it again";
}

// The page is named by its topic, and Tab from link to link tells a reader the link's words.
TEST_F(HelpEngineTest, ThePageIsNamedByItsTopicAndTheFocusedLinkIsTold)
{
    ASSERT_TRUE(Engine.WinHelp(OwnerHandle, HelpFileName, HelpCommand::Context, 101));
    Viewer().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Viewer()));
    QTextBrowser* page = Child<QTextBrowser>();
    ASSERT_NE(page, nullptr);
    // The interface is asked for once and read again after the page has changed, so the name and
    // description must follow the page and not be fixed when it is created.
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(page);
    EXPECT_EQ(reader->text(QAccessible::Name).toStdString(), "The configuration dialog");
    page->setFocus();
    QTest::keyClick(page, Qt::Key_Tab); // to the page's first link
    const std::string told = reader->text(QAccessible::Description).toStdString();
    // Searching backwards from position 0 can only match at the start, which makes this a prefix
    // test. The prefix is 6 characters long, so a size above 6 means that words of the link follow
    // it.
    EXPECT_EQ(told.rfind("Link: ", 0), 0u) << told;
    EXPECT_GT(told.size(), 6u);
    emit page->anchorClicked(HelpLinkUrl("summer-time"));
    EXPECT_EQ(reader->text(QAccessible::Name).toStdString(), "Summer time");
    EXPECT_EQ(reader->text(QAccessible::Description).toStdString(), "") << "a new page has no link focused";
}

TEST_F(HelpEngineTest, QuitClosesTheViewerOfThatFile)
{
    EXPECT_TRUE(Engine.WinHelp(OwnerHandle, HelpFileName, HelpCommand::Quit, 0)) << "nothing open yet";
    ASSERT_TRUE(Engine.WinHelp(OwnerHandle, HelpFileName, HelpCommand::Context, 101));
    // QPointer turns null when its object is destroyed. The test runs no event loop between Quit
    // and the check, so a deletion merely put off until later would be noticed.
    const QPointer<HelpViewer> viewer = &Viewer();

    EXPECT_TRUE(Engine.WinHelp(OwnerHandle, HelpFileName, HelpCommand::Quit, 0));
    EXPECT_TRUE(viewer.isNull());
    EXPECT_EQ(Engine.ViewerFor(HelpFileName), nullptr);

    ASSERT_TRUE(Engine.WinHelp(OwnerHandle, HelpFileName, HelpCommand::Contents, 0));
    EXPECT_EQ(Viewer().CurrentTopicId(), "contents");
    EXPECT_FALSE(Viewer().CanGoBack()) << "a new viewer starts without history";
}

class BrokenHelpFileTest : public HelpEngineTest {
protected:
    BrokenHelpFileTest()
        : HelpEngineTest(Directory.Path)
    {
    }
    // The base class is given the path before any ordinary member of this class exists, so the
    // directory has to be static. It is shared by the tests of this fixture and removed when the
    // program ends.
    static inline TemporaryDirectory Directory;
};

TEST_F(BrokenHelpFileTest, TheViewerSaysWhyAndWinHelpReturnsFalse)
{
    // What is in the help file's place besides a file with Contents.
    enum class Other { Nothing, Pipe, EndlessDevice, HugeFile, OneByteTooMany };
    struct Case {
        std::optional<std::string_view> Contents; // none: Instead
        QString Message;
        Other Instead = Other::Nothing;
    };
    // The cases run against one viewer without Quit between them, so each message also shows that
    // a failed file is read anew on the next request. The damaged file's bad link stands on its
    // fourth line, after the header, title and topic lines, and the message must give that number.
    const Case cases[] = {
        { std::nullopt, "The help file MERDX21.HLP was not found in " + QString::fromStdString(Directory.Path.string()) + "." },
        { "", "is empty" },
        { "MERIDEX HELP 1\n@title Meridex Help\n@topic 1 contents C\nsee [[gone]]\n", "is damaged and cannot be shown (line 4: link to unknown topic" },
        // Neither may hold the window: a pipe nobody writes to, a device that never ends.
        { std::nullopt, "could not be read (" + QString::fromStdString((Directory.Path / HelpFileName).string()) + " is a device or a pipe, not a file)", Other::Pipe },
        { std::nullopt, "is a device or a pipe, not a file", Other::EndlessDevice },
        { std::nullopt, "was not read: it is larger than the 4 MiB (4194304 bytes) a help file may have.", Other::HugeFile },
        { std::nullopt, "was not read: it is larger than the 4 MiB (4194304 bytes) a help file may have.", Other::OneByteTooMany },
    };
    for (const Case& test : cases) {
        const std::filesystem::path file = Directory.Path / HelpFileName;
        // What the last case left must go first: a pipe would block the writer that opens it, a
        // link would pass the text on to the device, and mkfifo and create_symlink fail on a name
        // already taken. Removing the link leaves the device alone.
        std::filesystem::remove(file);
        if (test.Contents)
            Directory.Write(HelpFileName, *test.Contents);
        if (test.Instead == Other::Pipe) {
            ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
        }
        if (test.Instead == Other::EndlessDevice)
            std::filesystem::create_symlink("/dev/zero", file);
        // Growing the file adds zero bytes behind a valid first line, so it is the size that must
        // get it refused. The next case repeats this at the limit plus one byte, the smallest file
        // that is too large.
        if (test.Instead == Other::HugeFile) {
            Directory.Write(HelpFileName, "MERIDEX HELP 1\n");
            std::filesystem::resize_file(file, 64u << 20);
        }
        if (test.Instead == Other::OneByteTooMany) {
            Directory.Write(HelpFileName, "MERIDEX HELP 1\n");
            std::filesystem::resize_file(file, MaxHelpFileBytes + 1);
        }
        // WinHelp reports failure to its caller, yet the window is shown with the reason. No topic
        // is current then, and the Contents button is disabled as there are no contents to go to.
        EXPECT_FALSE(Engine.WinHelp(OwnerHandle, HelpFileName, HelpCommand::Context, 101)) << test.Message.toStdString();
        EXPECT_TRUE(Viewer().isVisible());
        EXPECT_TRUE(Viewer().PageText().startsWith("Help is not available")) << Viewer().PageText().toStdString();
        EXPECT_TRUE(Viewer().PageText().contains(test.Message)) << Viewer().PageText().toStdString();
        EXPECT_EQ(Viewer().CurrentTopicId(), "");
        EXPECT_FALSE(Child<QPushButton>("&Contents")->isEnabled());
    }

    // Once the file is there, the next request reads it.
    std::filesystem::copy_file(BuildDirectory() / HelpFileName, Directory.Path / HelpFileName, std::filesystem::copy_options::overwrite_existing);
    EXPECT_TRUE(Engine.WinHelp(OwnerHandle, HelpFileName, HelpCommand::Context, 101));
    EXPECT_EQ(Viewer().CurrentTopicId(), "configuration");
}

// Help files within the size limit whose one topic once took minutes to lay out, or which hold
// two hundred thousand topics (tests/doubles/hostile_help_files.h), generated here. The page
// shows a long topic up to its bounds and then says that the rest is left out.
class HostileHelpFileTest : public HelpEngineTest {
protected:
    HostileHelpFileTest()
        : HelpEngineTest(Directory.Path)
    {
    }
    // Static for the same reason as in BrokenHelpFileTest: the base class needs the path first.
    static inline TemporaryDirectory Directory;
};

TEST_F(HostileHelpFileTest, AHugeTopicIsShownUpToThePagesBoundsAndSaysSo)
{
    for (std::string_view kind : HostileHelpKinds) {
        SCOPED_TRACE(kind);
        const std::string text = HostileHelpFile(kind);
        // The file must be small enough to be accepted and within 100 bytes of the limit, so that
        // the page's own bounds are tested and not the refusal of a large file.
        ASSERT_LE(text.size(), MaxHelpFileBytes);
        ASSERT_GT(text.size(), MaxHelpFileBytes - 100);
        Directory.Write(HelpFileName, text);
        // Closing the viewer makes the next request start with a new one, so nothing from the
        // previous kind's file remains. On the first pass nothing is open, which Quit accepts.
        Engine.WinHelp(OwnerHandle, HelpFileName, HelpCommand::Quit, 0);

        ASSERT_TRUE(Engine.WinHelp(OwnerHandle, HelpFileName, HelpCommand::Contents, 0));
        EXPECT_EQ(Viewer().CurrentTopicId(), "contents");
        const QString page = Viewer().PageText();
        if (!IsOneLongTopic(kind)) {
            // Many short topics: each is found and shown whole, the last one too.
            EXPECT_EQ(page.simplified(), QStringLiteral("Contents Last"));
            ASSERT_TRUE(Engine.WinHelp(OwnerHandle, HelpFileName, HelpCommand::Context, 1));
            EXPECT_EQ(Viewer().CurrentTopicId(), LastHostileTopicId);
            Viewer().OpenTopic(HostileTopicId(200'000));
            EXPECT_EQ(Viewer().CurrentTopicId(), HostileTopicId(200'000));
            continue;
        }
        EXPECT_TRUE(page.trimmed().endsWith(QString::fromLatin1(TopicTooLongNote))) << page.right(200).toStdString();
        EXPECT_LT(static_cast<std::size_t>(page.size()), 2 * MaxPageCharacters + 1000);
        const QTextBrowser* browser = Child<QTextBrowser>();
        ASSERT_NE(browser, nullptr);
        EXPECT_LT(static_cast<std::size_t>(browser->document()->blockCount()), MaxPageBlocks + 10);
        // Counts the stretches of text that carry a link, block by block, in the document as the
        // browser holds it, not in the help file.
        std::size_t links = 0;
        for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next())
            for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
                links += fragment.fragment().charFormat().isAnchor() ? 1 : 0;
        EXPECT_LE(links, MaxPageLinks);
        // The topic's title goes into the window title, so a huge one must be cut there as well.
        EXPECT_LT(Viewer().windowTitle().size(), 500);
    }
}

// The bounds are far from any topic of the program's own help: every one is shown whole.
TEST_F(HelpEngineTest, EveryTopicOfTheProgramsHelpIsShownWhole)
{
    const HelpFileResult file = ReadHelpFile((BuildDirectory() / HelpFileName).string());
    ASSERT_TRUE(file.Succeeded());
    ASSERT_TRUE(Engine.WinHelp(OwnerHandle, HelpFileName, HelpCommand::Contents, 0));
    for (const HelpTopic& topic : file.File->Topics) {
        SCOPED_TRACE(topic.Id);
        Viewer().OpenTopic(topic.Id);
        EXPECT_EQ(Viewer().CurrentTopicId(), topic.Id);
        // The page breaks and spaces the text in its own way, so runs of white space are reduced
        // to one blank on both sides before each span is looked for.
        const QString page = Viewer().PageText().simplified();
        EXPECT_FALSE(page.contains(QString::fromLatin1(TopicTooLongNote)));
        for (const HelpBlock& block : topic.Blocks)
            for (const HelpSpan& span : block.Spans)
                EXPECT_TRUE(page.contains(QString::fromStdString(span.Text).simplified())) << span.Text;
    }
}

TEST(HelpFilePath, LooksBesideTheExecutableUnlessGivenAnAbsolutePath)
{
    // Only names are worked out here, so neither directory has to exist and no engine or window is
    // needed.
    FakePaths paths("/opt/meridex");
    ScopedServices guard({ .Paths = &paths });
    EXPECT_EQ(ViewerHelpEngine::HelpFilePath("MERDX21.HLP"), "/opt/meridex/MERDX21.HLP");
    EXPECT_EQ(ViewerHelpEngine::HelpFilePath("/usr/share/help/OTHER.HLP"), "/usr/share/help/OTHER.HLP");
}
