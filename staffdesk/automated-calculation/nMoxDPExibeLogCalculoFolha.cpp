#include "staffdesk/automated-calculation/nMoxDPExibeLogCalculoFolha.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Saidas.h"

namespace staffdesk {

// --- the rows ------------------------------------------------------------------------------

TnMoxDMCalcAutoEtapaEmp::TnMoxDMCalcAutoEtapaEmp() = default;
TnMoxDMCalcAutoEtapaEmp::~TnMoxDMCalcAutoEtapaEmp() = default;

void TnMoxDMCalcAutoEtapaEmp::Abrir() {
  if (CommandText.empty()) return;
  dados_ = pl::ExecutarSQL(CommandText);
}

void TnMoxDMCalcAutoEtapaEmp::Fechar() { dados_.reset(); }

void TnMoxDMCalcAutoEtapaEmp::Atualizar(std::string_view, int) { Abrir(); }

// --- the page ------------------------------------------------------------------------------

namespace {
// The name the page's data module is kept under, and the one of the wizard
// work area.
constexpr const char* kNomeDetalhe = "ExibeLogCalculoFolha";
}  // namespace

const pl::ParamItemDef TnMoxDPExibeLogCalculoFolha::Form[] = {
    {.Alias = "pCodConfig",
     .Caption = "Código da Configuração",
     .Dicionario = "CODIGOCONFIG",
     .Requerid = true},
    {.Alias = "pCodigoEmpresa", .Caption = "Código da Empresa", .Dicionario = "CODIGOEMPRESA"},
    {.Alias = "pSeq", .Caption = "Sequência", .Dicionario = "DICINTEIRO2"},
    {.Alias = "pStatus",
     .Caption = "Status",
     .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Sem Status=0;Processando=1;Concluído com Advertência=2;Erro=3;Concluído=4;Todos=5;",
     .Tipo = pl::TnTipoValor::Texto},
};

void TnMoxDPExibeLogCalculoFolha::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                   const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "04 Cálculo";
  a.SetCaption("LOG");
  a.MenuIndex = 10;
  a.SetControlaDireito(false);
}

std::span<const pl::ParamItemDef> TnMoxDPExibeLogCalculoFolha::FormParams() const { return Form; }

void TnMoxDPExibeLogCalculoFolha::DataModuleCreate() {
  pl::TnDMDovodOroza::DataModuleCreate();
  FVisualDinamico = true;
}

void TnMoxDPExibeLogCalculoFolha::DataModuleDestroy() {
  if (FFormDetalhe) {
    pl::DestruirDM("TnMoxDMCalcAutoEtapaEmp", kNomeDetalhe);
    FFormDetalhe = nullptr;
  }
  pl::TnDMDovodOroza::DataModuleDestroy();
}

void TnMoxDPExibeLogCalculoFolha::DepoisConfigurar(pl::TnFrmVisual& form) {
  pl::TnDMDovodOroza::DepoisConfigurar(form);
  form.CriarToolButton("btnFiltrar", "FILTRAR", -1, [this] { nActExecutarExecute(); });
  // The detail area: the grid of the step rows.
  FFormDetalhe = pl::CriarDMTipo<TnMoxDMCalcAutoEtapaEmp>("TnMoxDMCalcAutoEtapaEmp", nullptr, kNomeDetalhe);
}

std::string TnMoxDPExibeLogCalculoFolha::MontarComando(int codigoConfig, int codigoEmpresa, int seq,
                                                       int status) {
  std::string condicao;
  if (codigoConfig != 0) condicao += " AND CODIGOCONFIG = " + pl::ValorParaSQL(pl::Variant(codigoConfig));
  if (codigoEmpresa != 0) condicao += " AND CODIGOEMPRESA = " + pl::ValorParaSQL(pl::Variant(codigoEmpresa));
  if (seq != 0) condicao += " AND SEQ = " + pl::ValorParaSQL(pl::Variant(seq));
  if (status != 5) condicao += " AND STATUS = " + pl::ValorParaSQL(pl::Variant(status));
  if (!condicao.empty()) condicao = " WHERE " + condicao.substr(5);
  return " SELECT *    FROM CALCAUTOETAPAEMP " + condicao + " ORDER BY CODIGOCONFIG " +
         "        , CODIGOEMPRESA " + "        , SEQ";
}

void TnMoxDPExibeLogCalculoFolha::Executar() {
  pl::TnDMDovodOroza::Executar();
  if (!FFormDetalhe)
    FFormDetalhe = pl::CriarDMTipo<TnMoxDMCalcAutoEtapaEmp>("TnMoxDMCalcAutoEtapaEmp", nullptr, kNomeDetalhe);
  auto inteiro = [this](const char* alias, int padrao) {
    return pl::StrToIntDef(pl::Trim(Param(alias)), padrao);
  };
  FFormDetalhe->Fechar();
  FFormDetalhe->CommandText = MontarComando(inteiro("pCodConfig", 0), inteiro("pCodigoEmpresa", 0),
                                            inteiro("pSeq", 0), inteiro("pStatus", 5));
  FFormDetalhe->Abrir();
  pl::AtualizarDM("TnMoxDMCalcAutoEtapaEmp", "WizardAreaTrabalho", 0);
}

std::vector<std::string> TnMoxDPExibeLogCalculoFolha::GravarSaidas() {
  std::vector<std::string> arquivos = pl::TnDMDovodOroza::GravarSaidas();
  if (FFormDetalhe && FFormDetalhe->cdsDados())
    arquivos.push_back(pl::GravarDataSet(*FFormDetalhe->cdsDados(), ClassName()));
  return arquivos;
}

void TnMoxDPExibeLogCalculoFolha::nActExecutarExecute() { Executar(); }

void TnMoxDPExibeLogCalculoFolha::Show() {
  const pl::Variant codigo = FWizardControl ? FWizardControl->GetValor("CodigoCFG") : pl::Variant();
  SetControlValues("pCodConfig", pl::IntToStr(pl::VarToIntDef(codigo, 0)));
  SetControlValues("pCodigoEmpresa", "");
  SetControlValues("pSeq", "");
  SetControlValues("pStatus", "5");
  nActExecutarExecute();
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDMCalcAutoEtapaEmp);
PL_REGISTER_CLASS(staffdesk::TnMoxDPExibeLogCalculoFolha);
