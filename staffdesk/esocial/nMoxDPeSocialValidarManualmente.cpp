// A receipt typed by the clerk: the transaction is recorded as processed by
// hand (receipt, sending date, user, manual origin); a validated S-3000 also
// moves the transaction it excludes.
#include <string>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ledger/eSocialRetorno.h"
#include "platform/screens/DM.h"
#include "platform/screens/Excecoes.h"
#include "platform/ui/Dialogos.h"

namespace staffdesk {

// Data module behind a form where the clerk enters a transaction's code, sending date, receipt and
// layout version. Opening the form blanks the first three and fixes the company. ValidarDado then
// checks the receipt and asks for confirmation, and Executar writes everything to ESOCIALTRANSACAO
// inside one transaction. The aliases in the Form table tie the steps together: Param, Item and
// SetControlValues all find their values by those strings.
class TnMoxDPeSocialValidarManualmente : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    pl::TnAction& a = pl::NovaAction(c, l, e);
    a.Category = "08 Utilitários\\105 Saneamento e Adequações ao eSocial";
    a.SetCaption("Validar Manualmente Recibo eSocial");
    a.MenuIndex = 510;
  }
  std::span<const pl::ParamItemDef> FormParams() const override;

  void DataModuleCreate() override {
    TnDMDovodOroza::DataModuleCreate();
    SetNaoCriarTrans(true);
    SetMsgTreeExibir(true);
  }
  void DepoisConfigurar(pl::TnFrmVisual& form) override {
    TnDMDovodOroza::DepoisConfigurar(form);
    form.Caption = "Validar Manualmente Recibo eSocial";
    for (const char* alias : {"pcodigoeSocialTransacao", "pDataEnvio", "pNumeroRecibo"}) SetControlValues(alias, "");
    // The company comes from the external variable and its field is then disabled, so the clerk
    // can only reach transactions of that company.
    SetControlValues("pCodigoEmpresa", pl::PegarValorExternalVar("gCodigoEmpresa"));
    EdEnabledField("pCodigoEmpresa", false);
  }

  void ValidarDado() override {
    TnDMDovodOroza::ValidarDado();
    // The length is taken after trimming and counts bytes, so padding with spaces does not help a
    // 20-character receipt reach 23.
    if (pl::Trim(Param("pNumeroRecibo")).size() < 23)
      throw pl::EnParam(Item("pNumeroRecibo"), "Informe um número de recibo com ao menos 23 caracteres.");
    // EhCloud is tested first, so in the cloud the question is not asked and the run goes on
    // without it.
    if (!pl::EhCloud() &&
        pl::nMessageDlg("Deseja atualizar o recibo e enviar o evento para o status de processado?", pl::mtConfirmation,
                        {"Sim", "Não"}) == 1)
      pl::Abort();
  }

  void Executar() override {
    TnDMDovodOroza::Executar();
    const int empresa = Item("pCodigoEmpresa").GetAsInteger();
    const std::int64_t transacao = Item("pcodigoeSocialTransacao").GetAsInt64();
    const pl::TDateTime envio = pl::StrToDateTime(pl::Trim(Param("pDataEnvio")));
    // At most 36 characters are kept: a receipt of 23 to 36 is stored whole, one of 40 as its
    // first 36.
    const std::string recibo = pl::Trim(Param("pNumeroRecibo")).substr(0, 36);
    pl::TTransacao t;
    // The values follow the order of the placeholders in the text, so a column added to the SET
    // list needs its value at the same position. The 8 goes to STATUS and the 4 to ORIGEMDADO.
    pl::ExecutarSQLDireto(
        " UPDATE ESOCIALTRANSACAO     SET DATAENVIO              = :PDATAENVIO       , RECIBO                 = "
        ":PRECIBO       , STATUS                 = :PSTATUS       , CODIGOUSUARIO          = :PCODIGOUSUARIO       , "
        "ORIGEMDADO             = :PORIGEMDADO       , VERSAOLEIAUTEESOCIAL   = :VERSAOLEIAUTEESOCIAL   WHERE "
        "CODIGOEMPRESA          = :PCODIGOEMPRESA     AND CODIGOESOCIALTRANSACAO = :PCODIGOESOCIALTRANSACAO",
        pl::VarArrayOf({pl::Variant::FromDate(envio), recibo, 8, pl::nDMConexao()->CodigoUsuario(), 4,
                        Item("pVersaoLeiauteeSocial").GetAsInteger(), empresa, static_cast<long long>(transacao)}));
    auto ev = pl::ExecutarSQL(
        "SELECT EVENTO FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = :E AND CODIGOESOCIALTRANSACAO = :T",
        pl::VarArrayOf({empresa, static_cast<long long>(transacao)}));
    // Eof covers a code that matches no transaction of the company, where there is no field to
    // read. The move runs before the Commit, so it belongs to the same transaction as the update.
    if (!ev->Eof() && pl::Trim(ev->Fields(0)->AsString()) == "S-3000")
      pl::MoverTransacaoOriginalParaStatusExclusao(empresa, transacao);
    t.Commit();
    MsgTree(5, "Processo concluído");
  }

 private:
  static const pl::ParamItemDef Form[];
};

// pDataEnvio is declared as text, which is why Executar converts it with StrToDateTime.
const pl::ParamItemDef TnMoxDPeSocialValidarManualmente::Form[] = {
    {.Alias = "pCodigoEmpresa", .Caption = "Código da Empresa", .Dicionario = "CODIGOEMPRESA"},
    {.Alias = "pcodigoeSocialTransacao", .Dicionario = "codigoeSocialTransacao", .Requerid = true},
    {.Alias = "pDataEnvio", .Caption = "Data Envio", .Requerid = true, .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pNumeroRecibo", .Caption = "Número Recibo", .Dicionario = "DICSTR30", .Requerid = true,
     .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pVersaoLeiauteeSocial", .Caption = "Versão Leiaute eSocial", .Dicionario = "VERSAOLEIAUTEESOCIAL",
     .Requerid = true},
};
// Defined after the array because Form is declared in the class without a size; the conversion to
// a span needs the size this definition gives.
std::span<const pl::ParamItemDef> TnMoxDPeSocialValidarManualmente::FormParams() const { return Form; }

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPeSocialValidarManualmente);
