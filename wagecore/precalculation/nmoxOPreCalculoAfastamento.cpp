// Leaves and absences by the hour: the leave in force when the daily walk
// starts, the minutes of a schedule day taken by a leave with a start hour,
// an end hour or both, leaves starting or ending in the period, the
// medical-leave situations and small tests on situation types.
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/precalculation/nmoxOPreCalculo.h"
#include "wagecore/precalculation/nmoxOPreCalculoApoio.h"

using namespace precalculo_apoio;

namespace {

// Situations read by position.
enum : int { sitTipoSit = 1, sitDSRAfastamento = 7 };

constexpr double kFatorHoraNoturnaReduzida = 1.1428571428571428;  // 60 / 52.5

// Both ends count as inside. A stretch whose end is smaller than its start crosses midnight: with
// 1320 to 300, the minutes 1380 and 120 are inside and 600 is not.
bool Contem(const TDadosHorarios& h, std::int32_t hora) {
  if (h.HoraFinal < h.HoraInicial) return hora >= h.HoraInicial || hora <= h.HoraFinal;
  return h.HoraInicial <= hora && hora <= h.HoraFinal;
}

// Takes an int so that both a type read from a cursor and a TnTipoSit value can be tested.
bool EhFalta(int tipo) {
  return tipo == tntsSuspensao || tipo == tntsFaltas || tipo == tntsFaltasInjustificadas ||
         tipo == tntsFaltasPerdeAssiduidade;
}

}  // namespace

// ---- Minutes of a schedule day taken by a leave ---------------------------------------------------

namespace {

// Sums the day and night minutes of parts of a schedule day.
struct TSomaPecas {
  TmoxOPreCalculo& pre;
  std::int32_t diurnas = 0;
  std::int32_t noturnas = 0;
  // The parameters are copies on purpose: HorasEscala takes a start and an end and overwrites them
  // with day and night minutes, so the schedule entry stays intact.
  void Somar(std::int32_t de, std::int32_t ate) {
    pre.HorasEscala(de, ate);
    diurnas += de;
    noturnas += ate;
  }
};

// Never returns, so callers need no path after it. The company and contract codes are put in front
// of the text already built by the caller.
[[noreturn]] void HoraInvalida(TCalculoContainer& c, const std::string& interna) {
  throw pl::Exception(TmoxOPreCalculo::Erro(
      "Emp: %0:s Func: %1:s %2:s", {std::to_string(c.FCodigoEmpresa), std::to_string(c.FCodigoFuncContr), interna}));
}

}  // namespace

// Decides what an hour outside the schedule does: with FormaCalculo 2 the leave counts zero
// minutes, otherwise the calculation stops with an exception.
static bool SemExcecaoDeHora(TCalculoContainer& c) { return Int(c.FcurFuncionario, "FormaCalculo") == 2; }

// Converts clock minutes of night work into reduced night hours: 420 minutes become 480. Applied
// once to the finished sum, so rounding happens a single time.
static void AplicarNoturnaReduzida(bool reduzida, std::int32_t& noturnas) {
  if (reduzida) noturnas = ArredondarMinutos(noturnas * kFatorHoraNoturnaReduzida);
}

// Minutes from the start hour to the end of the day. With stretches 480-720 and 780-1080 and a
// start of 600, it sums 600-720 and 780-1080. A start of 750 falls in the break, matches no
// stretch and counts as invalid.
void TmoxOPreCalculo::HorasAfastInicial(int diaEscala, std::int32_t inicio, std::int32_t& diurnas,
                                        std::int32_t& noturnas) {
  TCalculoContainer& c = *FContainerObj;
  TSomaPecas soma{*this};
  bool achou = false;
  for (const auto& h : Horarios.at(static_cast<std::size_t>(diaEscala))) {
    if (Contem(h, inicio)) {
      soma.Somar(inicio, h.HoraFinal);
      achou = true;
    } else if (achou) {
      // Relies on the stretches being stored in working order: everything listed after the one
      // holding the start is taken whole.
      soma.Somar(h.HoraInicial, h.HoraFinal);
    }
  }
  diurnas = soma.diurnas;
  noturnas = soma.noturnas;
  if (!achou) {
    if (!SemExcecaoDeHora(c))
      HoraInvalida(c, Erro("Afastamento com hora inicial %s inválida na data %s!",
                           {FormatarMinutosHora(inicio), pl::DateToStr(FDataInicioCalculoHoras)}));
    diurnas = noturnas = 0;
  }
  AplicarNoturnaReduzida(FHorasNot5230, noturnas);
}

