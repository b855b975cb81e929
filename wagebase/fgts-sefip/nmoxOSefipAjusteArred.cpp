// TmoxOSefip: the FGTS rounding adjustment of a company to the SEFIP
// validation, written back into the calculation results, the tax results and
// the FGTS debit rows of the run. A company's adjustments are one
// transaction: a failure leaves none of them stored.
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/repo/DMClientDataSet.h"
#include "platform/screens/DM.h"
#include "wagebase/fgts-sefip/nmoxOSefip.h"
#include "wagebase/fgts-sefip/nmoxOSefipDebito.h"

using namespace pl;

namespace {

// Event structures of the monthly (kind 1) and the 13th-salary (kind 2) FGTS.
const char* const kEstruturas[2][7] = {
    {"98.01.01", "98.01.02", "98.01.03", "98.01.10", "98.01.12", "98.01.12", "98.01.17"},
    {"98.01.04", "98.01.05", "98.01.06", "98.01.11", "98.01.13", "98.01.14", "98.01.17"}};

// Every amount parameter of the four update commands. The list is used both to declare them and to
// zero them before each worker, so a name left out here would not be declared, and setting it
// would fail or carry nothing.
const char* const kValores[] = {"pValorFGTSNorm",    "pValorFGTS13",     "pValorAdicFGTSNorm", "pValorAdicFGTS13",
                                "pValorNormDevido",  "pValor13Devido",   "pValorAdicNormDev",  "pValorAdic13Devido",
                                "pValorEvento"};

// Keys of the calculation row found for a worker. They are held in a vector parallel to the plan,
// one entry per planned adjustment.
struct TEventoAjuste {
  int CodigoPerCalculo = 0, CodigoEvento = 0;
};

}  // namespace

