/*
 * Suggests, shows for editing and stores the two ideDmDev identifiers of the contracts in a
 * calculation period. Running the screen reads the panel into lote_, whose Carregar joins the
 * period's contracts to the rows already stored, applies the masks and fills the client dataset
 * that the grid works on. Saving walks that same dataset and swaps the stored rows for the grid's
 * inside one transaction. LerParametros has to come before Carregar, because the load works on the
 * company, period, months and masks it keeps. TemAlteracao carries the unsaved state between
 * loading, editing, saving and cancelling.
 */
#include "staffdesk/automated-calculation/nMoxDPGerareSocialIdeDmDevS1210Cloud.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <set>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ledger/eSocialEventos.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/Grade.h"

namespace staffdesk {

// The LEFT JOIN keeps contracts with no stored identifiers; their two columns come back null and
// Carregar falls back on the masks. The text ends inside the WHERE, so further conditions can be
// appended directly.
std::string TnMoxConstSqlIdeDmDevS1210::PegarSqlGeracaoLoteIdeDmDev() {
  return "SELECT FPC.CODIGOEMPRESA, FP.CPFFUNC, FPC.CODIGOFUNCCONTR, FC.MATRICULAESOCIAL, FPC.CODIGOPERCALCULO,"
         " PC.CODIGOTIPOCALC, PC.DATAPGTO, FC.DATADEM, I.IDEDMDEVMENSAL, I.IDEDMDEVRESCISAO"
         " FROM FUNCPERCALCULO FPC"
         " JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = FPC.CODIGOEMPRESA AND PC.CODIGOPERCALCULO = FPC.CODIGOPERCALCULO"
         " JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = FPC.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = FPC.CODIGOFUNCCONTR"
         " JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA"
         " LEFT JOIN ESOCIALIDEDMDEVS1210 I ON I.CODIGOEMPRESA = FPC.CODIGOEMPRESA"
         " AND I.CODIGOFUNCCONTR = FPC.CODIGOFUNCCONTR AND I.CODIGOPERCALCULO = FPC.CODIGOPERCALCULO"
         " WHERE FPC.CODIGOEMPRESA = %0:d AND FPC.CODIGOPERCALCULO = %1:d";
}

std::string TnMoxConstSqlIdeDmDevS1210::PegarSqlDeletarIdeDmDev() {
  return "DELETE FROM ESOCIALIDEDMDEVS1210 WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOFUNCCONTR = "
         ":CODIGOFUNCCONTR AND CODIGOPERCALCULO = :CODIGOPERCALCULO";
}

// A plain insert with no update branch: Salvar runs the delete for the same three key columns
// first, so a row that already exists does not collide.
std::string TnMoxConstSqlIdeDmDevS1210::PegarSqlInserirIdeDmDev() {
  return "INSERT INTO ESOCIALIDEDMDEVS1210 (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, IDEDMDEVMENSAL,"
         " IDEDMDEVRESCISAO) VALUES (:CODIGOEMPRESA, :CODIGOFUNCCONTR, :CODIGOPERCALCULO, :IDEDMDEVMENSAL,"
         " :IDEDMDEVRESCISAO)";
}

namespace {

// A code token: with a width in parentheses (every digit up to ")") the
// code padded with zeros to that width, otherwise every token becomes the
// plain code. The width stops at 30, the length of an ideDmDev.
void TrocarCodigo(std::string& mascara, const std::string& token, int codigo) {
  // The first occurrence decides for the whole mask whether a width applies.
  const std::size_t p = mascara.find(token);
  if (p == std::string::npos) return;
  const std::size_t q = p + token.size();
  int largura = 0;
  std::string escrita;
  if (q < mascara.size() && mascara[q] == '(') {
    const std::size_t f = mascara.find(')', q + 1);
    // Empty parentheses are no width: "@CODIGOFUNCCONTR()" with contract 7 falls to the plain
    // replacement and gives "7()".
    if (f != std::string::npos && f > q + 1) {
      escrita = mascara.substr(q + 1, f - q - 1);
      if (escrita.find_first_not_of("0123456789") != std::string::npos) escrita.clear();
    }
    // The cap is applied at each digit, so a long run of digits cannot overflow the int: "999"
    // goes 9, 30, 30.
    for (char c : escrita) largura = std::min(30, largura * 10 + (c - '0'));
  }
  if (largura > 0) {
    std::string texto = std::to_string(codigo);
    // Only shorter codes are padded. With width 6, 345 becomes "000345", while 1234567 keeps its
    // seven digits.
    if (static_cast<int>(texto.size()) < largura) texto.insert(0, largura - texto.size(), '0');
    // The search text uses the width as typed, not the parsed number: "(006)" parses to 6 but has
    // to be found as "(006)".
    mascara = pl::StringReplace(mascara, token + "(" + escrita + ")", texto);
  } else {
    mascara = pl::StringReplace(mascara, token, std::to_string(codigo));
  }
}

// The eSocial writers' existence queries: an S-1200 of the company in the
// competence, an S-1210 of the CPF in the payment competence.
bool ExisteS1200(int empresa, pl::TDateTime compet) {
  return pl::TnMoxeSocialGravarEventoS1200::JaExisteTransacaoCompetencia(empresa, compet);
}

// The period's competence and payment date, read from PERIODOCALCULO.
pl::Variant CampoPeriodo(int empresa, int periodo, const char* coluna) {
  // The column name is joined into the SQL text, so callers must pass a fixed name; company and
  // period are bound as values.
  auto ds = pl::ExecutarSQL(std::string("SELECT ") + coluna +
                                " FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P",
                            pl::VarArrayOf({empresa, periodo}));
  // Null stands both for a period that does not exist and for an empty column, and callers cannot
  // tell them apart.
  return ds->IsEmpty() ? pl::Variant::Null() : ds->Fields(0)->AsVariant();
}

constexpr const char* kHintMascara =
    "Informe a máscara. Utilize as variáveis @CODIGOEMPRESA, @CODIGOFUNCCONTR e @MATRICULAESOCIAL. Exemplo de "
    "uso da variável com formatação: @CODIGOFUNCCONTR(6).";

// Drops punctuation so that a CPF from the employee table can be compared with the digits-only
// keys Carregar looks up: "12.3-4" becomes "1234".
std::string SoDigitos(const std::string& s) {
  std::string r;
  for (char c : s)
    if (c >= '0' && c <= '9') r += c;
  return r;
}

// A missing field and a null one both read as empty text, which Carregar takes as "no identifier
// stored".
std::string Texto(const pl::TField* f) { return f == nullptr || f->IsNull() ? std::string() : f->AsString(); }

}  // namespace

// With the mask "m@CODIGOEMPRESA(4)-@CODIGOFUNCCONTR(6)", company 12 and contract 345 the result
// is "M0012-000345". The upper-casing lets tokens be typed in any case, but it also changes the
// mask's literal letters.
std::string AplicarMascaraIdeDmDev(const std::string& mascara, int empresa, int contrato,
                                   const std::string& matricula) {
  std::string r = pl::UpperCase(mascara);
  TrocarCodigo(r, "@CODIGOEMPRESA", empresa);
  TrocarCodigo(r, "@CODIGOFUNCCONTR", contrato);
  // Replaced last, after the upper-casing, so the registration keeps its own case and its text is
  // not searched for the code tokens.
  return pl::StringReplace(r, "@MATRICULAESOCIAL", matricula);
}

// The aliases are the keys LerParametros asks for, so a rename has to be made in both places. In
// pRegistrosExistentes, 1 overwrites stored identifiers with the masks' result and 2 keeps them.
const pl::ParamItemDef kParametrosIdeDmDev[] = {
    {.Alias = "pCodigoEmpresa", .Dicionario = "CodigoEmpresa", .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pCodigoPerCalculo", .Dicionario = "CodigoPerCalculo", .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pCodigoFuncContr", .Dicionario = "CodigoFuncContr", .ConsultMultSelect = true,
     .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pMascaraIdeDmDevMensal", .Caption = "IdeDmDev Mensal", .Dicionario = "DICSTR100", .Hint = kHintMascara,
     .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pMascaraIdeDmDevResc", .Caption = "IdeDmDev Rescisão", .Dicionario = "DICSTR100",
     .Hint = kHintMascara, .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pRegistrosExistentes",
     .Caption = "Registros já Existentes",
     .CtrlNameValues = "Sugerir os Novos Valores=1;Trazer Valores Existentes=2",
     .Value = "1"},
};

std::span<const pl::ParamItemDef> ParametrosIdeDmDevS1210() { return kParametrosIdeDmDev; }

void TnMoxDPGerareSocialIdeDmDevS1210Cloud::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                             const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "08 Utilitários\\11 Ficha Financeira - Edição IdeDmDev";
  a.SetCaption("Geração IdeDmDev em Lote Cloud");
  a.SetControlaDireito(true);
}

