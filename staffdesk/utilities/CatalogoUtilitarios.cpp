/*
 * Builds the menu action of a utility screen from one constant table. GerarAcaoUtilitario takes
 * the class name from the class info, finds the row with ItemCatalogoUtilitario, turns the row's
 * rule into a yes or no with CriarMenuUtilitario and copies the rest onto a new action. Sentinel
 * values in a row mean that the action keeps what it already has. The table is read-only and is
 * the only data shared here; the rule also depends on the configuration at the moment of the call.
 */
#include "staffdesk/utilities/CatalogoUtilitarios.h"

#include <string>

#include "platform/core/Config.h"
#include "platform/core/Exceptions.h"

namespace staffdesk {

namespace {

using R = TnCriarMenuUtilitario;
// The doubled backslash is one backslash in the string. Rows that name this constant move together
// when the path changes; rows with a literal category do not.
constexpr const char* kCorrecao = "08 Utilitários\\100 Correção";

// Values are positional and follow the field order of TnItemCatalogoUtilitario, so a new field in
// the middle of the struct shifts the rows. For TnMoxDPAglutinaCad they read: order 50, image 245,
// rule Regra, -1 to leave CriarHTTP alone, and three switches off. Class names must be unique
// because the search stops at the first match; menu orders need not be, as 11 and 105 each occur
// twice under kCorrecao.
const TnItemCatalogoUtilitario kCatalogo[] = {
    {"TnMoxDPCorrecaoConv", "Correção Conversão GPS", kCorrecao, 100, -1, R::Nao, -1, false, false, false},
    {"TnMoxDPCorrecaoSaldoFGTS", "Correção Saldo FGTS", kCorrecao, 10, -1, R::Padrao, -1, false, false, false},
    {"TnMoxDPCorrecaoPeriodoCalculo", "Correção Período de Cálculo", kCorrecao, 11, -1, R::Padrao, -1, false, false,
     false},
    {"TnMoxDPCorrecaoEstruAbonoPec", "Correção Eventos Abono Pecuniário", kCorrecao, 60, -1, R::Padrao, -1, false,
     false, false},
    {"TnMoxDPCorrecaoEstrAvis13Inden", "Correção Eventos Aviso e 13o Ind. e Eventos Lic. Maternidade", kCorrecao, 70,
     -1, R::Padrao, 0, false, false, false},
    {"TnmoxDPCorrecaoFuncOutraEmp", "Correção Históricos Obras\\Tomadores RAIS", kCorrecao, 105, -1, R::Padrao, -1,
     false, false, false},
    {"TnMoxDPCorrecaoFichaRat", "Correção Ficha Rateada", kCorrecao, 105, -1, R::Padrao, 1, false, false, false},
    {"TnMoxDPCorrecaoPerAquisDir", "Correções Períodos Aquisitivos Diretores", kCorrecao, 111, -1, R::Padrao, -1,
     false, false, false},
    {"TnMoxDPCorrecaoFGTSResc", "Correção FGTS Rescisão", kCorrecao, 20, -1, R::Padrao, 0, false, false, false},
    {"TnMoxDPCorrecaoFGTSRescEvento", "Correção Eventos FGTS Rescisão", kCorrecao, 21, -1, R::Padrao, 0, false, false,
     false},
    {"TnMoxDPCorrIntegFeriasCalc", "Correção Integração Férias X Cálculo", kCorrecao, 110, -1, R::Padrao, -1, false,
     false, false},
    {"TnMoxDPCorrigirIntegracaoFeriasEvdcto", "Correção Integração Férias X Cálculo - Competência Ajuste", kCorrecao,
     411, -1, R::Padrao, -1, false, false, false},
    {"TnMoxDPDuplicarPeriodoCalculo", "Duplicar Períodos de Cálculo com base em Outra Empresa", kCorrecao, 12, -1,
     R::Padrao, 1, false, false, false},
    {"TnMoxDPCorrecaoSeqCalculo", "Correção Sequência de Cálculo", kCorrecao, 11, -1, R::Padrao, -1, false, false,
     false},
    {"TnMoxDPTransfFuncFiliaisLote", "Múltiplas Transferências entre Filiais/Organogramas", "08 Utilitários", 22, -1,
     R::Padrao, -1, false, false, false},
    {"TnMoxDPCorrecaoEmpresaLocMaoObra", "Correção da Rais para Empresas com Locação em Outras Empresa", kCorrecao, 0,
     -1, R::Nao, -1, false, false, false},
    {"TnMoxDPDuplicarContrFunc", "Converter Contrato para Professor Novo", "08 Utilitários", 25, -1, R::Padrao, -1,
     false, false, false},
    {"TnMoxDPExportaEventoVroz", "Exportação Eventos Vroz para outras Empresas", "110 Arquivos", 39, -1, R::Nao, -1,
     false, false, false},
    {"TnMoxDPExcluirEventos", "Excluir Eventos do Cálculo", "08 Utilitários", 26, -1, R::Padrao, -1, false, false,
     false},
    {"TnMoxDPFuncPessoaUnifica", "Unificar Cadastros Duplicados de Pessoas", "08 Utilitários\\70 Funcionários", 50,
     229, R::Regra, -1, false, false, false},
    {"TnMoxDPExportaDadosVroz", "Gerar Registros Específicos da Empresa", "01 Cadastros\\192 Específicos Empresa", 350,
     -1, R::Padrao, -1, true, false, false},
    {"TnMoxDPCorrecaoInssDiretor", "Ajustar PIS/Inscrição do INSS Diretor",
     "08 Utilitários\\105 Saneamento e Adequações ao eSocial", 0, 244, R::Regra, -1, false, false, false},
    {"TnMoxDPAglutinaCad", "Aglutinar Cadastros", "08 Utilitários\\105 Saneamento e Adequações ao eSocial", 50, 245,
     R::Regra, -1, false, false, false},
    {"TnMoxDPCorrecaoCalcPensaoTerc", "Ajustar Cálculo Pensão Judicial Terceiros", kCorrecao, 150, -1, R::Padrao, -1,
     false, false, false},
    {"TnMoxDPLimpezaCadastrosNaoUtilizados", "Limpeza de Cadastros", kCorrecao, 160, -1, R::Padrao, -1, false, false,
     false},
    {"TnMoxDPAjusteOrdemCalculo", "Ajuste de Ordem de Cálculo", "08 Utilitários\\70 Funcionários", 50, 250, R::Padrao,
     -1, false, false, false},
    {"TnMoxDPInativarCadastrosHistoricoPorEmpresa", "Inativar Cadastros Histórico por Empresa", kCorrecao, 210, -1,
     R::Regra, -1, false, false, false},
    {"TnMoxDPExportaDataPgtoRescisorio", "Exportação de datas de pagamentos rescisorios para outros sindicatos",
     "110 Arquivos", 39, -1, R::Nao, -1, false, false, false},
    {"TnMoxDPGerarTabelasMultiplosVinculos", "Gerar Tabelas Múltiplos Vínculos", "08 Utilitários", 23, -1, R::Padrao,
     -1, false, false, false},
    {"TnMoxDPDuplicarEventoProcesso", "Duplicar Eventos em Processos", "01 Cadastros\\040 Sindicatos", 999, -1, R::Nao,
     -1, false, true, false},
    {"TnMoxDPAtualizaCBO", "Atualização de CBO - MTE", "15 Utilitários\\410 Correção", 230, -1, R::Regra, -1, false,
     false, true},
    {"TnMoxDPCorrecaoTipoAdmissao", "Correção Tipo Admissão", kCorrecao, 109, -1, R::Padrao, 1, false, false, true},
    {"TnMoxDPAjusteDataInicialCompensacaoTerceiros", "Ajustar Data Inicial Compensação Terceiros", kCorrecao, 270, -1,
     R::Ocultos, -1, false, false, false},
    {"TnMoxDPCorrecaoStatusEscala", "Alteração Status Baixa Manual para Troca de Escala Prof.",
     "15 Utilitários\\410 Correção", 350, -1, R::Sim, -1, false, false, false},
};

}  // namespace

// A view of the static table, valid for the whole run; no row is copied.
std::span<const TnItemCatalogoUtilitario> CatalogoUtilitarios() { return kCatalogo; }

// Linear search; the returned pointer leads into the static table, so the caller must not free it.
const TnItemCatalogoUtilitario* ItemCatalogoUtilitario(std::string_view classe) {
  // The string_view comparison is by content and case-sensitive: a name differing in one capital
  // is not found.
  for (const auto& i : kCatalogo)
    if (classe == i.Classe) return &i;
  return nullptr;
}

bool CriarMenuUtilitario(TnCriarMenuUtilitario regra) {
  // The enumerators are all handled here; the return after the switch serves a value outside them.
  switch (regra) {
    case R::Nao: return false;
    // Either setting is enough. With UsarDPeSocial off and HabilitaEsocialOcultos on, Regra and
    // Ocultos both give true; the other way round, Regra alone does.
    case R::Regra: return pl::nConfig().GetUsarDPeSocial() || pl::nConfig().GetHabilitaEsocialOcultos();
    case R::Ocultos: return pl::nConfig().GetHabilitaEsocialOcultos();
    case R::Padrao:
    case R::Sim: return true;
  }
  return true;
}

void GerarAcaoUtilitario(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
  const TnItemCatalogoUtilitario* item = ItemCatalogoUtilitario(c.Nome);
  // Raised before NovaAction, so a class missing from the table leaves no half-filled action
  // behind.
  if (!item) throw pl::Exception("Utilitário fora do catálogo: " + c.Nome);
  const std::string selecao = c.VerificaSelecao();
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = item->Category;
  a.SetCaption(item->Caption);
  // Zero means not set here, while for the image it is a negative number, so image 0 can be
  // requested and menu order 0 cannot.
  if (item->MenuIndex != 0) a.MenuIndex = item->MenuIndex;
  if (item->ImageIndex >= 0) a.ImageIndex = item->ImageIndex;
  if (item->SemVerificaSelecao) a.VerificaSelecao.clear();
  a.CriarMenu = CriarMenuUtilitario(item->CriarMenu);
  // Three states in one integer: -1 keeps the action's value, 1 sets true, 0 sets false.
  if (item->CriarHTTP >= 0) a.CriarHTTP = item->CriarHTTP == 1;
  // Only true is written; a row with false leaves the action's own value.
  if (item->MenuSeparador) a.MenuSeparador = true;
  // The host checks rights unless the catalogue switches them off.
  a.SetControlaDireito(!item->SemControlaDireito);
}

}  // namespace staffdesk
