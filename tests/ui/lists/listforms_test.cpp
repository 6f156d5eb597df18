// The protocol and prism-values windows, their printing and copying, and the clipboard window.

#include <QClipboard>
#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>

#include "common/lines.h"
#include "support/qt/pdfprinter.h"
#include "support/recordingprinter.h"
#include "ui/input/da30form.h"
#include "ui/lists/clipform.h"
#include "ui/lists/ergform.h"
#include "ui/lists/protoform.h"
#include "ui/lists/verglform.h"
#include "ui/look/qtencoding.h"
#include "ui/platform/qtclipboard.h"
#include "ui/programfixture.h"

namespace kubato::test {
namespace {

using namespace Qt::StringLiterals;

// Appends the given lines to a TextList in order.
TextList listOf(const std::vector<std::string> &lines)
{
    TextList list;
    for (const std::string &line : lines) {
        list.append(line);
    }
    return list;
}

// splitLines decides where lines break.
TextList listOfText(std::string_view text)
{
    TextList list;
    for (std::string_view line : splitLines(text)) {
        list.append(line);
    }
    return list;
}

// The lines of a list as a text view holds them.
QString shown(const TextList &list)
{
    QStringList lines;
    for (std::size_t i = 0; i < list.count(); ++i) {
        // Converts each stored line from CP1252, so that it can be compared with a view's Unicode
        // text.
        lines << fromCp1252(list.line(i));
    }
    return lines.join(u'\n');
}

QString collapsed(QString text)
{
    // Static, so the pattern is compiled once. Any run of whitespace, including tabs and line
    // breaks, becomes one space, and the ends are trimmed. For example, "  a \t b " becomes "a b".
    // This makes PDF text comparable with the list despite layout spacing.
    static const QRegularExpression blanks(u"\\s+"_s);
    return text.replace(blanks, u" "_s).trimmed();
}

// Builds a protocol or a prism-values window on the given list and services.
using ListWindowFactory =
    std::function<std::unique_ptr<TListForm>(const TextList &, PrintDialog &, const Clock &)>;

// Each factory matches ListWindowFactory, so one table-driven test can build any of the list
// windows on its own list, print dialog and clock.
std::unique_ptr<TListForm> protocolWindow(const TextList &list, PrintDialog &dialog,
                                          const Clock &clock)
{
    return std::make_unique<TProtoForm>(list, dialog, clock);
}

std::unique_ptr<TListForm> resultWindow(const TextList &list, PrintDialog &dialog,
                                        const Clock &clock)
{
    return std::make_unique<TErgForm>(list, dialog, clock);
}

std::unique_ptr<TListForm> comparisonWindow(const TextList &list, PrintDialog &dialog,
                                            const Clock &clock)
{
    return std::make_unique<TVerglForm>(list, dialog, clock);
}

// Shows the window modally, acts in it and closes it.
void whileOpen(QDialog &window, const std::function<void()> &act)
{
    // onNextModal reports through timedOut when no modal dialog appeared, which the last check
    // turns into a failure.
    bool timedOut = false;
    // The handler must be queued before exec, because exec blocks until the window is closed. The
    // handler also checks that the modal it caught is this window and not some other one.
    onNextModal<QDialog>(
        [&](QDialog *open) {
            EXPECT_EQ(open, &window);
            act();
            // Rejecting the window ends exec; without it the test would hang in the modal loop.
            window.reject();
        },
        &timedOut);
    window.exec();
    EXPECT_FALSE(timedOut);
}

class ListWindowsTest : public ProgramFixture {
protected:
    // Loads the 45 coordinates, the triangles and the control values, then starts the run. The
    // ASSERTs stop the calling test early if the run left the protocol or the result empty.
    void runExampleJob()
    {
        acceptCoordinates(coords45);
        acceptTriangles();
        acceptControlValues();
        click(main(), "BtnStart");
        ASSERT_GT(bench().protocol().count(), 0u);
        ASSERT_GT(bench().result().count(), 0u);
    }
};

TEST_F(ListWindowsTest, ToolBarButtonsAndViewFollowTheTableOfEachWindow)
{
    struct Button {
        const char *name;
        QString hint;
        QRect place;
    };
    struct Window {
        QWidget *form;
        const char *view;
        bool horizontalScrollBar;
        Button print, copy, showClipboard;
        const char *close;
        QRect closePlace;
    };
    // One row per window gives the expected tool bar placement, tips and close button. Only the
    // protocol view gets a horizontal scroll bar.
    const Window windowTable[] = {
        {&windows.protoForm(),
         "ProtoEdit",
         true,
         {"SBtnDruck", u"Protokoll drucken"_s, {32, 7, 36, 36}},
         {"SBtnProtoClib", u"Protokoll in Zwischanablage kopieren"_s, {72, 7, 36, 36}},
         {"SBtnProtoClipFrage", u"Inhalt der Zwischenablage anzeigen"_s, {112, 7, 36, 36}},
         "Button1",
         {184, 8, 96, 25}},
        {&windows.ergForm(),
         "ErgEdit",
         false,
         {"SBtnDruckErg", u"Prismen-Werte drucken"_s, {32, 7, 40, 36}},
         {"SpBtnClipErg", u"Prismen-Werte in Zwischenablage kopieren"_s, {76, 7, 40, 36}},
         {"SBtnClipErgFrage", u"Inhalt der Zwischenablage anzeigen"_s, {120, 7, 40, 36}},
         "CloseBtn",
         {208, 8, 97, 25}},
    };
    for (const Window &w : windowTable) {
        SCOPED_TRACE(w.view);
        QWidget &form = *w.form;
        const auto *toolBar = control<QFrame>(form, "Panel1");
        // The tool bar spans the full form width at a fixed height of 49. The view below starts at
        // that height, as checked further down.
        EXPECT_EQ(toolBar->geometry(), QRect(0, 0, form.width(), 49));
        EXPECT_EQ(toolBar->palette().color(QPalette::Window), QColor(192, 192, 192));
        for (const Button &b : {w.print, w.copy, w.showClipboard}) {
            SCOPED_TRACE(b.name);
            const auto *button = control<QToolButton>(form, b.name);
            EXPECT_EQ(button->parentWidget(), toolBar);
            EXPECT_EQ(button->geometry(), b.place);
            EXPECT_EQ(button->toolTip(), b.hint);
            EXPECT_EQ(button->iconSize(), QSize(32, 32));
            EXPECT_FALSE(button->icon().isNull());
        }
        // The copy picture has a greyed second picture for the disabled state.
        const QIcon copy = control<QToolButton>(form, w.copy.name)->icon();
        const QImage normal = copy.pixmap(32, QIcon::Normal).toImage();
        const QImage disabled = copy.pixmap(32, QIcon::Disabled).toImage();
        // A pixel counts as coloured when it is not fully transparent and its red, green and blue
        // differ. The normal copy picture must have such a pixel, while the disabled one must be
        // pure grey.
        bool colouredNormal = false, colouredDisabled = false;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const auto coloured = [](QRgb p) {
                    return qAlpha(p) > 0 && (qRed(p) != qGreen(p) || qGreen(p) != qBlue(p));
                };
                colouredNormal |= coloured(normal.pixel(x, y));
                colouredDisabled |= coloured(disabled.pixel(x, y));
            }
        }
        EXPECT_TRUE(colouredNormal);
        EXPECT_FALSE(colouredDisabled);

