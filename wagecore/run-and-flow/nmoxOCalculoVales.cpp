// What the recording of an event marks outside the calculation: the voucher
// and loan instalments it discounts, the net amount per partial-payment date,
// the union contributions it pays, the CAGED remuneration of the contract and
// the FGTS of a termination closed at the contract type's rate.
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "wagebase/payroll-records/CalculoParametros.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

// Null stands both for "no current row" and for "no such column", and the readers below turn
// either into 0 or Null. A misspelt column name therefore reads as empty instead of failing.
const pl::TField* Campo(const pl::TnClientDataSet* ds, const char* nome) {
  if (ds == nullptr || !ds->Active() || ds->IsEmpty() || ds->Eof()) return nullptr;
  return ds->FindField(nome);
}
int Int(const pl::TnClientDataSet* ds, const char* nome) {
  const pl::TField* f = Campo(ds, nome);
  return f && !f->IsNull() ? pl::VarToIntDef(f->AsVariant(), 0) : 0;
}
double Num(const pl::TnClientDataSet* ds, const char* nome) {
  const pl::TField* f = Campo(ds, nome);
  return f && !f->IsNull() ? f->AsFloat() : 0.0;
}
// Cuts the time of day so that dates can be compared with ==. A result of 0 means no date, which
// the callers below test for.
pl::TDateTime Data(const pl::TnClientDataSet* ds, const char* nome) {
  const pl::TField* f = Campo(ds, nome);
  return f && !f->IsNull() ? pl::DateOf(f->AsDateTime()) : 0.0;
}
// Unlike the numeric readers it keeps Null as Null, so an empty column reaches the SQL parameters
// as empty and not as 0.
pl::Variant Valor(const pl::TnClientDataSet* ds, const char* nome) {
  const pl::TField* f = Campo(ds, nome);
  return f ? f->AsVariant() : pl::Variant::Null();
}
pl::Variant DataSQL(pl::TDateTime d) { return pl::Variant::FromDate(pl::DateOf(d)); }

// Rows of the employee in a cursor ordered by company and contract.
template <class F>
void PorFuncionario(pl::TnClientDataSet* ds, int empresa, int contrato, F&& f) {
  if (ds == nullptr || !ds->Active() || ds->IsEmpty()) return;
  // Scans from the first row to the end without stopping after the contract's rows, and leaves the
  // cursor at Eof. The callback gets the cursor itself, so it must read the current row and not
  // move it.
  for (ds->First(); !ds->Eof(); ds->Next())
    if (Int(ds, "CodigoEmpresa") == empresa && Int(ds, "CodigoFuncContr") == contrato) f(*ds);
}

// Structures of the voucher and loan discounts.
bool EhEstruturaVale(const std::string& s) {
  return s == "97.05.03" || s == "97.05.04" || s == "97.06.01" || s == "97.06.02" || s == "03.04.01.01";
}

// Marks one instalment as discounted (kind 4), with the period that did it
// or none.
void MarcarParcela(const TCalculoContainer& c, const pl::TnClientDataSet& vale, const pl::Variant& periodo) {
  // The values are positional: the kind and the period are what gets written, the other five pick
  // the instalment.
  pl::ExecutarSQLDireto("CalcUpValeParcela",
                        pl::Variant({4, periodo, c.FCodigoEmpresa, c.FCodigoFuncContr, DataSQL(Data(&vale, "DataVale")),
                                     Valor(&vale, "Seq"), DataSQL(Data(&vale, "Compet"))}));
}

}  // namespace

