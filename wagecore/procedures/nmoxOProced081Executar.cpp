// Procedure 081: the tax of one IRRF-related event. The base is everything
// paid in the month of the payment date less the deductions; the tax of the
// table band less the tax already withheld, with the minimum and the
// negative tax carried to the event that gives it back.
#include <algorithm>
#include <cmath>

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/procedures/nmoxIRRFSimplificado.h"
#include "wagecore/procedures/nmoxOProced081.h"
#include "wagecore/procedures/nmoxOProced081Apoio.h"
#include "wagecore/procedures/nmoxReducaoIRRF.h"

using namespace proced081;

namespace {
// IRRF table columns.
enum : int {
  tiTipoAliquota = 0,
  tiLimiteDe = 1,
  tiLimiteAte = 2,
  tiDeducaoDepend = 3,
  tiValorMinRecol = 4,
  tiValorMinRecol13 = 5,
  tiAliquota = 6,
  tiDeduzir = 7,
  tiDeducaoSimplificada = 21,
};
constexpr int kFuCategeSocial = 46;
constexpr int kTcTipoContr = 1;
// Vacation-receipt events.
constexpr int kFeValorEvento = 11;
constexpr int kFeReferEvento = 10;

bool Comeca(const std::string& s, const char* p) { return s.rfind(p, 0) == 0; }

// Structures of the legal deductions of the IRRF base: INSS withheld
// (98.02), alimony (97.02) and private pension (97.10).
bool EhDeducaoLegalIRRF(const std::string& estrutura) {
  return Comeca(estrutura, "98.02.") || Comeca(estrutura, "97.02.") || Comeca(estrutura, "97.10.");
}

// The slot of 13997 a vacation IRRF incidence of the event feeds, as the
// accumulation of the bases chooses it.
TTipoAcumulador SlotFeriasDoEvento(const TCalculoContainer& c, const std::string& estrutura) {
  if (estrutura == "03.01.51.02" || estrutura == "03.02.51.02") return taDifBase;
  if (estrutura.substr(0, 2) == "05" || estrutura == "97.02.05" ||
      (estrutura == "03.01.51.05" && (c.FCodigoTipoCalc == tncfRescisao || c.FCodigoTipoCalc == tncfRescisaoCompl)))
    return taDifReferencia;
  return taValor;
}

TDadosEvento* Entrada(TCalculoContainer& c, int codigo) {
  TDadosEvento* e = nullptr;
  c.EncontrarEvento(codigo, e, true);
  return e;
}
// An accumulator entry the framework has not created counts as zero.
TDadosEvento* Acumulador(TCalculoContainer& c, int codigo) {
  static TDadosEvento zero;
  zero = TDadosEvento();
  TDadosEvento* e = nullptr;
  return c.GetEvento(codigo, e) ? e : &zero;
}

// The least tax withheld (the table's minimum, positioned on its band).
// Lei 9.430/1996 art. 67 dispenses only the tax of income that enters the
// annual return; the 13th salary and profit sharing are taxed exclusively at
// source, so their tax is withheld whatever its amount (the table's 13th
// minimum is not applied).
double MinimoDeRetencao(TCalculoContainer& c, const std::string& estrutura) {
  if (estrutura == "98.03.03" || estrutura == "98.03.08") return 0;
  return Num(c.curTabelaIRRF, tiValorMinRecol);
}

// Positions the table on the first band of the kind.
bool PrimeiraFaixa(pl::TnClientDataSet& t, int tipo) {
  t.CancelRange();
  t.SetRange({pl::Variant(tipo)}, {pl::Variant(tipo)});
  return t.GotoKeyAproximado(pl::gkaMAIG, {pl::Variant(tipo), pl::Variant(0.0)});
}
}  // namespace

bool TmoxOProced081::EhCalculoDezembroNormal() {
  TCalculoContainer& c = *Container;
  return pl::MonthOf(c.FCompet) == 12 && c.FCodigoTipoCalc == tncfNormal;
}

bool TmoxOProced081::EncontrarFaixaTabelaIRRF() {
  auto& t = Container->curTabelaIRRF;
  if (!Aberto(t)) return false;
  return PrimeiraFaixa(*t, GetEstruturaEvento() == "98.03.08" ? 2 : 1);
}

