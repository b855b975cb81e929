// Entry of the pre-calculation: per-employee state, the day lists of the
// period, the December pass on the schedules without working-time reduction,
// the road of a normal, vacation or intermittent run, and the hour totals.
#include "wagecore/precalculation/nmoxOPreCalculo.h"

#include <algorithm>
#include <cmath>

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/data/ClientDataSet.h"
#include "wagebase/payroll-records/NaoDisponivel.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/precalculation/nmoxOPreCalculoApoio.h"
#include "wagecore/precalculation/nmoxOPrecalculoLcto.h"

using namespace precalculo_apoio;

namespace {

// Union columns read by position.
enum : int {
  // These positions must follow the column order of the union cursor; a column inserted before one
  // of them shifts it without any error.
  sinInicioNoturno = 1,
  sinFimNoturno = 2,
  sinAbonoPorHoras = 4,
  sinContinuaNoturno = 84,
  sinHoraLimite = 118,
};

// Termination columns read by position.
enum : int { resDataRescisao = 8 };

bool EhFerias(int tipo) { return tipo == tncfFerias || tipo == tncfFeriasColet; }
bool EhRescisao(int tipo) { return tipo == tncfRescisao || tipo == tncfRescisaoCompl; }

// Counts whole days with the time of day dropped, and the end is exclusive: the same date gives 0,
// so callers add 1 when both ends count.
int DiasEntre(pl::TDateTime de, pl::TDateTime ate) {
  return static_cast<int>(std::lround(pl::DateOf(ate) - pl::DateOf(de)));
}

}  // namespace

// Returns the options cursor standing on the container's company, or nullptr when it is closed,
// empty or has no such row. The current row is reused if it already matches, which saves a search
// on repeated calls.
pl::TnClientDataSet* precalculo_apoio::CfgEmpresa(TCalculoContainer& c) {
  pl::TnClientDataSet* ds = c.FcurCfgEmpresaMox.get();
  if (!Aberto(ds) || ds->IsEmpty()) return nullptr;
  if (!ds->Eof() && Int(ds, 0) == c.FCodigoEmpresa) return ds;
  return Buscar(ds, pl::gkaIG, {c.FCodigoEmpresa}) ? ds : nullptr;
}

TmoxOPreCalculo::~TmoxOPreCalculo() = default;

// Without arguments the text is used as it stands, so a percent sign in it is not taken as a
// format mark.
std::string TmoxOPreCalculo::Erro(std::string_view formato, const std::vector<pl::Variant>& argumentos) {
  return "Pré-Cálculo: " + (argumentos.empty() ? std::string(formato) : pl::Format(formato, argumentos));
}

// Turns an unset container into a readable exception instead of a null dereference.
static TCalculoContainer& ContainerDe(TCalculoContainer* c) {
  if (c == nullptr) throw pl::Exception(TmoxOPreCalculo::Erro("Contêiner de cálculo não informado!"));
  return *c;
}

// ---- Entry -------------------------------------------------------------------------------------

