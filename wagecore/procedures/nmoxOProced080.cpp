// Procedure 080: the flow of one INSS event.
#include "wagecore/procedures/nmoxOProced080.h"

#include <cmath>
#include <string>

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/data/ClientDataSet.h"
#include "platform/ui/Aviso.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerBusca.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/procedures/CamposCursor.h"
#include "wagebase/shared-rules/nSingletonCursorCfgEmpresaMox.h"

using namespace container_linhas;
using namespace campos_cursor;

namespace {
constexpr int kRescData = 8;           // termination: its date
constexpr int kRescTipoCodigo = 41;    // termination: its type code
constexpr int kFuncCategESocial = 46;  // employee: eSocial category
constexpr int kFuncCpf = 47;           // employee: CPF
constexpr int kEventoINSS13 = 10;      // event table: 13th-salary INSS incidence
constexpr double kValorTeto = 9999999999.99;

// Fixed accumulator events.
constexpr int kBase13 = 13954, kBaseFerias = 13955, kBaseMensal = 14000;
constexpr int kRescAnt13 = 13963, kRescAnt = 13965, kRetido = 13972, kFerias = 13977;
constexpr int kDevolver = 13981, kDevolver13 = 13982, kDevolverDifFerias = 14003;

bool Um(int v, std::initializer_list<int> l) {
  for (int x : l)
    if (v == x) return true;
  return false;
}
std::string Num(double v) { return pl::FloatToStr(v); }
}  // namespace

bool TmoxOProced080::EhCompetencia(pl::TDateTime data) const {
  return data != 0 && pl::StartOfTheMonth(data) == FCompet;
}

bool TmoxOProced080::TemMultiploVinculo() {
  TCalculoContainer& c = *Container;
  return container_busca::Localizar(c.FcurMultVinculoFunc, {pl::Variant(c.FCodigoEmpresa),
                                                            pl::Variant(Texto(c.FcurFuncionario, kFuncCpf)),
                                                            pl::Variant(c.FCodigoFuncContr)});
}

void TmoxOProced080::SetarEstruturasOutros() {
  const std::string e = GetEstruturaEvento().substr(0, 8);
  if (e == "98.02.01")
    FEstrutOutro = "99.02.01.03.002";
  else if (e == "98.02.04")
    FEstrutOutro = "99.02.01.03.005";
  else if (e == "98.02.03")
    FEstrutOutro = "99.02.01.03.004";
  else if (e == "98.02.07")
    FEstrutOutro = "99.02.01.01.011";
}

namespace {

// The flow of one execution; the steps share the procedure's fields.
class TFluxo080 {
 public:
  TFluxo080(TmoxOProced080& p, int evento)
      : p_(p), c_(*p.Container), E(evento), estrut_(p.GetEstruturaEvento()), e8_(estrut_.substr(0, 8)),
        tipo_(c_.FCodigoTipoCalc), mem_(c_.FUtilMemCalc) {}

  void Executar() {
    Inicio();
    const bool tratada = Um8({"98.02.01", "98.02.03", "98.02.04", "98.02.07", "98.02.08"});
    if (!tratada || (tipo_ == 7 && c_.FCodigoSindDissidioEmp > 0)) {
      Devolucoes();
    } else if (c_.FTemFerias && e8_ == "98.02.03") {
      FeriasDoMes();
    } else {
      JaRetido();
      OutrosVinculos();
      BasesPorEstrutura();
      Faixas();
      ValorResultado();
      RetidoEDevolucao();
    }
    Fechamento();
  }

