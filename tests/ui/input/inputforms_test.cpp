/*
 * Tests of the coordinate, triangle and control-value input windows, run through ProgramFixture
 * with scripted ports for the file choosers, the message box and the wait cursor. Each test clicks
 * controls by object name, queues the answers a file chooser will give, and collects the lines of
 * the message window with expectMessages before the click that shows them. Results are read from
 * the windows' views and captions, from the recorded boxes and from the lamps of the main window.
 * ControlValuesTest first stores eight valid field values through bench(), so each case spoils
 * only the fields it types.
 */
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "common/cp1252.h"
#include "ui/app/lamp.h"
#include "ui/look/qtencoding.h"
#include "ui/programfixture.h"

namespace kubato::test {
namespace {

using namespace Qt::StringLiterals;

// The expected header below carries 38 trailing spaces, so the store keeps the line padded rather
// than trimmed.
std::string firstLine(const FixedTextView *view)
{
    return std::string(view->store().line(0));
}

class InputFormsTest : public ProgramFixture {};

TEST_F(InputFormsTest, CoordinatesOfTheWrongTypeAreListedThenTheRightTypeIsAccepted)
{
    std::vector<std::string> messages;
    bool stayedOpen = false;
    // The body runs inside the window that the main window's BtnDa58 button leads to.
    inWindow<TDA30Form>("BtnDa58", [&](TDA30Form *form) {
        // A DA45 file is queued while the DA30 type is chosen, so OK must refuse each coordinate
        // line and leave the window open.
        ports.openDialog30.answers.push_back(coords45);
        click(*form, "RBtnDa30");
        click(*form, "BtnOpen30");
        expectMessages(&messages);
        click(*form, "BtnOK30");
        stayedOpen = form->isVisible();

        // Switching the type to DA45 rereads the loaded text, and the view's first line becomes
        // the DA45 header.
        click(*form, "RBtnDA45");
        EXPECT_EQ(firstLine(control<FixedTextView>(*form, "RichEditbsp30")),
                  "Datenart REB DA45 - Koordinatenverzeichnis" + std::string(38, ' '));
        click(*form, "BtnOK30");
        EXPECT_FALSE(form->isVisible());
    });
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(messages.size(), 12u);
    EXPECT_EQ(messages[0], " Koordinaten in Datei DA30 nicht korrekt!");
    EXPECT_EQ(messages[1], " ----------------------------------------");
    EXPECT_EQ(messages[2], "");
    EXPECT_EQ(messages[3], " Zeile=    1 : Fehler in Spalte   1 +  2 ");
    EXPECT_EQ(messages[11], " Zeile=    9 : Fehler in Spalte   1 +  2 ");

    // Only the accepted DA45 check shows a count box; the refused DA30 check adds none.
    EXPECT_EQ(ports.messageBox.shown,
              (std::vector<ShownBox>{{"Anzahl Koordinaten in DA30/45", "18"}}));
    EXPECT_EQ(toCp1252(windows.da30Form().windowTitle()),
              " KUBATO 5.1     " + lowerAsciiLetters(coords45));
    // Showing the control-value window afterwards checks which field texts it carries once the
    // coordinates are accepted.
    EXPECT_TRUE(control<Lamp>(main(), "SBtnAmp30")->isOn());
    windows.da57Form().show();
    EXPECT_EQ(control<QLineEdit>(windows.da57Form(), "POSEdit")->text(), u"bsp"_s);
    EXPECT_EQ(control<QLineEdit>(windows.da57Form(), "KOBHEdit")->text(), u"3.000"_s);
}

TEST_F(InputFormsTest, OkWithoutAFileSaysSoForBothTypes)
{
    // Both data types take the same path when OK is pressed with no file, and each gives the same
    // three lines.
    for (const char *type : {"RBtnDa30", "RBtnDA45"}) {
        SCOPED_TRACE(type);
        std::vector<std::string> messages;
        inWindow<TDA30Form>("BtnDa58", [&](TDA30Form *form) {
            click(*form, type);
            expectMessages(&messages);
            click(*form, "BtnOK30");
        });
        EXPECT_EQ(messages,
                  (std::vector<std::string>{"", "   Keine Datei geöffnet"_cp.data(), ""}));
    }
    // The triangle window is checked the same way, and none of the three runs shows a box.
    std::vector<std::string> messages;
    inWindow<TDA58Form>("XBtnDa58", [&](TDA58Form *form) {
        expectMessages(&messages);
        click(*form, "BtnOK58");
    });
    EXPECT_EQ(messages, (std::vector<std::string>{"", "   Keine Datei geöffnet"_cp.data(), ""}));
    EXPECT_TRUE(ports.messageBox.shown.empty());
}

TEST_F(InputFormsTest, AnUnreadableFileIsReportedAndACancelledChoiceChangesNothing)
{
    TDA30Form &form = windows.da30Form();
    FixedTextView *view = control<FixedTextView>(form, "DA30Edit");
    // The three BtnOpen30 clicks use these answers in order: a real file, a cancelled choice
    // (nullopt), and a path that does not exist.
    ports.openDialog30.answers = {coords45, std::nullopt, dir.path() + "/fehlt.d45"};

    click(form, "BtnOpen30");
    EXPECT_EQ(ports.waitCursor.begins, 1) << "reading and showing a file takes the wait cursor";
    const QString loadedCaption = form.windowTitle();
    const QString loadedText = shownText(*view);
    ASSERT_FALSE(loadedText.isEmpty());

    click(form, "BtnOpen30"); // cancelled
    EXPECT_EQ(shownText(*view), loadedText);
    EXPECT_TRUE(ports.messageBox.shown.empty());

    click(form, "BtnOpen30"); // a file that is not there
    // The missing file gives a single warning that names the path and comes after the wait cursor
    // has ended. It empties the view but keeps the caption of the earlier file.
    ASSERT_EQ(ports.messageBox.shown.size(), 1u);
    EXPECT_EQ(ports.messageBox.shown[0].caption, " KUBATO 5.1");
    EXPECT_NE(ports.messageBox.shown[0].text.find("fehlt.d45"), std::string::npos);
    EXPECT_TRUE(ports.messageBox.shown[0].warning) << "a file that cannot be read is a warning";
    EXPECT_EQ(ports.messageBox.waitingWhenShown, std::vector<bool>{false})
        << "the box comes with the arrow cursor";
    EXPECT_EQ(ports.waitCursor.depth, 0);
    EXPECT_TRUE(shownText(*view).isEmpty());
    EXPECT_EQ(form.windowTitle(), loadedCaption);
}

// A file read in another character set than Windows-1252 is told after opening, in a box of
// its own once the wait cursor is gone; a Windows-1252 file is not.
TEST_F(InputFormsTest, AFileConvertedFromAnotherCharacterSetIsToldAfterOpening)
{
    // Builds little-endian UTF-16: the byte-order mark FF FE, then each byte of the triangle file
    // followed by a zero byte. This is correct only for bytes below 0x80.
    std::string utf16 = "\xFF\xFE";
    for (const char c : readAll(triangles)) {
        utf16 += c;
        utf16 += '\0';
    }
    std::string umlaut = readAll(coords45);
    // Seven characters replace seven, but the new name holds ü as the two UTF-8 bytes C3 BC, so
    // the file reads as UTF-8.
    umlaut.replace(umlaut.find("2300001"), 7, "B\xC3\xBChl001");
    const std::string utf8 = dir.write("umlaut.d45", umlaut);
    struct Case {
        const char *name;
        FileWindow *window;
        ScriptedFileChooser *chooser;
        const char *openButton;
        std::string path;
        const char *encoding;
    };
    // A null encoding marks the case that must show no notice.
    const Case cases[] = {
        {"UTF-8 coordinates", &windows.da30Form(), &ports.openDialog30, "BtnOpen30", utf8, "UTF-8"},
        {"UTF-16 triangles", &windows.da58Form(), &ports.openDialog58, "BtnOpen58",
         dir.write("breit.d58", utf16), "UTF-16"},
        {"Windows-1252 coordinates", &windows.da30Form(), &ports.openDialog30, "BtnOpen30",
         coords45, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The box records are cleared so that each case sees only its own notice.
        ports.messageBox.shown.clear();
        ports.messageBox.waitingWhenShown.clear();
        c.chooser->answers.push_back(c.path);
        click(*c.window, c.openButton);
        if (c.encoding == nullptr) {
            EXPECT_TRUE(ports.messageBox.shown.empty());
            continue;
        }
        const std::string notice = "Die Datei \"" + c.path + "\" ist in " + c.encoding +
                                   " gespeichert und wurde nach Windows-1252 umgewandelt.";
        EXPECT_EQ(ports.messageBox.shown, (std::vector<ShownBox>{{" KUBATO 5.1", notice}}));
        // The notice is shown only after the wait cursor is gone.
        EXPECT_EQ(ports.messageBox.waitingWhenShown, std::vector<bool>{false});
    }
    EXPECT_EQ(control<FixedTextView>(windows.da58Form(), "DA58Edit")->text(),
              exampleTriangleText());
}

// What is checked is the triangle text as it stands in the view, an edit and its undoing
// included.
TEST_F(InputFormsTest, TheTriangleTextIsCheckedAsItStands)
{
    std::vector<std::string> messages;
    bool lampAfterFault = true;
    inWindow<TDA58Form>("XBtnDa58", [&](TDA58Form *form) {
        ports.openDialog58.answers.push_back(triangles);
        click(*form, "BtnOpen58");
        FixedTextView *edit = control<FixedTextView>(*form, "DA58Edit");
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Return); // an empty last line
        expectMessages(&messages);
        click(*form, "BtnOK58");
        lampAfterFault = control<Lamp>(main(), "SBtnAmp58")->isOn();

        // Ctrl+Z removes the added line, so the second OK checks the file's own text and lights
        // the lamp.
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        click(*form, "BtnOK58");
    });
    EXPECT_EQ(messages, (std::vector<std::string>{" Dreiecksdaten in Datei DA58 nicht korrekt!",
                                                  " ------------------------------------------", "",
                                                  " Zeile=   16 : Fehler in Spalte   1 +  2 "}));
    EXPECT_FALSE(lampAfterFault);
    EXPECT_EQ(ports.messageBox.shown, (std::vector<ShownBox>{{"Anzahl Dreiecke in DA58", "29"}}));
    EXPECT_EQ(ports.messageBox.waitingWhenShown, std::vector<bool>{false});
    // Three begins: one for the open and one for each of the two checks.
    EXPECT_EQ(ports.waitCursor.begins, 3) << "the open and both checks";
    EXPECT_TRUE(control<Lamp>(main(), "SBtnAmp58")->isOn());
}

// A finding of the message window, chosen by a double-click or by Enter, closes the window and
// leads to its line in the triangle window, the faulty columns marked; a line that is no
// finding leads nowhere.
TEST_F(InputFormsTest, AFindingLeadsToItsLineWithTheColumnsMarked)
{
    // Chooses the finding by double-click on the first pass and by Enter on the second.
    for (const bool byEnter : {false, true}) {
        SCOPED_TRACE(byEnter ? "Enter" : "double-click");
        bool stayedOpenOnTheHead = false;
        bool closed = false;
        FixedTextView *edit = nullptr;
        inWindow<TDA58Form>("XBtnDa58", [&](TDA58Form *form) {
            ports.openDialog58.answers.push_back(triangles);
            click(*form, "BtnOpen58");
            edit = control<FixedTextView>(*form, "DA58Edit");
            edit->setFocus();
            edit->goToLine(4);
            QTest::keyClicks(edit, u"x"_s); // columns 1 and 2 no longer read 58
            // Runs when OK opens the message window modally, so the list is worked before the
            // click returns.
            onNextModal<TMessForm>([&](TMessForm *mess) {
                auto *list = control<FixedTextView>(*mess, "MessEdit");
                ASSERT_EQ(list->store().line(3), " Zeile=    4 : Fehler in Spalte   1 +  2 ");
                const int height = list->fontMetrics().lineSpacing();
                const auto row = [&](int line) {
                    return QPoint(30, 4 + line * height + height / 2);
                };
                QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row(0));
                stayedOpenOnTheHead = mess->isVisible();
                if (byEnter) {
                    list->setFocus();
                    list->goToLine(4);
                    QTest::keyClick(list, Qt::Key_Return);
                } else {
                    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row(3));
                }
                closed = !mess->isVisible();
                // Rejecting ends the modal loop if the finding failed to close the window, so the
                // test can go on to its checks.
                if (!closed) {
                    mess->reject();
                }
            });
            click(*form, "BtnOK58");
            EXPECT_EQ(edit->anchor(), (TextPos{3, 0}));
            EXPECT_EQ(edit->caret(), (TextPos{3, 2}));
            EXPECT_EQ(edit->selectedText(), "x5");
            EXPECT_EQ(form->focusWidget(), edit);
            EXPECT_LE(edit->firstVisibleLine(), 3);
            EXPECT_TRUE(form->isVisible());
        });
        EXPECT_TRUE(stayedOpenOnTheHead);
        EXPECT_TRUE(closed);
    }
}

