/*
 * Holds one job's state and applies the main window's rules to it. Opening or loading a file
 * passes the text through show*Text and replace*Text, which drop any check begun ahead and set the
 * path and caption. A check takes the reading begun ahead when it still fits, or else reads the
 * text now. A clean reading turns on a lamp and records the accepted text and table. The dialog's
 * OK turns on the third lamp, and start needs all three ready flags. start runs on the accepted
 * copies only, and the horizon comparison is built lazily from the stored run record.
 */
#include "job/workbench.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "calc/calcrun.h"
#include "common/cp1252.h"
#include "common/format.h"
#include "common/lines.h"
#include "compare/comparisonlist.h"
#include "input/trianglemesh.h"

namespace kubato {

namespace {

// A triangle check reads its text without a data type; its checks begun ahead all carry the
// same one.
constexpr CoordinateType TriangleCheckType = CoordinateType::DA30;

// The application title, five spaces, then the path, so a path "c:\job\a.da30" gives the title
// followed by "     c:\job\a.da30".
std::string captionWithPath(std::string_view path)
{
    return std::string(ApplicationTitle) + "     " + std::string(path);
}

// Keeps the main window's status line and passes every text on to the window's observer.
class StatusForwarder final : public RunObserver {
public:
    StatusForwarder(std::string &statusLine, RunObserver *next)
        : mStatusLine(statusLine), mNext(next)
    {}
    void status(std::string_view text) override
    {
        // The status line is written before the observer hears of it, so an observer that repaints
        // from the workbench already sees the new text; a null observer only updates the line.
        mStatusLine = text;
        if (mNext != nullptr) {
            mNext->status(text);
        }
    }

private:
    // Refers into the workbench's BerDreiSText, so a forwarder must not outlive it; start keeps
    // its forwarder local for this reason.
    std::string &mStatusLine;
    RunObserver *mNext;
};

} // namespace

const std::string &SharedText::empty()
{
    // A function-local static built once, so the returned reference stays valid for the program's
    // lifetime.
    static const std::string text;
    return text;
}

std::string displayPath(const std::string &path)
{
    std::error_code error;
    // The error_code overload does not throw; if making the path absolute fails, the path as given
    // is normalized and shown instead.
    std::filesystem::path full = std::filesystem::absolute(path, error);
    if (error) {
        full = path;
    }
    // lexically_normal drops "." and ".." steps, so "dir/./sub/../f.txt" is shown as "dir/f.txt"
    // before conversion and lowering.
    return lowerAsciiLetters(utf8ToCp1252(full.lexically_normal().string()));
}

Workbench::Workbench()
    : mCoordinateCaption("  DA30/DA45"), mTriangleCaption("  DA58"), mFields(creationFieldTexts())
{}

// --- coordinate window ---

OpenOutcome Workbench::openCoordinateFile(const std::string &path)
{
    // The window is emptied before reading, so a failed read returns with an empty text rather
    // than the previous one.
    replaceCoordinateText({});
    std::string bytes;
    const OpenOutcome opened = readFileBytes(path, bytes);
    if (!opened.ok) {
        return opened;
    }
    return loadCoordinateText(path, std::move(bytes));
}

OpenOutcome Workbench::loadCoordinateText(const std::string &path, std::string bytes)
{
    LoadedText loaded = coordinateTextFromFile(std::move(bytes));
    showCoordinateText(path, std::move(loaded.text));
    return {true, {}, conversionNotice(path, loaded.convertedFrom)};
}

OpenOutcome Workbench::openCoordinateLandXml(const std::string &path, const LandXmlModel &model,
                                             const std::vector<std::size_t> &chosen)
{
    return openLandXml(path, model, chosen, LandXmlWindows::Coordinates).opened;
}

LandXmlConversion Workbench::openLandXml(const std::string &path, const LandXmlModel &model,
                                         const std::vector<std::size_t> &chosen,
                                         LandXmlWindows windows)
{
    // Both sets both flags, Coordinates only the first, and Triangles only the second.
    const bool coordinates = windows != LandXmlWindows::Triangles;
    const bool triangles = windows != LandXmlWindows::Coordinates;
    // As with any file that cannot be opened, a window that opens it is left empty.
    if (coordinates) {
        replaceCoordinateText({});
    }
    if (triangles) {
        replaceTriangleText({});
    }
    LandXmlConversion conversion = convertLandXmlFile(path, model, chosen);
    if (!conversion.opened.ok) {
        return conversion;
    }
    if (coordinates) {
        // The type becomes DA45 only after a successful conversion; a failure leaves the user's
        // choice.
        mCoordinateType = CoordinateType::DA45;
        showCoordinateText(path, std::move(conversion.texts.coordinates));
        // The moved-from string is cleared so the returned conversion holds empty texts, as
        // callers are promised.
        conversion.texts.coordinates.clear();
    }
    if (triangles) {
        showTriangleText(path, std::move(conversion.texts.triangles));
        conversion.texts.triangles.clear();
    }
    return conversion;
}

void Workbench::showCoordinateText(const std::string &path, std::string text)
{
    replaceCoordinateText(SharedText(std::move(text)));
    mCoordinatePath = displayPath(path);
    mCoordinateCaption = captionWithPath(mCoordinatePath);
    // The position field is refilled from the new file's path, overwriting whatever the user typed
    // there.
    mFields[fieldIndex(Field::POS)] = positionFromPath(mCoordinatePath);
}

void Workbench::replaceCoordinateText(SharedText text)
{
    // A check begun ahead on the text it replaces would only keep that text alive.
    mCoordinateCheckAhead.drop();
    mCoordinateText = std::move(text);
}

CheckOutcome Workbench::checkCoordinates()
{
    // take yields a reading only when the check begun ahead matches the current text and type;
    // otherwise the text is read here, on this thread.
    std::optional<CoordinateReading> ahead =
        mCoordinateCheckAhead.take(mCoordinateText, mCoordinateType);
    return takeCoordinateReading(
        ahead ? std::move(*ahead) : readCoordinateText(mCoordinateText.str(), mCoordinateType));
}

void Workbench::checkCoordinatesAhead(CoordinateType type)
{
    mCoordinateCheckAhead.begin(mCoordinateText, type, readCoordinateText);
}

CheckOutcome Workbench::takeCoordinateFile(CoordinateFileReading file)
{
    // The file's own type is stored first, so the accepted record built from the reading carries
    // that type.
    mCoordinateType = file.type;
    showCoordinateText(file.path, std::move(file.text));
    return takeCoordinateReading(std::move(file.reading));
}

CheckOutcome Workbench::takeCoordinateReading(CoordinateReading reading)
{
    // Runs before the messages are known, so even a failed check turns off the third lamp and the
    // start button.
    beginCheck();
    CoordinateCheck &check = reading.check;
    // The count is kept even when the check reports messages.
    mPointCount = check.pointCount;
    mMessages = std::move(check.messages);
    if (!mMessages.empty()) {
        // On messages the ready flag, lamp and accepted coordinates keep their values from the
        // last successful check.
        return {};
    }
    mMain.SBtnAmp30 = true;
    mMain.Label30 = " " + mCoordinatePath;
    mCoordinatesReady = true;
    updateDa57AndGrafik();
    mFields[fieldIndex(Field::KOBH)] = kobhPrefill(check.lowestHeight);
    // The shared text, not a copy, is kept, so a later replace of the window's text leaves the
    // accepted one untouched.
    mAcceptedCoordinates = {mCoordinateText, mCoordinateType, mPointCount,
                            std::move(reading.table)};
    // "%li" matches the long count, so 1200 points gives "1200".
    return {true, "Anzahl Koordinaten in DA30/45", format("%li", mPointCount)};
}

// --- triangle window ---

OpenOutcome Workbench::openTriangleFile(const std::string &path)
{
    replaceTriangleText({});
    std::string bytes;
    const OpenOutcome opened = readFileBytes(path, bytes);
    if (!opened.ok) {
        return opened;
    }
    return loadTriangleText(path, std::move(bytes));
}

OpenOutcome Workbench::loadTriangleText(const std::string &path, std::string bytes)
{
    LoadedText loaded = triangleTextFromFile(std::move(bytes));
    showTriangleText(path, std::move(loaded.text));
    return {true, {}, conversionNotice(path, loaded.convertedFrom)};
}

OpenOutcome Workbench::openTriangleLandXml(const std::string &path, const LandXmlModel &model,
                                           const std::vector<std::size_t> &chosen)
{
    return openLandXml(path, model, chosen, LandXmlWindows::Triangles).opened;
}

void Workbench::showTriangleText(const std::string &path, std::string text)
{
    replaceTriangleText(SharedText(std::move(text)));
    mTrianglePath = displayPath(path);
    mTriangleCaption = captionWithPath(mTrianglePath);
}

void Workbench::setTriangleText(std::string text)
{
    // OK of the window hands over the view's text each time: unchanged, it stays the one text
    // that the last check may have accepted.
    if (text != mTriangleText.str()) {
        replaceTriangleText(SharedText(terminatedText(std::move(text))));
    }
}

void Workbench::replaceTriangleText(SharedText text)
{
    mTriangleCheckAhead.drop();
    mTriangleText = std::move(text);
}

CheckOutcome Workbench::checkTriangles()
{
    // The fixed type keeps the key the check was begun with, so take compares on the text alone.
    std::optional<TriangleReading> ahead =
        mTriangleCheckAhead.take(mTriangleText, TriangleCheckType);
    return takeTriangleReading(ahead ? std::move(*ahead) : readTriangleText(mTriangleText.str()));
}

void Workbench::checkTrianglesAhead()
{
    // The lambda ignores the type so the triangle reader fits the coordinate reader's signature.
    mTriangleCheckAhead.begin(
        mTriangleText, TriangleCheckType,
        [](std::string_view text, CoordinateType) { return readTriangleText(text); });
}

CheckOutcome Workbench::takeTriangleFile(TriangleFileReading file)
{
    showTriangleText(file.path, std::move(file.text));
    return takeTriangleReading(std::move(file.reading));
}

CheckOutcome Workbench::takeTriangleReading(TriangleReading reading)
{
    beginCheck();
    TriangleCheck &check = reading.check;
    // Counts and the four field texts are taken only when the text had lines; otherwise the
    // previous values stay.
    if (check.hasLines) {
        mTriangleCount = check.triangleCount;
        mFields[fieldIndex(Field::KZO)] = check.kzo;
        mFields[fieldIndex(Field::ZDZO)] = check.zdzo;
        mFields[fieldIndex(Field::KZU)] = check.kzu;
        mFields[fieldIndex(Field::ZDZU)] = check.zdzu;
    }
    // Fields and count are already written, so they remain even when the check then fails.
    mMessages = std::move(check.messages);
    if (!mMessages.empty()) {
        return {};
    }
    mMain.SBtnAmp58 = true;
    mMain.Label58 = " " + mTrianglePath;
    mTrianglesReady = true;
    updateDa57AndGrafik();
    mAcceptedTriangles = {mTriangleText, mTriangleCount, std::move(reading.table)};
    return {true, "Anzahl Dreiecke in DA58", format("%li", mTriangleCount)};
}

// --- DA57/DA59 dialog ---

void Workbench::setField(Field f, std::string_view text)
{
    // Text longer than the field's maximum is cut; a maximum of 8 turns "123456789" into
    // "12345678", and shorter text is kept whole.
    mFields[fieldIndex(f)] = std::string(text.substr(0, fieldMaxLength(f)));
}

ControlValuesCheck Workbench::acceptControlValues()
{
    // Cleared on every OK, so a fault shown earlier disappears once the fields pass.
    mErrLabel57.clear();
    ControlValuesCheck check = checkControlValues(mFields);
    if (check.outcome == ControlValuesCheck::Outcome::FieldFault) {
        mErrLabel57 = check.message;
        return check;
    }
    // The checked texts are written back for NoCase too, so the dialog shows them before its
    // message box.
    mFields = check.changedTexts;
    if (check.outcome == ControlValuesCheck::Outcome::NoCase) {
        return check;
    }
    // This copy, not mFields, feeds the next start; later typing does not change it until the next
    // OK.
    mAcceptedFields = mFields;
    mMain.Label57 = check.label57;
    mMain.Label59 = check.label59;
    mMain.SBtnAmp57 = true;
    mControlValuesReady = true;
    // Start is enabled only here, and beginCheck turns it off again, so any new check needs
    // another OK.
    if (mCoordinatesReady && mTrianglesReady && mControlValuesReady) {
        mMain.BtnStart = true;
    }
    return check;
}

void Workbench::controlValuesDialogClosed()
{
    // Also cleared when the dialog closes by cancel.
    mMain.ErrLabel.clear();
}

// --- main window ---

void Workbench::beginCheck()
{
    // Whatever the check finds, the values are confirmed again, with the position of the new
    // file in view, before the next run: the start button returns with the third lamp only.
    mMessages.clear();
    mMain.SBtnAmp57 = false;
    mMain.BtnStart = false;
    mMain.Label57.clear();
    mMain.Label59.clear();
    mMain.VolLabel.clear();
    mTotalVolume = 0;
    mMain.BerDreiSText.clear();
}

void Workbench::updateDa57AndGrafik()
{
    // The DA57 and graphic buttons need both texts checked; the control values do not count here.
    const bool both = mCoordinatesReady && mTrianglesReady;
    mMain.BtnDa57 = both;
    mMain.BtnGrafik = both;
}

void Workbench::start(MessageBox &messageBox, const Clock &clock, RunObserver *observer,
                      PrismSink *prisms)
{
    mMain.ErrLabel.clear();
    // A text opened or edited after its last successful check, or a data type switched since,
    // leaves the start button enabled; the run still computes what Label30, Label58, Label57
    // and Label59 name.
    RunRecord record;
    record.coordinateText = mAcceptedCoordinates.text;
    record.coordinateType = mAcceptedCoordinates.type;
    record.triangleText = mAcceptedTriangles.text;
    record.tables = acceptedTables();
    // The parameters come from the fields accepted at the last OK, not from the dialog's current
    // texts.
    record.params = readCalcParams(mAcceptedFields);
    record.date = clock.today();
    RunInput input = runInputOf(record);
    input.prisms = prisms;

    // Each status text of the run lands in BerDreiSText, even without an observer.
    StatusForwarder forwarder(mMain.BerDreiSText, observer);
    RunOutcome outcome = runCalculation(std::move(input), messageBox, &forwarder, RunWay::Fast);
    mProtocol = std::move(outcome.protocol);
    mResult = std::move(outcome.result);
    mMain.VolLabel = std::move(outcome.VolLabel);
    mTotalVolume = outcome.TotalVolume;
    mMain.ErrLabel = std::move(outcome.ErrLabel);
    mMain.BtnErg = true;
    mMain.BtnProto = true;
    // The graphic button is enabled after any run, whatever the ready flags say.
    mMain.BtnGrafik = true;
    // These three values are known only after the run, so the record is completed here before
    // being stored.
    record.calcCase = outcome.calcCase;
    record.KOBHVol = outcome.KOBHVol;
    record.TotalVolume = outcome.TotalVolume;
    mLastRun = std::move(record);
    // A new run makes any cached comparison stale, so both forms are dropped and rebuilt on
    // demand.
    mLastComparison.reset();
    mComparison.clear();
}

const HorizonComparison *Workbench::lastRunComparison()
{
    if (!mLastComparison && canCompareHorizons()) {
        // Computed once per run; later calls reuse the cached value until start or reset drops it.
        mLastComparison = compareRun(*mLastRun);
    }
    return mLastComparison ? &*mLastComparison : nullptr;
}

const TextList &Workbench::compareLastRun()
{
    const HorizonComparison *comparison = lastRunComparison();
    // An empty list is taken to mean not built yet, so the list is formed from the cached
    // comparison on first use.
    if (mComparison.count() == 0 && comparison != nullptr) {
        const RunRecord &run = *mLastRun;
        mComparison = comparisonList(*comparison, run.params.POS, run.date, run.TotalVolume);
    }
    return mComparison;
}

void Workbench::reset()
{
    mMain.BtnDa57 = false;
    mMain.BtnStart = false;
    mMain.BtnGrafik = false;
    mMain.BtnErg = false;
    mMain.BtnProto = false;
    mMain.SBtnAmp30 = false;
    mMain.SBtnAmp58 = false;
    mMain.SBtnAmp57 = false;
    mMain.Label30.clear();
    mMain.Label58.clear();
    mMain.Label57.clear();
    mMain.Label59.clear();
    mMain.VolLabel.clear();
    mTotalVolume = 0;
    mLastRun.reset();
    mLastComparison.reset();
    mComparison.clear();
    mProtocol.clear();
    mResult.clear();
    mFields = resetFieldTexts(mFields);
    mAcceptedFields = {};
    // Captions go back to the bare title while mCoordinatePath and mTrianglePath keep the last
    // file names.
    mCoordinateCaption = std::string(ApplicationTitle);
    replaceCoordinateText({});
    mTriangleCaption = std::string(ApplicationTitle);
    replaceTriangleText({});
    mMain.BerDreiSText.clear();
    mMain.ErrLabel.clear();
    // All three ready flags are false again, so start cannot be enabled before both checks and a
    // dialog OK.
    mCoordinatesReady = false;
    mTrianglesReady = false;
    mControlValuesReady = false;
    mAcceptedCoordinates = {};
    mAcceptedTriangles = {};
}

} // namespace kubato
