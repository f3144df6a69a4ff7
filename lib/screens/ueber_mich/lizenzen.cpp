#include "screens/ueber_mich/lizenzen.h"

#include "fehler/fehler.h"
#include "plattform/assets.h"

#include <hpdf_version.h>
#include <sqlite3.h>
#include <unicode/uversion.h>
#include <xlsxwriter.h>

namespace {

QString bsd2(const QString& inhaber)
{
    // The adjacent literals are joined without anything between them, so each part that breaks
    // inside a sentence must keep its trailing space; without it "with " and "or without" would
    // run together. The text holds a single placeholder, %1, and a percent sign followed by a
    // digit anywhere else would be taken for another one.
    return QStringLiteral("Copyright %1\n\nRedistribution and use in source and binary forms, with "
                          "or without modification, "
                          "are permitted provided that the following conditions are met:\n\n"
                          "1. Redistributions of source code must retain the above copyright "
                          "notice, this list of conditions "
                          "and the following disclaimer.\n\n"
                          "2. Redistributions in binary form must reproduce the above copyright "
                          "notice, this list of "
                          "conditions and the following disclaimer in the documentation and/or "
                          "other materials provided with "
                          "the distribution.\n\n"
                          "THIS SOFTWARE IS PROVIDED BY THE COPYRIGHT HOLDERS AND CONTRIBUTORS "
                          "\"AS IS\" AND ANY EXPRESS OR "
                          "IMPLIED WARRANTIES, INCLUDING, BUT NOT LIMITED TO, THE IMPLIED "
                          "WARRANTIES OF MERCHANTABILITY AND "
                          "FITNESS FOR A PARTICULAR PURPOSE ARE DISCLAIMED. IN NO EVENT SHALL THE "
                          "COPYRIGHT HOLDER OR "
                          "CONTRIBUTORS BE LIABLE FOR ANY DIRECT, INDIRECT, INCIDENTAL, SPECIAL, "
                          "EXEMPLARY, OR CONSEQUENTIAL "
                          "DAMAGES ARISING IN ANY WAY OUT OF THE USE OF THIS SOFTWARE, EVEN IF "
                          "ADVISED OF THE POSSIBILITY OF "
                          "SUCH DAMAGE.")
        .arg(inhaber);
}

QString zlibText(const QString& inhaber)
{
    // A double line break separates paragraphs, a single one the numbered restrictions. The text
    // view wraps to its own width, so the breaks between the literals here have no effect on the
    // display.
    return QStringLiteral(
               "Copyright %1\n\nThis software is provided 'as-is', without any express or implied "
               "warranty. In no "
               "event will the authors be held liable for any damages arising from the use of this "
               "software.\n\n"
               "Permission is granted to anyone to use this software for any purpose, including "
               "commercial "
               "applications, and to alter it and redistribute it freely, subject to the following "
               "restrictions:\n\n"
               "1. The origin of this software must not be misrepresented; you must not claim that "
               "you wrote the "
               "original software. If you use this software in a product, an acknowledgment in the "
               "product "
               "documentation would be appreciated but is not required.\n"
               "2. Altered source versions must be plainly marked as such, and must not be "
               "misrepresented as being "
               "the original software.\n"
               "3. This notice may not be removed or altered from any source distribution.")
        .arg(inhaber);
}

// Takes the bare file name and adds the folder itself. The default argument is the file for Source
// Sans Pro; the other fonts have to name theirs, or they would show the wrong licence file.
QString schriftLizenz(const QString& datei = QStringLiteral("LICENSE-SourceSansPro.md"))
{
    // If the file cannot be loaded, the name of the licence stands in for its text, so one failed
    // font file does not keep the whole list from appearing. Only Fehler is caught; any other
    // exception passes on to the caller of verwendeteKomponenten().
    try {
        return Assets::loadText(QStringLiteral("assets/fonts/") + datei);
    } catch (const Fehler&) {
        return QStringLiteral("SIL Open Font License, Version 1.1");
    }
}

} // namespace

