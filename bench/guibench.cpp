// The road of a job through the real windows, offscreen: open the coordinate file, OK, open the
// triangle file, OK, DA57/DA59 OK and start, the protocol and the result window, the control
// graphic. Each step is timed from the click until its window has painted, with the memory of
// the process after it; then kubato-cli run computes the same files, and the last line sets
// the two side by side:
//
//   gui road 0.812 s; kubato-cli run 0.231 s; ratio 3.5; peak RSS 412 MB; input 164 MB; RSS
//   ratio 2.5
//
//   kubato-guibench --coords FILE [--da45] --triangles FILE [--repeat N]

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "childrun.h"
#include "support/qt/scriptedports.h"
#include "ui/app/appsetup.h"
#include "ui/app/mainform.h"
#include "ui/app/programwindows.h"
#include "ui/graphic/grafikform.h"
#include "ui/input/da30form.h"
#include "ui/input/da57form.h"
#include "ui/input/da58form.h"
#include "ui/lists/ergform.h"
#include "ui/lists/protoform.h"

namespace {

using namespace kubato;
using namespace kubato::bench;
using namespace Qt::StringLiterals;

struct Options {
    std::string coords;
    std::string triangles;
    bool da45 = false;
    int repeat = 3;
};

bool parseOptions(int argc, char **argv, Options &options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--da45") {
            options.da45 = true;
            continue;
        }
        if (i + 1 >= argc) {
            return false;
        }
        const std::string value = argv[++i];
        if (arg == "--coords") {
            options.coords = value;
        } else if (arg == "--triangles") {
            options.triangles = value;
        } else if (arg == "--repeat") {
            options.repeat = std::max(1, std::atoi(value.c_str()));
        } else {
            return false;
        }
    }
    return !options.coords.empty() && !options.triangles.empty();
}

// A figure of /proc/self/status in megabytes: VmRSS now, VmHWM the peak.
double statusMegabytes(const std::string &key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(key + ":", 0) == 0) {
            return std::stod(line.substr(key.size() + 1)) / 1024.0;
        }
    }
    return 0;
}

void click(QWidget &window, const char *name)
{
    auto *button = window.findChild<QAbstractButton *>(QString::fromLatin1(name));
    if (button == nullptr) {
        throw std::runtime_error(std::string("Knopf fehlt: ") + name);
    }
    button->click();
}

// Shows a window and lets it paint everything at once.
void showPainted(QWidget &window)
{
    window.show();
    QApplication::processEvents();
    window.repaint();
}

class Road {
public:
    explicit Road(const Options &options) : mOptions(options), mWindows(mPorts.ports())
    {
        // A window the road does not expect (a failed check's message window) would block it:
        // it is closed and the road reported as failed.
        QObject::connect(&mWatch, &QTimer::timeout, [this] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                mUnexpected = dialog->objectName().toStdString();
                dialog->reject();
            }
        });
        mWatch.start(50);
        showPainted(mWindows.mainForm());
    }

    // Runs the whole road; false with a message where a step did not end as it should.
    bool run()
    {
        Workbench &bench = mWindows.workbench();
        TDA30Form &da30 = mWindows.da30Form();
        TDA58Form &da58 = mWindows.da58Form();
        step("Koordinatendatei öffnen, Text angezeigt", [&] {
            showPainted(da30);
            click(da30, mOptions.da45 ? "RBtnDA45" : "RBtnDa30");
            mPorts.openDialog30.answers.push_back(mOptions.coords);
            click(da30, "BtnOpen30");
            QApplication::processEvents();
            da30.repaint();
        });
        step("OK (Prüfung der Koordinaten)", [&] {
            click(da30, "BtnOK30");
            QApplication::processEvents();
        });
        if (!bench.CoordinatesReady()) {
            return fail("die Koordinaten wurden nicht angenommen");
        }
        step("Dreiecksdatei öffnen, Text angezeigt", [&] {
            showPainted(da58);
            mPorts.openDialog58.answers.push_back(mOptions.triangles);
            click(da58, "BtnOpen58");
            QApplication::processEvents();
            da58.repaint();
        });
        step("OK (Prüfung der Dreiecke)", [&] {
            click(da58, "BtnOK58");
            QApplication::processEvents();
        });
        if (!bench.TrianglesReady()) {
            return fail("die Dreiecke wurden nicht angenommen");
        }
        step("DA57/DA59 OK, Berechnung starten", [&] {
            TDA57Form &da57 = mWindows.da57Form();
            showPainted(da57);
            click(da57, "OKBtn");
            QApplication::processEvents();
            click(mWindows.mainForm(), "BtnStart");
            QApplication::processEvents();
            mWindows.mainForm().repaint();
        });
        if (bench.main().VolLabel.empty()) {
            return fail("die Berechnung ergab kein Volumen");
        }
        step("Protokoll- und Ergebnisfenster", [&] {
            for (QWidget *window : {static_cast<QWidget *>(&mWindows.protoForm()),
                                    static_cast<QWidget *>(&mWindows.ergForm())}) {
                showPainted(*window);
                window->hide();
            }
        });
        step("Kontrollgrafik, beide Horizonte", [&] {
            TGrafikForm &grafik = mWindows.grafikForm();
            grafik.resize(1280, 900);
            showPainted(grafik);
            grafik.hide();
        });
        return mUnexpected.empty() || fail("unerwartetes Fenster " + mUnexpected);
    }

    double total() const { return mTotal; }

