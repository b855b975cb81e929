/*
 * Turns the form parameters into one FUNCCONTRINTERMITENTE insert per accepted employee contract
 * and runs all the inserts in one transaction. Executar drives the run: LerParametros fills
 * FParametrizacao, three queries load the employees, those already linked and those with a
 * conflicting convocation, and the general dates are checked before the employees are walked. The
 * loop only queues commands in a block and collects notices, so nothing is written until the last
 * employee has been examined. When EhSimulacao is true, employees that fail a check are still
 * queued and no notice is listed.
 */
#include "staffdesk/histories/nmoxDPLancLoteFuncContrIntermitente.h"

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <utility>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/db/builders/BlockCommand.h"
#include "platform/ui/Aviso.h"
#include "staffdesk/histories/IntermitenteComum.h"

namespace staffdesk {

using intermitente::EhSimulacao;
using intermitente::StrToVarNull;

namespace {

// Enabling condition shared by the address parameters: they open only when pIndicativoLocal is 1,
// the option for a single place outside the establishment. LerParametros reads them whatever their
// state.
constexpr const char* kLocal =
    "IGUAL ( PINDICATIVOLOCAL, 1)";

// "hh:mm" as a fraction of a day; null when empty.
pl::Variant Hora(std::string_view texto) {
  // Without a colon the whole text is the hour and the minutes stay 0, so "7" means 07:00.
  // Anything outside 00:00 to 23:59 raises an exception.
  const std::string t = pl::Trim(texto);
  if (t.empty()) return pl::Variant::Null();
  const auto p = t.find(':');
  int h = 0, m = 0;
  if (!pl::TryStrToInt(t.substr(0, p), h) || (p != std::string::npos && !pl::TryStrToInt(t.substr(p + 1), m)) ||
      h < 0 || h > 23 || m < 0 || m > 59)
    throw pl::Exception("Hora inválida: " + t);
  // Minutes since midnight over the 1440 minutes of a day: "07:30" gives 450 / 1440 = 0.3125.
  return pl::Variant((h * 60 + m) / 1440.0);
}

// Null passes through unchanged, so an optional code left blank reaches the insert as null and not
// as 0. Text that is not an integer raises an exception, which stops the run before any query.
pl::Variant Inteiro(const pl::Variant& v) {
  if (v.IsNull()) return v;
  int i = 0;
  if (!pl::TryStrToInt(pl::VarToStr(v), i)) throw pl::Exception("Valor inteiro inválido: " + pl::VarToStr(v));
  return pl::Variant(i);
}

// A missing field and a null one both give 0, the value Executar takes as "no date", for instance
// for an employee without a dismissal.
pl::TDateTime Data(const pl::TField* f) { return f == nullptr || f->IsNull() ? 0 : f->AsDateTime(); }

// The parameters stand in the same order as the 19 values of the array Executar builds for each
// employee. A column added here needs its value at the same position there.
constexpr const char* kInsert =
    "INSERT INTO FUNCCONTRINTERMITENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOCONVOCACAO, DATACONVOCACAO, "
    "HORACONVOCACAO, DATAPAGAMENTO, SITUACAO, DATASITUACAO, HORASITUACAO, STATUS, INDICATIVOLOCAL, CODIGOTIPOLOGRAD, "
    "LOGRADOURO, NUMERO, COMPLEMENTO, BAIRRO, CEP, SIGLAESTADO, CODIGOMUNIC) VALUES (:CODIGOEMPRESA, "
    ":CODIGOFUNCCONTR, :CODIGOCONVOCACAO, :DATACONVOCACAO, :HORACONVOCACAO, :DATAPAGAMENTO, :SITUACAO, "
    ":DATASITUACAO, :HORASITUACAO, :STATUS, :INDICATIVOLOCAL, :CODIGOTIPOLOGRAD, :LOGRADOURO, :NUMERO, :COMPLEMENTO, "
    ":BAIRRO, :CEP, :SIGLAESTADO, :CODIGOMUNIC)";

}  // namespace

// The aliases are the keys LerParametros looks up as text, so renaming one here means renaming it
// there too. The company and the employee selection are not marked as required; a blank company is
// read as 0.
const pl::ParamItemDef TnmoxDPLancLoteFuncContrIntermitente::Form[] = {
    {.Alias = "pCodigoEmpresa", .Caption = "Empresa", .Dicionario = "CodigoEmpresa", .Consult = "nkivDCEmpresa",
     .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pCodigoFuncContr", .Caption = "Funcionário", .Dicionario = "CODIGOFUNCCONTRINTERMITENTE",
     .ConsultMultSelect = true, .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pCodigoConvocacao", .Caption = "Convocação", .Dicionario = "CODIGOCONVOCACAO", .Requerid = true,
     .Tipo = pl::TnTipoValor::Inteiro},
    {.Alias = "pDataConvocacao", .Caption = "Data Convocação", .Dicionario = "DICDATA", .Requerid = true},
    {.Alias = "pHoraConvocacao", .Caption = "Hora Convocação", .Dicionario = "DICHORA"},
    {.Alias = "pDataPgto", .Caption = "Data Pagamento", .Dicionario = "DICDATA", .Requerid = true},
    {.Alias = "pSituacao", .Caption = "Situação", .Dicionario = "SITUACAOINTERMITENTE", .Requerid = true,
     .Value = "1", .Tipo = pl::TnTipoValor::Inteiro},
    {.Alias = "pDataSituacao", .Caption = "Data Situação", .Dicionario = "DICDATA", .Requerid = true},
    {.Alias = "pHoraSituacao", .Caption = "Hora Situação", .Dicionario = "DICHORA"},
    {.Alias = "pStatus", .Caption = "Status", .Dicionario = "STATUSINTERMITENTE", .Requerid = true,
     .Tipo = pl::TnTipoValor::Inteiro},
    {.Alias = "pIndicativoLocal", .Caption = "Indicativo do local da prestação", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Prestação de serviços no estabelecimento=0;Prestação de serviços em apenas um local e fora do "
                       "estabelecimento=1;Prestação de serviços de natureza externa ou em mais de um local=2"},
    {.Alias = "pCodigoTipoLograd", .Dicionario = "CODIGOTIPOLOGRAD", .Tipo = pl::TnTipoValor::Texto,
     .ExprEnabled = kLocal},
    {.Alias = "pLogradouro", .Caption = "Logradouro", .Tipo = pl::TnTipoValor::Texto, .ExprEnabled = kLocal},
    {.Alias = "pNumero", .Caption = "Número do logradouro", .Tipo = pl::TnTipoValor::Texto, .ExprEnabled = kLocal},
    {.Alias = "pComplemento", .Caption = "Complemento do logradouro", .Tipo = pl::TnTipoValor::Texto,
     .ExprEnabled = kLocal},
    {.Alias = "pBairro", .Caption = "Nome do bairro/distrito", .Tipo = pl::TnTipoValor::Texto, .ExprEnabled = kLocal},
    {.Alias = "pCep", .Caption = "Cep", .Tipo = pl::TnTipoValor::Texto, .ExprEnabled = kLocal},
    {.Alias = "pSiglaEstado", .Dicionario = "SIGLAESTADO", .Tipo = pl::TnTipoValor::Texto, .ExprEnabled = kLocal},
    {.Alias = "pCodigoMunic", .Dicionario = "CODIGOMUNIC", .Tipo = pl::TnTipoValor::Texto, .ExprEnabled = kLocal},
};

std::span<const pl::ParamItemDef> TnmoxDPLancLoteFuncContrIntermitente::FormParams() const { return Form; }

void TnmoxDPLancLoteFuncContrIntermitente::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                            const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "02 Funcionários\\055 Intermitente\\025 Convocação";
  a.SetCaption("Lançamentos de Convocação");
  a.MenuIndex = 20;
}

