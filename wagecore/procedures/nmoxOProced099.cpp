/*
 * Calculates the system events from code 5000 up, reading salary, union and minimum-wage cursors
 * or figures already held in the container. ExecutarInterno picks a rule by structure code first
 * and by event code second, and leaves its outcome in the inherited base, reference and value,
 * which CalcularBaseValor converts for several events using hours and salary type. For employees
 * with class-type contracts, PorTipoAula makes one class type current at a time, and the
 * container's class-type entries are filled beside the event's total. Net pay 5020 needs 5021,
 * 5022 and 5023 to be there first. Cursors are shared between events, so several walks put the row
 * back when they finish.
 */
#include "wagecore/procedures/nmoxOProced099.h"

#include <initializer_list>
#include <string_view>

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/ui/Aviso.h"
#include "wagebase/payroll-records/DependenteIR.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/procedures/CamposCursor.h"
#include "wagecore/procedures/base/TotaisDinheiro.h"
#include "wagecore/procedures/nmoxOProced099Apoio.h"

using namespace container_linhas;
using namespace proced099;
using namespace campos_cursor;

namespace {

// Columns of the salary cursors.
constexpr int fsTipoSalario = 2, fsValorSal = 3, fsComplSal = 4, fsAntecSal = 5, fsSalCarne = 7,
              fsSindDissidio = 9, fsDataEfeito = 10;
// Union settings by position.
constexpr int sindPercAumento = 22, sindTipo5056 = 23, sindValor5056 = 25, sindTipoQuebra = 26,
              sindValorQuebra = 27, sindPiso = 57, sindTipo5057 = 92, sindValor5057 = 95;
// Like the constants above, these are column positions, so each must match the column order of its
// cursor; a column inserted before one of them would make the reads pick another field.
constexpr int fnCodigoSind = 3, fnSiglaEstadoMinReg = 17, fnCodigoCateg = 18;
constexpr int ctCodigoTabINSS = 10;
constexpr int smrValorSalario = 4;
constexpr int ndSalarioNormat = 1;
constexpr int evEstrut = 3;

bool Um(int v, std::initializer_list<int> lista) {
  for (int x : lista)
    if (v == x) return true;
  return false;
}

// An event the container does not find counts as 0, so callers can add and subtract events without
// testing for them first.
double ValorEvento(TCalculoContainer& c, int codigo) {
  TDadosEvento* e = nullptr;
  return c.GetEvento(codigo, e) ? e->Valor : 0.0;
}

// Reads only: the last argument is false here, while the places that write an entry pass true and
// use the pointer without a test. An entry that is not found counts as 0.
double ValorEventoTipoAula(TCalculoContainer& c, int codigo, int tipoAula) {
  TEventoTipoAula* e = nullptr;
  return c.EncontrarEventoTipoAula(codigo, tipoAula, e, false) ? e->Valor : 0.0;
}

// Cursor position kept across a walk of the employee's rows.
class TGuardaPosicao {
 public:
  // Record number 0 stands for nothing to restore, which is the case when the cursor is closed at
  // this point.
  explicit TGuardaPosicao(const std::unique_ptr<pl::TnClientDataSet>& ds)
      : ds_(ds), recNo_(container_busca::Aberto(ds) ? ds->RecNo() : 0) {}
  ~TGuardaPosicao() {
    if (recNo_ > 0 && container_busca::Aberto(ds_)) ds_->SetRecNo(recNo_);
  }
  // A copy would move the cursor back a second time, at the end of its own life.
  TGuardaPosicao(const TGuardaPosicao&) = delete;
  TGuardaPosicao& operator=(const TGuardaPosicao&) = delete;

 private:
  // Refers to the container's own pointer, which therefore has to outlive the guard.
  const std::unique_ptr<pl::TnClientDataSet>& ds_;
  int recNo_;
};

}  // namespace


TmoxOProced099::TmoxOProced099() {
  // The frame's dependant rule, on the calculation's payment date.
  FDependenteIR = [this](pl::TDateTime ADataNasc, int AIdadeLimIR, int AFormaControleIR) {
    // The lambda keeps a pointer to this object, so FDependenteIR must not be called after the
    // object is gone.
    return DependenteIR(ADataNasc, AIdadeLimIR, AFormaControleIR);
  };
}

// ---- Class types ------------------------------------------------------------------------------

bool TmoxOProced099::CondicaoTipoAula() { return Container->FUtilCalcProfNovo && GetCodigoProfTipoAula() == 0; }

// While a nonzero class type is current, CondicaoTipoAula gives false, so methods called from
// inside `passo` take their plain path instead of starting a second walk.
void TmoxOProced099::PorTipoAula(const std::function<void()>& passo, bool comDescricao) {
  TCalculoContainer& c = *Container;
  // The reset sits in a destructor so that it also happens when `passo` throws. A class type left
  // behind would make CondicaoTipoAula false for the next event, which would then skip its walk.
  struct TRestaurar {
    TmoxOProced099& p;
    ~TRestaurar() {
      p.SetCodigoProfTipoAula(0);
      p.SetDescrTipoAula("");
    }
  } restaurar{*this};
  for (const auto& [tipoAula, contrato] : c.FContratosTipoAula) {
    SetCodigoProfTipoAula(tipoAula);
    if (comDescricao && contrato) SetDescrTipoAula(contrato->DescrTipoAula);
    // Puts the contract cursor on this class type's row before the step runs; EventoSalario reads
    // VALORAULA from that row.
    container_busca::Localizar(c.FcurFuncContratoProf,
                               {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr), pl::Variant(tipoAula)});
    passo();
  }
}

