#include "exchange/landxml.h"

#include <expat.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <functional>
#include <future>
#include <iterator>
#include <limits>
#include <mutex>
#include <new>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

#include "common/cp1252.h"
#include "common/csv.h"
#include "common/fast/largememory.h"
#include "common/fast/textindex.h"
#include "common/format.h"
#include "common/lines.h"
#include "common/pointnumber.h"

namespace kubato {

namespace {

// An element name without its namespace prefix ("lx:Surface" is a Surface).
std::string_view localName(const XML_Char *name)
{
    const std::string_view full(name);
    const std::size_t colon = full.rfind(':');
    return colon == std::string_view::npos ? full : full.substr(colon + 1);
}

const XML_Char *attribute(const XML_Char **attributes, std::string_view wanted)
{
    for (const XML_Char **a = attributes; *a != nullptr; a += 2) {
        if (localName(a[0]) == wanted) {
            return a[1];
        }
    }
    return nullptr;
}

bool isXmlSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Splits a text at XML white space and calls take(token) for each token; stops when take does.
template <class Take> void forEachToken(std::string_view text, Take take)
{
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && isXmlSpace(text[i])) {
            ++i;
        }
        std::size_t end = i;
        while (end < text.size() && !isXmlSpace(text[end])) {
            ++end;
        }
        if (end > i && !take(text.substr(i, end - i))) {
            return;
        }
        i = end;
    }
}

// A decimal number as XML writes it, optionally signed; nothing for anything else, infinities
// and NaN included.
std::optional<double> toNumber(std::string_view token)
{
    std::string_view digits = token;
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
        if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
            return std::nullopt;
        }
    }
    double value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                           std::chars_format::general);
    if (ec != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// The numbers of a point's text: its first three values, how many there are, and the first
// token that is no number.
struct PointValues {
    double values[3] = {};
    int count = 0;
    std::string bad;
};

PointValues readPointValues(std::string_view text)
{
    PointValues read;
    forEachToken(text, [&](std::string_view token) {
        const std::optional<double> value = toNumber(token);
        if (!value) {
            read.bad = std::string(token);
            return false;
        }
        if (read.count < 3) {
            read.values[read.count] = *value;
        }
        ++read.count;
        return true;
    });
    return read;
}

// The value of an id written as a whole number in its one plain form ("0", "17"; not "017",
// "+17" or "1e1"), below a billion; nothing for any other id. Two such ids are the same text
// exactly when their values are equal.
std::optional<std::uint32_t> wholeNumber(std::string_view id)
{
    if (id.empty() || id.size() > 9 || (id[0] == '0' && id.size() > 1)) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    for (const char c : id) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + static_cast<std::uint32_t>(c - '0');
    }
    return value;
}

// A text of the file in a message: Windows-1252 and at most 40 characters.
std::string quoted(std::string_view utf8)
{
    std::string text = utf8ToCp1252(utf8.substr(0, 160));
    if (text.size() > 40) {
        text.resize(37);
        text += "...";
    }
    return "\"" + text + "\"";
}

std::string atLine(unsigned long line, std::string_view message)
{
    return format("Zeile %lu: ", line) + std::string(message);
}

std::string xmlFault(XML_Error code)
{
    switch (code) {
    case XML_ERROR_NO_ELEMENTS:
        return std::string("Die Datei enthält kein XML-Element."_cp);
    case XML_ERROR_INVALID_TOKEN:
        return std::string("Die Datei ist kein gültiges XML (ungültiges Zeichen)."_cp);
    case XML_ERROR_UNCLOSED_TOKEN:
    case XML_ERROR_PARTIAL_CHAR:
        return std::string("Die Datei ist kein gültiges XML (unvollständiges Element)."_cp);
    case XML_ERROR_TAG_MISMATCH:
        return std::string(
            "Die Datei ist kein gültiges XML (das schließende Element passt nicht)."_cp);
    case XML_ERROR_JUNK_AFTER_DOC_ELEMENT:
        return std::string("Die Datei ist kein gültiges XML (Text nach dem letzten Element)."_cp);
    case XML_ERROR_UNDEFINED_ENTITY:
        return std::string("Die Datei ist kein gültiges XML (unbekannte Entität)."_cp);
    case XML_ERROR_DUPLICATE_ATTRIBUTE:
        return std::string("Die Datei ist kein gültiges XML (doppeltes Attribut)."_cp);
    case XML_ERROR_UNKNOWN_ENCODING:
    case XML_ERROR_INCORRECT_ENCODING:
        return std::string(
            "Die Datei ist kein gültiges XML (unbekannter oder falscher Zeichensatz)."_cp);
    default:
        return std::string("Die Datei ist kein gültiges XML."_cp);
    }
}

struct LinearUnit {
    const char *system;
    const char *name;
    double millimetres;
};

// The length units of LandXML 1.2 that surveys use; the US survey foot is 1200/3937 m.
constexpr LinearUnit kUnits[] = {
    {"Metric", "millimeter", 1.0}, {"Metric", "centimeter", 10.0},
    {"Metric", "meter", 1000.0},   {"Metric", "kilometer", 1.0e6},
    {"Imperial", "foot", 304.8},   {"Imperial", "USSurveyFoot", 1.2e6 / 3937.0},
    {"Imperial", "inch", 25.4},
};

// --- reading the second half of a file beside the first ---
//
// A file of millions of points spends most of its reading in the XML parser, which works through
// the bytes one after the other. The second half is therefore read on a thread of its own: from
// the first "<P" or "<F" after the middle, the elements there are parsed as the content of an
// element of their own, up to the end tag of the section they stand in. That reading is only a
// proposal. The main parser takes it in place of these bytes only if it finds an element of its
// own at the very byte where the proposal starts, a point or face directly in the Pnts or Faces
// of a TIN definition it is reading, in a document without DOCTYPE (whose declarations could
// give entities or attribute values that the thread does not know) and in UTF-8; otherwise it
// reads the bytes itself, and the result is the same either way.

