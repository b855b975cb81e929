/*
 * Two correction screens keep their rows in an in-memory dataset bound to a grid and touch the
 * database only when the clerk saves. DataModuleCreate builds the dataset, DepoisConfigurar
 * attaches the grid and its handlers, Executar refills the rows from a query and actGravarExecute
 * stores them, so the dataset must exist before the later steps run. The first screen proposes a
 * period for each company and resets calculation sequences, with one transaction per company. The
 * second edits the order number of one employee's contracts and saves all its rows in a single
 * transaction.
 */
#include "staffdesk/utilities/nMoxDPCorrecaoSeqCalculo.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DMCatalogo.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Grade.h"
#include "platform/screens/Painel.h"
#include "platform/ui/Progresso.h"
#include "staffdesk/utilities/CatalogoUtilitarios.h"

namespace staffdesk {

namespace {

// Blank or non-numeric text becomes 0 instead of raising an exception, so such a parameter reaches
// the query as code 0.
int Inteiro(const std::string& s) { return pl::StrToIntDef(pl::Trim(s), 0); }

}  // namespace

// --- calculation sequence -------------------------------------------------------------

const pl::ParamItemDef TnMoxDPCorrecaoSeqCalculo::Form[] = {
    {.Alias = "pCodigoEmpresa", .Caption = "Empresa", .Dicionario = "CODIGOEMPRESA", .ConsultMultSelect = true},
};

TnMoxDPCorrecaoSeqCalculo::TnMoxDPCorrecaoSeqCalculo() = default;
// Defined here and not in the header because FLinhas is a unique_ptr to a type the header only
// forward-declares; destroying it needs the complete type, which ClientDataSet.h supplies.
TnMoxDPCorrecaoSeqCalculo::~TnMoxDPCorrecaoSeqCalculo() = default;

void TnMoxDPCorrecaoSeqCalculo::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                 const pl::TnNotifyEvent& e) {
  GerarAcaoUtilitario(c, l, e);
}

std::span<const pl::ParamItemDef> TnMoxDPCorrecaoSeqCalculo::FormParams() const { return Form; }

void TnMoxDPCorrecaoSeqCalculo::DataModuleCreate() {
  pl::TnDMDovodOrozaTab::DataModuleCreate();
  SetActionGravar(true);
  SetActionCancelar(true);
  SetPesquisa(false);
  FLinhas = std::make_unique<pl::TnClientDataSet>("Tarefas");
  FLinhas->AddField("CodigoEmpresa", pl::ftInteger);
  FLinhas->AddField("NomeEmp", pl::ftString, 100);
  FLinhas->AddField("Compet", pl::ftDate);
  FLinhas->AddField("TipoCalculo", pl::ftString, 100);
  FLinhas->AddField("CodigoPerCalculo", pl::ftInteger);
  // Holds the text "Sim" or "Não". Gravar compares it with exactly "Sim", so a row with another
  // spelling would be skipped without a message.
  FLinhas->AddField("Renumerar", pl::ftString, 4);
  FLinhas->CreateDataSet();
  const char* rotulos[][2] = {{"CodigoEmpresa", "Empresa"},   {"NomeEmp", "Razão Social"},
                              {"Compet", "Competência"},       {"TipoCalculo", "Tipo Calculo"},
                              {"CodigoPerCalculo", "Período Calculo"}, {"Renumerar", "Renumerar"}};
  for (auto& r : rotulos) FLinhas->FieldByName(r[0])->DisplayLabel = r[1];
  FLinhas->SetIndexFieldNames("CodigoEmpresa;Compet");
}