void TnmoxDPLancLoteFuncContrIntermitente::DataModuleCreate() {
  pl::TnDMDovodOroza::DataModuleCreate();
  // The links are written in a transaction of the run's own.
  SetNaoCriarTrans(true);
}

void TnmoxDPLancLoteFuncContrIntermitente::DepoisConfigurar(pl::TnFrmVisual& form) {
  SetMsgTreeExibir(true);
  pl::TnDMDovodOroza::DepoisConfigurar(form);
  form.Caption = "Lançamentos";
}

// Rewrites the parameter fields of FParametrizacao on each run, so nothing from an earlier run
// stays behind. Blank integers and dates become 0, while blank times and optional codes become
// null.
void TnmoxDPLancLoteFuncContrIntermitente::LerParametros() {
  TParametrosProcessamento& p = FParametrizacao;
  auto inteiro = [&](const char* alias) { return Item(alias).IsNull() ? 0 : Item(alias).GetAsInteger(); };
  auto data = [&](const char* alias) { return Item(alias).IsNull() ? pl::TDateTime(0) : Item(alias).GetAsDate(); };
  p.FCodigoConvocacao = inteiro("pCodigoConvocacao");
  p.FCodigoEmpresa = pl::StrToIntDef(pl::Trim(Param("pCodigoEmpresa")), 0);
  p.FCodigoFuncContr = pl::Trim(Param("pCodigoFuncContr"));
  p.FDataConvocacao = data("pDataConvocacao");
  p.FDataPgto = data("pDataPgto");
  p.FDataSituacao = data("pDataSituacao");
  p.FHoraConvocacao = Hora(Param("pHoraConvocacao"));
  p.FHoraSituacao = Hora(Param("pHoraSituacao"));
  p.FSituacao = inteiro("pSituacao");
  p.FStatus = inteiro("pStatus");
  p.FIndicativoLocal = Inteiro(StrToVarNull(Param("pIndicativoLocal")));
  p.FCodigoTipoLograd = Inteiro(StrToVarNull(Param("pCodigoTipoLograd")));
  p.FLogradouro = Param("pLogradouro");
  p.FNumero = Param("pNumero");
  p.FComplemento = pl::Trim(Param("pComplemento"));
  p.FBairro = Param("pBairro");
  p.FCep = Param("pCep");
  p.FSiglaEstado = Param("pSiglaEstado");
  p.FCodigoMunic = Inteiro(StrToVarNull(Param("pCodigoMunic")));
}