// A point or a face as the thread read it; line counts from the proposal's first element.
struct AheadElement {
    bool face = false;
    std::uint32_t line = 0;
    std::uint32_t textOffset = 0; // in AheadRange::texts: a point's id, a face's references
    std::uint32_t textSize = 0;
    double values[3] = {};
};

// The elements from start to the end tag at lastEndTag (that of the last element of the same
// name as the first), ready to take in place of the bytes between the first element's start
// tag and lastEndTag.
struct AheadRange {
    bool taken = false; // false: the thread could not read this part; nothing follows
    std::size_t start = 0;
    std::size_t firstTagEnd = 0;
    std::size_t lastEndTag = 0;
    std::size_t sectionEnd = 0;   // where the thread found the end tag of the section
    unsigned long lineBreaks = 0; // in [firstTagEnd, lastEndTag), as the parser counts them
    std::vector<AheadElement> elements;
    std::string texts;
};

// Where a proposal may start: the '<' of the first "<P>", "<P ", "<F>" or "<F " from 'from'.
std::size_t aheadStart(std::string_view bytes, std::size_t from)
{
    while (from < bytes.size()) {
        const void *found = std::memchr(bytes.data() + from, '<', bytes.size() - from);
        if (found == nullptr) {
            return std::string_view::npos;
        }
        const std::size_t at =
            static_cast<std::size_t>(static_cast<const char *>(found) - bytes.data());
        if (at + 2 < bytes.size() && (bytes[at + 1] == 'P' || bytes[at + 1] == 'F') &&
            (bytes[at + 2] == '>' || bytes[at + 2] == ' ')) {
            return at;
        }
        from = at + 1;
    }
    return std::string_view::npos;
}

// Parses one proposal: the elements from start as the content of an element "<kubato-ahead>"
// that the parser is given first.
class AheadParse {
public:
    AheadParse(std::string_view bytes, std::size_t start) : mBytes(bytes), mStart(start)
    {
        mRange.start = start;
        // Room for the most elements the rest of the file can hold ("<F>1 2 3</F>" at least),
        // with large pages; only what is written is ever mapped.
        const std::size_t rest = bytes.size() - start;
        reserveLarge(mRange.elements, 0, rest / 12);
        reserveLarge(mRange.texts, 0, rest / 2);
    }

    AheadRange run(const std::atomic<bool> &cancelled)
    {
        mParser = XML_ParserCreate("UTF-8");
        if (mParser == nullptr) {
            return {};
        }
        XML_SetUserData(mParser, this);
        XML_SetElementHandler(mParser, onStart, onEnd);
        XML_SetCharacterDataHandler(mParser, onText);
        constexpr std::string_view Root = "<kubato-ahead>";
        mOffset = static_cast<XML_Index>(Root.size());
        bool parsed =
            XML_Parse(mParser, Root.data(), static_cast<int>(Root.size()), 0) == XML_STATUS_OK;
        constexpr std::size_t Part = std::size_t{1} << 20;
        for (std::size_t at = mStart; parsed && !mEnded && at < mBytes.size() && !cancelled;) {
            const std::size_t size = std::min(Part, mBytes.size() - at);
            if (XML_Parse(mParser, mBytes.data() + at, static_cast<int>(size), 0) ==
                XML_STATUS_ERROR) {
                // The end tag of the section closes an element this parse never opened.
                if (!mFailed && mDepth == 1 &&
                    XML_GetErrorCode(mParser) == XML_ERROR_TAG_MISMATCH) {
                    mEnded = true;
                    mRange.sectionEnd = position();
                }
                parsed = false;
            }
            at += size;
        }
        XML_ParserFree(mParser);
        if (!mEnded || mFailed || !mCut) {
            return {};
        }
        mRange.elements.resize(mCut->elements);
        mRange.lastEndTag = mCut->endTag;
        // Line breaks as the parser counts them: CR LF, CR and LF each one.
        mRange.lineBreaks =
            mostLines(mBytes.substr(mRange.firstTagEnd, mRange.lastEndTag - mRange.firstTagEnd)) -
            1;
        mRange.taken = true;
        return std::move(mRange);
    }

private:
    std::size_t position() const
    {
        return mStart + static_cast<std::size_t>(XML_GetCurrentByteIndex(mParser) - mOffset);
    }

    void stop()
    {
        mFailed = true;
        XML_StopParser(mParser, XML_FALSE);
    }

    void start(const XML_Char *rawName, const XML_Char **attributes)
    {
        if (++mDepth == 1) {
            return; // the element given first
        }
        const std::string_view name = localName(rawName);
        if (mDepth > 2 || (name != "P" && name != "F")) {
            stop();
            return;
        }
        if (mFirstName.empty()) {
            if (position() != mStart) {
                stop();
                return;
            }
            mFirstName = rawName;
            mRange.firstTagEnd =
                mStart + static_cast<std::size_t>(XML_GetCurrentByteCount(mParser));
        }
        mInText = false;
        AheadElement element;
        element.line = static_cast<std::uint32_t>(XML_GetCurrentLineNumber(mParser));
        if (name == "P") {
            const XML_Char *id = attribute(attributes, "id");
            if (id == nullptr) {
                stop(); // the main parser names it
                return;
            }
            element.textOffset = static_cast<std::uint32_t>(mRange.texts.size());
            element.textSize = static_cast<std::uint32_t>(std::strlen(id));
            mRange.texts += id;
            mText.clear();
            mInText = true;
        } else {
            const XML_Char *invisible = attribute(attributes, "i");
            mInText = invisible == nullptr || std::string_view(invisible) != "1";
            element.face = true;
            element.textOffset = static_cast<std::uint32_t>(mRange.texts.size());
        }
        if (mInText) {
            mRange.elements.push_back(element);
        }
    }

