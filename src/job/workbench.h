#pragma once

// The state of one job and the rules of the main window, free of any window: the loaded
// texts, the eight DA57/DA59 field texts, the counts and flags, the lamps, the enabled
// buttons, the status fields and the message, protocol and result lists. The desktop windows,
// kubato-cli and the tests all drive a job through this one object, so a rule proven here
// holds for the program.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/prismsink.h"
#include "calc/runobserver.h"
#include "common/applicationtitle.h"
#include "common/textlist.h"
#include "input/controlvalues.h"
#include "input/coordinatelist.h"
#include "input/trianglemesh.h"
#include "job/checkahead.h"
#include "job/filereading.h"
#include "job/jobtables.h"
#include "job/outcomes.h"
#include "job/runrecord.h"
#include "job/sharedtext.h"
#include "platform/clock.h"
#include "platform/messagebox.h"

namespace kubato {

// What the main window shows, under the names of its controls.
struct MainWindowState {
    // lamps: false off (red/grey), true on (grey/green)
    bool SBtnAmp30 = false;
    bool SBtnAmp58 = false;
    bool SBtnAmp57 = false;
    // enabled buttons; the file buttons, the tool bar and the menu are always enabled
    bool BtnDa57 = false;
    bool BtnStart = false;
    bool BtnGrafik = false;
    bool BtnProto = false;
    bool BtnErg = false;
    // status fields (Windows-1252)
    std::string Label30;
    std::string Label58;
    std::string Label57;
    std::string Label59;
    std::string VolLabel;
    std::string BerDreiSText;
    std::string ErrLabel;
};

// A text as its last successful check accepted it; the run and the control graphic work on
// these, so they compute what Label30 and Label58 name. Each also keeps the table its check
// filled from the text (an empty one before the first check), which the run and whatever works
// on the job read in place.
struct AcceptedCoordinates {
    SharedText text;
    CoordinateType type = CoordinateType::DA30;
    long pointCount = 0;
    SharedPointTable table = std::make_shared<const TPointTable>();
};

struct AcceptedTriangles {
    SharedText text;
    long triangleCount = 0;
    SharedTriangleTable table = std::make_shared<const TriangleTableFill>();
};

// The windows a LandXML file is opened in.
enum class LandXmlWindows { Coordinates, Triangles, Both };

class Workbench {
public:
    Workbench();

    // --- coordinate window ---
    // Loads a coordinate file (path as the system names it): empties the text, reads the file,
    // drops short trailing lines, and sets the caption and the position name.
    OpenOutcome openCoordinateFile(const std::string &path);
    // The same with bytes already read; path is the full path as the system names it.
    OpenOutcome loadCoordinateText(const std::string &path, std::string bytes);
    void setCoordinateType(CoordinateType type) { mCoordinateType = type; }
    CoordinateType coordinateType() const { return mCoordinateType; }
    const std::string &coordinateText() const { return mCoordinateText.str(); }
    const SharedText &sharedCoordinateText() const { return mCoordinateText; }
    const std::string &coordinateCaption() const { return mCoordinateCaption; }
    const std::string &coordinatePath() const { return mCoordinatePath; }
    // OK of the coordinate window: checks the text as it stands.
    CheckOutcome checkCoordinates();
    // Begins the check that OK makes, of the text as it now stands and with type, beside this
    // thread (see CheckAhead); OK takes it when neither the text nor the data type has changed.
    void checkCoordinatesAhead(CoordinateType type);
    // Opening a file and OK in one step, with the file read and checked beside the Workbench
    // (readCoordinateFile, whose opened must be ok): the text, caption, position name and data
    // type are taken as opening sets them, then the check as OK takes it.
    CheckOutcome takeCoordinateFile(CoordinateFileReading file);
    // Shows the DA45 text of the chosen surfaces of a LandXML file read from path, with the data
    // type DA45, as opening a coordinate file does; the outcome tells the conversion.
    OpenOutcome openCoordinateLandXml(const std::string &path, const LandXmlModel &model,
                                      const std::vector<std::size_t> &chosen);

    // --- triangle window ---
    OpenOutcome openTriangleFile(const std::string &path);
    OpenOutcome loadTriangleText(const std::string &path, std::string bytes);
    // The text of the editable view as it now stands, in any line-break convention; taken over,
    // so that a text of millions of lines is not copied once more on its way in.
    void setTriangleText(std::string text);
    const std::string &triangleText() const { return mTriangleText.str(); }
    const SharedText &sharedTriangleText() const { return mTriangleText; }
    const std::string &triangleCaption() const { return mTriangleCaption; }
    const std::string &trianglePath() const { return mTrianglePath; }
    CheckOutcome checkTriangles();
    // The same for the triangle text: OK takes the check begun here while the text is the same.
    void checkTrianglesAhead();
    CheckOutcome takeTriangleFile(TriangleFileReading file);
    // Shows the DA58 text of the chosen surfaces of a LandXML file, as opening a triangle file
    // does.
    OpenOutcome openTriangleLandXml(const std::string &path, const LandXmlModel &model,
                                    const std::vector<std::size_t> &chosen);
    // Both openings above, or one of them, with one conversion (kubato-cli convert opens the
    // file in both windows at once). Returns the conversion, whose texts are the windows' now
    // and left empty in it.
    LandXmlConversion openLandXml(const std::string &path, const LandXmlModel &model,
                                  const std::vector<std::size_t> &chosen, LandXmlWindows windows);

