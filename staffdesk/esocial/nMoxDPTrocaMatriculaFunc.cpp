// Change of one contract's eSocial registration number, with no eSocial
// event: only with the right, to a number free in the company, never for a
// number that keys a preliminary registration, and after two questions when
// the admission was already processed. The contract's own history records
// nothing of this change; other connections keep theirs.
#include <memory>
#include <string>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DireitosUsuario.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/HistoricoTransacao.h"
#include "platform/ledger/eSocialEnums.h"
#include "platform/ledger/eSocialExclusao.h"
#include "platform/ledger/eSocialUtil.h"
#include "platform/screens/DM.h"
#include "platform/screens/Excecoes.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Dialogos.h"

namespace staffdesk {

namespace {

// Trocar tests this right as its first step; GerarPrincAction does not look at it, so here a
// missing right shows up as a message of the run, not as a missing menu entry.
constexpr const char* kDireito = "DireitoMoxUsuarioPodeTrocarMatriculaESocialEProcessadas";

// Characters, not bytes, of a UTF-8 text.
std::size_t Caracteres(const std::string& s) {
  std::size_t n = 0;
  // Bytes of the form 10xxxxxx continue a character and are skipped, so each character counts
  // once, at its first byte. "São" is the four bytes 53 C3 A3 6F; A3 & C0 gives 80 and is left
  // out, so the result is 3.
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// Works on the text itself, so a 30-digit number cannot overflow. "0012" passes; "", "000", "12A"
// and "-5" do not.
bool InteiroNaoZero(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return s.find_first_not_of('0') != std::string::npos;
}

}  // namespace

// ValidarDado copies the panel into empresa_, contrato_, atual_ and nova_, and Trocar and both
// queries read those fields, so it has to run before Executar. A number that cannot be changed is
// refused there by an exception; what depends on the user or on the new number is settled in
// Trocar, as messages.
class TnMoxDPTrocaMatriculaFunc : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    pl::TnAction& a = pl::NovaAction(c, l, e);
    a.Category = "08 Utilitários\\70 Funcionários";
    a.SetCaption("Trocar Matrícula");
    a.MenuIndex = 1;
    a.ImageIndex = 363;
  }
  std::span<const pl::ParamItemDef> FormParams() const override;

  void DataModuleCreate() override {
    TnDMDovodOroza::DataModuleCreate();
    // the change brackets its own transaction
    SetNaoCriarTrans(true);
  }
  void DepoisConfigurar(pl::TnFrmVisual& form) override {
    SetMsgTreeExibir(true);
    TnDMDovodOroza::DepoisConfigurar(form);
    form.Caption = "Trocar Matrícula Funcionário";
    // the current number stays with its expression (a value set here would
    // count as typed and stop it)
    for (const char* a : {"pCodigoFuncContr", "pMatriculaDestino"}) SetControlValues(a, "");
  }

  // The contract's current number, as the panel's expression gives it.
  static std::string ObterMatriculaAtual(int empresa, int contrato) {
    // The ExprValue of pMatriculaOrigem names this function inside a text, with the company before
    // the contract. The compiler does not check that link, so a new name or argument order must be
    // carried over by hand.
    return pl::PegarMatriculaeSocial(empresa, contrato, pl::PegarCPF(empresa, contrato));
  }

  void ValidarDado() override {
    TnDMDovodOroza::ValidarDado();
    // Exactly 30 characters pass and 31 are refused. Counting bytes instead would refuse a shorter
    // number that holds accented letters.
    if (Caracteres(Param("pMatriculaDestino")) > 30)
      throw pl::EnParam(Item("pMatriculaDestino"), "A nova matrícula eSocial não pode exceder 30 caracteres. Verifique!");
    // Blank or non-numeric codes become 0 instead of raising an error.
    empresa_ = pl::StrToIntDef(pl::Trim(Param("pCodigoEmpresa")), 0);
    contrato_ = pl::StrToIntDef(pl::Trim(Param("pCodigoFuncContr")), 0);
    atual_ = Param("pMatriculaOrigem");
    nova_ = Param("pMatriculaDestino");
    // The cheap test goes first and spares the query: a current number that, once treated, is
    // blank, all zeros or holds a letter is not looked up as a key. ChaveDeS2190 reads the fields
    // filled just above, so this test must stay below them.
    if (InteiroNaoZero(pl::TnMoxeSocialGravarEventoS2190::TratarMatricula(empresa_, atual_)) && ChaveDeS2190())
      throw pl::Exception(
          "Não é possível retificar matrícula pois ela é chave do vínculo e o evento S-2190 e/ou S-2200 deve ser "
          "excluído se a matrícula foi informada com erro. A matrícula excluída pode ser utilizada novamente.");
  }