    void end(const XML_Char *rawName)
    {
        if (--mDepth == 0) {
            // The end tag of the section was that of the element given first.
            mEnded = true;
            mRange.sectionEnd = position();
            XML_StopParser(mParser, XML_FALSE);
            return;
        }
        if (mInText) {
            mInText = false;
            AheadElement &element = mRange.elements.back();
            if (element.face) {
                element.textSize =
                    static_cast<std::uint32_t>(mRange.texts.size()) - element.textOffset;
            } else {
                const PointValues read = readPointValues(mText);
                if (!read.bad.empty() || read.count != 3) {
                    stop(); // the main parser names it
                    return;
                }
                std::copy(std::begin(read.values), std::end(read.values), element.values);
            }
        }
        if (mRange.texts.size() > std::numeric_limits<std::uint32_t>::max() / 2) {
            stop();
            return;
        }
        // The main parser goes on from an end tag of the first element's name; an empty
        // element "<F/>" has none of its own, and the first element must have one.
        const bool ownEndTag = XML_GetCurrentByteCount(mParser) > 0;
        if (!mCut && !ownEndTag) {
            stop();
        } else if (ownEndTag && mFirstName == rawName) {
            mCut = Cut{position(), mRange.elements.size()};
        }
    }

    void text(const XML_Char *chars, int length)
    {
        if (!mInText) {
            return;
        }
        if (mRange.elements.back().face) {
            mRange.texts.append(chars, static_cast<std::size_t>(length));
        } else {
            mText.append(chars, static_cast<std::size_t>(length));
        }
    }

    static void XMLCALL onStart(void *data, const XML_Char *name, const XML_Char **attributes)
    {
        static_cast<AheadParse *>(data)->start(name, attributes);
    }
    static void XMLCALL onEnd(void *data, const XML_Char *name)
    {
        static_cast<AheadParse *>(data)->end(name);
    }
    static void XMLCALL onText(void *data, const XML_Char *chars, int length)
    {
        static_cast<AheadParse *>(data)->text(chars, length);
    }

    struct Cut {
        std::size_t endTag;
        std::size_t elements;
    };

    std::string_view mBytes;
    std::size_t mStart;
    XML_Parser mParser = nullptr;
    XML_Index mOffset = 0;
    AheadRange mRange;
    std::optional<Cut> mCut;
    std::string mFirstName;
    std::string mText;
    int mDepth = 0;
    bool mInText = false;
    bool mEnded = false;
    bool mFailed = false;
};

// Reads the proposals one after the other on a thread of its own, from a byte on to the end of
// the file or the first part it cannot read.
class ReadAhead {
public:
    ReadAhead(std::string_view bytes, std::size_t from) : mBytes(bytes)
    {
        mThread = std::thread([this, from] { work(from); });
    }
    ~ReadAhead()
    {
        mCancelled = true;
        mThread.join();
    }
    ReadAhead(const ReadAhead &) = delete;
    ReadAhead &operator=(const ReadAhead &) = delete;

    // The proposal of the given number, waiting until it is read; nullptr when there is none.
    const AheadRange *get(std::size_t number)
    {
        std::unique_lock lock(mMutex);
        mReady.wait(lock, [&] { return mRanges.size() > number || mDone; });
        return number < mRanges.size() ? &mRanges[number] : nullptr;
    }

private:
    void work(std::size_t from)
    {
        try {
            std::size_t start = aheadStart(mBytes, from);
            while (start != std::string_view::npos && !mCancelled) {
                AheadRange range = AheadParse(mBytes, start).run(mCancelled);
                if (!range.taken) {
                    break;
                }
                const std::size_t next = range.sectionEnd;
                {
                    const std::lock_guard lock(mMutex);
                    mRanges.push_back(std::move(range));
                }
                mReady.notify_all();
                start = aheadStart(mBytes, next);
            }
        } catch (const std::bad_alloc &) {
            // The main parser reads the rest itself.
        }
        {
            const std::lock_guard lock(mMutex);
            mDone = true;
        }
        mReady.notify_all();
    }

    std::string_view mBytes;
    std::atomic<bool> mCancelled{false};
    std::mutex mMutex;
    std::condition_variable mReady;
    std::deque<AheadRange> mRanges;
    bool mDone = false;
    std::thread mThread;
};

// Keys the points of a surface by their ids, for the faces' references.
struct IdOf {
    const LandXmlSurface *surface;
    std::string_view operator()(std::size_t point) const { return surface->id(point); }
};
using IdIndex = FirstTextIndex<IdOf>;

// A face whose points were not all known when it was read: its points may still follow.
struct PendingFace {
    std::string references;
    unsigned long line = 0;
};

class Reader {
public:
    Reader(XML_Parser parser, std::size_t fileSize) : mParser(parser), mFileSize(fileSize) {}

