// The screen of the export of stored eSocial XML: companies, kinds, events
// and the destination folder handed to the export.
#include <string>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Enums.h"
#include "platform/screens/DM.h"
#include "staffdesk/esocial/nMoxOExportarXMLeSocial.h"

namespace staffdesk {

// The class holds no state between runs: Executar reads the panel, lets TnMoxOExportarXMLeSocial
// do the work and turns its file count and summaries into messages. What gets exported or held
// back is decided in that object, not here.
class TnMoxDPeSocialExportacaoXML : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    pl::TnAction& a = pl::NovaAction(c, l, e);
    a.Category = "110 Arquivos\\115 eSocial";
    a.SetCaption("eSocial - Exportação XML");
    a.MenuIndex = 55;
  }
  std::span<const pl::ParamItemDef> FormParams() const override;

  void Executar() override {
    TnDMDovodOroza::Executar();
    // The parameters get a lookup by alias rather than ready values, so an alias renamed in Form
    // must be renamed wherever it is asked for. Declared before exportacao, the object outlives
    // it, and it is read once more for the folder in the last message.
    const TnParamsExportarXMLeSocial params([this](const char* a) { return Param(a); });
    TnMoxOExportarXMLeSocial exportacao(params);
    // Must precede the Resumo calls, which tell how this run went. An exception here leaves the
    // method with none of the messages below.
    const int arquivos = exportacao.Executar();
    // What was left out of the files to send, and why.
    const std::string deixadas = exportacao.ResumoDeixadas(), semRetorno = exportacao.ResumoSemRetorno();
    // An empty summary means there is nothing to tell and gives no message. This text and
    // semRetorno are kept in variables because they are needed twice: as messages of their own and
    // to choose the closing one.
    if (!deixadas.empty()) MsgTree(pl::ntMsgInformacao, deixadas);
    // Shown as ntMsgAviso, like the next summary, while the others are ntMsgInformacao. The text
    // lives just for this if, as nothing later depends on it.
    if (const std::string recusadas = exportacao.ResumoRecusadas(); !recusadas.empty())
      MsgTree(pl::ntMsgAviso, recusadas);
    if (const std::string anteriores = exportacao.ResumoAnteriores(); !anteriores.empty())
      MsgTree(pl::ntMsgAviso, anteriores);
    if (const std::string outras = exportacao.ResumoAnterioresIndependentes(); !outras.empty())
      MsgTree(pl::ntMsgInformacao, outras);
    // Fetched early but shown last of the summaries. With 0 files and this text or deixadas
    // filled, the closing message says only that no file was written, since claiming that no XML
    // was found would be untrue. With 0 files and both empty it says that none was found; with 12
    // files it gives "12 arquivo(s)" and the folder.
    if (!semRetorno.empty()) MsgTree(pl::ntMsgInformacao, semRetorno);
    // What was written, and where: one folder Empresa_NNNN per company.
    if (arquivos == 0 && (!deixadas.empty() || !semRetorno.empty()))
      MsgTree(pl::ntMsgInformacao, "Nenhum arquivo XML do eSocial gravado.");
    else if (arquivos == 0)
      MsgTree(pl::ntMsgInformacao,
              "Nenhum XML do eSocial encontrado para as empresas e os eventos escolhidos: nenhum arquivo gravado.");
    else
      MsgTree(pl::ntMsgInformacao, std::to_string(arquivos) + " arquivo(s) XML do eSocial gravado(s) em " +
                                       params.FPastaDestino + " (uma pasta Empresa_NNNN por empresa).");
  }

 private:
  static const pl::ParamItemDef Form[];
};

