/*
 * Turns the stored event rows of one contract into the event lists, totals, tax bases and messages
 * of a payslip. ProcessarCalculo and ProcessarFerias point FFunc and FEvento at the rows to read,
 * load the health-plan rows and hand over to ProcessarEventos, which clears the earlier results,
 * walks the events once and then completes the totals. After LerPeriodo, the rows can come from a
 * range over one shared read of the period instead of a query per contract; FDoPeriodo says which
 * source is in use and so who owns what the two pointers refer to.
 */
#include "wagebase/salarypayment/nMoxOEventosTotais.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <string_view>
#include <unordered_map>

#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/core/Variant.h"
#include "platform/db/ExecutarSQL.h"
#include "wagebase/payroll-records/ControleFerias.h"

using pl::VarArrayOf;
using pl::Variant;

// AReferEvento comes before AValorEvento and both are doubles, so a call with the two swapped
// still compiles.
TnEvento::TnEvento(int ACodigoEvento, int ACodigoProced, int AReferencia, std::string ACodigoEstrut,
                   std::string ADescrEvento, double AReferEvento, double AValorEvento)
    : CodigoProced(ACodigoProced),
      CodigoEvento(ACodigoEvento),
      ValorEvento(AValorEvento),
      ReferEvento(AReferEvento),
      CodigoEstrut(std::move(ACodigoEstrut)),
      DescrEvento(std::move(ADescrEvento)),
      Referencia(AReferencia) {}

namespace {

bool Em(std::string_view s, std::initializer_list<std::string_view> lista) {
  for (auto x : lista)
    if (s == x) return true;
  return false;
}

// Decides which INSS base survives at the end of ProcessarEventos.
bool TipoCalc13(int t) { return t == 20 || t == 21 || t == 22; }

// The health-plan statement of each detail level.
const char* SqlPlanoSaude(int det) {
  // A level outside 2 to 4 gives nullptr, which CarregarDadosPlanoSaude takes as nothing to load.
  switch (det) {
    case 2:
      return "PlanoSaudeOperadora";
    case 3:
      return "PlanoSaudeTitularDependente";
    case 4:
      return "PlanoSaude";
    default:
      return nullptr;
  }
}

// Releases the health-plan rows when the event pass ends, also by an error.
struct LiberarAoSair {
  // A reference to the owning pointer, so the reset empties the builder's own member. The guard is
  // declared before the load, so a failure in the load or in the event pass releases the rows too.
  std::unique_ptr<pl::TnClientDataSet>& ds;
  ~LiberarAoSair() { ds.reset(); }
};

}  // namespace

struct TnMoxOEventosTotais::TPeriodoLido {
  int Empresa = 0, Periodo = 0;
  std::unique_ptr<pl::TnClientDataSet> Func, Evento, Fgts;
  std::unordered_map<int, int> LinhasFunc;  // employee rows per contract
  // Read on the first call of the period, so a walk without one reads nothing.
  void Ler();
};

TnMoxOEventosTotais::TnMoxOEventosTotais(TnOrdemEvento AOrdem) : Ordem(AOrdem) {}
// Defined here, where TPeriodoLido is complete: the unique_ptr to it could not be destroyed from
// the header, which only declares it.
TnMoxOEventosTotais::~TnMoxOEventosTotais() = default;

// Throws only while no rows are attached. An attached but empty employee query passes, so callers
// test TemFunc before reading a field.
TnMoxMapFunc& TnMoxOEventosTotais::MapFunc() const {
  if (!FFunc) throw pl::Exception("TnMoxOEventosTotais.MapFunc: nenhum contrato processado");
  return FFunc->Map<TnMoxMapFunc>();
}

TnMoxMapEvento& TnMoxOEventosTotais::MapEv() const {
  if (!FEvento) throw pl::Exception("TnMoxOEventosTotais.MapEv: nenhum contrato processado");
  return FEvento->Map<TnMoxMapEvento>();
}