 private:
  bool Um8(std::initializer_list<const char*> l) const {
    for (const char* s : l)
      if (e8_ == s) return true;
    return false;
  }
  double Base() { return p_.GetResultadoBase(); }
  double Valor() { return p_.GetResultadoValor(); }
  void SetBase(double v) { p_.SetResultadoBase(v); }
  void SetValor(double v) { p_.SetResultadoValor(v); }
  TDadosEvento* Acumulador(int codigo, bool criar) {
    TDadosEvento* e = nullptr;
    if (criar) {
      c_.EncontrarEvento(codigo, e, true);
      return e;
    }
    return c_.GetEvento(codigo, e) ? e : nullptr;
  }
  double BaseDe(int codigo) {
    TDadosEvento* e = Acumulador(codigo, false);
    return e ? e->Base : 0;
  }
  double ValorDe(int codigo) {
    TDadosEvento* e = Acumulador(codigo, false);
    return e ? e->Valor : 0;
  }
  int TipoRescisao() { return Int(c_.curRescisao, kRescTipoCodigo); }
  bool CalculandoRescisao() const { return tipo_ == tncfRescisao || tipo_ == tncfRescisaoCompl; }
  bool Dezembro() const { return pl::MonthOf(p_.FCompet) == 12; }
  pl::TnClientDataSet* Calculados() {
    return container_busca::Aberto(c_.FcurCalculoEvento) ? c_.FcurCalculoEvento.get() : nullptr;
  }
  // Rows of earlier calculations whose structure begins with `prefixo`.
  template <class F>
  void PercorrerCalculados(const std::string& prefixo, F&& f) {
    pl::TnClientDataSet* ds = Calculados();
    if (ds == nullptr || ds->IsEmpty()) return;
    if (!ds->GotoKeyAproximado(pl::gkaMAIG, {pl::Variant(prefixo)})) return;
    for (; !ds->Eof() && CampoTexto(*ds, "CodigoEstrut").rfind(prefixo, 0) == 0; ds->Next()) f(*ds);
  }
  // The row of this event in the complemented period, when there is one.
  pl::TnClientDataSet* LinhaPeriodoComplementado() {
    pl::TnClientDataSet* ds = Calculados();
    if (ds == nullptr || ds->IsEmpty()) return nullptr;
    if (!container_busca::Localizar(*ds, {pl::Variant(estrut_), pl::Variant(E), pl::Variant::FromDate(p_.FCompet),
                                          pl::Variant(c_.FCodigoPerCalcCompl)}))
      return nullptr;
    return ds;
  }
  pl::TnDMMemoriaCalculo& M() { return *pl::MemCalc(); }

  // 0 and 1 -------------------------------------------------------------------
  void Inicio() {
    p_.FCompet = c_.FCompet;
    p_.FBaseOutro = p_.FBaseOutroLimiteFaixa = p_.FBaseAux = p_.FBaseOutroAux = 0;
    // No structure of another event leaks into this one: a structure that
    // the table does not name has no base structure.
    p_.FEstrutOutro.clear();
    p_.FEstrutAux.clear();
    p_.FEvento = nullptr;
    p_.FEhContratoMultVinculado = false;
    p_.FBaseCorrigida = 0;
    T_ = TnCalcInterm{};
    p_.LimparIndMvt();
    if (tipo_ == tncfRescisaoCompl && pl::StartOfTheMonth(c_.FDataPgto) != c_.FCompet)
      p_.FCompet = TipoRescisao() == 4 ? pl::StartOfTheMonth(c_.FDataPgto)
                                       : pl::StartOfTheMonth(Data(c_.curRescisao, kRescData));
    // 2: INSS of earlier terminations.
    const int codigo = e8_ == "98.02.04" ? kRescAnt13 : kRescAnt;
    p_.FEventoINSSRescAnt = Acumulador(codigo, true);
    p_.FIDMemCalcINSSRescAnt = 0;
    if (mem_) {
      int& slot = codigo == kRescAnt13 ? M().IdINSSRescAnt13963 : M().IdINSSRescAnt13965;
      if (slot == 0) slot = M().AddMemCalc(codigo, std::to_string(codigo), 0, 0, M().IdEvento, 1, 1, 1);
      p_.FIDMemCalcINSSRescAnt = slot;
    }
  }