// ---- Framework steps ------------------------------------------------------------------------------

bool TmoxOProced099::CalcularEvento(int ACodigoEvento) {
  // Codes below 5000 follow the base class's own decision.
  return ACodigoEvento >= 5000 || TmoxOProcedBase::CalcularEvento(ACodigoEvento);
}

bool TmoxOProced099::AntesExecutar(int ACodigoEvento) {
  if (!CondicaoTipoAula()) return AntesExecutarInt(ACodigoEvento);
  bool todos = true;
  PorTipoAula([&] { todos = AntesExecutarInt(ACodigoEvento) && todos; });
  return todos;
}

bool TmoxOProced099::AntesExecutarInt(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  // The bases 5041 to 5043 and 5080 to 5082 are taken from the apportionment only when its cursor
  // is open and FUtilRateio is set. Events 5021 to 5023 and codes above 13000 take that path
  // unconditionally, and all of them end in false.
  const bool rateioBases = Um(ACodigoEvento, {5041, 5080, 5042, 5081, 5043, 5082}) &&
                           container_busca::Aberto(c.FcurFuncRateio) && c.FUtilRateio;
  if (rateioBases || (ACodigoEvento >= 5021 && ACodigoEvento <= 5023) || ACodigoEvento > 13000) {
    TmoxOProcedBase::CalcularRateio(ACodigoEvento);
    if ((ACodigoEvento == 5042 || ACodigoEvento == 5081) && Um(c.FCodigoTipoCalc, {1, 6, 60, 61}) && c.FTemFerias) {
      TDadosEvento* e = nullptr;
      c.GetEvento(ACodigoEvento, e);
      // The vacation proportion works from the result fields, so the event's stored figures are
      // loaded before CalcularPropFerias is called, as CalcularValorPropFerias also does.
      SetResultadoBase(e->Base);
      SetResultadoReferencia(e->Referencia);
      SetResultadoValor(e->Valor);
      CalcularPropFerias(ACodigoEvento);
    }
    return false;
  }
  return TmoxOProcedBase::AntesExecutar(ACodigoEvento);
}

void TmoxOProced099::MontarBase(int ACodigoEvento) {
  if (CondicaoTipoAula())
    PorTipoAula([&] { MontarBaseInt(ACodigoEvento); });
  else
    MontarBaseInt(ACodigoEvento);
}

void TmoxOProced099::MontarBaseInt(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  // For 5020 the base is the number of dependants and the reference is the value of event 13974.
  if (ACodigoEvento == 5020) {
    TDadosEvento* dependentes = nullptr;
    // Entry 13994 doubles as the mark that the count is done. With three class types this method
    // runs three times for 5020, but only the first run finds the entry absent, so two dependants
    // stay 2 and do not become 6.
    if (!c.EncontrarEvento(13994, dependentes, true)) {
      // Counted once per employee: dependants not yet used for income tax.
      double n = 0;
      PercorrerFuncionario(c, c.FcurDependente, [&](pl::TnClientDataSet&) {
        const bool conta = FDependenteIR(CampoData(c.FcurDependente, "DATANASC"),
                                         CampoInt(c.FcurDependente, "IDADELIMIR"),
                                         CampoInt(c.FcurDependente, "FORMACONTROLEIR"));
        if (!conta) return;
        // A row for this dependant in FcurDependPerIR means it was already used, so it is not
        // counted again.
        const bool usado = container_busca::Localizar(
            c.FcurDependPerIR, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr),
                                pl::Variant(CampoInt(c.FcurDependente, "CODIGODEPEND"))});
        if (!usado) n += 1;
      });
      dependentes->Valor += n;
      dependentes->Gravar = false;
      dependentes->Acumular = false;
    }
    SetResultadoBase(pl::RoundValor(dependentes->Valor, 0));
    SetResultadoReferencia(ValorEvento(c, 13974));
  }
  CalcularTipos(ACodigoEvento);
  MontarRateio(ACodigoEvento);
}

void TmoxOProced099::CalcularRateio(int ACodigoEvento) {
  if (ACodigoEvento != 5020) {
    TmoxOProcedBase::CalcularRateio(ACodigoEvento);
    return;
  }
  // A net of zero is not apportioned.
  if (GetResultadoValor() == 0) return;
  // Builds the net of each cost centre from the shares of three events: 1000 of 5021 plus 200 of
  // 5022 minus 300 of 5023 gives 900. Event 5021 has to come first, because in a dissídio
  // integration its share replaces the amount in the entry, and would wipe out shares added before
  // it.
  VerifProvVantDesc(5021, 1);
  VerifProvVantDesc(5022, 1);
  VerifProvVantDesc(5023, -1);
}

