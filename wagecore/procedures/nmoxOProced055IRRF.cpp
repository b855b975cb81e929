// Procedure 055: the income tax the employee would owe once a percentage
// alimony is itself taken off the tax base, simulated per beneficiary.
#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/screens/Painel.h"
#include "wagebase/payroll-records/DadosCalculo.h"
#include "wagebase/payroll-records/DependenteIR.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/nMoxCalculoRecord.h"
#include "wagecore/procedures/nMoxDPCalculoPensao.h"
#include "wagecore/procedures/nmoxOProced055.h"
#include "wagecore/procedures/nmoxOProced055Apoio.h"

using namespace proced055;

namespace {
// Columns of the IRRF table cursor ("TabelaIRRF01").
enum : int { tiTipoAliquota = 0, tiDeducaoDepend = 3, tiValorMinRecol = 4 };
}  // namespace

// Reads the registry row FcurPensaoJud stands on. With no current row Int gives 0, so the answer
// is false and SimularIRRF returns no tax.
bool TmoxOProced055::EhTipoPagamentoPercentual() { return Int(Container->FcurPensaoJud, pjTipoPgto) == 1; }

// Flags "1" and "3" accept any structure and "2" refuses 97.02.05. Other text, including the empty
// text of a missing row, gives false.
bool TmoxOProced055::DescontaIRRFPensaoJudicial(const TDadosEvento& R) {
  const std::string d = Txt(Container->FcurPensaoJud, pjDescontaIRRF);
  return d == "1" || d == "3" || (d == "2" && R.CodigoEstrut != "97.02.05");
}

// Mode "3" is also what makes SimularIRRF store its results per beneficiary and read them back
// later.
bool TmoxOProced055::EhDescontoIRRFApenasPensao() {
  return Txt(Container->FcurPensaoJud, pjDescontaIRRF) == "3";
}

// A true result blocks the simulation: in this calculation type, a beneficiary flagged for the
// advance has 97.02.08 taken on the base without tax removed.
bool TmoxOProced055::EhAdiantamentoSalarialComDesconto(const TDadosEvento& R) {
  return Container->FCodigoTipoCalc == tncfAdiantSal && R.CodigoEstrut == "97.02.08" &&
         Txt(Container->FcurPensaoJud, pjDescAdtoSalarial) == "1";
}

bool TmoxOProced055::EhTipoCalculoDecimoTerceiroAdiantamento() {
  return Container->FCodigoTipoCalc == tncfDecTerAdiant;
}

// Returns the tax that RegrasPercentual takes off the alimony base. It stays 0 unless the
// calculation is not a 13th advance, the payment is a percentage, the registry asks for the tax
// and the advance exception does not apply.
double TmoxOProced055::SimularIRRF(TDadosEvento& R, double APercentual) {
  TCalculoContainer& c = *Container;
  double valor = 0;
  const int benef = Int(c.FcurPensaoJud, pjBenef);
  if (!EhTipoCalculoDecimoTerceiroAdiantamento() && EhTipoPagamentoPercentual() &&
      DescontaIRRFPensaoJudicial(R) && !EhAdiantamentoSalarialComDesconto(R)) {
    // Points into the container's map, not to a copy. It is used before the push_back further
    // down, which may reallocate that vector.
    const std::vector<TPensaoJudicialEv>* guardados = nullptr;
    if (c.FBaseINSSIRRFPensaoJud) {
      auto it = c.FBaseINSSIRRFPensaoJud->find(benef);
      if (it != c.FBaseINSSIRRFPensaoJud->end()) guardados = &it->second;
    }
    // Mode "3" outside the specific calculation reuses the stored tax instead of simulating again.
    // The last entry for the structure wins; if the beneficiary has entries but none for this
    // structure, the tax is 0.
    if (EhDescontoIRRFApenasPensao() && !c.FCalculandoPensaoJudEspecifico && guardados != nullptr) {
      for (const TPensaoJudicialEv& p : *guardados)
        if (p.CodigoEstrut == R.CodigoEstrut) valor = p.Valor;
    } else {
      valor = BuscarValorSimuladoIRRF(R, APercentual);
      // A tax up to the table's minimum is not withheld (Lei 9.430/1996
      // art. 67); the 13th salary, taxed exclusively at source, has none.
      const bool decimoTerceiro = Um(c.FCodigoTipoCalc, {20, 21, 23, 40, 41, 42});
      // The comparison uses two decimals: with a minimum of 10, a simulated 10.004 becomes 0 and
      // 10.01 is kept. The returned value itself is not rounded here. Without a table row the
      // minimum reads as 0.
      if (valor < 0 || (!decimoTerceiro && pl::RoundValor(valor, 2) <= Num(c.curTabelaIRRF, tiValorMinRecol))) valor = 0;
    }
  }
  // Stands outside the test above so that a tax of 0 is recorded too and can be read back as 0
  // later. Entries are appended, which is why the reading loop lets the last one win.
  if (EhDescontoIRRFApenasPensao() && c.FCalculandoPensaoJudEspecifico) {
    if (!c.FBaseINSSIRRFPensaoJud)
      c.FBaseINSSIRRFPensaoJud = std::make_unique<std::map<int, std::vector<TPensaoJudicialEv>>>();
    (*c.FBaseINSSIRRFPensaoJud)[benef].push_back(TPensaoJudicialEv{R.CodigoEstrut, valor});
  }
  return valor;
}

