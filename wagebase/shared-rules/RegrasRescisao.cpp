#include "wagebase/shared-rules/RegrasRescisao.h"

#include <algorithm>
#include <cmath>
#include <set>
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

// The days of the month covered by the contract's accepted call-ups
// (SITUACAO 0), each day once: the call-up's own period, else that of its
// convocation; an open end runs to the month's end.
int PegarDiasConvocacaoIntermitenteNaCompet(int empresa, int contrato, pl::TDateTime mes) {
  const pl::TDateTime inicioMes = pl::StartOfTheMonth(mes), fimMes = pl::DateOf(pl::EndOfTheMonth(mes));
  auto ds = pl::ExecutarSQL(
      "SELECT COALESCE(FI.DATAINICIAL, CI.DATAINICIAL), COALESCE(FI.DATAFINAL, CI.DATAFINAL)"
      " FROM FUNCCONTRINTERMITENTE FI LEFT JOIN CONVOCACAOINTERMITENTE CI ON CI.CODIGOEMPRESA = FI.CODIGOEMPRESA"
      " AND CI.CODIGOCONVOCACAO = FI.CODIGOCONVOCACAO"
      " WHERE FI.CODIGOEMPRESA = :E AND FI.CODIGOFUNCCONTR = :F AND FI.SITUACAO = 0",
      pl::VarArrayOf({empresa, contrato}));
  std::set<int> dias;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    if (ds->Fields(0)->IsNull()) continue;
    const pl::TDateTime ini = std::max(pl::DateOf(ds->Fields(0)->AsDateTime()), inicioMes);
    const pl::TDateTime fim =
        ds->Fields(1)->IsNull() ? fimMes : std::min(pl::DateOf(ds->Fields(1)->AsDateTime()), fimMes);
    for (pl::TDateTime d = ini; d <= fim; d += 1) dias.insert(static_cast<int>(d));
  }
  return static_cast<int>(dias.size());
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

// The payment date of the contract's FGTS debts of those kinds in the month:
// the latest payment of the credits of their company debits; 0 while a debt
// has no credit or a credit has no payment date.
pl::TDateTime PegarDataPagtoCredFGTS(int empresa, int contrato, std::string_view tipos, pl::TDateTime mes) {
  std::string lista;
  for (const std::string& t : pl::StrToStrArray(std::string(tipos), ";")) {
    int v = 0;
    if (pl::TryStrToInt(pl::Trim(t), v)) lista += (lista.empty() ? "" : ", ") + std::to_string(v);
  }
  if (lista.empty()) return 0;
  auto ds = pl::ExecutarSQL(
      "SELECT COUNT(*), COUNT(C.DATAPAGAMENTO), MAX(C.DATAPAGAMENTO) FROM DEBITOFGTSFUNC D"
      " LEFT JOIN CREDITOFGTS C ON C.CODIGOEMPRESA = D.CODIGOEMPRESA"
      " AND C.CHAVEDEBITOFGTS = D.CHAVEDEBITOFGTS"
      " WHERE D.CODIGOEMPRESA = :E AND D.CODIGOFUNCCONTR = :F AND D.DATALCTOCTR >= :I AND D.DATALCTOCTR <= :T"
      " AND D.TIPOFGTS IN (" + lista + ")",
      pl::VarArrayOf({empresa, contrato, pl::Variant::FromDate(pl::StartOfTheMonth(mes)),
                      pl::Variant::FromDate(pl::DateOf(pl::EndOfTheMonth(mes)))}));
  const int linhas = ds->Fields(0)->AsInteger(), pagas = ds->Fields(1)->AsInteger();
  if (linhas == 0 || pagas < linhas) return 0;
  return pl::DateOf(ds->Fields(2)->AsDateTime());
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
