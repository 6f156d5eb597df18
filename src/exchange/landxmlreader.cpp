// Reads the TIN surfaces of a LandXML file with expat: one pass over the file, the points and
// faces of a surface taken as their elements end.

#include "exchange/landxml.h"

#include <expat.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "common/cp1252.h"
#include "common/fast/largememory.h"
#include "common/format.h"
#include "exchange/landxmlmessage.h"
#include "exchange/pointidtable.h"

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

// A face whose points were not all known when it was read: its points may still follow.
struct PendingFace {
    std::string references;
    unsigned long line = 0;
};

// The handler of the parser's events: builds the model element by element and stops the
// parser at the first finding.
class LandXmlReader {
public:
    LandXmlReader(XML_Parser parser, std::size_t fileSize) : mParser(parser), mFileSize(fileSize)
    {
        XML_SetUserData(parser, this);
        XML_SetElementHandler(parser, onStart, onEnd);
        XML_SetCharacterDataHandler(parser, onText);
    }

    // After the whole file: what the file lacks as a whole.
    void finish()
    {
        if (!mModel.error.empty()) {
            return;
        }
        if (!mUnitSeen) {
            fail(atFileLine(mRootLine, "Die Datei nennt keine Einheiten (Units). Ohne sie wären "
                                       "die Koordinaten geraten; bitte die Datei mit Einheiten "
                                       "schreiben."_cp));
        } else if (mModel.surfaces.empty()) {
            fail(atFileLine(mRootEndLine, "Die Datei enthält keine TIN-Fläche (Surface mit "
                                          "Definition surfType=\"TIN\")."_cp));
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
    static void XMLCALL onStart(void *data, const XML_Char *name, const XML_Char **attributes)
    {
        static_cast<LandXmlReader *>(data)->start(name, attributes);
    }
    static void XMLCALL onEnd(void *data, const XML_Char *name)
    {
        static_cast<LandXmlReader *>(data)->end(name);
    }
    static void XMLCALL onText(void *data, const XML_Char *chars, int length)
    {
        static_cast<LandXmlReader *>(data)->text(chars, length);
    }

    void start(const XML_Char *rawName, const XML_Char **attributes)
    {
        const std::string_view name = localName(rawName);
        if (++mDepth == 1) {
            mRootLine = line();
            if (name != "LandXML") {
                fail(atFileLine(line(), "Die Datei ist keine LandXML-Datei (ihr äußerstes Element "
                                        "heißt "_cp) +
                     quotedFileText(name) + ").");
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
            mIds.reset();
            mPending.clear();
        } else if (mTin && name == "P") {
            const XML_Char *id = attribute(attributes, "id");
            if (id == nullptr) {
                fail(atFileLine(line(), "Der Punkt hat kein Attribut id."));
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

    // Makes room for the most points and faces the rest of the file can hold, with large pages:
    // grown step by step, the tables of a million points would be copied again and again, and
    // each of their pages be mapped on its own. Only what is written is ever mapped.
    void reserveForRest()
    {
        const XML_Index index = XML_GetCurrentByteIndex(mParser);
        const std::size_t at = index >= 0 ? static_cast<std::size_t>(index) : mFileSize;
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
        fail(atFileLine(line(), "Die Längeneinheit "_cp) + quotedFileText(wanted) + " von " +
             std::string(system) +
             std::string(" wird nicht unterstützt (Metric: millimeter, centimeter, meter, "
                         "kilometer; Imperial: foot, USSurveyFoot, inch)."_cp));
    }

    void takePoint()
    {
        const PointValues read = readPointValues(mText);
        if (!read.bad.empty()) {
            fail(atFileLine(mElementLine, quotedFileText(read.bad) + " im Punkt " +
                                              quotedFileText(mPointId) + " ist keine Zahl."));
            return;
        }
        if (read.count != 3) {
            fail(atFileLine(mElementLine, "Der Punkt " + quotedFileText(mPointId) +
                                              format(" hat %d Werte statt drei ", read.count) +
                                              std::string("(Nordwert Ostwert Höhe)."_cp)));
            return;
        }
        if (mSurface.ids.size() + mPointId.size() > std::numeric_limits<std::uint32_t>::max() ||
            mSurface.points.size() >= HashSlots::MaxEntries) {
            fail(atFileLine(mElementLine, "Die Fläche hat zu viele Punkte."_cp));
            return;
        }
        LandXmlPoint point;
        point.north = read.values[0];
        point.east = read.values[1];
        point.elevation = read.values[2];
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
        if (mIds && mIds->size() == mSurface.points.size()) {
            return true;
        }
        mIds.emplace(mSurface);
        if (const std::optional<std::size_t> p = mIds->repeated()) {
            fail(atFileLine(mSurface.points[*p].line,
                            "Die Punkt-ID " + quotedFileText(mSurface.id(*p)) +
                                std::string(" kommt in der Fläche "_cp) +
                                quotedFileText(mSurface.name) + " mehr als einmal vor."));
            return false;
        }
        return true;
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
            const std::optional<std::size_t> point = mIds->find(id);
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
                fail(atFileLine(faceLine, "Das Dreieck nennt den Punkt " + quotedFileText(unknown) +
                                              std::string(", den die Fläche "_cp) +
                                              quotedFileText(mSurface.name) +
                                              std::string(" nicht enthält."_cp)));
            } else {
                mPending.push_back({std::string(references), faceLine});
            }
            return;
        }
        if (count != 3) {
            fail(atFileLine(faceLine, format("Das Dreieck hat %d Punkte statt drei.", count)));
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

    XML_Parser mParser;
    std::size_t mFileSize;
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
    std::optional<PointIdTable> mIds; // of mSurface's points, made when a face needs them
    std::vector<PendingFace> mPending;
};

} // namespace

LandXmlModel readLandXml(std::string_view bytes)
{
    XML_Parser parser = XML_ParserCreate(nullptr);
    if (parser == nullptr) {
        LandXmlModel model;
        model.error = "Nicht genug Arbeitsspeicher zum Lesen der Datei.";
        return model;
    }
    LandXmlReader reader(parser, bytes.size());
    // The parser copies what it is given into a buffer of its own: given in parts of a
    // megabyte, that buffer stays small and in the caches instead of a second copy of a file
    // of a hundred megabytes.
    constexpr std::size_t Part = std::size_t{1} << 20;
    std::size_t at = 0;
    do {
        const std::size_t size = std::min(Part, bytes.size() - at);
        const bool final = at + size == bytes.size();
        if (XML_Parse(parser, bytes.data() + at, static_cast<int>(size), final ? 1 : 0) ==
            XML_STATUS_ERROR) {
            if (!reader.failed()) {
                reader.fail(atFileLine(reader.line(), xmlFault(XML_GetErrorCode(parser))));
            }
            break;
        }
        at += size;
    } while (at < bytes.size());
    reader.finish();
    XML_ParserFree(parser);
    return reader.take();
}

} // namespace kubato