    void start(const XML_Char *rawName, const XML_Char **attributes)
    {
        const std::string_view name = localName(rawName);
        ++mDepth;
        if (mWatched != std::string_view::npos && byteIndex() == mWatched) {
            // A point or face right in the Pnts or Faces of the TIN definition being read.
            mWatchedFits = (name == "P" || name == "F") && mTin && mInSurface &&
                           mSectionDepth > 0 && mDepth == mSectionDepth + 1 && !mDoctype && mUtf8;
            mWatchedLine = line();
        }
        if (mDepth == 1) {
            mRootLine = line();
            if (name != "LandXML") {
                fail(atLine(line(), "Die Datei ist keine LandXML-Datei (ihr äußerstes Element "
                                    "heißt "_cp) +
                     quoted(name) + ").");
            }
            return;
        }
        if (name == "Units") {
            mInUnits = true;
        } else if (mInUnits && (name == "Metric" || name == "Imperial")) {
            takeUnit(name, attribute(attributes, "linearUnit"));
        } else if (name == "Surface") {
            mSurface = LandXmlSurface{};
            reserveForRest();
            const XML_Char *surfaceName = attribute(attributes, "name");
            mSurface.name = surfaceName != nullptr ? surfaceName : "";
            mSurface.line = line();
            mInSurface = true;
            mTin = false;
        } else if (mInSurface && name == "Definition") {
            const XML_Char *type = attribute(attributes, "surfType");
            mTin = type != nullptr && std::string_view(type) == "TIN";
            mIndex.reset();
            mDense.clear();
            mIndexed = 0;
            mPending.clear();
        } else if (mTin && (name == "Pnts" || name == "Faces")) {
            mSectionDepth = mDepth;
        } else if (mTin && name == "P") {
            const XML_Char *id = attribute(attributes, "id");
            if (id == nullptr) {
                fail(atLine(line(), "Der Punkt hat kein Attribut id."));
                return;
            }
            mInText = true;
            mText.clear();
            mPointId = id;
            mElementLine = line();
        } else if (mTin && name == "F") {
            const XML_Char *invisible = attribute(attributes, "i");
            mInText = invisible == nullptr || std::string_view(invisible) != "1";
            mText.clear();
            mElementLine = line();
            mInFace = mInText;
        }
    }

    void end(const XML_Char *rawName)
    {
        const std::string_view name = localName(rawName);
        if (--mDepth == 0) {
            mRootEndLine = line();
        }
        if (mDepth < mSectionDepth) {
            mSectionDepth = 0;
        }
        if (mSkipEnd) {
            // The end tag of the last element the thread read: all of them are taken.
            mSkipEnd = false;
            return;
        }
        if (name == "Units") {
            mInUnits = false;
        } else if (mInText && name == "P") {
            mInText = false;
            takePoint();
        } else if (mInFace && name == "F") {
            mInText = false;
            mInFace = false;
            takeFace(mText, mElementLine);
        } else if (mTin && name == "Definition") {
            resolvePending();
        } else if (mInSurface && name == "Surface") {
            mInSurface = false;
            if (mTin) {
                mModel.surfaces.push_back(std::move(mSurface));
            }
            mTin = false;
        }
    }

    void text(const XML_Char *chars, int length)
    {
        if (mInText) {
            mText.append(chars, static_cast<std::size_t>(length));
        }
    }

    // The document declares its own entities or attribute values, which a part read on its
    // own would not know.
    void doctype() { mDoctype = true; }
    void encoding(const XML_Char *name)
    {
        if (name != nullptr && lowerAsciiLetters(name) != "utf-8") {
            mUtf8 = false;
        }
    }

    // Watches for an element starting at the given byte of the file.
    void watch(std::size_t byte)
    {
        mWatched = byte;
        mWatchedFits = false;
    }
    // Whether the watched element was seen and the thread's reading may stand in for its
    // siblings.
    bool watchedFits() const { return mWatchedFits && !failed(); }

    // Takes the points and faces the thread read, from the watched element on, as if parsed
    // here; the end tag of the last of them, which the parser sees next, ends nothing more.
    void takeAhead(const AheadRange &range)
    {
        mInText = false;
        mInFace = false;
        for (const AheadElement &element : range.elements) {
            const unsigned long elementLine = mWatchedLine + element.line - 1;
            const std::string_view text =
                std::string_view(range.texts).substr(element.textOffset, element.textSize);
            if (element.face) {
                takeFace(text, elementLine);
            } else {
                mPointId.assign(text);
                mElementLine = elementLine;
                storePoint(element.values);
            }
            if (failed()) {
                return;
            }
        }
        mSkipEnd = true;
        // The parser is given the line breaks of the bytes left out, not the bytes.
        mSkipped += range.lastEndTag - range.firstTagEnd - range.lineBreaks;
        mWatched = std::string_view::npos;
        mWatchedFits = false;
    }

    // After the whole file: what the file lacks as a whole.
    void finish()
    {
        if (!mModel.error.empty()) {
            return;
        }
        if (!mUnitSeen) {
            fail(atLine(mRootLine,
                        "Die Datei nennt keine Einheiten (Units). Ohne sie wären die Koordinaten "
                        "geraten; bitte die Datei mit Einheiten schreiben."_cp));
        } else if (mModel.surfaces.empty()) {
            fail(atLine(mRootEndLine, "Die Datei enthält keine TIN-Fläche (Surface mit Definition "
                                      "surfType=\"TIN\")."_cp));
        }
    }

    // The model read; with a finding, no surface, not even one read before it.
    LandXmlModel take()
    {
        if (!mModel.error.empty()) {
            mModel.surfaces.clear();
        }
        return std::move(mModel);
    }
    bool failed() const { return !mModel.error.empty(); }

    void fail(std::string message)
    {
        if (mModel.error.empty()) {
            mModel.error = std::move(message);
        }
        XML_StopParser(mParser, XML_FALSE);
    }

    unsigned long line() const
    {
        return static_cast<unsigned long>(XML_GetCurrentLineNumber(mParser));
    }

private:
    // Makes room for the most points and faces the rest of the file can hold, with large pages:
    // grown step by step, the tables of a million points would be copied again and again, and
    // each of their pages be mapped on its own. Only what is written is ever mapped.
    void reserveForRest()
    {
        const std::size_t at = byteIndex();
        const std::size_t rest = at < mFileSize ? mFileSize - at : 0;
        // A point takes at least "<P id="1">0 0 0</P>", a face "<F>1 2 3</F>".
        reserveLarge(mSurface.points, 0, rest / 20);
        reserveLarge(mSurface.faces, 0, rest / 12);
        reserveLarge(mSurface.ids, 0, rest / 2);
    }

