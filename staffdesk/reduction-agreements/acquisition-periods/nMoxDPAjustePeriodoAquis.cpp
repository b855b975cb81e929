/*
 * Works in two stages: ValidarDado turns the form's parameters into fields and refuses input the
 * move cannot handle, then Executar asks for confirmation and hands over to ProcessarAjuste. There
 * the statements built by TnSQLAjustePeriodoAquis run as one block inside a transaction this
 * module opens itself. ValidarDado has to succeed first, because the later methods put its fields
 * into SQL without checking them again.
 */
#include "staffdesk/reduction-agreements/acquisition-periods/nMoxDPAjustePeriodoAquis.h"

#include <algorithm>
#include <cctype>

#include "platform/core/ControleUsuario.h"
#include "platform/core/Enums.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/db/builders/BlockCommand.h"
#include "platform/screens/Painel.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/reduction-agreements/acquisition-periods/nmoxSQLAjustePeriodoAquis.h"

namespace staffdesk {

namespace {

// The aliases are the keys ValidarDado passes to Param and Item, so a renamed alias must change
// there too.
const pl::ParamItemDef kForm[] = {
    {.Alias = "pCodigoEmpresa", .Caption = "Código Empresa", .Dicionario = "CODIGOEMPRESA"},
    {.Alias = "pCodigoFuncContrato", .Caption = "Contrato do Empregado", .Dicionario = "CODIGOFUNCCONTR"},
    {.Alias = "pDataInicialErrada", .Caption = "Data Inicial Período Aquis. Incorreto", .Dicionario = "DICDATA"},
    {.Alias = "pDataInicialCorreta", .Caption = "Data Inicial Per. Aquisitivo Correto", .Dicionario = "DICDATA",
     .CaptionSeparador = "Período Correto"},
};

// Blank and unreadable text both give 0, which ValidarDado reports against the parameter
// concerned.
pl::TDateTime Data(const std::string& texto) {
  pl::TDateTime d = 0;
  if (pl::Trim(texto).empty() || !pl::TryStrToDateTime(pl::Trim(texto), d)) return 0;
  return d;
}

// For statements that return one row, such as COUNT(*). The temporary dataset lives until the end
// of the expression, so the field is still valid when it is read.
int Contar(const std::string& sql) { return pl::ExecutarSQL(sql)->Fields(0)->AsInteger(); }

}  // namespace

TnMoxDPAjustePeriodoAquis::TnMoxDPAjustePeriodoAquis() = default;
// Defined here because the header only forward-declares TAutoExecBlockCommand, and the unique_ptr
// member needs the complete type to delete it.
TnMoxDPAjustePeriodoAquis::~TnMoxDPAjustePeriodoAquis() = default;

void TnMoxDPAjustePeriodoAquis::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                 const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "15 Utilitários\\410 Correção";
  a.SetCaption("Alteração do Período Aquisitivo");
  a.MenuIndex = 410;
  a.ImageIndex = -1;
}

std::span<const pl::ParamItemDef> TnMoxDPAjustePeriodoAquis::FormParams() const { return kForm; }

void TnMoxDPAjustePeriodoAquis::DataModuleCreate() {
  pl::TnDMDovodOroza::DataModuleCreate();
  // The process keeps its own transaction.
  SetNaoCriarTrans(true);
  SetMsgTreeExibir(true);
}

void TnMoxDPAjustePeriodoAquis::VerificarAdministrador() const {
  const pl::TnDMControleUsuario* usuario = pl::ControleUsuario();
  // A missing user control object is refused just like a user who is not an administrator.
  if (!usuario || !usuario->EhAdministrador())
    throw pl::Exception("O usuário deve ser administrador para executar o processo.");
}