void TnMoxOEventosTotais::LerPeriodo(int ACodigoEmpresa, int ACodigoPerCalculo) {
  EsquecerPeriodo();
  FPeriodo = std::make_unique<TPeriodoLido>();
  FPeriodo->Empresa = ACodigoEmpresa;
  FPeriodo->Periodo = ACodigoPerCalculo;
}

void TnMoxOEventosTotais::TPeriodoLido::Ler() {
  const Variant chave = VarArrayOf({Empresa, Periodo});
  Func = pl::ExecutarSQL("EventosTotaisFunc03", chave);
  // Counted before the index and any range are set, while the whole period is visible. A contract
  // without a row gets no entry here.
  for (Func->First(); !Func->Eof(); Func->Next()) ++LinhasFunc[Func->FieldByName("CODIGOFUNCCONTR")->AsInteger()];
  Func->SetIndexFieldNames("CODIGOFUNCCONTR");
  Evento = pl::ExecutarSQL("EventosTotais04", chave);
  Fgts = pl::ExecutarSQL("ImpostoCalculo42", chave);
  Fgts->SetIndexFieldNames("CODIGOFUNCCONTR");
}

void TnMoxOEventosTotais::EsquecerPeriodo() {
  // In period mode both pointers refer to datasets FPeriodo owns, so they are cleared before it is
  // freed or TemFunc would read a dead object. Pointers to the contract's own queries stay valid
  // and are kept.
  if (FDoPeriodo) FFunc = FEvento = nullptr;
  FDoPeriodo = false;
  FPeriodo.reset();
}

void TnMoxOEventosTotais::ProcessarCalculo(int ACodigoEmpresa, int ACodigoFuncContr, int ACodigoPerCalculo) {
  // The period read when it is this one and holds one employee row (or none) of the contract: the
  // rows of its query, the same statement without the contract's condition.
  FDoPeriodo = false;
  if (FPeriodo && FPeriodo->Empresa == ACodigoEmpresa && FPeriodo->Periodo == ACodigoPerCalculo) {
    if (!FPeriodo->Func) FPeriodo->Ler();
    // A contract with two employee rows is queried alone. One with none still uses the period
    // read: its range is empty and TemFunc answers false.
    const auto linhas = FPeriodo->LinhasFunc.find(ACodigoFuncContr);
    FDoPeriodo = linhas == FPeriodo->LinhasFunc.end() || linhas->second <= 1;
  }
  if (FDoPeriodo) {
    FcurFunc.reset();
    FcurEvento.reset();
    FFunc = FPeriodo->Func.get();
    FEvento = FPeriodo->Evento.get();
    // Only the employee rows are narrowed here. The event range waits for ProcessarEventos,
    // because its index depends on Ordem.
    FFunc->SetRange({Variant(ACodigoFuncContr)}, {Variant(ACodigoFuncContr)});
  } else {
    FcurFunc = pl::ExecutarSQL("EventosTotaisFunc01",
                               VarArrayOf({ACodigoEmpresa, ACodigoFuncContr, ACodigoPerCalculo}));
    FcurEvento =
        pl::ExecutarSQL("EventosTotais01", VarArrayOf({ACodigoEmpresa, ACodigoFuncContr, ACodigoPerCalculo}));
    FFunc = FcurFunc.get();
    FEvento = FcurEvento.get();
  }
  FcurRecFer.reset();
  // Set before the two calls below, which take the contract from these members and not from
  // parameters.
  FCodigoEmpresa = ACodigoEmpresa;
  FCodigoFuncContr = ACodigoFuncContr;
  LiberarAoSair liberar{FcurPlanoSaude};
  CarregarDadosPlanoSaude(ACodigoPerCalculo, 0, 0);
  ProcessarEventos();
}