void TmoxOPreCalculo::Calcular() {
  // Only the December pass below fills this field, so it is cleared first to keep an earlier
  // employee's value from surviving.
  FCargaHoraMensalReducao = 0;
  TCalculoContainer& c = ContainerDe(FContainerObj);

  // December: the workload of the schedules without working-time reduction.
  const int tipo = c.FCodigoTipoCalc;
  pl::TnClientDataSet* semReducao = c.FcurFuncEscalaSemReducao.get();
  // Company and contract are compared again after the search, so a row of another contract does
  // not start this pass.
  if (Aberto(semReducao) && !semReducao->IsEmpty() && pl::MonthOf(c.FCompet) == 12 &&
      (tipo == 1 || tipo == 5 || tipo == 6 || tipo == 7 || tipo == 20 || tipo == 21) &&
      Buscar(semReducao, pl::gkaMEIG, {c.FCodigoEmpresa, c.FCodigoFuncContr, D(c.FDataFinal)}, 3) &&
      Int(semReducao, 0) == c.FCodigoEmpresa && Int(semReducao, 1) == c.FCodigoFuncContr) {
    // This is a complete normal calculation on the other schedule, of which only the monthly
    // workload is kept.
    IniciarVariaveis(semReducao);
    CriarEscala(semReducao);
    FDomingo = Domingo(FDataFinalCalculo);
    CarregarHorasSemana(FDataInicialCalculo, semReducao, false);
    CalculoNormal();
    FCargaHoraMensalReducao = FCargaHoraMensal;
    // The workload must be saved before this call, which sets it to zero. The day lists and the
    // container's hours are emptied too, because the main pass adds to them and would otherwise
    // count the hours of both passes.
    LimparDados();
    c.FHoraPorSituacao.clear();
    c.FHoraPorSituacaoTipoAula.clear();
    for (auto* r : {&c.FHorasNormais, &c.FHorasUteis, &c.FHorasFaltas, &c.FDSRFalta, &c.FHorasSuspensao,
                    &c.FDSRSuspensao, &c.FDSRNormal, &c.FDSRFeriados, &c.FHorasNoturnasLancadas})
      if (*r) (*r)->Limpar();
  }

  pl::TnClientDataSet* escalas = c.FcurFuncEscala.get();
  IniciarVariaveis(escalas);
  CriarEscala(escalas);
  // This replaces the wider value set by IniciarVariaveis, so it has to come after that call.
  FDomingo = Domingo(FDataFinalCalculo);
  CarregarHorasSemana(FDataInicialCalculo, escalas, false);

  // The vacation test comes first, so an intermittent worker, eSocial category 111, still takes
  // the vacation road in a vacation run.
  if (EhFerias(tipo))
    CalculoFerias();
  else if (Int(c.FcurFuncionario, "CATEGESOCIAL") == 111)
    CalculaIntermitente();
  else
    CalculoNormal();

  // Hourly employees dismissed in a termination run: the workload of the
  // schedule where the walk stopped.
  if (EhRescisao(tipo) && !c.GetEhMensalista() && (FEscalaMensalHor == 1 || FEscalaMensalHor == 2) &&
      c.FDataDemFunc > 0 && !c.FUtilCalcProfNovo && FDiaEscala >= 1 && FDiaEscala <= MaxDiasEscala &&
      Buscar(c.FcurEscala, pl::gkaIG, {FEscala[static_cast<std::size_t>(FDiaEscala)].CodigoEscala}, 2))
    FCargaHoraMensal = Int(c.FcurEscala, "CargaHorMensal");

  // In other runs both fields keep the 0 given by IniciarVariaveis.
  if (EhRescisao(tipo)) {
    FHorasSaldoDeSalario = PegarHorasDeSaldoDeSalario();
    FHorasFeriasSaldoSalario = PegarHorasFeriasSaldoSalario();
  }
  CalcularDSRTotalMes(c.FCompet, tntsDSRTotalMes, FTotalDiaMes, FTotaDSRDiaMes);
  CalcularDSRTotalMes(pl::IncMonth(c.FCompet, -1), tntsDSRTotalMesAnterior, FTotalDiaMesAnterior,
                      FTotaDSRDiaMesAnterior);
  AcumularVariaveisdeHoras();
}

