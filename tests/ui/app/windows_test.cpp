/*
 * Checks the twelve dialogs owned by the main window: the order they are created in, their
 * captions and sizes, where they open, and that their Alt letters are unique. It also checks that
 * the result and information windows open modally from their buttons and close from their own
 * buttons, and how the explanation and terms windows behave. WindowsTest adds nothing to
 * ProgramFixture. The free function mnemonics gathers the marked letters of one window into a
 * multimap ordered by key, so equal letters end up next to each other and a single pass finds
 * them.
 */
#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>

#include <iterator>
#include <map>
#include <vector>

#include "ui/app/aboutform.h"
#include "ui/app/lizform.h"
#include "ui/app/theoform.h"
#include "ui/graphic/grafikform.h"
#include "ui/lists/clipform.h"
#include "ui/lists/ergform.h"
#include "ui/lists/protoform.h"
#include "ui/lists/verglform.h"
#include "ui/programfixture.h"

namespace kubato::test {
namespace {

using namespace Qt::StringLiterals;

// Tests use the fixture as it is.
class WindowsTest : public ProgramFixture {};

TEST_F(WindowsTest, EveryWindowIsCreatedOnceInItsOrderWithCaptionAndSize)
{
    struct Expected {
        QWidget *window;
        QString caption;
        // A default QSize is invalid, which marks the control graphic as sizeable below.
        QSize size; // fixed client size; empty for a sizeable window
    };
    // Start-up creates the windows in this order; the main window owns all of them.
    const Expected expected[] = {
        {&windows.da30Form(), u"  DA30/DA45"_s, {604, 564}},
        {&windows.da58Form(), u"  DA58"_s, {612, 566}},
        {&windows.da57Form(), u"  DA57/DA59"_s, {464, 386}},
        {&windows.protoForm(), u"  Protokoll"_s, {612, 493}},
        {&windows.ergForm(), u"  Prismenwerte"_s, {645, 547}},
        {&windows.grafikForm(), u"  Kontrollgrafik"_s, {}},
        {&windows.messForm(), u"  Meldung"_s, {465, 296}},
        {&windows.lizForm(), u"  Lizenzbedingungen"_s, {570, 348}},
        {&windows.aboutForm(), u"  Info"_s, {370, 238}},
        {&windows.clipForm(), u"  Inhalt der Zwischenablage"_s, {649, 380}},
        {&windows.theoForm(), u"  Erläuterungen"_s, {490, 462}},
        {&windows.verglForm(), u"  Horizontvergleich"_s, {645, 547}},
    };
    // Direct children only, so dialogs owned by other dialogs are not counted. Comparing by index
    // relies on Qt listing children in the order they were added.
    const QList<QDialog *> owned = main().findChildren<QDialog *>(Qt::FindDirectChildrenOnly);
    // ASSERT keeps the indexing below within both arrays.
    ASSERT_EQ(owned.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const Expected &e = expected[i];
        SCOPED_TRACE(e.caption.toStdString());
        EXPECT_EQ(owned[static_cast<qsizetype>(i)], e.window);
        EXPECT_EQ(e.window->windowTitle(), e.caption);
        if (e.size.isValid()) {
            EXPECT_EQ(e.window->minimumSize(), e.size);
            EXPECT_EQ(e.window->maximumSize(), e.size);
        } else {
            // A sizeable window has no real width limit; Qt's default maximum is far above 10000.
            EXPECT_GT(e.window->maximumWidth(), 10000);
        }
        EXPECT_FALSE(e.window->isVisible());
    }
}

// A window of fixed size opens in the middle of the screen, and at the same place each time.
TEST_F(WindowsTest, FixedWindowsOpenCentredAtTheSamePlaceEveryTime)
{
    // The main window and every dialog except the sizeable control graphic.
    QWidget *const fixedWindows[] = {
        &main(),
        &windows.da30Form(),
        &windows.da58Form(),
        &windows.da57Form(),
        &windows.protoForm(),
        &windows.ergForm(),
        &windows.messForm(),
        &windows.lizForm(),
        &windows.aboutForm(),
        &windows.clipForm(),
        &windows.theoForm(),
        &windows.verglForm(),
    };
    for (QWidget *window : fixedWindows) {
        SCOPED_TRACE(window->objectName().toStdString());
        // Each window is shown twice. processEvents after hide lets the hiding finish before the
        // second showing.
        QRect places[2];
        for (QRect &place : places) {
            window->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
            place = window->geometry();
            window->hide();
            QApplication::processEvents();
        }
        EXPECT_EQ(places[1], places[0]);
        const QPoint middle = window->screen()->availableGeometry().center();
        // The centres may differ by at most 8 pixels in x plus y, which allows for the window
        // frame.
        EXPECT_LE((places[0].center() - middle).manhattanLength(), 8)
            << "off the middle by no more than its frame";
    }
}

// The letters that Alt takes to a window's controls (not those of the windows it owns): the
// marked letters of its buttons, radio buttons, check boxes, labels of a field and menu titles,
// with the names of their controls.
std::multimap<QKeySequence, QString> mnemonics(QWidget &window)
{
    // A multimap keeps every entry for a repeated key instead of dropping it, and sorts equal keys
    // next to each other.
    std::multimap<QKeySequence, QString> letters;
    const auto add = [&](const QString &caption, const QString &name) {
        // mnemonic gives Alt plus the letter after '&' in caption, or an empty sequence when no
        // letter is marked.
        const QKeySequence key = QKeySequence::mnemonic(caption);
        if (!key.isEmpty()) {
            letters.emplace(key, name + u" \""_s + caption + u'"');
        }
    };
    for (QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
        // Controls inside nested windows are skipped, and so are hidden buttons, whose letters
        // cannot be used.
        if (button->window() == &window && !button->isHidden()) {
            add(button->text(), button->objectName());
        }
    }
    for (QLabel *label : window.findChildren<QLabel *>()) {
        // A label carries a letter to a control only when it has a buddy.
        if (label->window() == &window && label->buddy() != nullptr) {
            add(label->text(), label->objectName());
        }
    }
    // Only the window's own menu bar; each action on it is a menu title.
    for (QMenuBar *bar : window.findChildren<QMenuBar *>(Qt::FindDirectChildrenOnly)) {
        for (QAction *menu : bar->actions()) {
            add(menu->text(), menu->objectName());
        }
    }
    return letters;
}

// Every Alt key of a window reaches one control: a letter marked twice would only move the
// focus between the two.
TEST_F(WindowsTest, NoTwoControlsOfAWindowShareTheirLetter)
{
    std::vector<QWidget *> everyWindow = {&main()};
    for (QDialog *dialog : main().findChildren<QDialog *>(Qt::FindDirectChildrenOnly)) {
        everyWindow.push_back(dialog);
    }
    // The main window and its twelve dialogs.
    ASSERT_EQ(everyWindow.size(), 13u);
    for (QWidget *window : everyWindow) {
        SCOPED_TRACE(window->objectName().toStdString());
        const std::multimap<QKeySequence, QString> letters = mnemonics(*window);
        for (auto it = letters.begin(); it != letters.end(); ++it) {
            const auto next = std::next(it);
            // Equal keys are neighbours in the multimap, so comparing each entry with the next
            // finds every shared letter; three controls sharing one letter are reported as two
            // pairs.
            if (next != letters.end() && next->first == it->first) {
                ADD_FAILURE() << it->first.toString().toStdString() << ": "
                              << it->second.toStdString() << " and " << next->second.toStdString();
            }
        }
    }
    // The count also guards against mnemonics finding nothing, which would make the uniqueness
    // check pass trivially.
    EXPECT_EQ(mnemonics(main()).size(), 9u) << "seven buttons and the two menus";
}

// Each window opens modally from its button and its own button closes it again.
TEST_F(WindowsTest, ResultAndInformationWindowsOpenAndCloseFromTheirButtons)
{
    // A finished run enables the graphic, protocol and result buttons.
    acceptCoordinates(coords45);
    acceptTriangles();
    acceptControlValues();
    click(main(), "BtnStart");
    struct Opening {
        const char *mainButton;
        QWidget *window;
        const char *closeButton;
    };
    const Opening openings[] = {
        {"BtnGrafik", &windows.grafikForm(), "CloseBtn"},
        {"BtnProto", &windows.protoForm(), "Button1"},
        {"BtnErg", &windows.ergForm(), "CloseBtn"},
        {"TheoBtn", &windows.theoForm(), "CloseBtn"},
        {"AboutBtn", &windows.aboutForm(), "CloseBtn"},
    };
    for (const Opening &o : openings) {
        SCOPED_TRACE(o.mainButton);
        bool wasModal = false;
        inWindow<QDialog>(o.mainButton, [&](QDialog *window) {
            // Stays false if the handler never runs, or if a different or non-modal window opens.
            wasModal = window == o.window && window->isModal();
            click(*window, o.closeButton);
            EXPECT_FALSE(window->isVisible());
        });
        EXPECT_TRUE(wasModal);
    }
}

TEST_F(WindowsTest, ExplanationsOpenAtTheTopWithTheFocusInTheText)
{
    // The same QTextEdit across both openings, so the second opening shows whether the scrolling
    // of the first is reset.
    QTextEdit *text = control<QTextEdit>(windows.theoForm(), "TheoREdit");
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        inWindow<TTheoForm>("TheoBtn", [&](TTheoForm *form) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == form; }));
            EXPECT_EQ(text->textCursor().position(), 0);
            EXPECT_EQ(text->verticalScrollBar()->value(), 0);
            EXPECT_TRUE(text->hasFocus());
            // Read to the end; typing changes nothing. The close button takes the focus.
            QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClicks(text, u"xyz"_s);
            EXPECT_GT(text->verticalScrollBar()->value(), 0);
            // The focus moves off the text before the click, as it would by tab.
            control<QPushButton>(*form, "CloseBtn")->setFocus();
            click(*form, "CloseBtn");
        });
    }
    // Read-only, so the typed xyz never reaches the text.
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_FALSE(text->toPlainText().contains(u"xyz"_s));
    EXPECT_TRUE(text->toPlainText().startsWith(u"  \n Erläuterungen zum Programm KUBATO\n"_s));
    EXPECT_TRUE(text->toPlainText().endsWith(u"\n Ende der Erläuterungen"_s));
}