std::span<const pl::ParamItemDef> TnMoxDPGerareSocialIdeDmDevS1210Cloud::FormParams() const {
  return ParametrosIdeDmDevS1210();
}

// The first six columns bear the names of the query's columns because Carregar copies them by
// name. The fields have to be defined before CreateDataSet builds the dataset from them.
TnLoteIdeDmDevS1210::TnLoteIdeDmDevS1210() {
  FDados.SetName("nClientDataSet");
  FDados.AddField("CODIGOEMPRESA", pl::ftInteger);
  FDados.AddField("CODIGOFUNCCONTR", pl::ftInteger);
  FDados.AddField("MATRICULAESOCIAL", pl::ftString, 30);
  FDados.AddField("CODIGOPERCALCULO", pl::ftInteger);
  FDados.AddField("CODIGOTIPOCALC", pl::ftInteger);
  FDados.AddField("DATAPGTO", pl::ftDate);
  FDados.AddField("IDEDMDEVMENSAL", pl::ftString, 30);
  FDados.AddField("IDEDMDEVRESCISAO", pl::ftString, 30);
  FDados.CreateDataSet();
}

TnLoteIdeDmDevS1210::~TnLoteIdeDmDevS1210() = default;

// Takes the panel as a lookup function, so the batch does not depend on the form that owns the
// parameters. Company and period that are not numbers become 0 and then normally fail the period
// lookup.
void TnLoteIdeDmDevS1210::LerParametros(const std::function<std::string(const char*)>& param) {
  FCodigoEmpresa = pl::StrToIntDef(pl::Trim(param("pCodigoEmpresa")), 0);
  FCodigoPerCalculo = pl::StrToIntDef(pl::Trim(param("pCodigoPerCalculo")), 0);
  const pl::Variant compet = CampoPeriodo(FCodigoEmpresa, FCodigoPerCalculo, "COMPET");
  if (compet.IsNull())
    throw pl::EnParam("pCodigoPerCalculo", "Período de cálculo " + pl::IntToStr(FCodigoPerCalculo) +
                                               " não encontrado na empresa " + pl::IntToStr(FCodigoEmpresa) + ".");
  FCompet = pl::DateOf(compet.AsDateTime());
  const pl::Variant pgto = CampoPeriodo(FCodigoEmpresa, FCodigoPerCalculo, "DATAPGTO");
  // Reduced to the first day of the month, the form in which the S-1210 lookup receives the
  // competence; a period without a payment date gives 0.
  FCompetPgto = pgto.IsNull() ? 0 : pl::StartOfTheMonth(pl::DateOf(pgto.AsDateTime()));
  FCodigoFuncContr = param("pCodigoFuncContr");
  FIdeDmDevMensal = pl::UpperCase(pl::Trim(param("pMascaraIdeDmDevMensal")));
  FIdeDmDevRescisao = pl::UpperCase(pl::Trim(param("pMascaraIdeDmDevResc")));
  // An empty or non-numeric choice counts as 1, so replacing is the default.
  FSubstituirValor = pl::StrToIntDef(pl::Trim(param("pRegistrosExistentes")), 1) == 1;
}

