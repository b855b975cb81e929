#pragma once
// The SEFIP movement record (32): the statement of the movement cursor of one
// worker (fourteen blocks of candidate movements joined by UNION), and the
// rules that turn one cursor row into a line: the code, the date, the FGTS
// collection indicator and the layout. The line repeats fields 2 to 9 of the
// worker's record 30.
#include <string>
#include <string_view>

#include "platform/core/EnumSefip.h"
#include "platform/core/Variant.h"

// What the movement statement is built from.
struct TnParamMovimentoSefip {
  int CodigoEmpresa = 0, CodigoEstab = 0, CodigoFuncContr = 0;
  pl::TDateTime DataInicial = 0, DataFinal = 0;  // the period declared
  pl::TDateTime CompetIni = 0;                   // first competence of the run (first day)
  int CodigoImposto = 0;
  // Every contract of the company (one statement for the whole worker
  // cursor, rows looked up by contract) instead of CodigoFuncContr alone.
  bool TodosContratos = false;
};

// The builders of the blocks; an absent block is an empty text. Block 1
// starts with SELECT, every other one with UNION.
class TnSqlMovimentoSefip {
 public:
  explicit TnSqlMovimentoSefip(const TnParamMovimentoSefip& p) : p_(p) {}

  std::string GetSQLGeralParaRegistro32() const;
  std::string GetAfastamentoPrincipal() const;
  std::string GetAfastamento() const;
  std::string GetAfastamentoAuxilioDoencaAcidenteTrab() const;
  std::string GetAfastamentoProxAuxilioDoencaAcidenteTrabP1O1() const;
  std::string GetAfastamentoRetornoAuxilioDoencaAcidenteTrabP3ouO3() const;
  std::string GetAfastamentoRetornoAuxilioDoencaAcidenteTrabP1ouO1() const;
  std::string GetAfastamentoAuxilioDoencaAcidenteTrabEntreMesesAfasteTermino() const;
  std::string GetAfastamentoLicencaMaternidadeProrrogacao() const;
  std::string GetFuncContrPrazoDetermindado() const;
  std::string GetRescisao() const;
  std::string GetFuncLocal() const;
  std::string GetTransfFuncSaida() const;
  std::string GetSqlReg32CTVA() const;
  std::string GetSqlReg32Intermitente() const;
  std::string GetSqlReg32Intermitente(std::string_view codigo) const;
  static std::string GetSQLOrderBy();

  // The blocks of the medical-licence phases exist from 11/2020 on.
  bool DesdeNovembro2020() const;

 private:
  std::string Lit(pl::TDateTime d) const;
  std::string Inteiro(int n) const;
  // " AND <coluna> = <contract>", or nothing for every contract.
  std::string DoContrato(const char* coluna) const;
  // The leave blocks' FROM and company/contract condition.
  std::string DeAfastamento(bool somaAgrupada) const;
  const TnParamMovimentoSefip p_;
};

// One row of the movement cursor, as the record writer reads it.
struct TnMovimentoSefip {
  std::string CodigoMov;  // as stored
  int Tipo = 0;
  int Rescisao = 0;
  pl::TDateTime Data1 = 0, Data2 = 0, DataAfast = 0;  // 0: null
  std::string TipoSit;
  int DiasLicMedica = 0;
  double GRFC = 0;
};

// "P3"/"Z5" (illness) and "O3"/"Z2"/"Z6" (work accident) of situation
// type "10": leaves of up to 15 days, not declared from 11/2020 on.
bool SituacaoEhAuxilioDoencaAte15Dias(const TnMovimentoSefip& m);
bool SituacaoEhAcidenteTrabalhoAte15Dias(const TnMovimentoSefip& m);
// "N1"/"N2" of a transfer between establishments (not of one out of the
// company, kind 6): not declared.
bool TransferenciaNaoDeclarada(const TnMovimentoSefip& m);

// Record 32 applies to the worker: not on the 13th-salary file, not under
// the codes 145, 307, 317, 327, 337, 345, 650 and 660, and only for the
// categories 01-07, 11, 12, 19, 20, 21 and 26 (as written in record 30).
bool Registro32Aplica(pl::TnSefipTipoArquivo tipo, int codigoImposto, std::string_view categoria);

// The movement code: "Z2" of a work-accident leave of type "04" with
// medical-licence days that started in the first competence (from 11/2020)
// becomes "Z6". Trimmed.
std::string CodigoMovimentoTipo32(const TnMovimentoSefip& m, pl::TDateTime competIni);

// The movement date (0 when the chosen candidate is null).
pl::TDateTime DataMovimentoTipo32(const TnMovimentoSefip& m, bool intermitente, pl::TDateTime dataInicial,
                                  pl::TDateTime dataFinal);

// The FGTS collection indicator: " ", "S" or "N".
std::string IndicadorFGTSTipo32(const TnMovimentoSefip& m, std::string_view codigo,
                                pl::TnSefipTipoArquivo tipo, pl::TDateTime dataInicial,
                                std::string_view categoria);

// The 360 characters of the record: fields 2 to 9 are positions 3 to 123 of
// the record 30 line `linhaTipo30`; `quem` names the worker in the refusals.
std::string MontarLinhaTipo32(std::string_view linhaTipo30, std::string_view codigo, pl::TDateTime data,
                              std::string_view indicador, const std::string& quem);
