#include "staffdesk/frame/nMoxDPAreaTrabalhoRescisao.h"

#include <initializer_list>

#include "platform/core/Config.h"
#include "platform/core/ModeFlags.h"

namespace staffdesk {

namespace {

struct TnEntrada {
  const char* caption;
  const char* classe;
  bool foraDaNuvem = false;  // only outside the cloud edition
  bool foraDoHttp = false;   // only outside the HTTP server program
};

bool Mostrar(const TnEntrada& e) { return !(e.foraDaNuvem && pl::EhCloud()) && !(e.foraDoHttp && pl::EhHttpExe()); }

void Grupo(pl::TnMenu& menu, const char* titulo, std::initializer_list<TnEntrada> entradas) {
  pl::TnMenu::Item& g = menu.Add(titulo);
  for (const TnEntrada& e : entradas)
    if (Mostrar(e)) menu.AddItem(g, e.caption, e.classe);
}

void SubMenu(pl::TnMenu& menu, pl::TnMenu::Item& grupo, const char* titulo, std::initializer_list<TnEntrada> entradas,
             bool foraDaNuvem = false) {
  if (foraDaNuvem && pl::EhCloud()) return;
  pl::TnMenu::Item& sub = menu.AddItem(grupo, titulo, "");
  for (const TnEntrada& e : entradas)
    if (Mostrar(e)) menu.AddSubitem(sub, e.caption, e.classe);
}

}  // namespace

void CriarMenuAreaTrabalhoRescisao(pl::TnMenu& menu) {
  Grupo(menu, "Simulações",
        {{"Simular Rescisão", "nmoxRRSimulaRescisao"},
         {"Simulação de Rescisões", "TnMoxDPRescisaoColetivaSimul", true},
         {"Limpar Simulação de Rescisões", "TnMoxDPRescisaoColetivaSimulLimp", true}});
  Grupo(menu, "Aviso Prévio",
        {{"Aviso Prévio Individual", "TnMoxDMFUNCAVISOPREVIO"},
         {"Aviso Prévio Coletivo", "TnMoxDPAvisoPrevioColetivo", true},
         {"Cancelamento Aviso Prévio", "TnMoxDMFuncAvisoPrevioCanc", true},
         {"Lote Aviso Prévio/Rescisão Coletiva", "TnMoxDMAvisoPrevRescColet", true},
         {"Limpar do Aviso Prévio/Rescisão Coletiva", "TnMoxDPAvisoPrevRescColetLimpeza", true}});
  Grupo(menu, "Rescisões",
        {{"Rescisão Normal/Complementar", "TnMoxDMRescisao"},
         {"Rescisão Coletiva", "TnMoxDPRescisaoColetiva", false, true},
         {"Reintegração", "TnMoxDMFuncContrReintegracao"},
         {"Resilição de Professor", "TnMoxDMResilicao"},
         {"FGTS Rescisão", "TnMoxDMFGTSRescisao", false, true},
         {"Outras Informações Rescisão", "TnMoxDMRescisaoOut"},
         {"Cálculo GRFC Atraso", "TnmoxDPGRFCCalcAtraso", false, true},
         {"Geração ITRD", "TnmoxDPGeracaoITRD", false, true}});
  Grupo(menu, "Arquivos",
        {{"Exportação Bancária de Salários", "TnmoxDPExportSal"},
         {"GRRF/FGTS Digital", "TnmoxDPGerarGRRF"},
         {"HomologNet", "TnMoxDPGerarHomologaNet", true},
         {"Seguro Desemprego - (SDWeb)", "TnMoxDPGerarSeguroDesemprego"},
         {"Recomposição Saldo Rescisório", "TnMoxDPFGTSDigitalArqSimpliRecompHist"}});
  pl::TnMenu::Item& relatorios = menu.Add("Relatórios");
  SubMenu(menu, relatorios, "Simulação de Rescisão",
          {{"Demonstrativo Rescisão Simulação", "nmoxRRDemonstRescisaoSimul"},
           {"Líquidos de Rescisões Simulação", "nmoxRRLiquidoRescisaoSimul"}},
          true);
  SubMenu(menu, relatorios, "Aviso Prévio",
          {{"Aviso Prévio", "nmoxRRAvisoPrevioCAviPrevGraf"},
           {"Aviso Prévio com Rescisão", "nmoxRRAvisoPrevioCRescGraf"},
           {"Aviso Prévio (Manual)", "nmoxRRAvisoPrevioSRescGraf"},
           {"Aviso Prévio Cadastrado", "nmoxRRAvisoPrevioCadastroGrafico"},
           {"Rescisão Antecipada Empresa", "nmoxRRContratoExpCRescEmpGraf"},
           {"Rescisão Antecipada Empresa (Manual)", "nmoxRRContratoExpSRescEmpGraf"},
           {"Rescisão Experiência pela Empresa no Término", "nmoxRRRescisaoContratoExpEmpGraf"}});
  SubMenu(menu, relatorios, "Acordo Trabalhista",
          {{"Acordo Trabalhista Com Aviso Prévio", "nmoxRRAcordoTrabalhistaComAviso"},
           {"Acordo Trabalhista Sem Aviso Prévio", "nmoxRRAcordoTrabalhistaSemAviso"}});
  SubMenu(menu, relatorios, "Pedido de Demissão",
          {{"Comunicação Rescisão Justa Causa", "nmoxRRComunicacaoContrTrabGraf"},
           {"Dispensa Aviso Prévio", "nmoxRRAvisoPrevioFuncGraf"},
           {"Pedido Demissão com Aviso Prévio", "nmoxRRPedidoDemCAviPrevGraf"},
           {"Pedido Demissão com Rescisão", "nmoxRRPedidoDemCRescGraf"},
           {"Pedido Demissão (Manual)", "nmoxRRPedidoDemSRescGraf"},
           {"Rescisão Antecipada Funcionário com Aviso Prévio", "nmoxRRContratoExpCAviPrevFuncGraf"},
           {"Rescisão Antecipada Funcionário com Rescisão", "nmoxRRContratoExpCRescFuncGraf"},
           {"Rescisão Antecipada Funcionário (Manual)", "nmoxRRContratoExpSRescFuncGraf"},
           {"Rescisão Experiência pelo Funcionário no Término", "nmoxRRRescisaoContratoExpFuncGraf"}});
  SubMenu(menu, relatorios, "Rescisão",
          {{"Demonstrativo Rescisão", "nmoxRRDemonstRescisao"},
           {"Demonstrativo Rescisão Reintegração", "nmoxRRDemonstRescisaoReint"},
           {"Guia Rec Rescisório FGTS", "nmoxRRGRFCFGTSGrafico"},
           {"GRRF-Guia Rec Rescisório do FGTS", "nmoxRRGRFCFGTSDemons"},
           {"Líquidos de Rescisões", "nmoxRRLiquidoRescisao"},
           {"Rescisões Calculadas", "nmoxRRRescisaoCalculada"}});
  SubMenu(menu, relatorios, "Recibo",
          {{"Recibo Rescisão", "nmoxRRReciboRescisaoGrafico"},
           {"Recibo Rescisão Branco", "nmoxRRReciboRescisaoBrancoGrafico"},
           {"Recibo Rescisão Evento", "nmoxRRReciboRescisaoPorEventoGraf"}},
          true);
  SubMenu(menu, relatorios, "Termos",
          {{"Termo de Comparecimento", "nmoxRRTermoComparecimento"},
           {"Termo de Compromisso de Retificação do TRCT", "nmoxRRTermoComprRetificacaoTRCT"},
           {"Termo de Homologação de Contrato de Trabalho", "nmoxRRTermoHomologacao"},
           {"Termo de Quitação de Contrato de Trabalho", "nmoxRRTermoQuitacao"},
           {"Termo de Rescisão do Contrato de Trabalho", "nmoxRRTermoRescisaoCtroTrab"}});
  if (!pl::EhCloud()) menu.AddItem(relatorios, "Sequências - Relatórios Rescisão", "TnMoxDPRelatorioSeqRescisao");
}

void TnMoxDPAreaTrabalhoRescisao::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                   const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "00 Áreas de Trabalho";
  a.SetCaption("Rescisão");
  a.MenuIndex = 9;
  a.MenuSeparador = false;
  a.SetControlaDireito(false);
  a.CriarMenu = true;
  a.CriarHTTP = true;
}

void TnMoxDPAreaTrabalhoRescisao::DataModuleCreate() {
  pl::TnDMDovodOrozaAreaTrabalho::DataModuleCreate();
  FNaoCriarTrans = true;
}

void TnMoxDPAreaTrabalhoRescisao::CriarMenu(pl::TnMenu& menu) {
  pl::TnDMDovodOrozaAreaTrabalho::CriarMenu(menu);
  CriarMenuAreaTrabalhoRescisao(menu);
}

std::string TnMoxDPAreaTrabalhoRescisao::GetDescricao() {
  return "Aqui você pode conferir todos os processos referentes à Rescisão, incluindo Relatórios, Cálculo da "
         "Rescisão e Emissão da GRRF";
}

std::string TnMoxDPAreaTrabalhoRescisao::GetLinkAjuda() {
  return pl::nConfig().GetString(pl::EhHttp() || pl::EhHttpExe() ? "AjudaAreaRescisaoWeb" : "AjudaAreaRescisao");
}

}  // namespace staffdesk
