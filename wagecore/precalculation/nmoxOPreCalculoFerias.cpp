// Vacation hours: the day walk of a vacation run, and the vacation and
// allowance (abono) minutes of the month.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerFerias.h"
#include "wagecore/precalculation/nmoxOPreCalculo.h"
#include "wagecore/precalculation/nmoxOPreCalculoApoio.h"

using namespace precalculo_apoio;

namespace {

// Vacation receipt columns read by position.
enum : int {
  rfEmpresa = 0,
  rfFunc = 1,
  rfDataInicialFerias = 4,
  rfDataInicial = 5,
  rfSeq = 6,
  rfDiasAbono = 7,
  rfDataAbono = 8,
  rfDataFinalFerias = 9,
  rfDiasFerias = 13,
  rfTipoRecibo = 15,
  rfDataFinalPerAquis = 16,
};

double Real(const pl::TnClientDataSet* ds, int coluna) {
  const pl::TField* f = Coluna(ds, coluna);
  return f && !f->IsNull() ? f->AsFloat() : 0.0;
}
double Fracao(double x) { return x - std::trunc(x); }
std::int32_t Arred(double v) { return static_cast<std::int32_t>(pl::Round(v)); }
// Whole days of a fractional count, a fraction counting as one more day.
int DiasInteiros(double dias) { return static_cast<int>(std::trunc(dias)) + (Fracao(dias) > 1e-9 ? 1 : 0); }

TDadosSituacao* Reg(TCalculoContainer& c, TnTipoSit t, bool criar) {
  TDadosSituacao* r = nullptr;
  const bool achou = c.EncontrarTipoSit(r, t, criar);
  return achou || criar ? r : nullptr;
}

bool EhCalculoFerias(int tipo) { return tipo == tncfFerias || tipo == tncfFeriasColet; }

// Union settings of the vacation: the abono rule (how the abono days count,
// 1 to 4) and the option of hourly-paid employees (1 and 3 from the
// schedule, 2 averages).
int RegraAbono(TCalculoContainer& c) { return Int(c.curSindicato, "INTEGABONOFERIAS"); }
int OpcaoFeriasHorista(TCalculoContainer& c) {
  return c.SimularPgtoFeriasHorista3() ? 3 : Int(c.curSindicato, "TIPOPGTOFERIASHORISTA");
}

// The union's abono rule on the receipt in hand: rules 2, 3 and 4 keep the
// abono days n and date when the vacation start, its end or the abono date
// lies in the period, and drop them otherwise; any other rule clips them to
// the calculation window (a termination keeps the days past its end).
void AjustarAbonoPelaRegra(TCalculoContainer& c, int regra, const pl::TnClientDataSet* rec, pl::TDateTime ini,
                           pl::TDateTime fim, int& n, double& f, pl::TDateTime& dataAbono) {
  const pl::TDateTime c0 = pl::DateOf(c.FDataInicial), c1 = pl::DateOf(c.FDataFinal);
  auto dentro = [&](pl::TDateTime d) { return d >= c0 && d <= c1; };
  if (regra == 2 || regra == 3 || regra == 4) {
    const pl::TDateTime teste = regra == 2   ? pl::DateOf(Data(rec, rfDataInicialFerias))
                                : regra == 3 ? pl::DateOf(Data(rec, rfDataFinalFerias))
                                             : dataAbono;
    if (!dentro(teste)) n = 0, dataAbono = 0;
    return;
  }
  if (dataAbono < ini) {
    n = std::max(0, n - static_cast<int>(ini - dataAbono));
    dataAbono = n > 0 ? ini : 0;
  }
  if (dataAbono != 0 && dataAbono + n - 1 > fim && c.FCodigoTipoCalc != tncfRescisao) {
    n = std::max(0, static_cast<int>(fim - dataAbono) + 1);
    f = 0;
  }
}

// Prefixes of the hour events whose averages pay an hourly worker's vacation:
// day-time ones first, then the night-time ones.
constexpr const char* kPrefixosMediaFerias[] = {
    "01.01.01", "02.01.01", "02.02.01", "02.04.01", "02.05.01", "02.08.01", "02.11.01",
    "02.10.01", "03.01.01", "03.03.01", "01.01.02", "02.01.02", "02.02.02", "02.04.02",
    "02.05.02", "02.08.02", "02.11.02", "02.10.02", "03.01.02", "03.03.02"};

}  // namespace