// Mirror of HorasAfastInicial: minutes from the beginning of the day to the end hour. With
// stretches 480-720 and 780-1080 and an end of 840, it sums 480-720 and 780-840.
void TmoxOPreCalculo::HorasAfastFinal(int diaEscala, std::int32_t fim, std::int32_t& diurnas,
                                      std::int32_t& noturnas) {
  TCalculoContainer& c = *FContainerObj;
  TSomaPecas soma{*this};
  bool achou = false;
  for (const auto& h : Horarios.at(static_cast<std::size_t>(diaEscala))) {
    if (achou) break;
    if (Contem(h, fim)) {
      soma.Somar(h.HoraInicial, fim);
      achou = true;
    } else {
      soma.Somar(h.HoraInicial, h.HoraFinal);
    }
  }
  diurnas = soma.diurnas;
  noturnas = soma.noturnas;
  if (!achou) {
    if (!SemExcecaoDeHora(c))
      HoraInvalida(c, Erro("Afatamento com hora final %s inválida na data %s!",
                           {FormatarMinutosHora(fim), pl::DateToStr(FDataInicioCalculoHoras)}));
    // Needed here because the search has already summed whole stretches; without the reset an
    // unmatched end hour would count the full day.
    diurnas = noturnas = 0;
  }
  AplicarNoturnaReduzida(FHorasNot5230, noturnas);
}

// Minutes between two hours of the same schedule day. With stretches 480-720 and 780-1080, a leave
// from 600 to 840 sums 600-720 and 780-840. Both hours must fall inside some stretch, or the
// interval is invalid.
void TmoxOPreCalculo::HorasAfast(int diaEscala, std::int32_t inicio, std::int32_t fim, std::int32_t& diurnas,
                                 std::int32_t& noturnas) {
  TCalculoContainer& c = *FContainerObj;
  FHoraInicio = FHoraFinal = 0;
  FContinuaNoturnaHoraLimite = false;
  TSomaPecas soma{*this};
  bool achouInicio = false;
  bool achouFim = false;
  for (const auto& h : Horarios.at(static_cast<std::size_t>(diaEscala))) {
    std::int32_t de = h.HoraInicial;
    if (Contem(h, inicio)) {
      de = inicio;
      achouInicio = true;
    }
    std::int32_t ate = h.HoraFinal;
    if (Contem(h, fim)) {
      ate = fim;
      achouFim = true;
    }
    // Stretches before the one holding the start are left out; one that holds both hours is cut at
    // both ends and finishes the loop.
    if (achouInicio) soma.Somar(de, ate);
    if (achouInicio && achouFim) break;
  }
  diurnas = soma.diurnas;
  noturnas = soma.noturnas;
  if (!achouInicio || !achouFim) {
    if (!SemExcecaoDeHora(c)) {
      // Stored before the throw so that GetHoraInicio and GetHoraFinal still give the rejected
      // interval; in the other outcomes both stay 0.
      FHoraInicio = inicio;
      FHoraFinal = fim;
      HoraInvalida(c, Erro("Afastamento em intervalo de Horas %s à %s é inválido na data %s!",
                           {FormatarMinutosHora(inicio), FormatarMinutosHora(fim),
                            pl::DateToStr(FDataInicioCalculoHoras)}));
    }
    // When only the start was matched, the sum has run on to the end of the day and must be
    // dropped.
    diurnas = noturnas = 0;
  }
  AplicarNoturnaReduzida(FHorasNot5230, noturnas);
}

// ---- The leave in force when the walk starts -------------------------------------------------------