void TnMoxDPCorrecaoSeqCalculo::DepoisConfigurar(pl::TnFrmVisual& form) {
  pl::TnDMDovodOrozaTab::DepoisConfigurar(form);
  form.CriarToolButton("Renumerar", "Renumerar Sequência do Cálculo", 196, [this] { SetarRenumerar(); }, "Ctrl+Enter");
  CriarTab("Tarefas");
  pl::TnGradeTela& g = form.CriarGrade(FLinhas.get(), "Tarefas");
  g.Caption = "Tarefas ( &2 )";
  g.SetChave("CodigoEmpresa");
  // Renumerar is read-only so that the mark changes only through the button or the period handler
  // below, and neither of them marks a row that has no period.
  g.SetColunasReadOnly("NomeEmp;Compet;TipoCalculo;Renumerar");
  // Runs while the field still holds its old value, which is kept in FPeriodoAnterior for OnChange
  // to compare with. An empty period is accepted, a typed 0 is refused. Rows being loaded by
  // Executar pass unchecked through FCarregando.
  g.OnValidarCampo = [this](pl::TField& campo, const pl::Variant& valor) {
    if (FCarregando || !pl::SameText(campo.FieldName(), "CodigoPerCalculo")) return;
    if (!valor.IsClear() && valor.AsInteger() == 0) throw pl::Exception("Valor Inválido");
    FPeriodoAnterior = campo.IsNull() ? 0 : campo.AsInteger();
  };
  // Keeps the kind description and the mark in step with the period typed. The field name test
  // also ends the handler at once for the columns it writes itself.
  g.OnChange = [this](pl::TField& campo) {
    if (FCarregando || !pl::SameText(campo.FieldName(), "CodigoPerCalculo")) return;
    pl::TField* tipo = FLinhas->FieldByName("TipoCalculo");
    // The description is looked up only when it is still blank. The index fields and the key
    // values must stay in the same order, company and then period; a period not found leaves the
    // description blank.
    if (!campo.IsNull() && pl::Trim(tipo->AsString()).empty()) {
      pl::TnDMCatalogo* cat = pl::CriarDMCatalogo("TnMoxDCPeriodoCalculo2");
      if (!cat->DataSet().Active()) cat->AbrirDados();
      pl::TnClientDataSet& ds = cat->DataSet();
      ds.SetIndexFieldNames("CODIGOEMPRESA;CODIGOPERCALCULO");
      if (ds.FindKey({FLinhas->FieldByName("CodigoEmpresa")->AsVariant(), campo.AsVariant()}))
        tipo->SetValue(ds.FieldByName("DESCRTIPOCALC")->AsVariant());
    } else if (campo.IsNull() && !pl::Trim(tipo->AsString()).empty()) {
      // A row without a period has no kind to show.
      tipo->SetValue(pl::Variant::Null());
    }
    // The mark moves only when a period appears or disappears. Typing 12 in an empty row turns
    // "Não" into "Sim"; changing 12 to 15 leaves the clerk's choice alone, as FPeriodoAnterior is
    // 12; clearing the 15 turns "Sim" into "Não".
    if (campo.IsNull() || FPeriodoAnterior == 0) {
      // The toggle, on the row being edited.
      pl::TField* r = FLinhas->FieldByName("Renumerar");
      if (r->AsString() == "Sim")
        r->SetAsString("Não");
      else if (!campo.IsNull()) {
        r->SetAsString("Sim");
        SetTemAlteracao(true);
      }
    }
  };
  SetTemAlteracao(false);
}

// Flips the mark of the current row. A row without a period stays unmarked, since Gravar would
// have no sequence to write for it. Removing a mark does not by itself flag a pending change.
void TnMoxDPCorrecaoSeqCalculo::SetarRenumerar() {
  if (FLinhas->IsEmpty()) return;
  FLinhas->Edit();
  pl::TField* r = FLinhas->FieldByName("Renumerar");
  if (r->AsString() == "Sim") {
    r->SetAsString("Não");
  } else if (!FLinhas->FieldByName("CodigoPerCalculo")->IsNull()) {
    r->SetAsString("Sim");
    SetTemAlteracao(true);
  }
  FLinhas->Post();
}