    void takeUnit(std::string_view system, const XML_Char *unit)
    {
        if (mUnitSeen) {
            return;
        }
        const std::string_view wanted = unit != nullptr ? unit : "";
        for (const LinearUnit &u : kUnits) {
            if (system == u.system && wanted == u.name) {
                mModel.millimetresPerUnit = u.millimetres;
                mUnitSeen = true;
                return;
            }
        }
        fail(atLine(line(), "Die Längeneinheit "_cp) + quoted(wanted) + " von " +
             std::string(system) +
             std::string(" wird nicht unterstützt (Metric: millimeter, centimeter, meter, "
                         "kilometer; Imperial: foot, USSurveyFoot, inch)."_cp));
    }

    void takePoint()
    {
        const PointValues read = readPointValues(mText);
        if (!read.bad.empty()) {
            fail(atLine(mElementLine,
                        quoted(read.bad) + " im Punkt " + quoted(mPointId) + " ist keine Zahl."));
            return;
        }
        if (read.count != 3) {
            fail(atLine(mElementLine, "Der Punkt " + quoted(mPointId) +
                                          format(" hat %d Werte statt drei ", read.count) +
                                          std::string("(Nordwert Ostwert Höhe)."_cp)));
            return;
        }
        storePoint(read.values);
    }

    void storePoint(const double (&values)[3])
    {
        if (mSurface.ids.size() + mPointId.size() > std::numeric_limits<std::uint32_t>::max() ||
            mSurface.points.size() >= HashSlots::MaxEntries) {
            fail(atLine(mElementLine, "Die Fläche hat zu viele Punkte."_cp));
            return;
        }
        LandXmlPoint point;
        point.north = values[0];
        point.east = values[1];
        point.elevation = values[2];
        point.idOffset = static_cast<std::uint32_t>(mSurface.ids.size());
        point.idSize = static_cast<std::uint32_t>(mPointId.size());
        point.line = mElementLine;
        mSurface.ids += mPointId;
        mSurface.points.push_back(point);
    }

    // Indexes the points read so far, once more points have come since the last time; a
    // second point with the id of an earlier one is a fault, since faces could not tell them
    // apart.
    bool indexPoints()
    {
        if (mIndexed == mSurface.points.size() && (mIndex || !mDense.empty())) {
            return true;
        }
        const std::size_t count = mSurface.points.size();
        mIndexed = count;
        mIndex.reset();
        mDense.clear();
        std::optional<std::size_t> twice;
        // Ids that are whole numbers, as most files write them, not much larger than their
        // count are looked up in a plain array: a face's three look-ups then cost an access
        // each instead of a hash probe into a table of millions.
        std::uint64_t largest = 0;
        bool whole = count > 0;
        for (std::size_t p = 0; p < count && whole; ++p) {
            const std::optional<std::uint32_t> value = wholeNumber(mSurface.id(p));
            whole = value.has_value();
            largest = whole ? std::max<std::uint64_t>(largest, *value) : largest;
        }
        if (whole && largest <= 4 * std::uint64_t{count} + 1024) {
            mDense.assign(static_cast<std::size_t>(largest) + 1, 0);
            for (std::size_t p = 0; p < count; ++p) {
                std::uint32_t &slot = mDense[*wholeNumber(mSurface.id(p))];
                if (slot != 0 && !twice) {
                    twice = p;
                }
                slot = static_cast<std::uint32_t>(p + 1);
            }
        } else {
            std::vector<bool> firsts;
            mIndex.emplace(count, IdOf{&mSurface}, &firsts);
            const auto second = std::find(firsts.begin(), firsts.end(), false);
            if (second != firsts.end()) {
                twice = static_cast<std::size_t>(second - firsts.begin());
            }
        }
        if (twice) {
            const std::size_t p = *twice;
            fail(atLine(mSurface.points[p].line, "Die Punkt-ID " + quoted(mSurface.id(p)) +
                                                     std::string(" kommt in der Fläche "_cp) +
                                                     quoted(mSurface.name) +
                                                     " mehr als einmal vor."));
            return false;
        }
        return true;
    }

    std::optional<std::size_t> findPoint(std::string_view id) const
    {
        if (mIndex) {
            return mIndex->find(id);
        }
        const std::optional<std::uint32_t> value = wholeNumber(id);
        if (!value || *value >= mDense.size() || mDense[*value] == 0) {
            return std::nullopt;
        }
        return mDense[*value] - 1;
    }

    // Takes a visible face; one naming a point not read yet waits for the end of the
    // definition, where final says it cannot wait any longer.
    void takeFace(std::string_view references, unsigned long faceLine, bool final = false)
    {
        if (!indexPoints()) {
            return;
        }
        std::array<std::uint32_t, 3> corners{};
        int count = 0;
        std::string unknown;
        forEachToken(references, [&](std::string_view token) {
            // A negative reference names the point of its absolute value.
            const std::string_view id =
                token.size() > 1 && token.front() == '-' ? token.substr(1) : token;
            const std::optional<std::size_t> point = findPoint(id);
            if (!point) {
                unknown = std::string(token);
                return false;
            }
            if (count < 3) {
                corners[static_cast<std::size_t>(count)] = static_cast<std::uint32_t>(*point);
            }
            ++count;
            return true;
        });
        if (!unknown.empty()) {
            if (final) {
                fail(atLine(faceLine, "Das Dreieck nennt den Punkt " + quoted(unknown) +
                                          std::string(", den die Fläche "_cp) +
                                          quoted(mSurface.name) +
                                          std::string(" nicht enthält."_cp)));
            } else {
                mPending.push_back({std::string(references), faceLine});
            }
            return;
        }
        if (count != 3) {
            fail(atLine(faceLine, format("Das Dreieck hat %d Punkte statt drei.", count)));
            return;
        }
        mSurface.faces.push_back(corners);
    }