// Runs once per recorded event and marks the employee's instalments that carry its event code.
// Terminations follow their own route, with a limit and no period; the other calculation types
// mark every match.
void TmoxOCalculo::AtualizarParcelaVale(const TDadosEvento& evento) {
  TCalculoContainer& c = *FContainer;
  if (EhCalculoRascunhoDissidio() || evento.CodigoProced != 14 || !EhEstruturaVale(evento.CodigoEstrut)) return;
  // A launched event passes even with a zero amount or without the recording flag; any other needs
  // both.
  if (!((evento.Valor > 0 && evento.Gravar) || c.EventoEhLancado(evento.CodigoEstrut, evento.CodigoEvento))) return;
  pl::TnClientDataSet* vale = c.FcurVale.get();
  const int tipo = c.FCodigoTipoCalc;
  if (tipo == tncfRescisao || tipo == tncfRescisaoCompl) {
    // Payroll loans take at most 30% of the termination's closing amount;
    // the running sum counts every such instalment, marked or not.
    TDadosEvento* fechamento = nullptr;
    // The pointer stays null when there is no closing event. The limit is then 0, and any positive
    // payroll loan instalment stays unmarked.
    c.GetEvento(5021, fechamento);
    const double limite = (fechamento != nullptr ? fechamento->Valor : 0) * 0.3;
    double soma = 0;
    // The loan's data goes to the termination row update.
    pl::TParams* prmVale = FParametros->Existe("FprmRescisaoUpd") ? &FParametros->Lista("FprmRescisaoUpd") : nullptr;
    PorFuncionario(vale, c.FCodigoEmpresa, c.FCodigoFuncContr, [&](pl::TnClientDataSet& v) {
      if (Int(&v, "IRRFVale") != 1 || Int(&v, "CodigoEvento") != evento.CodigoEvento) return;
      if (Data(&v, "Compet") == pl::DateOf(c.FCompet) && c.FCompetRescIgualFechMes) return;
      // The highest index used is 37, so the list needs at least 38 entries. The data is set
      // before the limit test, so an instalment over the limit also leaves its data here, and the
      // last matching row wins.
      if (prmVale != nullptr && prmVale->Count() > 37) {
        prmVale->Items(35).SetAsString(pl::VarToStrDef(Valor(&v, "EmprestimoGarantiaFGTS"), ""));
        prmVale->Items(36).SetValue(Valor(&v, "MatriculaConsignatariaFGTS"));
        prmVale->Items(37).SetValue(Valor(&v, "NumeroContratoEmprestimoFGTS"));
      }
      if (Int(&v, "DescontaRescisao") == 4) {
        soma += Num(&v, "ValorParcela");
        // With a closing amount of 2000 the limit is 600. Instalments of 400, 300 and 100 bring
        // the sum to 400, 700 and 800, so only the first is marked, although 100 alone would still
        // have fitted. The sum starts again at zero for each event.
        if (soma > limite) return;
      }
      MarcarParcela(c, v, pl::Variant::Null());
    });
    return;
  }
  const bool comPeriodo = tipo == 1 || tipo == 5 || tipo == 6 || tipo == 7 || tipo == 15;
  const pl::Variant periodo = comPeriodo ? pl::Variant(c.FCodigoPerCalc) : pl::Variant::Null();
  PorFuncionario(vale, c.FCodigoEmpresa, c.FCodigoFuncContr, [&](pl::TnClientDataSet& v) {
    if (Int(&v, "CodigoEvento") == evento.CodigoEvento || Int(&v, "CodigoEventoFerias") == evento.CodigoEvento)
      MarcarParcela(c, v, periodo);
  });
}

// Adds the event's signed amount to the total of one payment date. The date comes from the first
// source that has one: the employee's row for the event, then the period's row for the event, then
// the period's row with GerarSaldo 1.
void TmoxOCalculo::AtualizarValorParcela(const TDadosEvento& evento, double valor, int tipoEvento) {
  if (evento.CodigoEvento >= 5000) return;
  const TCalculoContainer& c = *FContainer;
  auto primeira = [&](pl::TnClientDataSet* ds, auto&& aceita) -> pl::TDateTime {
    if (ds == nullptr || !ds->Active() || ds->IsEmpty()) return 0;
    for (ds->First(); !ds->Eof(); ds->Next())
      if (Int(ds, "CodigoEmpresa") == c.FCodigoEmpresa && Int(ds, "CodigoPerCalculo") == c.FCodigoPerCalc &&
          aceita(*ds))
        return Data(ds, "DataPgto");
    return 0;
  };
  pl::TDateTime data = primeira(c.FcurPeriodoCalculoParcFuncEvento.get(), [&](pl::TnClientDataSet& ds) {
    return Int(&ds, "CodigoFuncContr") == c.FCodigoFuncContr && Int(&ds, "CodigoEvento") == evento.CodigoEvento;
  });
  if (data == 0) {
    const std::string grupo = evento.CodigoEstrut.substr(0, 8);
    const bool qualquer = grupo == "97.02.01" || grupo == "98.03.01";
    data = primeira(c.FcurPeriodoCalculoParcEvento.get(), [&](pl::TnClientDataSet& ds) {
      return Int(&ds, "CodigoEvento") == evento.CodigoEvento;
    });
    if (data == 0 && qualquer)
      data = primeira(c.FcurPeriodoCalculoParcEvento.get(), [](pl::TnClientDataSet&) { return true; });
  }
  if (data == 0)
    data = primeira(c.FcurPeriodoCalculoParc.get(), [](pl::TnClientDataSet& ds) { return Int(&ds, "GerarSaldo") == 1; });
  double assinado = 0;
  if (valor > 0) {
    if (tipoEvento == teProvento || tipoEvento == teVantagem || tipoEvento == teOutrosProventos)
      assinado = valor;
    else if (tipoEvento == teDesconto || tipoEvento == teOutrosDescontos)
      assinado = -valor;
  }
  // The key is the whole day number; amounts for which no date was found gather under key 0.
  double& total = FDicValorParcelamento[static_cast<int>(data)];
  // Rounded after each addition so that cents don't drift: 100.00 and then a discount of 30.50
  // leave 69.50.
  total = pl::RoundValor(total + assinado, 2);
}