void TmoxOProced099::VerifProvVantDesc(int ACodigoEvento, int ASinal) {
  TCalculoContainer& c = *Container;
  const int tipoAula = GetCodigoProfTipoAula();
  // The walk ends at the first row of another event, so it relies on the rows of one event
  // standing together in FRateioBase. A negative index is raised to 0, and the code test then ends
  // the loop at once unless row 0 belongs to the event.
  for (std::size_t i = static_cast<std::size_t>(std::max(0, c.IndiceEventoRateioBase(ACodigoEvento)));
       i < c.FRateioBase.size() && c.FRateioBase[i]->CodigoEvento == ACodigoEvento; ++i) {
    const TDadosRateioBase b = *c.FRateioBase[i];
    // Only shares of the current class type are netted; outside a class-type walk that is type 0.
    if (b.CodigoProfTipoAula != tipoAula) continue;
    const double parte =
        c.EncontrarRateio(ACodigoEvento, b.CodigoCentroCusto, b.CodigoOutEmp, b.CodigoProfTipoAula)->Valor * ASinal;
    TDadosRateio* liquido = c.EncontrarRateio(5020, b.CodigoCentroCusto, b.CodigoOutEmp, b.CodigoProfTipoAula);
    // In a dissídio integration the share of 5021 overwrites what the 5020 entry holds; in the
    // other cases the shares accumulate.
    if (c.EhIntegracaoDeDissidio() && ACodigoEvento == 5021)
      liquido->Valor = parte;
    else
      liquido->Valor += parte;
  }
}

// Returns true when the event still has to be calculated. A launched value or a vacation movement
// settles it here: the closing steps run at once and the result is false.
bool TmoxOProced099::ChecarEventoLancamento(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  const std::string estrut = GetEstruturaEvento();
  const bool lancado = PegarValoresLancamento(ACodigoEvento);
  bool movimento = false;
  const bool estrutFerias = estrut.starts_with("03.01") || estrut.starts_with("03.02") ||
                            estrut.starts_with("97.01") || estrut.starts_with("97.06") ||
                            estrut.starts_with("97.05.03") || estrut.starts_with("97.05.04") ||
                            estrut.starts_with("01.01.18");
  // The two structures ending in 51.02 match the vacation prefixes above but are kept out of the
  // movement lookup.
  if (c.FTemFerias && estrutFerias && estrut != "03.01.51.02" && estrut != "03.02.51.02" &&
      container_busca::Aberto(c.FcurFeriasMovim))
    movimento = container_busca::Localizar(c.FcurFeriasMovim, {pl::Variant(c.FCodigoEmpresa),
                                                               pl::Variant(c.FCodigoFuncContr), pl::Variant(estrut),
                                                               pl::Variant(ACodigoEvento)});
  bool calcular = true;
  if (lancado || movimento) {
    if (movimento) CalcularPropFerias(ACodigoEvento);
    if (!lancado) PropFeriasTipoAula(ACodigoEvento);
    if (CondicaoTipoAula())
      DepoisExecutarTipoAula(ACodigoEvento);
    else
      DepoisExecutar(ACodigoEvento);
    // When the amount came from a vacation movement, the event's total is rebuilt from its
    // class-type entries, for example 300 and 200 giving 500, and validated again. A launched
    // value is left as it was entered.
    if (c.FUtilCalcProfNovo && !lancado) {
      double total = 0;
      for (const auto& [tipoAula, contrato] : c.FContratosTipoAula)
        total += ValorEventoTipoAula(c, ACodigoEvento, tipoAula);
      SetResultadoValor(total);
      ValidaResultadoEvento(ACodigoEvento);
    }
    calcular = false;
  }

  // A salary advance launched on the wrong side of half the salary.
  const double valor = GetResultadoValor();
  const double salario = std::max(0.0, ValorEvento(c, 5002));
  const std::string codigo = std::to_string(ACodigoEvento);
  if (valor > 0 && estrut == "01.01.10.01" && valor >= salario / 2) {
    if (c.FGerenteAviso)
      c.FGerenteAviso->AddAviso("Valor do Evento " + codigo + " Lançado é maior ou igual a 50% do Salário.",
                                c.FCodigoEmpresa, c.FCodigoFuncContr);
  } else if (valor > 0 && estrut == "01.01.10.02" && valor < salario / 2) {
    if (c.FGerenteAviso)
      c.FGerenteAviso->AddAviso("Valor do Evento " + codigo + " Lançado é menor que 50% do Salário.",
                                c.FCodigoEmpresa, c.FCodigoFuncContr);
  }
  return calcular;
}

void TmoxOProced099::PropFeriasTipoAula(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  // Without a current class type there is no entry to write, so nothing happens.
  if (!c.FUtilCalcProfNovo || GetCodigoProfTipoAula() == 0) return;
  TEventoTipoAula* e = nullptr;
  c.EncontrarEventoTipoAula(ACodigoEvento, GetCodigoProfTipoAula(), e, true);
  e->Referencia = GetResultadoReferencia();
  e->Valor = GetResultadoValor();
  if (!c.FUtilMemCalc) return;
  pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
  const std::string texto = "Movimento Férias" + GetDescrTipoAula();
  if (GetResultadoReferencia() != 0)
    m.AddMemCalc(ACodigoEvento, texto, GetResultadoReferencia(), 0, m.IdEvento);
  if (GetResultadoValor() != 0) m.AddMemCalc(ACodigoEvento, texto, GetResultadoValor(), 0, m.IdEvento);
}