// Rebuilds the grid with one row per company. FCarregando is raised for the whole load so that the
// grid handlers ignore the values set here, and it is lowered on both the normal and the failing
// path; otherwise the handlers would stay deaf to the clerk's edits.
void TnMoxDPCorrecaoSeqCalculo::Executar() {
  pl::TnDMDovodOrozaTab::Executar();
  FCarregando = true;
  try {
    FLinhas->EmptyDataSet();
    // The subquery takes the latest competence of each company separately, so two companies may
    // show different months. The ordering matters below: rows of one company must be adjacent to
    // be grouped, and the lowest kind must come first.
    std::string sql =
        "select PC.CODIGOEMPRESA , EM.NOMEEMPRESA , PC.CODIGOPERCALCULO , PC.COMPET , PC.CODIGOTIPOCALC , "
        "TC.DESCRTIPOCALC from PERIODOCALCULO PC join EMPRESA EM on EM.CODIGOEMPRESA = PC.CODIGOEMPRESA join "
        "TIPOCALCULO TC on TC.CODIGOTIPOCALC = PC.CODIGOTIPOCALC where PC.COMPET = (Select max(PC2.COMPET) from "
        "PeriodoCalculo PC2 where PC2.CODIGOEMPRESA = PC.CODIGOEMPRESA) ";
    if (!pl::Trim(Param("pCodigoEmpresa")).empty())
      sql += pl::FilterInterval("PC.CodigoEmpresa", pl::Trim(Param("pCodigoEmpresa"))) + " ";
    sql += "order by PC.CODIGOEMPRESA, PC.CODIGOTIPOCALC";
    auto ds = pl::ExecutarSQL(sql);
    struct TPer {
      int Codigo, Tipo;
      std::string Descr;
    };
    // The company's periods of its latest competence, first by kind.
    for (ds->First(); !ds->Eof();) {
      const int empresa = ds->Fields(0)->AsInteger();
      const pl::Variant nome = ds->Fields(1)->AsVariant();
      const pl::Variant compet = ds->Fields(3)->AsVariant();
      std::vector<TPer> pers;
      // The inner loop consumes all rows of the company and stops on the first row of the next
      // one, which is why the outer loop has no step of its own.
      for (; !ds->Eof() && ds->Fields(0)->AsInteger() == empresa; ds->Next())
        pers.push_back({ds->Fields(2)->AsInteger(), ds->Fields(4)->AsInteger(), ds->Fields(5)->AsString()});
      FLinhas->Append();
      FLinhas->FieldByName("CodigoEmpresa")->SetAsInteger(empresa);
      FLinhas->FieldByName("NomeEmp")->SetValue(nome);
      FLinhas->FieldByName("Compet")->SetValue(compet);
      // A period is proposed only when the choice is clear: it is the sole one, or the first is of
      // kind 1. Kinds 1 and 3 propose the period of kind 1; kinds 2 and 3 leave the period empty
      // and unmarked for the clerk to fill in.
      if (pers.size() == 1 || pers.front().Tipo == 1) {
        FLinhas->FieldByName("TipoCalculo")->SetAsString(pers.front().Descr);
        FLinhas->FieldByName("CodigoPerCalculo")->SetAsInteger(pers.front().Codigo);
        FLinhas->FieldByName("Renumerar")->SetAsString("Sim");
        SetTemAlteracao(true);
      } else {
        FLinhas->FieldByName("Renumerar")->SetAsString("Não");
      }
      FLinhas->Post();
    }
  } catch (...) {
    FCarregando = false;
    FLinhas->First();
    throw;
  }
  FCarregando = false;
  FLinhas->First();
}

void TnMoxDPCorrecaoSeqCalculo::actGravarExecute(void* sender) {
  pl::TnDMDovodOrozaTab::actGravarExecute(sender);
  Gravar();
}

void TnMoxDPCorrecaoSeqCalculo::actCancelarExecute(void* sender) {
  pl::TnDMDovodOrozaTab::actCancelarExecute(sender);
  // Cancelling reads everything again from the database, which drops the edits and brings back
  // rows that an earlier save removed from the grid.
  Executar();
}

// Works through the marked rows and removes each one once it is stored. Unmarked rows and rows
// without a period stay in the grid untouched.
void TnMoxDPCorrecaoSeqCalculo::Gravar() {
  pl::TnFraProgresso& prog = GetProgresso();
  prog.Mostrar();
  prog.ConfigurarProgressoTotal(FLinhas->RecordCount(), "Corrigindo Sequência de Cálculo");
  try {
    FLinhas->First();
    while (!FLinhas->Eof()) {
      pl::TField* per = FLinhas->FieldByName("CodigoPerCalculo");
      if (per->IsNull() || FLinhas->FieldByName("Renumerar")->AsString() != "Sim") {
        FLinhas->Next();
        continue;
      }
      const int c = FLinhas->FieldByName("CodigoEmpresa")->AsInteger(), p = per->AsInteger();
      prog.IncProgressoTotal();
      prog.ConfigurarProgressoParcial(1, "Atualizando Sequência de Cálculo.   Empresa " + std::to_string(c) +
                                             "   Período Cálculo " + std::to_string(p));
      // Both updates of one company together: a failure leaves it as it was.
      {
        pl::TTransacao t;
        // With period 40, employee rows of the company with sequences 41 and 45 go to 0 while 38
        // stays; then the rows of period 40 itself receive 40, whatever they held before.
        pl::nDMSQLDataSet().UpDateValorCampo("FuncPerCalculo", "SeqCalculo", pl::Variant(0),
                                             "CodigoEmpresa = " + pl::InteiroParaSQL(c) + " and SeqCalculo > " +
                                                 pl::InteiroParaSQL(p));
        pl::nDMSQLDataSet().UpDateValorCampo("FuncPerCalculo", "SeqCalculo", pl::Variant(p),
                                             "CodigoEmpresa = " + pl::InteiroParaSQL(c) +
                                                 " and CodigoPerCalculo = " + pl::InteiroParaSQL(p));
        t.Commit();
      }
      // Deleting puts the cursor on the following row, so calling Next here would skip a company.
      // As the commit is already done, a failure in a later company leaves only the unsaved rows
      // in the grid for another attempt.
      FLinhas->Delete();
    }
  } catch (...) {
    prog.Esconder();
    throw;
  }
  prog.Esconder();
  // Reached only when no company failed; after an exception the change flag keeps its value.
  SetTemAlteracao(false);
}