void TnMoxOEventosTotais::ProcessarFerias(int ACodigoEmpresa, int ACodigoFuncContr,
                                          pl::TDateTime ADataInicial, pl::TDateTime ADataFinal,
                                          pl::TDateTime ADataInicialFerias) {
  // Leaves period mode without dropping FPeriodo, so a later ProcessarCalculo of that period can
  // still browse it.
  FDoPeriodo = false;
  FcurFunc = pl::ExecutarSQL("EventosTotaisFunc02",
                             VarArrayOf({ACodigoEmpresa, ACodigoFuncContr, Variant::FromDate(ADataInicial),
                                         Variant::FromDate(ADataFinal)}));
  const Variant chave = VarArrayOf({ACodigoEmpresa, ACodigoFuncContr, Variant::FromDate(ADataInicialFerias)});
  FcurEvento = pl::ExecutarSQL("EventosTotais02", chave);
  FFunc = FcurFunc.get();
  FEvento = FcurEvento.get();
  FcurRecFer = pl::ExecutarSQL("EventosTotais03", chave);
  FCodigoEmpresa = ACodigoEmpresa;
  FCodigoFuncContr = ACodigoFuncContr;
  {
    LiberarAoSair liberar{FcurPlanoSaude};
    CarregarDadosPlanoSaude(0, ADataInicial, ADataFinal);
    ProcessarEventos();
  }
  // Read after ProcessarEventos, since Limpar zeroes these dates at its start; filled earlier,
  // they would be lost. Without a receipt row they stay 0.
  if (!FcurRecFer->Eof()) {
    auto& m = FcurRecFer->Map<TnMoxMapRecFer>();
    DataIniPerAquis = m.DataInicial->AsDateTime();
    DataFinPerAquis = m.DataFinal->AsDateTime();
    DataInicialGozo = m.DataInicialFerias->AsDateTime();
    DataFinalGozo = m.DataFinalFerias->AsDateTime();
    DataRetornoFer = m.DataRetornoFerias->AsDateTime();
  }
}

void TnMoxOEventosTotais::CarregarDadosPlanoSaude(int ACodigoPerCalculo, pl::TDateTime ADataInicial,
                                                  pl::TDateTime ADataFinal) {
  FcurPlanoSaude.reset();
  const char* nome = SqlPlanoSaude(DetPlanoSaude);
  FInicioFolha = ADataInicial;
  FFimFolha = ADataFinal;
  if (!nome) return;
  std::string filtro;
  // With a period, its own payroll dates replace the ones passed in, and a period that is not
  // found leaves both 0. Vacation calls pass 0 as the period and keep the caller's dates.
  if (ACodigoPerCalculo >= 1) {
    FInicioFolha = FFimFolha = 0;
    auto per = pl::ExecutarSQL(
        "Select DataInicialFolha, DataFinalFolha from PeriodoCalculo where CodigoEmpresa = :pCodigoEmpresa "
        "and "
        "CodigoPerCalculo = :pCodigoPerCalculo",
        VarArrayOf({FCodigoEmpresa, ACodigoPerCalculo}));
    if (!per->Eof()) {
      FInicioFolha = per->FieldByName("DATAINICIALFOLHA")->AsDateTime();
      FFimFolha = per->FieldByName("DATAFINALFOLHA")->AsDateTime();
    }
    filtro = " AND NOT PC.CODIGOPERCALCULO IS NULL";
  }
  FcurPlanoSaude = pl::ExecutarSQL(pl::Format(pl::PegarSQL(nome), {filtro}),
                                   VarArrayOf({Variant::FromDate(FInicioFolha), Variant::FromDate(FFimFolha),
                                               FCodigoEmpresa, FCodigoFuncContr}));
  // The same three fields GerarDetalhamento searches by. The order also keeps the rows of one key
  // together, which lets its loop stop at the first different key.
  FcurPlanoSaude->SetIndexFieldNames("CodigoEmpresa;CodigoFunccontr;TipoDespesa");
}

