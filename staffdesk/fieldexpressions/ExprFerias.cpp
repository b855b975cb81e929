// Vacation, bonus and date functions: today, date arithmetic, the end of a
// payroll period, the oldest open acquisition period, the days of right,
// the return and bonus-end dates, the payment date by the schedule, the
// attendance award and the dates of an intermittent convocation.
#include <cfenv>
#include <cmath>

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Convocacao.h"
#include "platform/db/ExecutarSQL.h"
#include "staffdesk/fieldexpressions/Argumentos.h"
#include "staffdesk/fieldexpressions/nMoxFieldExpressions.h"
#include "wagebase/payroll-records/Assiduidade.h"
#include "wagebase/payroll-records/DiasAfastamentoContrato.h"
#include "wagebase/payroll-records/DiasDireitoFerias.h"
#include "wagebase/payroll-records/FuncoesFerias.h"

namespace staffdesk {

using namespace fe;
using pl::Variant;

Variant TnMoxFieldExpressions::DATENOW(const pl::TListaParametros&) { return Variant::FromDate(pl::DataAtual()); }

Variant TnMoxFieldExpressions::DATENOWFORMAT(const pl::TListaParametros&) {
  return Variant(pl::FormatDateTime("c", pl::Now()));
}

Variant TnMoxFieldExpressions::INICIOMES(const pl::TListaParametros& p) {
  return Variant::FromDate(pl::DateOf(pl::StartOfTheMonth(ArgData(p, 1))));
}

Variant TnMoxFieldExpressions::EHDEZEMBRO(const pl::TListaParametros& p) {
  // Exactly one parameter is accepted; another count gives false without reading a date.
  if (p.size() != 1) return Variant(false);
  return Variant(pl::MonthOf(ArgData(p, 1)) == 12);
}

Variant TnMoxFieldExpressions::INCDAYDATE(const pl::TListaParametros& p) {
  return Variant::FromDate(pl::IncDay(ArgData(p, 1), ArgInt(p, 2)));
}

Variant TnMoxFieldExpressions::FUNCTIMESTAMPADD(const pl::TListaParametros& p) {
  return Variant::FromDate(pl::TimeStampAdd(ArgInt(p, 1), ArgInt(p, 2), ArgData(p, 3)));
}

// The default is the last day of parameter 3's month: 10 February 2023 gives 28 February 2023.
// Only when parameter 2 is 7 can the stored period replace it, and a period that is not found
// leaves the default in place.
Variant TnMoxFieldExpressions::PEGARDATAFINALFOLHA(const pl::TListaParametros& p) {
  Variant r = Variant::FromDate(pl::DateOf(pl::EndOfTheMonth(ArgData(p, 3))));
  if (ArgInt(p, 2) == 7) {
    auto ds = pl::ExecutarSQL("PeriodoCalculo03", pl::VarArrayOf({ArgInt(p, 1), ArgInt(p, 4)}));
    if (!ds->IsEmpty()) r = Variant::FromDate(ds->FieldByName("DATAFINALFOLHA")->AsDateTime());
  }
  return r;
}

// Returns one column of the contract's earliest PERIODOAQUIS row with SITPERIODO 1. An empty
// contract or column name, or no such row, gives an empty text.
Variant TnMoxFieldExpressions::OLDERPERIODOAQUIS(const pl::TListaParametros& p) {
  if (pl::Trim(Arg(p, 1)).empty() || pl::Trim(Arg(p, 2)).empty()) return Variant(std::string());
  // Expressions may name the form field instead of the column: " FLD_DATAINICIAL " becomes
  // "DATAINICIAL".
  const std::string coluna = pl::UpperCase(pl::StringReplace(pl::Trim(Arg(p, 2)), "FLD_", "", true));
  // The column comes from the expression: a plain name only.
  pl::ValidarIdentificadorSQL(coluna);
  // The column is not put into the SQL; it is looked up in the fetched row. The company comes from
  // the host's gCodigoEmpresa and not from a parameter, and the order by DATAINICIAL puts the
  // oldest period first.
  auto ds = pl::ExecutarSQL(
      "SELECT * FROM PERIODOAQUIS WHERE CODIGOEMPRESA = :pCodigoEmpresa AND CODIGOFUNCCONTR = :pCodigoFuncContr "
      "AND SITPERIODO = :pSitPeriodo ORDER BY DATAINICIAL",
      pl::VarArrayOf({ExternaInt("gCodigoEmpresa"), ArgInt(p, 1), 1}));
  if (ds->IsEmpty()) return Variant(std::string());
  ds->First();
  pl::TField* f = ds->FindField(coluna);
  // A well-formed name that is not a column of PERIODOAQUIS ends here. ParametroInvalido must not
  // return, because f is dereferenced next.
  if (f == nullptr) ParametroInvalido("OLDERPERIODOAQUIS");
  return f->AsVariant();
}

Variant TnMoxFieldExpressions::DIASFERIAS(const pl::TListaParametros& p) {
  // Parameters 2 and 3 are both taken off parameter 1: 30, 10 and 5 give 15. The result has no
  // lower bound, so larger deductions give a negative number.
  return Variant(ArgNum(p, 1) - ArgNum(p, 2) - ArgNum(p, 3));
}

Variant TnMoxFieldExpressions::DIASDIREITOFERIAS(const pl::TListaParametros& p) {
  const int empresa = ArgInt(p, 1);
  const int contrato = ArgInt(p, 2);
  const pl::TDateTime inicio = ArgData(p, 3);
  const pl::TDateTime fim = ArgData(p, 4);
  // The absences between the two dates come first, because their Faltas count is an input to the
  // days of right computed next.
  const TnDiasAfastamento dias = DiasAfastamentoContrato(empresa, contrato, inicio, fim, false, 0);
  const TnDireitoFeriasContrato dir = DiasDirFeriasContrato(empresa, contrato, dias.Faltas, inicio);
  return Variant(DiasDireitoInteiros(dir.Direito));
}

Variant TnMoxFieldExpressions::DATARETORNOFERIAS(const pl::TListaParametros& p) {
  // An unfilled date in parameter 4 reads as zero and gives an empty text instead of a date
  // computed from nothing.
  if (!(ArgData(p, 4) > 0)) return Variant(std::string());
  return Variant::FromDate(
      PegarDataRetornoFerias(ArgInt(p, 1), ArgInt(p, 2), ArgData(p, 3), ArgData(p, 4), ArgData(p, 5), ArgNum(p, 6)));
}

Variant TnMoxFieldExpressions::CONCESSAODOABONO(const pl::TListaParametros& p) {
  return Variant(PegarConcessaodoAbono(ArgInt(p, 1)));
}

Variant TnMoxFieldExpressions::CONSIDERARDIAPGTOFERIAS(const pl::TListaParametros&) {
  return Variant(PegarOpcaoDiaPgtoFerias() == 1);
}

Variant TnMoxFieldExpressions::PEGARPROXIMADATAESCALA(const pl::TListaParametros& p) {
  // The search starts three days before the given date under payment-day option 1, the option
  // CONSIDERARDIAPGTOFERIAS reports, and two days before it otherwise. For 10 March that is 7 or 8
  // March; the employee's schedule then decides the final date.
  const pl::TDateTime base = pl::IncDay(ArgData(p, 3), PegarOpcaoDiaPgtoFerias() == 1 ? -3 : -2);
  return Variant::FromDate(PegarProximaDataPelaEscala(ArgInt(p, 1), ArgInt(p, 2), base, ArgInt(p, 4), 0));
}

Variant TnMoxFieldExpressions::PEGARDATAFINALABONO(const pl::TListaParametros& p) {
  // The dates to leave out are gathered first and handed to the end-date calculation. Parameter 6
  // counts as true only when it is exactly "true" in lower case.
  const std::vector<pl::TDateTime> pular =
      PegarDatasDesconsiderarFerias(ArgInt(p, 1), ArgInt(p, 2), ArgData(p, 3), ArgData(p, 4), Arg(p, 6) == "true");
  return Variant::FromDate(PegarDataFinalAbono(ArgData(p, 4), ArgNum(p, 5), pular));
}

// Substituto: the product base's attendance award — the award of the attendance rule is its value (RefValor).
Variant TnMoxFieldExpressions::PREMIOASSIDUIDADE(const pl::TListaParametros& p) {
  const int empresa = ArgInt(p, 1);
  const int contrato = ArgInt(p, 2);
  const int codigo = PegarCodigoAssiduidade(empresa, contrato, ArgData(p, 3));
  // When the contract's rule does not pay the award on return from vacation, the answer is 0 and
  // the award is not calculated.
  if (!PagarAssiduidadeRetornoFerias(codigo)) return Variant(0);
  const TnAssiduidade a = PegarPremioAssiduidade(empresa, contrato, codigo, ArgData(p, 4), ArgData(p, 5), 0);
  // nearbyint follows the current rounding mode. In the default one, halves go to the even number:
  // 2.5 gives 2 and 3.5 gives 4.
  return Variant(static_cast<int>(std::nearbyint(a.RefValor)));
}

Variant TnMoxFieldExpressions::BUSCARDATASCONVOCACAO(const pl::TListaParametros& p) {
  if (!ParamsTemValor(p)) return Variant(std::string());
  const std::vector<pl::TDateTime> datas = pl::PegarDatasConvocacao(ArgInt(p, 1), ArgInt(p, 2));
  // The list may hold fewer than two dates. The index check turns a missing one into an empty
  // text, so the JSON keeps both keys: one date fills DataInicial and leaves DataFinal as "".
  auto texto = [&](std::size_t i) { return i < datas.size() ? Variant::FromDate(datas[i]).AsString() : std::string(); };
  // Date texts hold neither quotes nor backslashes.
  return Variant("{\"DataInicial\":\"" + texto(0) + "\",\"DataFinal\":\"" + texto(1) + "\"}");
}

// Halves a number of days and rounds up: 15 gives 7.5 and then 8, while 14 gives 7.
int TnMoxFieldExpressions::ArredondarMetadeParaCima(int dias) {
  // The rounding mode is state of the whole thread, not of this call. It has to go back to nearest
  // straight after the division is rounded, or later floating-point work, such as the nearbyint in
  // PREMIOASSIDUIDADE, would round upward too.
  std::fesetround(FE_UPWARD);
  const double metade = std::nearbyint(dias / 2.0);
  std::fesetround(FE_TONEAREST);
  return static_cast<int>(metade);
}

}  // namespace staffdesk