// The inherited fields may still describe another event, so code, structure, base, reference and
// value are set again before the proportion is worked out. With FUtilCalcProfNovo the class-type
// variant is called instead, before the results are loaded.
void TmoxOProced099::CalcularValorPropFerias(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  SetCodigoEvento(ACodigoEvento);
  if (container_busca::Localizar(c.FCloneCurEvento, {pl::Variant(ACodigoEvento)}))
    SetEstruturaEvento(Texto(c.FCloneCurEvento, evEstrut));
  if (c.FUtilCalcProfNovo) {
    CalcularPropFeriasTipoAula(ACodigoEvento);
    return;
  }
  TDadosEvento* e = nullptr;
  c.GetEvento(ACodigoEvento, e);
  SetResultadoBase(e->Base);
  SetResultadoReferencia(e->Referencia);
  SetResultadoValor(e->Valor);
  CalcularPropFerias(ACodigoEvento);
}

// ---- The events -------------------------------------------------------------------------------------

bool TmoxOProced099::ExecutarInterno(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  const std::string estrut = GetEstruturaEvento();
  const int tipo = c.FCodigoTipoCalc;
  // For this calculation type the salary and minimum-wage events below are skipped, and the result
  // fields keep what they held on entry.
  const bool tipo10 = tipo == tncfDistrLucro;

  // The structure tests come before the switch on purpose of order: an event with one of these
  // structures does not reach the case of its own code.
  if (estrut.starts_with("97.08.02")) {
    CopiarAcumulador(ACodigoEvento, 13964, true);
  } else if (estrut.starts_with("01.03.17")) {
    ValorDissidioRescisao();
  } else if (estrut.starts_with("99.02.01.02.025") && (tipo == tncfNormal || tipo == tncfRescisao)) {
    // Without class types, each call adds to the result, so the event ends with the sum of the
    // three structures.
    for (const char* s : {"98.03.02", "97.02.02", "97.02.10"}) GerarDescontoAdiantFeriaseIRRF(ACodigoEvento, s);
  } else if ((ACodigoEvento == 5042 || ACodigoEvento == 5081) && Um(tipo, {1, 6, 60, 61}) && c.FTemFerias) {
    // With vacations present, the event's stored figures are kept as its result, and 5081 does not
    // reach its case in the switch.
    TDadosEvento* e = nullptr;
    c.GetEvento(ACodigoEvento, e);
    SetResultadoBase(e->Base);
    SetResultadoReferencia(e->Referencia);
    SetResultadoValor(e->Valor);
  } else {
    switch (ACodigoEvento) {
      case 5001:
      case 5005:
        if (!tipo10) EventoMinimo(ACodigoEvento);
        break;
      case 5002:
      case 5003:
      case 5004:
      case 5007:
        if (!tipo10) EventoSalario(ACodigoEvento);
        break;
      case 5006: {
        // Each row overwrites the amount, so the last row walked decides. The guard puts the
        // cursor back because other events read their salary from its current row. An employee
        // without rows keeps the incoming value.
        TGuardaPosicao guarda(c.FcurFuncSalario);
        bool tem = false;
        double carne = 0;
        PercorrerFuncionario(c, c.FcurFuncSalario, [&](pl::TnClientDataSet&) {
          tem = true;
          carne = Num(c.FcurFuncSalario, fsSalCarne);
        });
        if (tem) SetResultadoValor(carne);
        break;
      }
      case 5015:
        Evento5015();
        break;
      case 5016:
        if (tipo10) break;
        // The regional minimum for the state and category wins; without such a row the minimum of
        // the INSS table is used.
        if (container_busca::Localizar(c.FcurSalarioMinReg,
                                       {pl::Variant(pl::Trim(Texto(c.FcurFuncionario, fnSiglaEstadoMinReg))),
                                        pl::Variant(Int(c.FcurFuncionario, fnCodigoCateg))}))
          SetResultadoValor(Num(c.FcurSalarioMinReg, smrValorSalario));
        else
          SetResultadoValor(SalarioMinimoINSS(c, false).Valor);
        // The reference must be set before CalcularBaseValor, which divides by it.
        SetResultadoReferencia(GetCargaMensal());
        CalcularBaseValor(ACodigoEvento, 0);
        break;
      case 5017:
        if (tipo10) break;
        SetResultadoValor(SalarioMinimoINSS(c, true).Valor);
        SetResultadoReferencia(GetCargaMensal());
        CalcularBaseValor(ACodigoEvento, 0);
        break;
      case 5020:
        Evento5020();
        break;
      case 5047:
        // Companies of size 4 or 7 get no surcharge; 5083 applies the same test.
        if (Um(c.GetPorteEmpresa(), {4, 7})) break;
        AcrescimoAposentadoria(ValorEvento(c, 5041) + ValorEvento(c, 5042) + ValorEvento(c, 5043));
        break;
      case 5052: {
        if (tipo10) break;
        // The first level that has a row decides: employee exception, then company, then union. A
        // row whose type is not 3 still ends the search, so an exception of another type keeps the
        // company's amount from being used.
        if (container_busca::Localizar(c.FcurFuncExcecaoQuebraCaixa,
                                       {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr)})) {
          if (CampoInt(c.FcurFuncExcecaoQuebraCaixa, "TIPOQUEBRACAIXA") == 3)
            SetResultadoValor(Campo(c.FcurFuncExcecaoQuebraCaixa, "VALORQUEBRA"));
        } else if (container_busca::Localizar(c.curQuebraCaixaEmpresa, {pl::Variant(c.FCodigoEmpresa)})) {
          if (CampoInt(c.curQuebraCaixaEmpresa, "TIPOQUEBRACAIXA") == 3)
            SetResultadoValor(Campo(c.curQuebraCaixaEmpresa, "VALORQUEBRA"));
        } else if (Int(c.curSindicato, sindTipoQuebra) == 3) {
          SetResultadoValor(Num(c.curSindicato, sindValorQuebra));
        }
        SetResultadoReferencia(GetCargaMensal());
        CalcularBaseValor(ACodigoEvento, 0);
        break;
      }
      case 5054:
      case 5055:
        Anuidade(ACodigoEvento);
        break;
      case 5056:
        if (tipo10) break;
        if (Um(Int(c.curSindicato, sindTipo5056), {6, 7})) {
          // Value and reference both take the amount and the base is 1, so base times reference
          // still gives the value.
          SetResultadoValor(Num(c.curSindicato, sindValor5056));
          SetResultadoReferencia(Num(c.curSindicato, sindValor5056));
          SetResultadoBase(1);
        }
        break;
      case 5057:
        if (tipo10) break;
        if (Int(c.curSindicato, sindTipo5057) == 2) SetResultadoValor(Num(c.curSindicato, sindValor5057));
        SetResultadoReferencia(GetCargaMensal());
        CalcularBaseValor(ACodigoEvento, 0);
        break;
      case 5060:
        CopiarAcumulador(ACodigoEvento, 13962, false);
        break;
      case 5080:
      case 5081:
      case 5082:
        // Each code pairs with the one 39 below it: 5080 with 5041, 5081 with 5042, 5082 with
        // 5043. The result is that event's value less what this event already holds.
        if (c.FEmpresaTemProcessos && c.FCalculoComProcessos)
          SetResultadoValor(ValorEvento(c, ACodigoEvento - 5080 + 5041) - ValorEvento(c, ACodigoEvento));
        break;
      case 5083:
        if (c.FEmpresaTemProcessos && c.FCalculoComProcessos && !Um(c.GetPorteEmpresa(), {4, 7}))
          AcrescimoAposentadoria(ValorEvento(c, 5080) + ValorEvento(c, 5081) + ValorEvento(c, 5082));
        break;
      default:
        TipoFormulaValor(9);
        TipoCalculoValor(9);
        // References are in minutes, hence the division by 60: an hourly value of 12 with 90
        // minutes gives 18, and plain values of 5 bring it to 23.
        SetResultadoValor(GetTotalTipoBase(ACodigoEvento, 0, tbValoresHora) *
                              GetTotalTipoBase(ACodigoEvento, 0, tbReferencias) / 60 +
                          GetTotalTipoBase(ACodigoEvento, 0, tbValores));
        break;
    }
  }

  IntegraValorAcrescentar(ACodigoEvento);
  // Events 5002 to 5004, 5007, 5015, 5020, 5060 and structure 97.08.02 write their own class-type
  // entries, so the total is not spread over them again. Event 5042 is left out as well.
  if (c.FUtilCalcProfNovo && !Um(ACodigoEvento, {5060, 5042, 5020, 5002, 5003, 5004, 5007, 5015}) &&
      !estrut.starts_with("97.08.02")) {
    DistribuirEventoTipoAula(ACodigoEvento, {0});
    CalcularPropFeriasTipoAula(ACodigoEvento);
  }
  return true;
}

