/*
 * Checks whether a company has its row in each of five configuration tables and reports the gaps
 * in the message tree. Executar creates one notice per table, Verificar fills it when the row is
 * missing, and the closing loop lists the filled ones and releases them all. The checks are
 * independent, so one run shows every gap at once.
 */
#include "staffdesk/portal/nMoxDPImportacaoeSocialXMLValidacoes.h"

#include <string>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Enums.h"
#include "platform/core/StrUtils.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"

using namespace pl;

namespace staffdesk {

const ParamItemDef TnMoxDPImportacaoeSocialXMLValidacoes::Form[] = {
    {.Alias = "pCodigoEmpresa",
     .Caption = "Empresa a Importar",
     .Dicionario = "codigoempresa",
     .Hint = "Empresa a Importar",
     .Requerid = true,
     .CaptionSeparador = "Dados da Empresa"},
};

std::span<const ParamItemDef> TnMoxDPImportacaoeSocialXMLValidacoes::FormParams() const { return Form; }

void TnMoxDPImportacaoeSocialXMLValidacoes::GerarPrincAction(const TnClassInfo& c, TnActionList& l,
                                                            const TnNotifyEvent& e) {
  TnAction& a = NovaAction(c, l, e);
  a.Category = "08 Utilitários\\105 Saneamento e Adequações ao eSocial\\05 Portabilidade";
  a.SetCaption("Importação Dados eSocial");
  a.MenuIndex = 40;
  a.SetControlaDireito(false);
}

void TnMoxDPImportacaoeSocialXMLValidacoes::DataModuleCreate() {
  TnDMDovodOroza::DataModuleCreate();
  GetForm().Caption = "Importação Dados eSocial";
}

void TnMoxDPImportacaoeSocialXMLValidacoes::Verificar(const char* tabela, const char* condicaoExtra,
                                                      TnAviso& aviso, const char* mensagem) const {
  // The extra condition is appended as it stands and so has to bring its own " AND ". For company
  // 12 the CFGESTABMOX check becomes " CODIGOEMPRESA = 12 AND CODIGOESTAB = 1".
  const std::string condicao = " CODIGOEMPRESA = " + InteiroParaSQL(FCodigoEmpresa) + condicaoExtra;
  if (!nDMSQLDataSet().PegarTemRegistro(tabela, "CODIGOEMPRESA", condicao)) aviso.AddErro(mensagem, FCodigoEmpresa);
}

void TnMoxDPImportacaoeSocialXMLValidacoes::Executar() {
  TnDMDovodOroza::Executar();
  ITreeMessager* arvore = GetMsgTreeLista();
  FErroEmpresa = std::make_unique<TnAviso>(arvore);
  FErroEmpresaMOX = std::make_unique<TnAviso>(arvore);
  FErroEstabMOX = std::make_unique<TnAviso>(arvore);
  FErroESocialCFG = std::make_unique<TnAviso>(arvore);
  FErroEmpresaMOXOpcao = std::make_unique<TnAviso>(arvore);
  // Verificar reads the company from this member, so it is set before the first check. An empty or
  // non-numeric item gives 0.
  FCodigoEmpresa = StrToIntDef(Trim(Param("pCodigoEmpresa")), 0);

  Verificar("EMPRESA", "", *FErroEmpresa, "Empresa Sem Configuração na Tabela EMPRESA. Revise.");
  Verificar("CFGEMPRESAMOX", "", *FErroEmpresaMOX, "Empresa Sem Configuração na Tabela CFGEMPRESAMOX. Revise.");
  // Only establishment 1 counts here; rows of other establishments do not satisfy the check.
  Verificar("CFGESTABMOX", " AND CODIGOESTAB = 1", *FErroEstabMOX,
            "Empresa Sem Configuração na Tabela CFGESTABMOX. Revise.");
  Verificar("ESOCIALCFG", "", *FErroESocialCFG, "Empresa Sem Configuração na Tabela ESOCIALCFG. Revise.");
  Verificar("CFGEMPRESAMOXOPCAO", "", *FErroEmpresaMOXOpcao,
            "Empresa Sem Configuração na Tabela CFGEMPRESAMOXOPCAO. Revise.");

  bool achou = false;
  // The loop goes over the addresses of the owning pointers, as a unique_ptr cannot be copied into
  // the list and reset has to act on the members themselves.
  for (auto* a : {&FErroEmpresa, &FErroEmpresaMOX, &FErroEstabMOX, &FErroESocialCFG, &FErroEmpresaMOXOpcao}) {
    // Noted apart from the listing, so that without a message tree a gap still prevents the
    // closing message that nothing is missing.
    if (!(*a)->IsEmpty()) achou = true;
    if (arvore && !(*a)->IsEmpty()) (*a)->Listar(*arvore);
    // The notices were built on this run's tree, so none is kept beyond it; the next run creates
    // new ones.
    a->reset();
  }
  // Nothing missing: the run says what it checked.
  if (!achou)
    MsgTree(pl::ntMsgInformacao, "Configurações da empresa " + std::to_string(FCodigoEmpresa) +
                                     " conferidas (EMPRESA, CFGEMPRESAMOX, CFGESTABMOX, ESOCIALCFG, "
                                     "CFGEMPRESAMOXOPCAO): nenhuma pendência.");
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPImportacaoeSocialXMLValidacoes);
