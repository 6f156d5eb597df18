/*
 * Hands the arguments after the program name to runCli with stdout and stderr. A build with
 * KUBATO_MAP_PNG also passes a writer that renders the difference map as a PNG.
 */
#include <iostream>

#include "cli.h"

#ifdef KUBATO_MAP_PNG
#include <QSize>

#include "ui/paint/graphicpictures.h"
#endif

int main(int argc, char **argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
#ifdef KUBATO_MAP_PNG
    const kubato::MapImageWriter writeMap = [](const kubato::DifferenceMap &map, int width,
                                               int height, const std::string &path) {
        return kubato::writeDifferenceMapPng(map, QSize(width, height), path);
    };
    return kubato::runCli(args, std::cout, std::cerr, writeMap);
#else
    return kubato::runCli(args, std::cout, std::cerr);
#endif
}