    void resolvePending()
    {
        std::vector<PendingFace> pending = std::move(mPending);
        mPending.clear();
        for (const PendingFace &face : pending) {
            if (failed()) {
                return;
            }
            takeFace(face.references, face.line, true);
        }
    }

    // The byte of the file where the current event starts.
    std::size_t byteIndex() const
    {
        const XML_Index at = XML_GetCurrentByteIndex(mParser);
        return at >= 0 ? static_cast<std::size_t>(at) + mSkipped : mFileSize;
    }

    XML_Parser mParser;
    std::size_t mFileSize;
    std::size_t mSkipped = 0; // bytes of the file the parser was not given
    std::size_t mWatched = std::string_view::npos;
    bool mWatchedFits = false;
    unsigned long mWatchedLine = 0;
    bool mSkipEnd = false;
    int mSectionDepth = 0; // of the Pnts or Faces being read, 0 outside
    bool mDoctype = false;
    bool mUtf8 = true;
    LandXmlModel mModel;
    int mDepth = 0;
    unsigned long mRootLine = 1;
    unsigned long mRootEndLine = 1;
    bool mInUnits = false;
    bool mUnitSeen = false;
    bool mInSurface = false;
    bool mTin = false;
    bool mInText = false;
    bool mInFace = false;
    std::string mText;
    std::string mPointId;
    unsigned long mElementLine = 0;
    LandXmlSurface mSurface;
    std::optional<IdIndex> mIndex;
    std::vector<std::uint32_t> mDense; // point index + 1 by whole-number id, 0 for none
    std::size_t mIndexed = 0;
    std::vector<PendingFace> mPending;
};

void XMLCALL onStart(void *data, const XML_Char *name, const XML_Char **attributes)
{
    static_cast<Reader *>(data)->start(name, attributes);
}

void XMLCALL onEnd(void *data, const XML_Char *name)
{
    static_cast<Reader *>(data)->end(name);
}

void XMLCALL onText(void *data, const XML_Char *chars, int length)
{
    static_cast<Reader *>(data)->text(chars, length);
}

void XMLCALL onDoctype(void *data, const XML_Char *, const XML_Char *, const XML_Char *, int)
{
    static_cast<Reader *>(data)->doctype();
}

void XMLCALL onXmlDeclaration(void *data, const XML_Char *, const XML_Char *encoding, int)
{
    static_cast<Reader *>(data)->encoding(encoding);
}

// Files smaller than this are read in one go.
constexpr std::size_t ReadAheadFrom = std::size_t{4} << 20;

// Whether the bytes may be UTF-8 as they stand: not UTF-16 or UTF-32, whose first bytes hold a
// zero or a byte order mark of their own.
bool mayBeUtf8(std::string_view bytes)
{
    if (bytes.size() < 4) {
        return false;
    }
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
    return byte(0) != 0 && byte(1) != 0 && byte(0) != 0xFE && byte(0) != 0xFF;
}

// --- the REB texts ---

// A point as the DA45 text writes it.
struct WrittenPoint {
    long y = 0;
    long x = 0;
    long z = 0;
};

// The millimetres of a value, if they fit the ten columns of a DA45 value field.
std::optional<long> toMillimetres(double value, double millimetresPerUnit)
{
    const double mm = std::round(value * millimetresPerUnit);
    if (!(mm >= -999999999.0 && mm <= 9999999999.0)) {
        return std::nullopt;
    }
    return static_cast<long>(mm);
}

// An id that can stand as it is in the seven columns of a DA45 number: one to seven
// Windows-1252 characters, none of them blank or a control character (a blank would be
// dropped by the check and the number would change).
bool fitsNumberColumns(std::string_view utf8, PointNumber &number)
{
    if (utf8.empty() || utf8.size() > 4 * 7) {
        return false;
    }
    const bool ascii = std::all_of(utf8.begin(), utf8.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    const auto printable = [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b > 0x20 && b != 0x7f;
    };
    if (ascii) {
        if (utf8.size() > 7) {
            return false;
        }
        number = PointNumber(utf8);
        return std::all_of(utf8.begin(), utf8.end(), printable);
    }
    const std::string cp1252 = utf8ToCp1252(utf8);
    if (cp1252.empty() || cp1252.size() > 7 || cp1252ToUtf8(cp1252) != utf8) {
        return false;
    }
    number = PointNumber(cp1252);
    return std::all_of(cp1252.begin(), cp1252.end(), printable);
}

// Writes fixed-column lines of 80 characters ended by CR LF.
class LineWriter {
public:
    explicit LineWriter(std::string &out) : mOut(out) {}

    void begin()
    {
        mStart = mOut.size();
        mOut.append(80, ' ');
        mOut += "\r\n";
    }
    // Places text so that it ends in column last (1-based).
    void right(int last, std::string_view text)
    {
        const std::size_t end = mStart + static_cast<std::size_t>(last);
        std::memcpy(mOut.data() + end - text.size(), text.data(), text.size());
    }
    void right(int last, long value)
    {
        char digits[24];
        const auto [end, ec] = std::to_chars(std::begin(digits), std::end(digits), value);
        right(last, std::string_view(digits, static_cast<std::size_t>(end - digits)));
    }

private:
    std::string &mOut;
    std::size_t mStart = 0;
};

} // namespace

LandXmlModel readLandXml(std::string_view bytes)
{
    return readLandXml(bytes,
                       bytes.size() >= ReadAheadFrom ? bytes.size() / 2 : std::string_view::npos);
}