// Resets the results and leaves the options and the attached rows alone. The lists own their
// events, so a pointer or reference to an event of the previous payee dies here.
void TnMoxOEventosTotais::Limpar() {
  FListProv.clear();
  FListDesc.clear();
  FListEventos.clear();
  FListMensagem.clear();
  ValorSalario = ValorProvento = ValorVantagen = ValorDesconto = ValorLiquido = 0;
  DependIR = DependSalFam = 0;
  ValorINSS = BaseINSSNorm1 = BaseINSSNorm2 = BaseINSS13 = BaseINSSTotal = 0;
  BaseFGTSNorm = BaseFGTS13 = BaseIRRFNorm = BaseIRRFFerias = BaseIRRF13 = ValorIRRF = 0;
  ValorOutros = ValorFGTS = ValorTotal = 0;
  DataIniPerAquis = DataFinPerAquis = DataInicialGozo = DataFinalGozo = DataRetornoFer = 0;
}

// Types 1 to 3 are listed whatever the option says; others need TipoEvento. With "4;7" an event of
// type 4 is listed and one of type 5 is not. Codes from 5000 on are totals and are never listed.
bool TnMoxOEventosTotais::PodeGerarEvento(int ACodigoEvento, int ATipoEvento) const {
  if (ACodigoEvento >= 5000) return false;
  return (ATipoEvento >= 1 && ATipoEvento <= 3) || pl::BitLigado(TipoEvento, ATipoEvento);
}

