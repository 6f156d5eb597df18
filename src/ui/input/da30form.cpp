/*
 * Builds the coordinate dialog on FileWindow: a tool panel with the open button, a DA30/DA45 radio
 * pair, OK and Cancel, then the example block and a read-only view of the loaded text. The radio
 * choice decides both the example block shown and the type that OK stores in the Workbench before
 * checking. Opening a file runs through FileWindow::openChosenFile, which calls back into
 * showWorkbench, checkAhead and, for LandXML, landXmlShown. The view is handed the Workbench's
 * shared coordinate text.
 */
#include "ui/input/da30form.h"

#include <QFrame>
#include <QPushButton>
#include <QRadioButton>

#include "input/coordinatelist.h"
#include "job/workbench.h"
#include "ui/look/qtencoding.h"
#include "ui/widgets/fixedtextview.h"
#include "ui/widgets/windowlook.h"

namespace kubato {

using namespace Qt::StringLiterals;

TDA30Form::TDA30Form(Workbench &workbench, MessageBox &messageBox, FileChooser &openDialog30,
                     WaitCursor &waitCursor, QWidget *parent)
    : FileWindow(workbench.coordinateCaption(), {QSize(604, 564), 41, 88}, workbench, messageBox,
                 openDialog30, waitCursor, parent)
{
    setObjectName(u"DA30Form"_s);

    BtnOpen30 = addButton(u"Datei DA30/45 au&swählen"_s, u"BtnOpen30"_s, {8, 8, 161, 25});

    auto *typeFrame = new QFrame(panel());
    typeFrame->setObjectName(u"GroupBox1"_s);
    typeFrame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    typeFrame->setGeometry(184, 6, 137, 29);
    RBtnDa30 = new QRadioButton(u"&DA30"_s, typeFrame);
    RBtnDa30->setObjectName(u"RBtnDa30"_s);
    RBtnDa30->setGeometry(10, 6, 58, 17);
    RBtnDA45 = new QRadioButton(u"DA&45"_s, typeFrame);
    RBtnDA45->setObjectName(u"RBtnDA45"_s);
    RBtnDA45->setGeometry(72, 6, 58, 17);
    // The buttons start from the Workbench's type before the toggled handlers are connected, so
    // nothing fires here and showExampleBlock runs once at the end; a type that is neither leaves
    // both unchecked.
    RBtnDa30->setChecked(workbench.coordinateType() == CoordinateType::DA30);
    RBtnDA45->setChecked(workbench.coordinateType() == CoordinateType::DA45);

    BtnOK30 = addButton(u"&OK"_s, u"BtnOK30"_s, {416, 8, 81, 25});
    CancelBtn = addButton(u"&Abbrechen"_s, u"CancelBtn"_s, {508, 8, 81, 25});

    RichEditbsp30 = addExampleView(u"RichEditbsp30"_s);
    DA30Edit = addTextView(u"DA30Edit"_s);
    // The coordinate text is only shown, so OK checks the Workbench's text as it was loaded.
    makeReadOnlyView(*DA30Edit);

    // Toggled rather than clicked: the arrow keys move the choice without a click.
    connect(RBtnDa30, &QRadioButton::toggled, this, [this](bool checked) {
        // A change of choice toggles both buttons, one off and one on; reacting only to the
        // checked one updates the block once per change.
        if (checked) {
            RBtnDa30Click();
        }
    });
    connect(RBtnDA45, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) {
            RBtnDA45Click();
        }
    });
    connect(BtnOpen30, &QPushButton::clicked, this, &TDA30Form::BtnOpen30Click);
    connect(BtnOK30, &QPushButton::clicked, this, &TDA30Form::BtnOK30Click);
    connect(CancelBtn, &QPushButton::clicked, this, &TDA30Form::CancelBtnClick);

    showExampleBlock();
    showWorkbench();
}

void TDA30Form::showWorkbench()
{
    setWindowTitle(fromCp1252(mWorkbench.coordinateCaption()));
    DA30Edit->setSharedText(mWorkbench.sharedCoordinateText().shared());
}

CoordinateType TDA30Form::chosenType() const
{
    // Any state in which DA30 is unchecked counts as DA45, including both unchecked.
    return RBtnDa30->isChecked() ? CoordinateType::DA30 : CoordinateType::DA45;
}

void TDA30Form::showExampleBlock()
{
    RichEditbsp30->setLines(coordinateExampleBlock(chosenType()));
}

void TDA30Form::RBtnDa30Click()
{
    showExampleBlock();
}

void TDA30Form::RBtnDA45Click()
{
    showExampleBlock();
}

void TDA30Form::BtnOpen30Click()
{
    openChosenFile(&Workbench::openCoordinateFile, &Workbench::openCoordinateLandXml);
}

void TDA30Form::landXmlShown()
{
    // A LandXML file gives a DA45 text, which OK checks as such.
    RBtnDA45->setChecked(true);
    // When DA45 was already checked, setChecked emits no toggled signal, so the block is shown
    // here as well.
    showExampleBlock();
}

void TDA30Form::checkAhead()
{
    // The ahead check uses the type chosen now; OK stores that same type before checkCoordinates.
    mWorkbench.checkCoordinatesAhead(chosenType());
}

void TDA30Form::BtnOK30Click()
{
    finishOk([this] {
        // The type is stored first so that checkCoordinates reads the radio choice; the lambda
        // runs under the wait cursor inside finishOk.
        mWorkbench.setCoordinateType(chosenType());
        return mWorkbench.checkCoordinates();
    });
}

void TDA30Form::CancelBtnClick()
{
    reject();
}

} // namespace kubato