// Loads the parameters of the module, runs it and reads the tax back. FDM is created on first use
// and kept for later calls, so each parameter is set again here; one left out would keep the
// previous beneficiary's value.
double TmoxOProced055::BuscarValorSimuladoIRRF(TDadosEvento& R, double APercentual) {
  TCalculoContainer& c = *Container;
  if (FDM == nullptr) FDM = pl::CriarDMTipo<TnMoxDPCalculoPensao>("TnMoxDPCalculoPensao", nullptr, "");
  TnMoxDPCalculoPensao& dm = *FDM;
  // Structure 97.02.06 goes with rate type 2 and gets no deduction for dependents.
  const bool lucros = R.CodigoEstrut == "97.02.06";
  double dependentes = 0;
  // Deduction per dependent times head count: 200 with 2 dependents gives 400. The lookup also
  // moves curTabelaIRRF, the cursor from which SimularIRRF reads the minimum afterwards.
  if (Tem(c.curTabelaIRRF) && !lucros) dependentes = PegarValorDeducaoDepend() * PegarNumDependentes();
  dm.Item("pCodigoEmpresa").SetAsInteger(c.FCodigoEmpresa);
  dm.Item("pCodigoFuncContr").SetAsInteger(c.FCodigoFuncContr);
  // The screen takes the taxable income before its deductions and finds the
  // 2026 reduction (Lei 15.270/2025) on it, as the payroll's tax does: the
  // base already net of the month's INSS and the other legal deductions gets
  // them back, and they go out again as the screen's deductions, with the
  // fixed alimonies; the alimony's base and the tax's base stay as they were.
  const double deducoes = DeducoesDaBaseIRRFCalculado(R) + FPensaoJudicial.ValorPensao;
  dm.Item("pValorPesao").SetValue(pl::FloatToStr(0));
  // With R.Base 3000, legal deductions of 400 and fixed alimonies of 500, deducoes is 900: the
  // gross goes in as 3900 and the deductions as 900. The tax base gets back the 400 alone, because
  // the fixed alimonies are subtracted again.
  dm.Item("pRendaBruta").SetValue(pl::FloatToStr(R.Base + deducoes));
  dm.Item("pBaseIRRF").SetValue(pl::FloatToStr(BuscarBaseIRRFCalculado(R) + deducoes - FPensaoJudicial.ValorPensao));
  dm.Item("pValorINSS").SetValue(pl::FloatToStr(deducoes));
  dm.Item("pTipoAliquota").SetAsInteger(lucros ? 2 : 1);
  dm.Item("pValorDependente").SetValue(pl::FloatToStr(dependentes));
  dm.Item("pPercPensao").SetValue(pl::FloatToStr(APercentual));
  dm.Item("pDataBase").SetAsDate(pl::DateOf(c.FDataPgto));
  // Cleared before the run because the result comes back in this same parameter; text that is not
  // a number is read as 0.
  dm.Item("pValorIRRF").SetValue(pl::FloatToStr(0));
  dm.Executar();
  return pl::StrToFloatDef(dm.Param("pValorIRRF"), 0);
}

// Takes the base from event 13997, which must have been calculated before; without it the base is
// 0. The calculation type decides which field of that event holds the base.
double TmoxOProced055::BuscarBaseIRRFCalculado(const TDadosEvento& R) {
  TCalculoContainer& c = *Container;
  TDadosEvento* e = nullptr;
  if (!c.GetEvento(13997, e) || e == nullptr) return 0;
  const bool decimo = R.CodigoEstrut == "97.02.03" || R.CodigoEstrut == "97.02.04";
  switch (c.FCodigoTipoCalc) {
    case 1:
    case 60:
    case 61:
      // For the two 13th structures the base sits in Referencia, and amounts from other December
      // calculations are added to it.
      return decimo ? e->Referencia + PegarBaseIRRFDecimoTercNoCalcNormal() : e->Base;
    case 50:
    case 52:
      return decimo ? e->Referencia + PegarBaseIRRFDecimoTercNoCalcNormal() : e->Valor;
    case 12:
      return e->DiferencaValor;
    case 21:
    case 23:
      return e->Referencia;
    default:
      return e->Base;
  }
}