LandXmlModel readLandXml(std::string_view bytes, std::size_t readAheadFrom)
{
    XML_Parser parser = XML_ParserCreate(nullptr);
    if (parser == nullptr) {
        LandXmlModel model;
        model.error = "Nicht genug Arbeitsspeicher zum Lesen der Datei.";
        return model;
    }
    Reader reader(parser, bytes.size());
    XML_SetUserData(parser, &reader);
    XML_SetElementHandler(parser, onStart, onEnd);
    XML_SetCharacterDataHandler(parser, onText);
    XML_SetStartDoctypeDeclHandler(parser, onDoctype);
    XML_SetXmlDeclHandler(parser, onXmlDeclaration);
    // The parser copies what it is given into a buffer of its own: given in parts of a
    // megabyte, that buffer stays small and in the caches instead of a second copy of a file
    // of a hundred megabytes.
    const auto parse = [&](std::string_view part, bool last) {
        constexpr std::size_t Part = std::size_t{1} << 20;
        std::size_t at = 0;
        do {
            const std::size_t size = std::min(Part, part.size() - at);
            const bool final = last && at + size == part.size();
            if (XML_Parse(parser, part.data() + at, static_cast<int>(size), final ? 1 : 0) ==
                XML_STATUS_ERROR) {
                if (!reader.failed()) {
                    reader.fail(atLine(reader.line(), xmlFault(XML_GetErrorCode(parser))));
                }
                return false;
            }
            at += size;
        } while (at < part.size());
        return true;
    };
    std::optional<ReadAhead> ahead;
    if (readAheadFrom < bytes.size() && mayBeUtf8(bytes)) {
        try {
            ahead.emplace(bytes, readAheadFrom);
        } catch (const std::system_error &) {
            // No second thread to be had: the parser reads everything itself.
        }
    }
    std::size_t at = 0;
    std::size_t bytesAhead = 0;
    // The parser goes on up to where the thread's next proposal starts, then waits for it.
    std::size_t next = ahead ? aheadStart(bytes, readAheadFrom) : std::string_view::npos;
    for (std::size_t number = 0;; ++number) {
        if (next == std::string_view::npos) {
            parse(bytes.substr(at), true);
            break;
        }
        reader.watch(next);
        if (!parse(bytes.substr(at, next - at), false)) {
            break;
        }
        at = next;
        const AheadRange *range = ahead->get(number);
        if (range == nullptr || range->start != next) {
            parse(bytes.substr(at), true);
            break;
        }
        if (!parse(bytes.substr(at, range->firstTagEnd - at), false)) {
            break;
        }
        at = range->firstTagEnd;
        next = aheadStart(bytes, range->sectionEnd);
        if (!reader.watchedFits()) {
            continue;
        }
        reader.takeAhead(*range);
        if (reader.failed() || !parse(std::string(range->lineBreaks, '\n'), false)) {
            break;
        }
        at = range->lastEndTag;
        bytesAhead += range->lastEndTag - range->firstTagEnd;
    }
    reader.finish();
    XML_ParserFree(parser);
    LandXmlModel read = reader.take();
    read.bytesReadAhead = bytesAhead;
    return read;
}

bool needsSurfaceChoice(const LandXmlModel &model)
{
    return model.surfaces.size() > 2;
}

SurfaceChoice surfacesByName(const LandXmlModel &model, const std::vector<std::string> &names)
{
    SurfaceChoice choice;
    for (const std::string &name : names) {
        const auto found = std::find_if(model.surfaces.begin(), model.surfaces.end(),
                                        [&](const LandXmlSurface &s) { return s.name == name; });
        if (found == model.surfaces.end()) {
            choice.error = std::string("Die Datei enthält keine TIN-Fläche "_cp) + quoted(name) +
                           std::string("; sie enthält "_cp) + utf8ToCp1252(surfaceNameList(model)) +
                           ".";
            choice.indices.clear();
            return choice;
        }
        choice.indices.push_back(static_cast<std::size_t>(found - model.surfaces.begin()));
    }
    return choice;
}

std::string surfaceNameList(const LandXmlModel &model)
{
    std::string list;
    for (const LandXmlSurface &s : model.surfaces) {
        if (!list.empty()) {
            list += ", ";
        }
        list += "\"" + s.name + "\"";
    }
    return list;
}