// --- calculation order ------------------------------------------------------------------

const pl::ParamItemDef TnMoxDPAjusteOrdemCalculo::Form[] = {
    {.Alias = "pCodigoEmpresa", .Caption = "Empresa", .Dicionario = "CODIGOEMPRESA", .Requerid = true,
     .Tipo = pl::TnTipoValor::Inteiro},
    {.Alias = "pCodigoFuncContr", .Caption = "Empregado", .Dicionario = "CodigoFuncContr", .Requerid = true,
     .Tipo = pl::TnTipoValor::Inteiro},
    {.Alias = "pCompet", .Caption = "Competência", .Dicionario = "DicDataMesAno", .Requerid = true},
};

TnMoxDPAjusteOrdemCalculo::TnMoxDPAjusteOrdemCalculo() = default;
TnMoxDPAjusteOrdemCalculo::~TnMoxDPAjusteOrdemCalculo() = default;

void TnMoxDPAjusteOrdemCalculo::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                 const pl::TnNotifyEvent& e) {
  GerarAcaoUtilitario(c, l, e);
}

std::span<const pl::ParamItemDef> TnMoxDPAjusteOrdemCalculo::FormParams() const { return Form; }

void TnMoxDPAjusteOrdemCalculo::DataModuleCreate() {
  SetNaoCriarTrans(true);
  pl::TnDMDovodOrozaTab::DataModuleCreate();
  SetActionGravar(true);
  FLinhas = std::make_unique<pl::TnClientDataSet>("Contratos");
  FLinhas->AddField("CodigoEmpresa", pl::ftInteger);
  FLinhas->AddField("CodigoFuncContr", pl::ftInteger);
  // Tells which table the order number belongs to: 1 for FUNCCONTRATO, 2 for FUNCOUTROCONTR. The
  // save depends on it.
  FLinhas->AddField("Tipo", pl::ftInteger);
  FLinhas->AddField("Ordem", pl::ftInteger);
  FLinhas->AddField("NomeEmpresa", pl::ftString, 80);
  // Completes the key of a Tipo 2 row, as one contract may have several outside entries. The
  // contract's own row carries 0.
  FLinhas->AddField("Seq", pl::ftInteger);
  FLinhas->CreateDataSet();
  FLinhas->FieldByName("CodigoEmpresa")->DisplayLabel = "Empresa";
  FLinhas->FieldByName("CodigoFuncContr")->DisplayLabel = "Empregado";
  FLinhas->FieldByName("Ordem")->DisplayLabel = "Ordenação";
  FLinhas->FieldByName("NomeEmpresa")->DisplayLabel = "Nome Empresa";
  FLinhas->SetIndexFieldNames("Ordem");
}

void TnMoxDPAjusteOrdemCalculo::DepoisConfigurar(pl::TnFrmVisual& form) {
  SetDBGridOrdenar(true);
  SetDBGridConfirmaExclusao(false);
  SetPesquisa(false);
  pl::TnDMDovodOrozaTab::DepoisConfigurar(form);
  CriarTab("Contratos");
  pl::TnGradeTela& g = form.CriarGrade(FLinhas.get(), "Contratos");
  g.SetChave("CodigoEmpresa;CodigoFuncContr;Tipo;Seq");
  g.SetColunasReadOnly("NomeEmpresa");
  g.SetColunasOcultas("Tipo;Seq");
  // Any posted row counts as a change, whichever column was edited.
  g.AfterPost = [this](pl::TnClientDataSet&) { SetTemAlteracao(true); };
  SetTemAlteracao(false);
}

