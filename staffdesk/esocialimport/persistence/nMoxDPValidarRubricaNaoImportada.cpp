/*
 * Lists the rubric codes that a staged table of the active company uses and that have no row in
 * IMPXMLRUBRICARELAC. The base class owns the in-memory dataset, the read-only grid and the run,
 * while the two derived classes add a menu caption and the SQL returned by Consulta.
 * DataModuleCreate builds the dataset with its two key fields, AntesConfigurar rebuilds it with
 * description columns, and Executar empties and refills it. Each Consulta has to return
 * CODIGOEMPRESA and CODRUBR and take the company as its one parameter.
 */
#include "staffdesk/esocialimport/persistence/nMoxDPValidarRubricaNaoImportada.h"

#include <span>
#include <string>

#include "platform/core/ClassRegistry.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Dicionario.h"
#include "platform/screens/Grade.h"
#include "platform/screens/Variantes.h"

namespace staffdesk {

void TnMoxDPValidarRubricaNaoImportadaBase::DataModuleCreate() {
  pl::TnDMDovodOrozacxGrid::DataModuleCreate();
  SetNaoCriarTrans(true);
  nClientDataSet.SetName("nClientDataSet");
  nClientDataSet.AddField("CODIGOEMPRESA", pl::ftSmallint);
  nClientDataSet.AddField("CODRUBR", pl::ftString, 30);
  nClientDataSet.CreateDataSet();
  nClientDataSet.SetIndexFieldNames("CODIGOEMPRESA");
}

void TnMoxDPValidarRubricaNaoImportadaBase::AntesConfigurar(pl::TnFrmVisual& form) {
  pl::TnDMDovodOrozacxGrid::AntesConfigurar(form);
  form.Caption = "Validar Rubricas não relacionadas da Remuneração";
  pl::Dicionario(nClientDataSet);
  // The look-up columns the dictionary gives the grid's fields (the
  // company's name), filled when the check runs.
  nClientDataSet.Close();
  // A key field gets a description column only when its dictionary definition has a look-up with a
  // named description field. The pair kept in lookups_ is what Executar walks later, so it writes
  // only to columns that were added here.
  for (const char* campo : {"CODIGOEMPRESA", "CODRUBR"}) {
    const pl::TnDefinicaoCampo* d = pl::PegarDefinicao(campo);
    if (d && d->TemLookup() && !d->CampoDescricaoLookup.empty()) {
      nClientDataSet.AddField(d->CampoDescricaoLookup, pl::ftString, 200);
      lookups_.push_back({campo, d});
    }
  }
  // The dataset is created again with the added columns, and the dictionary is applied a second
  // time to cover them. The two labels are set after that last call so that they are the final
  // word.
  nClientDataSet.CreateDataSet();
  pl::Dicionario(nClientDataSet);
  nClientDataSet.FieldByName("CODIGOEMPRESA")->DisplayLabel = "Codigo Empresa";
  nClientDataSet.FieldByName("CODRUBR")->DisplayLabel = "Rubrica";
}

void TnMoxDPValidarRubricaNaoImportadaBase::DepoisConfigurar(pl::TnFrmVisual& form) {
  pl::TnDMDovodOrozacxGrid::DepoisConfigurar(form);
  GetGerenteGrid().SetDataSet(&nClientDataSet);
  pl::TnGradeTela& g = form.CriarGrade(&nClientDataSet, "nClientDataSet");
  g.Caption = form.Caption;
  g.ReadOnly = true;
  g.PermiteIncluir = false;
  g.PermiteExcluir = false;
  g.SetColunasReadOnly("CODIGOEMPRESA;CODRUBR");
}

void TnMoxDPValidarRubricaNaoImportadaBase::ConfigurarCxGrid() {
  pl::TnDMDovodOrozacxGrid::ConfigurarCxGrid();
  GetGerenteGrid().SetGridAutoInsert(false);
  GetGerenteGrid().SetGridReadOnly(true);
}

void TnMoxDPValidarRubricaNaoImportadaBase::Executar() {
  pl::TnDMDovodOrozacxGrid::Executar();
  // The active company; a value that is not a whole number is no company.
  const int empresa = pl::StrToIntDef(pl::Trim(pl::PegarValorExternalVar("gCodigoEmpresaAtiva")), 0);
  nClientDataSet.DisableControls();
  nClientDataSet.EmptyDataSet();
  // Runs at the end of Executar in every case, also when the query or a Post throws, so the grid
  // never stays with its controls disabled.
  struct Fim {
    pl::TnClientDataSet& ds;
    ~Fim() {
      ds.First();
      ds.EnableControls();
    }
  } fim{nClientDataSet};
  // Without an active company the parameter is 0, and the query then looks for rows of company 0
  // instead of being skipped.
  auto ds = pl::ExecutarSQL(Consulta(), pl::Variant(empresa));
  for (ds->First(); !ds->Eof(); ds->Next()) {
    nClientDataSet.Append();
    nClientDataSet.FieldByName("CODIGOEMPRESA")->SetAsInteger(ds->FieldByName("CODIGOEMPRESA")->AsInteger());
    nClientDataSet.FieldByName("CODRUBR")->SetAsString(ds->FieldByName("CODRUBR")->AsString());
    for (const auto& [campo, d] : lookups_) {
      const pl::Variant chave = ds->FieldByName(campo)->AsVariant();
      // Descriptions are cached by column and key value, joined by a bar. Fifty rubrics of one
      // company thus read the company's name once. The cache is a member that Executar does not
      // clear, so a second run of the same module reuses it.
      auto it = descricoes_.find(d->CampoDescricaoLookup + "|" + pl::VarToStr(chave));
      if (it == descricoes_.end()) {
        // Column and table names come from the dictionary and cannot be parameters, so they are
        // joined into the text; the key value goes in as a parameter.
        auto r = pl::ExecutarSQL("SELECT " + d->CampoDescricaoLookup + " FROM " + d->TabelaLookup + " WHERE " +
                                     d->CampoChaveLookup + " = :CHAVE",
                                 chave);
        // A key without a row is stored as Null, so it is not queried again for the next line that
        // has it.
        it = descricoes_
                 .emplace(d->CampoDescricaoLookup + "|" + pl::VarToStr(chave),
                          r->IsEmpty() ? pl::Variant::Null() : r->Fields(0)->AsVariant())
                 .first;
      }
      nClientDataSet.FieldByName(d->CampoDescricaoLookup)->SetValue(it->second);
    }
    nClientDataSet.Post();
  }
}

namespace {

void AcaoValidarRubrica(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e,
                        const char* caption) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "08 Utilitários\\105 Saneamento e Adequações ao eSocial\\05 Portabilidade";
  a.SetCaption(caption);
  a.SetControlaDireito(false);
}

}  // namespace