        const auto *close = control<QPushButton>(form, w.close);
        EXPECT_EQ(close->parentWidget(), toolBar);
        EXPECT_EQ(close->text(), u"&Schließen"_s);
        EXPECT_EQ(close->geometry(), w.closePlace);

        const auto *view = control<FixedTextView>(form, w.view);
        EXPECT_EQ(view->geometry(), QRect(0, 49, form.width(), form.height() - 49));
        EXPECT_TRUE(view->isReadOnly());
        EXPECT_EQ(view->font().family(), u"Courier New"_s);
        EXPECT_EQ(view->font().pointSize(), 8);
        EXPECT_EQ(view->palette().color(QPalette::Base), QColor(216, 216, 216));
        EXPECT_EQ(view->palette().color(QPalette::Text), QColor(Qt::black));
        EXPECT_EQ(view->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        // The policy follows the table: always on for the protocol and always off for the prism
        // values.
        EXPECT_EQ(view->horizontalScrollBarPolicy(),
                  w.horizontalScrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    }
}

// Both windows show their list as it stands each time they open: lines untouched, one block
// each, never wrapped, blanks at the end kept.
TEST(ListWindows, ShowTheirListExactlyAsWrittenOnEveryOpening)
{
    struct Window {
        const char *view;
        ListWindowFactory make;
        bool scrollsSideways;
    };
    const Window windowTable[] = {
        {"ProtoEdit", protocolWindow, true},
        {"ErgEdit", resultWindow, false},
    };
    // 300 digits make the line wider than any view, so the view must keep it on one line and get a
    // horizontal scroll range.
    const std::string longLine = " " + std::string(300, '7') + " Ende";
    for (const Window &w : windowTable) {
        SCOPED_TRACE(w.view);
        TextList list = listOf(
            {"  Zeile mit Blanks am Ende   ", "", longLine, " f\xFCr Position  z,dz  [m\xB3]", ""});
        RecordingPrintDialog dialog;
        FixedClock clock;
        std::unique_ptr<TListForm> form = w.make(list, dialog, clock);
        auto *view = control<FixedTextView>(*form, w.view);

        whileOpen(*form, [&] {
            EXPECT_EQ(shownText(*view), shown(list));
            // Five lines, so the trailing empty line is kept as its own line.
            ASSERT_EQ(view->lineCount(), 5);
            EXPECT_EQ(view->store().line(2), longLine) << "the long line unwrapped";
            // The scroll range exists in both windows (maximum above 0), but the bar is only
            // visible where the policy allows it.
            EXPECT_EQ(view->horizontalScrollBar()->isVisible(), w.scrollsSideways);
            EXPECT_GT(view->horizontalScrollBar()->maximum(), 0);
        });

        // A new run rewrites the list between two openings.
        list.clear();
        list.append(" neu");
        whileOpen(*form, [&] { EXPECT_EQ(shownText(*view), u" neu"_s); });
        list.clear();
        // An empty list must give an empty view and not one blank line.
        whileOpen(*form, [&] { EXPECT_EQ(shownText(*view), QString()); });
    }
}

TEST_F(ListWindowsTest, WindowsOfTheProgramShowTheListsOfTheLastRunUntilTheReset)
{
    runExampleJob();
    inWindow<TProtoForm>("BtnProto", [&](TProtoForm *form) {
        EXPECT_EQ(shownText(*control<FixedTextView>(*form, "ProtoEdit")),
                  shown(bench().protocol()));
    });
    inWindow<TErgForm>("BtnErg", [&](TErgForm *form) {
        EXPECT_EQ(shownText(*control<FixedTextView>(*form, "ErgEdit")), shown(bench().result()));
    });
    // The reset button clears the last run's lists, so both windows must then open empty.
    click(main(), "SBtnRadi");
    for (const char *view : {"ProtoEdit", "ErgEdit"}) {
        SCOPED_TRACE(view);
        // Picks the form that belongs to the view name. Both share the QDialog base that whileOpen
        // needs.
        QDialog &form = view == std::string_view("ProtoEdit")
                            ? static_cast<QDialog &>(windows.protoForm())
                            : static_cast<QDialog &>(windows.ergForm());
        whileOpen(form,
                  [&] { EXPECT_EQ(shownText(*control<FixedTextView>(form, view)), QString()); });
    }
}

// Ctrl+End and Ctrl+Home go to the last and the first line of a list or of the coordinate
// file, as in an editor; the text stays as it was.
TEST_F(ListWindowsTest, CtrlEndAndCtrlHomeGoToTheEndsOfEveryList)
{
    runExampleJob();
    // Fills the fake clipboard with the protocol, so that the clipboard window also has more than
    // five lines to move through.
    ports.clipboard.content = bench().protocol().text();
    struct View {
        QDialog *window;
        const char *name;
    };
    const View views[] = {{&windows.protoForm(), "ProtoEdit"},
                          {&windows.ergForm(), "ErgEdit"},
                          {&windows.clipForm(), "ClipProtoEdit"},
                          {&windows.da30Form(), "DA30Edit"}};
    for (const View &v : views) {
        SCOPED_TRACE(v.name);
        auto *view = control<FixedTextView>(*v.window, v.name);
        whileOpen(*v.window, [&] {
            const std::string text = view->text();
            // More than five lines make sure that the end and the start are different positions.
            ASSERT_GT(view->lineCount(), 5);
            QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
            EXPECT_EQ(view->caret().line, view->lineCount() - 1);
            // The caret line must lie in the visible range after Ctrl+End, so the view has
            // scrolled down to it.
            EXPECT_GE(view->caret().line, view->firstVisibleLine()) << "the last line in sight";
            EXPECT_LT(view->caret().line, view->firstVisibleLine() + view->visibleLineCount());
            QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);
            // Ctrl+Home returns the caret to the default position and the scroll bar to the top.
            EXPECT_EQ(view->caret(), TextPos{});
            EXPECT_EQ(view->verticalScrollBar()->value(), 0);
            // Typing into the read-only view must leave the text unchanged.
            QTest::keyClicks(view, u"x"_s);
            EXPECT_EQ(view->text(), text);
        });
    }
}

TEST(ListWindows, PrintTheListWithTheProgramTitleAndTheirDateInset)
{
    struct Window {
        const char *printButton;
        ListWindowFactory make;
        // The date's x position depends on the window: the protocol uses a different inset from
        // the other two.
        int dateX;
    };
    const Window windowTable[] = {
        {"SBtnDruck", protocolWindow, 4792 - 450},
        {"SBtnDruckErg", resultWindow, 4792 - 600},
        {"SBtnDruckVergl", comparisonWindow, 4792 - 600},
    };
    const TextList list = listOf({" erste Zeile  ", "", " H\xF6he"});
    for (const Window &w : windowTable) {
        SCOPED_TRACE(w.printButton);
        RecordingPrintDialog dialog;
        FixedClock clock;
        std::unique_ptr<TListForm> form = w.make(list, dialog, clock);

        // A cancelled dialog counts as one call but must not create a print job.
        dialog.cancel = true;
        control<QToolButton>(*form, w.printButton)->click();
        EXPECT_EQ(dialog.calls, 1);
        EXPECT_TRUE(dialog.jobs.empty()) << "a cancelled dialog prints nothing";

        dialog.cancel = false;
        clock.date = {24, 12, 2009};
        control<QToolButton>(*form, w.printButton)->click();
        ASSERT_EQ(dialog.jobs.size(), 1u);
        const RecordingPrinter &job = dialog.jobs.front();
        // The first two recorded calls are the job title and the font. The test then compares only
        // the text calls.
        ASSERT_GE(job.calls().size(), 2u);
        EXPECT_EQ(job.calls()[0], "job [ KUBATO 5.1]");
        EXPECT_EQ(job.calls()[1], "font Courier New 8");
        // P = 93 at 600 dots per inch; the foot stands at the page height 6851 - 2 P + 10.
        const std::vector<std::string> expected = {
            textCall(200, 186, "Programm  KUBATO 5.1"),
            textCall(w.dateX, 186, "24.12.2009"),
            textCall(200, 465, " erste Zeile  "),
            textCall(200, 558, ""),
            textCall(200, 651, " H\xF6he"),
            textCall(200, 6675, "Seite 1/1"),
        };
        EXPECT_EQ(job.only("text"), expected);
        EXPECT_EQ(job.pages().size(), 1u) << "no new page";
        EXPECT_EQ(job.calls().back(), "end");
    }
}

// Copying runs through ClipEdit onto the clipboard with CR LF; the clipboard window, opened
// over the list window, shows exactly the copied lines; a second copy replaces the first.
TEST_F(ListWindowsTest, CopiedListIsWhatTheClipboardWindowShows)
{
    runExampleJob();
    // References into the bench's lists, so each step compares against what the run produced.
    const TextList &protocol = bench().protocol();
    const TextList &result = bench().result();
    auto *clipView = control<FixedTextView>(windows.clipForm(), "ClipProtoEdit");
    auto *clipEdit = control<FixedTextView>(windows.clipForm(), "ClipEdit");

    struct Step {
        const char *mainButton;
        const char *copyButton;
        const char *showButton;
        const TextList *list;
    };
    const Step steps[] = {
        {"BtnProto", "SBtnProtoClib", "SBtnProtoClipFrage", &protocol},
        {"BtnErg", "SpBtnClipErg", "SBtnClipErgFrage", &result},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.mainButton);
        QString inClipWindow;
        bool listWindowBeneath = false;
        QWidget *modalAfterwards = nullptr;
        QWidget *listWindow = nullptr;
        inWindow<TListForm>(s.mainButton, [&](TListForm *form) {
            listWindow = form;
            click(*form, s.copyButton);
            // The copy writes the list's raw text to the fake clipboard.
            EXPECT_EQ(ports.clipboard.content, s.list->text());
            // Queued before the show button is clicked. It records the clipboard view and whether
            // the list window is still visible beneath, then closes the clipboard window.
            onNextModal<TClipForm>([&](TClipForm *clip) {
                inClipWindow = shownText(*clipView);
                listWindowBeneath = form->isVisible();
                click(*clip, "Button1");
            });
            click(*form, s.showButton);
            // Read after the clipboard window has closed: the list window must be the active modal
            // again.
            modalAfterwards = QApplication::activeModalWidget();
        });
        EXPECT_EQ(inClipWindow, shown(*s.list));
        // ClipEdit must hold the same lines as the view while staying hidden.
        EXPECT_EQ(shownText(*clipEdit), shown(*s.list));
        EXPECT_FALSE(clipEdit->isVisible());
        EXPECT_TRUE(listWindowBeneath);
        EXPECT_EQ(modalAfterwards, listWindow);
    }
    // The lists must differ, or the next check could not tell that the second copy replaced the
    // first.
    ASSERT_NE(protocol.text(), result.text());
    EXPECT_EQ(ports.clipboard.content, result.text());
}

