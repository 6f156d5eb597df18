/*
 * Checks that the main window's lamps, buttons, menu actions and status fields follow the
 * Workbench held by ProgramFixture along the steps of a job. MainFormTest turns the three lamps
 * into a string of '1' and '0' and the enabled step buttons into a list of names joined by blanks,
 * so each step can be checked against one line of a table. Steps come from the fixture's accept
 * helpers, from clicks, and from real mouse and keyboard input on shown windows. Input that opens
 * a modal dialog needs its handler registered through onNextModal before the click or key. After
 * most steps, expectShowsWorkbench compares every control with bench().main().
 */
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include "common/cp1252.h"
#include "support/reblines.h"
#include "ui/app/lamp.h"
#include "ui/lists/ergform.h"
#include "ui/lists/protoform.h"
#include "ui/look/qtencoding.h"
#include "ui/programfixture.h"

namespace kubato::test {
namespace {

using namespace Qt::StringLiterals;

// Adds helpers that read the main window's state as plain strings and drive it by real mouse
// clicks.
class MainFormTest : public ProgramFixture {
protected:
    // Every lamp, button and status field shows what the Workbench holds.
    void expectShowsWorkbench()
    {
        // A reference, so each call checks the Workbench as it is now; every expectation pairs a
        // control with the MainWindowState field of the same name.
        const MainWindowState &m = bench().main();
        const std::pair<const char *, bool> lamps[] = {
            {"SBtnAmp30", m.SBtnAmp30}, {"SBtnAmp58", m.SBtnAmp58}, {"SBtnAmp57", m.SBtnAmp57}};
        for (const auto &[name, on] : lamps) {
            EXPECT_EQ(control<Lamp>(main(), name)->isOn(), on) << name;
        }
        // The first five buttons follow Workbench flags; the other six must be enabled in every
        // state of a job.
        const std::pair<const char *, bool> buttons[] = {
            {"BtnDa57", m.BtnDa57},   {"BtnStart", m.BtnStart}, {"BtnGrafik", m.BtnGrafik},
            {"BtnProto", m.BtnProto}, {"BtnErg", m.BtnErg},     {"BtnDa58", true},
            {"XBtnDa58", true},       {"SBtnRadi", true},       {"TheoBtn", true},
            {"AboutBtn", true},       {"ExitButton", true}};
        for (const auto &[name, enabled] : buttons) {
            EXPECT_EQ(control<QAbstractButton>(main(), name)->isEnabled(), enabled) << name;
        }
        for (const char *action : {"Zuruecksetzen", "Erlaeut", "Info", "Beenden"}) {
            EXPECT_TRUE(control<QAction>(main(), action)->isEnabled()) << action;
        }
        // Pointers into m avoid copies. The Workbench keeps its texts as cp1252 bytes, so each one
        // is decoded with fromCp1252 before it is compared with the QString of its field.
        const std::pair<const char *, const std::string *> fields[] = {{"Label30", &m.Label30},
                                                                       {"Label58", &m.Label58},
                                                                       {"Label57", &m.Label57},
                                                                       {"Label59", &m.Label59},
                                                                       {"VolLabel", &m.VolLabel}};
        for (const auto &[name, text] : fields) {
            EXPECT_EQ(control<QLineEdit>(main(), name)->text(), fromCp1252(*text)) << name;
        }
        EXPECT_EQ(control<QLabel>(main(), "BerDreiSText")->text(), fromCp1252(m.BerDreiSText));
        EXPECT_EQ(control<QLabel>(main(), "ErrLabel")->text(), fromCp1252(m.ErrLabel));
    }

    // Sends a real left-button press and release through QTest, at the centre of the named child
    // of window.
    static void mouseClick(QWidget &window, const char *name)
    {
        QTest::mouseClick(control<QWidget>(window, name), Qt::LeftButton);
    }
    // The handler goes to onNextModal before the click, because the click opens a modal T whose
    // loop runs until it closes. If no T comes, timedOut is set and the failure names the button.
    template <class T> void byMouse(const char *button, const std::function<void(T *)> &act)
    {
        bool timedOut = false;
        onNextModal<T>(act, &timedOut);
        mouseClick(main(), button);
        EXPECT_FALSE(timedOut) << button;
    }