  // 4 ---------------------------------------------------------------------------
  void FeriasDoMes() {
    if (!p_.GetRescComplMesDif()) {
      SetValor(p_.GetValorINSSFerias());
      p_.CalcularFaixaEAliquotaINSS(BaseDe(kBaseFerias), 0, 0);
      SetBase(p_.PegarBaseCalculoINSS());
    } else if (CalculandoRescisao() && Um(TipoRescisao(), {3, 5})) {
      const TnValorCalc r = p_.GetINSSRescisao();
      SetBase(r.BaseCalculo - BaseDe(kBaseFerias));
      p_.CalcularFaixaEAliquotaINSS(Base(), 0, 0);
      SetBase(p_.PegarBaseCalculoINSS());
      p_.SetResultadoReferencia(p_.PegarAliquotaINSS());
      SetValor(p_.PegarValorINSS());
    }
  }

  // 5 ---------------------------------------------------------------------------
  void JaRetido() {
    if (Um(tipo_, {50, 52})) {
      auto& fe = c_.FcurFeriasEvento;
      if (container_busca::Localizar(fe, {pl::Variant(c_.FCodigoEmpresa), pl::Variant(c_.FCodigoFuncContr),
                                          pl::Variant(estrut_)}))
        for (; !fe->Eof() && CampoInt(*fe, "CodigoEmpresa") == c_.FCodigoEmpresa &&
               CampoInt(*fe, "CodigoFuncContr") == c_.FCodigoFuncContr && CampoTexto(*fe, "CodigoEstrut") == estrut_;
             fe->Next()) {
          if (!p_.EhCompetencia(CampoData(*fe, "DataInicialFerias")) ||
              CampoInt(*fe, "SeqReciboFerias") != c_.FSeqReciboFerias)
            continue;
          if (Campo(*fe, "BaseEvento") > Base()) SetBase(Campo(*fe, "BaseEvento"));
          SetValor(Valor() + Campo(*fe, "ValorEvento"));
        }
      p_.BuscarValorINSSFeriasParcUmTerco();
    } else if (e8_ == "98.02.01") {
      p_.FEstrutAux = "98.02.03";
      PercorrerCalculados("98.02.03", [&](pl::TnClientDataSet& ds) {
        const int periodo = CampoInt(ds, "CodigoPerCalculo");
        if (!p_.EhCompetencia(CampoData(ds, "Compet"))) return;
        if (periodo == c_.FCodigoPerCalc || periodo == c_.FCodigoPerCalcCompl) return;
        if (CampoInt(ds, "CodigoTipoCalc") == 6 && Um(tipo_, {5, 7})) return;
        p_.FBaseAux += Campo(ds, "BaseEvento");
        SetValor(Valor() + Campo(ds, "ValorEvento"));
      });
    }
    if (Um(tipo_, {40, 41, 42, 50, 52}) || p_.GetRescComplMesDif())
      JaRetidoRescComplDezembro();
    else
      JaRetidoOutrosTipos();
  }

  bool DaCompetenciaOuAno23(pl::TnClientDataSet& ds) {
    const pl::TDateTime compet = CampoData(ds, "Compet");
    return p_.EhCompetencia(compet) ||
           (compet != 0 && pl::YearOf(compet) == pl::YearOf(p_.FCompet) && CampoInt(ds, "CodigoTipoCalc") == 23);
  }