void TnMoxDPAjusteOrdemCalculo::Executar() {
  pl::TnDMDovodOrozaTab::Executar();
  FLinhas->EmptyDataSet();
  // Three sources are joined: linked contracts whose TIPOOUTRO is not 2, the chosen contract
  // itself, and entries with TIPOOUTRO 2, whose name and order come from FUNCOUTROCONTR. Links
  // count when they started by the competence date and have no end or end on or after it; the
  // chosen contract has no date test.
  auto ds = pl::ExecutarSQL(
      "select FOC.CODIGOEMPRESAOUTRO CodigoEmpresa , FOC.CODIGOFUNCCONTROUTRO CodigoFuncContr , 1 Tipo , FOC.SEQ , "
      "E.NomeEmpresa , FC.OrdemCalculo from FUNCOUTROCONTR FOC join Empresa E on E.CodigoEmpresa = FOC.CodigoEmpresa "
      "join FuncContrato FC on FC.CodigoEmpresa = FOC.CodigoEmpresaOutro and FC.CodigoFuncContr = "
      "FOC.CodigoFuncContrOutro where FOC.CODIGOEMPRESA = :CODIGOEMPRESA and FOC.CODIGOFUNCCONTR = :CODIGOFUNCCONTR "
      "and (FOC.DATAINICIAL <= :Compet and (FOC.DATAFinal >= :Compet or FOC.DataFinal is Null)) and FOC.TIPOOUTRO <> 2 "
      "union select FC.CODIGOEMPRESA , FC.CODIGOFUNCCONTR , 1 Tipo , 0 SEQ , E.NomeEmpresa , FC.OrdemCalculo from "
      "FUNCCONTRATO FC join Empresa E on E.CodigoEmpresa = FC.CodigoEmpresa where FC.CODIGOEMPRESA = :CODIGOEMPRESA "
      "and FC.CODIGOFUNCCONTR = :CODIGOFUNCCONTR union select FOC.CodigoEmpresa , FOC.CodigoFuncContr , 2 Tipo , "
      "FOC.SEQ , FOC.NomeEmpresa , FOC.OrdemCalculo from FUNCOUTROCONTR FOC where FOC.CODIGOEMPRESA = :CODIGOEMPRESA "
      "and FOC.CODIGOFUNCCONTR = :CODIGOFUNCCONTR and (FOC.DATAINICIAL <= :Compet and (FOC.DATAFinal >= :Compet or "
      "FOC.DataFinal is Null)) and FOC.TIPOOUTRO = 2",
      pl::VarArrayOf({Inteiro(Param("pCodigoEmpresa")), Inteiro(Param("pCodigoFuncContr")),
                      pl::Variant::FromDate(Item("pCompet").GetAsDate())}));
  // The values are placed by position in the order the fields were added, which differs from the
  // query: order is column 5 there, name column 4 and sequence column 3.
  for (ds->First(); !ds->Eof(); ds->Next())
    FLinhas->AppendRecord({ds->Fields(0)->AsVariant(), ds->Fields(1)->AsVariant(), ds->Fields(2)->AsVariant(),
                           ds->Fields(5)->AsVariant(), ds->Fields(4)->AsVariant(), ds->Fields(3)->AsVariant()});
  FLinhas->First();
  SetTemAlteracao(false);
}

void TnMoxDPAjusteOrdemCalculo::actGravarExecute(void* sender) {
  pl::TnDMDovodOrozaTab::actGravarExecute(sender);
  {
    pl::TTransacao t;
    // Every row is written, changed or not. An empty order is stored as null, since the value
    // travels as a variant.
    for (FLinhas->First(); !FLinhas->Eof(); FLinhas->Next()) {
      const pl::Variant ordem = FLinhas->FieldByName("Ordem")->AsVariant();
      const pl::Variant empresa = FLinhas->FieldByName("CodigoEmpresa")->AsVariant();
      const pl::Variant contrato = FLinhas->FieldByName("CodigoFuncContr")->AsVariant();
      // Tipo 1 rows are found by company and contract alone; the others also need Seq, or all
      // outside entries of the contract would get the same order.
      if (FLinhas->FieldByName("Tipo")->AsInteger() == 1)
        pl::ExecutarSQLDireto("update FUNCCONTRATO set ORDEMCALCULO = :pORDEMCALCULO where CODIGOEMPRESA = "
                              ":pCodigoEmpresa and CODIGOFUNCCONTR = :pCODIGOFUNCCONTR",
                              pl::VarArrayOf({ordem, empresa, contrato}));
      else
        pl::ExecutarSQLDireto("update FUNCOUTROCONTR set ORDEMCALCULO = :pORDEMCALCULO where CODIGOEMPRESA = "
                              ":pCodigoEmpresa and CODIGOFUNCCONTR = :pCODIGOFUNCCONTR and SEQ = :pSEQ",
                              pl::VarArrayOf({ordem, empresa, contrato, FLinhas->FieldByName("Seq")->AsVariant()}));
    }
    // Reached only after all updates went through, so the contracts never end up with a mix of old
    // and new order numbers.
    t.Commit();
  }
  SetTemAlteracao(false);
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPCorrecaoSeqCalculo);
PL_REGISTER_CLASS(staffdesk::TnMoxDPAjusteOrdemCalculo);