    // One character per lamp in the fixed order SBtnAmp30, SBtnAmp58, SBtnAmp57; for example "110"
    // means coordinates and triangles are accepted but no control values are.
    std::string lamps()
    {
        std::string on;
        for (const char *name : {"SBtnAmp30", "SBtnAmp58", "SBtnAmp57"}) {
            on += control<Lamp>(main(), name)->isOn() ? '1' : '0';
        }
        return on;
    }
    // Names of the enabled step buttons in fixed order, joined by single blanks, for example
    // "BtnDa57 BtnGrafik"; the result is empty when none is enabled.
    std::string enabledButtons()
    {
        std::string names;
        for (const char *name : {"BtnDa57", "BtnStart", "BtnGrafik", "BtnProto", "BtnErg"}) {
            if (control<QPushButton>(main(), name)->isEnabled()) {
                // A blank goes only before the second and later names, so the string never starts
                // with one.
                names += names.empty() ? "" : " ";
                names += name;
            }
        }
        return names;
    }
};

// Equal minimum and maximum sizes fix the window at 800 by 452.
TEST_F(MainFormTest, FixedSizeWithoutMaximiseAndTheTitle)
{
    EXPECT_EQ(main().windowTitle(), u" KUBATO 5.1"_s);
    EXPECT_EQ(main().minimumSize(), QSize(800, 452));
    EXPECT_EQ(main().maximumSize(), QSize(800, 452));
    EXPECT_FALSE(main().windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(main().windowFlags() & Qt::WindowMinimizeButtonHint);
}

// The road of a job with its detours, step by step: lamps and enabled buttons as the user
// sees them, and every control in agreement with the Workbench.
TEST_F(MainFormTest, LampsAndButtonsAlongTheRoadOfAJob)
{
    struct Step {
        const char *what;
        std::function<void()> act;
        const char *lamps; // SBtnAmp30, SBtnAmp58, SBtnAmp57
        const char *enabled;
    };
    // The steps run in order on one fixture, and each starts from the state the one before it
    // left. Moving a row changes what the rows after it must expect.
    const Step steps[] = {
        {"fresh start", [] {}, "000", ""},
        {"coordinates only", [&] { acceptCoordinates(coords45); }, "100", ""},
        {"then triangles", [&] { acceptTriangles(); }, "110", "BtnDa57 BtnGrafik"},
        {"control values", [&] { acceptControlValues(); }, "111", "BtnDa57 BtnStart BtnGrafik"},
        {"coordinates again", [&] { acceptCoordinates(coords45); }, "110", "BtnDa57 BtnGrafik"},
        {"control values again", [&] { acceptControlValues(); }, "111",
         "BtnDa57 BtnStart BtnGrafik"},
        {"run", [&] { click(main(), "BtnStart"); }, "111",
         "BtnDa57 BtnStart BtnGrafik BtnProto BtnErg"},
        // A failed check takes the control values back, and the start button with them.
        {"failed coordinate check", [&] { failCoordinates(); }, "110",
         "BtnDa57 BtnGrafik BtnProto BtnErg"},
        {"control values after the failed check", [&] { acceptControlValues(); }, "111",
         "BtnDa57 BtnStart BtnGrafik BtnProto BtnErg"},
        {"reset", [&] { click(main(), "SBtnRadi"); }, "000", ""},
        {"coordinates after reset", [&] { acceptCoordinates(coords45); }, "100", ""},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(lamps(), step.lamps);
        EXPECT_EQ(enabledButtons(), step.enabled);
        // An invariant checked at every step: the start button is enabled exactly when all three
        // lamps are on.
        EXPECT_EQ(control<QPushButton>(main(), "BtnStart")->isEnabled(), lamps() == "111");
        expectShowsWorkbench();
    }
}

// After a check of either file, failed and cancelled, the start button waits until the
// values are confirmed again, with the position of the new file in the dialog.
TEST_F(MainFormTest, AFailedCheckTakesStartBackUntilTheValuesAreConfirmedAgain)
{
    // A coordinate file of one example line whose type is set to "46", ended by CRLF; checking it
    // fails with the four messages counted below.
    const std::string faultyCoords =
        dir.write("Fehler.d45", test::line45().type("46").str() + "\r\n");
    struct Detour {
        const char *what;
        std::function<void()> act;
    };
    const Detour detours[] = {
        {"a faulty coordinate file",
         [&] {
             // Opens the DA30 window from the main window, loads the faulty file, lets OK fail the
             // check, then cancels the window.
             inWindow<TDA30Form>("BtnDa58", [&](TDA30Form *form) {
                 ports.openDialog30.answers.push_back(faultyCoords);
                 click(*form, "BtnOpen30");
                 std::vector<std::string> messages;
                 expectMessages(&messages);
                 click(*form, "BtnOK30");
                 EXPECT_EQ(messages.size(), 4u);
                 click(*form, "CancelBtn");
             });
         }},
        {"an edited triangle text",
         [&] {
             // Ctrl+End and Return start a new last line in the accepted triangle text, so that OK
             // checks the edited text.
             inWindow<TDA58Form>("XBtnDa58", [&](TDA58Form *form) {
                 auto *edit = control<FixedTextView>(*form, "DA58Edit");
                 QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier);
                 QTest::keyClick(edit, Qt::Key_Return);
                 // the lower KZ of the example, so that the prefills stay as they were
                 QTest::keyClicks(edit, u"58     25"_s);
                 std::vector<std::string> messages;
                 expectMessages(&messages);
                 click(*form, "BtnOK58");
                 EXPECT_EQ(messages.size(), 4u);
                 click(*form, "CancelBtn");
             });
         }},
    };
    // The detours begin from a finished run. The first detour is repaired by acceptControlValues
    // at the end of its loop pass, so the second detour also starts with the start button enabled.
    acceptCoordinates(coords45);
    acceptTriangles();
    acceptControlValues();
    click(main(), "BtnStart");
    for (const Detour &detour : detours) {
        SCOPED_TRACE(detour.what);
        // ASSERT stops the loop here, because the checks after a detour mean nothing if start was
        // already off.
        ASSERT_TRUE(control<QPushButton>(main(), "BtnStart")->isEnabled());
        detour.act();
        EXPECT_EQ(lamps(), "110");
        EXPECT_FALSE(control<QPushButton>(main(), "BtnStart")->isEnabled());
        // Taking back the control values also empties Label59.
        EXPECT_TRUE(control<QLineEdit>(main(), "Label59")->text().isEmpty());

        // Looked at and cancelled: still nothing to start.
        QString shownPosition;
        // Only opening and cancelling the DA57 dialog must leave start disabled.
        inWindow<TDA57Form>("BtnDa57", [&](TDA57Form *form) {
            shownPosition = control<QLineEdit>(*form, "POSEdit")->text();
            click(*form, "CancelBtn");
        });
        // The file name Fehler.d45 gives the position fehler. The second detour loads no file, so
        // it still shows the name from the first.
        EXPECT_EQ(shownPosition, u"fehler"_s) << "the position of the file opened last";
        EXPECT_FALSE(control<QPushButton>(main(), "BtnStart")->isEnabled());

        acceptControlValues();
        EXPECT_TRUE(control<QPushButton>(main(), "BtnStart")->isEnabled());
        // Once the values are confirmed, Label59 names the new position.
        EXPECT_TRUE(control<QLineEdit>(main(), "Label59")->text().startsWith(u" Pos=    fehler"_s));
        expectShowsWorkbench();
    }
}

TEST_F(MainFormTest, StatusFieldsNameTheAcceptedInputs)
{
    acceptCoordinates(coords45);
    acceptTriangles();
    acceptControlValues();
    // Label30 and Label58 show a blank and then the accepted file names as lowerAsciiLetters
    // returns them.
    EXPECT_EQ(control<QLineEdit>(main(), "Label30")->text().toStdString(),
              " " + lowerAsciiLetters(coords45));
    EXPECT_EQ(control<QLineEdit>(main(), "Label58")->text().toStdString(),
              " " + lowerAsciiLetters(triangles));
    EXPECT_EQ(control<QLineEdit>(main(), "Label57")->text(),
              u" KOBH=3.000, KWYX=50.000, KWZ=5.000"_s);
    // Accepting the example job shows exactly these two boxes: 18 coordinates and 29 triangles.
    EXPECT_EQ(ports.messageBox.shown,
              (std::vector<ShownBox>{{"Anzahl Koordinaten in DA30/45", "18"},
                                     {"Anzahl Dreiecke in DA58", "29"}}));
}

TEST_F(MainFormTest, RunShowsVolumeWithTheWaitCursor)
{
    acceptCoordinates(coords45);
    acceptTriangles();
    acceptControlValues();
    // Counted against the value before the run, so earlier uses of the wait cursor don't matter.
    // One more begin and a depth back at 0 mean that the run began the cursor once and ended it.
    const int beginsBefore = ports.waitCursor.begins;
    click(main(), "BtnStart");
    EXPECT_EQ(ports.waitCursor.begins, beginsBefore + 1);
    EXPECT_EQ(ports.waitCursor.depth, 0);
    EXPECT_TRUE(control<QLineEdit>(main(), "VolLabel")->text().startsWith(u" Volumen = "_s));
    // The 29 matches the number of triangles counted when they were accepted.
    EXPECT_EQ(control<QLabel>(main(), "BerDreiSText")->text(), u" 29 Dreieck(e) berechnet "_s);
    expectShowsWorkbench();
}

// Texts typed into the dialog and cancelled wait there for its next showing; the run and its
// lists keep to the values that Label57 and Label59 show. (A case-0 entry cannot be accepted
// by the dialog, so no run through the windows meets the box of a job without a case.)
TEST_F(MainFormTest, ValuesEditedAndCancelledReachNoRun)
{
    acceptCoordinates(coords45);
    acceptTriangles();
    acceptControlValues();
    const QString label57 = control<QLineEdit>(main(), "Label57")->text();
    const QString label59 = control<QLineEdit>(main(), "Label59")->text();
    // Three fields of the DA57 dialog, each given a text that differs from the accepted values.
    const std::pair<const char *, QString> edits[] = {
        {"KOBHEdit", u"1"_s}, {"POSEdit", u"anders"_s}, {"KZUEdit", u"0"_s}};
    inWindow<TDA57Form>("BtnDa57", [&](TDA57Form *form) {
        for (const auto &[name, text] : edits) {
            QLineEdit *edit = control<QLineEdit>(*form, name);
            // Focus and selectAll make keyClicks replace the whole field instead of adding to it.
            edit->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, text);
        }
        click(*form, "CancelBtn");
    });
    EXPECT_EQ(control<QLineEdit>(main(), "Label57")->text(), label57);
    EXPECT_EQ(control<QLineEdit>(main(), "Label59")->text(), label59);