// A failed date check ends the run through Abort before anything is queued; a failed employee
// check only leaves that employee out, unless this is a simulation.
void TnmoxDPLancLoteFuncContrIntermitente::Executar() {
  pl::TnDMDovodOroza::Executar();
  LerParametros();
  const TParametrosProcessamento& p = FParametrizacao;
  const bool simulacao = EhSimulacao(*this);
  auto aviso = std::make_unique<pl::TnAviso>(GetMsgTreeLista());
  // Lists the collected notices on every way out, including Abort and exceptions. It is declared
  // after aviso and so destroyed before it, while the pointer is still valid. Exceptions are
  // swallowed because one leaving a destructor during unwinding would end the program.
  struct TListar {
    pl::TnAviso* aviso;
    bool listar;
    ~TListar() {
      try {
        if (listar) aviso->Listar();
      } catch (...) {
      }
    }
  } listar{aviso.get(), !simulacao};

  const pl::Variant empresa(p.FCodigoEmpresa);
  // The same condition text is appended to the three employee queries, so each of them has to give
  // the alias FC to a table that holds CODIGOFUNCCONTR.
  const std::string filtro = pl::FilterInterval("FC.CODIGOFUNCCONTR", p.FCodigoFuncContr);
  // Ordering by company and contract makes the lowest selected contract number the first row, the
  // one whose admission date is used in the general check below.
  auto funcs = pl::ExecutarSQL(
      "SELECT FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, FP.NOMEFUNC, FC.CATEGESOCIAL, FC.DATAADM, FC.DATADEM "
      "FROM FUNCCONTRATO FC JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA "
      "WHERE FC.CODIGOEMPRESA = :PCODIGOEMPRESA" + filtro + " ORDER BY 1, 2, 4",
      empresa);
  auto convocacao = pl::ExecutarSQL(
      "SELECT DATAINICIAL, DATAFINAL FROM CONVOCACAOINTERMITENTE WHERE CODIGOEMPRESA = :PCODIGOEMPRESA AND "
      "CODIGOCONVOCACAO = :PCODIGOCONVOCACAO",
      pl::VarArrayOf({p.FCodigoEmpresa, p.FCodigoConvocacao}));
  // A convocation that is not found leaves both dates at 0. Any real convocation date is then
  // later than inicio, so the run stops at the first date check.
  const pl::TDateTime inicio = convocacao->IsEmpty() ? 0 : Data(convocacao->Fields(0));
  const pl::TDateTime fim = convocacao->IsEmpty() ? 0 : Data(convocacao->Fields(1));
  // Contracts already linked to this same convocation, loaded once so that the loop needs no query
  // per employee.
  std::set<int> jaExistentes;
  {
    auto ds = pl::ExecutarSQL(
        "SELECT FC.CODIGOFUNCCONTR FROM FUNCCONTRINTERMITENTE FC WHERE FC.CODIGOEMPRESA = :PCODIGOEMPRESA AND "
        "FC.CODIGOCONVOCACAO = :PCODIGOCONVOCACAO" + filtro,
        pl::VarArrayOf({p.FCodigoEmpresa, p.FCodigoConvocacao}));
    for (ds->First(); !ds->Eof(); ds->Next()) jaExistentes.insert(ds->Fields(0)->AsInteger());
  }
  // Contracts linked to a convocation whose period contains the convocation date, both ends
  // included: for the 10th, a period from the 5th to the 10th counts and one starting on the 11th
  // does not. PDATA appears twice in the text but takes a single value.
  std::set<int> conflitantes;
  {
    auto ds = pl::ExecutarSQL(
        "SELECT FC.CODIGOFUNCCONTR FROM FUNCCONTRINTERMITENTE FC JOIN CONVOCACAOINTERMITENTE CI ON "
        "CI.CODIGOEMPRESA = FC.CODIGOEMPRESA AND CI.CODIGOCONVOCACAO = FC.CODIGOCONVOCACAO "
        "WHERE FC.CODIGOEMPRESA = :PCODIGOEMPRESA AND CI.DATAINICIAL <= :PDATA AND CI.DATAFINAL >= :PDATA" + filtro,
        pl::VarArrayOf({p.FCodigoEmpresa, pl::Variant::FromDate(p.FDataConvocacao)}));
    for (ds->First(); !ds->Eof(); ds->Next()) conflitantes.insert(ds->Fields(0)->AsInteger());
  }

  pl::TBlockCommand block(pl::nDMConexao(), pl::nDMConexao()->PegarTipoCon(), 0);

  // The dates are checked once, against the first selected employee.
  funcs->First();
  const pl::TDateTime admissaoPrimeiro = funcs->IsEmpty() ? 0 : Data(funcs->FieldByName("DATAADM"));
  // The date must lie between the admission and the start of the convocation, both included. With
  // admission on 1 March and start on 20 March, 10 March passes and 25 March is refused. With no
  // employee selected the lower limit is 0.
  if (p.FDataConvocacao < admissaoPrimeiro || p.FDataConvocacao > inicio) {
    aviso->AddErro("Verifique a Data de Convocação.");
    pl::Abort();
  }
  // Payment on the starting day itself is accepted; only an earlier date stops the run.
  if (p.FDataPgto < inicio) {
    aviso->AddErro("Verifique a Data de Pagamento.");
    pl::Abort();
  }
  aviso->AddTituloMensagem("Lançamento de Historico de Convocação.", pl::ntMsgConfirmacao);

  std::map<std::string, pl::TnNoMsg> grupos;
  // Groups the refused employees under one tree node per reason. The node is created at the first
  // refusal for that reason and found again by its text, so reasons without employees leave no
  // empty heading. A simulation adds nothing.
  auto recusar = [&](const char* grupo, const std::string& rotulo) {
    if (simulacao) return;
    auto it = grupos.find(grupo);
    if (it == grupos.end()) it = grupos.emplace(grupo, MsgTree(pl::ntMsgAviso, grupo)).first;
    MsgTree(pl::ntMsgAviso, "Funcionário: " + rotulo, it->second);
  };
  for (; !funcs->Eof(); funcs->Next()) {
    const int contrato = funcs->FieldByName("CODIGOFUNCCONTR")->AsInteger();
    const std::string rotulo = " " + std::to_string(contrato) + " - " + funcs->FieldByName("NOMEFUNC")->AsString();
    const pl::TField* categoria = funcs->FieldByName("CATEGESOCIAL");
    const pl::TDateTime demissao = Data(funcs->FieldByName("DATADEM"));
    // The first check that fails gives the reason, so an employee is reported once even when
    // several apply. A dismissal date of 0 means still employed, and a dismissal on the last day
    // of the convocation passes because only an earlier one is refused.
    const char* falha = nullptr;
    if (jaExistentes.count(contrato))
      falha = "Funcionário já tem historico para a convocação selecionada.";
    else if (categoria->IsNull() || categoria->AsInteger() != 111)
      falha = "Funcionário Não Possui Categoria de E-Social Adequada Para Lançar Convocação.";
    else if (demissao != 0 && demissao < fim)
      falha = "Funcionário Não Está Ativo Dentro do Período da Convocação Selecionada.";
    else if (Data(funcs->FieldByName("DATAADM")) > inicio)
      falha = "Data Inicial da Convocação é menor que a data de Admissão";
    else if (conflitantes.count(contrato))
      falha = "Funcionário Com Período de Convocação já Existente.";
    if (falha) {
      recusar(falha, rotulo);
      // In a simulation the employee goes on to the insert in spite of the failed check.
      if (!simulacao) continue;
    }
    // Only queues the command with its values; the database is reached when ExecuteBlock runs
    // after the loop.
    block.AddCommand(kInsert,
                     pl::VarArrayOf({p.FCodigoEmpresa, contrato, p.FCodigoConvocacao,
                                     pl::Variant::FromDate(p.FDataConvocacao), p.FHoraConvocacao,
                                     pl::Variant::FromDate(p.FDataPgto), p.FSituacao,
                                     pl::Variant::FromDate(p.FDataSituacao), p.FHoraSituacao, p.FStatus,
                                     p.FIndicativoLocal, p.FCodigoTipoLograd, p.FLogradouro, p.FNumero,
                                     p.FComplemento, p.FBairro, p.FCep, p.FSiglaEstado, p.FCodigoMunic}));
    aviso->AddInformacao("Histórico Inserido Com Sucesso: " + rotulo);
  }

  pl::TnDMConexao& con = *pl::nDMConexao();
  // Opened only after all checks and queries, so the transaction lasts no longer than the writing.
  // Start, commit and rollback have to name the same transaction, 1.
  con.StartTransaction(1);
  try {
    block.ExecuteBlock();
    con.Commit(1);
  } catch (const std::exception&) {
    // Undoes the whole block, so either all the queued employees are linked or none is. The
    // database error is then replaced by one general message for the user.
    con.RollBack(1);
    throw pl::Exception("Ocorreu um erro no momento de lançar os historicos de convocações.");
  }
}

PL_REGISTER_CLASS(TnmoxDPLancLoteFuncContrIntermitente);

}  // namespace staffdesk
