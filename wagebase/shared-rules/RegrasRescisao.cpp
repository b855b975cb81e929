#include "wagebase/shared-rules/RegrasRescisao.h"

#include <cmath>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"

namespace wagebase {

namespace {

int DiasCorridos(pl::TDateTime inicio, pl::TDateTime fim) {
  return static_cast<int>(std::floor(pl::DateOf(fim)) - std::floor(pl::DateOf(inicio))) + 1;
}

}  // namespace

pl::TDateTime AjustarInicioPeriodoRescisao(pl::TDateTime inicio, pl::TDateTime dataResc) {
  if (inicio <= 0 || dataResc <= 0) return inicio;
  while (pl::IncDay(pl::IncMonth(inicio, 1), -1) < pl::DateOf(dataResc)) inicio = pl::IncMonth(inicio, 1);
  return inicio;
}

int CalcularDiasTrabUltimoMes(pl::TDateTime dataAdm, pl::TDateTime inicioPeriodo, pl::TDateTime dataResc,
                              int pgtoDemMens, bool cumpriuJornadaIntegral, bool sabadoCompensado) {
  const int d = inicioPeriodo > 0 ? DiasCorridos(inicioPeriodo, dataResc) : 30;
  const int corridos = d + (cumpriuJornadaIntegral && sabadoCompensado ? 1 : 0);
  int resultado = 30;
  if (d < 30 || pgtoDemMens == 2) resultado = corridos;
  if (pl::MonthOf(dataResc) == 2 && pgtoDemMens != 2 &&
      pl::SameDate(pl::DateOf(dataResc), pl::EndOfTheMonth(dataResc))) {
    const bool admitidoNoMes = dataAdm > 0 && pl::MonthOf(dataAdm) == 2 &&
                               pl::StartOfTheMonth(dataAdm) == pl::StartOfTheMonth(dataResc);
    resultado = admitidoNoMes ? (d < 30 ? corridos : 30) : 30;
  }
  return resultado;
}

// The salary-period start of a termination: the first day of the termination month, or the admission date
// when it is later.
pl::TDateTime CalcularDataInicialRescisao(int, int, pl::TDateTime dataResc, pl::TDateTime dataAdm) {
  if (dataResc <= 0) return 0;
  const pl::TDateTime inicio = pl::StartOfTheMonth(pl::DateOf(dataResc));
  return dataAdm > inicio ? pl::DateOf(dataAdm) : inicio;
}

// The time-of-service count: the calendar days from the admission to the date.
int CalcularTempoServicoEmDias(int, int, pl::TDateTime dataAdm, pl::TDateTime data) {
  if (dataAdm <= 0 || data <= dataAdm) return 0;
  return static_cast<int>(std::floor(pl::DateOf(data)) - std::floor(pl::DateOf(dataAdm)));
}

int PegarCategoriaeSocialFunc(int empresa, int contrato) {
  auto ds = pl::ExecutarSQL(
      "SELECT CATEGESOCIAL FROM FUNCCONTRATO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F",
      pl::VarArrayOf({empresa, contrato}));
  if (ds->IsEmpty() || ds->Fields(0)->IsNull()) return 0;
  return ds->Fields(0)->AsInteger();
}

// The dismissal type of a cause, from the cause's eSocial dismissal motive: the employee's initiative
// (motives 04, 07 and 08) is type 1, every other cause type 0.
int PegarTipoDemissao(int codigoCausa) {
  auto ds = pl::ExecutarSQL("SELECT CODIGOMOTIVODESLIG FROM CAUSADEMISSAO WHERE CODIGOCAUSA = :C",
                            pl::VarArrayOf({codigoCausa}));
  if (ds->IsEmpty()) return 0;
  const int motivo = pl::StrToIntDef(pl::Trim(ds->Fields(0)->AsString()), 0);
  return motivo == 4 || motivo == 7 || motivo == 8 ? 1 : 0;
}

// Substituto: the intermittent calculation's call-up days of an intermittent worker — raises "não disponível
// ainda".
int PegarDiasConvocacaoIntermitenteNaCompet(int, int, pl::TDateTime) {
  throw pl::Exception("PegarDiasConvocacaoIntermitenteNaCompet: não disponível ainda");
}

bool ExisteDebitoFGTS(int empresa, int contrato, std::string_view tipos, pl::TDateTime mes) {
  std::vector<int> lista;
  for (const std::string& t : pl::StrToStrArray(std::string(tipos), ";")) {
    int v = 0;
    if (pl::TryStrToInt(pl::Trim(t), v)) lista.push_back(v);
  }
  if (lista.empty()) return false;
  auto ds = pl::ExecutarSQL(
      "SELECT TIPOFGTS FROM DEBITOFGTSFUNC WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F"
      " AND DATALCTOCTR >= :I AND DATALCTOCTR <= :T",
      pl::VarArrayOf({empresa, contrato, pl::Variant::FromDate(pl::StartOfTheMonth(mes)),
                      pl::Variant::FromDate(pl::DateOf(pl::EndOfTheMonth(mes)))}));
  for (ds->First(); !ds->Eof(); ds->Next())
    for (int t : lista)
      if (ds->Fields(0)->AsInteger() == t) return true;
  return false;
}

// Substituto: the federal credits' payment date of an FGTS debt, not kept — raises "não disponível ainda".
pl::TDateTime PegarDataPagtoCredFGTS(int, int, std::string_view, pl::TDateTime) {
  throw pl::Exception("PegarDataPagtoCredFGTS: não disponível ainda");
}

}  // namespace wagebase

namespace wagebase {

// The contractual salary: the value of the contract's latest salary row on or before the date.
double PegarSalarioContratualFuncionario(int empresa, int contrato, pl::TDateTime data) {
  auto ds = pl::ExecutarSQL(
      "SELECT S.VALORSAL FROM FUNCSALARIO S WHERE S.CODIGOEMPRESA = :E AND S.CODIGOFUNCCONTR = :F"
      " AND S.DATAINICIAL <= :D ORDER BY S.DATAINICIAL DESC, S.SEQ DESC",
      pl::VarArrayOf({empresa, contrato, pl::Variant::FromDate(pl::DateOf(data))}));
  return ds->IsEmpty() ? 0.0 : ds->Fields(0)->AsFloat();
}

}  // namespace wagebase
