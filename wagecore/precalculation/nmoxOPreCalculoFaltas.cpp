// Absences and the weekly paid rest they cost: absence minutes of a week,
// the rest minutes lost by the company's loss mode, rest days re-labelled as
// absence, absences capped by the paid minutes, and rest days of a month.
#include <algorithm>
#include <cmath>

#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/precalculation/nmoxOPreCalculo.h"
#include "wagecore/precalculation/nmoxOPreCalculoApoio.h"

using namespace precalculo_apoio;

namespace {

bool EhFalta(int t) {
  return t == tntsSuspensao || t == tntsFaltas || t == tntsFaltasInjustificadas || t == tntsFaltasPerdeAssiduidade;
}
bool EhDescanso(TTipoHorarios t) { return t == thFeriado || t == thDomingo; }

TDadosSituacao* Reg(TCalculoContainer& c, TnTipoSit t, bool criar) {
  TDadosSituacao* r = nullptr;
  const bool achou = c.EncontrarTipoSit(r, t, criar);
  return achou || criar ? r : nullptr;
}

std::int32_t Arred(double v) { return static_cast<std::int32_t>(pl::Round(v)); }

// Puts the leave cursor back where it stood, also when an exception passes.
struct TPontoSalvo {
  pl::TnClientDataSet* ds;
  pl::TBookmark marca;
  explicit TPontoSalvo(pl::TnClientDataSet* d) : ds(d), marca(Aberto(d) && !d->IsEmpty() && !d->Eof() ? d->GetBookmark() : pl::TBookmark{}) {}
  ~TPontoSalvo() {
    if (Aberto(ds) && ds->BookmarkValid(marca)) ds->GotoBookmark(marca);
  }
};

}  // namespace

bool TmoxOPreCalculo::VerificaSeEstaDeFeriasNoDSR() {
  int primeiro = 1, ultimo = 0;
  EncontrarIndicesSegundaDomingo(FDataInicioCalculoHoras, FDataFimCalculoHoras, FDia, primeiro, ultimo);
  for (int d = primeiro; d <= ultimo; ++d)
    for (const auto& e : FDiaPeriodoCalculo[static_cast<std::size_t>(d)])
      if (e->TipoSit == tntsFerias &&
          (e->TipoHorario == thFeriado || e->TipoHorario == thDomingo || e->TipoHorario == thFeriadoSFD))
        return true;
  return false;
}