void TmoxOPreCalculo::VerificarAfastamentos() {
  // Needs FDataInicioCalculoHoras, FDataFimCalculoHoras and FSegunda already set. The leave cursor
  // is left on the record found, not restored.
  TCalculoContainer& c = *FContainerObj;
  FPerdeDSRAFaltas = FPerdeDSRAfast = false;
  FDataAfast = FDataAfastInicial = FDataAfastFinal = 0;
  FDiasLicenMedica = 0;
  FCodigoTipoSit = tntsTrabalhando;

  pl::TnClientDataSet* af = c.FcurAfastamento.get();
  const TColunasAfastamento& colAf = Colunas<TColunasAfastamento>(af);
  // With no leave the fields just reset stand, while FSituacaoFunc keeps its previous value.
  if (!Buscar(af, pl::gkaIG, {c.FCodigoEmpresa, c.FCodigoFuncContr}, 3)) return;
  // The search only finds the first record, so each step forward must check that the cursor has
  // not run into another contract.
  auto mesmo = [&] {
    return !af->Eof() && Int(af, colAf.CODIGOEMPRESA) == c.FCodigoEmpresa &&
           Int(af, colAf.CODIGOFUNCCONTR) == c.FCodigoFuncContr;
  };
  // An end date of 0 stops both skipping loops below, so a leave without an end remains the
  // current one.
  auto termino = [&] { return pl::DateOf(Data(af, colAf.DATATERMINO)); };
  const pl::TDateTime atual = pl::DateOf(FDataInicioCalculoHoras);

  // Leaves ended before the week of the period start.
  const pl::TDateTime segundaPeriodo = Segunda(c.FDataInicial);
  while (mesmo() && termino() != 0 && termino() < segundaPeriodo) af->Next();

  // Leaves ended earlier in the current week decide its weekly rest.
  if (DiaDaSemana(atual) != 1) {
    while (mesmo() && termino() != 0 && termino() < atual) {
      // Once set, the flag stays for the rest of the week. A leave that began and ended before
      // FSegunda does not count.
      if (!FPerdeDSRAfast && Int(af, colAf.PERDEDSR) != 0)
        FPerdeDSRAfast = !(pl::DateOf(Data(af, colAf.DATAAFAST)) < FSegunda && termino() < FSegunda);
      const int tipoSit = TextoInt(af, colAf.TIPOSIT);
      // Must follow the test above, since it uses its result. Only these two types count here,
      // fewer than EhFalta accepts, and the situation must not have its weekly rest column equal
      // to 1.
      if (!FPerdeDSRAFaltas && (tipoSit == tntsSuspensao || tipoSit == tntsFaltas))
        FPerdeDSRAFaltas = FPerdeDSRAfast && !ConsiderarDSRAfastamento(Int(af, colAf.CODIGOSIT));
      af->Next();
    }
  }
  // Keeps the reads below from taking the dates and situation of another contract when this one
  // has no leave left.
  if (!af->Eof() && !mesmo()) af->LimparBuffers();

  const pl::TDateTime dataAfast = pl::DateOf(Data(af, colAf.DATAAFAST));
  const int diasLicMedica = Int(af, colAf.DIASLICMEDICA);
  // Medical leave days still to run at the start of the walk. A leave of 15 days begun on day 10
  // has 10 + 15 - 20 = 5 left on day 20; the result never drops below 0, and a leave yet to begin
  // keeps all its days.
  FDiasLicenMedica = dataAfast > atual ? diasLicMedica
                                       : std::max(0, static_cast<int>(std::trunc(dataAfast + diasLicMedica - atual)));
  FDataAfast = dataAfast;
  if (FDataAfast != 0 && FDataAfast < atual) {
    // The start hour belongs to a day before the walk. Left in place, it would cut the first
    // calculated day, which the leave takes from its beginning. The cursor record itself changes,
    // so later readers also see 0.
    if (Int(af, colAf.HORAAFAST) != 0) {
      af->Edit();
      af->FieldByName("HORAAFAST")->SetAsInteger(0);
      af->Post();
    }
    FDataAfast = atual;
  }
  // Likewise, the end hour belongs to a day after the calculation, so the last calculated day must
  // not be cut by it.
  if (termino() > pl::DateOf(FDataFimCalculoHoras) && Int(af, colAf.HORATERMINO) != 0) {
    af->Edit();
    af->FieldByName("HORATERMINO")->SetAsInteger(0);
    af->Post();
  }
  FDataAfastInicial = FDataAfast;
  FDataAfastFinal = termino();
  // The start was moved up to the current day above, so equality means the leave is already in
  // force; one that begins later gives situation 1.
  FSituacaoFunc = FDataAfast == atual ? Int(af, colAf.CODIGOSIT) : 1;
  // If the situation is not registered, the type stays tntsTrabalhando from the reset.
  if (Buscar(c.FcurSituacao, pl::gkaIG, {FSituacaoFunc}))
    FCodigoTipoSit = static_cast<TnTipoSit>(TextoInt(c.FcurSituacao, sitTipoSit));
}