void TmoxOProced099::EventoMinimo(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  if (c.FDiretor) return;
  SetResultadoReferencia(GetCargaMensal());
  bool normativo = false;
  // Sources are tried in order: the union's normative salary, for 5001 only, then the union's
  // floor, then the INSS minimum. A zero in the first two means not set. If none applies, the
  // incoming value goes on to the conversion.
  if (ACodigoEvento == 5001 && container_busca::Aberto(c.curNormativoDet) &&
      container_busca::Localizar(c.curNormativoDet, {pl::Variant(Int(c.FcurFuncionario, fnCodigoSind))}) &&
      Num(c.curNormativoDet, ndSalarioNormat) != 0) {
    SetResultadoValor(Num(c.curNormativoDet, ndSalarioNormat));
    normativo = true;
  }
  if (!normativo) {
    const double piso = Num(c.curSindicato, sindPiso);
    if (piso != 0) {
      SetResultadoValor(piso);
    } else {
      const TSalarioMinimoINSS minimo = SalarioMinimoINSS(c, false);
      if (minimo.Achou) SetResultadoValor(minimo.Valor);
    }
  }
  CalcularBaseValor(ACodigoEvento, 0);
}

void TmoxOProced099::EventoSalario(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  // A union increase of 5 gives the factor 1.05, so for 5007 a salary of 3000 becomes 3150.
  const double percSind = Num(c.curSindicato, sindPercAumento) / 100 + 1;
  // Stores the amount without the reduction under 14006, 14007 or 14008. This has to happen before
  // CalcularBaseValor, which looks the entry up and converts it along with the salary.
  const auto acumulador = [&](int codigo, double valor) {
    TDadosEvento* e = nullptr;
    c.EncontrarEvento(codigo, e, true);
    e->Valor = valor;
  };
  if (!CondicaoTipoAula()) {
    double valor = 0;
    switch (ACodigoEvento) {
      case 5002:
        acumulador(14006, Num(c.FcurFuncSalarioSemReducao, fsValorSal));
        valor = BuscaValorSalAtualizado();
        break;
      case 5007:
        valor = Num(c.FcurFuncSalario, fsValorSal) * percSind;
        break;
      case 5003:
        acumulador(14007, Num(c.FcurFuncSalarioSemReducao, fsComplSal));
        valor = Num(c.FcurFuncSalario, fsComplSal);
        break;
      case 5004:
        valor = Num(c.FcurFuncSalario, fsAntecSal);
        acumulador(14008, Num(c.FcurFuncSalarioSemReducao, fsAntecSal));
        break;
    }
    SetResultadoReferencia(GetCargaMensal());
    SetResultadoValor(valor);
    CalcularBaseValor(ACodigoEvento, valor);
    return;
  }
  double totalValor = 0, totalRefer = 0;
  try {
    PorTipoAula(
        [&] {
          TEventoTipoAula* e = nullptr;
          c.EncontrarEventoTipoAula(ACodigoEvento, GetCodigoProfTipoAula(), e, true);
          const double valorAula = Campo(c.FcurFuncContratoProf, "VALORAULA");
          double valor = 0;
          switch (ACodigoEvento) {
            case 5002:
              // The monthly load is in minutes: 30 per class hour and 6000 minutes give 30 * 100 =
              // 3000.
              valor = valorAula * pl::Dividir(GetCargaMensalProfessor(), 60);
              e->ValorAula = valorAula;
              break;
            case 5007:
              valor = valorAula * GetCargaMensal() / 60.0 * percSind;
              e->ValorAula = valorAula * percSind;
              break;
            case 5003:
              valor = Num(c.FcurFuncSalario, fsComplSal);
              break;
            case 5004:
              valor = Num(c.FcurFuncSalario, fsAntecSal);
              break;
          }
          const double refer = GetCargaMensalProfessor();
          e->Valor = valor;
          e->Base = valor;
          e->Referencia = refer;
          totalValor += valor;
          totalRefer += refer;
        },
        false);
  } catch (...) {
    // The totals gathered so far are stored before the exception goes on, so the results agree
    // with the class types already completed.
    SetResultadoValor(totalValor);
    SetResultadoBase(totalValor);
    SetResultadoReferencia(totalRefer);
    throw;
  }
  // CalcularBaseValor is not called on this path; the event's base is simply its value, as in the
  // class-type entries.
  SetResultadoValor(totalValor);
  SetResultadoBase(totalValor);
  SetResultadoReferencia(totalRefer);
}

