/*
 * Checks that a LandXML file with three surfaces loads into both the coordinate window and the
 * triangle window through the surface choice, and that the job then runs and its prisms can be
 * saved. It also checks that a file without units is refused with a message naming the line, and
 * that the window stays empty. The fixture writes the example job as LandXML with an extra middle
 * surface. It also queues a handler that ticks two rows of the next surface choice. Each test
 * queues the file answer and the handler before clicking the button that opens the dialog, because
 * the handlers only act on dialogs that open after them.
 */
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "common/cp1252.h"
#include "job/prismexport.h"
#include "landxmlwriter.h"
#include "ui/input/surfacechoice.h"
#include "ui/lists/ergform.h"
#include "ui/look/qtencoding.h"
#include "ui/programfixture.h"

#include <algorithm>
#include <sstream>

namespace kubato::test {
namespace {

class LandXmlWindowsTest : public ProgramFixture {
protected:
    // The example job as LandXML with a third surface "Entwurf" between its two horizons.
    std::string exampleWithDesign()
    {
        // Builds the text from the example coordinates and triangles. The horizons it writes are
        // found by their surface names.
        std::string xml = landXmlOfJob(readAll(coords45), CoordinateType::DA45, readAll(triangles));
        // If this name were missing, find would return npos and the insert below would throw
        // std::out_of_range.
        const std::size_t second = xml.find("    <Surface name=\"KZ 25\"");
        // Inserting before the second horizon makes the new surface the middle entry. That is why
        // the tests tick rows 0 and 2 to get the two horizons, as the expected notice "KZ 23 als
        // KZ 1, KZ 25 als KZ 2" confirms.
        xml.insert(second, "    <Surface name=\"Entwurf\"><Definition surfType=\"TIN\"><Pnts>"
                           "<P id=\"1\">0 0 0</P><P id=\"2\">0 1 0</P><P id=\"3\">1 0 0</P>"
                           "</Pnts><Faces><F>1 2 3</F></Faces></Definition></Surface>\n");
        // The returned value is the written file's path, which the notice text later quotes.
        return dir.write("gelaende.xml", xml);
    }

    // Ticks the surfaces of the given rows in the choice that opens next and confirms it.
    void chooseSurfaces(std::vector<int> rows, bool *okWasEnabled = nullptr)
    {
        // rows and okWasEnabled are captured by value because the handler runs later, when the
        // dialog opens inside a click.
        onNextModal<SurfaceChoiceDialog>([rows, okWasEnabled](SurfaceChoiceDialog *dialog) {
            auto *list = control<QListWidget>(*dialog, "SurfaceList");
            // Every row is unticked first, so exactly the two chosen rows are ticked, whatever the
            // dialog ticks by default.
            for (int row = 0; row < list->count(); ++row) {
                list->item(row)->setCheckState(Qt::Unchecked);
            }
            auto *ok = control<QPushButton>(*dialog, "BtnOKSurfaces");
            // rows must hold at least two entries; nothing checks its size.
            list->item(rows[0])->setCheckState(Qt::Checked);
            // OK's state is read while only one surface is ticked; the first test expects it to be
            // disabled then.
            if (okWasEnabled != nullptr) {
                *okWasEnabled = ok->isEnabled();
            }
            list->item(rows[1])->setCheckState(Qt::Checked);
            ok->click();
        });
    }
};

TEST_F(LandXmlWindowsTest, BothWindowsShowTheChosenSurfacesAndTheJobRuns)
{
    const std::string xml = exampleWithDesign();
    bool okWithOne = true;
    // The 30 radio button is picked before opening, yet afterwards the 45 button is expected
    // checked, so the file's coordinate type overrides the earlier choice.
    inWindow<TDA30Form>("BtnDa58", [&](TDA30Form *form) {
        ports.openDialog30.answers.push_back(xml);
        click(*form, "RBtnDa30");
        chooseSurfaces({0, 2}, &okWithOne);
        click(*form, "BtnOpen30");
        EXPECT_TRUE(control<QRadioButton>(*form, "RBtnDA45")->isChecked());
        EXPECT_EQ(toCp1252(control<FixedTextView>(*form, "DA30Edit")->lineText(0).left(10)),
                  "452300001 ");
        click(*form, "BtnOK30");
        EXPECT_FALSE(form->isVisible());
    });
    // Checked after the window has closed, because the flag is only written inside the dialog
    // handler.
    EXPECT_FALSE(okWithOne);
    inWindow<TDA58Form>("XBtnDa58", [&](TDA58Form *form) {
        ports.openDialog58.answers.push_back(xml);
        chooseSurfaces({0, 2});
        click(*form, "BtnOpen58");
        click(*form, "BtnOK58");
        EXPECT_FALSE(form->isVisible());
    });
    // Both windows convert the same file, so the same notice is expected twice, each followed by
    // that window's own count box.
    const std::string notice = "Die LandXML-Datei \"" + xml +
                               "\" wurde umgewandelt: Fläche \"KZ 23\" als KZ 1, Fläche \"KZ 25\" "
                               "als KZ 2; 17 Punkte, 29 Dreiecke.";
    EXPECT_EQ(ports.messageBox.shown,
              (std::vector<ShownBox>{{" KUBATO 5.1", utf8ToCp1252(notice)},
                                     {"Anzahl Koordinaten in DA30/45", "17"},
                                     {" KUBATO 5.1", utf8ToCp1252(notice)},
                                     {"Anzahl Dreiecke in DA58", "29"}}));
    acceptControlValues();
    click(main(), "BtnStart");
    EXPECT_EQ(bench().main().VolLabel, " Volumen = 2805.297 m3");

    // The result window saves every prism of the run, as kubato-cli run --prisms writes them.
    const std::string saved = dir.path() + "/prismen.csv";
    ports.savePrisms.answers.push_back(saved);
    inWindow<TErgForm>("BtnErg", [&](TErgForm *form) {
        auto *save = control<QPushButton>(*form, "BtnPrismen");
        EXPECT_EQ(save->text(), QStringLiteral("Alle &Prismenwerte speichern..."));
        EXPECT_TRUE(save->isEnabled());
        save->click();
    });
    std::ostringstream expected;
    // The saved file must match, byte for byte, what writeRunPrisms produces for the same last
    // run.
    ASSERT_NE(bench().lastRun(), nullptr);
    ASSERT_TRUE(writeRunPrisms(*bench().lastRun(), expected));
    const std::string file = expected.str();
    EXPECT_EQ(readAll(saved), file);
    // Counts newline characters: 30 in the prism file written for this run.
    EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 30);
}

TEST_F(LandXmlWindowsTest, ABadFileIsToldWithItsLineAndLeavesTheWindowEmpty)
{
    const std::string bad = dir.write("kaputt.xml", "<LandXML>\n<Surfaces/>\n</LandXML>\n");
    inWindow<TDA58Form>("XBtnDa58", [&](TDA58Form *form) {
        ports.openDialog58.answers.push_back(bad);
        click(*form, "BtnOpen58");
        EXPECT_TRUE(shownText(*control<FixedTextView>(*form, "DA58Edit")).isEmpty());
    });
    EXPECT_EQ(ports.messageBox.shown,
              (std::vector<ShownBox>{
                  {" KUBATO 5.1",
                   utf8ToCp1252("Die LandXML-Datei \"" + bad +
                                "\" kann nicht umgewandelt werden. Zeile 1: Die Datei nennt "
                                "keine Einheiten (Units). Ohne sie wären die Koordinaten "
                                "geraten; bitte die Datei mit Einheiten schreiben."),
                   true}}));
}

} // namespace
} // namespace kubato::test