bool TnLoteIdeDmDevS1210::Carregar(pl::TnAviso& avisos, bool esvaziarSeRecusado) {
  // The guard clears FCarregandoDados on each way out, exceptions included. The grid's AfterPost
  // reads the flag to tell rows posted by the load from edits by the user; left set, it would hide
  // later edits.
  struct TCarga {
    bool& f;
    ~TCarga() { f = false; }
  } carga{FCarregandoDados = true};
  if (ExisteS1200(FCodigoEmpresa, FCompet)) {
    avisos.AddErro(
        "Existem eventos S-1200 na competência do período de cálculo informado. Não será possível executar o "
        "processo.");
    if (esvaziarSeRecusado) FDados.EmptyDataSet();
    return false;
  }
  std::string sql = pl::Format(TnMoxConstSqlIdeDmDevS1210::PegarSqlGeracaoLoteIdeDmDev(),
                               {pl::Variant(FCodigoEmpresa), pl::Variant(FCodigoPerCalculo)});
  if (!pl::Trim(FCodigoFuncContr).empty())
    sql += pl::FilterInterval("FPC.CODIGOFUNCCONTR", pl::Trim(FCodigoFuncContr), pl::tiNumeric, 0, true);
  // Goes on last, since the contract filter extends the WHERE and must stand before the ORDER BY.
  sql += " ORDER BY FPC.CODIGOFUNCCONTR";
  auto linhas = pl::ExecutarSQL(sql);
  // The payment competence's S-1210 workers, read once for the period.
  const std::set<std::string> comS1210 =
      pl::TnMoxeSocialGravarEventoS1210::CPFsComTransacao1210(FCodigoEmpresa, FCompetPgto);
  FDados.DisableControls();
  struct TControles {
    pl::TnClientDataSet& ds;
    ~TControles() { ds.EnableControls(); }
  } controles{FDados};
  // Emptied after both queries have run, so a query that fails leaves the previous rows in the
  // grid.
  FDados.EmptyDataSet();
  for (linhas->First(); !linhas->Eof(); linhas->Next()) {
    const int contrato = linhas->FieldByName("CODIGOFUNCCONTR")->AsInteger();
    if (comS1210.count(SoDigitos(Texto(linhas->FieldByName("CPFFUNC")))) > 0) {
      avisos.AddInconsistencia(pl::Format("O funcionário %s já possui evento S-1210 na competência do pagamento. "
                                          "Não será possível editar o IdeDmDev.",
                                          {pl::IntToStr(contrato)}),
                               FCodigoEmpresa, contrato);
      // The contract stays out of the grid, and since Salvar touches just the grid's rows, its
      // stored identifiers remain as they are.
      continue;
    }
    const std::string matricula = Texto(linhas->FieldByName("MATRICULAESOCIAL"));
    const std::string mensal = AplicarMascaraIdeDmDev(FIdeDmDevMensal, FCodigoEmpresa, contrato, matricula);
    const std::string rescisao = AplicarMascaraIdeDmDev(FIdeDmDevRescisao, FCodigoEmpresa, contrato, matricula);
    const bool demitido = !linhas->FieldByName("DATADEM")->IsNull();
    FDados.Append();
    for (const char* c :
         {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "MATRICULAESOCIAL", "CODIGOPERCALCULO", "CODIGOTIPOCALC", "DATAPGTO"})
      FDados.FieldByName(c)->SetValue(linhas->FieldByName(c)->AsVariant());
    const std::string guardadoMensal = Texto(linhas->FieldByName("IDEDMDEVMENSAL"));
    const std::string guardadoRescisao = Texto(linhas->FieldByName("IDEDMDEVRESCISAO"));
    // Replacing takes the masks' result whatever is stored. Without a DATADEM the termination
    // identifier stays null here, even when one was stored.
    if (FSubstituirValor) {
      FDados.FieldByName("IDEDMDEVMENSAL")->SetAsString(mensal);
      if (demitido) FDados.FieldByName("IDEDMDEVRESCISAO")->SetAsString(rescisao);
    } else {
      // Keeping falls back on the mask for each identifier separately: a stored monthly one stays
      // while an empty termination one is still suggested for a dismissed employee. A stored
      // termination identifier is kept even without a DATADEM.
      FDados.FieldByName("IDEDMDEVMENSAL")->SetAsString(guardadoMensal.empty() ? mensal : guardadoMensal);
      if (!guardadoRescisao.empty())
        FDados.FieldByName("IDEDMDEVRESCISAO")->SetAsString(guardadoRescisao);
      else if (demitido)
        FDados.FieldByName("IDEDMDEVRESCISAO")->SetAsString(rescisao);
    }
    FDados.Post();
  }
  FDados.First();
  return true;
}

