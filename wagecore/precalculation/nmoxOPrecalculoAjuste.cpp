// Adjustment of the hours per situation after launches and workload gaps.
#include "wagecore/precalculation/nmoxOPrecalculoAjuste.h"

#include <algorithm>

#include "platform/core/Rounding.h"
#include "platform/data/ClientDataSet.h"
#include "platform/ui/Aviso.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/precalculation/nmoxOPreCalculoApoio.h"
#include "wagecore/precalculation/nmoxOPrecalculoLcto.h"

using namespace precalculo_apoio;

namespace {
// Replaces the computed hours of each situation with launched values and redistributes the
// resulting differences together with the workload gap. CalcularLancamentos drives it:
// AlterarSituacao overwrites hours and books computed minus launched in FDifDiurna or FDifNoturna,
// then AjustarSituacoes pours the open amounts into the situations in priority order until nothing
// is left. TotalDif sums FTotalDif and the two side differences, while FAjusteFinal is a second
// amount that PodeFinalizar releases once that sum reaches zero. The order of the steps matters,
// because every step reads hours, launch flags and differences left by the ones before it.
// AjusteJornadaSabado is a separate step that rescales worked hours on a termination.
struct TLinha {
  TnTipoSit tipo;
  const char* diurna;
  const char* noturna;
};

// Launches applied first, before the workload gap is poured. Their own differences are discarded
// by CalcularLancamentos, so moving a row between this table and kBlocoC changes whether its
// difference is redistributed. A null noturna means the situation has no night launch to look up.
const TLinha kBlocoA[] = {
    {tntsFaltas, "02.07.01.01", "02.07.02.01"},
    {tntsSuspensao, "02.07.01.04", "02.07.02.04"},
    {tntsFaltasNaoPerdeFerias, "02.07.01.03", "02.07.02.03"},
    {tntsFaltasInjustificadas, "02.07.01.05", "02.07.02.05"},
    {tntsFaltasPerdeAssiduidade, "02.07.01.06", "02.07.02.06"},
    {tntsDSRFaltas, "02.07.01.02", "02.07.02.02"},
    {tntsAvisoPrevioProporcional, "05.17.01.01", "05.17.02.01"},
    {tntsAvisoPrevioIndenizado, "05.08.01.01", "05.08.02.01"},
    {tntsAvisoReavido, "05.09.01.01", "05.09.02.01"},
    {tntsEstabilidade, "05.07.01.01", nullptr},
    {tntsFimContratoEmpresa, "05.02.01.01", "05.02.02.01"},
    {tntsFimContratoEmpregado, "05.03.01.01", "05.03.02.01"},
    {tntsFeriasIndenizadas, "05.20.01.01", "05.20.02.01"},
    {tntsFeriasVencidasRescisao, "05.10.01.01", "05.10.02.01"},
    {tntsFeriasProporcionaisRescisao, "05.11.01.01", "05.11.02.01"},
    {tntsDSRSaldoSalarioIndenizado, "05.01.14.01", "05.01.14.02"},
    {tntsDSRAposAvisoIndenizado, "05.08.14.01", "05.08.14.02"},
    {tntsSaidaAntecipada, "01.01.01.11", "01.01.02.11"},
    {tntsSaidaIntermediariaPreCalculo, "01.01.01.12", "01.01.02.12"},
    {tntsAtestadoDigiMovVariavel, "01.01.01.13", "01.01.02.13"},
    {tntsSobreAvisos, "01.01.01.14", "01.01.02.14"},
    {tntsHorasIntraJornada, "01.01.01.04", "01.01.02.04"},
};

// Launches applied after the worked hours, weekly rest and one-sixth steps. The differences they
// produce stay open and are poured by the following AjustarSituacoes.
const TLinha kBlocoC[] = {
    {tntsTrabalhando, "01.01.06.01", nullptr},
    {tntsAuxilioDoenca, "02.01.01.01", "02.01.02.01"},
    {tntsLicencaSemRemuneracao, "02.10.01.01", "02.10.02.01"},
    {tntsAcidenteDeTrabalho, "02.02.01.01", "02.02.02.01"},
    {tntsServicoMilitar, "02.03.01.01", "02.03.02.01"},
    {tntsMandatoSindical, "02.06.01.01", "02.06.02.01"},
    {tntsHorasJustificadas, "01.01.01.03", "01.01.02.03"},
    {tntsCasamento, "01.01.01.05", "01.01.02.05"},
    {tntsFalecimento, "01.01.01.06", "01.01.02.06"},
    {tntsLicencaPaternidade, "01.01.01.07", "01.01.02.07"},
    {tntsDoacaoDeSangue, "01.01.01.08", "01.01.02.08"},
    {tntsComparecimentoEmJuizo, "01.01.01.09", "01.01.02.09"},
    {tntsProvasdeVestibular, "01.01.01.10", "01.01.02.10"},
    {tntsLicencaRemunerada, "03.03.01.01", "03.03.02.01"},
    {tntsFerias, "03.01.01.01", "03.01.02.01"},
    {tntsLicencaMedica, "02.05.01.01", "02.05.02.01"},
    {tntsLicencaMedicaConcessao, "02.05.01.03", "02.05.02.03"},
    {tntsLicencaMedicaCovid19, "02.05.01.02", "02.05.02.02"},
    {tntsLicencaMaternidade, "02.04.01.01", "02.04.02.01"},
    {tntsLicencaMaternidadeDeducaoGPS, "02.08.01.01", "02.08.02.01"},
    {tntsLicencaMaternidadeProrrogacao, "02.11.01.01", "02.11.02.01"},
    {tntsLicencaPaternidadeProrrogacao, "02.13.01.01", "02.13.02.01"},
    {tntsPremioFerias, "03.04.01.01", "03.04.02.01"},
    {tntsAcompanhamentoMembroFamiliar, "01.01.01.16", "01.01.02.16"},
};

// Situations that absorb differences between the weekly rest steps.
const TnTipoSit kAfastamentos[] = {
    tntsAuxilioDoenca,      tntsAuxilioDoencaCovid19,          tntsLicencaSemRemuneracao,
    tntsAcidenteDeTrabalho, tntsServicoMilitar,                tntsMandatoSindical,
    tntsLicencaRemunerada,  tntsCasamento,                     tntsFalecimento,
    tntsLicencaPaternidade, tntsDoacaoDeSangue,                tntsComparecimentoEmJuizo,
    tntsProvasdeVestibular, tntsSaidaAntecipada,               tntsLicencaMedica,
    tntsLicencaMedicaCovid19, tntsLicencaMaternidade,          tntsLicencaMaternidadeDeducaoGPS,
    tntsLicencaMaternidadeProrrogacao, tntsLicencaPaternidadeProrrogacao, tntsAcompanhamentoMembroFamiliar,
    tntsPremioFerias,
};

std::int32_t Arred(double v) { return static_cast<std::int32_t>(pl::Round(v)); }
}  // namespace

