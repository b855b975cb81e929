/*
 * Finds the contracts active in the month of a given date and lays them out company by company.
 * Executar drives a run: CarregarCursores opens or refreshes the two cursors for that month, then
 * MontarGrade merges them into the in-memory sets behind the grids, which Imprimir later hands to
 * the report. The cursors are kept between runs and dropped in DataModuleDestroy. DepoisConfigurar
 * has to come before a run, because the FNuvem flag it sets decides the row layout.
 * ExibirCadastroFunc works on the focused row and tells contract rows from the others by their
 * filled CodigoFuncContr.
 */
#include "staffdesk/consultations/nmoxDPFuncAtivo.h"

#include "platform/db/SelecaoConexao.h"
#include "platform/screens/Substitutos.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Grade.h"
#include "platform/screens/Painel.h"
#include "platform/ui/Progresso.h"

namespace staffdesk {

namespace {

// The contracts active in the month: not dismissed before it and admitted
// (or transferred in from another company) by its end, outside an
// establishment closed by then (its latest event up to the end of type 10).
const char* const kSQLFuncionario =
    "SELECT FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, FP.NOMEFUNC FROM FUNCCONTRATO FC "
    "JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA "
    "WHERE ((DATATRANSFEMP IS NULL     AND (FC.DATADEM IS NULL AND FC.DATAADM       <= :PDATAFINAL) OR "
    "(FC.DATADEM >= :PDATAINICIAL AND FC.DATAADM       <= :PDATAFINAL)) OR "
    "(DATATRANSFEMP IS NOT NULL AND (FC.DATADEM IS NULL AND FC.DATATRANSFEMP <= :PDATAFINAL) OR "
    "(FC.DATADEM >= :PDATAINICIAL AND FC.DATATRANSFEMP <= :PDATAFINAL))) "
    "AND NOT EXISTS (SELECT 1 FROM FUNCLOCAL FL JOIN HISTORICOEMPRESA HE ON HE.CODIGOEMPRESA = FL.CODIGOEMPRESA AND "
    "HE.CODIGOESTAB = FL.CODIGOESTAB WHERE FL.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = "
    "FC.CODIGOFUNCCONTR AND FL.DATATRANSF = (SELECT MAX(X.DATATRANSF) FROM FUNCLOCAL X WHERE X.CODIGOEMPRESA = "
    "FC.CODIGOEMPRESA AND X.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND X.DATATRANSF <= :PDATAFINAL) "
    "AND HE.DATAEVENTO = (SELECT MAX(Y.DATAEVENTO) FROM HISTORICOEMPRESA Y WHERE Y.CODIGOEMPRESA = HE.CODIGOEMPRESA "
    "AND Y.CODIGOESTAB = HE.CODIGOESTAB AND Y.DATAEVENTO <= :PDATAFINAL) AND HE.TIPOEVENTO = 10) "
    "ORDER BY 1, 2 ";

}  // namespace

const pl::ParamItemDef TnmoxDPFuncAtivo::Form[] = {
    {.Alias = "DataBase", .Caption = "Data Base", .Dicionario = "DICDATAMESANO",
     .Hint = "Data Base para Verificação da Quantidade de Funcionários Ativos", .Requerid = true},
    {.Alias = "QtdeFunc", .Caption = "Funcionários Ativos", .Hint = "Quantidade de Funcionários Ativos",
     .Visible = false},
};

TnmoxDPFuncAtivo::TnmoxDPFuncAtivo() {
  using namespace pl;
  // The sizes matter to MontarGrade, which cuts company names to 100 characters and employee names
  // to 50 before storing them; change both places together.
  cdsFuncAtivo.AddField("CodigoEmpresa", ftInteger);
  cdsFuncAtivo.AddField("NomeEmpresa", ftString, 100);
  cdsFuncAtivo.AddField("CodigoFuncContr", ftInteger);
  cdsFuncAtivo.AddField("NomeFunc", ftString, 50);
  cdsFuncAtivo.CreateDataSet();
  cdsFuncAtivo.FieldByName("NomeEmpresa")->DisplayLabel = "Nome da Empresa";
  cdsFuncAtivo.FieldByName("CodigoFuncContr")->DisplayLabel = "Funcionário";
  cdsFuncAtivo.FieldByName("NomeFunc")->DisplayLabel = "Nome";
  cdsTotalAtivo.AddField("TotalAtivo", ftInteger);
  cdsTotalAtivo.CreateDataSet();
  cdsTotalAtivo.FieldByName("TotalAtivo")->DisplayLabel = "Total de Contratos Ativos do Usuário";
  nDatasource = &cdsFuncAtivo;
}

TnmoxDPFuncAtivo::~TnmoxDPFuncAtivo() = default;

void TnmoxDPFuncAtivo::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "06 Consultas";
  a.SetCaption("Funcionários Ativos");
  a.MenuIndex = 60;
}