// Reads the grid into two lists of bound values, queues them in one block and executes it between
// StartTransaction and Commit. Notices of the load are cleared first, so the success message
// stands alone.
void TnLoteIdeDmDevS1210::Salvar(pl::TnAviso& avisos) {
  pl::TnDMConexao* con = pl::nDMConexao();
  // The block is built on the first save and reused, which is why its commands are cleared before
  // each run.
  if (!FBlock) FBlock = std::make_unique<pl::TBlockCommand>(con, con->PegarTipoCon());
  FBlock->LimparCommands();
  con->StartTransaction(1);
  avisos.LimparTodosOsAvisos();
  FDados.DisableControls();
  struct TControles {
    pl::TnClientDataSet& ds;
    ~TControles() { ds.EnableControls(); }
  } controles{FDados};
  try {
    // Every row's delete, then every row's insert: each text runs as one
    // prepared statement bound row by row (the rows' keys are distinct).
    std::vector<pl::Variant> chaves, valores;
    for (FDados.First(); !FDados.Eof(); FDados.Next()) {
      const pl::Variant empresa = FDados.FieldByName("CODIGOEMPRESA")->AsVariant();
      const pl::Variant contrato = FDados.FieldByName("CODIGOFUNCCONTR")->AsVariant();
      const pl::Variant periodo = FDados.FieldByName("CODIGOPERCALCULO")->AsVariant();
      chaves.push_back(pl::VarArrayOf({empresa, contrato, periodo}));
      valores.push_back(pl::VarArrayOf({empresa, contrato, periodo, FDados.FieldByName("IDEDMDEVMENSAL")->AsVariant(),
                                        FDados.FieldByName("IDEDMDEVRESCISAO")->AsVariant()}));
    }
    // All deletes are queued before the inserts, so no insert meets the old row of its own key.
    for (const pl::Variant& v : chaves) FBlock->AddCommand(TnMoxConstSqlIdeDmDevS1210::PegarSqlDeletarIdeDmDev(), v);
    for (const pl::Variant& v : valores) FBlock->AddCommand(TnMoxConstSqlIdeDmDevS1210::PegarSqlInserirIdeDmDev(), v);
    FBlock->ExecuteBlock();
    con->Commit(1);
  } catch (...) {
    FBlock->LimparCommands();
    // A failure of the rollback itself is swallowed so that the exception passed on is the one
    // that made the save fail.
    try {
      con->RollBack(1);
    } catch (...) {
    }
    throw;
  }
  avisos.AddInformacao("Registros Gravados com Sucesso.");
}