TnMoxOPrecalculoAjuste::TnMoxOPrecalculoAjuste(TCalculoContainer* container) : FContainer(container) {}
// Defined here, where TnMoxOPrecalculoLcto is a complete type; the header only forward declares
// it, and unique_ptr needs the full type to delete it.
TnMoxOPrecalculoAjuste::~TnMoxOPrecalculoAjuste() = default;

// Looks in the list of the current class type when FCodigoProfTipoAula is positive, otherwise in
// the general list. Without inserir a missing situation gives null, which callers must check; with
// inserir they use the result directly. An insertion may move the entries, so pointers obtained
// earlier should be fetched again.
TDadosSituacao* TnMoxOPrecalculoAjuste::Encontrar(TnTipoSit tipoSit, bool inserir) {
  TCalculoContainer& c = *FContainer;
  if (FCodigoProfTipoAula > 0) {
    TDadosSituacaoTipoAula* p = nullptr;
    const bool achou = c.EncontrarTipoSitTipoAula(p, tipoSit, FCodigoProfTipoAula, inserir);
    return achou || inserir ? p : nullptr;
  }
  TDadosSituacao* p = nullptr;
  const bool achou = c.EncontrarTipoSit(p, tipoSit, inserir);
  return achou || inserir ? p : nullptr;
}