double TmoxOProced099::BuscaValorSalAtualizado() {
  TCalculoContainer& c = *Container;
  // Outside calculation types 5, 60 and 61, or without a dissídio union, the current salary row is
  // enough.
  if (!(Um(c.FCodigoTipoCalc, {5, 60, 61}) && c.FCodigoSindDissidioEmp > 0))
    return Num(c.FcurFuncSalario, fsValorSal);
  // The row must be restored because CalcularBaseValor, called next for 5002, reads the salary
  // type from this same cursor.
  TGuardaPosicao guarda(c.FcurFuncSalario);
  double valor = 0;
  PercorrerFuncionario(c, c.FcurFuncSalario, [&](pl::TnClientDataSet&) {
    // Takes the salary set by this union's dissídio and in effect by the final date. Later matches
    // overwrite earlier ones, so the last matching row in cursor order wins; with no match the
    // salary is 0.
    if (Int(c.FcurFuncSalario, fsSindDissidio) == c.FCodigoSindDissidioEmp &&
        Data(c.FcurFuncSalario, fsDataEfeito) <= c.FDataFinal)
      valor = Num(c.FcurFuncSalario, fsValorSal);
  });
  return valor;
}

// Expects the amount in the result value and the load, in minutes, in the result reference.
// Depending on the salary type it either derives only the base or rewrites the value too, so
// calling it twice for a salary event would convert twice.
void TmoxOProced099::CalcularBaseValor(int ACodigoEvento, double AValorAlternativo) {
  TCalculoContainer& c = *Container;
  const double horas = GetResultadoReferencia() / 60;
  const double valor = GetResultadoValor();
  const bool salario = ACodigoEvento >= 5002 && ACodigoEvento <= 5004;
  // Maps 5002, 5003 and 5004 to 14006, 14007 and 14008. For other codes the number has no use, as
  // the branches that read it are for salary events only.
  const int acumulador = 14006 + (ACodigoEvento - 5002);
  switch (Int(c.FcurFuncSalario, fsTipoSalario)) {
    case 1:
      // The value stays and only the hourly base is derived: 2200 over 13200 minutes, which is 220
      // hours, gives 10. Other calculation types leave the base alone.
      if (Um(c.FCodigoTipoCalc, {1, 5, 6, 7, 8, 15, 20, 21, 23, 50, 52, 60, 61}))
        SetResultadoBase(pl::Dividir(valor, horas));
      break;
    case 2:
    case 5:
      if (!salario) {
        SetResultadoBase(pl::Dividir(valor, horas));
        break;
      }
      // Here the salary amount is itself the hourly rate, so it becomes the base and the value is
      // multiplied out: 10 for 220 hours gives 2200.
      SetResultadoBase(valor);
      SetResultadoValor(valor * horas);
      if (ACodigoEvento != 5002 && Int(c.FcurFuncSalario, fsTipoSalario) == 5) {
        SetResultadoBase(AValorAlternativo);
        SetResultadoValor(AValorAlternativo * horas);
      }
      if (TDadosEvento* a = nullptr; c.GetEvento(acumulador, a)) {
        // The base has to be copied first, since the next statement replaces the hourly amount
        // with the monthly one.
        a->Base = a->Valor;
        a->Valor = a->Valor * horas;
      }
      break;
    case 4:
      if (!salario) {
        SetResultadoBase(pl::Dividir(valor, horas));
        break;
      }
      // A daily amount is taken for 30 days and then spread over the hours: 110 a day makes 3300,
      // which over 220 hours is a base of 15 and a value of 3300.
      SetResultadoBase(pl::Dividir(valor * 30, horas));
      SetResultadoValor(GetResultadoBase() * horas);
      // The amount without the reduction is daily too: a month of it.
      if (TDadosEvento* a = nullptr; c.GetEvento(acumulador, a)) {
        a->Base = pl::Dividir(a->Valor * 30, horas);
        a->Valor = a->Base * horas;
      }
      break;
    default:
      break;
  }
}