void TnMoxDPAjustePeriodoAquis::ValidarDado() {
  pl::TnDMDovodOroza::ValidarDado();
  // Checked before the parameters are read, so a user without the right causes none of the queries
  // below.
  VerificarAdministrador();
  // Blank or non-numeric text becomes 0 and is refused below.
  FCodigoEmpresa = pl::StrToIntDef(pl::Trim(Param("pCodigoEmpresa")), 0);
  FCodigoFuncContrato = pl::Trim(Param("pCodigoFuncContrato"));
  FDataIniErrada = Data(Param("pDataInicialErrada"));
  FDataIniCorreta = Data(Param("pDataInicialCorreta"));
  if (FCodigoEmpresa == 0) throw pl::EnParam(Item("pCodigoEmpresa"), "Código da empresa inválido!");
  // One contract of the company: every statement is restricted to it.
  const bool umCodigo = !FCodigoFuncContrato.empty() && FCodigoFuncContrato.size() <= 9 &&
                        std::all_of(FCodigoFuncContrato.begin(), FCodigoFuncContrato.end(),
                                    [](unsigned char c) { return std::isdigit(c) != 0; });
  // The test on umCodigo comes first, so std::stoi sees only 1 to 9 digits: the largest,
  // 999999999, fits in a 32-bit int. A list or range such as 1-5 fails on its non-digit character.
  if (!umCodigo || Contar("SELECT COUNT(*) FROM FUNCCONTRATO WHERE CODIGOEMPRESA = " +
                          pl::ValorParaSQL(FCodigoEmpresa) + " AND CODIGOFUNCCONTR = " +
                          pl::ValorParaSQL(std::stoi(FCodigoFuncContrato))) == 0)
    throw pl::EnParam(Item("pCodigoFuncContrato"), "Informe um único contrato do empregado da empresa!");
  // Leading zeros go, 000123 becoming 123, because this text is later joined into SQL as it
  // stands.
  FCodigoFuncContrato = std::to_string(std::stoi(FCodigoFuncContrato));
  if (FDataIniErrada == 0)
    throw pl::EnParam(Item("pDataInicialErrada"), "Data inicial do período aquisitivo incorreto inválida!");
  if (FDataIniCorreta == 0)
    throw pl::EnParam(Item("pDataInicialCorreta"), "Data inicial do período aquisitivo correto inválida!");
  // With equal dates the source and the destination of the move would be the same period.
  if (FDataIniCorreta == FDataIniErrada)
    throw pl::EnParam(Item("pDataInicialCorreta"),
                      "A data inicial do período correto deve ser diferente da do período incorreto!");
  const std::string contrato = " AND CODIGOEMPRESA = " + pl::ValorParaSQL(FCodigoEmpresa) +
                               " AND CODIGOFUNCCONTR = " + FCodigoFuncContrato;
  // The destination period must already exist for this contract; its SITPERIODO does not matter.
  if (Contar("SELECT COUNT(*) FROM PERIODOAQUIS WHERE DATAINICIAL = " + pl::DataParaSQL(FDataIniCorreta) +
             contrato) == 0)
    throw pl::EnParam(Item("pDataInicialCorreta"), "Período aquisitivo correto não encontrado para o contrato!");
  // Every moved receipt takes the same vacation start and the same number.
  if (Contar("SELECT COUNT(*) FROM RECIBOFERIAS WHERE DATAINICIAL = " + pl::DataParaSQL(FDataIniErrada) +
             contrato) > 1)
    throw pl::EnParam(Item("pDataInicialErrada"),
                      "O período aquisitivo incorreto possui mais de um recibo de férias; não é possível "
                      "movê-los de uma vez.");
}

void TnMoxDPAjustePeriodoAquis::Executar() {
  pl::TnDMDovodOroza::Executar();
  // The answer is the button's position: 0 is "Sim", and any other result leaves without touching
  // the data.
  if (pl::nMessageDlg("Este processo é Irreversível. Deseja Continuar?", pl::mtConfirmation, {"Sim", "Não"}, 0) != 0)
    return;
  ProcessarAjuste();
}

// Looks under the correct start date, because that is where the receipt will be numbered.
int TnMoxDPAjustePeriodoAquis::PegarSeqReciboFerias() const {
  auto ds = pl::ExecutarSQL("SELECT MAX(SEQRECIBOFERIAS) FROM RECIBOFERIAS WHERE CODIGOEMPRESA = " +
                            pl::ValorParaSQL(FCodigoEmpresa) + " AND DATAINICIAL = " +
                            pl::DataParaSQL(FDataIniCorreta) + " AND " +
                            pl::FilterInterval("CODIGOFUNCCONTR", FCodigoFuncContrato, pl::tiNumeric, 0, false));
  // MAX over no rows is null, so the first receipt gets 1; if the highest is 3 the result is 4.
  return (ds->Fields(0)->IsNull() ? 0 : ds->Fields(0)->AsInteger()) + 1;
}

void TnMoxDPAjustePeriodoAquis::ProcessarAjuste() {
  pl::TnDMConexao* con = pl::nDMConexao();
  FBlockCommand = std::make_unique<pl::TAutoExecBlockCommand>(con, con->PegarTipoCon());
  // Drops the block on every way out, exceptions included, so no queued command is left for a
  // later run. It holds a reference to the member and therefore acts on whatever block is there at
  // the end.
  struct Liberar {
    std::unique_ptr<pl::TAutoExecBlockCommand>& b;
    ~Liberar() { b.reset(); }
  } liberar{FBlockCommand};
  // DataModuleCreate turned off the base's transaction, so this one must be closed here, by Commit
  // or RollBack with the same number 1.
  con->StartTransaction(1, true, false);
  try {
    // Read inside the transaction and before the block runs, as the statements need the number
    // already in their text.
    FSeqReciboFerias = PegarSeqReciboFerias();
    TnDadosAjustePeriodoAquis d;
    d.CodigoEmpresa = FCodigoEmpresa;
    d.CodigoFuncContrato = FCodigoFuncContrato;
    d.DataIniErrada = FDataIniErrada;
    d.DataIniCorreta = FDataIniCorreta;
    d.SeqReciboFerias = FSeqReciboFerias;
    d.TipoCon = con->PegarTipoCon();
    for (const std::string& s : TnSQLAjustePeriodoAquis::Todos(d)) FBlockCommand->AddCommand(s);
    FBlockCommand->ExecuteBlock();
    con->Commit(1);
    MsgTree(pl::ntMsgConfirmacao, "Processo concluído com sucesso.");
  } catch (const std::exception& e) {
    // An error in the rollback is swallowed so that the one which stopped the process is what
    // reaches the user.
    try {
      con->RollBack(1);
    } catch (const std::exception&) {
      // the failure already undid it
    }
    // Thrown again so that the caller does not take a failed run for a finished one.
    throw pl::Exception(std::string("Não foi possível inserir os dados! ") + e.what());
  }
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPAjustePeriodoAquis);
