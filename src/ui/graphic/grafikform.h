#pragma once

#include <QDialog>
#include <QImage>
#include <QPointer>
#include <QSize>

#include <memory>

#include "common/fast/concurrency.h"
#include "graphic/scene.h"

class QCheckBox;
class QFrame;
class QPushButton;
class QRadioButton;

namespace kubato {

class Clock;
class DifferenceMap;
class PrintDialog;
class WaitCursor;
class Workbench;

// The control-graphic window: sizeable, opened maximised, a tool bar with the choice of the
// horizons and of the point numbers, and below it the drawing area, in which the meshes of the
// texts the Workbench last accepted are drawn. Beside the choices of the meshes the tool bar
// offers the difference map of the last run ("Differenz", after a run in cases 1 to 3) and
// printing the chosen picture.
//
// A picture is drawn once and kept: a paint that changes nothing only shows it again, while a
// new choice, a new size or a new opening (the texts may have changed meanwhile) draws anew.
// The map is drawn beside the window's thread; the picture shown before, or the plain meshes,
// stay until it is ready. The choices stay as the user left them from one opening to the next.
class TGrafikForm : public QDialog {
    Q_OBJECT

public:
    TGrafikForm(const Workbench &workbench, WaitCursor &waitCursor, PrintDialog &printDialog,
                const Clock &clock, QWidget *parent = nullptr);
    ~TGrafikForm() override;

    GraphicChoices choices() const;
    // Whether "Differenz" is chosen.
    bool differenceChosen() const;
    // The drawing area Bevel1 in window pixels.
    DrawingArea drawingArea() const;
    // Whether the map is still being drawn beside the window's thread.
    bool mapPending() const { return mMapPending; }

signals:
    // A map drawn beside the window's thread is now shown.
    void mapReady();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // What a kept picture shows: the choice (0 both, 1 and 2 a horizon, 3 the map), the point
    // numbers and the window's size.
    struct PictureKey {
        int choice = -1;
        bool pointNumbers = false;
        QSize size;

        friend bool operator==(const PictureKey &, const PictureKey &) = default;
    };

    void createToolBar();
    void ZeichneHorizontClick();
    void FormPaint();
    void CloseBtnClick();
    void DruckenBtnClick();

    PictureKey wantedPicture() const;
    QImage meshPicture(const GraphicChoices &choices, QSize size, const DrawingArea &area) const;
    void requestMap();
    void startMapWorker();
    // Takes the map the worker has drawn; the worker posts this when it is done.
    Q_INVOKABLE void mapDone();
    std::shared_ptr<const DifferenceMap> mapNow();

    const Workbench &mWorkbench;
    WaitCursor &mWaitCursor;
    PrintDialog &mPrintDialog;
    const Clock &mClock;
    QPointer<QWidget> mReturnTo;

    QImage mPicture;
    PictureKey mShown;
    // The points of the accepted coordinates, read for the first picture of an opening and
    // kept for the others, with the text they were read from.
    mutable std::shared_ptr<const GraphicPointTable> mPointTable;
    mutable std::shared_ptr<const std::string> mPointTableText;
    mutable CoordinateType mPointTableType = CoordinateType::DA30;
    // The map of the last run, made once per opening, and the map drawing beside the thread.
    std::shared_ptr<const DifferenceMap> mMap;
    bool mMapPending = false;
    PictureKey mMapWanted;
    unsigned mMapRequest = 0;
    // What the worker hands over: the map and its picture for one request. It is taken with
    // the worker's result, after the worker has ended, never through the posted event itself.
    struct ArrivedMap {
        unsigned request = 0;
        std::shared_ptr<const DifferenceMap> map;
        QImage picture;
    };
    Ahead<ArrivedMap> mMapWorker;

    QFrame *GrafikPanel;
    QFrame *Bevel3;
    QRadioButton *RBtnBeide;
    QRadioButton *RBtn1;
    QRadioButton *RBtn2;
    QFrame *Bevel2;
    QCheckBox *CBoxPNr;
    QPushButton *CloseBtn;
    QPushButton *ZeichneHorizont;
    QFrame *Bevel4;
    QRadioButton *RBtnDiff;
    QPushButton *DruckenBtn;
    QFrame *Bevel1;
};

} // namespace kubato
