#pragma once
// The TrueType family every PDF of the system embeds: Liberation Sans
// (Debian's fonts-liberation), of Helvetica's metrics and with the
// Portuguese characters. Embedded, each viewer draws the glyphs the text
// was measured with, so no title or column runs past its frame.
#include <hpdf.h>

#include <string>

namespace pl {

// The folder of the font files: the one in FOLHA_FONTES_PDF when set, else
// where the Debian package puts them.
std::string PastaFontesPdf();

// The regular or bold face loaded and embedded into the document, in the
// Windows Latin-1 encoding. A missing or unreadable file raises, naming the
// file, the folder and the package that brings it, before anything is
// written.
HPDF_Font CarregarFontePdf(HPDF_Doc doc, bool negrito);

}  // namespace pl
