// Court-ordered alimony of a recorded employee: the entries gathered per
// beneficiary from the alimony procedure and the posted events, one
// CALCULOPENSAO row per amount and a payroll debit for most structures.
#include "wagecore/results/nmoxOGravacaoPensao.h"

#include <algorithm>

#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/ExecutarSQL.h"
#include "wagebase/payroll-records/CalculoParametros.h"
#include "wagebase/payroll-records/DadosCalculo.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/procedures/base/nmoxOProcedBase.h"
#include "wagecore/results/nmoxOGravacaoImpostos.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

// True only for a cursor that exists, is open and has rows, so code past this test may dereference
// it.
bool Tem(const std::unique_ptr<pl::TnClientDataSet>& ds) { return ds && ds->Active() && !ds->IsEmpty(); }
pl::Variant Data(pl::TDateTime d) { return pl::Variant::FromDate(pl::DateOf(d)); }

bool Entre(int v, std::initializer_list<int> l) { return std::find(l.begin(), l.end(), v) != l.end(); }

// The order is a contract: the recordings address these parameters by position. In use below are 1
// company, 2 contract, 3 beneficiary, 4 sequence, 5 complementary period, 8 complementary number,
// 10 amount, 11 payment date, 12 structure, 14 convocation and 15 competence. A name inserted in
// the middle shifts the later indexes.
const std::vector<std::string>& ItensPensao() {
  static const std::vector<std::string> itens{
      "Livre0", "CODIGOEMPRESA", "CODIGOFUNCCONTR", "CODIGOBENEF", "SEQ", "CODIGOPERCALCCOMPL",
      "DataInicialPerAquis", "DataInicialFerias", "Complementar", "SeqReciboFerias", "VALORPENSAO", "DATAPGTO",
      "CODIGOESTRUT", "CodigoPerCalculo", "CodigoConvocacao", "COMPET", "ResilicaoSeq", "CodigoTipoCalc",
      "SeqReciboIntermitente"};
  return itens;
}

// Structures whose alimony also gets a payroll debit.
bool GeraDebito(const std::string& e) {
  // "97.02.07" and "97.02.09" are absent: GravarPensaoJud skips the first altogether and records
  // the second without a debit.
  for (const char* s : {"97.02.01", "97.02.02", "97.02.03", "97.02.04", "97.02.05", "97.02.06", "97.02.08",
                        "97.02.10"})
    if (e == s) return true;
  return false;
}

}  // namespace

// Alimony-structure rules.
bool VerificarEstruturaValidaPensaoJudicial(const std::string& e) {
  // One exact code or a prefix test, with no trimming here; the callers trim the structure before
  // they ask.
  return e == "96.02.01" || e.rfind("97.02.", 0) == 0;
}
bool VerificarEstruturaValidaPensaoJudicialFerias(const std::string& e) { return e == "97.02.02" || e == "97.02.10"; }

void OrdenarListPensao(std::vector<std::unique_ptr<TDadosEvento>>& lista) {
  // Within a beneficiary "96.02.01" comes before every "97.02.xx", which GravarPensaoJud needs to
  // know the discount before it meets the amount it reduces. Entries equal in both keys keep the
  // order in which they were gathered.
  std::stable_sort(lista.begin(), lista.end(), [](const auto& a, const auto& b) {
    if (a->CodigoEvento != b->CodigoEvento) return a->CodigoEvento < b->CodigoEvento;
    return pl::UpperCase(a->CodigoEstrut) < pl::UpperCase(b->CodigoEstrut);
  });
}

// The result has one share per weight, in the same order, and is empty when there are no weights.
// The shares add up to the amount: 100.00 over weights 1, 1, 1 gives 33.33, 33.33 and 33.34.
std::vector<double> RatearValorPensao(double valor, const std::vector<double>& pesos) {
  std::vector<double> r(pesos.size(), 0.0);
  if (pesos.empty()) return r;
  double total = 0;
  for (double p : pesos) total += p;
  double soma = 0;
  for (std::size_t i = 0; i + 1 < pesos.size(); ++i) {
    // A total of zero or less can't serve as divisor, so the amount is then split by head count.
    r[i] = total > 0 ? pl::RoundValor(valor * pesos[i] / total, 2)
                     : pl::RoundValor(valor / static_cast<double>(pesos.size()), 2);
    soma += r[i];
  }
  // The last share is what remains rather than a rounded proportion, so rounding differences end
  // up here.
  r.back() = pl::RoundValor(valor - soma, 2);
  return r;
}