bool TnMoxOPrecalculoAjuste::TemHorasNaSituacao(TnTipoSit tipoSit) {
  TDadosSituacao* e = Encontrar(tipoSit, false);
  return e != nullptr && e->GetTotalHoras() > 0;
}

// Adds dif to the day hours without letting them go below zero and leaves in dif what did not fit.
// With 100 hours and dif -150 the hours become 0 and dif becomes -50; a positive dif is absorbed
// whole. An entry that is not adjustable leaves both values untouched, so the amount moves on to
// the next situation.
void TnMoxOPrecalculoAjuste::AjustarTotalDiurno(TDadosSituacao& e, std::int32_t& dif) {
  if (!e.AjustavelDiurna) return;
  const std::int32_t s = e.HorasDiurnas + dif;
  if (s < 0 && dif != 0) {
    e.HorasDiurnas = 0;
    dif = s;
  } else {
    e.HorasDiurnas = s;
    dif = 0;
  }
}

void TnMoxOPrecalculoAjuste::AjustarTotalNoturno(TDadosSituacao& e, std::int32_t& dif) {
  if (!e.AjustavelNoturna) return;
  const std::int32_t s = e.HorasNoturnas + dif;
  if (s < 0 && dif != 0) {
    e.HorasNoturnas = 0;
    dif = s;
  } else {
    e.HorasNoturnas = s;
    dif = 0;
  }
}

// Offers the open amounts to one situation; a situation that is not in the list is skipped, never
// created.
void TnMoxOPrecalculoAjuste::AjustarTotal(TnTipoSit tipoSit, bool diurna, bool noturna) {
  TDadosSituacao* e = Encontrar(tipoSit, false);
  if (e == nullptr) return;
  if (diurna) {
    // A launched side must keep its launched value, so its difference goes to the opposite side of
    // the same situation. If that side is not adjustable, the difference stays open for the next
    // situation.
    if (e->TemLctoDiur)
      AjustarTotalNoturno(*e, FDifDiurna);
    else
      AjustarTotalDiurno(*e, FDifDiurna);
  }
  if (noturna) {
    if (e->TemLctoNot)
      AjustarTotalDiurno(*e, FDifNoturna);
    else
      AjustarTotalNoturno(*e, FDifNoturna);
  }
  // FTotalDif does not follow the launch flags; it goes to the requested side and only the
  // Ajustavel flags can hold it back.
  if (diurna) AjustarTotalDiurno(*e, FTotalDif);
  if (noturna) AjustarTotalNoturno(*e, FTotalDif);
}

// Not a pure test: once the open differences reach zero it moves FAjusteFinal into FTotalDif, and
// returns true only if that was zero too. With FAjusteFinal at -300 the first such call returns
// false and leaves -300 for the situations still ahead in the order.
bool TnMoxOPrecalculoAjuste::PodeFinalizar() {
  if (TotalDif() == 0) {
    FTotalDif = FAjusteFinal;
    FAjusteFinal = 0;
  }
  return TotalDif() == 0 && FAjusteFinal == 0;
}

// Decides whether weekly rest is adjusted after the leaves instead of before them. Employees who
// are not monthly paid always get true; monthly ones need a value of 3 or 4 in the company setting
// that matches their case, plus SEPDSRMENS equal to 1 or one of the three listed calculation
// types.
bool TnMoxOPrecalculoAjuste::InverterAjusteDSR() {
  TCalculoContainer& c = *FContainer;
  if (!c.GetEhMensalista()) return true;
  pl::TnClientDataSet* cfg = CfgEmpresa(c);
  auto tresOuQuatro = [&](const char* coluna) {
    const int v = Int(cfg, coluna);
    return v == 3 || v == 4;
  };
  const int tipo = c.FCodigoTipoCalc;
  const bool rescisao = tipo == tncfRescisao || tipo == tncfRescisaoCompl;
  const bool excecao = (c.FDataAdmFunc > c.FDataInicial && tresOuQuatro("PGTOADMMENS")) ||
                       (rescisao && tresOuQuatro("PGTODEMMENS")) || (!rescisao && tresOuQuatro("PAGAFASTMENSALISTA"));
  if (!excecao) return false;
  return Int(cfg, "SEPDSRMENS") == 1 || tipo == 40 || tipo == 41 || tipo == 42;
}