void TmoxOPreCalculo::AcumularHorasFeriasEmCadaDia() {
  TCalculoContainer& c = *FContainerObj;
  pl::TnClientDataSet* rec = c.curReciboFerias.get();
  if (!Aberto(rec) || rec->IsEmpty() || rec->Eof() || Int(rec, rfEmpresa) != c.FCodigoEmpresa ||
      Int(rec, rfFunc) != c.FCodigoFuncContr)
    throw pl::Exception(Erro("Recibo de férias do funcionário não encontrado!"));
  const pl::TDateTime inicioFerias = pl::DateOf(Data(rec, rfDataInicialFerias));
  const pl::TDateTime dataAbono = pl::DateOf(Data(rec, rfDataAbono));
  const double diasFerias = Real(rec, rfDiasFerias);
  const double diasAbono = Real(rec, rfDiasAbono);
  // The walk covers the vacation and its sold days, wherever the receipt's
  // dates stop (the run's window is the same); a provision's assumed receipt
  // as it stands.
  pl::TDateTime inicioJanela = inicioFerias, fimFerias = pl::DateOf(Data(rec, rfDataFinalFerias));
  if (!c.FCalculandoProvisao) {
    const container_ferias::TJanelaRecibo janela =
        container_ferias::JanelaReciboFerias(inicioFerias, fimFerias, diasAbono, dataAbono);
    inicioJanela = janela.Inicio;
    fimFerias = janela.Fim;
  }

  // 1.
  FDataDesconsiderar.clear();
  for (pl::TDateTime d : c.PegarDatasDesconsiderar(Data(rec, rfDataInicial), inicioFerias, Int(rec, rfSeq)))
    FDataDesconsiderar.push_back(pl::DateOf(d));
  const int k = static_cast<int>(FDataDesconsiderar.size());
  // 2-3.
  FDiaEscala = DiaProporcionalEscala(inicioJanela);
  FDia = 1;
  const double limite = fimFerias - (inicioJanela + k) + 1;
  double fv = Fracao(diasFerias);
  if (diasFerias > limite) fv += 1;
  double fa = Fracao(diasAbono);
  if (diasAbono > limite) fa += 1;
  const bool abonoNoInicio = dataAbono != 0 && dataAbono == pl::DateOf(FDataInicialCalculo);
  const bool abonoNoFim =
      dataAbono != 0 && dataAbono == pl::DateOf(FDataFinalCalculo) - Arred(diasAbono + 0.1) + 1;
  Reg(c, tntsFerias, true);
  Reg(c, tntsAbonoFerias, true);

  // 4.
  for (pl::TDateTime d = inicioJanela; d <= fimFerias; d += 1, ++FDiaEscala, ++FDia) {
    if (FDiaEscala < 1 || FDiaEscala > MaxDiasEscala)
      throw pl::Exception(Erro("Período de cálculo maior que a escala do funcionário!"));
    if (DiaDaSemana(d) == 1) CarregarHorasSemana(d, c.FcurFuncEscala.get(), false);
    TDadosEscala& s = FEscala[static_cast<std::size_t>(FDiaEscala)];
    const bool desconsiderado =
        std::find(FDataDesconsiderar.begin(), FDataDesconsiderar.end(), d) != FDataDesconsiderar.end();
    if (desconsiderado) {
      FCodigoTipoSit = tntsFerias;
      s.HorasDiurnas = s.HorasNoturnas = 0;
    } else {
      const double parte = pl::Dividir(FTotalHorasDiurnasSemana, FTotalHorasSemana);
      if ((d == inicioJanela && fv > 1) || (d == fimFerias && fv > 0 && fv < 1)) {
        s.HorasDiurnas = ArredondarMinutos(parte * s.CargaDiaria * fv);
        s.HorasNoturnas = Arred(s.CargaDiaria * fv) - s.HorasDiurnas;
      } else {
        s.HorasDiurnas = ArredondarMinutos(parte * s.CargaDiaria);
        s.HorasNoturnas = s.CargaDiaria - s.HorasDiurnas;
      }
      const bool abono = (abonoNoInicio && d < dataAbono + diasAbono) || (abonoNoFim && d >= dataAbono);
      if (abono) {
        std::int32_t dd = s.HorasDiurnas, nn = s.HorasNoturnas;
        if (d == fimFerias && fa > 0 && fa < 1) {
          dd = ArredondarMinutos(dd * fa);
          nn = ArredondarMinutos(nn * fa);
        }
        TDadosSituacao* r90 = Reg(c, tntsAbonoFerias, true);
        r90->HorasDiurnas += dd;
        r90->HorasNoturnas += nn;
        FCodigoTipoSit = tntsAbonoFerias;
      } else {
        TDadosSituacao* r2 = Reg(c, tntsFerias, true);
        r2->HorasDiurnas += s.HorasDiurnas;
        r2->HorasNoturnas += s.HorasNoturnas;
        FCodigoTipoSit = tntsFerias;
      }
    }
    if (s.HorasDiurnas != 0 || s.HorasNoturnas != 0 || s.TipoHorario == thFolga || s.TipoHorario == thSabado ||
        desconsiderado) {
      if (FDia <= MaxDiasPeriodo) {
        auto& lista = FDiaPeriodoCalculo[FDia];
        lista.push_back(std::make_unique<TDadosPreCalc>(d, 2, FCodigoTipoSit, s.CodigoEscala, s.CodigoHorario,
                                                        static_cast<std::uint16_t>(lista.size() + 1), s.TipoHorario,
                                                        s.HorasDiurnas, s.HorasNoturnas, false));
      }
      FCargaReal += s.HorasDiurnas + s.HorasNoturnas;
    }
  }
}