    // The boxes are counted before the run, because the run must add none.
    const std::size_t boxes = ports.messageBox.shown.size();
    click(main(), "BtnStart");
    EXPECT_EQ(ports.messageBox.shown.size(), boxes) << "no box of a job without a case";
    // The volume comes from the accepted values, not from the cancelled edits.
    EXPECT_EQ(control<QLineEdit>(main(), "VolLabel")->text(), u" Volumen = 2805.297 m3"_s);
    QString protocol, result;
    inWindow<TProtoForm>("BtnProto", [&](TProtoForm *form) {
        protocol = shownText(*control<FixedTextView>(*form, "ProtoEdit"));
    });
    inWindow<TErgForm>("BtnErg", [&](TErgForm *form) {
        result = shownText(*control<FixedTextView>(*form, "ErgEdit"));
    });
    // The protocol still shows position bsp with KZ 23 and 25, and kobh 3.000 rather than the
    // typed 1.
    EXPECT_TRUE(protocol.contains(u"      |        bsp |  23 |      0.000 |  25 |      0.000 |"_s));
    EXPECT_TRUE(protocol.contains(u" DA57 : kobh =  3.000 m"_s));
    EXPECT_TRUE(result.startsWith(u" Ergebnisliste KUBATO - Position        bsp "_s));

