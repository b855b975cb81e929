#pragma once
// What the embedded engine's English report about a database file means, in
// the clerk's words, told by what the file itself shows: the engine gives
// one text for causes a clerk must tell apart (a header whose version field
// is damaged and a file of another engine version; a page that points past
// the end of a whole file and a file cut short; a read-only disk and a file
// without write permission).
#include <cstdint>
#include <string>

namespace pl::detail {

// What the file shows: its size, the page size its header states (0 when
// its first bytes are no header page), and whether the disk it is on is
// mounted read-only.
struct TFatosArquivoFirebird {
  bool Lido = false;  // the file was found and its first bytes read
  std::uintmax_t Tamanho = 0;
  int TamanhoPagina = 0;
  bool DiscoSomenteLeitura = false;
};

TFatosArquivoFirebird FatosArquivoFirebird(const std::string& arquivo);

// The file the engine's text names ('for file "X"', 'file X is not ...'),
// empty when it names none.
std::string ArquivoDaMensagemFirebird(const std::string& msg);

// The sentence for the engine's text `msg` about the file `arquivo` (empty
// when not known: then only the engine's text says which file), empty when
// the text says something else.
std::string ArquivoFirebirdEmPortugues(const std::string& msg, const std::string& arquivo,
                                       const TFatosArquivoFirebird& fatos);

// The embedded engine reads a database's file name in the process's
// character set and converts it to UTF-8 and back: in the C locale (ASCII,
// what a program has until it sets one) a name with "ã", "ç" or "€" fails
// with "Cannot transliterate character between character sets". Sets the
// process's character classes to UTF-8 (C.UTF-8, whose byte classes are
// those of C) once, before the first call to the engine; a process already
// in UTF-8 keeps its own.
void PrepararNomesDeArquivoFirebird();

// The engine's text tells of a damaged page or file met while working on it
// (not of a file it could not open for another cause).
bool DanoFirebird(const std::string& msg);

}  // namespace pl::detail
