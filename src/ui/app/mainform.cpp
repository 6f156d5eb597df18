/*
 * Builds the fixed-size main window and ties its controls to one Workbench. Each button or menu
 * entry either opens one of the windows handed in through setWindows and then calls refresh, or
 * acts on the Workbench directly. refresh copies the Workbench's main-window state into every
 * lamp, enabled flag and status field, so the Workbench, not the widgets, holds the job's state.
 * setWindows must be called before any click, because every window pointer starts null; the
 * constructor itself reaches only its own widgets and the Workbench. During a run, progress is
 * painted into the status line through a throttled painter while the event loop is blocked.
 */
#include "ui/app/mainform.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>

#include "job/statusthrottle.h"
#include "job/workbench.h"
#include "platform/clock.h"
#include "platform/messagebox.h"
#include "platform/waitcursor.h"
#include "ui/app/aboutform.h"
#include "ui/app/lamp.h"
#include "ui/app/theoform.h"
#include "ui/graphic/grafikform.h"
#include "ui/input/da30form.h"
#include "ui/input/da57form.h"
#include "ui/input/da58form.h"
#include "ui/lists/ergform.h"
#include "ui/lists/protoform.h"
#include "ui/lists/verglform.h"
#include "ui/look/qtencoding.h"
#include "ui/look/qtlook.h"
#include "ui/paint/pictures.h"
#include "ui/widgets/windowlook.h"

namespace kubato {

using namespace Qt::StringLiterals;

namespace {

// Applied by setFixedSize in the constructor. Every child is placed by absolute pixel geometry
// within this size, and the tool panel takes the full 800-pixel width.
constexpr QSize MainWindowSize(800, 452);

// Makes a sunken box frame. It is created before the controls it encloses, so as an earlier
// sibling it lies below them. For example, Bevel7 spans y 216 to 281 around the start button at y
// 224 and the status line at y 256 to 273.
QFrame *bevel(QWidget *parent, const QRect &place)
{
    auto *frame = new QFrame(parent);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame->setGeometry(place);
    return frame;
}

// Returns the button parented, named and placed, so the caller can keep it in a member and connect
// it.
QPushButton *button(QWidget *parent, const QString &name, const QString &caption,
                    const QRect &place)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(place);
    // Enter presses the button that has the focus, as in the dialogs.
    b->setAutoDefault(true);
    return b;
}

QLineEdit *statusField(QWidget *parent, const QString &name, const QRect &place)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setGeometry(place);
    field->setReadOnly(true);
    // Nothing can be done in a status field, so the tab key passes it by.
    field->setFocusPolicy(Qt::NoFocus);
    return field;
}

// Every lamp is 45 by 23 pixels. At x 288 it sits between its row's button, which ends at x 273,
// and its status field at x 344.
Lamp *lamp(QWidget *parent, const QString &name, QPoint place)
{
    auto *l = new Lamp(parent);
    l->setObjectName(name);
    l->setGeometry(place.x(), place.y(), 45, 23);
    return l;
}

// Tool buttons share y 7 and a 36-pixel square, leaving 6 pixels above and below in the 49-pixel
// panel. The callers step x by 40, from 576 to 696, leaving 4 pixels between buttons. Auto-raise
// draws them flat until the mouse is over them.
QToolButton *toolButton(QWidget *parent, const QString &name, const QIcon &icon,
                        const QString &hint, int x)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(name);
    b->setGeometry(x, 7, 36, 36);
    b->setIcon(icon);
    b->setIconSize(QSize(32, 32));
    b->setAutoRaise(true);
    b->setToolTip(hint);
    return b;
}

// Paints each status text the throttle lets through in the status line at once, although the
// run does not return to the event loop.
class StatusLinePainter final : public StatusSink {
public:
    explicit StatusLinePainter(QLabel &line) : mLine(line) {}

    // Uses repaint() rather than update(), because update() only schedules a paint for the next
    // pass of the event loop.
    void show(std::string_view text) override
    {
        mLine.setText(fromCp1252(text));
        mLine.repaint();
    }

private:
    // Held by reference, so the label must outlive the painter. BtnStartClick keeps the painter on
    // its stack for exactly one run.
    QLabel &mLine;
};

} // namespace