// Resets the per-employee state, then derives options, period, daytime span and admission from the
// container's cursors. It appends entries to the day lists without clearing them, so they must be
// empty on entry; between the two passes of Calcular, LimparDados sees to that.
void TmoxOPreCalculo::IniciarVariaveis(pl::TnClientDataSet* cursorEscala) {
  TCalculoContainer& c = ContainerDe(FContainerObj);
  const int tipo = c.FCodigoTipoCalc;
  const bool mensalista = c.GetEhMensalista();

  // 1. Per-employee state.
  FContinuaNoturnaHoraLimite = FDiasNormaisInicioMes = FTemLicRemColet = FPermitirFaltasExcesso = false;
  FCargaReal = 0;
  FTotalDiaDSR = FTotalDiaDSR2 = FTotalDiaDSRFeriado = FTotalDiaDSRPerde = FTotalDiaNormalPerdeDSR = 0;
  FTotalDiaDSRFeriado2 = FTotalDiaDSRPerde2 = FTotalDiaNormalPerdeDSR2 = FTotalDiaNormal = 0;
  FLicRemColet = FLicRemColetDiurno = FLicRemColetNoturno = 0;
  FHorasNormaisControle = 0;
  FHorasSaldoDeSalario = FHorasFeriasSaldoSalario = 0;
  FTotalDiaMes = FTotaDSRDiaMes = FTotalDiaMesAnterior = FTotaDSRDiaMesAnterior = 0;
  FTotalDiaCompensado = FTotalDiaFolga = 0;
  FDSRAfastamento = FDSRAfastamentoPerde = FAfastamentoPerde = nullptr;
  // Here -1 means "not summed yet", since 0 is a valid total. Resetting it also keeps the main
  // pass from returning sums cached during the December pass.
  FTotalHorasNoturnas = FTotalHorasNoturnasIndenizadas = FTotalHorasDiurnas = FTotalHorasDiurnasIndenizadas = -1;

  // 2.
  c.FTrocouEscalaCompet = c.VerificaTrocouEscalaNaCompet();

  // 3. Company options.
  pl::TnClientDataSet* cfg = CfgEmpresa(c);
  FSepararDSRMensFer = Int(cfg, "SEPDSRHRMENSFER");
  // For employees who are not monthly, values such as 0 and 2 become 7, which GerarTipoSit94
  // answers with false; 1, 3 and anything from 4 up stay as configured.
  if (!mensalista && FSepararDSRMensFer != 1 && FSepararDSRMensFer != 3 && FSepararDSRMensFer < 4)
    FSepararDSRMensFer = 7;
  FPagaFeriadoDSR = Int(cfg, "PAGAFERIADO") == 1;
  FPerdeDSRFaltas = Int(cfg, "PERDEDSRFALTAS");
  FHorasNot5230 = Int(cfg, "HORASNOT5230") != 0;

  // 4-5.
  FEscalaMensalHor = c.PegarFormaEscalaHorista();
  // This run type forces form 3 whatever the configuration says. Form 4 is folded into 2, so the
  // later test for forms 1 and 2 in Calcular covers it as well.
  if (tipo == tncfDecTerAdiant)
    FEscalaMensalHor = 3;
  else if (FEscalaMensalHor == 4)
    FEscalaMensalHor = 2;
  FControlarAbonoPorHoras = Int(c.FcurFuncSalario, "TipoSalario") == 5 && Int(cfg, "ESCALAMENSALHOR") == 1 &&
                            Int(c.curSindicato, sinAbonoPorHoras) == 1;

  // 6-8. The period.
  FDataInicialCalculo = pl::DateOf(c.FDataInicial);
  FDataFinalCalculo = pl::DateOf(c.FDataFinal);
  // Both ends count: the 1st to the 31st of a month gives 31.
  FDiasCalculo = DiasEntre(FDataInicialCalculo, FDataFinalCalculo) + 1;
  FPagAfastMensalista = c.GetPagaAfastamentoMensalista();
  if (tipo == tncfRescisao && Aberto(c.curRescisao)) {
    const pl::TDateTime rescisao = Data(c.curRescisao, resDataRescisao);
    // The day lists have slots 1 to MaxDiasPeriodo only. When the span up to the termination date
    // is longer, the start moves forward so that the last day falls exactly in the last slot.
    if (rescisao != 0 && DiasEntre(c.FDataInicial, rescisao) + 1 > MaxDiasPeriodo)
      FDataInicialCalculo = FDataFinalCalculo - (MaxDiasPeriodo - 1);
  }
  FDiasTotalMesProf = c.PegarDiasDoMesProf(true);
  FDataAdm = pl::DateOf(Data(c.FcurFuncionario, "DataAdm"));
  // In a termination run the dismissal date is taken from the end of the period, not from the
  // employee's record; 0 means no dismissal.
  FDataDem = EhRescisao(tipo) ? FDataFinalCalculo : 0;

  // 9.
  FTemInicioFimAfastamento = TemIniFimAfast(FDataInicialCalculo, FDataFinalCalculo);

  // 10. Daytime span: from the end of the union's night period (its first
  // daytime minute) to the minute before the night begins.
  FCalcularNoturna = true;
  const int inicioNoturno = Int(c.curSindicato, sinInicioNoturno);
  const int fimNoturno = Int(c.curSindicato, sinFimNoturno);
  // Times are minutes since midnight, so the default span of 300 to 1320 is 05:00 to 22:00. With
  // both union values at 0 the night calculation is switched off. If only the end is 0, the
  // default span is used and the night calculation stays on.
  if (inicioNoturno == 0 && fimNoturno == 0) {
    FCalcularNoturna = false;
    FHoraInicioExp = 300;
    FHoraFinalExp = 1320;
  } else if (fimNoturno != 0) {
    FHoraInicioExp = fimNoturno;
    FHoraFinalExp = inicioNoturno;
  } else {
    FHoraInicioExp = 300;
    FHoraFinalExp = 1320;
  }
  // The final minute is inclusive, so 1320 becomes 1319, that is 21:59.
  FHoraFinalExp -= 1;

  // 11-12.
  FDia = 0;
  FHoraLimite = Int(c.curSindicato, sinHoraLimite);
  FContinuaHorarioNoturno = TextoInt(c.curSindicato, sinContinuaNoturno);
  // Cleared first, so the daily workload stays 0 when no schedule of this contract is found.
  // Otherwise the schedule code in column 3 leads to the record that holds it.
  c.FCargaDiaria = 0;
  if (Buscar(cursorEscala, pl::gkaMEIG, {c.FCodigoEmpresa, c.FCodigoFuncContr, D(c.FDataFinal)}, 3) &&
      Int(cursorEscala, 0) == c.FCodigoEmpresa && Int(cursorEscala, 1) == c.FCodigoFuncContr &&
      Buscar(c.FcurEscala, pl::gkaIG, {TextoInt(cursorEscala, 3)}, 2))
    c.FCargaDiaria = Int(c.FcurEscala, "CargaHorDiaria");

  // 13.
  FSegunda = Segunda(FDataInicialCalculo - 30);
  // The bounds are computed from dates 30 days outside the period on each side; Calcular later
  // replaces this one.
  FDomingo = Domingo(FDataFinalCalculo + 30);
  FDataInicioCalculoHoras = FDataInicialCalculo;
  FDataFimCalculoHoras = FDataFinalCalculo;
  FDataDesconsiderar.clear();

  // 14. Placeholders after the last day of the period.
  for (int i = DiasEntre(FDataInicialCalculo, FDataFinalCalculo) + 2; i <= MaxDiasPeriodo; ++i)
    if (i >= 1) FDiaPeriodoCalculo[static_cast<std::size_t>(i)].push_back(std::make_unique<TDadosPreCalc>());

  // 15. Admission.
  if (!AdmNaData(FDataFinalCalculo)) throw pl::Exception(Erro("Funcionário Admitido após o período de cálculo!"));
  // An admission inside the period fills the slots before it with entries of undefined situation
  // and starts the hours on the admission date. For a period from the 1st and an admission on the
  // 11th, FDia is 10 and slots 1 to 10 are filled.
  if (!AdmNaData(FDataInicialCalculo)) {
    FDia = static_cast<std::uint16_t>(DiasEntre(FDataInicialCalculo, FDataAdm));
    for (int i = 1; i <= FDia && i <= MaxDiasPeriodo; ++i)
      FDiaPeriodoCalculo[static_cast<std::size_t>(i)].push_back(std::make_unique<TDadosPreCalc>(
          FDataInicialCalculo + i - 1, 0, tntsSemTipoSitDefinido, 0, 0, 1, thNone, 0, 0, false));
    FDataInicioCalculoHoras = FDataAdm;
  }
}