void TmoxOPreCalculo::CalcularFaltas(std::int32_t& diurnas, std::int32_t& noturnas, bool& perdeDSR) {
  TCalculoContainer& c = *FContainerObj;
  diurnas = noturnas = 0;
  perdeDSR = false;
  pl::TnClientDataSet* af = c.FcurAfastamento.get();
  const TColunasAfastamento& colAf = Colunas<TColunasAfastamento>(af);
  if (!Aberto(af) || af->IsEmpty()) return;
  TPontoSalvo ponto(af);
  const pl::TDateTime atual = pl::DateOf(FDataInicioCalculoHoras);
  auto doFuncionario = [&] {
    return !af->Eof() && Int(af, colAf.CODIGOEMPRESA) == c.FCodigoEmpresa && Int(af, colAf.CODIGOFUNCCONTR) == c.FCodigoFuncContr;
  };
  auto termino = [&] { return pl::DateOf(Data(af, colAf.DATATERMINO)); };
  auto inicio = [&] { return pl::DateOf(Data(af, colAf.DATAAFAST)); };
  // 2. The latest leave started on or before the day.
  if (Buscar(af, pl::gkaMEIG, {c.FCodigoEmpresa, c.FCodigoFuncContr, D(atual)}, 3) && doFuncionario() &&
      (termino() == 0 || termino() >= FSegunda)) {
    const pl::TDateTime fim = termino() == 0 ? pl::TDateTime(2958465) : termino();
    perdeDSR = !(inicio() < FSegunda && fim < FSegunda) && !(inicio() > FDomingo && fim > FDomingo);
  }
  // 3.
  if (!perdeDSR) return;
  if (VerificaSeEstaDeFeriasNoDSR()) {
    perdeDSR = false;
    return;
  }
  // 4. The first leave of the employee that ends after Monday.
  auto terminaDepois = [&] { return termino() == 0 || termino() > FSegunda; };
  while (doFuncionario() && terminaDepois() && !af->Bof()) af->Prior();
  if (!(doFuncionario() && terminaDepois())) af->Next();
  if (!doFuncionario()) return;

  // 5. A week reaching outside the period: from the leave rows.
  if (atual - FDia + 1 > FSegunda || atual < FDomingo) {
    int totalDias = 0;
    for (; doFuncionario() && inicio() <= atual; af->Next()) {
      const int tipoSit = PegarTipoSit(Int(af, colAf.CODIGOSIT));
      if (!EhFalta(tipoSit) || Int(af, colAf.PERDEDSR) == 0) continue;
      int n = termino() == 0 ? -1 : static_cast<int>(std::lround(termino() - inicio()));
      if (n < 0) n = 7;
      totalDias += n;
      if (totalDias > 6) break;
      const int q = Int(af, colAf.QTDEHORAFALTA);
      const int a = Minutos(af, colAf.HORAAFAST);
      const int b = Minutos(af, colAf.HORATERMINO);
      const int base = DiaProporcionalEscala(inicio());
      for (int k = 0; k <= n; ++k) {
        const int idx = base + k;
        if (idx < 1 || idx > MaxDiasEscala) break;
        const TDadosEscala& s = FEscalaHoras[static_cast<std::size_t>(idx)];
        std::int32_t dd = 0, nn = 0;
        if (q != 0) {
          // The quantity is split as the day walk splits it.
          if (s.HorasDiurnas < s.HorasNoturnas) {
            nn = std::min(q, s.HorasNoturnas);
            dd = q < s.HorasNoturnas ? 0 : std::min(q - s.HorasNoturnas, s.HorasDiurnas);
          } else {
            dd = std::min(q, s.HorasDiurnas);
            nn = q < s.HorasDiurnas ? 0 : std::min(q - s.HorasDiurnas, s.HorasNoturnas);
          }
        } else if (a != 0 && b != 0) {
          dd = a;
          nn = b;
          HorasEscala(dd, nn);
        } else if (a != 0) {
          HorasAfastInicial(idx, a, dd, nn);
        } else if (b != 0) {
          HorasAfastFinal(idx, b, dd, nn);
        } else {
          for (const auto& h : Horarios[static_cast<std::size_t>(idx)]) {
            std::int32_t de = h.HoraInicial, ate = h.HoraFinal;
            HorasEscala(de, ate);
            dd += de;
            nn += ate;
          }
          if (dd + nn == 0) {
            dd = s.HorasDiurnas;
            nn = s.HorasNoturnas;
          }
        }
        diurnas += dd;
        noturnas += nn;
        FContinuaNoturnaHoraLimite = false;
      }
    }
    return;
  }
  // 6. From the day lists.
  int primeiro = 1, ultimo = 0;
  EncontrarIndicesSegundaDomingo(atual, FDataFimCalculoHoras, FDia, primeiro, ultimo);
  for (int d = primeiro; d <= ultimo; ++d)
    for (const auto& e : FDiaPeriodoCalculo[static_cast<std::size_t>(d)])
      if (EhFalta(e->TipoSit) && e->PerdeDSR) {
        diurnas += e->HoraDiurna;
        noturnas += e->HoraNoturna;
      }
}