// Next sequence for the beneficiary within the contract: the query's first column plus one, or 1
// when it brings no row or a null. A last sequence of 4 gives 5.
int TmoxOCalculo::CodigoSeqPensao(int codigoBenef) {
  const TCalculoContainer& c = *FContainer;
  auto ds = pl::ExecutarSQL("CalculoPensao01", pl::Variant({codigoBenef, c.FCodigoEmpresa, c.FCodigoFuncContr}));
  if (ds->IsEmpty() || ds->Fields(0)->IsNull()) return 1;
  return ds->Fields(0)->AsInteger() + 1;
}

// Locate moves the alimony cursor, so a caller that is walking that cursor would lose its place.
// The text is empty when the employee has no such beneficiary.
std::string TmoxOCalculo::PegarObservPensaoJud(int codigoBenef) {
  TCalculoContainer& c = *FContainer;
  if (!Tem(c.FcurPensaoJud)) return {};
  auto& pj = *c.FcurPensaoJud;
  if (!pj.Locate("CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOBENEF",
                 pl::Variant({c.FCodigoEmpresa, c.FCodigoFuncContr, codigoBenef})))
    return {};
  return "Beneficiado: " + std::to_string(codigoBenef) + " - " + pj.FieldByName("NOMEBENEF")->AsString() +
         " - Competência: " + pl::DateToStr(c.FCompet);
}


namespace {

// The run's alimony procedure, when it has an instance that keeps entries.
TnListaPensaoProced* ProcedPensao(std::vector<std::unique_ptr<TDadoProced>>& lista) {
  // The first item with this name and an instance decides. The result is null if that instance
  // doesn't keep alimony entries, and otherwise stays owned by the item.
  for (auto& item : lista)
    if (pl::SameText(item->Nome, "moxOProced055") && item->Instancia)
      return dynamic_cast<TnListaPensaoProced*>(item->Instancia.get());
  return nullptr;
}

// One posted-event source of alimony: the cursor, its clone indexed by
// beneficiary, and whether an entry of it counts only while the beneficiary
// has none yet (fixed events).
struct TFontePensao {
  // Both cursors are borrowed from the container and may be null.
  pl::TnClientDataSet* cursor;
  pl::TnClientDataSet* porBenef;
  // Names of the columns that hold the amount and the structure.
  const char* valor;
  const char* estrut;
  bool somenteSemLancamento;
  bool filtrarRecibo;  // vacation movements of the receipt only (plain walk)
};

}  // namespace