void TmoxOProced081::DescontarINSSRescisaoDoResultadoBase() {
  TCalculoContainer& c = *Container;
  if (c.FCodigoTipoCalc != tncfRescisaoCompl) return;
  double x = 0;
  // The monthly base of a complement nets the INSS of the dismissal's
  // competence recalculated whole, and the termination's own base (its INSS
  // netted) is taken off when paid in another month: its INSS is deducted
  // once, in the month it was withheld (Lei 9.250/1995 art. 4 V).
  if (GetEstruturaEvento().rfind("98.03.01", 0) != 0 &&
      !(DataPgtoRescNaCompetDaResc() && DataPgtoRescComplNaCompetDaResc()))
    x = PegarINSSRescisao();
  x += PegarPensaoJud13Salario();
  SetResultadoBase(GetResultadoBase() - x);
  if (c.FUtilMemCalc) MemLinha("INSS Rescisão", x, 2);
}

void TmoxOProced081::TakeOver(int ACodigoAcum, int ATipo) {
  if (!Container->FUtilMemCalc) return;
  pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
  const int id = m.GetIDByCodigoPeloTipoValor(ACodigoAcum, ATipo);
  if (id <= 0) return;
  m.TransferirDados(id, m.IdBase);
  m.ExcluirMemCalculo(id);
}