  void JaRetidoRescComplDezembro() {
    if (!p_.GetRescComplMesDif() || !Dezembro()) return;
    PercorrerCalculados(estrut_, [&](pl::TnClientDataSet& ds) {
      if (CampoTexto(ds, "CodigoEstrut") != estrut_ || !DaCompetenciaOuAno23(ds)) return;
      const int periodo = CampoInt(ds, "CodigoPerCalculo");
      if (periodo == c_.FCodigoPerCalc) return;
      if (periodo == c_.FCodigoPerCalcCompl && e8_ != "98.02.04") return;
      const double base = Campo(ds, "BaseEvento");
      if (Um(CampoInt(ds, "CodigoTipoCalc"), {21, 23}) || (e8_ == "98.02.04" && periodo == c_.FCodigoPerCalcCompl))
        SetBase(base);
      SetValor(Valor() + Campo(ds, "ValorEvento"));
      if (mem_ && base > 0)
        M().AddMemCalc(0, std::to_string(E) + " - INSS Pago Em Complementares Anteriores Per. Calc. " +
                              std::to_string(periodo),
                       base, 1, M().IdBase, p_.GetTpVlrBase(), 1, 1);
    });
    if (e8_ != "98.02.04") return;
    PercorrerCalculados("04.03.01.01", [&](pl::TnClientDataSet& ds) {
      if (!DaCompetenciaOuAno23(ds)) return;
      const int periodo = CampoInt(ds, "CodigoPerCalculo");
      if (periodo == c_.FCodigoPerCalc || periodo == c_.FCodigoPerCalcCompl) return;
      const double v = Campo(ds, "ValorEvento");
      SetBase(Base() + v);
      if (mem_ && v > 0)
        M().AddMemCalc(0, std::to_string(CampoInt(ds, "CodigoEvento")) +
                              " - 13o Salário Complementar, INSS Pago Per. Calc. " + std::to_string(periodo),
                       v, 1, M().IdBase, 1, 1, 1);
    });
  }

  void JaRetidoOutrosTipos() {
    int seq = 0;
    double base = 0;
    const bool complementar = Um(tipo_, {5, 7});
    PercorrerCalculados(estrut_, [&](pl::TnClientDataSet& ds) {
      if (CampoTexto(ds, "CodigoEstrut") != estrut_ || !DaCompetenciaOuAno23(ds)) return;
      const int periodo = CampoInt(ds, "CodigoPerCalculo");
      const int tipoLinha = CampoInt(ds, "CodigoTipoCalc");
      if (periodo == c_.FCodigoPerCalc) return;
      const bool doComplementado = periodo == c_.FCodigoPerCalcCompl;
      if (doComplementado && !(Dezembro() && complementar && e8_ == "98.02.04")) return;
      if (tipoLinha == 6 && complementar) return;
      if (Um(tipoLinha, {5, 7}) && Um(tipo_, {tncfNormal, tncfRescisao})) return;
      const int seqLinha = CampoInt(ds, "SeqCalculo");
      if ((Um(tipoLinha, {21, 23}) || doComplementado) && (seq == 0 || seqLinha >= seq)) {
        seq = seqLinha;
        base = Campo(ds, "BaseEvento");
      }
      const double valor = Campo(ds, "ValorEvento");
      if (!(tipoLinha == 7 && c_.FCodigoSindDissidioEmp > 0)) SetValor(Valor() + valor);
      if (CampoInt(ds, "CodigoPerCalcCompl") > 0) {
        p_.FEventoINSSRescAnt->Base -= valor;
        if (mem_ && pl::RoundValor(p_.FEventoINSSRescAnt->Base, 2) != 0)
          M().AddMemCalc(0, std::to_string(E) + " - INSS Pago Em Complementares Anteriores Per. Calc. " +
                                std::to_string(periodo),
                         valor, 2, p_.FIDMemCalcINSSRescAnt, p_.GetTpVlrBase(), 1, 1);
      }
    });
    SetBase(base);
  }

  // 6 ---------------------------------------------------------------------------
  void OutrosVinculos() {
    baseAuxInicial_ = Base() == 0 && p_.FBaseAux != 0;
    if (Base() == 0) SetBase(p_.FBaseAux);
    p_.SetarEstruturasOutros();
    if (!p_.TemMultiploVinculo()) {
      p_.AcumularOutrosContratos();
    } else if (Um(tipo_, {50, 52})) {
      p_.AcumularFeriasMultVinculo();
    } else if (c_.FCalculoComProcessos && Um(tipo_, {1, 5, 6, 7, 21, 60, 61})) {
      p_.LimparListaMultiploVinculoForaTovaris();
      if (e8_ == "98.02.01" && CalculandoRescisao()) p_.BuscarBaseMultiploVinculoNoRescisorioINSS();
      p_.BuscarBaseMultiploContratoForaTovaris();
      p_.BuscarBaseMultiploContratoTerc();
      if (e8_ != "98.02.04" && (!c_.FCalculandoMultiploVinculo || c_.CalcularINSSFaixaProgressiva()))
        p_.AcumularMultVinculo();
    }
  }