void TmoxOPreCalculo::PerdeDSRFaltas(pl::TDateTime dia, pl::TDateTime dataFinal, int indiceDia, bool perdeFaltas,
                                     std::int32_t semanaDiurnas, std::int32_t semanaNoturnas,
                                     std::int32_t faltasDiurnas, std::int32_t faltasNoturnas) {
  TCalculoContainer& c = *FContainerObj;
  int primeiro = 1, ultimo = 0;
  EncontrarIndicesSegundaDomingo(dia, dataFinal, indiceDia, primeiro, ultimo);
  int a = 0, b = 0, cc = 0, dd = 0;
  bool faltaVista = false, afastVisto = false;
  for (int d = primeiro; d <= ultimo; ++d)
    for (const auto& e : FDiaPeriodoCalculo[static_cast<std::size_t>(d)])
      if (EhFalta(e->TipoSit)) {
        ++a;
        faltaVista = true;
        if (ConsiderarDSRAfastamento(e->CodigoSit) && e->PerdeDSR) {
          afastVisto = true;
          ++b;
          TDadosSituacao* r91 = Reg(c, tntsAfastamentoQuandoSituacaoPerdeDSR, true);
          r91->HorasDiurnas -= e->HoraDiurna;
          r91->HorasNoturnas -= e->HoraNoturna;
        }
      }
  for (int d = primeiro; d <= ultimo; ++d)
    for (const auto& e : FDiaPeriodoCalculo[static_cast<std::size_t>(d)])
      if ((e->TipoHorario == thFeriado && faltaVista) || (e->TipoHorario == thDomingo && (perdeFaltas || faltaVista)))
        ++cc;

  const int modo = Int(CfgEmpresa(c), "PERDEDSRFALTAS");
  std::int32_t perdaD = 0, perdaN = 0;
  auto regra1 = [&](const TDadosPreCalc& e) {
    return (e.TipoHorario == thFeriado && afastVisto) || (e.TipoHorario == thDomingo && (perdeFaltas || afastVisto));
  };
  bool aposFalta = false;
  for (int d = primeiro; d <= ultimo; ++d)
    for (const auto& pe : FDiaPeriodoCalculo[static_cast<std::size_t>(d)]) {
      const TDadosPreCalc& e = *pe;
      bool perde = false;
      switch (modo) {
        case 1: perde = regra1(e); break;
        case 2: perde = e.TipoHorario == thDomingo && (perdeFaltas || afastVisto); break;
        case 3: perde = e.TipoHorario == thFeriado && afastVisto; break;
        case 4:
          if (EhFalta(e.TipoSit)) aposFalta = true;
          perde = aposFalta && regra1(e);
          break;
        case 5: {
          if (e.TipoSit != tntsTrabalhando || !EhDescanso(e.TipoHorario)) break;
          const double parteD = std::min(100.0, pl::Dividir(faltasDiurnas, semanaDiurnas));
          const double parteN = std::min(100.0, pl::Dividir(faltasNoturnas, semanaNoturnas));
          if (e.TipoHorario == thFeriado && afastVisto) {
            if (FPagaFeriadoDSR) {
              perdaD += ArredondarMinutos(e.HoraDiurna * parteD);
              perdaN += ArredondarMinutos(e.HoraNoturna * parteN);
            } else {
              const double semana = static_cast<double>(semanaDiurnas) + semanaNoturnas;
              perdaD += ArredondarMinutos(pl::Dividir(semanaDiurnas, semana) * e.GetTotalHoras() * parteD);
              perdaN += ArredondarMinutos(pl::Dividir(semanaNoturnas, semana) * e.GetTotalHoras() * parteN);
            }
          } else if (e.TipoHorario == thDomingo && (perdeFaltas || afastVisto)) {
            perdaD += ArredondarMinutos(e.HoraDiurna * parteD);
            perdaN += ArredondarMinutos(e.HoraNoturna * parteN);
          }
          break;
        }
        default: break;
      }
      if (perde) {
        perdaD += e.HoraDiurna;
        perdaN += e.HoraNoturna;
        ++dd;
      }
    }
  if (modo == 5) b = 0;
  if (perdaD != 0 || perdaN != 0) {
    FDSRAfastamentoPerde = Reg(c, tntsDSRAfastamentoPerde, true);
    FDSRAfastamentoPerde->HorasDiurnas -= perdaD;
    FDSRAfastamentoPerde->HorasNoturnas -= perdaN;
  }
  FTotalDiaNormalPerdeDSR = static_cast<std::uint16_t>(FTotalDiaNormalPerdeDSR + b);
  FTotalDiaDSRPerde = static_cast<std::uint16_t>(FTotalDiaDSRPerde + dd);
  FTotalDiaNormalPerdeDSR2 = static_cast<std::uint16_t>(FTotalDiaNormalPerdeDSR2 + a);
  FTotalDiaDSRPerde2 = static_cast<std::uint16_t>(FTotalDiaDSRPerde2 + cc);
}