bool TmoxOProced081::ExecutarInterno(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  FCodigoEventoAtual = ACodigoEvento;
  // The base of an earlier vacation sequence belongs to one employee.
  if (c.FCodigoEmpresa != FEmpresaEmpregado || c.FCodigoFuncContr != FContratoEmpregado) {
    FBaseSeqAntFerias = 0;
    FEmpresaEmpregado = c.FCodigoEmpresa;
    FContratoEmpregado = c.FCodigoFuncContr;
  }
  ZerarAcumulados();
  TTrabalhoIRRF T;
  SetaEstruturaOutro();
  FDataPgtoOriginal = PegarDataPgtoOriginal();
  FCompetPgtoOriginal = Mes(FDataPgtoOriginal);
  const std::string estrut = GetEstruturaEvento();

  if (!Comeca(estrut, "98.03")) {
    if (estrut == "96.01.03" || estrut == "96.01.04" || estrut == "96.01.05") {
      const int codigo = estrut == "96.01.03" ? 13991 : estrut == "96.01.04" ? 13992 : 13993;
      SetResultadoValor(Entrada(c, codigo)->Valor);
    } else if (Comeca(estrut, "98.06")) {
      EncontrarFaixaTabelaIRRF();
      const int n = EncontrarQuantidadeDependentes(false);
      auto simpl = TmoxIRRFSimplificado::New();
      const double s =
          simpl->AddContainer(&c).CarregarParametros(estrut, n).BuscarValorIRRFDescontoSimplificado();
      const int t = c.FCodigoTipoCalc;
      const bool aplica =
          estrut == "98.06.01" ||
          (estrut == "98.06.02" && (t == 7 || t == 21 || t == 22 || t == 23 || t == 40 || t == 41 ||
                                    t == 42 || t == 60 || t == 61 || EhCalculoDezembroNormal())) ||
          (estrut == "98.06.03" && (t == 50 || t == 52));
      TDadosEvento* e = nullptr;
      if (s > 0 && aplica && c.EncontrarEvento(ACodigoEvento, e, true)) {
        e->Gravar = true;
        e->Base = Num(c.curTabelaIRRF, tiDeducaoSimplificada);
        e->Valor = s;
        SetResultadoBase(e->Base);
        SetResultadoValor(e->Valor);
      }
    } else if (Comeca(estrut, "98.07")) {
      TDadosEvento* e = nullptr;
      if (c.EncontrarEvento(ACodigoEvento, e, true)) {
        SetResultadoBase(e->Base);
        SetResultadoValor(e->Valor);
        e->Gravar = true;
      }
    }
  } else {
    // Minimum of the table.
    if (EncontrarFaixaTabelaIRRF()) T.M = MinimoDeRetencao(c, estrut);
    auto simpl = TmoxIRRFSimplificado::New();
    const double s =
        simpl->AddContainer(&c).CarregarParametros(estrut, 0).VerificaRegraIRRFDescontoSimplificado();
    int n = 0;
    if (c.FCodigoTipoCalc == tncfRescisaoCompl) SomarBasesNegativasRescisao();
    if (estrut == "98.03.08") {
      SomarPLRDoAno();
      if (c.FCodigoTipoCalc == tncfRescisaoCompl) SomarPLRRescisoes();
    } else {
      TDadosEvento* dep = nullptr;
      if (!c.EncontrarEvento(13994, dep, true)) EncontrarQuantidadeDependentes(true);
      n = static_cast<int>(std::lround(dep->Valor));
      const int t = c.FCodigoTipoCalc;
      if (t == tncfFerias || t == tncfFeriasColet) {
        SomarRecibosFeriasDoMes(T);
        SomarFeriasParceladas(ACodigoEvento, T);
        SomarDiferencasFerias(T);
      } else if (c.FTemFerias && estrut == "98.03.04") {
        SomarFeriasNoMes();
      } else if (estrut == "98.03.05") {
        SomarFeriasRescisao(T);
      }
      if (estrut != "98.03.04") {
        AcumularBasesMensais(ACodigoEvento);
        AcumularBasesResilicao(ACodigoEvento);
      }
      if (estrut == "98.03.01") SomarAdiantamentos(T);
      if (estrut != "98.03.04") AcumularValoresOutrosContratosMultiploVinculo();
      AcumularBasesRescisaoComplementar();
    }
    bool tabela = true;
    ComporBase(ACodigoEvento, T, s, tabela);
    // Final deductions.
    double base =
        GetResultadoBase() - FBaseOriginalForaMes - FVlrINSSNormalPagoPeridoCalculo - FBaseSeqAntFerias;
    if (estrut != "98.03.01") base -= s;
    SetResultadoBase(pl::RoundValor(base, 2));
    if (tabela) CalcularPelaTabela(n, s);
    // Negative tax and minimum.
    double valor = GetResultadoValor();
    if (valor < 0) {
      const int codigo = estrut == "98.03.01"   ? 13991
                         : estrut == "98.03.02" ? 13992
                         : estrut == "98.03.03" ? 13993
                                                : 0;
      if (codigo != 0) {
        TDadosEvento* e = Entrada(c, codigo);
        e->Valor = std::fabs(valor);
        e->Gravar = false;
        e->Acumular = false;
      }
      SetResultadoValor(0);
    } else {
      // Lei 9.430/1996 art. 67: a tax equal to or below the minimum is not withheld.
      if (pl::RoundValor(valor, 2) <= MinimoDeRetencao(c, estrut) && !T.W) SetResultadoValor(0);
      if (estrut == "98.03.01" && c.FCodigoTipoCalc == tncfAdiantSal && c.FPgtoFolhaMensalAdto)
        SetResultadoValor(0);
      if (estrut == "98.03.02") Entrada(c, 13972)->Valor = GetResultadoValor();
    }
    // The simplified deduction shown back on the base.
    if (s > 0) {
      SetResultadoBase(GetResultadoBase() + s);
      if (c.FUtilMemCalc) MemLinha("Dedução Simplificada ", s, 2);
    }
    GravarDependente();
  }

  // End of every call.
  if (estrut == "98.03.04" && GetResultadoValor() == 0) {
    SetResultadoBase(0);
    SetResultadoReferencia(0);
  }
  if (GetResultadoValor() > 0) AtualizarEventoIRRF(ACodigoEvento);
  IntegraValorAcrescentar(ACodigoEvento);
  if (!c.FUtilCalcProfNovo) {
    CalcularPropFerias(ACodigoEvento);
  } else {
    DistribuirEventoTipoAula(ACodigoEvento, {13997});
    CalcularPropFeriasTipoAula(ACodigoEvento);
  }
  return true;
}