// The choices are written as label=value pairs closed by semicolons, so a label may contain
// neither sign. The event lines are adjacent literals that the compiler joins into one text:
// without its final semicolon, the S-1000 line would run into the S-1005 one. Each event's value
// repeats its code, so a new event needs the code in both places. The kind of XML and the folder
// are marked as required; companies and events are not, so the export can receive either of them
// blank.
const pl::ParamItemDef TnMoxDPeSocialExportacaoXML::Form[] = {
    {.Alias = "pEmpresas", .Caption = "Empresas", .Dicionario = "CodigoEmpresa", .ConsultMultSelect = true,
     .Hint = "Selecione as empresas", .Tipo = pl::TnTipoValor::Intervalo},
    {.Alias = "pTipoXml",
     .Caption = "Tipo do XML",
     .CtrlType = pl::ntcCheckListBox,
     .CtrlNameValues = "Envio=1;Retorno=2",
     .Hint = "Selecione quais os tipos de XML para exportar",
     .Requerid = true,
     .Tipo = pl::TnTipoValor::Opcoes},
    {.Alias = "pEventos",
     .Caption = "Eventos",
     .CtrlType = pl::ntcCheckTreeView,
     .CtrlNameValues =
                       "S-1000 Informações do Empregador/Contribuinte e Órgão Público=S-1000;"
                       "S-1005 Tabela de Estabelecimentos, Obras de Construção Civil ou Unidades de Órgãos Públicos=S-1005;"
                       "S-1010 Tabela de Rubricas=S-1010;"
                       "S-1020 Tabela de Lotações Tributárias=S-1020;"
                       "S-1030 Tabela de Cargos/Empregos Públicos=S-1030;"
                       "S-1035 Tabela de Carreiras Públicas=S-1035;"
                       "S-1040 Tabela de Funções/Cargos em Comissão=S-1040;"
                       "S-1050 Tabela de Horários/Turnos de Trabalho=S-1050;"
                       "S-1060 Tabela de Ambientes de Trabalho=S-1060;"
                       "S-1070 Tabela de Processos Administrativos/Judiciais=S-1070;"
                       "S-1080 Tabela de Operadores Portuários=S-1080;"
                       "S-1200 Remuneração de trabalhador vinculado ao Regime Geral de Previd. Social=S-1200;"
                       "S-1210 Pagamentos de Rendimentos do Trabalho=S-1210;"
                       "S-1250 Aquisição de Produção Rural=S-1250;"
                       "S-1260 Comercialização da Produção Rural Pessoa Física=S-1260;"
                       "S-1270 Contratação de Trabalhadores Avulsos Não Portuários=S-1270;"
                       "S-1280 Informações Complementares aos Eventos Periódicos=S-1280;"
                       "S-1295 Solicitação de Totalização para Pagamento em Contingência=S-1295;"
                       "S-1298 Reabertura dos Eventos Periódicos=S-1298;"
                       "S-1299 Fechamento dos Eventos Periódicos=S-1299;"
                       "S-1300 Contribuição Sindical Patronal=S-1300;"
                       "S-2190 Admissão de Trabalhador - Registro Preliminar=S-2190;"
                       "S-2200 Cadastramento Inicial do Vínculo e Admissão/Ingresso de Trabalhador=S-2200;"
                       "S-2205 Alteração de Dados Cadastrais do Trabalhador=S-2205;"
                       "S-2206 Alteração de Contrato de Trabalho=S-2206;"
                       "S-2210 Comunicação de Acidente de Trabalho=S-2210;"
                       "S-2220 Monitoramento da saúde do trabalhador=S-2220;"
                       "S-2230 Afastamento Temporário=S-2230;"
                       "S-2240 Condições Ambientais do Trabalho - Fatores de Risco=S-2240;"
                       "S-2241 Insalubridade/Periculosidade/Aposentadoria Especial=S-2241;"
                       "S-2250 Aviso Prévio=S-2250;"
                       "S-2260 Convocação para Trabalho Intermitente=S-2260;"
                       "S-2298 Reintegração=S-2298;"
                       "S-2299 Desligamento=S-2299;"
                       "S-2300 Trabalhador Sem Vínculo de Emprego/Estatutário - Início=S-2300;"
                       "S-2306 Trabalhador Sem Vínculo de Emprego/Estatutário - Alteração Contratual=S-2306;"
                       "S-2399 Trabalhador Sem Vínculo de Emprego/Estatutário - Término=S-2399;"
                       "S-3000 Exclusão de eventos=S-3000;",
     .Tipo = pl::TnTipoValor::Opcoes},
    {.Alias = "pPastaDestino", .Caption = "Pasta de Destino", .Dicionario = "DICDIRETORIO", .Requerid = true,
     .Tipo = pl::TnTipoValor::Texto},
};
// The span takes its length from the array, so an item added to Form needs no count changed, and
// it stays valid because the array is static.
std::span<const pl::ParamItemDef> TnMoxDPeSocialExportacaoXML::FormParams() const { return Form; }

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPeSocialExportacaoXML);