// Pours in a fixed order: worked hours, weekly rest, worked notice, leaves. A positive amount ends
// in the first adjustable entry, while a negative one cascades: -500 in FTotalDif against 300 day
// and 250 night worked hours empties the day side and leaves 50 at night.
void TnMoxOPrecalculoAjuste::AjustarSituacoes(bool inverter) {
  if (TotalDif() == 0 && FAjusteFinal == 0) return;
  auto zero = [&] { return TotalDif() == 0 && FAjusteFinal == 0; };
  AjustarTotal(tntsTrabalhando, true, false);
  if (PodeFinalizar()) return;
  AjustarTotal(tntsTrabalhando, false, true);
  if (PodeFinalizar()) return;
  const bool dsrAntes = !inverter || !InverterAjusteDSR();
  if (dsrAntes) {
    AjustarTotal(tntsDSRNormal, true, false);
    // Tests without releasing FAjusteFinal, unlike PodeFinalizar, so that amount is not loaded
    // between the day and night halves of the weekly rest.
    if (zero()) return;
    AjustarTotal(tntsDSRNormal, false, true);
    if (PodeFinalizar()) return;
    AjustarTotal(tntsDSRFeriado, false, true);
    if (PodeFinalizar()) return;
  }
  AjustarTotal(tntsAvisoPrevioTrabalhado, true, false);
  if (PodeFinalizar()) return;
  for (TnTipoSit t : kAfastamentos) {
    AjustarTotal(t, true, true);
    if (PodeFinalizar()) return;
  }
  if (!dsrAntes) {
    AjustarTotal(tntsDSRNormal, true, false);
    if (zero()) return;
    AjustarTotal(tntsDSRNormal, false, true);
    if (PodeFinalizar()) return;
    AjustarTotal(tntsDSRFeriado, false, true);
  }
}

// Touches absences only when absences and their lost rest together exceed the monthly workload; an
// exact match changes nothing. Day hours are used first and night hours take what is left.
void TnMoxOPrecalculoAjuste::AjustarSituacoesFalta(int cargaHoraMensal) {
  TCalculoContainer& c = *FContainer;
  if (Int(CfgEmpresa(c), "SEPDSRMENS") == 0 || (TotalDif() == 0 && FAjusteFinal == 0)) return;
  auto total = [&](TnTipoSit t) {
    TDadosSituacao* e = Encontrar(t, false);
    return e ? e->GetTotalHoras() : 0;
  };
  if (total(tntsFaltas) + total(tntsDSRFaltas) + total(tntsDSRSuspensao) > cargaHoraMensal) {
    AjustarTotal(tntsFaltas, true, false);
    if (!(TotalDif() == 0 && FAjusteFinal == 0)) AjustarTotal(tntsFaltas, false, true);
  }
}

// Without a launch for the structure nothing changes. Otherwise 480 computed hours with 300
// launched become 300 and add 180 to the side's difference. Repeated launches on one situation
// replace each other and the sum still holds: a second launch of 200 adds 100, giving 280, which
// is 480 minus 200.
void TnMoxOPrecalculoAjuste::AlterarSituacao(TnTipoSit tipoSit, const std::string& estrutura, bool diurna) {
  std::int32_t lancado = 0;
  if (!FPreCalcLcto->ChecarLancamento(estrutura, FCodigoProfTipoAula, lancado, 0)) return;
  TDadosSituacao* e = Encontrar(tipoSit, true);
  if (diurna) {
    e->TemLctoDiur = true;
    FDifDiurna += e->HorasDiurnas - lancado;
    e->HorasDiurnas = lancado;
  } else {
    e->TemLctoNot = true;
    FDifNoturna += e->HorasNoturnas - lancado;
    e->HorasNoturnas = lancado;
  }
}

// Gives the separated weekly rest less its holiday part, which AjustaAfastamento discounts when
// comparing hours with the target. Monthly employees get zero unless SEPDSRMENS is 3 or 4.
std::int32_t TnMoxOPrecalculoAjuste::PegarHorasDSRSomadasNasHorasNormais() {
  TCalculoContainer& c = *FContainer;
  const int sep = Int(CfgEmpresa(c), "SEPDSRMENS");
  if (c.GetEhMensalista() && sep != 3 && sep != 4) return 0;
  return c.GetHorasPreCalc(tntsDSRNormalSeparado)->HorasDiurnas -
         c.GetHorasPreCalc(tntsDSRFeriadoSeparado)->HorasDiurnas;
}