void TmoxOPreCalculo::CalcularFerias() {
  TCalculoContainer& c = *FContainerObj;
  if (c.FUtilCalcProfNovo) {
    CalcularFeriasProfessor();
    return;
  }
  const int tipo = c.FCodigoTipoCalc;
  const bool mensalista = c.GetEhMensalista();
  pl::TnClientDataSet* rec = c.curReciboFerias.get();
  const int regra = RegraAbono(c);
  const pl::TDateTime ini = pl::DateOf(FDataInicialCalculo), fim = pl::DateOf(FDataFinalCalculo);
  auto doFuncionario = [&] {
    return !rec->Eof() && Int(rec, rfEmpresa) == c.FCodigoEmpresa && Int(rec, rfFunc) == c.FCodigoFuncContr;
  };

  // 1. Allowance minutes of the receipts.
  if (tipo != 50 && tipo != 52 && Buscar(rec, pl::gkaIG, {c.FCodigoEmpresa, c.FCodigoFuncContr}, 2)) {
    for (; doFuncionario(); rec->Next()) {
      const int tipoRecibo = Int(rec, rfTipoRecibo);
      pl::TDateTime dataAbono = pl::DateOf(Data(rec, rfDataAbono));
      if ((tipoRecibo != 1 && tipoRecibo != 2) || dataAbono == 0) continue;
      const double diasAbono = Real(rec, rfDiasAbono);
      int n = DiasInteiros(diasAbono);
      double f = Fracao(diasAbono);
      // a. The union's rule.
      AjustarAbonoPelaRegra(c, regra, rec, ini, fim, n, f, dataAbono);
      if (n <= 0 || dataAbono == 0) continue;
      // c. Minutes of each abono day by its week's share.
      int j = DiaProporcionalEscala(dataAbono);
      for (int dia = 0; dia < n; ++dia, ++j) {
        if (j < 1 || j > MaxDiasEscala) break;
        const TDadosEscala& s = FEscalaHoras[static_cast<std::size_t>(j)];
        CarregarHorasSemana(s.DataEscala, c.FcurFuncEscala.get(), false);
        const double parte = pl::Dividir(FTotalHorasDiurnasSemana, FTotalHorasSemana);
        std::int32_t dd, nn;
        if (dia == n - 1 && f != 0) {
          dd = ArredondarMinutos(parte * s.CargaDiaria * f);
          nn = Arred(s.CargaDiaria * f) - dd;
        } else {
          dd = ArredondarMinutos(parte * s.CargaDiaria);
          nn = s.CargaDiaria - dd;
        }
        TDadosSituacao* r90 = Reg(c, tntsAbonoFerias, true);
        r90->HorasDiurnas += dd;
        r90->HorasNoturnas += nn;
      }
    }
    if (rec->Eof()) rec->LimparBuffers();
  }

  // 2.
  const int opcao = OpcaoFeriasHorista(c);
  TDadosSituacao* ferias = Reg(c, tntsFerias, false);
  if (ferias == nullptr) ferias = Reg(c, tntsLicencaRemunerada, false);
  if ((mensalista || opcao == 1 || opcao == 3) && ferias == nullptr) return;

  // 5. Working minutes beside the vacation.
  auto trabalho = [&] {
    if (Reg(c, tntsTrabalhando, false) != nullptr) return;
    TDadosSituacao* v = Reg(c, tntsFerias, false);
    if (v == nullptr) v = Reg(c, tntsLicencaRemunerada, false);
    const std::int32_t vd = v ? v->HorasDiurnas : 0, vn = v ? v->HorasNoturnas : 0;
    const double resto = FCargaHoraMensal - vd - vn;
    TDadosSituacao* w = Reg(c, tntsTrabalhando, true);
    w->HorasDiurnas = std::max(0, ArredondarMinutos(pl::Dividir(resto * vd, vd + vn)));
    w->HorasNoturnas = std::max(0, ArredondarMinutos(pl::Dividir(resto * vn, vd + vn)));
    FCargaReal += w->GetTotalHoras();
  };

  // 3. Monthly-paid employees and those calculated by the month.
  if (mensalista || Int(c.FcurFuncionario, "FormaCalculo") == 2) {
    TDadosSituacao* sit = nullptr;
    const int forma = PegarTipoSituacaoFeriasouAfastamento(sit);
    if (forma == 2 || forma == 3) {
      FCargaIdeal = 0;
      // Each day's workload at the day's own schedule index.
      const int dias = static_cast<int>(pl::DateOf(c.FDataFinal) - pl::DateOf(c.FDataInicial)) + 1;
      // The employee's last receipt.
      pl::TDateTime ultimoRecibo = 0;
      if (Buscar(rec, pl::gkaIG, {c.FCodigoEmpresa, c.FCodigoFuncContr}, 2))
        for (; doFuncionario(); rec->Next()) ultimoRecibo = pl::DateOf(Data(rec, rfDataInicialFerias));
      auto mesmoMes = [](pl::TDateTime a, pl::TDateTime b) {
        return pl::MonthOf(a) == pl::MonthOf(b) && pl::YearOf(a) == pl::YearOf(b);
      };
      int primeiro = 1;
      if (mesmoMes(c.FDataAdmFunc, c.FDataInicial) && c.FDataAdmFunc > c.FDataInicial && ultimoRecibo != 0 &&
          mesmoMes(ultimoRecibo, c.FCompet))
        primeiro = static_cast<int>(pl::DateOf(c.FDataAdmFunc) - pl::DateOf(c.FDataInicial)) + 1;
      for (int dia = primeiro; dia <= dias; ++dia) {
        const int idx = DiaProporcionalEscala(pl::DateOf(c.FDataInicial) + dia - 1);
        FCargaIdeal += FEscalaHoras[static_cast<std::size_t>(idx)].CargaDiaria;
      }
    } else if (forma == 1 || forma == 4) {
      trabalho();
    }
    return;
  }
  // 4. Other employees by the union's option.
  if (opcao == 1 || opcao == 3) {
    if (FEscalaMensalHor == 3) trabalho();
    return;
  }
  if (opcao != 2) return;

  // 4. Averages of the hour events of the acquisition period.
  const bool calculoFerias = EhCalculoFerias(tipo);
  TDadosSituacao* r2 = Reg(c, tntsFerias, true);
  const TDadosSituacao antes = *r2;
  r2->TemLctoDiur = true;
  r2->TemLctoNot = true;
  r2->HorasDiurnas = 0;
  r2->HorasNoturnas = 0;
  if (TDadosSituacao* r90 = Reg(c, tntsAbonoFerias, false)) r90->HorasDiurnas = r90->HorasNoturnas = 0;
  const bool tinhaTrabalho = Reg(c, tntsTrabalhando, false) != nullptr;
  std::int32_t diurnas = 0, noturnas = 0;
  std::vector<long> competencias;
  pl::TDateTime perAquisAnterior = -1;
  auto reciboDeFerias = [&] {
    const int t = Int(rec, rfTipoRecibo);
    return t == 1 || t == 2;
  };
  auto receber = [&] {
    // c. The averages of the receipt's acquisition period, once per period.
    const pl::TDateTime perAquis = pl::DateOf(Data(rec, rfDataInicial));
    if (perAquis != perAquisAnterior) {
      perAquisAnterior = perAquis;
      diurnas = noturnas = 0;
      competencias.clear();
      pl::TDateTime primeira = pl::DateOf(pl::StartOfTheMonth(perAquis));
      if (perAquis == primeira) primeira = pl::IncMonth(primeira, 1);
      const pl::TDateTime inicioFerias = pl::DateOf(Data(rec, rfDataInicialFerias));
      pl::TDateTime ultima = pl::DateOf(pl::StartOfTheMonth(Data(rec, rfDataFinalPerAquis)));
      if (!(ultima < pl::DateOf(pl::StartOfTheMonth(inicioFerias)))) ultima = pl::IncMonth(ultima, -1);
      for (const char* prefixo : kPrefixosMediaFerias)
        TotalMediaFerias(prefixo, primeira, ultima, diurnas, noturnas, competencias);
    }
    // d. Vacation days inside the window; the vacation follows an abono
    // taken at its start.
    const double diasFerias = Real(rec, rfDiasFerias);
    pl::TDateTime inicio = pl::DateOf(Data(rec, rfDataInicialFerias));
    pl::TDateTime dataAbono = pl::DateOf(Data(rec, rfDataAbono));
    const double diasAbono = Real(rec, rfDiasAbono);
    int n = DiasInteiros(diasAbono);
    double f = Fracao(diasAbono);
    AjustarAbonoPelaRegra(c, regra, rec, ini, fim, n, f, dataAbono);
    if (dataAbono != 0 && dataAbono == inicio) inicio = dataAbono + n;
    const pl::TDateTime termino = inicio + diasFerias - 1;
    long m = 0;
    if (inicio != 0) m = std::max(0L, static_cast<long>(std::min(termino, fim) - std::max(inicio, ini)) + 1);
    // e.
    const double meses = static_cast<double>(competencias.size());
    auto media = [&](std::int32_t total, double dias) { return ArredondarMinutos(pl::Dividir(dias * total / 30, meses)); };
    r2->HorasDiurnas += media(diurnas, static_cast<double>(m));
    r2->HorasNoturnas += media(noturnas, static_cast<double>(m));
    if (n > 0) {
      TDadosSituacao* r90 = Reg(c, tntsAbonoFerias, true);
      r90->HorasDiurnas += media(diurnas, n);
      r90->HorasNoturnas += media(noturnas, n);
    }
  };
  if (calculoFerias) {
    // f. The receipt in hand.
    if (Aberto(rec) && !rec->IsEmpty() && !rec->Eof()) receber();
  } else if (Buscar(rec, pl::gkaIG, {c.FCodigoEmpresa, c.FCodigoFuncContr}, 2)) {
    for (; doFuncionario() && reciboDeFerias(); rec->Next()) receber();
    if (rec->Eof()) rec->LimparBuffers();
  }
  // g.
  FCargaReal += r2->GetTotalHoras() - antes.GetTotalHoras();
  if (!tinhaTrabalho) {
    const double total = r2->GetTotalHoras();
    const double resto = FCargaHoraMensal - total;
    TDadosSituacao* w = Reg(c, tntsTrabalhando, true);
    w->HorasDiurnas = ArredondarMinutos(pl::Dividir(resto * r2->HorasDiurnas, total));
    w->HorasNoturnas = ArredondarMinutos(pl::Dividir(resto * r2->HorasNoturnas, total));
    FCargaReal += w->GetTotalHoras();
  }
}

