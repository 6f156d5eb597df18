#include "ui/graphic/grafikform.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QFrame>
#include <QHideEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <span>
#include <utility>

#include "common/applicationtitle.h"
#include "graphic/graphicprint.h"
#include "job/runrecord.h"
#include "job/workbench.h"
#include "map/differencemap.h"
#include "platform/clock.h"
#include "platform/printdialog.h"
#include "platform/waitcursor.h"
#include "ui/look/qtencoding.h"
#include "ui/look/qtlook.h"
#include "ui/paint/graphicpictures.h"
#include "ui/widgets/fixeddialog.h"
#include "ui/widgets/windowlook.h"

namespace kubato {

using namespace Qt::StringLiterals;

namespace {

QFrame *bevel(QWidget *parent, const QString &name, int shadow)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameStyle(QFrame::Panel | shadow);
    frame->setLineWidth(1);
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    return frame;
}

// The choices as the kept picture tells them apart; the map comes after the three meshes.
constexpr int DifferenceChoice = 3;

// The printed picture is as wide as a small window: on A4 its texts are about 6 points high.
constexpr int PrintedPictureWidth = 1000;
constexpr int HeadPointSize = 10;

// The map of a run's job, on the tables the run read.
std::shared_ptr<const DifferenceMap> mapOfRun(const RunRecord &run)
{
    return std::make_shared<const DifferenceMap>(run.tables.points, run.tables.triangles->table,
                                                 run.params, run.calcCase);
}

bool runHasMap(const RunRecord *run)
{
    return run != nullptr && run->hasCase();
}

} // namespace