// CustomizeWindowHint turns off Qt's default title-bar buttons, so only the listed ones appear:
// minimize and close, with no maximize button for this fixed-size window.
TMainForm::TMainForm(Workbench &workbench, MessageBox &messageBox, WaitCursor &waitCursor,
                     Clock &clock, QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      mWorkbench(workbench), mMessageBox(messageBox), mWaitCursor(waitCursor), mClock(clock)
{
    setObjectName(u"MainForm"_s);
    setWindowTitle(fromCp1252(ApplicationTitle));
    setWindowIcon(programIcon());
    setFont(msSansSerif(8));
    setSilverBackground(*this);
    // Set before createToolBar, which sizes the tool panel with width() and reads 800 only from
    // this point on.
    setFixedSize(MainWindowSize);

    createMenu();

    auto *client = new QWidget(this);
    client->setObjectName(u"Client"_s);
    setCentralWidget(client);

    // Must follow setCentralWidget, because createToolBar parents its panel to centralWidget(),
    // which is null before this.
    createToolBar();

    // Bevel1 spans y 296 to 337 around the three list buttons at y 304, and Bevel3 spans y 352 to
    // 377 around the error line.
    bevel(client, QRect(8, 216, 777, 65))->setObjectName(u"Bevel7"_s);
    bevel(client, QRect(8, 296, 777, 41))->setObjectName(u"Bevel1"_s);
    bevel(client, QRect(8, 352, 777, 25))->setObjectName(u"Bevel3"_s);

    // The three input rows step down by 36 pixels, from y 64 to 136; in each row the lamp sits one
    // pixel and the status field two pixels below the button's top. This button opens the da30
    // window.
    BtnDa58 = button(client, u"BtnDa58"_s, u"Datei  DA30 / DA45   mit &Koordinaten öffnen"_s,
                     QRect(24, 64, 249, 25));
    SBtnAmp30 = lamp(client, u"SBtnAmp30"_s, QPoint(288, 65));
    Label30 = statusField(client, u"Label30"_s, QRect(344, 66, 424, 21));

    XBtnDa58 = button(client, u"XBtnDa58"_s, u"Datei DA58  mit &Dreiecksvermaschung öffnen"_s,
                      QRect(24, 100, 249, 25));
    SBtnAmp58 = lamp(client, u"SBtnAmp58"_s, QPoint(288, 101));
    Label58 = statusField(client, u"Label58"_s, QRect(344, 102, 424, 21));

    BtnDa57 = button(client, u"BtnDa57"_s, u"Kontrollwerte und &Horizonte eingeben"_s,
                     QRect(24, 136, 249, 25));
    SBtnAmp57 = lamp(client, u"SBtnAmp57"_s, QPoint(288, 137));
    Label57 = statusField(client, u"Label57"_s, QRect(344, 138, 424, 21));
    // Label59 has no button or lamp of its own; it continues the column one row below Label57.
    Label59 = statusField(client, u"Label59"_s, QRect(344, 174, 424, 21));

    BtnStart = button(client, u"BtnStart"_s, u"&Berechnung starten"_s, QRect(24, 224, 249, 25));
    BtnStart->setFont(msSansSerif(10));
    // 28 pixels high instead of 21, to fit the larger volume font.
    VolLabel = statusField(client, u"VolLabel"_s, QRect(344, 224, 424, 28));
    VolLabel->setFont(msSansSerif(12));
    // StatusLinePainter writes into this line during a run, and refresh sets it afterwards.
    BerDreiSText = new QLabel(client);
    BerDreiSText->setObjectName(u"BerDreiSText"_s);
    BerDreiSText->setGeometry(24, 256, 673, 17);

    BtnGrafik =
        button(client, u"BtnGrafik"_s, u"Kontrollgrafik &anzeigen"_s, QRect(152, 304, 148, 25));
    BtnProto = button(client, u"BtnProto"_s, u"&Protokoll anzeigen"_s, QRect(312, 304, 148, 25));
    BtnErg = button(client, u"BtnErg"_s, u"Prismen-&Werte anzeigen"_s, QRect(472, 304, 148, 25));

    ErrLabel = new QLabel(client);
    ErrLabel->setObjectName(u"ErrLabel"_s);
    ErrLabel->setGeometry(24, 352, 665, 25);
    ErrLabel->setFont(msSansSerif(10));
    // A QLabel draws its text with the palette's WindowText role, so this turns the error line
    // red.
    QPalette errPalette = ErrLabel->palette();
    errPalette.setColor(QPalette::WindowText, Qt::red);
    ErrLabel->setPalette(errPalette);

    // All connections come after createMenu and createToolBar, because the tool buttons and
    // actions they use are created there.
    connect(BtnDa58, &QPushButton::clicked, this, &TMainForm::BtnDa58Click);
    connect(XBtnDa58, &QPushButton::clicked, this, &TMainForm::XBtnDa58Click);
    connect(BtnDa57, &QPushButton::clicked, this, &TMainForm::BtnDa57Click);
    connect(BtnStart, &QPushButton::clicked, this, &TMainForm::BtnStartClick);
    connect(BtnGrafik, &QPushButton::clicked, this, &TMainForm::BtnGrafikClick);
    connect(BtnProto, &QPushButton::clicked, this, &TMainForm::BtnProtoClick);
    connect(BtnErg, &QPushButton::clicked, this, &TMainForm::BtnErgClick);
    connect(SBtnRadi, &QToolButton::clicked, this, &TMainForm::SBtnRadiClick);
    connect(TheoBtn, &QToolButton::clicked, this, &TMainForm::TheoBtnClick);
    connect(AboutBtn, &QToolButton::clicked, this, &TMainForm::AboutBtnClick);
    connect(ExitButton, &QToolButton::clicked, this, &TMainForm::ExitButtonClick);
    // The menu entries share the tool buttons' slots, so both paths behave alike.
    connect(Zuruecksetzen, &QAction::triggered, this, &TMainForm::SBtnRadiClick);
    connect(Erlaeut, &QAction::triggered, this, &TMainForm::TheoBtnClick);
    connect(Info, &QAction::triggered, this, &TMainForm::AboutBtnClick);
    connect(Beenden, &QAction::triggered, this, &TMainForm::ExitButtonClick);
    connect(HorizonteVergleichen, &QAction::triggered, this, &TMainForm::HorizonteVergleichenClick);

    // Brings the widgets to the Workbench's starting state before the first show.
    refresh();
    // The first input step takes the focus, so Enter opens it at once, since the buttons are
    // auto-default.
    BtnDa58->setFocus();
}

void TMainForm::createMenu()
{
    // menuBar() creates the bar on its first call; both menus go into it.
    QMenuBar *bar = menuBar();
    bar->setObjectName(u"MainMenu1"_s);
    QMenu *menu = bar->addMenu(u"&Menü"_s);
    menu->setObjectName(u"Menue"_s);
    // Adds one named action to the first menu; the Extras entry is added separately because it
    // belongs to another menu.
    const auto entry = [menu](const QString &name, const QString &caption) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(name);
        return action;
    };
    Zuruecksetzen = entry(u"Zuruecksetzen"_s, u"&Zurücksetzen"_s);
    Erlaeut = entry(u"Erlaeut"_s, u"&Erläuterungen"_s);
    Info = entry(u"Info"_s, u"&Info"_s);
    Beenden = entry(u"Beenden"_s, u"&Beenden"_s);

    // What the program computes beyond the lists has a menu of its own.
    QMenu *extras = bar->addMenu(u"&Extras"_s);
    extras->setObjectName(u"Extras"_s);
    HorizonteVergleichen = extras->addAction(u"Horizonte &vergleichen"_s);
    HorizonteVergleichen->setObjectName(u"HorizonteVergleichen"_s);
}