// The horizon comparison opens from the menu once a run had a case, shows the comparison of
// that run whatever was opened since, copies it like the other lists, and goes with the reset.
TEST_F(ListWindowsTest, ComparisonWindowShowsTheComparisonOfTheLastRun)
{
    // The menu entry stays disabled until a run has produced a comparison.
    QAction *entry = control<QAction>(main(), "HorizonteVergleichen");
    EXPECT_FALSE(entry->isEnabled());
    runExampleJob();
    ASSERT_TRUE(entry->isEnabled());
    // Loading coordinates again after the run must not change the comparison that the window
    // shows.
    acceptCoordinates(coords45);

    // The golden file ends with a newline that the view does not show, hence the added '\n' below.
    const QString golden = QString::fromUtf8(readAll(dataPath("compare/example.compare.txt")));
    // Two openings check that the same comparison is shown each time.
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        bool opened = false;
        onNextModal<TVerglForm>([&](TVerglForm *form) {
            opened = true;
            EXPECT_EQ(form->windowTitle(), u"  Horizontvergleich"_s);
            EXPECT_EQ(shownText(*control<FixedTextView>(*form, "VerglEdit")) + u'\n', golden);
            click(*form, "SBtnClipVergl");
            click(*form, "CloseBtn");
        });
        entry->trigger();
        EXPECT_TRUE(opened);
        // The clipboard gets CR LF between lines but none at the end, so one is added before
        // comparing against the golden text with all LFs turned into CR LF.
        EXPECT_EQ(fromCp1252(ports.clipboard.content) + u"\r\n"_s,
                  QString(golden).replace(u"\n"_s, u"\r\n"_s));
    }

    // The reset disables the entry again and empties the comparison list.
    click(main(), "SBtnRadi");
    EXPECT_FALSE(entry->isEnabled());
    EXPECT_EQ(bench().comparison().count(), 0u);
}