  void Executar() override {
    TnDMDovodOroza::Executar();
    avisos_ = std::make_unique<pl::TnAviso>(GetMsgTreeLista());
    // Each refusal inside Trocar returns normally, so Listar shows refusals as well as successes.
    Trocar();
    avisos_->Listar();
  }

 private:
  // The current number keys a preliminary registration still in force.
  bool ChaveDeS2190() const {
    using St = pl::TneSocialStatusTransacao;
    const std::string cpf = pl::PegarCPF(empresa_, contrato_);
    // Number and contract pass through the same two conversions that Trocar uses when it writes
    // FUNCCONTRATOPRE and ESOCIALDADOSS2190; comparing the raw values could miss the stored rows.
    const std::string matricula = pl::TnMoxeSocialGravarEventoS2190::TratarMatricula(empresa_, atual_);
    const int contrato = pl::TnMoxeSocialGravarEventoS2190::TratarContrato(empresa_, contrato_);
    // A transaction counts unless its status is in the list, and only while FUNCCONTRATOPRE still
    // has a row with the same company, CPF, number and contract. An S-2190 whose preliminary
    // registration is gone therefore does not block the change.
    auto ds = pl::ExecutarSQL(
        "SELECT COUNT(*) FROM ESOCIALTRANSACAO T JOIN ESOCIALDADOSS2190 D ON D.CODIGOEMPRESA = T.CODIGOEMPRESA AND "
        "D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO WHERE T.EVENTO = 'S-2190' AND T.STATUS NOT IN " +
            pl::TneSocialStatusTransacaoEnum::ValorParaSQL(
                {St::nstAgendada, St::nstSobDemanda, St::nstReagendada, St::nstSubstituida, St::nstExcluida,
                 St::nstExcluidaNaoProcessada, St::nstPendenteCadastros}) +
            " AND D.CODIGOEMPRESA = :E AND D.CPFFUNC = :CPF AND D.MATRICULAESOCIAL = :M AND D.CODIGOFUNCCONTR = :C AND "
            "EXISTS (SELECT 1 FROM FUNCCONTRATOPRE P WHERE P.CODIGOEMPRESA = D.CODIGOEMPRESA AND P.CPFFUNC = "
            "D.CPFFUNC AND P.MATRICULAESOCIAL = D.MATRICULAESOCIAL AND P.CODIGOFUNCCONTR = D.CODIGOFUNCCONTR)",
        pl::VarArrayOf({empresa_, cpf, matricula, contrato}));
    return ds->Fields(0)->AsInteger() > 0;
  }
  bool AdmissaoProcessada() const {
    // One row in either table, S-2200 or S-2300, is enough. The contract is compared as it stands,
    // without the TratarContrato used for S-2190, and its one value serves both places of :C.
    auto ds = pl::ExecutarSQL(
        "SELECT COUNT(*) FROM ESOCIALTRANSACAO T WHERE T.CODIGOEMPRESA = :E AND T.STATUS IN (8, 15) AND (EXISTS "
        "(SELECT 1 FROM ESOCIALDADOSS2200 D WHERE D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = "
        "T.CODIGOESOCIALTRANSACAO AND D.CODIGOFUNCCONTR = :C) OR EXISTS (SELECT 1 FROM ESOCIALDADOSS2300 D WHERE "
        "D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO AND "
        "D.CODIGOFUNCCONTR = :C))",
        pl::VarArrayOf({empresa_, contrato_}));
    return ds->Fields(0)->AsInteger() > 0;
  }
  std::string Quem() const {
    return "Empresa: " + std::to_string(empresa_) + " - Funcionário: " + std::to_string(contrato_);
  }