  // 7 ---------------------------------------------------------------------------
  void TransferirMemoria(int codigo) {
    for (int vlr = 1; vlr <= 3; ++vlr) {
      const int id = M().GetIDByCodigoPeloTipoValor(codigo, vlr);
      if (id == 0 || M().IdBase == 0 || id == M().IdBase) continue;
      M().TransferirDados(id, M().IdBase);
      M().ExcluirMemCalculo(id);
    }
  }

  void BasesPorEstrutura() {
    p_.FEvento = nullptr;
    const int categoria = Int(c_.FcurFuncionario, kFuncCategESocial);
    if (e8_ == "98.02.01") {
      const TnCalcInterm i = p_.GetValorINSSIntermitente();
      SetValor(Valor() + i.Valor);
      if (!(p_.GetRescComplMesDif() && !p_.ExisteEventoINSSNaRescisaoAnterior())) SetBase(Base() + BaseDe(kBaseFerias));
      const TrBaseValor d = p_.PegarDiferencaBaseNormalECompDissidioColet();
      p_.FEvento = Acumulador(kBaseMensal, false);
      // The vacation base of other calculations enters once: when it is
      // already the starting base it is not added again.
      const double aux = baseAuxInicial_ ? 0 : p_.FBaseAux;
      SetBase(Base() + aux + p_.FBaseOutro + (p_.FEvento ? p_.FEvento->Base : 0) + i.BaseCalculo);
      SetValor(Valor() + d.Valor);
      if (mem_) TransferirMemoria(kBaseMensal);
    } else if (e8_ == "98.02.03") {
      const TrBaseValor d = p_.PegarDiferencaBaseNormalECompDissidioColet();
      p_.FEvento = Acumulador(kBaseFerias, false);
      SetBase(Base() + p_.FBaseOutro + (p_.FEvento ? p_.FEvento->Base : 0) + d.Base);
      SetValor(Valor() + d.Valor);
      if (tipo_ == 52) SetBase(Base() + c_.FBaseINSSColet);
      if (mem_) TransferirMemoria(kBaseFerias);
    } else if (e8_ == "98.02.04") {
      const TnCalcInterm i = p_.GetValorINSSIntermitenteAcum();
      TrBaseValor d;
      if (categoria == 111) SetValor(i.Valor);
      if (!TnSingletonCursorCfgEmpresaMox::UsarCalculoPatronaleSocial(c_.FCodigoEmpresa, c_.FCompetAgrupador))
        d = p_.PegarDiferencaBaseNormalECompDissidioColet();
      p_.FEvento = Acumulador(kBase13, false);
      SetBase(Base() + p_.FBaseOutro + (p_.FEvento ? p_.FEvento->Base : 0) + i.BaseCalculo + d.Base);
      SetValor(Valor() + d.Valor);
      T_ = p_.GetValorINSSIntermitenteRescisao();
      if (categoria == 111) SetValor(Valor() + T_.Valor);
      if (mem_) TransferirMemoria(kBase13);
    } else if (e8_ == "98.02.07") {
      SetBase(p_.GetTotalTipoBase(E, 0, tbValores));
      if (mem_) {
        p_.SetFormulaBase("Valor da base do evento");
        p_.SetCalculoBase(Num(Base()));
      }
    } else if (e8_ == "98.02.08" && Um(tipo_, {20, 21, 23})) {
      SetBase(p_.GetTotalTipoBase(E, 0, tbValores) / 12 * c_.FAvos13);
      if (mem_) {
        p_.SetFormulaBase("Valor da base do evento / 12 * Avos de 13º");
        p_.SetCalculoBase(Num(Base()));
      }
    }
  }