void TmoxOProced081::ComporBase(int ACodigoEvento, TTrabalhoIRRF& T, double S, bool& ATabela) {
  TCalculoContainer& c = *Container;
  const std::string estrut = GetEstruturaEvento();
  const bool mem = c.FUtilMemCalc;
  const int tipo = c.FCodigoTipoCalc;
  const bool intermitente =
      Int(c.FcurFuncionario, kFuCategeSocial) == 111 && tipo != 40 && tipo != 41 && tipo != 42;
  auto linha = [&](const char* texto, double v, int op) {
    if (mem && v != 0) MemLinha(texto, v, op);
  };
  double k = 0;
  bool registro5032 = false;
  if (estrut == "98.03.01") {
    const double i = PegarBaseIntermitente();
    // A complement's base nets the INSS of the dismissal's competence
    // recalculated whole, and the earlier complements' bases (their INSS
    // netted) are taken off when paid in another month: their INSS is not
    // taken off again, and has no line of its own.
    const double l = FBaseOriginalNoMesRescisaoCompl > 0 ? FBaseOriginalNoMesRescisaoCompl
                                                         : PegarBaseIRRFDataPgtoDentroCompet();
    TDadosEvento* e = nullptr;
    const bool temE = c.GetEvento(13997, e);
    double eBase = temE ? e->Base : 0;
    eBase += i;
    SetResultadoValor(GetResultadoValor() + PegarValorIntermitente());
    if (intermitente) {
      eBase = i;
      SetResultadoValor(0);
    }
    if (temE) e->Base = eBase;
    if (FBaseOutrosNoMesAposMensal > 0)
      FBaseOutrosNoMesAposMensal = FBaseOutrosNoMesAposMensal - T.V - FBaseOutro;
    DescontarINSSRescisaoDoResultadoBase();
    FValorINSSPagoComplDissidio = BuscarValorINSSDescontadoNaComplDissidio();
    double base = 0;
    if (tipo == 5 || tipo == tncfFolhaCompl || tipo == 15) {
      FBaseOriginalNoMes -= FBaseOutrosNoMesAntesMensal;
      k = eBase - FBaseOriginalNoMes - FBaseOriginalForaMes - FBaseComplAntMesmaCompet + FBaseAdtoNoMes;
      base = eBase + FBaseOutrosNoMesAntesMensal + FBaseOutrosNoMesAposMensal + l + T.A + T.V + FBaseOutro +
             FBaseOutroContr + FBaseAdtoNoMes - FBaseComplAntMesmaCompet + FValorINSSPagoComplDissidio - S;
      linha("Adiantamento no Mês", FBaseAdtoNoMes, 1);
      linha("Complementares Anteriores Mesma Compet", FBaseComplAntMesmaCompet, 2);
      linha("Outras Bases", FBaseOutrosNoMesAntesMensal + FBaseOutrosNoMesAposMensal, 1);
      linha("Base Vale Ant", T.A, 2);
      linha("Base Vale", T.V, 1);
    } else {
      k = eBase;
      base = GetResultadoBase() + eBase + FBaseOutrosNoMesAntesMensal - T.A + T.V + FBaseOutro +
             FBaseOutroContr + FBaseAdtoNoMes - S;
      linha("Adiantamento no Mês", FBaseAdtoNoMes, 1);
      linha("Outras Bases", FBaseOutrosNoMesAntesMensal, 1);
      linha("Base Vale Ant", T.A, 2);
      linha("Base Vale", T.V, 1);
    }
    SetResultadoBase(base);
    TakeOver(13997, 1);
    TDadosEvento* f = nullptr;
    if (tipo == tncfFolhaCompl && c.FCodigoSindDissidioEmp > 0) {
      eBase += i;
      if (temE) e->Base = eBase;
      f = Entrada(c, 5031);
      if (eBase > 0) f->Valor = eBase + FValorINSSPagoComplDissidio;
    } else {
      f = Entrada(c, 5031);
      if (base + FValorINSSPagoComplDissidio < 0) f->Base = -base;
      if (k > 0) f->Valor = k + FValorINSSPagoComplDissidio;
    }
    f->Gravar = f->Valor > 0 || f->Base > 0;
    TDadosEvento* vale = Entrada(c, 5034);
    vale->Valor = T.V;
    vale->Gravar = T.V > 0;
    TDadosEvento* acum = Entrada(c, 13997);
    acum->Base = base;
    acum->Gravar = base > 0;
    acum->Acumular = true;
  } else if (estrut == "98.03.03") {
    double i = PegarBaseIntermitenteAcum();
    SetResultadoValor(GetResultadoValor() + PegarValorIntermitenteAcum());
    TDadosEvento* e = nullptr;
    const bool temE = c.GetEvento(13997, e);
    double eRef = (temE ? e->Referencia : 0) + Acumulador(c, 13963)->Base;
    if (mem) MemLinha("INSS Outras Complementares ", Acumulador(c, 13963)->Base, 2);
    if (intermitente) {
      eRef = i;
      i = 0;
      SetResultadoValor(PegarValorIntermitenteAcum());
    }
    if (temE) e->Referencia = eRef;
    SetResultadoBase(GetResultadoBase() + FBaseOutro + eRef + FBaseOutrosNoMesAntesMensal + FBaseOutroContr +
                     i);
    AcumulaBaseRescisaoComplementarNaComplementar();
    const double p = temE ? e->Referencia : eRef;
    DescontarINSSRescisaoDoResultadoBase();
    if (p == 0) {
      SetResultadoBase(0);
      SetResultadoValor(0);
    }
    TakeOver(13997, 2);
    if (mem) MemLinha("Referencia IRRF", p, 1);
    TDadosEvento* f = Entrada(c, 5033);
    if (GetResultadoBase() < 0) f->Base = -GetResultadoBase();
    if (p > 0) f->Valor = p;
    f->Gravar = f->Valor > 0 || f->Base > 0;
  } else if (estrut == "98.03.06") {
    const double v = Acumulador(c, 13997)->DiferencaValor;
    SetResultadoBase(GetResultadoBase() + FBaseOutro + v + FBaseOutrosNoMesAntesMensal + FBaseOutroContr);
    TakeOver(13997, 6);
    if (mem) MemLinha("Diferença Valor IRRF", v, 1);
    TDadosEvento* f = Entrada(c, 5035);
    f->Valor = v;
    f->Gravar = v > 0;
  } else if (estrut == "98.03.08") {
    const double b = Acumulador(c, 14001)->Base;
    SetResultadoBase(GetResultadoBase() - T.A + T.V + FBaseOutro + b + FBaseOutrosNoMesAntesMensal +
                     FBaseOutroContr);
    if (mem) MemLinha("Base IRRF PLR", b, 1);
    TakeOver(14001, 1);
    TDadosEvento* f = Entrada(c, 5058);
    f->Valor = b;
    f->Gravar = b > 0;
  } else if (estrut == "98.03.04" && c.FTemFerias) {
    k = Acumulador(c, 13997)->DiferencaBase;
    SetResultadoBase(GetResultadoBase() + FBaseOutro + k);
    TakeOver(13997, 4);
    if (mem) MemLinha("Diferença Base IRRF", k, 1);
    registro5032 = true;
  } else if (estrut == "98.03.05") {
    const TDadosEvento* e = Acumulador(c, 13997);
    const double dr = e->DiferencaReferencia;
    k = e->DiferencaBase;
    SetResultadoBase(GetResultadoBase() + FBaseOutro + dr + k);
    DescontarINSSRescisaoDoResultadoBase();
    TakeOver(13997, 2);
    if (mem) {
      MemLinha("Diferença Referencia IRRF", dr, 1);
      MemLinha("Diferença Base IRRF", k, 1);
    }
    registro5032 = true;
  } else if (estrut == "98.03.02") {
    if (tipo == tncfFerias || tipo == tncfFeriasColet) {
      CarregarAdtoFerias();
      BuscarBaseIRRFSeqAntCalcFerias();
    }
    const double ev = Acumulador(c, 13997)->Valor;
    if (!c.FTemFerias) {
      if (c.FDataPgto == 0 && c.FSeqReciboFerias == 1)
        SetResultadoBase(0);
      else
        SetResultadoBase(GetResultadoBase() + FBaseOutro + ev);
      k = ev;
      TakeOver(13997, 3);
      if (mem) MemLinha("Valor (Base IRRF)", ev, 1);
      if (tipo == tncfFeriasColet) {
        SetResultadoBase(GetResultadoBase() + c.FBaseIRRFColet);
        k += c.FBaseIRRFColet;
        if (mem) MemLinha("Base IRRF Colet", c.FBaseIRRFColet, 1);
      }
      registro5032 = true;
    } else {
      ATabela = false;
      auto& fe = c.FcurFeriasEvento;
      for (const auto& r : c.FDadosFeriasRecibo) {
        if (!Aberto(fe) || fe->IsEmpty()) break;
        if (!container_busca::Localizar(
                *fe, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr), pl::Variant(estrut),
                      pl::Variant(ACodigoEvento), pl::Variant::FromDate(r->DataInicialFerias),
                      pl::Variant(c.FSeqReciboFerias)}))
          continue;
        SetResultadoValor(GetResultadoValor() +
                          pl::Dividir(Num(fe, kFeValorEvento), r->DiasFerias + r->DiasAbono) *
                              (r->DiasMesFerias + r->DiasMesAbono));
        SetResultadoReferencia(Num(fe, kFeReferEvento));
      }
      SetResultadoBase(ev);
      TakeOver(13997, 3);
      if (mem) MemLinha("Valor (Base IRRF)", ev, 1);
    }
  }
  if (registro5032) {
    TDadosEvento* f = Entrada(c, 5032);
    if (GetResultadoBase() < 0) f->Base = -GetResultadoBase();
    if (k > 0) f->Valor = k;
    f->Gravar = f->Valor > 0 || f->Base > 0;
  }
}