TGrafikForm::TGrafikForm(const Workbench &workbench, WaitCursor &waitCursor,
                         PrintDialog &printDialog, const Clock &clock, QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      mWorkbench(workbench), mWaitCursor(waitCursor), mPrintDialog(printDialog), mClock(clock)
{
    setObjectName(u"GrafikForm"_s);
    setWindowTitle(u"  Kontrollgrafik"_s);
    setFont(msSansSerif(8));
    setSilverBackground(*this);
    setSizeGripEnabled(false);
    // Small enough for any screen, large enough to keep the whole tool bar in sight.
    setMinimumSize(724, 300);

    createToolBar();
    // The bevel only frames the drawing area; the window itself paints the graphic beneath it,
    // so the bevel's lines stay on top of the picture.
    Bevel1 = bevel(this, u"Bevel1"_s, QFrame::Raised);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(GrafikPanel);
    layout->addWidget(Bevel1, 1);

    connect(RBtnBeide, &QRadioButton::clicked, this, &TGrafikForm::ZeichneHorizontClick);
    connect(RBtn1, &QRadioButton::clicked, this, &TGrafikForm::ZeichneHorizontClick);
    connect(RBtn2, &QRadioButton::clicked, this, &TGrafikForm::ZeichneHorizontClick);
    connect(CBoxPNr, &QCheckBox::clicked, this, &TGrafikForm::ZeichneHorizontClick);
    connect(ZeichneHorizont, &QPushButton::clicked, this, &TGrafikForm::ZeichneHorizontClick);
    connect(CloseBtn, &QPushButton::clicked, this, &TGrafikForm::CloseBtnClick);
    connect(RBtnDiff, &QRadioButton::clicked, this, &TGrafikForm::ZeichneHorizontClick);
    connect(DruckenBtn, &QPushButton::clicked, this, &TGrafikForm::DruckenBtnClick);
}

TGrafikForm::~TGrafikForm()
{
    // A map still being drawn finishes first; what it would hand over is dropped with the
    // window.
    mMapWorker.drop();
}

void TGrafikForm::createToolBar()
{
    GrafikPanel = new QFrame(this);
    GrafikPanel->setObjectName(u"GrafikPanel"_s);
    GrafikPanel->setFixedHeight(41);
    setSilverBackground(*GrafikPanel);

    // The frames come first so that the controls lie on top of them.
    Bevel3 = bevel(GrafikPanel, u"Bevel3"_s, QFrame::Sunken);
    Bevel3->setGeometry(8, 8, 313, 25);
    Bevel2 = bevel(GrafikPanel, u"Bevel2"_s, QFrame::Sunken);
    Bevel2->setGeometry(352, 8, 81, 25);

    RBtnBeide = new QRadioButton(u"&Beide Horizonte"_s, GrafikPanel);
    RBtnBeide->setObjectName(u"RBtnBeide"_s);
    RBtnBeide->setGeometry(16, 12, 105, 17);
    RBtnBeide->setChecked(true);
    RBtn1 = new QRadioButton(u"Horizont &1"_s, GrafikPanel);
    RBtn1->setObjectName(u"RBtn1"_s);
    RBtn1->setGeometry(120, 12, 97, 17);
    RBtn2 = new QRadioButton(u"Horizont &2"_s, GrafikPanel);
    RBtn2->setObjectName(u"RBtn2"_s);
    RBtn2->setGeometry(216, 12, 89, 17);

    CBoxPNr = new QCheckBox(u"&Pkt.Nr."_s, GrafikPanel);
    CBoxPNr->setObjectName(u"CBoxPNr"_s);
    CBoxPNr->setGeometry(360, 12, 65, 17);
    CBoxPNr->setEnabled(isCBoxPNrEnabled(HorizonChoice::Both));

    CloseBtn = new QPushButton(u"&Schließen"_s, GrafikPanel);
    CloseBtn->setObjectName(u"CloseBtn"_s);
    CloseBtn->setGeometry(448, 8, 75, 25);

    // Carries the drawing handler's name; the user never sees it.
    ZeichneHorizont = new QPushButton(GrafikPanel);
    ZeichneHorizont->setObjectName(u"ZeichneHorizont"_s);
    ZeichneHorizont->hide();

    // The difference map and printing, right of the choices the window always had.
    Bevel4 = bevel(GrafikPanel, u"Bevel4"_s, QFrame::Sunken);
    Bevel4->setGeometry(536, 8, 89, 25);
    RBtnDiff = new QRadioButton(u"&Differenz"_s, GrafikPanel);
    RBtnDiff->setObjectName(u"RBtnDiff"_s);
    RBtnDiff->setGeometry(544, 12, 77, 17);
    RBtnDiff->setEnabled(false);
    DruckenBtn = new QPushButton(u"D&rucken"_s, GrafikPanel);
    DruckenBtn->setObjectName(u"DruckenBtn"_s);
    DruckenBtn->setGeometry(640, 8, 75, 25);
}

GraphicChoices TGrafikForm::choices() const
{
    GraphicChoices c;
    if (RBtn1->isChecked()) {
        c.horizon = HorizonChoice::First;
    } else if (RBtn2->isChecked()) {
        c.horizon = HorizonChoice::Second;
    }
    c.pointNumbers = CBoxPNr->isChecked();
    return c;
}

bool TGrafikForm::differenceChosen() const
{
    return RBtnDiff->isChecked();
}

DrawingArea TGrafikForm::drawingArea() const
{
    const QRect r = Bevel1->geometry();
    return {r.left(), r.top(), r.width(), r.height()};
}

void TGrafikForm::showEvent(QShowEvent *event)
{
    // A desktop without a window manager ignores the maximised state; the window then takes
    // the screen's available area itself.
    if (const QScreen *s = screen()) {
        setGeometry(s->availableGeometry());
    }
    setWindowState(windowState() | Qt::WindowMaximized);
    // The texts or the run may have changed since the last opening: everything is drawn anew,
    // and a map still on its way is not shown.
    mShown = {};
    mPicture = QImage();
    mMap.reset();
    ++mMapRequest;
    const bool map = runHasMap(mWorkbench.lastRun());
    RBtnDiff->setEnabled(map);
    if (!map && RBtnDiff->isChecked()) {
        RBtnBeide->setChecked(true);
    }
    CBoxPNr->setEnabled(!differenceChosen() && isCBoxPNrEnabled(choices().horizon));
    QWidget *active = QApplication::activeWindow();
    mReturnTo = active != this ? active : nullptr;
    QDialog::showEvent(event);
}

void TGrafikForm::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    if (!event->spontaneous()) {
        // The pictures, the point table and the map's tables are large for large jobs; a
        // closed window keeps none of them.
        mPicture = QImage();
        mShown = {};
        mPointTable.reset();
        mPointTableText.reset();
        mMap.reset();
        returnFocusTo(mReturnTo);
    }
}