RebTexts landXmlToReb(const LandXmlModel &model, std::vector<std::size_t> chosen)
{
    RebTexts texts;
    std::sort(chosen.begin(), chosen.end());
    chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
    if (chosen.empty() || chosen.back() >= model.surfaces.size()) {
        texts.error = "Es ist keine Fläche der Datei gewählt."_cp;
        return texts;
    }
    if (chosen.size() > 99) {
        texts.error = "Es sind mehr Flächen gewählt, als die zwei Spalten einer KZ fassen."_cp;
        return texts;
    }

    // The points the visible faces use, surface after surface: the entries of the coordinate
    // text before ids are compared across surfaces.
    struct Entry {
        std::size_t surface;
        std::uint32_t point;
    };
    std::vector<Entry> entries;
    std::vector<WrittenPoint> positions;
    std::size_t mostEntries = 0;
    for (const std::size_t c : chosen) {
        mostEntries += model.surfaces[c].points.size();
    }
    reserveLarge(entries, 0, mostEntries);
    reserveLarge(positions, 0, mostEntries);
    std::vector<std::vector<std::uint32_t>> entryOf(chosen.size()); // by surface and point
    for (std::size_t c = 0; c < chosen.size(); ++c) {
        const LandXmlSurface &s = model.surfaces[chosen[c]];
        std::vector<std::uint32_t> &mine = entryOf[c];
        mine.assign(s.points.size(), std::numeric_limits<std::uint32_t>::max());
        for (const auto &face : s.faces) {
            for (const std::uint32_t p : face) {
                if (mine[p] != std::numeric_limits<std::uint32_t>::max()) {
                    continue;
                }
                const LandXmlPoint &point = s.points[p];
                const std::optional<long> y = toMillimetres(point.east, model.millimetresPerUnit);
                const std::optional<long> x = toMillimetres(point.north, model.millimetresPerUnit);
                const std::optional<long> z =
                    toMillimetres(point.elevation, model.millimetresPerUnit);
                if (!y || !x || !z) {
                    texts.error = atLine(point.line, "Ein Wert des Punkts " + quoted(s.id(p)) +
                                                         " passt in Millimetern nicht in die "
                                                         "10 Stellen eines Wertfelds.");
                    return texts;
                }
                mine[p] = static_cast<std::uint32_t>(entries.size());
                entries.push_back({c, p});
                positions.push_back({*y, *x, *z});
            }
        }
    }
    if (entries.empty()) {
        texts.error = atLine(model.surfaces[chosen.front()].line,
                             "Die gewählten Flächen haben kein sichtbares Dreieck."_cp);
        return texts;
    }

    // An id stays the point's number when every id fits the columns and no id names two
    // different positions; a point shared by two surfaces is then written once.
    const auto idOf = [&](std::size_t e) {
        return model.surfaces[chosen[entries[e].surface]].id(entries[e].point);
    };
    std::vector<bool> firsts;
    const FirstTextIndex index(entries.size(), idOf, &firsts);
    std::vector<std::uint32_t> sameAs(entries.size()); // the entry whose number an entry takes
    std::vector<PointNumber> numbers(entries.size());
    bool keepIds = true;
    for (std::size_t e = 0; e < entries.size(); ++e) {
        sameAs[e] = static_cast<std::uint32_t>(e);
        if (!firsts[e]) {
            const std::size_t first = *index.find(idOf(e));
            const WrittenPoint &a = positions[first];
            const WrittenPoint &b = positions[e];
            if (a.y == b.y && a.x == b.x && a.z == b.z) {
                sameAs[e] = static_cast<std::uint32_t>(first);
            } else {
                keepIds = false;
            }
        } else if (keepIds && !fitsNumberColumns(idOf(e), numbers[e])) {
            keepIds = false;
        }
    }
    if (!keepIds) {
        long next = 0;
        for (std::size_t e = 0; e < entries.size(); ++e) {
            if (sameAs[e] == e) {
                if (next == 9999999) {
                    texts.error = "Die gewählten Flächen haben mehr Punkte, als die 7 Spalten "
                                  "einer Punktnummer fassen."_cp;
                    return texts;
                }
                numbers[e] = PointNumber(std::to_string(++next));
            }
            texts.renumbered.push_back({model.surfaces[chosen[entries[e].surface]].name,
                                        std::string(idOf(e)), std::stol(numbers[sameAs[e]].str())});
        }
    }

    // DA58: a line for each face, or for two faces (a, b, c) and (b, c, d) in a row, which a
    // quadrilateral line a b c d stands for; the running number of a horizon counts the lines
    // 1 to 9999 and again. It is written on a thread of its own while the coordinate text is
    // written here.
    const auto writeTriangles = [&](std::string &out) {
        long count = 0;
        LineWriter triangles(out);
        std::size_t faceCount = 0;
        for (const std::size_t c : chosen) {
            faceCount += model.surfaces[c].faces.size();
        }
        reserveLarge(out, 0, faceCount * 82);
        for (std::size_t c = 0; c < chosen.size(); ++c) {
            const LandXmlSurface &s = model.surfaces[chosen[c]];
            const auto numberOf = [&](std::uint32_t point) {
                return numbers[sameAs[entryOf[c][point]]];
            };
            const long kz = static_cast<long>(c) + 1;
            long running = 0;
            for (std::size_t f = 0; f < s.faces.size(); ++f) {
                const auto &face = s.faces[f];
                triangles.begin();
                triangles.right(2, "58");
                triangles.right(9, kz);
                running = running == 9999 ? 1 : running + 1;
                triangles.right(20, running);
                triangles.right(30, numberOf(face[0]));
                triangles.right(40, numberOf(face[1]));
                triangles.right(50, numberOf(face[2]));
                ++count;
                if (f + 1 < s.faces.size() && s.faces[f + 1][0] == face[1] &&
                    s.faces[f + 1][1] == face[2]) {
                    ++f;
                    triangles.right(60, numberOf(s.faces[f][2]));
                    ++count;
                }
            }
        }
        return count;
    };
    std::future<long> triangles;
    try {
        triangles = std::async(std::launch::async, writeTriangles, std::ref(texts.triangles));
    } catch (const std::system_error &) {
        triangles = std::async(std::launch::deferred, writeTriangles, std::ref(texts.triangles));
    }

    // DA45: two points a line.
    LineWriter coordinates(texts.coordinates);
    reserveLarge(texts.coordinates, 0, entries.size() * 41 + 82);
    bool second = false;
    for (std::size_t e = 0; e < entries.size(); ++e) {
        if (sameAs[e] != e) {
            continue;
        }
        const WrittenPoint &p = positions[e];
        const int shift = second ? 40 : 0;
        if (!second) {
            coordinates.begin();
            coordinates.right(2, "45");
        }
        coordinates.right(9 + shift, numbers[e]);
        coordinates.right(20 + shift, p.y);
        coordinates.right(30 + shift, p.x);
        coordinates.right(40 + shift, p.z);
        second = !second;
        ++texts.pointCount;
    }

    texts.triangleCount = triangles.get();
    return texts;
}

std::string renumberingTable(const std::vector<RenumberedPoint> &renumbered)
{
    std::string table = "Fläche;ID;Nummer\n";
    for (const RenumberedPoint &p : renumbered) {
        appendCsvField(table, p.surface);
        table += ';';
        appendCsvField(table, p.id);
        table += ';';
        table += std::to_string(p.number);
        table += '\n';
    }
    return table;
}

bool isLandXmlPath(std::string_view path)
{
    return path.size() >= 4 && lowerAsciiLetters(path.substr(path.size() - 4)) == ".xml";
}

} // namespace kubato