// The legal deductions (Lei 9.250/1995 art. 4: INSS, alimony, private
// pension) the calculation took out of the IRRF base of the structure, so
// that base + deductions gives the taxable income of the month. Events of
// negative incidence that lower the income itself (absences, lateness, a
// lost weekly rest) stay out: the income is already net of them.
double TmoxOProced081::DeducoesDaBaseIRRF(const std::string& AEstrutura) {
  TCalculoContainer& c = *Container;
  double total = 0;
  for (const auto& e : c.FEventoCalculado) {
    if (!e || e->CodigoEvento >= 13000 || e->Valor == 0) continue;
    if (!EhDeducaoLegalIRRF(e->CodigoEstrut)) continue;
    TCalculoIncidencia k = ticMensal;
    if (AEstrutura == "98.03.01") {
      k = ticMensal;
    } else if (AEstrutura == "98.03.03") {
      k = tic13;
    } else {
      const TTipoAcumulador slot = SlotFeriasDoEvento(c, e->CodigoEstrut);
      const bool doSlot = AEstrutura == "98.03.02"   ? slot == taValor
                          : AEstrutura == "98.03.04" ? slot == taDifBase
                                                     : slot == taDifBase || slot == taDifReferencia;
      if (!doSlot) continue;
      k = ticFerias;
    }
    const std::int8_t op = c.PegarOperacaoIncidencia(e->CodigoEvento, tiIRRF, k, false);
    if (op < 0) total += e->Valor * -op;
  }
  return total;
}

