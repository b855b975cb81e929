// Steps of the run's general load beside its cursors: the virtual period of
// the month after each company's last monthly payroll (averages read it),
// the list of contracts without the bases of their other contracts, and the
// notice about contracts left out of a 13th-salary run by a termination.
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ui/Aviso.h"
#include "wagebase/shared-rules/nMoxUtilValidaCalcOutroContrato.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

pl::Variant MaisUmMes(const pl::TField* f) {
  if (f->IsNull()) return pl::Variant();
  return pl::Variant::FromDate(pl::IncMonth(f->AsDateTime(), 1));
}

// Lifts the company restriction of the period cursor on the way out.
struct TSemFiltro {
  pl::TnClientDataSet& ds;
  ~TSemFiltro() {
    ds.SetFiltered(false);
    ds.SetFilter("");
  }
};

}  // namespace

void TmoxOCalculo::VirtualizarPeriodoCalculoParaMedias() {
  TCalculoContainer& c = *FContainer;
  if (!c.FcurProxPeriodoCalculo || !c.FcurPeriodoCalculo) return;
  pl::TnClientDataSet& prox = *c.FcurProxPeriodoCalculo;
  pl::TnClientDataSet& per = *c.FcurPeriodoCalculo;
  for (prox.First(); !prox.Eof(); prox.Next()) {
    const int empresa = prox.Fields(0)->AsInteger();
    per.SetFilter(per.Fields(0)->FieldName() + " = " + std::to_string(empresa));
    per.SetFiltered(true);
    TSemFiltro semFiltro{per};
    // The company's last monthly payroll.
    per.Last();
    while (!per.Bof() && per.Fields(2)->AsInteger() != tncfNormal) per.Prior();
    if (per.IsEmpty() || per.Fields(2)->AsInteger() != tncfNormal) continue;
    std::vector<pl::Variant> linha(static_cast<std::size_t>(per.FieldCount()), pl::Variant());
    linha[0] = per.Fields(0)->AsVariant();
    linha[1] = prox.Fields(1)->AsVariant();
    linha[2] = per.Fields(2)->AsVariant();
    for (int i : {3, 4, 5, 8, 9, 12}) linha[static_cast<std::size_t>(i)] = MaisUmMes(per.Fields(i));
    linha[7] = per.Fields(7)->AsVariant();
    linha[11] = prox.Fields(2)->AsVariant();
    linha[13] = per.Fields(13)->AsVariant();
    per.AppendRecord(linha);
  }
}

void TmoxOCalculo::CarregarCriticaFuncOutroCont() {
  const TCalculoContainer& c = *FContainer;
  TnMoxUtilValidaCalcOutroContrato& critica = UtilValidaCalcOutroContrato();
  critica.DataInicial = pl::StartOfTheMonth(c.FCompet);
  critica.DataFinal = pl::DateOf(pl::EndOfTheMonth(c.FCompet));
  critica.CarregaCriticas(c.FEmpresas, c.FFuncs);
}

void TmoxOCalculo::VerificarCalculoRescisao13Salario() {
  TCalculoContainer& c = *FContainer;
  if (c.FCodigoTipoCalc != tncfDecTerSal && c.FCodigoTipoCalc != tncfDecTerSalMesDif) return;
  // Contracts of the selection terminated in the period that the run left
  // out.
  auto ds = pl::ExecutarSQL(
      "select F.CodigoEmpresa, F.CodigoFuncContr, FP.NomeFunc from FuncContrato F "
      "join FuncPessoa FP on FP.CodigoFuncPessoa = F.CodigoFuncPessoa "
      "where F.DataDem between " +
      pl::DataParaSQL(pl::DateOf(c.FDataInicial)) + " and " + pl::DataParaSQL(pl::DateOf(c.FDataFinal)) +
      pl::FilterInterval("F.CodigoEmpresa", c.FEmpresas) + pl::FilterInterval("F.CodigoFuncContr", c.FFuncs) +
      " and not exists (select 1 from CLCFOLHA T where T.IDCalculo = " + std::to_string(FIDCalculo) +
      " and T.CodigoEmpresa = F.CodigoEmpresa and T.CodigoFuncContr = F.CodigoFuncContr) order by 1, 2");
  if (ds->IsEmpty()) return;
  const std::string titulo = "Funcionários Não Calculados por existir Rescisão na Mesma Competência, VERIFIQUE";
  if (c.FGerenteAviso != nullptr) c.FGerenteAviso->AddTituloMensagem(titulo, 5);
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const int empresa = ds->Fields(0)->AsInteger();
    const int contrato = ds->Fields(1)->AsInteger();
    if (c.FGerenteAviso != nullptr) c.FGerenteAviso->AddAviso(ds->Fields(2)->AsString(), empresa, contrato);
    AtualizarEtapaCalcAutoComAdvertencia(empresa, titulo);
  }
}