void TnMoxOEventosTotais::ProcessarEventos() {
  Limpar();
  if (!FEvento || !FFunc) return;
  const char* indice = Ordem == toeDescricao ? "DescrEvento"
                       : Ordem == toeTipoCodigo ? "TipoEvento;CodigoEvento"
                                                : "CodigoEvento";
  if (FDoPeriodo) {
    // The period's rows come in the order of the contract's own query (by type and code); the index
    // keeps that order between equal keys, so the contract's range reads as its own query would.
    const std::string doPeriodo = std::string("CodigoFuncContr;") + indice;
    // The index is set again only when it differs, so a walk with the same Ordem does not rebuild
    // it for every contract. The contract code leads it because the range below works on the first
    // field.
    if (FEvento->GetIndexFieldNames() != doPeriodo) FEvento->SetIndexFieldNames(doPeriodo);
    FEvento->SetRange({Variant(FCodigoFuncContr)}, {Variant(FCodigoFuncContr)});
  } else {
    FEvento->SetIndexFieldNames(indice);
  }
  const bool temFunc = TemFunc();
  auto& mf = MapFunc();
  auto& me = MapEv();
  const int tipoSalario = temFunc ? mf.TipoSalario->AsInteger() : 0;
  const int tipoCalc = temFunc ? mf.CodigoTipoCalc->AsInteger() : 0;

  // The pair the hourly salary is worked out from: the sums of all class events for the average,
  // or the one event chosen for the lowest or highest rate.
  double aulaValor = 0, aulaRefer = 0;
  bool aulaTomada = false;
  for (FEvento->First(); !FEvento->Eof(); FEvento->Next()) {
    const int codigo = me.CodigoEvento->AsInteger();
    const double valor = me.ValorEvento->AsFloat();
    const double base = me.BaseEvento->AsFloat();
    const double refer = me.ReferEvento->AsFloat();
    // Rows from 5000 on carry ready totals: they feed the fields below and skip both the tax bases
    // and the lists.
    if (codigo >= 5000) {
      switch (codigo) {
        case 5002:
          ValorSalario = (tipoSalario >= 3 && tipoSalario <= 5) ? base : valor;
          break;
        case 5021:
          ValorProvento += valor;
          break;
        case 5022:
          ValorVantagen += valor;
          break;
        case 5023:
          ValorDesconto += valor;
          break;
        case 5020:
          ValorLiquido += valor;
          // Here the base holds a count, not money. It is assigned, not added, so the last such
          // row decides.
          DependIR = static_cast<int>(std::trunc(base));
          break;
        default:
          break;
      }
      continue;
    }
    const std::string estrut = pl::Trim(me.CodigoEstrut->AsString());
    const int tipo = me.TipoEvento->AsInteger();
    // Stands outside the chain below. The fraction is cut per row: two rows with a reference of
    // 1.5 add 2, not 3.
    if (estrut == "01.01.14.01" || estrut == "01.01.14.02")
      DependSalFam += static_cast<int>(std::trunc(refer));
    if (Em(estrut, {"98.02.01", "98.02.03"})) {
      // The larger base is kept while the values add up: rows of 2000 and 2000 give a base of
      // 2000, not 4000. The bases of 98.02.02 and of the 13th are summed instead.
      BaseINSSNorm1 = std::max(BaseINSSNorm1, base);
      ValorINSS += valor;
    } else if (estrut == "98.02.02") {
      BaseINSSNorm2 += base;
      ValorINSS += valor;
    } else if (Em(estrut, {"98.02.04", "98.02.05", "98.02.06"})) {
      BaseINSS13 += base;
      ValorINSS += valor;
    } else if (Em(estrut, {"98.01.01", "98.01.02", "98.01.03", "98.01.08", "98.01.10", "98.01.12"})) {
      // Only the base is taken from the FGTS rows; ValorFGTS comes from its own statement after
      // the loop.
      BaseFGTSNorm += base;
    } else if (Em(estrut, {"98.01.04", "98.01.17", "98.01.05", "98.01.06", "98.01.09", "98.01.11", "98.01.13",
                           "98.01.14"})) {
      BaseFGTS13 += base;
    } else if (estrut == "98.03.01") {
      BaseIRRFNorm = std::max(BaseIRRFNorm, base);
      ValorIRRF += valor;
    } else if (Em(estrut, {"98.03.02", "98.03.04", "98.03.05"})) {
      BaseIRRFFerias = std::max(BaseIRRFFerias, base);
      ValorIRRF += valor;
    } else if (estrut == "98.03.03") {
      BaseIRRF13 = std::max(BaseIRRF13, base);
      ValorIRRF += valor;
    } else if (estrut == "01.01.04.01" || estrut == "01.01.05.01") {
      if (CalcMediaSal == tncMedia) {
        aulaValor += valor;
        aulaRefer += refer;
      } else if (CalcMediaSal == tncMenor || CalcMediaSal == tncMaior) {
        const double razao = pl::Dividir(valor, refer), atual = pl::Dividir(aulaValor, aulaRefer);
        // Compares value per unit of reference. The first event is taken without comparison, as
        // the pair is still empty, and on a tie the earlier one stays.
        if (!aulaTomada || (CalcMediaSal == tncMenor ? razao < atual : razao > atual)) {
          aulaValor = valor;
          aulaRefer = refer;
          aulaTomada = true;
        }
      }
    }
    if (tipo == 4) ValorOutros += valor;
    // Placed after the sums, so an event that is not listed still counts in the bases and in
    // ValorOutros.
    if (!PodeGerarEvento(codigo, tipo)) continue;
    auto ev = std::make_unique<TnEvento>(codigo, me.CodigoProced->AsInteger(), me.Referencia->AsInteger(),
                                         estrut, me.DescrEvento->AsString(), refer, valor);
    // Taken before the pointer moves into a list. The event itself stays where it is on the heap,
    // so the reference still holds for GerarDetalhamento.
    TnEvento& ref = *ev;
    if (!SepararProvDesc)
      FListEventos.push_back(std::move(ev));
    else if (tipo == 1 || tipo == 2)
      FListProv.push_back(std::move(ev));
    else
      FListDesc.push_back(std::move(ev));
    GerarDetalhamento(ref);
  }

  // For these contracts the salary found in event 5002 is replaced. Example: values 100 and 90
  // with references 300 and 180 give 190 / 480 * 60 = 23.75 on average, 20 as the lowest and 30 as
  // the highest. No reference gives 0.
  if (temFunc && tipoCalc != 10 && mf.FormaCalculo->AsInteger() == 2) {
    if (tipoCalc == 20 || tipoCalc == 21 || tipoCalc == 23)
      ValorSalario = CalcularValorParaProfessor();
    else if (CalcMediaSal == tncNaoCalcular)
      ValorSalario = mf.ValorSal->AsFloat();
    else
      ValorSalario = aulaRefer > 0 ? aulaValor / aulaRefer * 60 : 0;
  }
  BaseINSSTotal = BaseINSSNorm1 + BaseINSSNorm2;
  const int periodoFgts = temFunc ? mf.CodigoPerCalculo->AsInteger() : 0;
  // The period comes from the employee row, as a vacation call has none to pass. Without that row
  // it is 0, which does not match the period read, so the query runs. Both statements must keep
  // the amount in their fourth column.
  if (FDoPeriodo && periodoFgts == FPeriodo->Periodo) {
    if (FPeriodo->Fgts->FindKey({Variant(FCodigoFuncContr)})) ValorFGTS += FPeriodo->Fgts->Fields(3)->AsFloat();
  } else {
    auto fgts = pl::ExecutarSQL("ImpostoCalculo17", VarArrayOf({FCodigoEmpresa, FCodigoFuncContr, periodoFgts}));
    if (!fgts->Eof()) ValorFGTS += fgts->Fields(3)->AsFloat();
  }
  // Must follow the FGTS read above, which this sum includes.
  ValorTotal = ValorVantagen + ValorFGTS + ValorINSS;
  // One of the two INSS bases is always zeroed: calculation type 21 keeps BaseINSS13, type 1 keeps
  // BaseINSSTotal. BaseINSSNorm1 and BaseINSSNorm2 are not touched.
  if (TipoCalc13(tipoCalc))
    BaseINSSTotal = 0;
  else
    BaseINSS13 = 0;
  ProcessarMensagens();
}