// The legal deductions of the month as the simplified discount counts them
// for the structure (INSS of the month's payments and of the other
// employments, private pension, alimony).
double TmoxOProced081::DeducoesDoMes(const std::string& AEstrutura, int N) {
  const char* simplificado = AEstrutura == "98.03.01"   ? "98.06.01"
                             : AEstrutura == "98.03.03" ? "98.06.02"
                                                        : "98.06.03";
  TmoxIRRFSimplificado s;
  s.AddContainer(Container).CarregarParametros(simplificado, N);
  return s.SomaValorINSS() + s.PegarValorPrevidenciaPrivada() + s.SomaValorPensao() +
         s.SomaValorPensaoPagamentoDentroDoMesAdiantamento();
}

// The reduction of the monthly tax in force at the payment date for the
// taxable income of the event; 0 for the structures taxed apart from the
// monthly table (profit sharing and distribution) and without a row in force.
// AY is the base the table taxed, ADependentes what the dependants took out
// of it, AS the simplified deduction taken out before.
double TmoxOProced081::ReducaoDoImposto(double ATributo, double AY, double ADependentes, double AS, int N) {
  TCalculoContainer& c = *Container;
  const std::string estrut = GetEstruturaEvento();
  if (estrut != "98.03.01" && estrut != "98.03.02" && estrut != "98.03.03" && estrut != "98.03.04" &&
      estrut != "98.03.05")
    return 0;
  const pl::TDateTime pgto = pl::DateOf(c.FDataPgto);
  if (!FReducaoCarregada || pgto != FDataReducao) {
    FReducao = BuscarReducaoIRRF(pgto);
    FDataReducao = pgto;
    FReducaoCarregada = true;
  }
  if (!FReducao) return 0;
  // The taxable income before any deduction: with the simplified discount
  // the table taxed it less the whole discount; with the legal deductions,
  // less the dependants and what the month's payments took out of the base.
  double rendimentos = 0;
  if (AS > 0)
    rendimentos = AY + Num(c.curTabelaIRRF, tiDeducaoSimplificada);
  else
    rendimentos = AY + ADependentes + std::max(DeducoesDaBaseIRRF(estrut), DeducoesDoMes(estrut, N));
  rendimentos = pl::RoundValor(rendimentos, 2);
  const double reducao = CalcularReducaoIRRF(*FReducao, rendimentos, ATributo);
  if (c.FUtilMemCalc && reducao > 0) {
    MemLinha("Rendimentos Tributáveis (Redução IRRF)", rendimentos, 1);
    MemLinha("Redução IRRF", reducao, 2);
  }
  return reducao;
}