void TmoxOProced099::Evento5015() {
  TCalculoContainer& c = *Container;
  const double minimo = SalarioMinimoINSS(c, false).Valor;
  SetResultadoValor(minimo);
  if (!CondicaoTipoAula()) {
    SetResultadoReferencia(GetCargaMensal());
    CalcularBaseValor(5015, 0);
    return;
  }
  double total = 0;
  // A first walk adds up the loads, because each share in the second walk needs the total. With a
  // minimum of 1200 and loads of 3000 and 1000 minutes, the entries receive 900 and 300.
  PorTipoAula([&] { total += GetCargaMensalProfessor(); }, false);
  PorTipoAula(
      [&] {
        const double refer = GetCargaMensalProfessor();
        TEventoTipoAula* e = nullptr;
        c.EncontrarEventoTipoAula(5015, GetCodigoProfTipoAula(), e, true);
        e->Valor = pl::Dividir(refer, total) * minimo;
        e->Base = 0;
        e->Referencia = refer;
      },
      false);
  SetResultadoReferencia(total);
  CalcularBaseValor(5015, 0);
}

void TmoxOProced099::Evento5020() {
  TCalculoContainer& c = *Container;
  if (CondicaoTipoAula()) {
    PorTipoAula([&] {
      const int t = GetCodigoProfTipoAula();
      TEventoTipoAula* e = nullptr;
      c.EncontrarEventoTipoAula(5020, t, e, true);
      e->Valor = wagecore::LiquidoDosTotais(ValorEventoTipoAula(c, 5021, t), ValorEventoTipoAula(c, 5022, t),
                                            ValorEventoTipoAula(c, 5023, t));
      e->Base = GetResultadoBase();
    });
  }
  // The employee's net comes from the whole events, not from adding up the class-type entries
  // written above.
  SetResultadoValor(
      wagecore::LiquidoDosTotais(ValorEvento(c, 5021), ValorEvento(c, 5022), ValorEvento(c, 5023)));
}

void TmoxOProced099::AcrescimoAposentadoria(double ABase) {
  TCalculoContainer& c = *Container;
  SetResultadoBase(ABase);
  double taxa = 0;
  bool tem = false;
  if (container_busca::Localizar(c.FcurFuncAdicional, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr)})) {
    const std::string anos = CampoTextoLimpo(c.FcurFuncAdicional, "AGENTENOCIVO");
    // The text becomes part of the column name, so "25" reads PERC25ANOS. Any other content leaves
    // the employee without a rate. With a rate of 6, a base of 10000 gives 600.
    if (anos == "15" || anos == "20" || anos == "25") {
      if (container_busca::Aberto(c.FcurAcrescimoSAT) && !c.FcurAcrescimoSAT->IsEmpty()) c.FcurAcrescimoSAT->First();
      taxa = Campo(c.FcurAcrescimoSAT, "PERC" + anos + "ANOS");
      tem = true;
    }
  }
  if (tem) {
    SetResultadoReferencia(taxa);
    SetResultadoValor(ABase * taxa / 100);
  }
  // An event without a surcharge shows no base either.
  if (GetResultadoValor() == 0) SetResultadoBase(0);
}

// ABase chooses which figure of the accumulator is copied, its base or its value; in both cases it
// lands in this event's value.
void TmoxOProced099::CopiarAcumulador(int ACodigoEvento, int AAcumulador, bool ABase) {
  TCalculoContainer& c = *Container;
  const auto parte = [&](TDadosEvento* e) { return e ? (ABase ? e->Base : e->Valor) : 0.0; };
  if (CondicaoTipoAula()) {
    PorTipoAula([&] {
      TEventoTipoAula* fonte = nullptr;
      const double v =
          c.EncontrarEventoTipoAula(AAcumulador, GetCodigoProfTipoAula(), fonte, false) ? parte(fonte) : 0.0;
      SetResultadoValor(v);
      TEventoTipoAula* destino = nullptr;
      c.EncontrarEventoTipoAula(ACodigoEvento, GetCodigoProfTipoAula(), destino, true);
      destino->Valor = v;
    });
  }
  TDadosEvento* acum = nullptr;
  // Replaces the result left by the last class type with the figure of the whole accumulator, or 0
  // if there is none.
  SetResultadoValor(c.GetEvento(AAcumulador, acum) ? parte(acum) : 0.0);
  if (!c.FUtilMemCalc) return;
  // The lines the framework gathered for the accumulator move under this event.
  pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
  const int juntado = m.GetIDByCodigo(AAcumulador, m.GetTipoItemCalculo());
  // Both items must exist and differ. If they were the same, the deletion below would remove the
  // event's own lines; it also has to follow the transfer, or there would be nothing left to move.
  if (juntado != 0 && m.IdEvento != 0 && juntado != m.IdEvento) {
    m.TransferirDados(juntado, m.IdEvento);
    m.ExcluirMemCalculo(juntado);
  }
}