void TmoxOPreCalculo::VerificarSituacaoLicMat() {
  TCalculoContainer& c = *FContainerObj;
  FCodigoSitLicencaMed = FCodigoSitLicencaMedCovid19 = 0;
  pl::TnClientDataSet* sit = c.FcurSituacao.get();
  // With the cursor closed both codes stay 0, the same result as when no situation of the type
  // exists.
  if (!Aberto(sit)) return;
  for (sit->First(); !sit->Eof(); sit->Next())
    if (TextoInt(sit, sitTipoSit) == tntsLicencaMedica) {
      FCodigoSitLicencaMed = Int(sit, 0);
      break;
    }
  // A separate scan from the top, because this type may come before the other in the cursor. In
  // each scan the first match wins.
  for (sit->First(); !sit->Eof(); sit->Next())
    if (TextoInt(sit, sitTipoSit) == tntsLicencaMedicaCovid19) {
      FCodigoSitLicencaMedCovid19 = Int(sit, 0);
      break;
    }
}

// Compares start and end dates with the date in FCompet. It moves the leave cursor without
// restoring it, unlike TemIniFimAfast, so a position set by VerificarAfastamentos is lost.
bool TmoxOPreCalculo::FuncionarioIniciouOUFinalizouAfastamentoLicencaMedicaPrimeiroDiadoMes() {
  TCalculoContainer& c = *FContainerObj;
  pl::TnClientDataSet* af = c.FcurAfastamento.get();
  const TColunasAfastamento& colAf = Colunas<TColunasAfastamento>(af);
  if (!Buscar(af, pl::gkaIG, {c.FCodigoEmpresa, c.FCodigoFuncContr}, 3)) return false;
  const pl::TDateTime compet = pl::DateOf(c.FCompet);
  for (; !af->Eof() && Int(af, colAf.CODIGOEMPRESA) == c.FCodigoEmpresa &&
         Int(af, colAf.CODIGOFUNCCONTR) == c.FCodigoFuncContr;
       af->Next()) {
    const int tipoSit = TextoInt(af, colAf.TIPOSIT);
    if ((tipoSit == tntsLicencaMedica || tipoSit == tntsLicencaMedicaCovid19) &&
        (pl::DateOf(Data(af, colAf.DATAAFAST)) == compet || pl::DateOf(Data(af, colAf.DATATERMINO)) == compet))
      return true;
  }
  return false;
}