// Applies only to scale form 4 and only when worked hours have a launch on at least one side. A
// side without a launch is then emptied, so the launched side alone defines the worked hours.
void TnMoxOPrecalculoAjuste::AjustarQuandoNaoForMensalista() {
  TCalculoContainer& c = *FContainer;
  if (c.PegarFormaEscalaHorista() != 4) return;
  TDadosSituacao* w = Encontrar(tntsTrabalhando, true);
  TDadosSituacao* d = Encontrar(tntsDSRNormal, true);
  w = Encontrar(tntsTrabalhando, true);  // the list may have moved
  if (!w->TemLctoDiur && !w->TemLctoNot) return;
  if (!w->TemLctoDiur && w->HorasDiurnas != 0) {
    FTotalDif = TotalDif() + w->HorasDiurnas;
    w->HorasDiurnas = 0;
    w->TemLctoDiur = true;
  }
  if (!w->TemLctoNot && w->HorasNoturnas != 0) {
    FTotalDif = TotalDif() + w->HorasNoturnas;
    w->HorasNoturnas = 0;
    w->TemLctoNot = true;
  }
  if (!d->TemLctoDiur) {
    // Weekly rest without its own launch becomes one sixth of the worked hours: 7200 worked gives
    // 1200 of rest.
    const std::int32_t sexto = Arred(w->HorasDiurnas / 6.0);
    FTotalDif = TotalDif() + d->HorasDiurnas - sexto;
    d->HorasDiurnas = sexto;
    // Both entries are marked as launched so that later day differences are routed away from these
    // values. The worked entry can still be unmarked here only when its day hours were zero.
    d->TemLctoDiur = w->TemLctoDiur = true;
  }
  if (!d->TemLctoNot) {
    const std::int32_t sexto = Arred(w->HorasNoturnas / 6.0);
    FTotalDif = TotalDif() + d->HorasNoturnas - sexto;
    d->HorasNoturnas = sexto;
    d->TemLctoNot = w->TemLctoNot = true;
  }
}

// Brings the worked hours of a month with leave to a target proportional to the normal days, and
// books the opposite amount in FAjusteFinal so other situations give it back.
void TnMoxOPrecalculoAjuste::AjustaAfastamento(bool diasNormaisInicioMes, int pagAfastMensalista, int diasCalculo,
                                               double diasNormais, int cargaHoraMensal) {
  TCalculoContainer& c = *FContainer;
  const int tipo = c.FCodigoTipoCalc;
  const bool rescisao = tipo == tncfRescisao || tipo == tncfRescisaoCompl;
  int limite = 30;
  if ((rescisao || c.FDataAdmFunc > c.FDataInicial) && pagAfastMensalista == 3) limite = diasCalculo;
  // Longer periods still count as 30 days, so a period of 31 days passes the full-month test
  // below.
  limite = std::min(limite, 30);

  TDadosSituacao* e = nullptr;
  pl::TnClientDataSet* apt = c.FcurFuncAvPrevAPT.get();
  if (Aberto(apt) && Buscar(apt, pl::gkaIG, {c.FCodigoEmpresa, c.FCodigoFuncContr}, 2) &&
      pl::Trim(Texto(CfgEmpresa(c), "SEPARARHORASAPT")) == "1")
    e = Encontrar(tntsAvisoPrevioTrabalhado, false);
  // Worked notice receives the adjustment only when its record and the company setting both ask
  // for it and the situation exists; otherwise worked hours are used, created if needed.
  if (e == nullptr) e = Encontrar(tntsTrabalhando, true);

  // diasNormais is divided by the daily workload, so n is the number of normal days used by the
  // formulas below.
  const double n = pl::Dividir(diasNormais, c.FCargaDiaria);
  if (!(diasCalculo >= limite || pagAfastMensalista == 3)) return;
  if (!((pagAfastMensalista >= 3 && (n < 16 || diasCalculo < limite)) || !diasNormaisInicioMes ||
        (e->GetTotalHoras() == 0 && pagAfastMensalista == 2)))
    return;
  const std::int32_t somadas = PegarHorasDSRSomadasNasHorasNormais();
  double alvo;
  // Mode 2 divides by the real days of the period: 13200 over 31 days with n at 10 gives 4258.
  if (pagAfastMensalista == 2)
    alvo = pl::Round(pl::Dividir(cargaHoraMensal, diasCalculo) * n);
  else if (diasCalculo < limite && pagAfastMensalista == 3 && n > 0)
    alvo = pl::Round(cargaHoraMensal / 30.0 * (n + limite - diasCalculo));
  else
    alvo = pl::Round(cargaHoraMensal / 30.0 * n);
  // The differences still open count as hours already present, because they will be poured later.
  // A target of 4400 with 4000 hours, 100 open and no separated rest leaves 300 to add.
  FAjusteFinal = static_cast<std::int32_t>(alvo) - (e->GetTotalHoras() + TotalDif() - somadas);
  // With no hours to build on, the open differences are placed here at once and cleared, otherwise
  // they would be poured a second time.
  if (n > 0 && e->GetTotalHoras() == 0) {
    e->HorasDiurnas = TotalDif();
    FTotalDif = FDifDiurna = FDifNoturna = 0;
  }
  e->HorasDiurnas += FAjusteFinal;
  // Only an increase is charged to the others: adding 300 leaves -300 to be taken from them, while
  // a reduction leaves zero and is not handed out.
  FAjusteFinal = -std::max(FAjusteFinal, 0);
}