void TGrafikForm::paintEvent(QPaintEvent *)
{
    FormPaint();
}

// A change of choice redraws at once, while the click is still being handled; a window can
// only be drawn on from its paint event, so the handler asks for an immediate one.
void TGrafikForm::ZeichneHorizontClick()
{
    CBoxPNr->setEnabled(!differenceChosen() && isCBoxPNrEnabled(choices().horizon));
    repaint();
}

TGrafikForm::PictureKey TGrafikForm::wantedPicture() const
{
    return {differenceChosen() ? DifferenceChoice : static_cast<int>(choices().horizon),
            choices().pointNumbers, size()};
}

// Draws the chosen picture when the kept one shows something else, then shows it.
void TGrafikForm::FormPaint()
{
    const PictureKey wanted = wantedPicture();
    if (!(mShown == wanted)) {
        if (wanted.choice == DifferenceChoice) {
            requestMap();
            // Until the map is ready the picture before it stays; without one of this size
            // the plain meshes stand in.
            if (mPicture.size() != size()) {
                const WaitCursorScope waiting(mWaitCursor);
                mPicture = meshPicture({HorizonChoice::Both, false}, size(), drawingArea());
                mShown = {static_cast<int>(HorizonChoice::Both), false, size()};
            }
        } else {
            const WaitCursorScope waiting(mWaitCursor);
            mPicture = meshPicture(choices(), size(), drawingArea());
            mShown = wanted;
        }
    }
    QPainter painter(this);
    painter.drawImage(0, 0, mPicture);
}

QImage TGrafikForm::meshPicture(const GraphicChoices &choices, QSize size,
                                const DrawingArea &area) const
{
    const AcceptedCoordinates &coordinates = mWorkbench.acceptedCoordinates();
    const GraphicTexts texts{coordinates.text.str(), coordinates.type,
                             mWorkbench.acceptedTriangles().text.str()};
    if (!mPointTable || mPointTableText != coordinates.text.shared() ||
        mPointTableType != coordinates.type) {
        mPointTable =
            std::make_shared<const GraphicPointTable>(texts.coordinateText, texts.coordinateType);
        mPointTableText = coordinates.text.shared();
        mPointTableType = coordinates.type;
    }
    return meshImage(texts, choices, size, area, font(), mPointTable);
}

void TGrafikForm::requestMap()
{
    const PictureKey wanted = wantedPicture();
    if (mMapPending && mMapWanted == wanted) {
        return;
    }
    mMapWanted = wanted;
    ++mMapRequest;
    // A map on its way for another size is not shown; the next starts when it is done.
    if (!mMapPending) {
        mMapPending = true;
        startMapWorker();
    }
}

void TGrafikForm::startMapWorker()
{
    mMapWorker.drop();
    const RunRecord *run = mWorkbench.lastRun();
    if (!runHasMap(run)) {
        mMapPending = false;
        return;
    }
    // The worker gets copies of all it reads: the run's texts are shared, not copied. It tells
    // the window's thread when it is done; without a second thread it draws the map here at
    // once, and the map still arrives through the window's event loop.
    mMapWorker.beginOrRun([this, record = *run, map = mMap, font = font(), size = mMapWanted.size,
                           area = drawingArea(), request = mMapRequest]() mutable {
        if (!map) {
            map = mapOfRun(record);
        }
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(silver());
        {
            QPainter painter(&picture);
            painter.setFont(font);
            paintDifferenceMap(painter, *map, area);
        }
        QMetaObject::invokeMethod(this, "mapDone", Qt::QueuedConnection);
        return ArrivedMap{request, std::move(map), std::move(picture)};
    });
}