// Checks the rubrics of the staged remuneration items, counting an item only if it joins to a row
// of IMPXMLREMUNERACAO.
class TnMoxDPValidarRubricaNaoImportada : public TnMoxDPValidarRubricaNaoImportadaBase {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    AcaoValidarRubrica(c, l, e, "Validar Rubricas não Importadas da Remuneração");
  }

 protected:
  const char* Consulta() const override {
    // The left join followed by RR.CODRUBR IS NULL keeps just the codes without a match for the
    // same company. The GROUP BY folds repeated use, so a code found in 500 items gives one line.
    return "SELECT I.CODRUBR, I.CODIGOEMPRESA FROM IMPXMLREMUNERACAO R JOIN IMPXMLINFOPERAPUR I ON "
           "R.CODIGOEMPRESA = I.CODIGOEMPRESA AND R.INDAPURACAO = I.INDAPURACAO AND R.IDEVENTO = I.IDEVENTO "
           "AND "
           "R.CPFTRAB = I.CPFTRAB LEFT JOIN IMPXMLRUBRICARELAC RR ON I.CODIGOEMPRESA = RR.CODIGOEMPRESA AND "
           "I.CODRUBR = RR.CODRUBR WHERE R.CODIGOEMPRESA = :PCODIGOEMPRESA AND RR.CODRUBR IS NULL GROUP BY "
           "I.CODRUBR, I.CODIGOEMPRESA ORDER BY I.CODRUBR";
  }
};

// The same check over the staged termination amounts, read straight from IMPXMLDESLIGDETVERB
// without a parent table.
class TnMoxDPValidarRubricaNaoImportadaDesligamento : public TnMoxDPValidarRubricaNaoImportadaBase {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    AcaoValidarRubrica(c, l, e, "Validar Rubricas não relacionadas da Remuneração");
  }

 protected:
  const char* Consulta() const override {
    return "SELECT DLT.CODRUBR, DLT.CODIGOEMPRESA FROM IMPXMLDESLIGDETVERB DLT LEFT JOIN IMPXMLRUBRICARELAC "
           "RR ON "
           "DLT.CODIGOEMPRESA = RR.CODIGOEMPRESA AND DLT.CODRUBR = RR.CODRUBR WHERE DLT.CODIGOEMPRESA = "
           ":PCODIGOEMPRESA AND RR.CODRUBR IS NULL GROUP BY DLT.CODRUBR, DLT.CODIGOEMPRESA ORDER BY "
           "DLT.CODRUBR";
  }
};

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPValidarRubricaNaoImportada);
PL_REGISTER_CLASS(staffdesk::TnMoxDPValidarRubricaNaoImportadaDesligamento);