// Last resort for a positive rest when there are no worked hours: it creates the worked entry if
// needed and writes to it directly, without consulting the Ajustavel flags.
void TnMoxOPrecalculoAjuste::AjustarTotalQuandoSemHoraDiurnaENorutna() {
  if (FTotalDif <= 0) return;
  TCalculoContainer& c = *FContainer;
  TDadosSituacao* w = Encontrar(tntsTrabalhando, true);
  if (w->GetTotalHoras() != 0) return;
  if (Int(c.FcurEscala, "TipoEscala") == 3)
    w->HorasNoturnas += FTotalDif;
  else
    w->HorasDiurnas += FTotalDif;
  FTotalDif = 0;
}

void TnMoxOPrecalculoAjuste::CalcularLancamentos(bool funcMensalista, bool temIniFimAfast, bool diasNormaisInicioMes,
                                                 int pagAfastMensalista, int diasCalculo, double diasNormais,
                                                 int cargaHoraMensal, int totalDif, int codigoProfTipoAula) {
  TCalculoContainer& c = *FContainer;
  FCodigoProfTipoAula = codigoProfTipoAula;
  FAjusteFinal = FTotalDif = FDifDiurna = FDifNoturna = 0;
  FPreCalcLcto = std::make_unique<TnMoxOPrecalculoLcto>(FContainer);
  // Drops the launch reader on every way out, exceptions included. AlterarSituacao dereferences
  // it, so it can be called only while this method runs.
  struct TLibera {
    std::unique_ptr<TnMoxOPrecalculoLcto>& p;
    ~TLibera() { p.reset(); }
  } libera{FPreCalcLcto};

  FPreCalcLcto->CalcularLctoFerias(FCodigoProfTipoAula);
  auto bloco = [&](const auto& linhas) {
    for (const auto& l : linhas) {
      AlterarSituacao(l.tipo, l.diurna, true);
      if (l.noturna) AlterarSituacao(l.tipo, l.noturna, false);
    }
  };
  bloco(kBlocoA);
  // The differences of the first block are dropped and only the gap received from the caller is
  // poured.
  FDifDiurna = FDifNoturna = 0;
  FTotalDif = totalDif;
  AjustarSituacoes(false);

  // These launches come after the first pouring, so they overwrite whatever it put into the same
  // entries.
  AlterarSituacao(tntsAvisoPrevioTrabalhado, "05.01.01.02", true);
  AlterarSituacao(tntsAvisoPrevioTrabalhado, "05.01.02.02", false);
  AlterarSituacao(tntsTrabalhando, "01.01.01.01", true);
  AlterarSituacao(tntsDSRNormal, "01.01.01.02", true);
  AlterarSituacao(tntsTrabalhando, "01.01.02.01", false);
  AlterarSituacao(tntsDSRNormal, "01.01.02.02", false);
  AlterarSituacao(tntsDSRFeriado, "01.01.01.15", true);
  AlterarSituacao(tntsDSRFeriado, "01.01.02.15", false);
  AlterarSituacao(tntsTrabalhando, "05.01.01.01", true);
  AlterarSituacao(tntsTrabalhando, "05.01.02.01", false);

  if (!funcMensalista) AjustarQuandoNaoForMensalista();
  bloco(kBlocoC);

  bool inverter = false;
  // Vacation hours or an admission after the start of the period rule out the leave adjustment.
  // When it runs, the next pouring may place weekly rest after the leaves.
  if (funcMensalista && pagAfastMensalista != 1 && temIniFimAfast && !TemHorasNaSituacao(tntsFerias) &&
      c.FDataAdmFunc <= c.FDataInicial) {
    AjustaAfastamento(diasNormaisInicioMes, pagAfastMensalista, diasCalculo, diasNormais, cargaHoraMensal);
    inverter = true;
  }
  // Must run before the pouring, which can bring TotalDif to zero and so hide that hours were
  // adjusted.
  if (funcMensalista && temIniFimAfast && pagAfastMensalista != 2 && TotalDif() != 0 && c.FGerenteAviso) {
    c.FGerenteAviso->AddTituloMensagem(
        "Empregados admitidos que tiveram afastamentos e horas ajustadas conforme parâmetro \"Pagamento "
        "Admissão Mensalistas: Escala Mensal\"",
        pl::ntMsgConfirmacao);
    c.FGerenteAviso->AddConfirmacao("", c.FCodigoEmpresa, c.FCodigoFuncContr);
  }
  AjustarSituacoes(inverter);
  AjustarTotalQuandoSemHoraDiurnaENorutna();

  // Side differences that found no place are retried as a total, which ignores the launch flags.
  // An amount blocked because the opposite side is not adjustable can now enter the launched side
  // itself.
  FTotalDif = FDifDiurna + FDifNoturna;
  FDifDiurna = FDifNoturna = 0;
  AjustarSituacoes(false);

  if (Int(c.curSindicato, "ADICIONALNOTURNO") == 2)
    AlterarSituacao(tntsdicionalNoturnoLancado, "01.01.11.04", false);

  // The original gap is loaded again because the earlier pourings consumed it; here it serves only
  // the absence step.
  FTotalDif = totalDif;
  AjustarSituacoesFalta(cargaHoraMensal);
}