    // the dialog still shows what was typed
    windows.da57Form().show();
    // Cancel kept the typed texts in the dialog, although none of them reached the run.
    for (const auto &[name, text] : edits) {
        EXPECT_EQ(control<QLineEdit>(windows.da57Form(), name)->text(), text) << name;
    }
}

TEST_F(MainFormTest, ResetEmptiesTheWindowsButKeepsChoiceAndPosition)
{
    acceptCoordinates(coords45);
    acceptTriangles();
    acceptControlValues();
    click(main(), "BtnStart");
    control<QAction>(main(), "Zuruecksetzen")->trigger();

    // Reset empties both text windows but leaves RBtnDA45 chosen.
    TDA30Form &da30 = windows.da30Form();
    EXPECT_EQ(da30.windowTitle(), u" KUBATO 5.1"_s);
    EXPECT_TRUE(control<FixedTextView>(da30, "DA30Edit")->text().empty());
    EXPECT_TRUE(control<QRadioButton>(da30, "RBtnDA45")->isChecked());
    TDA58Form &da58 = windows.da58Form();
    EXPECT_EQ(da58.windowTitle(), u" KUBATO 5.1"_s);
    EXPECT_TRUE(control<FixedTextView>(da58, "DA58Edit")->text().empty());

    // The dialog fields after reset: fixed starting values, empty KZ fields, depths of 0.0, and
    // the position bsp kept.
    const std::pair<const char *, QString> fields[] = {
        {"KOBHEdit", u"200"_s}, {"KWYXEdit", u"50"_s}, {"KWZEdit", u"5"_s},
        {"POSEdit", u"bsp"_s},  {"KZOEdit", u""_s},    {"ZDZOEdit", u"0.0"_s},
        {"KZUEdit", u""_s},     {"ZDZUEdit", u"0.0"_s}};
    for (const auto &[name, text] : fields) {
        EXPECT_EQ(control<QLineEdit>(windows.da57Form(), name)->text(), text) << name;
    }
    EXPECT_EQ(lamps(), "000");
    EXPECT_EQ(enabledButtons(), "");
    expectShowsWorkbench();
}

// The tab key goes from button to button and passes the status fields by, where nothing can
// be done; after a reset the focus waits on the first step of a job.
TEST_F(MainFormTest, TheTabKeyPassesTheStatusFieldsAndAResetFocusesTheFirstStep)
{
    acceptCoordinates(coords45);
    acceptTriangles();
    acceptControlValues();
    click(main(), "BtnStart");
    // Focus and Tab only work in an active window; the ASSERT ends the test where the platform
    // does not activate it.
    main().show();
    main().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main()));
    QWidget *first = control<QWidget>(main(), "BtnDa58");
    first->setFocus();
    std::vector<std::string> stops;
    // The loop stops once the focus comes back to first after at least one stop, or after 20
    // presses if it never does. Each stop records the focused widget's name, so status fields are
    // missing from the list when Tab passes them by.
    for (int i = 0; i < 20 && (stops.empty() || QApplication::focusWidget() != first); ++i) {
        stops.push_back(QApplication::focusWidget()->objectName().toStdString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(stops, (std::vector<std::string>{"BtnDa58", "XBtnDa58", "BtnDa57", "BtnStart",
                                               "BtnGrafik", "BtnProto", "BtnErg", "SBtnRadi",
                                               "TheoBtn", "AboutBtn", "ExitButton"}));

    // Reset from a button that loses its place, by the menu and by the tool bar.
    control<QWidget>(main(), "BtnErg")->setFocus();
    // BtnErg is disabled by the reset, so the focus must move, and it is expected on BtnDa58.
    control<QAction>(main(), "Zuruecksetzen")->trigger();
    EXPECT_EQ(main().focusWidget(), first);
    acceptCoordinates(coords45);
    control<QWidget>(main(), "XBtnDa58")->setFocus();
    // The second reset comes from a real mouse click on SBtnRadi while XBtnDa58 holds the focus.
    QTest::mouseClick(control<QWidget>(main(), "SBtnRadi"), Qt::LeftButton);
    EXPECT_EQ(main().focusWidget(), first);
}

// The whole road with the mouse: real clicks on shown windows.
TEST_F(MainFormTest, RoadOfAJobWithTheMouse)
{
    main().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main()));
    // Queued answers for the fixture's file dialogs, used when BtnOpen30 and BtnOpen58 are
    // clicked.
    ports.openDialog30.answers.push_back(coords45);
    ports.openDialog58.answers.push_back(triangles);
    byMouse<TDA30Form>("BtnDa58", [&](TDA30Form *form) {
        // DA45 is chosen before opening, to match the file in coords45.
        mouseClick(*form, "RBtnDA45");
        mouseClick(*form, "BtnOpen30");
        mouseClick(*form, "BtnOK30");
    });
    byMouse<TDA58Form>("XBtnDa58", [&](TDA58Form *form) {
        mouseClick(*form, "BtnOpen58");
        mouseClick(*form, "BtnOK58");
    });
    byMouse<TDA57Form>("BtnDa57", [&](TDA57Form *form) { mouseClick(*form, "OKBtn"); });
    mouseClick(main(), "BtnStart");
    // After the whole road, none of the three input dialogs is still visible.
    EXPECT_FALSE(windows.da30Form().isVisible() || windows.da58Form().isVisible() ||
                 windows.da57Form().isVisible());
    EXPECT_EQ(lamps(), "111");
    EXPECT_TRUE(control<QLineEdit>(main(), "VolLabel")->text().startsWith(u" Volumen = "_s));
}