std::span<const pl::ParamItemDef> TnmoxDPFuncAtivo::FormParams() const { return Form; }

void TnmoxDPFuncAtivo::DepoisConfigurar(pl::TnFrmVisual& form) {
  pl::TnDMDovodOrozaGrid::DepoisConfigurar(form);
  // Stored once here because MontarGrade picks its layout from it. The registration button below
  // is created only outside the cloud.
  FNuvem = pl::EhCloud();
  form.CriarGrade(&cdsTotalAtivo).ReadOnly = true;
  form.CriarToolButton("btnImprimir", "Imprimir", -1, [this] { Imprimir(); });
  if (!FNuvem) {
    pl::TnToolButton& b =
        form.CriarToolButton("ExibirCadastroFunc", "Exibe o cadastro do Funcionário", 160, [this] { ExibirCadastroFunc(); },
                             "Ctrl+Enter");
    (void)b;
  }
}

// Passes the contract on in two ways, as selection parameters and as the opened module's own
// items. The selection parameters live outside this object, so the previous CodigoEmpresa is saved
// first and put back at the end, or removed if there was none.
void TnmoxDPFuncAtivo::ExibirCadastroFunc() {
  pl::TnClientDataSet& ds = cdsFuncAtivo;
  if (ds.IsEmpty() || ds.Eof() || ds.FieldByName("CodigoFuncContr")->IsNull()) return;  // a heading or total row
  const int empresa = ds.FieldByName("CodigoEmpresa")->AsInteger();
  const int contrato = ds.FieldByName("CodigoFuncContr")->AsInteger();
  const bool tinhaEmpresa = pl::ExisteParamSelecao("CodigoEmpresa");
  const pl::Variant empresaAntes = pl::ValorParamSelecao("CodigoEmpresa");
  pl::TnComponent* dm = nullptr;
  // Runs on both the normal and the failing path. It captures dm by reference because the module
  // is created later; if the creation itself throws, dm is still null and there is nothing to
  // destroy.
  auto restaurar = [&] {
    if (tinhaEmpresa) pl::CriarParamSelecao("CodigoEmpresa", empresaAntes);
    else pl::ApagarParamSelecao("CodigoEmpresa");
    pl::ApagarParamSelecao("CodigoFuncContr");
    if (dm) pl::DestruirDMDefinitivo(dm);
  };
  try {
    pl::CriarParamSelecao("CodigoEmpresa", pl::Variant(empresa));
    pl::CriarParamSelecao("CodigoFuncContr", pl::Variant(contrato));
    // The registration module is the suite's (created by name; without it,
    // the platform's recorder lists the call).
    dm = pl::CriarDMNovo("TnMoxDMFuncContrato");
    // A module that is not a screen of this kind is not run, but the name is still read again
    // below. Either item may be absent, hence the null tests.
    if (auto* tela = dynamic_cast<pl::TnDMDovodOroza*>(dm)) {
      if (pl::TnpqParamItem* i = tela->npqDovodOroza->ParamUnCheck("CodigoEmpresa")) i->SetValue(pl::IntToStr(empresa));
      if (pl::TnpqParamItem* i = tela->npqDovodOroza->ParamUnCheck("CodigoFuncContr")) i->SetValue(pl::IntToStr(contrato));
      tela->SetMsgTreeLista(GetMsgTreeLista());
      tela->Executar();
    }
    // What the registration left: the contract's name, or no contract.
    auto atual = pl::ExecutarSQL(
        "SELECT FP.NOMEFUNC FROM FUNCCONTRATO FC JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA "
        "WHERE FC.CODIGOEMPRESA = :pCodigoEmpresa AND FC.CODIGOFUNCCONTR = :pCodigoFuncContr",
        pl::VarArrayOf({empresa, contrato}));
    // The query runs after Executar has returned, so it sees what the registration stored.
    if (atual->IsEmpty()) {
      ds.Delete();
    } else {
      ds.Edit();
      ds.FieldByName("NomeFunc")->SetAsString(atual->FieldByName("NOMEFUNC")->AsString());
      ds.Post();
    }
  } catch (...) {
    restaurar();
    throw;
  }
  restaurar();
}

void TnmoxDPFuncAtivo::DataModuleDestroy() {
  pl::TnDMDovodOrozaGrid::DataModuleDestroy();
  curFuncionario.reset();
  curEmpresa.reset();
}

void TnmoxDPFuncAtivo::Executar() {
  pl::TnDMDovodOrozaGrid::Executar();
  FDataBase = Item("DataBase").IsNull() ? 0 : Item("DataBase").GetAsDate();
  pl::TnFraProgresso& pg = GetProgresso();
  pg.MostrarTexto(nullptr, "Carregando funcionários...");
  // The progress text is hidden on failure too, otherwise it would stay up after the exception
  // leaves.
  try {
    CarregarCursores();
    MontarGrade();
  } catch (...) {
    pg.Esconder();
    throw;
  }
  pg.Esconder();
}