// Plans the company's adjustments, stores them and then brings the debit rows in memory into line.
// The lists AListPercBase and AListArredSefip must already hold the company's workers, and they
// are emptied at the end, also when nothing had to be adjusted.
void TmoxOSefip::AtualArredCfeValid() {
  // 1.
  if (FEhFGTSDigital) return;

  TParams par;
  par.Add("pCodigoEmpresa", ftInteger);
  par.Add("pCodigoFuncContr", ftInteger);
  par.Add("pCompet", ftDate);
  par.Add("pCodigoPerCalculo", ftInteger);
  par.Add("pCodigoEvento", ftInteger);
  for (const char* v : kValores) par.Add(v, ftFloat);
  for (int i = 1; i <= 7; ++i) par.Add("pCodigoEstrut" + std::to_string(i), ftString);
  // The time part is dropped so that the event search, the updates and the key search on
  // DataLctoCtr all use the same plain day.
  const TDateTime compet = DateOf(DataInicial);

  // 2-4. The plan: each worker's event of the kind is searched when the
  // worker is a candidate; a cent step goes only to a worker then adjusted.
  std::vector<TEventoAjuste> eventos;
  // Answers for the plan and also records what it found: each true adds exactly one entry to
  // eventos. PlanejarArredSefip plans an item whenever this returns true, which keeps eventos[k]
  // the event of plano[k].
  auto ajustavel = [&](const TDadosArredSefip& it, int tipo) {
    par.ParamByName("pCodigoEmpresa").SetAsInteger(it.CodigoEmpresa);
    par.ParamByName("pCodigoFuncContr").SetAsInteger(it.CodigoFuncContr);
    par.ParamByName("pCompet").SetAsDate(compet);
    for (int i = 0; i < 7; ++i)
      par.ParamByName("pCodigoEstrut" + std::to_string(i + 1)).SetAsString(kEstruturas[tipo - 1][i]);
    // The search receives only its own ten parameters, three keys and seven structures, because
    // par also carries the keys and amounts of the updates.
    TParams consulta;
    for (const char* n : {"pCodigoEmpresa", "pCodigoFuncContr", "pCompet"}) consulta.Add(n).SetValue(par.ParamByName(n).Value());
    for (int i = 1; i <= 7; ++i) {
      const std::string n = "pCodigoEstrut" + std::to_string(i);
      consulta.Add(n).SetValue(par.ParamByName(n).Value());
    }
    // The query is opened for the first candidate and run again with new values for the later
    // ones. The cursor outlives this method and is released by FecharCursoresTrabalhador.
    if (!cCalcEv17)
      cCalcEv17 = ExecutarSQL("CalculoEvento17", consulta);
    else
      RefreshSQL(*cCalcEv17, consulta);
    // Without a calculation row there is nothing to update. Nothing is pushed, so eventos stays in
    // step with the plan.
    if (cCalcEv17->Eof()) return false;
    TEventoAjuste ev;
    // The fields are read by position, so the column order of CalculoEvento17 matters. Only the
    // first row found is used.
    ev.CodigoEvento = cCalcEv17->Fields(1)->AsInteger();
    ev.CodigoPerCalculo = cCalcEv17->Fields(2)->AsInteger();
    eventos.push_back(ev);
    return true;
  };
  const std::vector<TnAjusteArredSefip> plano = PlanejarArredSefip(AListPercBase, AListArredSefip, ajustavel);

  if (!plano.empty()) {
    // The update commands are created at the first company that needs them and reused by the next
    // ones.
    if (!FUpdCalculoEvento) FUpdCalculoEvento = GerarDBModelClientDataSet("CalculoEventoUpd");
    if (!FUpdCalculoRateio) FUpdCalculoRateio = GerarDBModelClientDataSet("CalculoRateioUpd");
    if (!FUpdImpostoCalculo) FUpdImpostoCalculo = GerarDBModelClientDataSet("ImpostoCalculoUpd1");
    if (!FUpdCalculoProf) FUpdCalculoProf = GerarDBModelClientDataSet("CalculoProfUpd");
    // 4.10 The company's adjustments in one transaction.
    TTransacao transacao;
    for (std::size_t k = 0; k < plano.size(); ++k) {
      const TnAjusteArredSefip& a = plano[k];
      par.ParamByName("pCodigoEmpresa").SetAsInteger(a.Item.CodigoEmpresa);
      par.ParamByName("pCodigoFuncContr").SetAsInteger(a.Item.CodigoFuncContr);
      par.ParamByName("pCompet").SetAsDate(compet);
      par.ParamByName("pCodigoPerCalculo").SetAsInteger(eventos[k].CodigoPerCalculo);
      par.ParamByName("pCodigoEvento").SetAsInteger(eventos[k].CodigoEvento);
      // par is shared by all workers, so the amounts of the previous one must go first. After a
      // kind 1 worker, a kind 2 worker would otherwise still carry pValorFGTSNorm.
      for (const char* v : kValores) par.ParamByName(v).SetAsFloat(0);
      // The event takes both parts together: an adjustment of 0.02 and an additional step of 0.01
      // give 0.03. Rounding removes the binary residue of the sum.
      par.ParamByName("pValorEvento").SetAsFloat(RoundValor(a.AjusteFGTS + a.PassoAdic, 2));
      if (a.Tipo == 1) {
        par.ParamByName("pValorFGTSNorm").SetAsFloat(a.AjusteFGTS);
        par.ParamByName("pValorNormDevido").SetAsFloat(a.AjusteFGTS);
        par.ParamByName("pValorAdicFGTSNorm").SetAsFloat(a.PassoAdic);
        par.ParamByName("pValorAdicNormDev").SetAsFloat(a.PassoAdic);
      } else {
        par.ParamByName("pValorFGTS13").SetAsFloat(a.AjusteFGTS);
        par.ParamByName("pValor13Devido").SetAsFloat(a.AjusteFGTS);
        par.ParamByName("pValorAdicFGTS13").SetAsFloat(a.PassoAdic);
        par.ParamByName("pValorAdic13Devido").SetAsFloat(a.PassoAdic);
      }
      // The CalculoProfUpd command runs just for teachers' contracts; the other three run for each
      // planned worker.
      if (ContratoEhProfessor(a.Item.CodigoEmpresa, a.Item.CodigoFuncContr)) FUpdCalculoProf->Execute(par);
      FUpdCalculoEvento->Execute(par);
      FUpdCalculoRateio->Execute(par);
      FUpdImpostoCalculo->Execute(par);
    }
    // An exception before this point skips the debit rows below, so the rows in memory do not show
    // amounts that were not stored.
    transacao.Commit();

    // 4.9 The debit rows follow the stored results once they are committed.
    if (FDM) {
      TnClientDataSet& fgts = LigacaoDebitoFGTS().cdsFGTSFunc(*FDM);
      // FindKey matches its values against the index fields by position, so the index must have
      // these four fields in this order. It is set only when it differs.
      if (fgts.GetIndexFieldNames() != "CodigoEmpresa;CodigoFuncContr;DataLctoCtr;TipoFGTS")
        fgts.SetIndexFieldNames("CodigoEmpresa;CodigoFuncContr;DataLctoCtr;TipoFGTS");
      for (const TnAjusteArredSefip& a : plano) {
        // A worker without a debit row of this competence and kind is passed over; the stored
        // results keep the adjustment.
        if (!fgts.FindKey({Variant(a.Item.CodigoEmpresa), Variant(a.Item.CodigoFuncContr), Variant::FromDate(compet),
                           Variant(a.Tipo)}))
          continue;
        fgts.Edit();
        // The adjustment is a difference added to what the row holds, so applying the same plan
        // twice would count it twice.
        fgts.FieldByName("ValorDevido")->SetAsFloat(fgts.FieldByName("ValorDevido")->AsFloat() + a.AjusteFGTS);
        fgts.FieldByName("ValorAdicDevido")->SetAsFloat(fgts.FieldByName("ValorAdicDevido")->AsFloat() + a.PassoAdic);
        fgts.Post();
      }
    }
  }

  // 5.
  AListArredSefip.clear();
  // Both lists go together: groups kept without their items would enter the totals of the next
  // plan.
  AListPercBase.clear();
}

// Returns the worker cursors and update commands to their unopened state and drops the collected
// data. A later AtualArredCfeValid creates the update commands again because their pointers are
// null.
void TmoxOSefip::FecharCursoresTrabalhador() noexcept {
  for (auto* c : {&cTipo13, &cTipo14, &cTipo30, &cTipo30MultiplosRateios, &cCalcEv17}) DestruirSQL(*c);
  FUpdCalculoEvento.reset();
  FUpdCalculoRateio.reset();
  FUpdImpostoCalculo.reset();
  FUpdCalculoProf.reset();
  AListArredSefip.clear();
  AListPercBase.clear();
  FIndRecolFGTSTipo32.clear();
}