void TmoxOProced099::ValorDissidioRescisao() {
  TCalculoContainer& c = *Container;
  if (c.FCodigoTipoCalc == tncfRescisaoCompl && c.FTipoRescisao == tntrComplementarDissidioColetivo) {
    static const char* const kEstruturas[] = {"01.03.03", "01.03.04", "01.03.05", "01.03.06", "01.03.07",
                                              "01.03.08", "01.03.09", "01.03.10", "01.03.11", "01.03.12",
                                              "01.03.13", "01.03.14", "01.03.15"};
    auto& cur = c.FcurComplementarDissidioColetivo;
    PercorrerFuncionario(c, cur, [&](pl::TnClientDataSet&) {
      const std::string e = CampoTextoLimpo(cur, "CODIGOESTRUT").substr(0, 8);
      for (const char* s : kEstruturas) {
        if (e != s) continue;
        SetResultadoBase(GetResultadoBase() + Campo(cur, "BASEEVENTO"));
        SetResultadoReferencia(GetResultadoReferencia() + Campo(cur, "REFEREVENTO"));
        SetResultadoValor(GetResultadoValor() + Campo(cur, "VALOREVENTO"));
        break;
      }
    });
  }
  if (c.FCodigoTipoCalc == tncfRescisao && c.FTipoRescisao == tntrNormal) {
    // The source cursor depends on whether class types are calculated separately;
    // FCurCalculoEventoDissidio only points at it, and the container stays the owner.
    auto& cur = c.FUtilCalcProfNovo ? c.FcurCalculoEventoDissidioProf : c.CurCalculoEventoDissidio;
    FCurCalculoEventoDissidio = cur.get();
    if (!container_busca::Aberto(cur)) return;
    TGuardaPosicao guarda(cur);
    for (cur->First(); !cur->Eof(); cur->Next()) {
      // The whole cursor is walked, so rows are filtered by hand: only net pay 5020 of this
      // contract with integration type 5 adds to the value.
      if (CampoInt(cur, "TIPOINTEGRACAO") != 5 || CampoInt(cur, "CODIGOEMPRESA") != c.FCodigoEmpresa ||
          CampoInt(cur, "CODIGOFUNCCONTR") != c.FCodigoFuncContr || CampoInt(cur, "CODIGOEVENTO") != 5020)
        continue;
      if (c.FUtilCalcProfNovo && CampoInt(cur, "CODIGOPROFTIPOAULA") != GetCodigoProfTipoAula()) continue;
      SetResultadoValor(GetResultadoValor() + Campo(cur, "VALOREVENTO"));
    }
  }
}

void TmoxOProced099::GerarDescontoAdiantFeriaseIRRF(int ACodigoEvento, const std::string& AEstrutura) {
  TCalculoContainer& c = *Container;
  // A structure with no event in the catalogue contributes nothing.
  if (!container_busca::Localizar(c.FCloneCurEventoEstrut, {pl::Variant(AEstrutura)})) return;
  const int achado = CampoInt(c.FCloneCurEventoEstrut, "CODIGOEVENTO");
  if (!CondicaoTipoAula()) {
    SetResultadoValor(GetResultadoValor() + ValorEvento(c, achado));
    return;
  }
  PorTipoAula([&] {
    const double v = ValorEventoTipoAula(c, achado, GetCodigoProfTipoAula());
    SetResultadoValor(v);
    TEventoTipoAula* e = nullptr;
    c.EncontrarEventoTipoAula(ACodigoEvento, GetCodigoProfTipoAula(), e, true);
    // Adds instead of assigning, because ExecutarInterno calls this method once per structure for
    // the same entry.
    e->Valor += v;
  });
}

PL_REGISTER_CLASS(TmoxOProced099);

namespace proced099 {

// Achou says that the table row was found, apart from the amount. EventoMinimo uses it to keep the
// incoming value when there is no table, while the other callers take Valor as it comes.
TSalarioMinimoINSS SalarioMinimoINSS(TCalculoContainer& c, bool segundoValor) {
  TSalarioMinimoINSS r;
  const int tabela = Int(c.FcurTipoContrato, ctCodigoTabINSS);
  if (!container_busca::Localizar(c.curTabelaINSS, {pl::Variant(tabela)})) return r;
  r.Achou = true;
  const pl::TField* minimo = CampoLinha(c.curTabelaINSS, "SALARIOMINIMO");
  if (minimo == nullptr) return r;
  const pl::TField* f = minimo;
  if (segundoValor) {
    // The second value has no name here: it is the column right after SALARIOMINIMO, so the column
    // order of the table matters. If SALARIOMINIMO is the last column, the amount is 0.
    const int i = minimo->Index() + 1;
    f = i < c.curTabelaINSS->FieldCount() ? c.curTabelaINSS->Fields(i) : nullptr;
  }
  r.Valor = f && !f->IsNull() ? f->AsFloat() : 0.0;
  return r;
}

}  // namespace proced099
