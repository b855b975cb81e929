/*
 * Works out when a termination must be paid, whether it may be calculated, and which monthly
 * calculation goes with it; it also keeps the worked days of the last week and the lines of the
 * termination document. Configurar loads the state the rest of TDadosRescisao reads. PodeCalcular
 * then runs the queries, and CriarCalculo builds from what they found, so it has to come after
 * PodeCalcular. TDiasTrab and TRubricaItem stand apart and share no state with it.
 */
#include "wagecore/services/termination/DadosRescisao.h"

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/db/DiaUtil.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ledger/eSocialUtil.h"
#include "wagebase/payroll-records/FuncoesFolha.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

bool FimDeSemana(pl::TDateTime d) {
  const int semana = pl::DayOfWeek(d);
  return semana == 1 || semana == 7;
}

}  // namespace

// ---- TDadosRescisao ---------------------------------------------------------------------------

TDadosRescisao::TDadosRescisao(int codigoEmpresa, int codigoFuncContr, int avisoPrevio, int codigoPerCalculo,
                               int tipoRescisao, pl::TDateTime dataResc, bool ehReintegracao) {
  // With both codes zero the object stays at its defaults, and Configurar must be called before it
  // is of use.
  if (codigoEmpresa + codigoFuncContr > 0)
    Configurar(codigoEmpresa, codigoFuncContr, avisoPrevio, codigoPerCalculo, tipoRescisao, dataResc, ehReintegracao);
}

// Defined here because the header only declares TCalculoFolha, and its unique_ptr needs the full
// type to be destroyed.
TDadosRescisao::~TDadosRescisao() {
  pl::DestruirSQL(curExecutarNormal);
  pl::DestruirSQL(curNormalAnterior);
}

void TDadosRescisao::Configurar(int codigoEmpresa, int codigoFuncContr, int avisoPrevio, int codigoPerCalculo,
                                int tipoRescisao, pl::TDateTime dataResc, bool ehReintegracao,
                                std::optional<int> tabelaFeriado) {
  FCodigoEmpresa = codigoEmpresa;
  FCodigoFuncContr = codigoFuncContr;
  FCodigoPerCalculo = codigoPerCalculo;
  FDataResc = pl::DateOf(dataResc);
  FAvisoPrevio = static_cast<std::int16_t>(avisoPrevio);
  FEhReintegracao = ehReintegracao;
  FTipoRescisao = static_cast<std::int16_t>(tipoRescisao);
  // The holiday table and the CCT both depend on the termination date. SetDataResc changes the
  // date alone, so a new date that should affect them needs another Configurar.
  FCodigoTabFeriado = tabelaFeriado ? *tabelaFeriado : PegarTabelaFeriado(codigoEmpresa, codigoFuncContr, FDataResc);
  FInformacoesCCT = ObterInformacoesCCT(codigoEmpresa, codigoFuncContr, avisoPrevio, FDataResc);
  // A calculation built for the earlier contract or date must not survive a new configuration.
  FCalculoNormal.reset();
}

void TDadosRescisao::SetCalculoNormal(std::unique_ptr<TCalculoFolha> v) { FCalculoNormal = std::move(v); }

// `desconta` must not be zero, or a weekend date would loop forever. From a Saturday, -1 gives
// Friday and 1 gives Monday.
pl::TDateTime TDadosRescisao::AntecipaFinalDeSemana(pl::TDateTime data, int desconta) {
  while (FimDeSemana(data)) data += desconta;
  return data;
}

// Without a CCT the start is nine days after the termination, so the 10th gives the 19th, and
// weekends move it back. A CCT gives its own days, at most 10, less InicioContagem, where 2 counts
// as 0: 10 days with option 1 add 9, with option 2 add 10. TipoDias 2 moves weekends forward
// instead.
pl::TDateTime TDadosRescisao::CalcularDataPgtoResc() {
  pl::TDateTime inicio = FDataResc + 9;
  int direcao = -1;
  if (FInformacoesCCT) {
    const int dias = FInformacoesCCT->DiasPagamento > 10 ? 10 : FInformacoesCCT->DiasPagamento;
    const int opcao = FInformacoesCCT->InicioContagem == 2 ? 0 : FInformacoesCCT->InicioContagem;
    inicio = FDataResc + dias - opcao;
    direcao = FInformacoesCCT->TipoDias == 2 ? 1 : -1;
  }
  // A payment in a later month is due by that month's fifth working day.
  const pl::TDateTime dia = BuscarDiaUtilRecusivo(inicio, direcao);
  // The fifth-day limit matters only once the date has left the termination month: the 28th of
  // March plus 9 is the 6th of April, which is then compared with April's limit.
  if (pl::MonthOf(dia) == pl::MonthOf(FDataResc)) return dia;
  const pl::TDateTime limite = pl::PegarDiaUtil(pl::StartOfTheMonth(dia), true, FCodigoTabFeriado, false, 5);
  return dia > limite ? BuscarDiaUtilRecusivo(limite, -1) : dia;
}