// Situations and leaves are handled before the daily accumulation, and totals come after it. Both
// the December pass and the main pass of Calcular use this road.
void TmoxOPreCalculo::CalculoNormal() {
  TCalculoContainer& c = ContainerDe(FContainerObj);
  // The schedule position is taken from the first day with hours, which is the admission date when
  // the employee joined during the period.
  FDiaEscala = DiaProporcionalEscala(FDataInicioCalculoHoras);
  VerificarSituacaoLicMat();
  VerificarAfastamentos();
  AcumularHorasEmCadaDia();
  if (EhRescisao(c.FCodigoTipoCalc) || c.FRecalcBaseReferImpostos) CalcularHorasRescisao();
  // The new teacher calculation takes the place of the general totals and the absence adjustment,
  // while the older one further down runs in addition to them.
  if (c.FUtilCalcProfNovo) {
    CalcularHoraProfNovo();
    return;
  }
  CalcularTotaisHoras();
  AjustarHorasFaltasExcesso();
  if (c.FUtilCalcProf) CalcularHoraProfAntigo();
}

void TmoxOPreCalculo::CalculoFerias() {
  AcumularHorasFeriasEmCadaDia();
  CalcularCargaHoraMensal();
  CalcularFerias();
  CalculaCargaHorariaMensalAbono();
  // The container is used without a null test because Calcular has already refused a missing one
  // before taking this road.
  TCalculoContainer& c = *FContainerObj;
  TnMoxOPrecalculoLcto lcto(FContainerObj);
  pl::TnClientDataSet* prof = c.FcurFuncContratoProf.get();
  if (c.FUtilCalcProfNovo) {
    // One launch is made per class type of the contract, and none if it has no rows. The loop ends
    // at the first row of another company or contract, so it relies on the cursor keeping a
    // contract's rows together.
    if (Buscar(prof, pl::gkaIG, {c.FCodigoEmpresa, c.FCodigoFuncContr}, 2))
      for (; !prof->Eof() && Int(prof, 0) == c.FCodigoEmpresa && Int(prof, 1) == c.FCodigoFuncContr; prof->Next())
        lcto.CalcularLctoFerias(Int(prof, "CODIGOPROFTIPOAULA"));
  } else {
    // Here a single launch with class type 0 covers the contract.
    lcto.CalcularLctoFerias(0);
  }
}

