// The report form's text written the plain way, as the yardstick for the PDF
// export: the same lines (the export's own text, one page of input per page)
// with the same embedded TrueType faces through libharu, compressed, and
// nothing else. Written in C style on purpose: no Qt, no App, no layout.
//
//   pdf-grundlinie SCHRIFTENORDNER TEXTDATEI AUSGABE
//
// The text file is what pdftotext -layout makes of the export: pages
// separated by form feeds. Every tenth line is set in the bold face, so both
// faces the export uses are embedded.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <hpdf.h>

namespace {

void fehler(HPDF_STATUS nummer, HPDF_STATUS detail, void*)
{
    std::fprintf(stderr, "libharu-Fehler 0x%04X/%u\n", unsigned(nummer), unsigned(detail));
    std::exit(1);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "Aufruf: pdf-grundlinie SCHRIFTENORDNER TEXTDATEI AUSGABE\n");
        return 2;
    }
    FILE* eingabe = std::fopen(argv[2], "rb");
    if (!eingabe) {
        std::perror(argv[2]);
        return 1;
    }

    HPDF_Doc pdf = HPDF_New(fehler, nullptr);
    HPDF_SetCompressionMode(pdf, HPDF_COMP_ALL);
    HPDF_UseUTFEncodings(pdf);
    HPDF_SetCurrentEncoder(pdf, "UTF-8");
    char pfad[4096];
    std::snprintf(pfad, sizeof pfad, "%s/SourceSansPro-Regular.ttf", argv[1]);
    HPDF_Font normal = HPDF_GetFont(pdf, HPDF_LoadTTFontFromFile(pdf, pfad, HPDF_TRUE), "UTF-8");
    std::snprintf(pfad, sizeof pfad, "%s/SourceSansPro-Bold.ttf", argv[1]);
    HPDF_Font fett = HPDF_GetFont(pdf, HPDF_LoadTTFontFromFile(pdf, pfad, HPDF_TRUE), "UTF-8");
    HPDF_SetInfoAttr(pdf, HPDF_INFO_TITLE, "Kirchenmusikalische Dienste");

    const double hoehe = 841.8897637795275;
    HPDF_Page seite = nullptr;
    double y = 0.0;
    long nummer = 0;
    char zeile[8192];
    bool neueSeite = true;
    while (std::fgets(zeile, sizeof zeile, eingabe)) {
        char* text = zeile;
        while (*text == '\f') {
            neueSeite = true;
            ++text;
        }
        text[std::strcspn(text, "\r\n")] = '\0';
        if (neueSeite) {
            if (seite)
                HPDF_Page_EndText(seite);
            seite = HPDF_AddPage(pdf);
            HPDF_Page_SetWidth(seite, HPDF_REAL(595.2755905511811));
            HPDF_Page_SetHeight(seite, HPDF_REAL(hoehe));
            HPDF_Page_BeginText(seite);
            y = hoehe - 30.0 - 10.0;
            neueSeite = false;
        }
        if (*text) {
            HPDF_Page_SetFontAndSize(seite, nummer % 10 == 0 ? fett : normal, 10);
            HPDF_Page_TextOut(seite, 63, HPDF_REAL(y), text);
        }
        ++nummer;
        y -= 11.0;
    }
    if (seite)
        HPDF_Page_EndText(seite);
    std::fclose(eingabe);
    const HPDF_STATUS status = HPDF_SaveToFile(pdf, argv[3]);
    HPDF_Free(pdf);
    return status == HPDF_OK ? 0 : 1;
}