// Without a CCT a single PegarDiaUtil call settles the date. With one, that call may land on a
// weekend again, so both steps repeat until the result is a weekday.
pl::TDateTime TDadosRescisao::BuscarDiaUtilRecusivo(pl::TDateTime data, int direcao) {
  for (;;) {
    data = AntecipaFinalDeSemana(data, direcao);
    if (!FInformacoesCCT) return pl::PegarDiaUtil(data, false, FCodigoTabFeriado, true, 1);
    data = pl::PegarDiaUtil(data, true, FCodigoTabFeriado, FInformacoesCCT->TipoDias != 2, 1);
    if (!FimDeSemana(data)) return data;
  }
}

// The first call opens the cursor and later calls refresh it, so the values must keep the same
// order. With no row FCompet becomes 0.
void TDadosRescisao::VerificarExisteCalculoNormal() {
  const pl::Variant valores =
      pl::VarArrayOf({FCodigoEmpresa, FCodigoPerCalculo, pl::Variant::FromDate(FDataResc)});
  if (curExecutarNormal)
    pl::RefreshSQL(*curExecutarNormal, valores);
  else
    curExecutarNormal = pl::ExecutarSQL("PeriodoCalculoRescisao01", valores);
  curExecutarNormal->First();
  FPossuiCalculoNormal = !curExecutarNormal->Eof();
  FCompet = FPossuiCalculoNormal ? pl::DateOf(curExecutarNormal->Fields(0)->AsDateTime()) : 0;
}

void TDadosRescisao::VerificarNormalAnterior() {
  if (curNormalAnterior)
    pl::RefreshSQL(*curNormalAnterior, pl::Variant(FCodigoEmpresa));
  else
    curNormalAnterior = pl::ExecutarSQL("PeriodoCalculoRescisao02", pl::Variant(FCodigoEmpresa));
  curNormalAnterior->First();
  FPossuiCalculoNormalAnt = !curNormalAnterior->Eof();
  FCompetAnterior = FPossuiCalculoNormalAnt ? pl::DateOf(curNormalAnterior->Fields(1)->AsDateTime()) : 0;
  FCodigoTipoCalcAnterior = FPossuiCalculoNormalAnt ? curNormalAnterior->Fields(0)->AsInteger() : 0;
  // Compares with the FCompet set by VerificarExisteCalculoNormal, which must therefore have run
  // first. Requiring a row keeps two zero dates from passing as equal.
  FRecalcularCompetAtual = FPossuiCalculoNormalAnt && FCompet == FCompetAnterior;
}

// With a period code, the eSocial period decides alone when the company is in that environment and
// the type is not 5; otherwise both permission checks must pass. With no code and no normal
// calculation found, nothing stands in the way.
bool TDadosRescisao::PodeCalcular() {
  VerificarExisteCalculoNormal();
  if (FCodigoPerCalculo != 0) {
    if (EmpresasEstaNoAmbienteDoeSocial(FCodigoEmpresa, FDataResc, 1, 3) && FTipoRescisao != 5)
      return pl::PeriodoApuracaoeSocialEstaAberto(FCodigoEmpresa, FCompet, pl::niaMensal, true);
    return PodeInserirAlterarExcluirCalcular(FCodigoEmpresa, FCodigoPerCalculo, 7, 3, FDataResc, 0, 0) &&
           PodeInserirAlterarExcluirCalcular(FCodigoEmpresa, FCodigoPerCalculo, 6, 3, FDataResc, 0, 0);
  }
  // An existing normal calculation can be redone only if the row of the second query has the same
  // competence and type 1: March against March passes, March against April does not.
  if (FPossuiCalculoNormal) {
    VerificarNormalAnterior();
    return FRecalcularCompetAtual && FCodigoTipoCalcAnterior == 1;
  }
  return true;
}

// The period code has priority; otherwise the normal calculation is found by the competence
// PodeCalcular stored. The new object replaces and frees any held before.
bool TDadosRescisao::CriarCalculo() {
  bool r = false;
  if (FCodigoPerCalculo != 0) {
    SetCalculoNormal(TCalculoFolha::MontarCalculo(FCodigoEmpresa, FCodigoFuncContr, FCodigoPerCalculo));
    r = true;
  } else if (FPossuiCalculoNormal) {
    SetCalculoNormal(TCalculoFolha::MontarCalculoNormal(FCodigoEmpresa, FCodigoFuncContr,
                                                        static_cast<TnTipoCalculoFolha>(1), FCompet));
    r = true;
  }
  // With nothing built there is no current competence to redo, whatever PodeCalcular left in the
  // flag.
  if (!r) FRecalcularCompetAtual = false;
  return r;
}

