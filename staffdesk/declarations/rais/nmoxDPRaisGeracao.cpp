/*
 * Takes the form items of the RAIS data screen to the generator and hands the result to the
 * storing class, all inside one transaction. Configuring presets the year and the company list,
 * ValidarDado refuses early years, and Executar runs the base class's step before DoProcess does
 * the work. The generator object is created on the first run and kept for later ones. Its list of
 * pending documents is read only after it has run, because that decides how the rows are stored.
 */
#include "staffdesk/declarations/rais/nmoxDPRaisGeracao.h"
#include "staffdesk/declarations/rais/RaisRegistros.h"

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/screens/Painel.h"
#include "platform/ui/Progresso.h"
#include "staffdesk/declarations/rais/RaisGravacao.h"
#include "wagebase/rais-caged/Dadosrais.h"
#include "wagebase/rais-caged/nmoxORais.h"

namespace staffdesk {

namespace {

using pl::TnTipoValor;

// The aliases are the keys by which the methods read the items, so renaming one means changing its
// readers too. The preset "1" of pGerar (not yet sent) is also the fallback DoProcess uses when
// the text is not a number.
const pl::ParamItemDef kForm[] = {
    {.Alias = "AnoBase1", .Caption = "Ano Base", .Dicionario = "DICANO", .Consult = "nMoxDCRaisCadastro",
     .ConsultFields = "AnoBase", .Hint = "Ano Base para Geração da Rais", .Mask = "!9999;0; ",
     .Tipo = TnTipoValor::Inteiro},
    {.Alias = "pGerar", .Caption = "Gerar Declaração", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Não Enviadas=1;Enviadas=0;Todas=2", .Hint = "Permite gerar somente enviadas, não enviadas ou todas",
     .Value = "1", .Tipo = TnTipoValor::Opcao},
    {.Alias = "CodigoGrupoProc", .Caption = "Grupo Processamento", .Dicionario = "CodigoGrupoProc",
     .Consult = "nmoxDCGrupoProcessam", .Hint = "Código do Grupo de Processamento", .Tipo = TnTipoValor::Inteiro},
    {.Alias = "Empresas", .Caption = "Empresas", .Dicionario = "CodigoEmpresa", .ConsultMultSelect = true,
     .Hint = "Códigos das Empresas", .Tipo = TnTipoValor::Intervalo},
};


}  // namespace

TnmoxDPRaisGeracao::TnmoxDPRaisGeracao() = default;
TnmoxDPRaisGeracao::~TnmoxDPRaisGeracao() = default;

void TnmoxDPRaisGeracao::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                          const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "02 Funcionários\\100 Rais";
  a.SetCaption("Geração");
  a.MenuIndex = 10;
}

std::span<const pl::ParamItemDef> TnmoxDPRaisGeracao::FormParams() const { return kForm; }

// Presets the base year to the one before the current year: opened in 2024, the form proposes
// 2023. The company list is then adjusted to the processing group.
void TnmoxDPRaisGeracao::DepoisConfigurar(pl::TnFrmVisual& form) {
  SetMsgTreeExibir(true);
  TnDMDeclaracao::DepoisConfigurar(form);
  form.Caption = "Geração";
  SetControlValues("AnoBase1", std::to_string(pl::YearOf(pl::Now()) - 1));
  AjustarEmpresasPeloGrupo(true);
}

// Only a change of the processing group touches the companies; the alias is compared without
// regard to case.
void TnmoxDPRaisGeracao::npqDovodOrozaParamChange(pl::TnpqParamItem& item) {
  TnDMDeclaracao::npqDovodOrozaParamChange(item);
  if (pl::SameText(item.Alias, "CodigoGrupoProc")) AjustarEmpresasPeloGrupo(true);
}

void TnmoxDPRaisGeracao::Refresh() {
  TnDMDeclaracao::Refresh();
  AjustarEmpresasPeloGrupo(false);
}

// The first base year accepted is 2003; 2002 raises an error tied to the AnoBase1 item.
void TnmoxDPRaisGeracao::ValidarDado() {
  TnDMDeclaracao::ValidarDado();
  if (Inteiro("AnoBase1") < 2003) throw pl::EnParam(Item("AnoBase1"), "Ano base deve ser maior que 2002!");
}

void TnmoxDPRaisGeracao::Executar() {
  TnDMDeclaracao::Executar();
  DoProcess();
}

void TnmoxDPRaisGeracao::DoProcess() {
  pl::TnFraProgresso& progresso = GetProgresso();
  progresso.MostrarMultiplo();
  if (!FSou) FSou = std::make_unique<TmoxORais>();
  const int anoBase = Inteiro("AnoBase1");
  const int gerar = pl::StrToIntDef(pl::Trim(Param("pGerar")), 1);

  // The generator's deletion of the base year and the rows stored from what
  // it returns are one transaction: a refused row leaves the base year as it
  // was before the run.
  TnTransacaoDeclaracao transacao;
  // Declared outside the try so that the establishments outlive the generator call and can be
  // stored below.
  std::unique_ptr<TRais> rais;
  try {
    rais = FSou->GerarRais(anoBase, Inteiro("CodigoGrupoProc"), pl::Trim(Param("Empresas")), &progresso,
                           GetMsgTreeLista(), gerar);
  } catch (...) {
    // The progress panel is hidden on each way out, here before the error goes on to the caller.
    progresso.Esconder();
    throw;
  }
  // Employees without a CTPS history: the generator rolled its work back;
  // the establishments are stored all the same, without employees.
  const bool semPendencias = FSou->PendenciaEmDocumentoObrigatorio.empty();
  // A rollback inside the generator ends the transaction opened above, so it is opened again
  // before storing; otherwise the rows would be written outside it.
  if (transacao.Desfeita()) transacao.Reabrir();
  try {
    TnRaisGravacao gravacao(anoBase);
    // With no result there is nothing to store, yet the commit still follows and keeps what the
    // generator did.
    if (rais) gravacao.Gravar(*rais, semPendencias);
    transacao.Commit();
  } catch (...) {
    progresso.Esconder();
    throw;
  }
  if (anoBase >= 2019) MsgTree(pl::ntMsgAviso, AvisoESocialRais(anoBase));
  // The closing confirmation appears only if the run left no error message in the tree; warnings
  // do not suppress it.
  if (!MsgTreeProprio().TemTipo(pl::ntMsgErro)) MsgTree(pl::ntMsgConfirmacao, "Geração Concluída.");
  progresso.Esconder();
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnmoxDPRaisGeracao);
