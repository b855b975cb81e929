#pragma once
// The CAGED file of layout "L2009" written from the CAGED data object: record
// A, each establishment's record B with its movements (C, or X in the
// corrections), and record Z; 240 characters a line, CR LF, one byte per
// character (CP1252). One file, or one file per establishment.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Variant.h"

class TCaged;
class TRegB;

namespace staffdesk {

struct TnCagedParametros {
  std::string Pasta;                  // "PastaArq"
  int TipoCaged = 0;                  // 0 normal; 1, 2, 3 corrections; 4 unemployment insurance
  int MeioFisico = 4;                 // 2, 3 or 4
  bool UmArquivoPorEstabelecimento = false;
  pl::TDateTime InicioPeriodo = 0;    // the competence, or the range's initial date for type 4
  pl::TDateTime Hoje = 0;             // the generation date (corrections)
};

// The file's name in the folder: "CGED" + inscription part + yyyy + ".M" + mm
// (types 0 and 4, of the period start), or "A" + inscription part + dd +
// yyyy + ".M" + mm of today (types 1 to 3). The inscription part is "" in
// the single-file mode, else "_" + the inscription's digits ("0" when none) + "_".
std::string NomeArquivoCaged(const TnCagedParametros& p, bool porEstabelecimento, const std::string& inscricao);

// Writes the file or files and returns their paths. `incluir` tells which
// establishments go in (all when empty); `mensagem` receives the notes of
// the phone rule (kind, text). Phones of more than 8 digits lose their first
// digit, in the data object too. A value that does not fit its field stops
// the run with the file, record, field, establishment and contract named,
// and leaves no file.
std::vector<std::string> GravarArquivoCaged(TCaged& caged, const TnCagedParametros& p,
                                            const std::function<bool(const TRegB&)>& incluir = {},
                                            const std::function<void(int, const std::string&)>& mensagem = {});

}  // namespace staffdesk