void TGrafikForm::mapDone()
{
    if (!mMapWorker.valid()) {
        return;
    }
    ArrivedMap arrived = mMapWorker.get();
    if (arrived.request != mMapRequest) {
        // Drawn for another size or an earlier opening.
        if (mMapPending) {
            startMapWorker();
        }
        return;
    }
    mMap = std::move(arrived.map);
    mMapPending = false;
    if (differenceChosen() && mMapWanted == wantedPicture()) {
        mPicture = std::move(arrived.picture);
        mShown = mMapWanted;
        update();
    }
    emit mapReady();
}

std::shared_ptr<const DifferenceMap> TGrafikForm::mapNow()
{
    if (!mMap && runHasMap(mWorkbench.lastRun())) {
        mMap = mapOfRun(*mWorkbench.lastRun());
    }
    return mMap;
}

// Prints the chosen picture under a head, fitted to the page; the map with its legend.
void TGrafikForm::DruckenBtnClick()
{
    const std::unique_ptr<PrintTarget> printer = mPrintDialog.choosePrinter();
    if (!printer) {
        return;
    }
    const WaitCursorScope waiting(mWaitCursor);
    const RunRecord *run = mWorkbench.lastRun();
    const QRadioButton *chosen = differenceChosen()   ? RBtnDiff
                                 : RBtn1->isChecked() ? RBtn1
                                 : RBtn2->isChecked() ? RBtn2
                                                      : RBtnBeide;
    QString name = chosen->text();
    name.remove(u'&');
    const GraphicPrintFacts facts{toCp1252(name), run != nullptr ? run->params.POS : std::string(),
                                  mClock.today(), run != nullptr ? run->calcCase : 0};
    printer->setJobName(ApplicationTitle);
    printer->setFont("MS Sans Serif", HeadPointSize);
    const int line =
        static_cast<int>(printerFontPixels(HeadPointSize, printer->verticalDpi()) * 3 / 2);
    const std::vector<std::string> head = graphicPrintHead(facts);
    const int top = static_cast<int>(head.size() + 1) * line;

    const int pageWidth = std::max(printer->pageWidth(), 1);
    const int pictureHeight =
        std::max(100, static_cast<int>(static_cast<long long>(PrintedPictureWidth) *
                                       std::max(printer->pageHeight() - top, 1) / pageWidth));
    const QSize size(PrintedPictureWidth, std::min(pictureHeight, 4 * PrintedPictureWidth));
    const DrawingArea area{0, 0, size.width(), size.height()};
    const std::shared_ptr<const DifferenceMap> map = differenceChosen() ? mapNow() : nullptr;
    const QImage picture =
        map ? differenceMapImage(*map, size, font()) : meshPicture(choices(), size, area);
    const PrintRect place = fittedPicture(printer->pageWidth(), printer->pageHeight(), top,
                                          size.width(), size.height());

    printer->beginDocument();
    for (std::size_t i = 0; i < head.size(); ++i) {
        printer->textAt(0, static_cast<int>(i) * line, head[i]);
    }
    const std::span<const std::uint32_t> pixels(
        reinterpret_cast<const std::uint32_t *>(picture.constBits()),
        static_cast<std::size_t>(picture.width()) * static_cast<std::size_t>(picture.height()));
    printer->picture(place.x, place.y, place.width, place.height, pixels, picture.width());
    printer->endDocument();
}

void TGrafikForm::CloseBtnClick()
{
    accept();
}

} // namespace kubato