// Each test starts from eight valid values stored through bench().
class ControlValuesTest : public ProgramFixture {
protected:
    ControlValuesTest() : form(windows.da57Form())
    {
        const std::pair<Field, const char *> valid[] = {
            {Field::KOBH, "3.000"}, {Field::KWYX, "50"}, {Field::KWZ, "5"},  {Field::POS, "bsp"},
            {Field::KZO, "23"},     {Field::ZDZO, "0"},  {Field::KZU, "25"}, {Field::ZDZU, "0"}};
        for (const auto &[field, text] : valid) {
            bench().setField(field, text);
        }
    }
    // Waits until the window is active so that focus and typed keys reach it. A failed ASSERT here
    // leaves only open, not the test.
    void open()
    {
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    QLineEdit *edit(Field f) { return control<QLineEdit>(form, fieldName(f).data()); }
    // Types the text over the field's content, as the user does.
    void type(Field f, const char *text)
    {
        QLineEdit *e = edit(f);
        e->setFocus();
        // Selecting all and deleting empties the field, so keyClicks replaces its content and is
        // limited by the field's maximum length.
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, QString::fromUtf8(text));
    }
    QString errorLine() { return control<QLabel>(form, "ErrLabel57")->text(); }

    TDA57Form &form;
};

TEST_F(ControlValuesTest, TheFirstFailingFieldIsReportedAndGetsTheFocus)
{
    struct Case {
        std::vector<std::pair<Field, const char *>> typed;
        const char *message;
        Field focus;
    };
    // In the KZO and KWZ case both values are bad but KWZ is reported, so KWZ is checked first. "
    // 5" with a leading space counts as not numeric. KZU 0 makes ZDZU required.
    const Case cases[] = {
        {{{Field::KOBH, "-5"}}, "KOBH-Wert darf nicht negativ sein", Field::KOBH},
        {{{Field::KOBH, ""}}, "KOBH-Wert fehlt", Field::KOBH},
        {{{Field::KOBH, "2500"}}, "KOBH-Wert ist ungültig ( >=0.0 und <=2000.0 )", Field::KOBH},
        {{{Field::KZO, "x"}, {Field::KWZ, "12a"}}, "KWZ-Wert ist nicht numerisch", Field::KWZ},
        {{{Field::POS, ""}}, "Position fehlt", Field::POS},
        {{{Field::KZO, " 5"}}, "KZ-oben-Wert ist nicht numerisch", Field::KZO},
        {{{Field::KZU, "0"}, {Field::ZDZU, ""}},
         "z,dz-unten-Wert fehlt ( NN-Höhe > 0.0 )",
         Field::ZDZU},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        open();
        for (const auto &[field, text] : c.typed) {
            type(field, text);
        }
        click(form, "OKBtn");
        EXPECT_EQ(errorLine(), QString::fromUtf8(c.message));
        EXPECT_EQ(QApplication::focusWidget(), edit(c.focus));
        EXPECT_TRUE(form.isVisible());
        EXPECT_FALSE(control<Lamp>(main(), "SBtnAmp57")->isOn());
        for (const auto &[field, text] : c.typed) {
            EXPECT_EQ(edit(field)->text(), QString::fromUtf8(text)) << "the field keeps its text";
        }
        // After Cancel, each field any case types is reset so the next case starts from valid
        // values.
        ProgramFixture::click(form, "CancelBtn");
        bench().setField(Field::KOBH, "3.000");
        bench().setField(Field::KWZ, "5");
        bench().setField(Field::POS, "bsp");
        bench().setField(Field::KZO, "23");
        bench().setField(Field::KZU, "25");
        bench().setField(Field::ZDZU, "0");
    }
}

