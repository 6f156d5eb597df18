// Arbitrary bytes as a LandXML file: reading and converting every surface it yields. Whatever
// the bytes, the reader either names a line in its message or gives TIN surfaces whose faces
// name points of their own surface, and the texts converted from them pass the checks.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/landxml.h"
#include "input/coordinatelist.h"
#include "input/trianglemesh.h"

using namespace kubato;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const LandXmlModel model = readLandXml(bytes);
    if (!model.error.empty()) {
        if (model.error.rfind("Zeile ", 0) != 0 || !model.surfaces.empty()) {
            std::abort();
        }
        return 0;
    }
    if (model.surfaces.empty() || !(model.millimetresPerUnit > 0)) {
        std::abort();
    }
    std::vector<std::size_t> all;
    for (std::size_t k = 0; k < model.surfaces.size(); ++k) {
        for (const auto &face : model.surfaces[k].faces) {
            for (const std::uint32_t p : face) {
                if (p >= model.surfaces[k].points.size()) {
                    std::abort();
                }
            }
        }
        all.push_back(k);
    }
    const RebTexts texts = landXmlToReb(model, all);
    if (!texts.error.empty()) {
        if (!texts.coordinates.empty() || !texts.triangles.empty()) {
            std::abort();
        }
        return 0;
    }
    const CoordinateCheck coordinates = checkCoordinates(texts.coordinates, CoordinateType::DA45);
    const TriangleCheck triangles = checkTriangles(texts.triangles);
    if (!coordinates.messages.empty() || coordinates.pointCount != texts.pointCount ||
        !triangles.messages.empty() || triangles.triangleCount != texts.triangleCount) {
        std::abort();
    }
    return 0;
}