    // --- DA57/DA59 dialog ---
    const FieldTexts &fields() const { return mFields; }
    const std::string &field(Field f) const { return mFields[fieldIndex(f)]; }
    // Sets a field as the user types it; the text is cut at the field's maximum length.
    void setField(Field f, std::string_view text);
    const std::string &errLabel57() const { return mErrLabel57; }
    // OK of the dialog. FieldFault: ErrLabel57 holds the message and the field gets the focus.
    // NoCase: the texts were written back and the box "  Meldung" with noCaseMessage() is due.
    // Accepted: the values are shown in the main window and the dialog closes.
    ControlValuesCheck acceptControlValues();
    // The dialog has closed, by OK or by cancel.
    void controlValuesDialogClosed();

    // --- main window ---
    const MainWindowState &main() const { return mMain; }
    long PointCount() const { return mPointCount; }
    long TriangleCount() const { return mTriangleCount; }
    bool CoordinatesReady() const { return mCoordinatesReady; }
    bool TrianglesReady() const { return mTrianglesReady; }
    bool ControlValuesReady() const { return mControlValuesReady; }
    const AcceptedCoordinates &acceptedCoordinates() const { return mAcceptedCoordinates; }
    const AcceptedTriangles &acceptedTriangles() const { return mAcceptedTriangles; }
    // The tables of the accepted texts, which the next start computes on.
    JobTables acceptedTables() const
    {
        return {mAcceptedCoordinates.table, mAcceptedTriangles.table};
    }
    // The DA57/DA59 field texts as the dialog's last OK accepted them (what Label57 and Label59
    // show); empty texts before the first OK and after a reset.
    const FieldTexts &acceptedFields() const { return mAcceptedFields; }
    // The start button: runs the computation on the coordinate and triangle texts as their last
    // successful checks accepted them (what Label30 and Label58 name) and on the DA57/DA59
    // values as the dialog's last OK accepted them, with today's date as the run date. Each status
    // text goes to BerDreiSText and on to the observer, so that a window can repaint its status
    // line; the message box of a run without a case goes through messageBox. At the end the volume
    // stands in VolLabel, the list and graphic buttons are enabled, and ErrLabel tells of missing
    // coordinates. The wait cursor is the caller's business. Every prism of the run also goes to
    // prisms, if given.
    void start(MessageBox &messageBox, const Clock &clock, RunObserver *observer = nullptr,
               PrismSink *prisms = nullptr);
    // Brings the job back to its state after start; keeps the counts, the data-type choice,
    // the position name, the remembered file names and the dialog's error line.
    void reset();

    // --- lists ---
    const TextList &messages() const { return mMessages; }
    const TextList &protocol() const { return mProtocol; }
    const TextList &result() const { return mResult; }
    // The total volume of the last run at full precision; VolLabel shows it to three decimals.
    double TotalVolume() const { return mTotalVolume; }
    // What the last run computed on; null before the first run and after a reset.
    const RunRecord *lastRun() const { return mLastRun ? &*mLastRun : nullptr; }
    // The horizon comparison of the last run on the run's tables: computed on the first call
    // after a run, kept for later ones. Null without a run or when the run had no case.
    const HorizonComparison *lastRunComparison();
    // The same as a list, with the run's position, date and total volume; empty without a
    // comparison.
    const TextList &compareLastRun();
    // Whether the last run had a case, so that there is a comparison to show.
    bool canCompareHorizons() const { return mLastRun && mLastRun->hasCase(); }
    const TextList &comparison() const { return mComparison; }

private:
    void replaceCoordinateText(SharedText text);
    void replaceTriangleText(SharedText text);
    void showCoordinateText(const std::string &path, std::string text);
    void showTriangleText(const std::string &path, std::string text);
    CheckOutcome takeCoordinateReading(CoordinateReading reading);
    CheckOutcome takeTriangleReading(TriangleReading reading);
    void beginCheck();
    void updateDa57AndGrafik();

    MainWindowState mMain;
    long mPointCount = 0;
    long mTriangleCount = 0;
    bool mCoordinatesReady = false;
    bool mTrianglesReady = false;
    bool mControlValuesReady = false;

    SharedText mCoordinateText;
    CoordinateType mCoordinateType = CoordinateType::DA30;
    std::string mCoordinateCaption;
    std::string mCoordinatePath; // lower case, Windows-1252
    AcceptedCoordinates mAcceptedCoordinates;
    CheckAhead<CoordinateReading> mCoordinateCheckAhead;

    SharedText mTriangleText;
    std::string mTriangleCaption;
    std::string mTrianglePath;
    AcceptedTriangles mAcceptedTriangles;
    CheckAhead<TriangleReading> mTriangleCheckAhead;

    FieldTexts mFields;
    FieldTexts mAcceptedFields;
    std::string mErrLabel57;

    TextList mMessages;
    TextList mProtocol;
    TextList mResult;
    double mTotalVolume = 0;
    std::optional<RunRecord> mLastRun;
    std::optional<HorizonComparison> mLastComparison;
    TextList mComparison;
};

// The full path of a file as the windows show it: absolute, in Windows-1252, letters A to Z
// in lower case.
std::string displayPath(const std::string &path);

} // namespace kubato