void TnMoxDPGerareSocialIdeDmDevS1210Cloud::DataModuleCreate() {
  pl::TnDMDovodOrozacxGrid::DataModuleCreate();
  SetMsgTreeExibir(true);
  SetActionGravar(true);
  SetActionCancelar(true);
}

void TnMoxDPGerareSocialIdeDmDevS1210Cloud::DepoisConfigurar(pl::TnFrmVisual& form) {
  pl::TnDMDovodOrozacxGrid::DepoisConfigurar(form);
  FVisualDinamico = true;
  FAvisos = std::make_unique<pl::TnAviso>(GetMsgTreeLista());
  ConfigurarCxGrid();
  pl::TnGradeTela& grade = form.CriarGrade(&lote_.Dados(), "nClientDataSet");
  // The same three columns that the delete and the insert use to identify a stored row.
  grade.SetChave("CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOPERCALCULO");
  // Leaves the two identifiers as the editable columns; the others come from the payroll tables
  // and form the key or give context.
  grade.SetColunasReadOnly("CODIGOEMPRESA;CODIGOFUNCCONTR;MATRICULAESOCIAL;CODIGOPERCALCULO;CODIGOTIPOCALC;DATAPGTO");
  grade.AfterPost = [this](pl::TnClientDataSet&) {
    if (!lote_.Carregando()) SetTemAlteracao(true);
  };
  npqDovodOroza->AddAction("ActSalvarProcesso", [this] { ActSalvarProcessoExecute(); });
  npqDovodOroza->AddAction("ActSalvarCloud", [this] { ActSalvarCloudExecute(); });
  npqDovodOroza->AddAction("actCancelar", [this] { ActCancelarExecute(); });
  if (pl::EhHttp()) form.CriarToolButton("ActSalvarCloud", "Gravar Registros", -1, [this] { ActSalvarCloudExecute(); });
}