void TmoxOPreCalculo::TotalMediaFerias(const std::string& prefixo, pl::TDateTime primeira, pl::TDateTime ultima,
                                       std::int32_t& diurnas, std::int32_t& noturnas,
                                       std::vector<long>& competencias) {
  pl::TnClientDataSet* ev = FContainerObj->FcurCalculoEvento.get();
  if (!Aberto(ev) || ev->IsEmpty()) return;
  const bool diurno = prefixo.size() >= 8 && prefixo.compare(6, 2, "01") == 0;
  primeira = pl::DateOf(primeira);
  ultima = pl::DateOf(ultima);
  if (!Buscar(ev, pl::gkaMAIG, {pl::Variant(prefixo)}, 4)) return;
  for (; !ev->Eof() && pl::Trim(Texto(ev, "CodigoEstrut")).compare(0, prefixo.size(), prefixo) == 0; ev->Next()) {
    const pl::TDateTime compet = pl::DateOf(Data(ev, "Compet"));
    if (compet < primeira || compet > ultima) continue;
    const long dia = static_cast<long>(compet);
    if (std::find(competencias.begin(), competencias.end(), dia) == competencias.end()) competencias.push_back(dia);
    std::int32_t referencia = ev->FieldByName("ReferEvento")->AsInteger();
    const int tipoCalc = Int(ev, "CodigoTipoCalc");
    if (tipoCalc == tncfFolhaCompl || tipoCalc == tncfAbonoSal) {
      // Only the difference to the period it supplements.
      const pl::TBookmark marca = ev->GetBookmark();
      const std::vector<pl::Variant> chave{ev->FieldByName("CodigoEstrut")->AsVariant(), Int(ev, "CodigoEvento"),
                                           pl::Variant::FromDate(compet), Int(ev, "CodigoPerCalcCompl")};
      if (ev->GotoKeyAproximado(pl::gkaIG, chave)) referencia -= ev->FieldByName("ReferEvento")->AsInteger();
      ev->GotoBookmark(marca);
    }
    (diurno ? diurnas : noturnas) += referencia;
  }
  if (ev->Eof()) ev->LimparBuffers();
}