  // 8 ---------------------------------------------------------------------------
  void Faixas() {
    p_.SetResultadoReferencia(0);
    if (p_.GetRescComplMesDif()) p_.DescontaRescisoesComplementares();
    SetBase(pl::RoundValor(Base(), 2));
    p_.FEhContratoMultVinculado = p_.TemMultiploVinculo();
    const bool processos = c_.FCalculoComProcessos;
    const bool multi = p_.FEhContratoMultVinculado &&
                       ((processos && e8_ == "98.02.01") || (processos && tipo_ == 21) ||
                        (processos && e8_ == "98.02.04" && Dezembro()) ||
                        (processos && c_.FCalculandoMultiploVinculo) || CalculandoRescisao());
    if (multi) {
      if (CalculandoRescisao() && p_.TemMultiploVinculo() && c_.FGerenteAviso != nullptr) {
        c_.FGerenteAviso->AddTituloMensagem(
            "Bases existentes em outros Vínculos para Funcionário;\nCaso existam alterações ou reprocessamentos "
            "dos demais vínculos, a Rescisão deverá ser recalculada.",
            5);
        c_.FGerenteAviso->AddAviso("", CampoInt(*c_.FcurMultVinculoFunc, "CODIGOEMPRESA"),
                                   CampoInt(*c_.FcurMultVinculoFunc, "CODIGOFUNCCONTR"));
      }
      p_.SetReferenciaAliquotaInssMultiVinculado();
      return;
    }
    p_.CalcularFaixaEAliquotaINSS(Base() + T_.BaseCalculo, 0, 0);
    p_.SetResultadoReferencia(p_.PegarAliquotaINSS());
    // The ceiling is looked up only when there is a limit it may clear.
    if (p_.FBaseOutroLimiteFaixa != 0 && p_.TetoFaixaINSS(kValorTeto) > Base())
      p_.FBaseOutroLimiteFaixa = 0;
    SetBase(p_.PegarBaseCalculoINSS() - T_.BaseCalculo);
  }

  // 9 ---------------------------------------------------------------------------
  void TextosValor(const std::string& formula, const std::string& calculo) {
    if (!mem_) return;
    p_.SetFormulaValor(formula);
    p_.SetCalculoValor(calculo);
  }

  void ValorResultado() {
    A_ = Valor();
    // The texts of the calculation memory are built only when it is kept.
    const std::string ref = mem_ ? Num(p_.GetResultadoReferencia()) : std::string();
    if (c_.FTemFerias && e8_ == "98.02.01" && tipo_ == tncfRescisaoCompl && Um(TipoRescisao(), {3, 5})) {
      if (!(p_.GetINSSRescisao().Valor > 0)) {
        SetValor(0);
        return;
      }
    }
    if (c_.FTemFerias && e8_ == "98.02.01" && !(tipo_ == tncfRescisaoCompl && TipoRescisao() == 4)) {
      const double v = ValorDe(kFerias);
      TDadosEvento* w = EventoDiferencaFerias();
      const double wv = w ? w->Valor : 0;
      if (mem_) {
        if (v > 0) {
          M().AddMemCalc(0, "Vlr INSS Férias", v, 3, M().IdValor, 1, 1, 1);
          TextosValor("(Referência * Bs Calc / 100 - Valor a Deduzir -( Valor Anterior - Vlr INSS Férias))",
                      "(" + ref + " * " + Num(Base()) + " / 100 - " + "(" + Num(A_) + " - " + Num(v) + "))");
        }
        if (w && wv > 0) {
          M().AddMemCalc(0, "Vlr INSS Diferença S/Férias", wv, 3, M().IdValor, 1, 1, 1);
          TextosValor(
              "(Referência * Bs Calc / 100 - Valor a Deduzir - Valor Anterior - Vlr INSS Férias - Vlr INSS "
              "Diferença S/Férias)",
              "(" + ref + " * " + Num(Base()) + " / 100 - " + Num(A_) + " - " + Num(v) + " - " + Num(wv) + ")");
        }
      }
      SetValor(pl::TruncateValor(p_.PegarValorINSS() - (A_ + v + wv), 2));
      if (p_.CalcularResultadoValorMultiVinculado() && p_.FEhContratoMultVinculado) p_.CalcularResultadoValor();
      return;
    }
    if (e8_ == "98.02.03" && tipo_ == 52) {
      if (mem_) {
        if (p_.FEvento && p_.FEvento->Valor > 0)
          M().AddMemCalc(0, "Vlr INSS Férias", c_.FValorINSSColet, 3, M().IdValor, 1, 1, 1);
        TextosValor("(Referência * Bs Calc / 100 - Valor Anterior - Vlr INSS Férias Colet)",
                    "(" + ref + " * " + Num(Base()) + " / 100 - " + Num(A_) + " - " + Num(c_.FValorINSSColet) + ")");
      }
      SetValor(pl::TruncateValor(p_.PegarValorINSS() - A_ - c_.FValorINSSColet, 2));
      return;
    }
    if (mem_)
      TextosValor("(Referência * Bs Calc / 100 - Valor Anterior)",
                  "(" + ref + " * " + Num(Base()) + " / 100 - " + Num(A_) + ")");
    p_.CalcularResultadoValor();
    if (Dezembro() && p_.FEhContratoMultVinculado && p_.FIndMvt.ForaTovarisUltrapassouTetoInss &&
        c_.FIndicadorINSS != 3)
      c_.FIndicadorINSS = 3;
  }