// ---- Day lists -----------------------------------------------------------------------------------

void TmoxOPreCalculo::LimparDados() {
  // Slot 0 is not used. The lists own their entries, so pointers obtained from GetDados are
  // invalid after this.
  for (int dia = 1; dia <= MaxDiasPeriodo; ++dia) FDiaPeriodoCalculo[static_cast<std::size_t>(dia)].clear();
  FCargaHoraMensal = 0;
}

// Days count from 1 and entries from 0; anything out of range gives nullptr. The list keeps
// ownership of the returned entry.
TDadosPreCalc* TmoxOPreCalculo::GetDados(int dia, int indice) const {
  if (dia < 1 || dia > MaxDiasPeriodo) return nullptr;
  const auto& lista = FDiaPeriodoCalculo[static_cast<std::size_t>(dia)];
  if (indice < 0 || indice >= static_cast<int>(lista.size())) return nullptr;
  return lista[static_cast<std::size_t>(indice)].get();
}

// Gives the last valid index for GetDados. An empty day and a day out of range both give -1, so a
// loop from 0 up to this value simply does not run.
int TmoxOPreCalculo::GetHighPeriodo(int dia) const {
  if (dia < 1 || dia > MaxDiasPeriodo) return -1;
  return static_cast<int>(FDiaPeriodoCalculo[static_cast<std::size_t>(dia)].size()) - 1;
}

// The container's hours of the situation; a missing one comes back as the
// container's search record with situation 0 and zero minutes.
TDadosSituacao* TmoxOPreCalculo::GetHoraSituacao(TnTipoSit tipoSit) {
  TDadosSituacao* horas = nullptr;
  if (!FContainerObj->EncontrarTipoSit(horas, tipoSit, false)) horas->TipoSit = tntsSemTipoSitDefinido;
  return horas;
}

// On a miss the class type is cleared along with the situation, so the returned record cannot be
// taken for a match of the requested pair.
TDadosSituacaoTipoAula* TmoxOPreCalculo::GetHoraSituacaoTipoAula(TnTipoSit tipoSit, int codigoProfTipoAula) {
  TDadosSituacaoTipoAula* horas = nullptr;
  if (!FContainerObj->EncontrarTipoSitTipoAula(horas, tipoSit, codigoProfTipoAula, false)) {
    horas->TipoSit = tntsSemTipoSitDefinido;
    horas->CodigoProfTipoAula = 0;
  }
  return horas;
}

// Sums daytime or night minutes of the entries dated within the period, both ends included and
// times of day ignored. An empty situation list accepts every situation, and dates to ignore are
// skipped whatever their situation.
double TmoxOPreCalculo::GetHoraSituacaoPeriodo(const std::vector<TnTipoSit>& tiposSit, pl::TDateTime dataInicial,
                                               pl::TDateTime dataFinal,
                                               const std::vector<pl::TDateTime>& dataIgnorar, bool diurnas) {
  const pl::TDateTime de = pl::DateOf(dataInicial);
  const pl::TDateTime ate = pl::DateOf(dataFinal);
  double total = 0;
  for (int dia = 1; dia <= MaxDiasPeriodo; ++dia)
    for (const auto& e : FDiaPeriodoCalculo[static_cast<std::size_t>(dia)]) {
      const pl::TDateTime data = pl::DateOf(e->DataEscala);
      if (data < de || data > ate) continue;
      if (std::any_of(dataIgnorar.begin(), dataIgnorar.end(),
                      [&](pl::TDateTime d) { return pl::DateOf(d) == data; }))
        continue;
      if (!tiposSit.empty() && std::find(tiposSit.begin(), tiposSit.end(), e->TipoSit) == tiposSit.end()) continue;
      total += diurnas ? e->HoraDiurna : e->HoraNoturna;
    }
  return total;
}