private:
    void step(const char *name, const std::function<void()> &work)
    {
        const Times t = measure(work);
        mTotal += t.wall;
        std::printf("  %-44s %7.3f s   Speicher danach %6.0f MB\n", name, t.wall,
                    statusMegabytes("VmRSS"));
        std::fflush(stdout);
    }
    bool fail(const std::string &why) const
    {
        std::cerr << "kubato-guibench: " << why << "\n";
        return false;
    }

    Options mOptions;
    test::ScriptedPorts mPorts;
    ProgramWindows mWindows;
    QTimer mWatch;
    std::string mUnexpected;
    double mTotal = 0;
};

// kubato-cli run on the same files, with the values the checks prefill, as the road takes
// them; the median of the runs.
double cliRun(const Options &options, bool &ok)
{
    const std::string dir = std::filesystem::temp_directory_path().string();
    std::vector<std::string> args = {KUBATO_CLI_PATH, "run", "--coords", options.coords};
    if (options.da45) {
        args.push_back("--da45");
    }
    args.insert(args.end(), {"--triangles", options.triangles, "--protocol",
                             dir + "/kubato-guibench-protokoll.txt", "--result",
                             dir + "/kubato-guibench-ergebnis.txt"});
    std::vector<double> walls;
    ok = true;
    for (int r = 0; r < options.repeat; ++r) {
        const ChildRun run = runChild(args);
        ok = ok && run.status == 0;
        walls.push_back(run.times.wall);
    }
    std::sort(walls.begin(), walls.end());
    return walls[walls.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::cerr << "Aufruf: kubato-guibench --coords DATEI [--da45] --triangles DATEI "
                     "[--repeat N]\n"
                     "  --repeat N   Aufrufe von kubato-cli run, der Median zählt (3)\n";
        return 2;
    }
    QApplication app(argc, argv);
    prepareApplication(app);

    std::printf("Weg durch die Fenster (offscreen): %s, %s\n", options.coords.c_str(),
                options.triangles.c_str());
    double road = 0;
    {
        Road theRoad(options);
        if (!theRoad.run()) {
            return 1;
        }
        road = theRoad.total();
    }
    const double peak = statusMegabytes("VmHWM");
    bool cliOk = false;
    const double cli = cliRun(options, cliOk);
    if (!cliOk) {
        std::cerr << "kubato-guibench: kubato-cli run endete mit einem Fehler\n";
        return 1;
    }
    const double input = static_cast<double>(std::filesystem::file_size(options.coords) +
                                             std::filesystem::file_size(options.triangles)) /
                         1048576.0;
    std::printf("gui road %.3f s; kubato-cli run %.3f s; ratio %.1f; peak RSS %.0f MB; input %.0f "
                "MB; RSS ratio %.1f\n",
                road, cli, road / cli, peak, input, peak / input);
    return 0;
}