bool TmoxOPreCalculo::TemIniFimAfast(pl::TDateTime primeiro, pl::TDateTime ultimo) {
  TCalculoContainer& c = *FContainerObj;
  pl::TnClientDataSet* af = c.FcurAfastamento.get();
  const TColunasAfastamento& colAf = Colunas<TColunasAfastamento>(af);
  if (!Aberto(af) || af->IsEmpty()) return false;
  // The position is kept because the search below moves a cursor shared through the container; it
  // is restored whether or not a leave is found.
  const pl::TBookmark marca = af->GetBookmark();
  const pl::TDateTime de = pl::DateOf(primeiro);
  const pl::TDateTime ate = pl::DateOf(ultimo);
  auto entre = [](pl::TDateTime d, pl::TDateTime a, pl::TDateTime b) { return d != 0 && d >= a && d <= b; };
  bool tem = false;
  if (Buscar(af, pl::gkaIG, {c.FCodigoEmpresa, c.FCodigoFuncContr}, 3)) {
    for (; !tem && !af->Eof() && Int(af, colAf.CODIGOEMPRESA) == c.FCodigoEmpresa &&
           Int(af, colAf.CODIGOFUNCCONTR) == c.FCodigoFuncContr;
         af->Next()) {
      const int tipoSit = TextoInt(af, colAf.TIPOSIT);
      // Vacations never count, and paid leave counts only when FPagAfastMensalista is 2.
      if (tipoSit == tntsFerias || (tipoSit == tntsLicencaRemunerada && FPagAfastMensalista != 2)) continue;
      const pl::TDateTime inicio = pl::DateOf(Data(af, colAf.DATAAFAST));
      const pl::TDateTime termino = pl::DateOf(Data(af, colAf.DATATERMINO));
      // Offset to the last of the medical leave days: 15 days from day 10 end on day 24, an offset
      // of 14. With 0 days the offset is 0 and the test repeats the start date.
      const int diasEmpresa = std::max(0, Int(af, colAf.DIASLICMEDICA) - 1);
      // The end is compared with the day before the last one: a leave ending exactly on the last
      // day leaves no day after it inside the interval.
      tem = entre(inicio, de, ate) || entre(inicio + diasEmpresa, de, ate) || entre(termino, de, ate - 1);
    }
  }
  if (af->BookmarkValid(marca)) af->GotoBookmark(marca);
  return tem;
}

// ---- Day entries and situation types -----------------------------------------------------------------

bool TmoxOPreCalculo::VerificarDesconsiderarHorasNormais(int dia, int indice, TnTipoSit tipoSit, int codigoSit) {
  TDadosPreCalc* e = GetDados(dia, indice);
  if (e == nullptr || e->TipoSit == tntsTrabalhando) return false;
  // Adds a second entry with the schedule and minutes of the existing one but the new situation;
  // the original entry remains in the list.
  FDiaPeriodoCalculo[static_cast<std::size_t>(dia)].push_back(
      std::make_unique<TDadosPreCalc>(e->DataEscala, codigoSit, tipoSit, e->CodigoEscala, e->CodigoHorario,
                                      e->SeqHorario, e->TipoHorario, e->HoraDiurna, e->HoraNoturna, false));
  FPermitirFaltasExcesso = true;
  return true;
}

TnTipoSit TmoxOPreCalculo::PegarTipoSituacaoAfastamentoOuSuspensao(int primeiro, int ultimo) const {
  // Clamped to 1..32 because list 0 is unused and there is none above 32. The earliest day with an
  // absence decides the type.
  for (int dia = std::max(primeiro, 1); dia <= ultimo && dia <= MaxDiasPeriodo; ++dia)
    for (const auto& e : FDiaPeriodoCalculo[static_cast<std::size_t>(dia)])
      if (EhFalta(e->TipoSit)) return e->TipoSit;
  return tntsFaltas;
}

int TmoxOPreCalculo::InverterSeForFalta(TnTipoSit tipoSit) { return EhFalta(tipoSit) ? -1 : 1; }

int TmoxOPreCalculo::PegarTipoSituacaoFeriasouAfastamento(TDadosSituacao* situacao) {
  TCalculoContainer& c = *FContainerObj;
  // A vacation record follows the container's vacation payment type; other records follow the
  // payment setting for leaves.
  if (c.EncontrarTipoSit(situacao, tntsFerias, false)) return c.GetTipoPgtoFeriasMensal();
  return FPagAfastMensalista;
}

bool TmoxOPreCalculo::TipoSituacaoEhFerias(int codigoSit) {
  TCalculoContainer& c = *FContainerObj;
  // Moves the situation cursor, so a caller reading it must search again. An unknown code gives
  // false.
  return Buscar(c.FcurSituacao, pl::gkaIG, {codigoSit}) && TextoInt(c.FcurSituacao, sitTipoSit) == tntsFerias;
}

bool TmoxOPreCalculo::ConsiderarDSRAfastamento(int codigoSit) {
  TCalculoContainer& c = *FContainerObj;
  // An unknown code also gives false, which VerificarAfastamentos treats as a situation that can
  // lose the weekly rest.
  return Buscar(c.FcurSituacao, pl::gkaIG, {codigoSit}) && Int(c.FcurSituacao, sitDSRAfastamento) == 1;
}