// The same road with the keyboard alone: each step has a letter of its own.
TEST_F(MainFormTest, RoadOfAJobWithTheKeyboard)
{
    main().show();
    main().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main()));
    // Alt plus a key reaches the control whose caption marks that letter.
    const auto altKey = [](QWidget &window, Qt::Key key) {
        QTest::keyClick(&window, key, Qt::AltModifier);
    };
    // Polls done for at most 3000 ms, handling events in between; it returns whether done came
    // true.
    const auto waitFor = [](const std::function<bool()> &done) {
        return QTest::qWaitFor(done, 3000);
    };
    // Keys pressed in the main window open window T; act types into it once it is active.
    const auto byKeys = [&]<class T>(T *, const std::function<void()> &press,
                                     const std::function<void(T *)> &act) {
        // finished is set only after act and the closing steps have run, so it shows that the
        // dialog was really handled.
        bool timedOut = false;
        bool finished = false;
        onNextModal<T>(
            [&](T *window) {
                // A dialog's window counts as active while its parent has the focus; the keys
                // need the dialog itself to have it.
                window->activateWindow();
                EXPECT_TRUE(waitFor([&] { return QApplication::activeWindow() == window; }));
                act(window);
                // act is expected to close the window; if it does not, reject ends its exec() so
                // the test cannot hang.
                EXPECT_TRUE(waitFor([&] { return !window->isVisible(); }));
                if (window->isVisible()) {
                    window->reject();
                }
                finished = true;
            },
            &timedOut);
        // The Alt key must reach the main window, which loses its active state while dialogs come
        // and go.
        main().activateWindow();
        EXPECT_TRUE(waitFor([&] { return QApplication::activeWindow() == &main(); }));
        press();
        // The window opens after the key's short animated click; its exec() returns later.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return (finished || timedOut) && !QApplication::activeModalWidget(); }, 10000));
        EXPECT_TRUE(finished);
    };

    ports.openDialog30.answers.push_back(coords45);
    // The null pointer only fixes T. The lambda is wrapped in std::function<void(T *)> because a
    // lambda itself cannot be deduced as a std::function parameter.
    byKeys(
        static_cast<TDA30Form *>(nullptr), [&] { altKey(main(), Qt::Key_K); },
        std::function<void(TDA30Form *)>([&](TDA30Form *form) {
            // Alt+4 picks DA45, Alt+S opens the file dialog, which the call count of 1 confirms,
            // and Alt+O accepts.
            altKey(*form, Qt::Key_4);
            EXPECT_TRUE(
                waitFor([&] { return control<QRadioButton>(*form, "RBtnDA45")->isChecked(); }));
            altKey(*form, Qt::Key_S);
            EXPECT_TRUE(waitFor([&] { return ports.openDialog30.calls == 1; }));
            altKey(*form, Qt::Key_O);
        }));
    EXPECT_TRUE(bench().CoordinatesReady());

    ports.openDialog58.answers.push_back(triangles);
    byKeys(
        static_cast<TDA58Form *>(nullptr), [&] { altKey(main(), Qt::Key_D); },
        std::function<void(TDA58Form *)>([&](TDA58Form *form) {
            altKey(*form, Qt::Key_U);
            EXPECT_TRUE(waitFor([&] { return ports.openDialog58.calls == 1; }));
            altKey(*form, Qt::Key_O);
        }));
    EXPECT_TRUE(bench().TrianglesReady());

    // Return triggers the dialog's default button, which accepts the values it shows.
    byKeys(
        static_cast<TDA57Form *>(nullptr), [&] { altKey(main(), Qt::Key_H); },
        std::function<void(TDA57Form *)>(
            [&](TDA57Form *form) { QTest::keyClick(form, Qt::Key_Return); }));
    EXPECT_TRUE(bench().ControlValuesReady());

    main().activateWindow();
    ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == &main(); }));
    // Alt+B starts the run; a non-empty VolLabel shows that it has finished.
    altKey(main(), Qt::Key_B);
    EXPECT_TRUE(waitFor([&] { return !control<QLineEdit>(main(), "VolLabel")->text().isEmpty(); }));
}

} // namespace
} // namespace kubato::test