TEST_F(ListWindowsTest, ClipboardWindowShowsWhatTheClipboardHoldsWhenItOpens)
{
    TClipForm &clip = windows.clipForm();
    auto *view = control<FixedTextView>(clip, "ClipProtoEdit");
    struct Case {
        const char *name;
        std::string clipboard;
        QString view;
    };
    // The cases cover CR LF line breaks, a lone CR and a lone LF as breaks, and an empty
    // clipboard, which must give an empty view.
    const Case cases[] = {
        {"another program's text", "fremd\r\n  Text mit \xE4  \r\n", u"fremd\n  Text mit ä  \n"_s},
        {"lone breaks", "a\rb\nc", u"a\nb\nc"_s},
        {"empty", "", u""_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ports.clipboard.content = c.clipboard;
        // The view is read each time the window opens, from whatever the fake clipboard holds at
        // that moment.
        whileOpen(clip, [&] { EXPECT_EQ(shownText(*view), c.view); });
    }
    EXPECT_TRUE(view->isReadOnly());
    EXPECT_EQ(view->geometry(), QRect(8, 8, 633, 321));
    EXPECT_EQ(view->font().family(), u"Courier New"_s);
    EXPECT_EQ(view->font().pointSize(), 10);
    EXPECT_EQ(view->palette().color(QPalette::Text), QColor(0, 0, 128));
    EXPECT_EQ(view->palette().color(QPalette::Base), QColor(216, 216, 216));
    EXPECT_EQ(view->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(view->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    const auto *close = control<QPushButton>(clip, "Button1");
    EXPECT_EQ(close->text(), u"&Schließen"_s);
    EXPECT_EQ(close->geometry(), QRect(280, 344, 97, 25));
}

// A text view's own copy would leave LF alone between the lines; the system clipboard must
// get CR LF.
TEST(ClipForm, CopyLeavesCrLfOnTheSystemClipboard)
{
    // Uses the real system clipboard through QtClipboard instead of the fake one, to check the
    // actual line breaks that reach it.
    QtClipboard clipboard;
    RecordingPrintDialog dialog;
    FixedClock clock;
    TClipForm clip(clipboard);
    const TextList list = listOf({" Zeile 1  ", "", " H\xF6he m\xB3"});
    TErgForm form(list, dialog, clock);
    // Links the prism-values window to this clipboard window; its copy goes through it.
    form.setClipForm(&clip);
    // Preset text, so the check below proves the copy replaced it.
    QGuiApplication::clipboard()->setText(u"vorher"_s);
    control<QToolButton>(form, "SpBtnClipErg")->click();
    // CR LF between the lines, none after the last, and CP1252 bytes converted to Unicode.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u" Zeile 1  \r\n\r\n Höhe m³"_s);
    whileOpen(clip, [&] {
        EXPECT_EQ(shownText(*control<FixedTextView>(clip, "ClipProtoEdit")),
                  u" Zeile 1  \n\n Höhe m³"_s);
    });
}

// The example job's result list and a long protocol printed to PDF through Qt: every page
// has the head with title and date, its own lines in order, and the foot "Seite k/T".
TEST_F(ListWindowsTest, PrintedPdfPagesHaveHeadDateLinesAndFoot)
{
    runExampleJob();
    // Fills the comparison list, which the second print job needs.
    bench().compareLastRun();
    const TextList longProtocol = listOfText(readAll(dataPath("calc/duplicates.protocol.txt")));
    // More than 200 lines force several pages at 65 lines per page.
    ASSERT_GT(longProtocol.count(), 200u);

    struct Job {
        const char *name;
        const TextList *list;
        ListWindowFactory make;
        const char *printButton;
        int pages;
    };
    const Job jobs[] = {
        {"example result list", &bench().result(), resultWindow, "SBtnDruckErg", 1},
        {"example comparison list", &bench().comparison(), comparisonWindow, "SBtnDruckVergl", 1},
        {"long protocol", &longProtocol, protocolWindow, "SBtnDruck",
         static_cast<int>((longProtocol.count() + 64) / 65)},
    };
    ASSERT_GT(jobs[2].pages, 1);
    for (const Job &job : jobs) {
        SCOPED_TRACE(job.name);
        const QString pdf = QString::fromStdString(dir.path() + "/liste.pdf");
        // Removes any PDF from an earlier job, so a failed print cannot pass by reading an old
        // file.
        QFile::remove(pdf);
        PdfPrintDialog dialog(pdf);
        std::unique_ptr<TListForm> form = job.make(*job.list, dialog, ports.clock);
        control<QToolButton>(*form, job.printButton)->click();

        QProcess pdftotext;
        // -layout keeps each printed line on one text line, and "-" sends the text to standard
        // output.
        pdftotext.start(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s});
        ASSERT_TRUE(pdftotext.waitForFinished(30000)) << "pdftotext (poppler-utils) missing?";
        ASSERT_EQ(pdftotext.exitCode(), 0) << pdftotext.readAllStandardError().toStdString();
        // pdftotext ends each page with a form feed, which leaves an empty last piece; it is
        // dropped so that the piece count equals the page count.
        QStringList pages = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(u'\f');
        if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) {
            pages.removeLast();
        }
        ASSERT_EQ(pages.size(), job.pages);

        // 6851 / 93 is 73 in integer arithmetic, minus 8 gives 65 lines per page.
        const std::size_t perPage = 65; // A4 at 600 dpi: 6851 / 93 - 8
        for (int k = 1; k <= job.pages; ++k) {
            SCOPED_TRACE(k);
            QStringList printed;
            for (const QString &line : pages[k - 1].split(u'\n')) {
                // Blank lines are skipped on both sides, because empty list lines print no visible
                // text.
                if (!line.trimmed().isEmpty()) {
                    printed << collapsed(line);
                }
            }
            QStringList expected{u"Programm KUBATO 5.1 05.03.2024"_s};
            const std::size_t first = (k - 1) * perPage;
            for (std::size_t i = first; i < std::min(first + perPage, job.list->count()); ++i) {
                const QString line = collapsed(fromCp1252(job.list->line(i)));
                if (!line.isEmpty()) {
                    expected << line;
                }
            }
            // The foot names this page and the total, for example "Seite 2/4".
            expected << u"Seite %1/%2"_s.arg(k).arg(job.pages);
            EXPECT_EQ(printed, expected);
        }
    }
}

} // namespace
} // namespace kubato::test