void TMainForm::createToolBar()
{
    QWidget *client = centralWidget();
    Panel1 = new QFrame(client);
    Panel1->setObjectName(u"Panel1"_s);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // Spans the full window width at 49 pixels high; the tool buttons on it are placed at fixed x
    // values.
    Panel1->setGeometry(0, 0, width(), 49);

    Image2 = new QLabel(Panel1);
    Image2->setObjectName(u"Image2"_s);
    Image2->setPixmap(nameLettering());
    Image2->move(24, 14);
    // adjustSize makes each label exactly as large as its pixmap.
    Image2->adjustSize();
    Image1 = new QLabel(Panel1);
    Image1->setObjectName(u"Image1"_s);
    Image1->setPixmap(subjectLettering());
    Image1->move(116, 23);
    Image1->adjustSize();

    SBtnRadi = toolButton(Panel1, u"SBtnRadi"_s, resetIcon(), u"Neu beginnen"_s, 576);
    TheoBtn = toolButton(Panel1, u"TheoBtn"_s, explainIcon(), u"Erläuterungen"_s, 616);
    AboutBtn = toolButton(Panel1, u"AboutBtn"_s, infoIcon(), u"Hersteller-Info"_s, 656);
    ExitButton = toolButton(Panel1, u"ExitButton"_s, exitIcon(), u"Beenden"_s, 696);
}