// The legal deductions (INSS, private pension, alimony) of the events already
// calculated that the IRRF base of the structure left out (incidence -1),
// the alimony event being calculated apart.
double TmoxOProced055::DeducoesDaBaseIRRFCalculado(const TDadosEvento& R) {
  TCalculoContainer& c = *Container;
  const bool decimo = R.CodigoEstrut == "97.02.03" || R.CodigoEstrut == "97.02.04";
  // Selects whether the 13th or the monthly incidence of each event is consulted, matching the
  // base being rebuilt.
  const TCalculoIncidencia k = decimo ? tic13 : ticMensal;
  double total = 0;
  for (const auto& e : c.FEventoCalculado) {
    // Leaves out codes from 13000 up, which include the base event 13997, and the alimony event
    // itself, whose value depends on this total.
    if (!e || e->CodigoEvento >= 13000 || e->CodigoEvento == GetCodigoEvento() || e->Valor == 0) continue;
    const std::string& s = e->CodigoEstrut;
    if (!s.starts_with("98.02.") && !s.starts_with("97.02.") && !s.starts_with("97.10.")) continue;
    const std::int8_t op = c.PegarOperacaoIncidencia(e->CodigoEvento, tiIRRF, k, false);
    // A negative operation means the event reduced the base. A value of 300 with -1 adds 300; with
    // 0 or 1 it adds nothing.
    if (op < 0) total += e->Valor * -op;
  }
  return total;
}

double TmoxOProced055::PegarBaseIRRFDecimoTercNoCalcNormal() {
  TCalculoContainer& c = *Container;
  if (pl::MonthOf(c.FCompet) != 12) return 0;
  double soma = 0;
  auto& ds = c.FcurCalculoEvento;
  if (Tem(ds)) {
    const pl::TField* fPgto = ds->FindField("DATAPGTO");
    const pl::TField* fPer = ds->FindField("CODIGOPERCALCULO");
    const pl::TField* fBase = ds->FindField("BASEEVENTO");
    for (ds->First(); !ds->Eof(); ds->Next()) {
      if (Txt(ds, 0) != "98.03.03") continue;
      const pl::TDateTime pgto = fPgto && !fPgto->IsNull() ? fPgto->AsDateTime() : 0;
      // Keeps payments of the same month up to the payment date. For a payment on 20 December, 10
      // December counts, while 21 December and 30 November do not. A missing date was turned into
      // 0 and is dropped.
      if (pgto == 0 || pl::DateOf(pgto) > pl::DateOf(c.FDataPgto) ||
          pl::YearOf(pgto) != pl::YearOf(c.FDataPgto) || pl::MonthOf(pgto) != pl::MonthOf(c.FDataPgto))
        continue;
      // Rows of the period being calculated are skipped, since the caller adds this sum to the
      // base of the current calculation.
      if (fPer && fPer->AsInteger() == c.FCodigoPerCalc) continue;
      soma += fBase ? fBase->AsFloat() : 0;
    }
  }
  auto& a = c.FcurCalculoPensaoAdto13;
  const int benef = Int(c.FcurPensaoJud, pjBenef);
  if (Tem(a)) {
    // The cursor belongs to the container and is shared, so its row is put back after the scan.
    const int linha = a->RecNo();
    for (a->First(); !a->Eof(); a->Next())
      if (c.MesmoFuncionario(*a, a13Empresa, a13FuncContr) && Int(a, a13Benef) == benef &&
          (Txt(a, a13Estrut) == "97.02.03" || Txt(a, a13Estrut) == "97.02.04"))
        soma += Num(a, a13Valor);
    a->SetRecNo(linha);
  }
  return soma;
}

int TmoxOProced055::PegarNumDependentes() {
  TCalculoContainer& c = *Container;
  auto& ds = c.FcurDependente;
  if (!Tem(ds)) return 0;
  const int linha = ds->RecNo();
  // Restores the dependents' row on each way out, including the early return when the employee has
  // no dependents. The count is tested first so that no row is set on an empty set.
  struct TVoltar {
    pl::TnClientDataSet& d;
    int l;
    ~TVoltar() {
      if (d.RecordCount() > 0) d.SetRecNo(l);
    }
  } voltar{*ds, linha};
  int n = 0;
  if (!Localizar(ds, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr)})) return 0;
  // Walks on from the located row until the employee changes, so it relies on the rows of one
  // employee being together.
  for (; !ds->Eof() && c.MesmoFuncionario(*ds, 0, 1); ds->Next()) {
    if (!ValidarDependenteIR(Data(ds, 3), Int(ds, 6), Int(ds, 12), c.FDataPgto)) continue;
    // A dependent found in FcurDependPerIR under the same company, employee and dependent code is
    // not counted.
    if (Localizar(c.FcurDependPerIR,
                  {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr), pl::Variant(Int(ds, 2))}))
      continue;
    ++n;
  }
  return n;
}

double TmoxOProced055::PegarValorDeducaoDepend() {
  TCalculoContainer& c = *Container;
  auto& t = c.curTabelaIRRF;
  if (!Tem(t)) return 0;
  // An active range could hide the row with key 1, so it is lifted before the search; it is not
  // set again afterwards.
  t->CancelRange();
  if (!Localizar(t, {pl::Variant(1)})) return 0;
  return Num(t, tiDeducaoDepend);
}