// ---- Hour totals ---------------------------------------------------------------------------------

bool TmoxOPreCalculo::AcumularSitDiurnas(TnTipoSit tipoSit) const {
  // Up to 97, the situations left out are 0, 27, 71, 73 to 93, 95 and 96. Leaving out 0 keeps the
  // filler entries of undefined situation from counting.
  const int t = tipoSit;
  return (t >= 1 && t <= 26) || (t >= 28 && t <= 70) || t == 72 || t == 94 || t == 97;
}

bool TmoxOPreCalculo::AcumularSitNoturnas(TnTipoSit tipoSit) const { return AcumularSitDiurnas(tipoSit); }

// Indemnified notice always counts. The two rest situations count for a monthly employee only when
// SEPDSRMENS is 1, but for a director or in a termination run they count regardless.
bool TmoxOPreCalculo::AcumularSitDiurnasIndenizadas(TnTipoSit tipoSit) {
  if (tipoSit == tntsAvisoPrevioIndenizado) return true;
  if (tipoSit != tntsDSRSaldoSalarioIndenizado && tipoSit != tntsDSRAposAvisoIndenizado) return false;
  TCalculoContainer& c = ContainerDe(FContainerObj);
  return (Int(CfgEmpresa(c), "SEPDSRMENS") == 1 && c.GetEhMensalista()) || c.FDiretor ||
         EhRescisao(c.FCodigoTipoCalc);
}

bool TmoxOPreCalculo::AcumularSitNoturnasIndenizadas(TnTipoSit tipoSit) {
  if (tipoSit == tntsAvisoPrevioIndenizado) return true;
  if (tipoSit != tntsDSRSaldoSalarioIndenizado && tipoSit != tntsDSRAposAvisoIndenizado) return false;
  TCalculoContainer& c = ContainerDe(FContainerObj);
  const int t = c.FCodigoTipoCalc;
  // The option works in the opposite sense to the daytime rule: for a monthly employee, 1 sends
  // the two rest situations to the daytime total and any other value sends them here. Directors
  // and termination runs count in both, and run types 20, 21 and 23 are always accepted here.
  return (Int(CfgEmpresa(c), "SEPDSRMENS") != 1 && c.GetEhMensalista()) || c.FDiretor || t == 20 ||
         t == 21 || t == 23 || EhRescisao(t);
}

// The sum is made on the first call and kept, so hours added to the container afterwards are not
// seen until IniciarVariaveis resets the field. The three getters that follow work the same way.
std::int32_t TmoxOPreCalculo::GetTotalHorasDiurnas() {
  if (FTotalHorasDiurnas == -1) {
    FTotalHorasDiurnas = 0;
    for (const auto& r : ContainerDe(FContainerObj).FHoraPorSituacao)
      if (AcumularSitDiurnas(r->TipoSit)) FTotalHorasDiurnas += r->HorasDiurnas;
  }
  return FTotalHorasDiurnas;
}

std::int32_t TmoxOPreCalculo::GetTotalHorasNoturnas() {
  if (FTotalHorasNoturnas == -1) {
    FTotalHorasNoturnas = 0;
    for (const auto& r : ContainerDe(FContainerObj).FHoraPorSituacao)
      if (AcumularSitNoturnas(r->TipoSit)) FTotalHorasNoturnas += r->HorasNoturnas;
  }
  return FTotalHorasNoturnas;
}

std::int32_t TmoxOPreCalculo::GetTotalHorasDiurnasIndenizadas() {
  if (FTotalHorasDiurnasIndenizadas == -1) {
    FTotalHorasDiurnasIndenizadas = 0;
    for (const auto& r : ContainerDe(FContainerObj).FHoraPorSituacao)
      if (AcumularSitDiurnasIndenizadas(r->TipoSit)) FTotalHorasDiurnasIndenizadas += r->HorasDiurnas;
  }
  return FTotalHorasDiurnasIndenizadas;
}