void TnMoxOEventosTotais::ProcessarMensagens() {
  if (!TemFunc()) return;
  auto& mf = MapFunc();
  if (mf.DataNasc->IsNull() || mf.Compet->IsNull()) return;
  const pl::TDateTime nasc = mf.DataNasc->AsDateTime();
  // Greets birthdays of the month after the competence. From the first day of a month, 32 days
  // always reach the next one: 1 January gives 2 February, and 1 December gives 2 January.
  if (pl::MonthOf(mf.Compet->AsDateTime() + 32) == pl::MonthOf(nasc))
    FListMensagem.push_back("Parabéns! Feliz Aniversário " + pl::FormatDateTime("dd/mm", nasc));
}

void TnMoxOEventosTotais::GerarDetalhamento(TnEvento& AEvento) {
  const std::string& e = AEvento.CodigoEstrut;
  if (DetPlanoSaude < 2 || !FcurPlanoSaude || e.size() != 8 || e.compare(0, 6, "97.09.") != 0) return;
  // A suffix that is not a number becomes 0 and is turned away by the range test.
  const int n = std::atoi(e.c_str() + 6);
  if (n < 1 || n > 12) return;
  // The suffix packs three choices. 08 gives expense type 2, not vacation, column VALORBENFEMP; 05
  // gives type 2, vacation, column VALOR; 11 gives type 2, vacation, column VALORBENFEMP.
  const int tipoDespesa = (n - 1) % 3 + 1;
  const bool ferias = (n >= 4 && n <= 6) || n >= 10;
  const char* colValor = n <= 6 ? "VALOR" : "VALORBENFEMP";

  auto& ds = *FcurPlanoSaude;
  if (!ds.FindKey({FCodigoEmpresa, FCodigoFuncContr, tipoDespesa})) return;
  int sequencia = 0, ultimaOperadora = 0;
  for (; !ds.Eof(); ds.Next()) {
    if (ds.FieldByName("CODIGOEMPRESA")->AsInteger() != FCodigoEmpresa ||
        ds.FieldByName("CODIGOFUNCCONTR")->AsInteger() != FCodigoFuncContr ||
        ds.FieldByName("TIPODESPESA")->AsInteger() != tipoDespesa)
      break;
    const bool linhaFerias = !ds.FieldByName("DATAINICIALFERIAS")->IsNull();
    double valor = ds.FieldByName(colValor)->AsFloat();
    // Vacation rows go only under vacation codes and the others only under the rest, so no row is
    // detailed under both.
    if (linhaFerias != ferias || valor <= 0) continue;
    std::string referencia = pl::FloatToStr(AEvento.ReferEvento);
    if (DetPlanoSaude == 4) {
      const int operadora = ds.FieldByName("CODIGOOUTEMP")->AsInteger();
      // A change of operator adds a heading line, with Sequencia left at 0, and restarts the
      // numbering. Rows of one operator must be adjacent to share one heading.
      if (operadora != ultimaOperadora) {
        auto cab = std::make_unique<TnEventoDet>();
        cab->Descricao = ds.FieldByName("NOMEOUTEMP")->AsString();
        AEvento.Detalhes.push_back(std::move(cab));
        ultimaOperadora = operadora;
        sequencia = 0;
      }
    }
    if (linhaFerias) {
      TControleFerias cf(ds.FieldByName("DATAINICIALFERIAS")->AsDateTime(),
                         ds.FieldByName("DATAFINALFERIAS")->AsDateTime(),
                         ds.FieldByName("DATAABONO")->AsDateTime(), ds.FieldByName("DIASFERIAS")->AsFloat(),
                         ds.FieldByName("DIASABONO")->AsFloat(), FInicioFolha, FFimFolha);
      // Only the vacation days inside the payroll dates count: 300 for 30 days, 10 of them in the
      // period, gives 100 and the reference "10 Dias".
      valor = pl::Dividir(valor, cf.DiasFerias()) * cf.DiasFeriasNoPeriodo();
      referencia =
          std::to_string(cf.DiasFeriasNoPeriodo()) + (cf.DiasFeriasNoPeriodo() > 1 ? " Dias" : " Dia");
    }
    auto det = std::make_unique<TnEventoDet>();
    det->Sequencia = ++sequencia;
    det->Referencia = referencia;
    det->Descricao = ds.FieldByName("NOMEBENEF")->AsString();
    if (DetPlanoSaude == 3) det->Descricao += "/" + ds.FieldByName("NOMEOUTEMP")->AsString();
    det->Valor = valor;
    // Tested again because the share above can be zero when no vacation day falls in the period.
    if (valor > 0) AEvento.Detalhes.push_back(std::move(det));
  }
}