void TmoxOProced081::CalcularPelaTabela(int N, double AS) {
  TCalculoContainer& c = *Container;
  auto& t = c.curTabelaIRRF;
  if (!Aberto(t)) return;
  const std::string estrut = GetEstruturaEvento();
  const pl::TDateTime pgto = pl::DateOf(c.FDataPgto);
  const double r = pgto >= pl::EncodeDate(2004, 8, 1) && pgto <= pl::EncodeDate(2004, 12, 31) &&
                           Texto(c.FcurTipoContrato, kTcTipoContr) != "09"
                       ? 100.0
                       : 0.0;
  const int tipo = estrut == "98.03.08" ? 2 : 1;
  const int n = estrut == "98.03.08" ? 0 : N;
  if (!PrimeiraFaixa(*t, tipo)) return;
  const double d0 = tipo == 2 ? 0.0 : Num(t, tiDeducaoDepend);
  const double base = GetResultadoBase();
  // The band is searched with the base it taxes, rounded as it is taxed.
  double q = pl::RoundValor(base + FBaseAdtoFerias - n * d0 - r, 2);
  if (q < 0) q = 0;
  if (!t->GotoKeyAproximado(pl::gkaMEIG, {pl::Variant(tipo), pl::Variant(q)})) return;
  // A base above the found band's limit (a last band with a limit, or a gap
  // between bands) is taxed at the found band's own rate and deduction.
  const double aliquota = Num(t, tiAliquota);
  SetResultadoReferencia(aliquota);
  if (c.FUtilMemCalc) {
    SetFormulaRefer("Campo Tabela IRRF (Alíquota)");
    SetCalculoRefer(pl::FloatToStr(aliquota));
  }
  const double deducao = Num(t, tiDeducaoDepend);
  const double deduzir = Num(t, tiDeduzir);
  const double y = base + FBaseAdtoFerias - deducao * n - r;
  const double p0 = GetResultadoValor();
  const double ref = GetResultadoReferencia();
  // The reduction is of the month's tax by the table, before what earlier
  // payments of the month withheld (already reduced) comes off.
  const double reducao = ReducaoDoImposto((ref / 100) * y - deduzir, y, deducao * n, AS, n);
  if (estrut == "98.03.02" && c.FCodigoTipoCalc == tncfFeriasColet) {
    SetResultadoValor(ref * y / 100 - p0 - FValorAdtoFerias - c.FValorIRRFColet - deduzir - reducao);
  } else if (estrut == "98.03.01" && c.FCodigoTipoCalc == tncfFolhaCompl) {
    SetResultadoValor(ref * (y / 100) - p0 - FValorAdtoFerias - c.FValorIRRFColet - deduzir -
                      FValorOriginalNoMesRescisaoCompl - reducao);
  } else {
    if (c.FUtilMemCalc) {
      SetFormulaValor(
          "(Referência * (Bs Calc + Bs Calc Adiant Férias - (Deduçao Dependentes) - Valor Redução) / 100 - "
          "Valor "
          "Anterior - Vlr Adiant Férias - Campo Tabela IRRF (Deduzir))");
      SetCalculoValor("(" + pl::FloatToStr(ref) + " * (" + pl::FloatToStr(base) + " + " +
                      pl::FloatToStr(FBaseAdtoFerias) + " - (" + pl::FloatToStr(deducao * n) + ") - " +
                      pl::FloatToStr(r) + ") / 100 - " + pl::FloatToStr(p0) + " - " +
                      pl::FloatToStr(FValorAdtoFerias) + " - " + Texto(t, tiDeduzir) + ")");
    }
    SetResultadoValor((ref / 100) * y - p0 - FValorAdtoFerias - deduzir - reducao);
  }
}