  // The first event of structure "98.02.09" of the event table, when calculated.
  TDadosEvento* EventoDiferencaFerias() {
    auto& ds = c_.FCloneCurEventoEstrut;
    if (!container_busca::Aberto(ds) || ds->IsEmpty()) return nullptr;
    if (!ds->GotoKeyAproximado(pl::gkaMAIG, {pl::Variant(std::string("98.02.09"))}) || ds->Eof()) return nullptr;
    if (CampoTexto(*ds, "CODIGOESTRUT").rfind("98.02.09", 0) != 0) return nullptr;
    return Acumulador(ds->Fields(1)->AsInteger(), false);
  }

  // 10 --------------------------------------------------------------------------
  void RetidoEDevolucao() {
    if (e8_ != "98.02.03") Acumulador(kRetido, true)->Base = Valor();
    if (Valor() < 0) {
      int destino = kRetido;
      if (e8_ == "98.02.01" || e8_ == "98.02.03")
        destino = c_.FTemFerias && p_.EventoDiferencaFeriasIncideINSSFERIAS() ? kDevolverDifFerias : kDevolver;
      else if (e8_ == "98.02.04") {
        destino = kDevolver13;
        if (Dezembro()) ConferirDecimoTerceiro();
      }
      // The re-check of the 13th salary may leave nothing to hand back.
      if (Valor() < 0) {
        Acumulador(destino, true)->Valor += std::fabs(Valor());
        SetValor(0);
      }
    } else if (Um(tipo_, {5, 6, 7, 15})) {
      if (pl::TnClientDataSet* ds = LinhaPeriodoComplementado())
        Acumulador(kDevolver, true)->Valor = Campo(*ds, "ValorEvento") - Valor();
    }
  }

  void ConferirDecimoTerceiro() {
    double total = 0;
    if (pl::TnClientDataSet* ds = Calculados(); ds != nullptr && container_busca::Aberto(c_.FCloneCurEvento))
      for (ds->First(); !ds->Eof(); ds->Next()) {
        if (CampoData(*ds, "Compet") != p_.FCompet || !Um(CampoInt(*ds, "CodigoTipoCalc"), {21, 23})) continue;
        if (!c_.FCloneCurEvento->FindKey({pl::Variant(CampoInt(*ds, "CodigoEvento"))})) continue;
        total += Campo(*ds, "ValorEvento") * c_.FCloneCurEvento->Fields(kEventoINSS13)->AsFloat();
      }
    if (!p_.LocalizarFaixaINSS(total)) return;
    const double limite = Campo(*c_.FcurFaixaINSS, "LIMITEATE");
    if (!(total > limite)) return;
    SetBase(Base() + total - limite);
    if (Base() >= limite) {
      SetValor(0);
      return;
    }
    p_.CalcularFaixaEAliquotaINSS(Base(), 0, 0);
    SetBase(p_.PegarBaseCalculoINSS());
    p_.SetResultadoReferencia(p_.PegarAliquotaINSS());
    SetValor(p_.PegarValorINSS() - A_);
    if (mem_)
      TextosValor("(Referência * Bs Calc / 100 - Valor Anterior)",
                  "(" + Num(p_.GetResultadoReferencia()) + " * " + Num(Base()) + " / 100 - " + Num(A_) + ")");
  }