  void Trocar() {
    if (!pl::UsuarioPossuiDireito(kDireito)) {
      avisos_->AddInformacao(
          "Este usuário não possui direito a Troca de Matrícula do eSocial! Verifique com o Administrador do Sistema.");
      return;
    }
    // Tested before the questions, so that nobody confirms a change that would then be refused.
    if (pl::TneSocialUtil::ExisteMatriculaeSocial(empresa_, nova_, 0)) {
      avisos_->AddInformacao("A Matrícula informada já está em uso. Não será possível executar o processo.");
      return;
    }
    if (AdmissaoProcessada()) {
      const std::string q1 = Quem() +
                             " - Existem transações processadas para o trabalhador informado! Somente deverá ser "
                             "alterada se a informada no sistema estiver divergente da existente na base de dados do "
                             "eSocial.\r\nDeseja realmente efetuar o processo de troca de matrícula?";
      const std::string q2 = Quem() +
                             "- Atenção! A matrícula será alterada, no entanto nenhuma transação para o eSocial será "
                             "gerada. \r\nConfirma a alteração?";
      // The dialog answers with the button's position, so 1 is "Sim" and any other result stops.
      // "Sim" then "Não" gives 1 and 0: the second answer ends the process with nothing written.
      for (const std::string& q : {q1, q2})
        if (pl::nMessageDlg(q, pl::mtConfirmation, {"Não", "Sim"}) != 1) {
          avisos_->AddErro("Processo finalizado pelo usuário.");
          return;
        }
    }
    try {
      // Opened after the last question, so no transaction waits on an open dialog. Being local to
      // the try, it is destroyed before the handler runs, and an error before Commit leaves the
      // updates uncommitted.
      pl::TTransacao t;
      // Has to come after the transaction is opened and before the first UPDATE, or that update
      // would still reach the history.
      pl::SuprimirHistoricoNaTransacao();
      // A table name cannot be a bound parameter, so it is put into the text; the names are the
      // literals below, while number, company and contract stay bound.
      const char* sql = " UPDATE %s     SET MATRICULAESOCIAL = :M   WHERE CODIGOEMPRESA    = :E     AND "
                        "CODIGOFUNCCONTR  = :C ";
      auto atualizar = [&](const char* tabela, const std::string& matricula, int contrato) {
        // A fresh copy for each call, since the replacement uses up the %s.
        std::string s = sql;
        s.replace(s.find("%s"), 2, tabela);
        pl::ExecutarSQLDireto(s, pl::VarArrayOf({matricula, empresa_, contrato}));
      };
      // The contract itself gets the new number as entered; the two preliminary tables get the
      // treated form and the treated contract.
      atualizar("FUNCCONTRATO", nova_, contrato_);
      // Without a treated current number the preliminary tables are left alone. Otherwise their
      // rows are found by company and treated contract, not by the old number.
      if (!pl::TnMoxeSocialGravarEventoS2190::TratarMatricula(empresa_, atual_).empty()) {
        const std::string m = pl::TnMoxeSocialGravarEventoS2190::TratarMatricula(empresa_, nova_);
        const int c = pl::TnMoxeSocialGravarEventoS2190::TratarContrato(empresa_, contrato_);
        atualizar("FUNCCONTRATOPRE", m, c);
        atualizar("ESOCIALDADOSS2190", m, c);
      }
      avisos_->AddAviso(Quem() + " - Teve sua Matrícula do eSocial alterada de " + atual_ + " para " + nova_ + ".",
                        empresa_, contrato_);
      avisos_->AddConfirmacao("Alteração Gerada Com Sucesso!");
      t.Commit();
    } catch (const std::exception&) {
      // The exception ends here, so Executar still goes on to list the message.
      avisos_->AddErro("Ocorreu um erro ao executar o processo de troca de Matrícula de eSocial.");
    }
  }

  int empresa_ = 0, contrato_ = 0;
  std::string atual_, nova_;
  // Null until Executar creates it, and Trocar uses it without a test, so Trocar must not be
  // called from elsewhere.
  std::unique_ptr<pl::TnAviso> avisos_;
  static const pl::ParamItemDef Form[];
};

// The company is hidden by an expression that is never true, yet still required, because the
// current number is worked out from it and the contract. Both numbers are Texto, which keeps
// leading zeros and letters.
const pl::ParamItemDef TnMoxDPTrocaMatriculaFunc::Form[] = {
    {.Alias = "pCodigoEmpresa", .Dicionario = "CODIGOEMPRESA", .Requerid = true, .ExprVisible = "NOT(1)"},
    {.Alias = "pCodigoFuncContr", .Dicionario = "CODIGOFUNCCONTR", .Consult = "nMoxDCFuncContrato", .Requerid = true},
    {.Alias = "pMatriculaOrigem",
     .Caption = "Matrícula eSocial Atual",
     .Dicionario = "DICSTR30",
     .Requerid = true,
     .Tipo = pl::TnTipoValor::Texto,
     .ExprValue = "EXTERNO(\"ObterMatriculaAtual\",[pCodigoEmpresa,pCodigoFuncContr])"},
    {.Alias = "pMatriculaDestino", .Caption = "Matrícula eSocial Nova", .Dicionario = "DICSTR30", .Requerid = true,
     .Tipo = pl::TnTipoValor::Texto},
};
std::span<const pl::ParamItemDef> TnMoxDPTrocaMatriculaFunc::FormParams() const { return Form; }

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPTrocaMatriculaFunc);
