/*
 * Replaces a person's CPF by moving each of their active contracts, in whatever company, to a new
 * contract number of the same company and then recording the change. Executar asks for
 * confirmation, loads the contracts into a cursor and walks them in one transaction, so either all
 * of them change or none does. ProcessarContrato fills the transfer screen's parameters from code,
 * runs it, and writes the CPF, work card and history rows only if the screen reports that it
 * generated the transfer. ValidarDado finds the dismissal cause and situation codes that those
 * parameters need, so it has to run between the loading of the cursor and the loop.
 */
#include "staffdesk/histories/nmoxDPMudancaCPF.h"

#include <cctype>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/ParamItem.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/contractutil/nmoxDPTransfFunc.h"

using namespace pl;

namespace staffdesk {

namespace {

// Keeps only the digits, so the masked "123.456.789-09" becomes "12345678909". The cast matters
// because isdigit is undefined for negative char values, which accented letters can give.
std::string Digitos(std::string_view texto) {
  std::string r;
  for (char ch : texto)
    if (std::isdigit(static_cast<unsigned char>(ch))) r += ch;
  return r;
}

// The person's active contracts in every company, each with its latest
// branch row.
constexpr const char* kContratosAtivos =
    "SELECT EM.CODIGOEMPRESA, EM.NOMEEMPRESA, FL.CODIGOESTAB, FC.CODIGOFUNCCONTR, FC.CATEGESOCIAL, FL.CLASSIFORGAN, "
    "FP.CPFFUNC, FP.CODIGOFUNCPESSOA, FP.NOMEFUNC, FL.CODIGOMOTIVO FROM FUNCCONTRATO FC JOIN FUNCPESSOA FP ON FC.CODIGOFUNCPESSOA = "
    "FP.CODIGOFUNCPESSOA JOIN EMPRESA EM ON FC.CODIGOEMPRESA = EM.CODIGOEMPRESA JOIN ESTAB E ON EM.CODIGOEMPRESA = "
    "E.CODIGOEMPRESA JOIN FUNCLOCAL FL ON EM.CODIGOEMPRESA = FL.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = "
    "FL.CODIGOFUNCCONTR AND FL.DATATRANSF = (SELECT MAX(FLa.DATATRANSF) FROM FUNCLOCAL FLa WHERE FLa.CODIGOEMPRESA = "
    "FC.CODIGOEMPRESA AND FLa.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR) WHERE FC.CODIGOFUNCPESSOA = :CODIGOFUNCPESSOA "
    "AND FC.DATADEM IS NULL GROUP BY EM.CODIGOEMPRESA, EM.NOMEEMPRESA, FL.CODIGOESTAB, FC.CODIGOFUNCCONTR, "
    "FC.CATEGESOCIAL, FL.CLASSIFORGAN, FP.CPFFUNC, FP.CODIGOFUNCPESSOA, FP.NOMEFUNC, FL.CODIGOMOTIVO ORDER BY 1, 4";

}  // namespace

void TnmoxDPMudancaCPF::GerarPrincAction(const TnClassInfo& c, TnActionList& l, const TnNotifyEvent& e) {
  TnAction& a = NovaAction(c, l, e);
  a.Category = "02 Funcionários\\030 Históricos\\270 Mudança de CPF";
  a.SetCaption("Lançamentos de Mudança de CPF - RFB");
  a.MenuIndex = 20;
}

// The aliases are the keys that Param reads in the methods below, so a rename has to be made in
// both places. The CPFNOVO mask puts dots and a dash in the text, which is why its readers pass it
// through Digitos.
const ParamItemDef TnmoxDPMudancaCPF::Form[] = {
    {.Alias = "PCODIGOEMPRESA", .Dicionario = "CODIGOEMPRESA", .Tipo = TnTipoValor::Inteiro},
    {.Alias = "pCodigoFuncContr", .Caption = "Funcionário", .Dicionario = "CODIGOFUNCCONTR",
     .Hint = "Código do funcionário", .Tipo = TnTipoValor::Inteiro},
    {.Alias = "CPFNOVO", .Caption = "Novo CPF", .Hint = "Novo CPF do funcionário", .Mask = "999.999.999-99",
     .Tipo = TnTipoValor::Texto},
    {.Alias = "DATAVALIDADEINICIO", .Caption = "Início da validade", .Dicionario = "DICDATA",
     .Hint = "Data de início da validade", .Tipo = TnTipoValor::Data},
    {.Alias = "OBSERVACAO", .Caption = "Observação", .Hint = "Observação", .Tipo = TnTipoValor::Texto},
};

std::span<const ParamItemDef> TnmoxDPMudancaCPF::FormParams() const { return Form; }

// Defined here, where TnClientDataSet is a complete type, as the unique_ptr that holds the cursor
// needs in order to delete it.
TnmoxDPMudancaCPF::~TnmoxDPMudancaCPF() = default;

// Refuses the change by exception, and also leaves FCodigoCausa and FCodigoSit filled for
// ProcessarContrato. It relies on FCurFuncContrato and FCodigoFuncPessoa, which Executar sets
// first.
void TnmoxDPMudancaCPF::ValidarDado() {
  // The pointer is null outside a run of Executar, so it is tested before the cursor is asked
  // whether it is empty.
  if (!FCurFuncContrato || FCurFuncContrato->IsEmpty()) throw Exception("Funcionário sem contrato.");
  const std::string novo = Digitos(Param("CPFNOVO"));
  // Plain equality on the digits, the same form in which ProcessarContrato stores CPFFUNC. Any row
  // found means that the person already has this CPF.
  if (!ExecutarSQL("SELECT 1 FROM FUNCPESSOA WHERE CODIGOFUNCPESSOA = :P AND CPFFUNC = :CPF",
                   VarArrayOf({FCodigoFuncPessoa, novo}))
           ->IsEmpty())
    throw Exception("Novo CPF deve ser diferente do CPF atual do funcionário.");
  if (!CPFValido(novo)) throw Exception("CPF inválido.");
  auto causa = ExecutarSQL(
      "SELECT CODIGOCAUSA FROM CAUSADEMISSAO WHERE CODIGOMOTIVODESLIG = '36' ORDER BY CODIGOCAUSA");
  // With several causes for motive 36 the lowest code wins, through the ORDER BY. 0 stands for
  // "none found", so a cause can't use 0 as its code.
  FCodigoCausa = causa->IsEmpty() ? 0 : causa->Fields(0)->AsInteger();
  if (FCodigoCausa == 0)
    throw Exception("Para mudança de CPF deve existir ao menos uma causa de demissão com o motivo de desligamento "
                    "\"36 - Mudança de CPF\"");
  auto sit = ExecutarSQL("SELECT CODIGOSIT FROM SITUACAO WHERE TIPOSIT = '46' ORDER BY CODIGOSIT");
  // Same rule as for the cause: the lowest code of type 46, with 0 meaning none.
  FCodigoSit = sit->IsEmpty() ? 0 : sit->Fields(0)->AsInteger();
  if (FCodigoSit == 0)
    throw Exception("Para mudança de CPF deve existir ao menos uma Situação com o Tipo Situação \"46 - Mudança de "
                    "CPF\"");
}

void TnmoxDPMudancaCPF::Executar() {
  // Only result 0, the position of "Sim" in the button list, goes on. Any other answer leaves
  // before a query runs.
  if (nMessageDlg("A tela de mudança do CPF deve ser usada somente quando o CPF é alterado junto à Receita Federal "
                  "do Brasil (RFB). \r\nCaso o colaborador tenha sido transmitido para o eSocial com o CPF "
                  "incorreto, deve ser realizada a exclusão do registro. \r\nEsta ciente disso? Deseja continuar?",
                  mtConfirmation, {"Sim", "Não"}) != 0)
    return;
  // Blank or non-numeric input becomes 0 instead of raising an error here. A contract that leads
  // to no person gives person code 0, and it is the empty cursor that ValidarDado then turns down.
  const int empresa = StrToIntDef(Trim(Param("PCODIGOEMPRESA")), 0);
  const int contrato = StrToIntDef(Trim(Param("pCodigoFuncContr")), 0);
  FCodigoFuncPessoa = VarToIntDef(nDMSQLDataSet().PegarValorCampo(
                                      "FUNCCONTRATO", "CODIGOFUNCPESSOA",
                                      "CODIGOEMPRESA = " + ValorParaSQL(empresa) +
                                          " AND CODIGOFUNCCONTR = " + ValorParaSQL(contrato)),
                                  0);
  FCurFuncContrato = ExecutarSQL(kContratosAtivos, Variant(FCodigoFuncPessoa));
  // Drops the cursor on every way out, exceptions included, so a later run can't work on the
  // contracts of an earlier person.
  struct Liberar {
    std::unique_ptr<TnClientDataSet>& c;
    ~Liberar() { c.reset(); }
  } liberar{FCurFuncContrato};
  TnDMDovodOroza::Executar();
  TnDMConexao* con = nDMConexao();
  // The connection control is switched off for the transaction, and its earlier state is kept to
  // be put back on both the success and the error path.
  const bool controle = con ? con->ControleConexaoAtivo() : false;
  if (con) con->ControleConexao(false);
  FTemAlteracao = false;
  ComecarTransacao();
  try {
    // A contract that returns false doesn't stop the loop; one success is enough for the success
    // message. An exception on the third contract also undoes the first two.
    for (FCurFuncContrato->First(); !FCurFuncContrato->Eof(); FCurFuncContrato->Next())
      if (ProcessarContrato()) FTemAlteracao = true;
    if (FTemAlteracao)
      MsgTree(ntMsgConfirmacao, "Mudança de efetuada com sucesso");
    else
      MsgTree(ntMsgAviso, "Mudança de CPF não efetuada");
    // Commits even when no contract changed, so that the transaction doesn't stay open.
    ComitarTransacao();
  } catch (...) {
    DesfazerTransacao();
    MsgTree(ntMsgErro, "Mudança de CPF cancelada");
    if (con) con->ControleConexao(controle);
    throw;
  }
  if (con) con->ControleConexao(controle);
}

// Contracts of categories 721 and 722 are numbered from those of types 4 and 8, the rest from all
// other types. The NULL test is needed because NOT IN is never true for a null type.
int TnmoxDPMudancaCPF::ProximoCodigo(int empresa, int categoria) const {
  const bool diretor = categoria == 721 || categoria == 722;
  int codigo = static_cast<int>(nDMSQLDataSet().PegarProximoCodigo(
      "FUNCCONTRATO F JOIN TIPOCONTRATO T ON T.CODIGOTIPOCONTR = F.CODIGOTIPOCONTR", "F.CODIGOFUNCCONTR",
      "F.CODIGOEMPRESA = " + ValorParaSQL(empresa) +
          (diretor ? " AND T.TIPOCONTR IN ('4', '8')" : " AND (T.TIPOCONTR IS NULL OR T.TIPOCONTR NOT IN ('4', '8'))")));
  // The two series share one key per company, so a proposed number may belong to the other series.
  // If 51 is proposed and 51 and 52 are taken, the result is 53.
  while (nDMSQLDataSet().PegarTemRegistro(
      "FUNCCONTRATO", "CODIGOFUNCCONTR",
      "CODIGOEMPRESA = " + ValorParaSQL(empresa) + " AND CODIGOFUNCCONTR = " + ValorParaSQL(codigo)))
    ++codigo;
  return codigo;
}

// Handles the cursor's current row and returns true only if the transfer was generated. Its writes
// belong to the transaction opened by Executar, so it neither commits nor rolls back.
bool TnmoxDPMudancaCPF::ProcessarContrato() {
  TnClientDataSet& c = *FCurFuncContrato;
  FCodigoEmpresa = c.FieldByName("CODIGOEMPRESA")->AsInteger();
  FNomeEmpresa = c.FieldByName("NOMEEMPRESA")->AsString();
  FCodigoFuncContrOrigem = c.FieldByName("CODIGOFUNCCONTR")->AsInteger();
  FCPFAnterior = c.FieldByName("CPFFUNC")->AsString();
  FCodigoEstab = c.FieldByName("CODIGOESTAB")->AsInteger();
  FClassifOrgan = c.FieldByName("CLASSIFORGAN")->AsString();
  FCategeSocial = c.FieldByName("CATEGESOCIAL")->AsInteger();
  FNomeFuncionario = c.FieldByName("NOMEFUNC")->AsString();
  FCodigoMotivoDest = c.FieldByName("CODIGOMOTIVO")->IsNull() ? std::string() : c.FieldByName("CODIGOMOTIVO")->AsString();
  FCPFAtual = Digitos(Param("CPFNOVO"));
  FDataValidadeInicio = DateOf(StrToDate(Trim(Param("DATAVALIDADEINICIO"))));
  FObservacao = Param("OBSERVACAO");
  // Worked out row by row rather than ahead for all, so that numbers used for earlier contracts of
  // the same company are taken into account.
  FCodigoFuncContrDestino = ProximoCodigo(FCodigoEmpresa, FCategeSocial);
  FMatriculaDestino = std::to_string(FCodigoFuncContrDestino);
  MsgTree(ntMsgInformacao, "Funcionário: " + std::to_string(FCodigoFuncPessoa) + " - " + FNomeFuncionario + " / " +
                               "Empresa: " + std::to_string(FCodigoEmpresa) + " - " + FNomeEmpresa);

  const std::string data = FormatDateTime("dd/mm/yyyy", FDataValidadeInicio);
  // The screen is created by its class name and must be destroyed on both paths below, which is
  // why even the failed cast throws inside the try.
  TnComponent* comp = CriarDM("TnmoxDPTransfFunc", nullptr, "MudancaCPF");
  bool feito = false;
  try {
    auto* t = dynamic_cast<TnDMDovodOroza*>(comp);
    if (!t) throw Exception("TnmoxDPTransfFunc: tela de transferência não encontrada");
    // Shares this screen's message list, so the transfer's messages appear with the ones written
    // here.
    t->SetMsgTreeLista(GetMsgTreeLista());
    const std::string emp = std::to_string(FCodigoEmpresa);
    // Origin and destination company are the same; what changes is the contract number. The start
    // of validity serves as both transfer and payment date.
    const std::pair<const char*, std::string> valores[] = {
        {"pCodigoEmpresaOrigem", emp},
        {"CodigoFuncContrOrig", std::to_string(FCodigoFuncContrOrigem)},
        {"pTransferencia", "1"},
        {"pTransferenciaEmpresa", "1"},
        {"pCodigoEmpresaDestino", emp},
        {"CodigoFuncContrDest", FMatriculaDestino},
        {"pMatriculaeSocialDest", FMatriculaDestino},
        {"pCodigoCausa", std::to_string(FCodigoCausa)},
        {"pTransfEvFixVar", "0"},
        {"pTransfPlanoSaude", "1"},
        {"pTransfVale", "1"},
        {"DataTransfDest", data},
        {"pDataPgto", data},
        {"CodigoEstabDest", std::to_string(FCodigoEstab)},
        {"ClassifOrganDest", FClassifOrgan},
        {"CodigoMotivoDest", FCodigoMotivoDest},
        {"pCodigoSit", std::to_string(FCodigoSit)},
        {"TipoAdm", "6"},
        {"IndicatAdm", "1"},
        {"DataHoraCadastDest", FormatDateTime("dd/mm/yyyy hh:nn:ss", Now())},
        {"pCPFSubstituto", FCPFAtual},
        {"pCodigoMotivoDem", "9998"},
        {"pCodigoSindicato", ""},
        {"pCodigoEscala", ""},
        {"LivroRegDest", ""},
        {"FolhaLivroRegDest", ""},
        {"FichaRegDest", ""},
        {"pNomeSubstituto", ""},
        {"pDataNascSubstituto", ""},
        {"pRAZAOSOCIALSucessor", ""},
        {"pTpInscSuc", ""},
        {"pCNPJSucessor", ""},
    };
    for (const auto& [alias, valor] : valores) t->Item(alias).SetValue(valor);
    // The proposals of the panel rules give way to the values above.
    t->Item("CodigoFuncContrDest").SetValue(FMatriculaDestino);
    t->Item("pMatriculaeSocialDest").SetValue(FMatriculaDestino);
    t->Executar();
    const std::string dataTransf = Trim(t->Param("DataTransfDest"));
    // Read back after the run because the screen may hold another date than the one set. A blank
    // becomes 0, which also counts as different in the test further down.
    FDataTransfDest = dataTransf.empty() ? 0 : DateOf(StrToDate(dataTransf));
    // Has to be read before the screen is destroyed; only "1" counts as generated.
    feito = Trim(t->Param("ExecutarGeracao")) == "1";
  } catch (...) {
    DestruirDMDefinitivo(comp);
    throw;
  }
  DestruirDMDefinitivo(comp);
  if (!feito) return false;

  // The CPF belongs to the person, so with several contracts this writes the same value again for
  // each.
  ExecutarSQLDireto("UPDATE FUNCPESSOA SET CPFFUNC = " + ValorParaSQL(Variant(FCPFAtual)) +
                    " WHERE CODIGOFUNCPESSOA = " + ValorParaSQL(FCodigoFuncPessoa));
  // For digital work cards the number is the first 7 digits of the CPF and the series the last 4:
  // "12345678909" gives "1234567" and "8909". substr would throw on fewer than 7 digits, so this
  // leans on the check in ValidarDado.
  ExecutarSQLDireto(
      "UPDATE FUNCCTPS SET NUMEROCTPS = :NUMERO, SERIECTPS = :SERIE WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = "
      ":C AND UTILIZACARTEIRADIGITAL = '1'",
      VarArrayOf({FCPFAtual.substr(0, 7), FCPFAtual.substr(7, 4), FCodigoEmpresa, FCodigoFuncContrDestino}));
  ExecutarSQLDireto(
      "INSERT INTO FUNCMUDANCACPF (CODIGOEMPRESA, DATAINICIAL, CODIGOFUNCCONTRORIGEM, CODIGOFUNCCONTRDESTINO, "
      "MATRICULAESOCIALORIGEM, MATRICULAESOCIALDESTINO, CPFANTERIOR, CPFATUAL, OBSERVACAO) VALUES (:E, :D, :O, :N, "
      ":MO, :MD, :CA, :CN, :OBS)",
      VarArrayOf({FCodigoEmpresa, Variant::FromDate(FDataValidadeInicio), FCodigoFuncContrOrigem,
                  FCodigoFuncContrDestino, std::to_string(FCodigoFuncContrOrigem), FMatriculaDestino, FCPFAnterior,
                  FCPFAtual, FObservacao}));
  // Copies all branch rows of the old contract to the new number, each with its own DATATRANSF.
  // The casts give a type to the two markers that stand in the select list, where no column
  // supplies one.
  if (FDataTransfDest != FDataValidadeInicio)
    ExecutarSQLDireto(
        "INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN, LIVROREG, "
        "FOLHALIVROREG, FICHAREG, DATAHORACADAST, TIPOADMRAIS, TIPOADMCAGED, TIPOAFASTSEFIP, TIPOAFASTRAIS, "
        "TIPOAFASTCAGED, TIPOADM, TIPOTRANSF, INDICATADM, CODIGOMOTIVO) SELECT CAST(:N AS INTEGER), CAST(:C AS INTEGER), DATATRANSF, "
        "CODIGOESTAB, CLASSIFORGAN, LIVROREG, FOLHALIVROREG, FICHAREG, DATAHORACADAST, TIPOADMRAIS, TIPOADMCAGED, "
        "TIPOAFASTSEFIP, TIPOAFASTRAIS, TIPOAFASTCAGED, TIPOADM, TIPOTRANSF, INDICATADM, CODIGOMOTIVO FROM FUNCLOCAL WHERE "
        "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :O",
        VarArrayOf({FCodigoEmpresa, FCodigoFuncContrDestino, FCodigoEmpresa, FCodigoFuncContrOrigem}));
  return true;
}

PL_REGISTER_CLASS(TnmoxDPMudancaCPF);

}  // namespace staffdesk