void TmoxOPreCalculo::CalcularPerdasFaltas(std::int32_t faltasDiurnas, std::int32_t faltasNoturnas) {
  TCalculoContainer& c = *FContainerObj;
  int primeiro = 1, ultimo = 0;
  EncontrarIndicesSegundaDomingo(FDataInicioCalculoHoras, FDataFimCalculoHoras, FDia, primeiro, ultimo);
  const TnTipoSit t = PegarTipoSituacaoAfastamentoOuSuspensao(primeiro, ultimo);
  int k = 0;
  if (pl::TnClientDataSet* sit = c.FcurSituacao.get(); Aberto(sit))
    for (sit->First(); !sit->Eof(); sit->Next())
      if (TextoInt(sit, 1) == t) {
        k = Int(sit, 0);
        break;
      }
  const int deslocamento = FDiaEscala - FDia;
  auto tipoDoDia = [&](int d) {
    const int idx = d + deslocamento;
    return idx >= 1 && idx <= MaxDiasEscala ? FEscala[static_cast<std::size_t>(idx)].TipoHorario : thNone;
  };
  auto converter = [&](int d, std::size_t i) {
    if (!VerificarDesconsiderarHorasNormais(d, static_cast<int>(i), t, k)) {
      TDadosPreCalc& e = *FDiaPeriodoCalculo[static_cast<std::size_t>(d)][i];
      e.TipoSit = t;
      e.CodigoSit = k;
    }
  };
  auto paraCada = [&](auto&& fn) {
    for (int d = primeiro; d <= ultimo; ++d) {
      const std::size_t n = FDiaPeriodoCalculo[static_cast<std::size_t>(d)].size();
      for (std::size_t i = 0; i < n; ++i) fn(d, i);
    }
  };
  const int modo = FPerdeDSRFaltas;
  switch (modo) {
    case 1:
    case 2:
    case 3:
      paraCada([&](int d, std::size_t i) {
        const TTipoHorarios th = tipoDoDia(d);
        if ((modo != 2 && th == thFeriado) || (modo != 3 && th == thDomingo)) converter(d, i);
      });
      break;
    case 4: {
      bool achou = false;
      paraCada([&](int d, std::size_t i) {
        if (!achou) {
          achou = EhFalta(FDiaPeriodoCalculo[static_cast<std::size_t>(d)][i]->TipoSit);
          if (!achou) return;
        }
        if (EhDescanso(tipoDoDia(d))) converter(d, i);
      });
      if (!achou)
        paraCada([&](int d, std::size_t i) {
          if (EhDescanso(tipoDoDia(d))) converter(d, i);
        });
      break;
    }
    case 5: {
      const float parteD = static_cast<float>(std::min(100.0, pl::Dividir(faltasDiurnas, FTotalHorasDiurnasSemana)));
      const float parteN = static_cast<float>(std::min(100.0, pl::Dividir(faltasNoturnas, FTotalHorasNoturnasSemana)));
      paraCada([&](int d, std::size_t i) {
        const TTipoHorarios th = tipoDoDia(d);
        auto& lista = FDiaPeriodoCalculo[static_cast<std::size_t>(d)];
        TDadosPreCalc& e = *lista[i];
        if (e.TipoSit != tntsTrabalhando || !EhDescanso(th)) return;
        TDadosEscala& s = FEscala[static_cast<std::size_t>(d + deslocamento)];
        std::int32_t perdaD = 0, perdaN = 0;
        if (th == thDomingo || FPagaFeriadoDSR) {
          perdaD = ArredondarMinutos(e.HoraDiurna * parteD);
          perdaN = ArredondarMinutos(e.HoraNoturna * parteN);
        } else {
          const double total = s.HorasDiurnas + s.HorasNoturnas;
          perdaD = ArredondarMinutos(pl::Dividir(FTotalHorasDiurnasSemana, FTotalHorasSemana) * total * parteD);
          perdaN = ArredondarMinutos(pl::Dividir(FTotalHorasNoturnasSemana, FTotalHorasSemana) * total * parteN);
          // The schedule day gives the lost minutes up.
          if (s.HorasDiurnas > perdaD) {
            s.HorasDiurnas -= perdaD;
          } else {
            perdaN += perdaD - s.HorasDiurnas;
            perdaD = s.HorasDiurnas;
            s.HorasDiurnas = 0;
          }
          if (s.HorasNoturnas > perdaN) {
            s.HorasNoturnas -= perdaN;
          } else {
            const std::int32_t excesso = perdaN - s.HorasNoturnas;
            perdaD += excesso;
            s.HorasDiurnas -= excesso;
            perdaN = s.HorasNoturnas;
            s.HorasNoturnas = 0;
          }
        }
        const pl::TDateTime data = e.DataEscala;
        // The working entry keeps what is left: a loss larger than one
        // period is taken from the other one, never below zero.
        std::int32_t restoD = e.HoraDiurna - perdaD;
        std::int32_t restoN = e.HoraNoturna - perdaN;
        if (restoD < 0) {
          restoN += restoD;
          restoD = 0;
        }
        if (restoN < 0) {
          restoD = std::max(0, restoD + restoN);
          restoN = 0;
        }
        e.HoraDiurna = restoD;
        e.HoraNoturna = restoN;
        lista.push_back(std::make_unique<TDadosPreCalc>(data, k, t, s.CodigoEscala, s.CodigoHorario,
                                                        static_cast<std::uint16_t>(i + 1), th, perdaD, perdaN, false));
      });
      break;
    }
    default: break;
  }
}

