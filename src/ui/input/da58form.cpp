#include "ui/input/da58form.h"

#include <QPushButton>

#include "input/trianglemesh.h"
#include "job/workbench.h"
#include "ui/look/qtencoding.h"
#include "ui/widgets/fixedtextview.h"

namespace kubato {

using namespace Qt::StringLiterals;

TDA58Form::TDA58Form(Workbench &workbench, MessageBox &messageBox, FileChooser &openDialog58,
                     WaitCursor &waitCursor, QWidget *parent)
    : FileWindow(workbench.triangleCaption(), {QSize(612, 566), 40, 90}, workbench, messageBox,
                 openDialog58, waitCursor, parent)
{
    setObjectName(u"DA58Form"_s);

    BtnOpen58 = addButton(u"Datei DA58 a&uswählen"_s, u"BtnOpen58"_s, {8, 8, 161, 25});
    BtnOK58 = addButton(u"&OK"_s, u"BtnOK58"_s, {424, 8, 81, 25});
    CancelBtn = addButton(u"&Abbrechen"_s, u"CancelBtn"_s, {516, 8, 81, 25});

    RichEditbsp58 = addExampleView(u"RichEditbsp58"_s);
    RichEditbsp58->setLines(triangleExampleBlock());

    DA58Edit = addTextView(u"DA58Edit"_s);

    connect(BtnOpen58, &QPushButton::clicked, this, &TDA58Form::BtnOpen58Click);
    connect(BtnOK58, &QPushButton::clicked, this, &TDA58Form::BtnOK58Click);
    connect(CancelBtn, &QPushButton::clicked, this, &TDA58Form::CancelBtnClick);

    showWorkbench();
}

void TDA58Form::showWorkbench()
{
    setWindowTitle(fromCp1252(mWorkbench.triangleCaption()));
    // The view shows the Workbench's text in place; unmodified, OK checks that text without
    // taking it back from the view.
    DA58Edit->setSharedText(mWorkbench.sharedTriangleText().shared());
}

void TDA58Form::BtnOpen58Click()
{
    openChosenFile(&Workbench::openTriangleFile, &Workbench::openTriangleLandXml);
}

void TDA58Form::checkAhead()
{
    mWorkbench.checkTrianglesAhead();
}

void TDA58Form::BtnOK58Click()
{
    finishOk([this] {
        // The view counts as modified while its text may differ from the one the Workbench
        // holds; the Workbench keeps its text when the bytes are the same.
        if (DA58Edit->isModified()) {
            mWorkbench.setTriangleText(DA58Edit->text());
            // The view reads the handed-over text in place again, so that it is held once.
            DA58Edit->rebase(mWorkbench.sharedTriangleText().shared());
            DA58Edit->setUnmodified();
        }
        return mWorkbench.checkTriangles();
    });
}

void TDA58Form::CancelBtnClick()
{
    reject();
}

} // namespace kubato