// Returns quietly in test mode and for a reintegration, so callers cannot count on it to stop
// them.
void TDadosRescisao::AvisarCompetenciaSuperiorCalculada() const {
  if (pl::ModoTeste() || FEhReintegracao) return;
  throw pl::Exception(
      "Existem Períodos de Cálculo com competências superiores à competência da Rescisão.\n"
      "Para Alterar/Excluir/Calcular esta Rescisão é necessário excluir os Cálculos com competências superiores.");
}

// ---- TDiasTrab ----------------------------------------------------------------------------------

TDiasTrab::TDiasTrab(pl::TDateTime dataAfast, bool cumpriuJornadaIntegral, bool sabadoCompensadoSemanaAfast,
                     bool utilizarEscala)
    : FSabadoCompensadoSemanaAfast(sabadoCompensadoSemanaAfast), FCumpriuJornadaIntegral(cumpriuJornadaIntegral),
      FDataAfast(dataAfast), FUtilizarEscala(utilizarEscala) {}

// A null result means the day was taken or none was given. The first day added can switch on the
// extra day when the schedule is used, but the total follows only at the next setter that changes
// a value.
std::unique_ptr<TDadosEscala> TDiasTrab::AddDiaEscala(std::unique_ptr<TDadosEscala> dadosEscala) {
  if (!dadosEscala) return nullptr;
  if (!FDiasEscala.empty() && FDiasEscala.back()->TipoHorario == thDomingo) return dadosEscala;
  FDiasEscala.push_back(std::move(dadosEscala));
  return nullptr;
}

// Takes the flags as arguments because the setters call it before storing the new value. With 5
// real days and both flags true the total is 6.
void TDiasTrab::AjustarDias(bool jornada, bool sabado) {
  FDiasTrabTotal = AdicionarDiaTrab(jornada, sabado) ? FDiasTrabReal + 1 : FDiasTrabReal;
}

// Works backwards from the total: 6 gives 5 real days when the extra day applies, otherwise 6.
void TDiasTrab::SetDiasTrabTotal(int v) {
  if (v == FDiasTrabTotal) return;
  FDiasTrabReal = AdicionarDiaTrab() ? v - 1 : v;
  FDiasTrabTotal = v;
}

void TDiasTrab::SetDiasTrabReal(int v) {
  if (v == FDiasTrabReal) return;
  FDiasTrabReal = v;
  AjustarDias(FCumpriuJornadaIntegral, FSabadoCompensadoSemanaAfast);
}

void TDiasTrab::SetCumpriuJornadaIntegral(bool v) {
  if (v == FCumpriuJornadaIntegral) return;
  // The compensated Saturday depends on the full working hours, so it goes with them. Setting the
  // hours back to true does not bring it back.
  if (!v) FSabadoCompensadoSemanaAfast = false;
  AjustarDias(v, FSabadoCompensadoSemanaAfast);
  FCumpriuJornadaIntegral = v;
}

// Set while the full hours are false, the flag is kept but adds no day until they become true.
void TDiasTrab::SetSabadoCompensadoSemanaAfast(bool v) {
  if (v == FSabadoCompensadoSemanaAfast) return;
  AjustarDias(FCumpriuJornadaIntegral, v);
  FSabadoCompensadoSemanaAfast = v;
}

// ---- Document lines ----------------------------------------------------------------------------

int TSubItem::AddEventoUtilizado(std::unique_ptr<TEventoUtilizado> evento) {
  Eventos.push_back(std::move(evento));
  return static_cast<int>(Eventos.size()) - 1;
}

TRubricaItem::TRubricaItem(int rubrica) : Rubrica(rubrica) {
  // Only field 55 starts with both flags false, so a repeated line there keeps the last reference
  // instead of the sum.
  AcumulaReferencia = SepararEvHoraExtra = rubrica != 55;
}

// Merges into the line with the same description and returns its index in FList. Storing 10 /
// 100.00 and then 5 / 50.00 gives 15 / 150.00, or 5 / 150.00 when references do not accumulate.
// The last call's type wins.
int TRubricaItem::Armazenar(const std::string& descricao, double referencia, double valor,
                            TTipoRubrica tipoRubrica) {
  for (std::size_t i = 0; i < FList.size(); ++i) {
    TSubItem& item = *FList[i];
    if (!pl::SameText(item.Descricao, descricao)) continue;
    // While its lines are kept separate, field 56 never merges, so each call appends a line even
    // for an equal description.
    if (Rubrica == 56 && SepararEvHoraExtra) continue;
    item.Valor += valor;
    item.Referencia = AcumulaReferencia ? item.Referencia + referencia : referencia;
    item.TipoRubrica = tipoRubrica;
    return static_cast<int>(i);
  }
  auto item = std::make_unique<TSubItem>();
  item->Descricao = descricao;
  item->Referencia = referencia;
  item->Valor = valor;
  item->TipoRubrica = tipoRubrica;
  FList.push_back(std::move(item));
  return static_cast<int>(FList.size()) - 1;
}