// Works in three steps: gather entries per beneficiary, sort them, then record each one with its
// amount adjusted. Gathering adds to whatever the alimony procedure has already put in the list.
void TmoxOCalculo::GravarPensaoJud(bool temPensao) {
  TCalculoContainer& c = *FContainer;
  TnListaPensaoProced* proced = ProcedPensao(ListaSOUS);
  FListPensao = proced != nullptr ? &proced->GetListaPensDados() : &FListPensaoPropria;
  auto& lista = *FListPensao;
  // Empties the list on every way out, the early return below included, so one employee's entries
  // can't reach the next recording.
  struct TEsvaziar {
    std::vector<std::unique_ptr<TDadosEvento>>& l;
    ~TEsvaziar() { l.clear(); }
  } esvaziar{lista};
  if (!temPensao || c.FCodigoTipoCalc == tncfFolhaApurDifSalRascunhoCalc) return;

  const int tipo = c.FCodigoTipoCalc;
  pl::TParams& p = ListaComItens(FParametros->Lista("prmGravacaoPensao"), ItensPensao());
  // The named parameter list is also used by GravarPensaoJudRecalc, so values of an earlier
  // recording must go before the keys are filled.
  for (int i = 0; i < p.Count(); ++i) p[i].Clear();
  p[1].SetValue(c.FCodigoEmpresa);
  p[2].SetValue(c.FCodigoFuncContr);
  PreencherParametrosChave(p);
  p[11].SetValue(Data(c.FDataPgto));

  // Number of alimony rows of this employee, the divisor for posted amounts that name no
  // beneficiary.
  FQtdeBenefiado = 0;
  const bool temPensaoJud = Tem(c.FcurPensaoJud);
  if (temPensaoJud)
    for (c.FcurPensaoJud->First(); !c.FcurPensaoJud->Eof(); c.FcurPensaoJud->Next())
      if (c.MesmoFuncionario(*c.FcurPensaoJud)) ++FQtdeBenefiado;

  // Period that goes into the complementary key. It stays 0 unless one of the two cases below
  // applies.
  int periodoCompl = 0;
  if (c.FCodigoSindDissidioEmp > 0 && tipo == tncfFolhaCompl && c.FTipoDctoCompl == 3)
    periodoCompl = c.FCodigoPerCalc;
  else if (Entre(tipo, {6, 7, 15}))
    periodoCompl = c.FCodigoPerCalcCompl;

  // Entries of the posted events, per beneficiary.
  const TFontePensao fontes[] = {
      {c.curEventoVariavel.get(), c.FCloneCurEventoVariavelCodigoBenef.get(), "VALOREVENTO", "CODIGOESTRUT", false,
       false},
      {c.FcurEventoFixo.get(), c.FCloneCurEventoFixoCodigoBenef.get(), "VALOREVENTO", "CODIGOESTRUT", true, false},
      {c.curRescisaoMovim.get(), c.FCloneCurRescisaoMovimCodigoBenef.get(), "VALOREVENTO", "CODIGOESTRUT", false,
       false},
      {c.FcurIntermitenteMovim.get(), c.FCloneCurIntermitenteMovimCodigoBenef.get(), "VALOREVENTO", "CODIGOESTRUT",
       false, false},
      {c.FcurFeriasMovim.get(), c.FCloneCurFeriasMovimCodigoBenef.get(), "VALOREVENTO", "CODIGOESTRUT", false, true}};
  // The list's convention puts the beneficiary in CodigoEvento. The flag raised here is what later
  // holds back fixed events.
  const auto adicionar = [&](int benef, double valor, const std::string& estrut) {
    FTemLancamentoPensaoJudicial = true;
    auto e = std::make_unique<TDadosEvento>(benef);
    e->Valor = valor;
    e->CodigoEstrut = estrut;
    lista.push_back(std::move(e));
  };
  if (temPensaoJud)
    for (c.FcurPensaoJud->First(); !c.FcurPensaoJud->Eof(); c.FcurPensaoJud->Next()) {
      if (!c.MesmoFuncionario(*c.FcurPensaoJud)) continue;
      const int benef = c.FcurPensaoJud->FieldByName("CODIGOBENEF")->AsInteger();
      // The flag is per beneficiary. Since sources are read in array order, variable events can
      // suppress fixed ones, while the termination, intermittent and vacation sources come too
      // late to do so.
      FTemLancamentoPensaoJudicial = false;
      for (std::size_t f = 0; f < std::size(fontes); ++f) {
        const TFontePensao& fonte = fontes[f];
        if (fonte.cursor == nullptr || !fonte.cursor->Active()) continue;
        pl::TnClientDataSet* cl = fonte.porBenef;
        // Locate leaves the clone on the employee's first row, and the loop stops at the first row
        // of someone else, so an employee's rows must be contiguous.
        const bool porBenef =
            cl != nullptr && cl->Active() &&
            cl->Locate("CODIGOEMPRESA;CODIGOFUNCCONTR", pl::Variant({c.FCodigoEmpresa, c.FCodigoFuncContr}));
        if (porBenef) {
          for (; !cl->Eof() && c.MesmoFuncionario(*cl); cl->Next()) {
            const std::string estrut = pl::Trim(cl->FieldByName(fonte.estrut)->AsString());
            if (!VerificarEstruturaValidaPensaoJudicial(estrut)) continue;
            // The flag also rises within this loop, so after one fixed entry the beneficiary's
            // further fixed rows are passed over.
            if (fonte.somenteSemLancamento && FTemLancamentoPensaoJudicial) continue;
            const int benefLinha = cl->FieldByName("CODIGOBENEF")->AsInteger();
            const double valor = cl->FieldByName(fonte.valor)->AsFloat();
            // A row of this beneficiary counts in full. A row with beneficiary 0 is divided among
            // all of them: 300.00 with two beneficiaries adds 150.00 on each one's turn. Rows of
            // another beneficiary wait for that one's turn.
            if (benefLinha == benef)
              adicionar(benef, valor, estrut);
            else if (benefLinha == 0)
              adicionar(benef, pl::RoundValor(pl::Dividir(valor, FQtdeBenefiado), 2), estrut);
          }
          continue;
        }
        // The case numbers are positions in the array of sources, so reordering that array means
        // changing them too.
        switch (f) {
          case 0: {
            auto& ev = *fonte.cursor;
            for (ev.First(); !ev.Eof(); ev.Next()) {
              if (!c.MesmoFuncionario(ev)) continue;
              const std::string estrut = pl::Trim(ev.FieldByName(fonte.estrut)->AsString());
              if (VerificarEstruturaValidaPensaoJudicial(estrut))
                adicionar(benef, ev.FieldByName(fonte.valor)->AsFloat(), estrut);
            }
            ev.CancelRange();
            break;
          }
          case 1: EncontrarDadosEventoFixo(); break;
          case 2: EncontrarDadosRescisaoMovim(); break;
          case 3: EncontrarDadosIntermitenteMovim(); break;
          default: EncontrarDadosFeriasMovim(); break;
        }
      }
    }

  OrdenarListPensao(lista);
  // The latest "96.02.01" entry is remembered, not recorded, and reduces only amounts of the same
  // beneficiary.
  int benefDesconto = 0;
  double valorDesconto = 0;
  for (const auto& e : lista) {
    const std::string& estrut = e->CodigoEstrut;
    if (estrut == "96.02.01") {
      benefDesconto = e->CodigoEvento;
      valorDesconto = e->Valor;
      continue;
    }
    if (estrut == "97.02.07") continue;
    p[3].SetValue(e->CodigoEvento);
    double valor = pl::RoundValor(e->Valor, 2);
    // With a discount of 200.00, an amount of 500.00 is recorded as 300.00; an amount of 150.00
    // becomes negative and is dropped by the next test. The listed calculation types keep the full
    // amount.
    if (estrut == "97.02.03" && e->CodigoEvento == benefDesconto && !Entre(tipo, {5, 6, 7, 15, 61}))
      valor = pl::RoundValor(valor - valorDesconto, 2);
    // Vacation structures are left out of the monthly calculation, and an amount of zero or less
    // leaves no row.
    bool gravar = valor > 0 && !(tipo == tncfNormal && VerificarEstruturaValidaPensaoJudicialFerias(estrut));
    if (!gravar) continue;
    p[4].SetValue(CodigoSeqPensao(e->CodigoEvento));
    p[12].SetValue(estrut);
    // Set to null for the other types, so the key carries a competence only for 40, 41 and 42.
    p[15].SetValue(Entre(tipo, {40, 41, 42}) ? Data(c.FCompet) : pl::Variant::Null());

    if (Entre(tipo, {5, 6, 7, 15, 61})) {
      // Kept as a function because the key is set twice: before the lookup of earlier rows, which
      // may change it, and again before the insert.
      const auto ajustarChave = [&] {
        if (tipo != tncfRescisaoCompl) p[5].SetValue(periodoCompl);
        if (tipo == tncfRescisaoCompl) p[8].SetValue(static_cast<int>(c.FRescisaoComplementar));
      };
      ajustarChave();
      int tipoPgto = 0;
      if (temPensaoJud && c.FcurPensaoJud->Locate("CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOBENEF",
                                                  pl::Variant({c.FCodigoEmpresa, c.FCodigoFuncContr,
                                                               e->CodigoEvento})))
        tipoPgto = c.FcurPensaoJud->FieldByName("TIPOPGTO")->AsInteger();
      // Decides whether amounts already recorded are deducted. Payment type 1 allows it for few
      // structures, type 2 for nearly all; any other value, or a beneficiary not found, leaves the
      // amount whole.
      const bool completa =
          (tipoPgto == 1 && (estrut == "97.02.01" || (tipo == tncfRescisaoCompl &&
                                                      (estrut == "97.02.03" || estrut == "97.02.05")))) ||
          (tipoPgto == 2 && !(estrut == "97.02.03" && Entre(tipo, {5, 6, 7, 15})));
      if (completa) {
        // The lookup aims at the preceding complement: number 2 searches the rows of number 1.
        if (tipo == tncfRescisaoCompl) p[8].SetValue(static_cast<int>(c.FRescisaoComplementar) - 1);
        p[10].SetValue(valor);
        auto ja = pl::ExecutarSQL("CalculoPensao03", p);
        if (!ja->IsEmpty()) {
          // The query's second column holds the amounts to deduct: 500.00 against rows of 300.00
          // and 50.00 leaves 150.00. If nothing is left, neither row nor debit is made.
          for (ja->First(); !ja->Eof(); ja->Next()) valor = pl::RoundValor(valor - ja->Fields(1)->AsFloat(), 2);
          gravar = valor > 0;
        }
      }
      // Puts back the complement number changed for the lookup; without this the row would be
      // stored under the preceding one.
      ajustarChave();
      PreencherParametrosChave(p);
      p[11].SetValue(Data(c.FDataPgto));
    }
    if (Entre(tipo, {40, 41, 42})) {
      p[14].SetValue(c.FcodigoConvocacao);
      PreencherParametrosChave(p);
    }
    if (!gravar) continue;
    // Replaces the amount before deduction, which the lookup may have left in this parameter.
    p[10].SetValue(valor);
    pl::ExecutarSQLDireto("CalculoPensaoIns", p);
    if (GeraDebito(estrut)) {
      TDadoDebitoFolha debito;
      int movimento = PegarTipoMovimentoPensaoJud(estrut);
      // A debit of "97.02.08" has no movement of its own: it is a discount of
      // alimony like the monthly one.
      if (estrut == "97.02.08") movimento = PegarTipoMovimentoPensaoJud("97.02.01");
      debito.TipoMovimento = static_cast<std::int16_t>(movimento);
      debito.DataPgto = c.FDataPgto;
      debito.Total = valor;
      debito.ObservDebito = PegarObservPensaoJud(e->CodigoEvento);
      GravarDebitoFolha(debito);
    }
  }
}