// Looks for hourly rates of the contract at the payment date and, when there are none, for those
// of the employee's GrauInstr. No rate at all gives 0.
double TnMoxOEventosTotais::CalcularValorParaProfessor() {
  if (CalcMediaSal == tncNaoCalcular) return 0;
  auto& mf = MapFunc();
  const Variant data = Variant::FromDate(mf.DataPgtoFolha->AsDateTime());
  auto ds = pl::ExecutarSQL("FuncAula02", VarArrayOf({FCodigoEmpresa, FCodigoFuncContr, data}));
  if (ds->Eof()) ds = pl::ExecutarSQL("FuncAula03", VarArrayOf({mf.GrauInstr->AsString(), data}));
  if (ds->Eof()) return 0;
  switch (CalcMediaSal) {
    // The first row stands for the lowest rate and the last for the highest, so both statements
    // have to return their rows in rising order of VALORHORA.
    case tncMenor:
      ds->First();
      return ds->FieldByName("VALORHORA")->AsFloat();
    case tncMaior:
      ds->Last();
      return ds->FieldByName("VALORHORA")->AsFloat();
    default: {
      double soma = 0;
      int n = 0;
      // A plain average of the rows, not weighted by hours: rates of 20 and 30 give 25.
      for (ds->First(); !ds->Eof(); ds->Next(), ++n) soma += ds->FieldByName("VALORHORA")->AsFloat();
      return pl::Dividir(soma, n);
    }
  }
}
