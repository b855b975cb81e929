#pragma once
// The SEFIP worker record (30) as a line: the values of the 25 fields are
// decided by the worker walk; here they are laid out at their positions with
// the category rules of the layout (which dates and work-card fields a
// category carries). Amounts are in cents; a negative amount or a value that
// does not fit its field is refused naming the field and the worker.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Variant.h"

// The work-card number of records 13, 14 and 30: a number above 9999999 is
// cut to its first `largura` characters, anything else filled on the left
// with `preench` to `largura`.
std::string ProcessarNumeroCTPS(std::string_view numero, int largura, std::string_view preench);

// Fields 4 and 5 of record 30: with a service-taker registration and the
// normal producer mode (1), the kind is `tipoInscr` - 1 and the digits are
// zero-filled to 14 (kind "1") or 12 (other kinds) and then blank-filled on
// the left to 14; otherwise one blank and 14 blanks.
void InscricaoTomadorTipo30(int tipoInscr, std::string_view inscrFederal, int gerarProdutorRural,
                            std::string& tipo, std::string& inscricao);

struct TXRegistroTipo30 {
  int TipoInscrEmpresa = 0;        // field 2, from record 10
  std::string InscrEmpresa;        // field 3, from record 10
  std::string TipoInscrTomador;    // field 4 (one blank for own workers)
  std::string InscrTomador;        // field 5, as from InscricaoTomadorTipo30
  std::string Inscricao;           // field 6: PIS/PASEP/NIT as stored
  pl::TDateTime DataAdm = 0;       // field 7
  std::string Categoria;           // field 8
  std::string Nome;                // field 9
  std::string NumeroCTPS;          // field 11
  std::string SerieCTPS;           // field 12
  pl::TDateTime DataOpcaoFGTS = 0; // field 13
  pl::TDateTime DataNasc = 0;      // field 14
  std::string CBO;                 // field 15
  std::int64_t RemSem13Sal = 0;    // field 16
  std::int64_t Rem13Sal = 0;       // field 17
  std::string Ocorrencia;          // field 19: "01" to "08" or empty
  std::int64_t ValorDescSegurado = 0;   // field 20
  std::int64_t BaseCalcRevSocial = 0;   // field 21
  std::int64_t BaseCalc13Compet = 0;    // field 22
  std::int64_t BaseCalc13GPS = 0;       // field 23
};

// The category of field 8: trimmed, zero-filled on the left to 2.
std::string CategoriaTipo30(std::string_view categoria);

// The 360 characters of the record (without the line end); `quem` names the
// worker in the refusals.
std::string MontarLinhaTipo30(const TXRegistroTipo30& r, const std::string& quem);

// An amount in cents: x × 100 rounded to the nearest whole number.
std::int64_t CentavosTipo30(double valor);

// Admission and option dates of successive rows of one worker: `prefixo` is
// fields 2 to 6 and 8 joined; when the prefix with `fDataAdm` repeats the
// previous record's key, `fDataAdm` and `fDataOpcao` move one day forward and
// are the record's dates. `registroAnterior` then holds the record's key.
void DatasAdmissaoTipo30(const std::string& prefixo, pl::TDateTime& fDataAdm, pl::TDateTime& fDataOpcao,
                         std::string& registroAnterior, pl::TDateTime& dataAdm, pl::TDateTime& dataOpcao);

// Occurrence (field 19) and what field 20 carries, from the category, the
// harmful-agent code, the other-employment indicator, the several-links
// test and fields 16 plus 17.
struct TnOcorrenciaTipo30 {
  enum TDesconto { dsNenhum, dsINSS, dsContribTerc };
  std::string Ocorrencia;
  TDesconto Desconto = dsNenhum;
  // Several links without harmful-agent information: the worker is listed
  // for the user.
  bool SemAdicionais = false;
};
TnOcorrenciaTipo30 OcorrenciaTipo30(std::string_view categoria, std::string_view agente, int indicador,
                                    bool variosVinculos, bool jaExposto, std::int64_t remuneracoes);

// Collection codes and eSocial categories 107/108 on the finished amounts:
// 650 puts the whole INSS in field 20; 660 zeroes fields 20 to 22; 107 and
// 108 carry one amount in fields 17 and 22 (field 17's when not dismissed).
void AjustarFinaisTipo30(TXRegistroTipo30& r, int codigoImposto, int categESocial, bool funcDem, double valorINSS,
                         double valorINSS13);