// The order here is the order on screen, and the dialog selects the first entry when it opens. The
// four strings of an entry are given by position as name, version, licence name and text; since
// all are strings, swapping two of them still compiles and only shows in the dialog.
QList<Komponente> verwendeteKomponenten()
{
    // qVersion() and sqlite3_libversion() report the library loaded at run time, which can differ
    // from the headers used for building. The macros for ICU, libHaru and libxlsxwriter are fixed
    // at compile time; they expand to string literals, which is why QStringLiteral accepts them.
    // The font versions are typed in by hand and have to be changed together with the fonts. An
    // empty QString() as version makes the dialog show the name alone, as for minizip and zlib.
    return {
        {QStringLiteral("Qt"), QString::fromLatin1(qVersion()), QStringLiteral("GNU LGPL, Version 3"),
         QStringLiteral(
             "Copyright (C) The Qt Company Ltd. und weitere Mitwirkende.\n\n"
             "Qt wird unter den Bedingungen der GNU Lesser General Public License, Version 3, "
             "verwendet, wie sie von der Free Software Foundation veröffentlicht wurde. Das Programm "
             "bindet Qt dynamisch ein; die Qt-Bibliotheken lassen sich durch eine geänderte Fassung "
             "ersetzen.\n\n"
             "Der vollständige Lizenztext steht in /usr/share/common-licenses/LGPL-3 und unter "
             "https://www.gnu.org/licenses/lgpl-3.0.html.")},
        {QStringLiteral("SQLite"), QString::fromLatin1(sqlite3_libversion()),
         QStringLiteral("gemeinfrei (Public Domain)"),
         QStringLiteral("The author disclaims copyright to this source code. In place of a legal "
                        "notice, here is a "
                        "blessing:\n\nMay you do good and not evil.\nMay you find forgiveness for "
                        "yourself and "
                        "forgive others.\nMay you share freely, never taking more than you give.")},
        {QStringLiteral("ICU – International Components for Unicode"), QStringLiteral(U_ICU_VERSION),
         QStringLiteral("Unicode-Lizenz (ICU)"),
         QStringLiteral(
             "Copyright © 1991 Unicode, Inc. and others. All rights reserved.\n\n"
             "Permission is hereby granted, free of charge, to any person obtaining a copy of the "
             "Unicode "
             "data files and any associated documentation (the \"Data Files\") or Unicode software "
             "and any "
             "associated documentation (the \"Software\") to deal in the Data Files or Software "
             "without "
             "restriction, including without limitation the rights to use, copy, modify, merge, "
             "publish, "
             "distribute, and/or sell copies of the Data Files or Software, and to permit persons "
             "to whom "
             "the Data Files or Software are furnished to do so, provided that either (a) this "
             "copyright "
             "and permission notice appear with all copies of the Data Files or Software, or (b) "
             "this "
             "copyright and permission notice appear in associated Documentation.\n\n"
             "THE DATA FILES AND SOFTWARE ARE PROVIDED \"AS IS\", WITHOUT WARRANTY OF ANY KIND.")},
        {QStringLiteral("libHaru"), QStringLiteral(HPDF_VERSION_TEXT), QStringLiteral("zlib/libpng-Lizenz"),
         zlibText(QStringLiteral("(C) 1999-2006 Takeshi Kanno, (C) 2007-2009 Antony Dovgal and others"))},
        {QStringLiteral("libxlsxwriter"), QStringLiteral(LXW_VERSION),
         QStringLiteral("BSD-Lizenz mit zwei Klauseln"),
         bsd2(QStringLiteral("2014-2023, John McNamara, jmcnamara@cpan.org"))},
        {QStringLiteral("minizip (in libxlsxwriter)"), QString(), QStringLiteral("zlib-Lizenz"),
         zlibText(
             QStringLiteral("(C) 1998-2010 Gilles Vollant, (C) 2007-2008 Even Rouault, (C) 2009-2010 Mathias "
                            "Svensson"))},
        {QStringLiteral("zlib"), QString(), QStringLiteral("zlib-Lizenz"),
         zlibText(QStringLiteral("(C) 1995-2022 Jean-loup Gailly and Mark Adler"))},
        {QStringLiteral("Source Sans Pro"), QStringLiteral("3.006"),
         QStringLiteral("SIL Open Font License 1.1"), schriftLizenz()},
        {QStringLiteral("Lobster"), QStringLiteral("2.100"), QStringLiteral("SIL Open Font License 1.1"),
         schriftLizenz(QStringLiteral("LICENSE-Lobster.txt"))},
        {QStringLiteral("Roboto Mono"), QStringLiteral("3.001"), QStringLiteral("SIL Open Font License 1.1"),
         schriftLizenz(QStringLiteral("LICENSE-RobotoMono.txt"))},
    };
}