void TMainForm::showEvent(QShowEvent *event)
{
    // Centres the window before the base class handles the show, on every showing, not only the
    // first.
    centreOnScreen(*this);
    QMainWindow::showEvent(event);
}

void TMainForm::refresh()
{
    // Reads the Workbench state afresh on each call. The form keeps no copy, so refresh can be
    // called any number of times.
    const MainWindowState &m = mWorkbench.main();
    SBtnAmp30->setOn(m.SBtnAmp30);
    SBtnAmp58->setOn(m.SBtnAmp58);
    SBtnAmp57->setOn(m.SBtnAmp57);
    BtnDa57->setEnabled(m.BtnDa57);
    BtnStart->setEnabled(m.BtnStart);
    BtnGrafik->setEnabled(m.BtnGrafik);
    BtnProto->setEnabled(m.BtnProto);
    BtnErg->setEnabled(m.BtnErg);
    // This entry's enabled state comes from canCompareHorizons, not from the main-window state
    // record.
    HorizonteVergleichen->setEnabled(mWorkbench.canCompareHorizons());
    // Status texts are converted with fromCp1252 on every refresh.
    Label30->setText(fromCp1252(m.Label30));
    Label58->setText(fromCp1252(m.Label58));
    Label57->setText(fromCp1252(m.Label57));
    Label59->setText(fromCp1252(m.Label59));
    VolLabel->setText(fromCp1252(m.VolLabel));
    BerDreiSText->setText(fromCp1252(m.BerDreiSText));
    ErrLabel->setText(fromCp1252(m.ErrLabel));
}

void TMainForm::BtnDa58Click()
{
    // exec() blocks until the dialog closes; refresh then shows whatever the dialog changed in the
    // Workbench.
    mWindows.da30->exec();
    refresh();
}

void TMainForm::XBtnDa58Click()
{
    mWindows.da58->exec();
    refresh();
}

void TMainForm::BtnDa57Click()
{
    mWindows.da57->exec();
    // The Workbench is told that the control-value window has closed before refresh runs, so
    // refresh shows the state this step leaves behind.
    mWorkbench.controlValuesDialogClosed();
    refresh();
}

void TMainForm::BtnStartClick()
{
    // The painter and the throttle live for the whole click, outlasting the run that writes
    // through them. The throttle uses WindowStatusInterval to decide which status texts reach the
    // painter.
    StatusLinePainter statusLine(*BerDreiSText);
    StatusThrottle throttle(statusLine, WindowStatusInterval);
    {
        // The inner block ends the wait cursor before refresh, so the normal cursor is back when
        // the results appear.
        WaitCursorScope waitCursor(mWaitCursor);
        mWorkbench.start(mMessageBox, mClock, &throttle);
    }
    refresh();
}

void TMainForm::BtnGrafikClick()
{
    mWindows.grafik->exec();
}

void TMainForm::BtnProtoClick()
{
    mWindows.proto->exec();
}

void TMainForm::BtnErgClick()
{
    mWindows.erg->exec();
}

// The comparison of a large job takes a moment the first time after a run.
void TMainForm::HorizonteVergleichenClick()
{
    {
        // The wait cursor covers only the comparison; its scope closes before the comparison
        // window opens, so that window shows the normal cursor.
        WaitCursorScope waitCursor(mWaitCursor);
        mWorkbench.compareLastRun();
    }
    mWindows.vergl->exec();
}

void TMainForm::SBtnRadiClick()
{
    // Clears the Workbench first. The input windows then redraw from it with showWorkbench, and
    // refresh does the same for the main window.
    mWorkbench.reset();
    mWindows.da30->showWorkbench();
    mWindows.da58->showWorkbench();
    mWindows.da57->showWorkbench();
    refresh();
    // The job begins again with its first step.
    BtnDa58->setFocus();
}

void TMainForm::TheoBtnClick()
{
    mWindows.theo->exec();
}

void TMainForm::AboutBtnClick()
{
    mWindows.about->exec();
}

void TMainForm::ExitButtonClick()
{
    // Goes through close(), so the window gets its normal close event, just as with the title
    // bar's close button.
    close();
}

} // namespace kubato