bool TmoxOPreCalculo::AddAfastamentoDSRPerde(int codigoSit, TTipoHorarios tipoHorario) {
  const bool normal = tipoHorario == thNormal || tipoHorario == thFolga || tipoHorario == thSabado;
  const bool considerar = ConsiderarDSRAfastamento(codigoSit);
  if (!considerar) {
    if (normal)
      ++FTotalDiaNormalPerdeDSR;
    else
      ++FTotalDiaDSRPerde;
  }
  if (codigoSit == 27 || codigoSit == 99 || codigoSit == 104 || codigoSit == 105) {
    if (normal)
      ++FTotalDiaNormalPerdeDSR2;
    else
      ++FTotalDiaDSRPerde2;
  }
  return !considerar;
}

void TmoxOPreCalculo::AjustarHorasFaltasExcesso() {
  if (FPermitirFaltasExcesso) return;
  TCalculoContainer& c = *FContainerObj;
  TDadosSituacao r(tntsOutrosTempSit, 0, 0);
  for (TnTipoSit t : {tntsAvisoPrevioTrabalhado, tntsTrabalhando, tntsDSRNormal})
    if (TDadosSituacao* x = Reg(c, t, false)) r.Somar(*x);
  for (TnTipoSit t : {tntsFaltas, tntsSuspensao, tntsFaltasNaoPerdeFerias, tntsFaltasInjustificadas,
                      tntsFaltasPerdeAssiduidade}) {
    TDadosSituacao* s = Reg(c, t, false);
    if (s == nullptr) continue;
    const std::int32_t excesso = s->GetTotalHoras() - r.GetTotalHoras();
    if (excesso > 0) {
      const std::int32_t parte = Arred(static_cast<double>(excesso) * s->HorasDiurnas / s->GetTotalHoras());
      s->HorasDiurnas -= parte;
      s->HorasNoturnas -= excesso - parte;
    }
    if (s->GetTotalHoras() >= 1) {
      const std::int32_t parte = Arred(pl::Dividir(static_cast<double>(s->GetTotalHoras()) * r.HorasDiurnas, r.GetTotalHoras()));
      r.HorasDiurnas -= parte;
      r.HorasNoturnas -= s->GetTotalHoras() - parte;
    }
  }
}

void TmoxOPreCalculo::CalcularDSRTotalMes(pl::TDateTime data, TnTipoSit tipoSit, std::int32_t& totalDias,
                                          std::int32_t& totalDSR) {
  TCalculoContainer& c = *FContainerObj;
  const pl::TDateTime primeiroDia = pl::DateOf(pl::StartOfTheMonth(data));
  const int dias = pl::DaysInMonth(data);
  const int base = DiaProporcionalEscala(primeiroDia);
  const bool achou = pl::DateOf(FEscalaHoras[static_cast<std::size_t>(base)].DataEscala) == primeiroDia;
  for (int k = 0; k < dias; ++k) {
    ++totalDias;
    const int idx = base + k;
    if (!achou || idx > MaxDiasEscala) continue;
    const TDadosEscala& s = FEscalaHoras[static_cast<std::size_t>(idx)];
    if (s.TipoHorario == thFeriado || s.TipoHorario == thDomingo || s.TipoHorario == thFeriadoSFD) {
      ++totalDSR;
      Reg(c, tipoSit, true)->HorasDiurnas += s.CargaDiaria;
    }
  }
}