  // 11 --------------------------------------------------------------------------
  void Devolucoes() {
    if (e8_ == "96.01.01")
      SetValor(ValorDe(kDevolver));
    else if (e8_ == "96.01.02")
      SetValor(ValorDe(kDevolver13));
  }

  // 12 --------------------------------------------------------------------------
  void Fechamento() {
    p_.CalcularDiferencaINSSFerias();
    p_.CalcularDevolucaoINSSFerias();
    if (Valor() == 0 && e8_ != "98.02.01") SetBase(0);
    if (Um(tipo_, {5, 6, 7, 15}) && c_.FTipoDctoCompl == 2) {
      if (pl::TnClientDataSet* ds = LinhaPeriodoComplementado()) {
        const std::string per = std::to_string(c_.FCodigoPerCalcCompl);
        const std::string prefixo = "Per Calc: " + per + ", Ev: " + std::to_string(E) + ", ";
        SetBase(Campo(*ds, "BaseEvento"));
        p_.SetResultadoReferencia(Campo(*ds, "ReferEvento"));
        SetValor(Campo(*ds, "ValorEvento"));
        if (mem_) {
          p_.SetFormulaBase(prefixo + "Bs Calc");
          p_.SetCalculoBase(Num(Base()));
          p_.SetFormulaRefer(prefixo + "Referência");
          p_.SetCalculoRefer(Num(p_.GetResultadoReferencia()));
          p_.SetFormulaValor(prefixo + "Valor");
          p_.SetCalculoValor(Num(Valor()));
        }
      } else {
        SetBase(0);
        p_.SetResultadoReferencia(0);
        SetValor(0);
      }
    }
    if (mem_) {
      if (p_.FIDMemCalcINSSRescAnt != 0 && M().Linha(p_.FIDMemCalcINSSRescAnt) != nullptr) {
        if (M().IdBase != 0) M().TransferirDados(p_.FIDMemCalcINSSRescAnt, M().IdBase);
        M().ExcluirMemCalculo(p_.FIDMemCalcINSSRescAnt);
      }
      M().IdINSSRescAnt13963 = M().IdINSSRescAnt13965 = 0;
    }
    if (p_.FBaseOutroLimiteFaixa > 0)
      SetBase(Base() - p_.FBaseOutro + (p_.FBaseOutro - p_.FBaseOutroLimiteFaixa));
    else
      SetBase(Base() - p_.FBaseOutro);
    p_.IntegraValorAcrescentar(E);
    if (!c_.FUtilCalcProfNovo) p_.CalcularPropFerias(E);
    if (Valor() == 0 && e8_ != "98.02.01") SetBase(0);
    if (c_.FUtilCalcProfNovo) {
      const int base = e8_ == "98.02.03" ? kBaseFerias : e8_ == "98.02.04" ? kBase13 : kBaseMensal;
      p_.DistribuirEventoTipoAula(E, {base});
      p_.CalcularPropFeriasTipoAula(E);
    }
  }

  TmoxOProced080& p_;
  TCalculoContainer& c_;
  const int E;
  const std::string estrut_;
  const std::string e8_;
  const int tipo_;
  const bool mem_;
  TnCalcInterm T_;
  double A_ = 0;
  bool baseAuxInicial_ = false;
};

}  // namespace

bool TmoxOProced080::ExecutarInterno(int ACodigoEvento) {
  TFluxo080(*this, ACodigoEvento).Executar();
  return true;
}

PL_REGISTER_CLASS(TmoxOProced080);