// On terminations of employees not paid monthly, stretches worked hours from n - 1 days to n. It
// uses the class type left by the last CalcularLancamentos call, since Encontrar reads that field.
void TnMoxOPrecalculoAjuste::AjusteJornadaSabado(bool funcMensalista) {
  TCalculoContainer& c = *FContainer;
  const int tipo = c.FCodigoTipoCalc;
  if (funcMensalista || (tipo != tncfRescisao && tipo != tncfRescisaoCompl)) return;
  if (c.PegarFormaEscalaHorista() == 3 || pl::Trim(Texto(c.curRescisao, "JORNADASABADO")) == "1") return;
  const int n = Int(c.curRescisao, "DIASRESCISAO");
  TDadosSituacao* w = Encontrar(tntsTrabalhando, true);
  const std::int32_t total = w->GetTotalHoras();
  // Both cases would lead to a division by zero below.
  if (total == 0 || n == 1) return;
  // With 2400 hours and n at 6 the new total is 2400 / 5 * 6 = 2880. If 1800 of the old hours were
  // by day, 2160 stay by day and 720 go to the night.
  const std::int32_t novo = Arred(static_cast<double>(total) / (n - 1) * n);
  const std::int32_t dia = Arred(static_cast<double>(novo) / total * w->HorasDiurnas);
  w->HorasDiurnas = dia;
  // Taking the night part as the remainder keeps both sides equal to the new total despite
  // rounding.
  w->HorasNoturnas = novo - dia;
}