void TnMoxDPGerareSocialIdeDmDevS1210Cloud::ConfigurarCxGrid() {
  pl::TnDMDovodOrozacxGrid::ConfigurarCxGrid();
  pl::TnGerentecxGrid& g = GetGerenteGrid();
  g.SetDataSet(&lote_.Dados());
  g.ExibirNavigator(false);
  g.MostrarOcultarAgrupamento(false);
}

void TnMoxDPGerareSocialIdeDmDevS1210Cloud::ValidarDado() {
  pl::TnDMDovodOrozacxGrid::ValidarDado();
  lote_.LerParametros([this](const char* a) { return Param(a); });
}

// The flag must be cleared before calling Executar, which calls back here while it is set;
// otherwise the two would call each other without end.
void TnMoxDPGerareSocialIdeDmDevS1210Cloud::ActCancelarExecute() {
  SetTemAlteracao(false);
  Executar();
}

// With unsaved changes the run goes through ActCancelarExecute, which clears the flag and enters
// here a second time to load. As a successful load sets the flag, running again after it takes
// that path and drops the edits.
void TnMoxDPGerareSocialIdeDmDevS1210Cloud::Executar() {
  pl::TnDMDovodOrozacxGrid::Executar();
  if (!FAvisos) FAvisos = std::make_unique<pl::TnAviso>(GetMsgTreeLista());
  // Refreshes the batch's parameters before the load; an unknown period raises here, with the grid
  // rows still in place.
  ValidarDado();
  FAvisos->LimparTodosOsAvisos();
  if (GetTemAlteracao()) {
    ActCancelarExecute();
    return;
  }
  // The loaded suggestions count as unsaved.
  if (lote_.Carregar(*FAvisos, true)) SetTemAlteracao(true);
  FAvisos->Listar();
}

void TnMoxDPGerareSocialIdeDmDevS1210Cloud::ActSalvarProcessoExecute() {
  if (!FAvisos) FAvisos = std::make_unique<pl::TnAviso>(GetMsgTreeLista());
  // If the save raises, the next lines are skipped and the changes still count as unsaved.
  lote_.Salvar(*FAvisos);
  SetTemAlteracao(false);
  FAvisos->Listar();
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPGerareSocialIdeDmDevS1210Cloud);