TEST_F(ControlValuesTest, ADecimalCommaShowsAsAPointOnceAccepted)
{
    open();
    // A comma is taken as the decimal sign. Once the values are accepted, the field shows a point
    // and the main label shows KWYX with three decimals.
    type(Field::KWYX, "1,5");
    click(form, "OKBtn");
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(edit(Field::KWYX)->text(), u"1.5"_s);
    EXPECT_TRUE(control<Lamp>(main(), "SBtnAmp57")->isOn());
    EXPECT_EQ(control<QLineEdit>(main(), "Label57")->text(),
              u" KOBH=3.000, KWYX=1.500, KWZ=5.000"_s);
}

TEST_F(ControlValuesTest, CancelKeepsTheTypedTextsAndTheErrorLine)
{
    // A refused OK followed by Cancel keeps both typed texts and the error line, and the lamp
    // stays off.
    open();
    type(Field::KOBH, "-5");
    click(form, "OKBtn");
    type(Field::KWYX, "7");
    click(form, "CancelBtn");
    EXPECT_FALSE(form.isVisible());
    open();
    EXPECT_EQ(edit(Field::KOBH)->text(), u"-5"_s);
    EXPECT_EQ(edit(Field::KWYX)->text(), u"7"_s);
    EXPECT_EQ(errorLine(), u"KOBH-Wert darf nicht negativ sein"_s);
    EXPECT_FALSE(control<Lamp>(main(), "SBtnAmp57")->isOn());
}

TEST_F(ControlValuesTest, NoCaseShowsTheBoxAndTheDialogStaysOpen)
{
    open();
    // These values pass every field check but fit no case. The box appears, and the comma has
    // already become a point.
    type(Field::KZU, "0");
    type(Field::ZDZU, "0,0");
    click(form, "OKBtn");
    EXPECT_EQ(ports.messageBox.shown,
              (std::vector<ShownBox>{{"  Meldung", std::string(noCaseMessage())}}));
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(edit(Field::ZDZU)->text(), u"0.0"_s);
    EXPECT_FALSE(control<Lamp>(main(), "SBtnAmp57")->isOn());
}

TEST_F(ControlValuesTest, FieldsTakeNoMoreThanTheirMaximumLength)
{
    open();
    // POS keeps at most 10 characters and KZO 2, and bench().field shows that the cut text is the
    // stored value.
    type(Field::POS, "abcdefghijkl");
    type(Field::KZO, "123");
    EXPECT_EQ(edit(Field::POS)->text(), u"abcdefghij"_s);
    EXPECT_EQ(bench().field(Field::POS), "abcdefghij");
    EXPECT_EQ(bench().field(Field::KZO), "12");
}

} // namespace
} // namespace kubato::test