std::int32_t TmoxOPreCalculo::GetTotalHorasNoturnasIndenizadas() {
  if (FTotalHorasNoturnasIndenizadas == -1) {
    FTotalHorasNoturnasIndenizadas = 0;
    for (const auto& r : ContainerDe(FContainerObj).FHoraPorSituacao)
      if (AcumularSitNoturnasIndenizadas(r->TipoSit)) FTotalHorasNoturnasIndenizadas += r->HorasNoturnas;
  }
  return FTotalHorasNoturnasIndenizadas;
}

namespace {
// Class type 0 means all of them. Unlike the totals above, nothing is cached: each call walks the
// list again, so it reflects the current hours.
template <class Filtro>
std::int32_t SomarTipoAula(TCalculoContainer& c, int codigoProfTipoAula, bool diurnas, Filtro&& filtro) {
  std::int32_t total = 0;
  for (const auto& r : c.FHoraPorSituacaoTipoAula)
    if ((codigoProfTipoAula == 0 || r->CodigoProfTipoAula == codigoProfTipoAula) && filtro(r->TipoSit))
      total += diurnas ? r->HorasDiurnas : r->HorasNoturnas;
  return total;
}
}  // namespace

std::int32_t TmoxOPreCalculo::GetTotalHorasDiurnasTipoAula(int codigoProfTipoAula) {
  return SomarTipoAula(ContainerDe(FContainerObj), codigoProfTipoAula, true,
                       [&](TnTipoSit t) { return AcumularSitDiurnas(t); });
}
std::int32_t TmoxOPreCalculo::GetTotalHorasNoturnasTipoAula(int codigoProfTipoAula) {
  return SomarTipoAula(ContainerDe(FContainerObj), codigoProfTipoAula, false,
                       [&](TnTipoSit t) { return AcumularSitNoturnas(t); });
}
std::int32_t TmoxOPreCalculo::GetTotalHorasDiurnasIndenizadasTipoAula(int codigoProfTipoAula) {
  return SomarTipoAula(ContainerDe(FContainerObj), codigoProfTipoAula, true,
                       [&](TnTipoSit t) { return AcumularSitDiurnasIndenizadas(t); });
}
std::int32_t TmoxOPreCalculo::GetTotalHorasNoturnasIndenizadasTipoAula(int codigoProfTipoAula) {
  return SomarTipoAula(ContainerDe(FContainerObj), codigoProfTipoAula, false,
                       [&](TnTipoSit t) { return AcumularSitNoturnasIndenizadas(t); });
}

// Depends on FSepararDSRMensFer, so IniciarVariaveis must have run. As an example, a monthly
// employee with that field at 1 and SEPDSRMENS at 2 fails the option test, yet run type 40 alone
// makes the answer true.
bool TmoxOPreCalculo::GerarTipoSit94() {
  TCalculoContainer& c = ContainerDe(FContainerObj);
  const bool mensalista = c.GetEhMensalista();
  auto testeMensalista = [&] {
    const int sep = Int(CfgEmpresa(c), "SEPDSRMENS");
    const int t = c.FCodigoTipoCalc;
    return sep == 1 || sep == 3 || sep == 4 || t == 40 || t == 41 || t == 42;
  };
  switch (FSepararDSRMensFer) {
    case 1:
    case 4: return !mensalista || testeMensalista();
    case 2:
    case 5: return mensalista && testeMensalista();
    case 3:
    case 6: return !mensalista;
    // This includes the 7 that IniciarVariaveis assigns to employees who are not monthly.
    default: return false;
  }
}

// The search moves the container's shared situation cursor, so a caller that is walking it loses
// its place.
int TmoxOPreCalculo::PegarTipoSit(int codigoSit) {
  TCalculoContainer& c = ContainerDe(FContainerObj);
  Buscar(c.FcurSituacao, pl::gkaIG, {codigoSit});
  return TextoInt(c.FcurSituacao, 1);
}

// ---- Parts built with the daily walk, vacation, termination, teacher and
// intermittent hours ------------------------------------------------------------------------------