int TmoxOCalculo::PegarValeSeq() {
  const TCalculoContainer& c = *FContainer;
  pl::TParams& prm = FParametros->Lista("prmValeSeq");
  // The parameter list outlives the call, so its entries are created once and later calls only
  // replace their values.
  if (prm.Count() == 0) {
    prm.Add("CodigoEmpresa", pl::ftInteger);
    prm.Add("CodigoFuncContr", pl::ftInteger);
  }
  prm.Items(0).SetAsInteger(c.FCodigoEmpresa);
  prm.Items(1).SetAsInteger(c.FCodigoFuncContr);
  FcurValeSeq = ExecutarSQL("Vale01", "ValeSeq", &prm, true, true);
  // No row and a null field both give 1; a field holding 7 gives 8.
  if (!FcurValeSeq || FcurValeSeq->IsEmpty()) return 1;
  FcurValeSeq->First();
  const pl::TField* f = FcurValeSeq->Fields(0);
  return (f->IsNull() ? 0 : f->AsInteger()) + 1;
}

void TmoxOCalculo::AtualizarContrSind(const TDadosEvento& evento) {
  TCalculoContainer& c = *FContainer;
  if (EhCalculoRascunhoDissidio() || !PodeCalcularContribSindical()) return;
  if (evento.CodigoEstrut != "97.01.01" && evento.CodigoEstrut != "97.01.06") return;
  if (!evento.Gravar) return;
  // Pending competences of the employee, latest first.
  std::vector<pl::TDateTime> pendentes;
  PorFuncionario(c.FcurCalcContrSind.get(), c.FCodigoEmpresa, c.FCodigoFuncContr, [&](pl::TnClientDataSet& cs) {
    // Inserting at the front reverses the cursor, so "latest first" depends on its rows coming in
    // ascending Compet.
    if (Data(&cs, "CompetPgto") == 0) pendentes.insert(pendentes.begin(), Data(&cs, "Compet"));
  });
  // Reference r pays round(r) competences; a reference of 0 still pays the
  // latest one.
  const double r = evento.Referencia;
  const double maximo = std::round(r);
  int i = 0;
  for (const pl::TDateTime compet : pendentes) {
    // With r = 2 the loop pays i = 0 and 1 and stops at 2. With r = 0 the second condition lets i
    // = 0 through and stops at 1. With r = 0.4 the maximum is 0 and nothing is paid.
    if (i >= maximo && i + r > 0) break;
    pl::ExecutarSQLDireto("CalcContrSindUpd", pl::Variant({DataSQL(c.FCompet), c.FCodigoEmpresa,
                                                            c.FCodigoFuncContr, DataSQL(compet)}));
    ++i;
  }
}

void TmoxOCalculo::InserirCaged(int codigoEmpresa, int codigoFuncContr, pl::TDateTime data, double valor) {
  // Delete and insert: a recalculation replaces the row. No count is read:
  // both may wait, in their order, with the recording's other rows.
  pl::ExecutarSQLLote("CagedRemunDel", {{pl::Variant(codigoEmpresa), pl::Variant(codigoFuncContr), DataSQL(data)}},
                      nullptr, true);
  pl::ExecutarSQLLote("CagedRemunIns",
                      {{pl::Variant(codigoEmpresa), pl::Variant(codigoFuncContr), DataSQL(data),
                        pl::Variant(pl::RoundValor(valor, 2))}},
                      nullptr, true);
}

// Recomputes the FGTS of two groups of events from their summed bases and puts the difference on
// one event of each group.
void TmoxOCalculo::AjustarEventosGRRF() {
  TCalculoContainer& c = *FContainer;
  const pl::TField* categoria = c.FcurFuncionario ? c.FcurFuncionario->FindField("CategeSocial") : nullptr;
  if (categoria != nullptr && !c.FcurFuncionario->IsEmpty() && pl::VarToIntDef(categoria->AsVariant(), 0) == 108)
    return;
  const pl::TField* perc = c.FcurTipoContrato ? c.FcurTipoContrato->FindField("PercFGTS") : nullptr;
  const double taxa = (perc != nullptr && !c.FcurTipoContrato->IsEmpty() ? perc->AsFloat() : 0) / 100;
  struct TGrupo {
    TDadosEvento* alvo = nullptr;
    double valor = 0, base = 0;
  };
  TGrupo a, b;
  auto somar = [](TGrupo& g, TDadosEvento& e, bool preferido) {
    // The first event found is the target until the preferred structure turns up and replaces it,
    // wherever it stands in the list.
    if (g.alvo == nullptr || preferido) g.alvo = &e;
    g.valor += e.Valor;
    g.base += e.Base;
  };
  for (auto& e : c.FEventoCalculado) {
    if (e->CodigoProced != 82 || e->Valor <= 0) continue;
    const std::string& s = e->CodigoEstrut;
    if (s == "98.01.10" || s == "98.01.11" || s == "98.01.12") somar(a, *e, s == "98.01.10");
    if (s == "98.01.14" || s == "98.01.02") somar(b, *e, s == "98.01.02");
  }
  for (TGrupo* g : {&a, &b}) {
    // Two bases of 100.10 at 8% may hold 8.00 each, while the joint base gives 16.016. The
    // difference of 0.016 is truncated to 0.01, and the target becomes 8.01.
    const double diferenca = g->base * taxa - g->valor;
    if (g->alvo != nullptr && diferenca != 0) g->alvo->Valor += pl::TruncateValor(diferenca, 2);
  }
}
