// Writes a synthetic job of about the wanted number of points: DIR/job.d45 (or job.d30) and
// DIR/job.d58. Two independent surveys unless --aligned asks for the one shared grid.

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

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
    std::ofstream(dir + (da30 ? "/job.d30" : "/job.d45"), std::ios::binary) << job.coordinates;
    std::ofstream(dir + "/job.d58", std::ios::binary) << job.triangles;
    std::cout << "Punkte: " << job.pointCount << ", Dreiecke: " << job.triangleCount << "\n";
    return 0;
}