void TnmoxDPFuncAtivo::CarregarCursores() {
  // The first run opens each cursor and later runs refresh the same one, so only the parameter
  // values change.
  if (curEmpresa)
    pl::RefreshSQL(*curEmpresa);
  else
    curEmpresa = pl::ExecutarSQL("select CODIGOEMPRESA ,NOMEEMPRESA from EMPRESA order by 1 ");
  // The values go in the order in which the names first appear in the SQL: PDATAFINAL, then
  // PDATAINICIAL. A base date of 15/03 gives 31/03 and 01/03. DateOf drops the time that the end
  // of the month carries.
  const pl::Variant valores =
      pl::VarArrayOf({pl::Variant::FromDate(pl::DateOf(pl::EndOfTheMonth(FDataBase))),
                      pl::Variant::FromDate(pl::StartOfTheMonth(FDataBase))});
  if (curFuncionario)
    pl::RefreshSQL(*curFuncionario, valores);
  else
    curFuncionario = pl::ExecutarSQL(kSQLFuncionario, valores);
  // Counts contracts over all companies, before headings and count rows are added to the grid.
  FTotalFunAtivo = curFuncionario->RecordCount();
}

void TnmoxDPFuncAtivo::MontarGrade() {
  pl::TnClientDataSet& d = cdsFuncAtivo;
  d.EmptyDataSet();
  cdsTotalAtivo.EmptyDataSet();
  pl::TnClientDataSet& f = *curFuncionario;
  pl::TnClientDataSet& e = *curEmpresa;
  int empresa = 0, contador = 0;
  std::string nomeEmpresa;
  // Writes the count row of the company just finished. It reads empresa, nomeEmpresa and contador
  // by reference, so it has to be called before they move on to the next company.
  auto total = [&] {
    d.Append();
    if (FNuvem) {
      d.FieldByName("CodigoEmpresa")->SetAsInteger(empresa);
      d.FieldByName("NomeEmpresa")->SetAsString(nomeEmpresa);
    }
    d.FieldByName("NomeFunc")->SetAsString("Total de Funcionários: " + pl::IntToStr(contador));
    d.Post();
  };
  // A control break on the company code, which depends on the query's ORDER BY 1, 2. With two
  // contracts in company 1 and one in company 3, the desktop grid gets 7 rows (two headings, three
  // contracts, two counts) and the cloud grid 5, since it has no headings.
  for (f.First(); !f.Eof(); f.Next()) {
    const int codigo = f.Fields(0)->AsInteger();
    if (codigo != empresa) {
      // Nothing has been counted before the first company, so no count row is written for it.
      if (contador > 0) total();
      bool achou = false;
      for (e.First(); !e.Eof(); e.Next())
        if (e.Fields(0)->AsInteger() == codigo) {
          achou = true;
          break;
        }
      nomeEmpresa = achou ? e.Fields(1)->AsString() : std::string();
      // A company not found in EMPRESA gets no heading, but its contracts and count are still
      // listed.
      if (achou && !FNuvem) {
        d.Append();
        d.FieldByName("CodigoEmpresa")->SetAsInteger(codigo);
        d.FieldByName("NomeEmpresa")->SetAsString(pl::Copy(nomeEmpresa, 1, 100));
        d.Post();
      }
      contador = 0;
      empresa = codigo;
    }
    ++contador;
    d.Append();
    d.FieldByName("CodigoEmpresa")->SetAsInteger(codigo);
    // Without heading rows, the cloud grid repeats the company name on each contract.
    if (FNuvem) d.FieldByName("NomeEmpresa")->SetAsString(pl::Copy(nomeEmpresa, 1, 100));
    d.FieldByName("CodigoFuncContr")->SetAsInteger(f.Fields(1)->AsInteger());
    d.FieldByName("NomeFunc")->SetAsString(pl::Copy(f.Fields(2)->AsString(), 1, 50));
    d.Post();
  }
  // No change of company follows the last one, so its count is written here; an empty cursor
  // writes none.
  if (contador > 0) total();
  d.First();
  cdsTotalAtivo.Append();
  cdsTotalAtivo.FieldByName("TotalAtivo")->SetAsInteger(FTotalFunAtivo);
  cdsTotalAtivo.Post();
}

void TnmoxDPFuncAtivo::Imprimir() {
  // Prints the sets as the last run left them, without querying again.
  ExecutarRelatorio("*nMoxRRFuncAtivo*", {{"FuncAtivo", &cdsFuncAtivo}, {"TotalAtivo", &cdsTotalAtivo}});
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnmoxDPFuncAtivo);
// Substituto: the suite's contract registration, opened from a row — declared by name; the platform's
// recorder notes each run.
PL_REGISTER_STANDIN(TnMoxDMFuncContrato);
