// Writes a synthetic job of about the wanted number of points: DIR/job.d45 (or job.d30) and
// DIR/job.d58. Two independent surveys unless --aligned asks for the one shared grid.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <system_error>

#include "jobgenerator.h"

int main(int argc, char **argv)
{
    bool da30 = false;
    bool aligned = false;
    bool known = argc >= 3;
    for (int i = 3; i < argc; ++i) {
        const std::string option = argv[i];
        da30 = da30 || option == "--da30";
        aligned = aligned || option == "--aligned";
        known = known && (option == "--da30" || option == "--aligned");
    }
    if (!known) {
        std::cerr << "Aufruf: kubato-genjob PUNKTE VERZEICHNIS [--da30] [--aligned]\n"
                     "  ohne --aligned  zwei unabhängige Aufnahmen, deren Dreiecke sich kreuzen\n"
                     "                  (Loch, Streifen nur eines Horizonts, Streupunkte)\n"
                     "  --aligned       beide Horizonte auf einem gemeinsamen Raster\n"
                     "  --da30          Koordinaten als DA30 statt DA45\n";
        return 2;
    }
    kubato::JobSpec spec;
    spec.side = kubato::sideForPoints(std::atol(argv[1]));
    spec.type = da30 ? kubato::CoordinateType::DA30 : kubato::CoordinateType::DA45;
    spec.kind = aligned ? kubato::JobKind::Aligned : kubato::JobKind::Realistic;
    const kubato::GeneratedJob job = kubato::generateJob(spec);
    const std::string dir = argv[2];
    // The folder is made when it is missing; a file that cannot be written ends the call with
    // a message instead of counts that no file holds.
    std::error_code madeFolder;
    std::filesystem::create_directories(dir, madeFolder);
    const auto write = [](const std::string &path, const std::string &text) {
        std::ofstream out(path, std::ios::binary);
        out << text;
        out.close();
        if (!out) {
            std::cerr << "kubato-genjob: " << path << " kann nicht geschrieben werden.\n";
            return false;
        }
        return true;
    };
    if (!write(dir + (da30 ? "/job.d30" : "/job.d45"), job.coordinates) ||
        !write(dir + "/job.d58", job.triangles)) {
        return 2;
    }
    std::cout << "Punkte: " << job.pointCount << ", Dreiecke: " << job.triangleCount << "\n";
    return 0;
}