TEST_F(WindowsTest, TermsOfUseOpenOverTheInfoWindowAndReturnToIt)
{
    bool aboutBelow = false;
    QWidget *modalAfterTerms = nullptr;
    inWindow<TAboutForm>("AboutBtn", [&](TAboutForm *about) {
        EXPECT_EQ(control<QLabel>(*about, "Label1")->text(), u" Programm  KUBATO 5.1"_s);
        // Registered inside the info window's handler, before LizenzBtn opens the nested dialog.
        onNextModal<TLizForm>([&](TLizForm *terms) {
            aboutBelow = about->isVisible();
            click(*terms, "CloseBtn");
        });
        click(*about, "LizenzBtn");
        // Once the terms window is closed, the info window is the modal one again.
        modalAfterTerms = QApplication::activeModalWidget();
        click(*about, "CloseBtn");
    });
    EXPECT_TRUE(aboutBelow);
    EXPECT_EQ(modalAfterTerms, &windows.aboutForm());
    // After both windows close, no modal widget is left.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(WindowsTest, ExitClosesTheMainWindow)
{
    main().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main()));
    // Triggering the exit action must hide the shown main window.
    control<QAction>(main(), "Beenden")->trigger();
    EXPECT_FALSE(main().isVisible());
}

} // namespace
} // namespace kubato::test