// Shares one recalculated event among the beneficiaries. Unlike GravarPensaoJud it makes no
// debits, deducts no earlier rows and leaves the procedure's list filled. Nothing is recorded for
// the monthly type when FDataDemFunc is set.
void TmoxOCalculo::GravarPensaoJudRecalc(const std::string& codigoEstrut, double valor) {
  TCalculoContainer& c = *FContainer;
  if (c.FDataDemFunc != 0 && c.FCodigoTipoCalc == tncfNormal) return;
  if (!Tem(c.FcurPensaoJud)) return;
  pl::TParams& p = ListaComItens(FParametros->Lista("prmGravacaoPensao"), ItensPensao());
  for (int i = 0; i < p.Count(); ++i) p[i].Clear();
  p[1].SetValue(c.FCodigoEmpresa);
  p[2].SetValue(c.FCodigoFuncContr);
  PreencherParametrosChave(p);
  p[11].SetValue(Data(c.FDataPgto));
  p[12].SetValue(codigoEstrut);

  // The event's value is shared among the beneficiaries in proportion to
  // their amounts in the alimony procedure's list; without amounts, equally.
  std::vector<int> benefs;
  auto& pj = *c.FcurPensaoJud;
  for (pj.First(); !pj.Eof(); pj.Next())
    if (c.MesmoFuncionario(pj)) benefs.push_back(pj.FieldByName("CODIGOBENEF")->AsInteger());
  if (benefs.empty()) return;
  // Weights run parallel to the beneficiaries. Several entries of one beneficiary add up, and only
  // those of exactly this structure count.
  std::vector<double> pesos(benefs.size(), 0.0);
  if (TnListaPensaoProced* proced = ProcedPensao(ListaSOUS))
    for (const auto& e : proced->GetListaPensDados())
      for (std::size_t i = 0; i < benefs.size(); ++i)
        if (e->CodigoEvento == benefs[i] && e->CodigoEstrut == codigoEstrut) pesos[i] += e->Valor;
  // 300.00 with listed amounts of 100.00 and 200.00 gives 100.00 and 200.00; with no listed
  // amounts it gives 150.00 each.
  const std::vector<double> partes = RatearValorPensao(pl::RoundValor(valor, 2), pesos);
  for (std::size_t i = 0; i < benefs.size(); ++i) {
    // A beneficiary without an amount, when another has one, gets a zero share and so no row.
    if (!(partes[i] > 0)) continue;
    p[3].SetValue(benefs[i]);
    p[4].SetValue(CodigoSeqPensao(benefs[i]));
    p[10].SetValue(partes[i]);
    pl::ExecutarSQLDireto("CalculoPensaoIns", p);
  }
}

// The whole list is scanned because the two kinds of event may come in either order. A base of
// 100.00 accompanied only by event 5001 gives false; adding a recordable event 100 with a value
// gives true.
bool ExisteEventoQueFormaBasESomenteTemEventoTotalizador(const TCalculoContainer& c) {
  bool formaBase = false;
  bool paraGravarComValor = false;
  for (const auto& ev : c.FEventoCalculado) {
    if (ev->CodigoEstrut == "01.01.18.20") {
      if (ev->Valor > 0) formaBase = true;
    } else if (ev->Gravar && ev->GravarEvento && ev->CodigoEvento < 5000 && ev->Valor > 0) {
      paraGravarComValor = true;
    }
  }
  return !formaBase || paraGravarComValor;
}
