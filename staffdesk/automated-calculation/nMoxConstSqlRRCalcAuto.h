#pragma once
// The report options of an automated configuration: the SQL texts that read
// them (each with the parameter :PCODIGOCONFIG) and the field maps through
// which the report generation reads their columns by name.
#include <string>

#include "platform/data/ClientDataSet.h"

namespace staffdesk {

class TnMoxConstSqlRRCalcAuto {
 public:
  // initial configuration with the report list of every step (left joins).
  static std::string GetSelectConfigsIniciais();
  static std::string GetSelectRRCalculo();
  static std::string GetSelectRRContabilizacao();
  static std::string GetSelectRRGPS();
  // ORDEMDEBITOIMPGPS "2" when null.
  static std::string GetSelectGuiaGPS();
  static std::string GetSelectGuiaSindical();
  static std::string GetSelectRRHolerite();
  static std::string GetSelectRRIRRF();
  static std::string GetSelectRRProvisoes();
  static std::string GetSelectRRSEFIP();
  static std::string GetSelectRRSindical();
  // no row without CFGCALCAUTOGUIASFEDERAIS (inner join).
  static std::string GetSelectRRPIS();
};

struct TnMoxMapConfigsIniciais : pl::TFieldMap {
  pl::MapField CodigoConfig{this, "CodigoConfig"},
      CodigoEmpresa{this, "CodigoEmpresa"},
      CodigoGrupoproc{this, "CodigoGrupoproc"},
      PastaArquivos{this, "PastaArquivos"},
      CfgCalcAutoCalculoRR{this, "CfgCalcAutoCalculoRR"},
      CfgCalcAutoSefipRR{this, "CfgCalcAutoSefipRR"},
      CfgCalcAutoProvisoesRR{this, "CfgCalcAutoProvisoesRR"},
      CfgCalcAutoContabilizacaoRR{this, "CfgCalcAutoContabilizacaoRR"},
      CfgCalcAutoGPSRR{this, "CfgCalcAutoGPSRR"},
      CfgCalcAutoIRRFRR{this, "CfgCalcAutoIRRFRR"},
      CfgCalcAutoPISRR{this, "CfgCalcAutoPISRR"},
      CfgCalcAutoHoleriteRR{this, "CfgCalcAutoHoleriteRR"},
      CfgCalcAutoSindicalRR{this, "CfgCalcAutoSindicalRR"};
};
struct TnMoxMapRelatoriosCalculo : pl::TFieldMap {
  pl::MapField CodigoConfig{this, "CodigoConfig"},
      pTipoRel{this, "pTipoRel"},
      pQuebraPaginaAnalitSint{this, "pQuebraPaginaAnalitSint"},
      pNivelOrg{this, "pNivelOrg"},
      pCodigoMoeda{this, "pCodigoMoeda"},
      pDataCotacaoParam{this, "pDataCotacaoParam"},
      pHoraDia{this, "pHoraDia"},
      pOrdenar{this, "pOrdenar"},
      pOrdenarEvento{this, "pOrdenarEvento"},
      pTotalizacao{this, "pTotalizacao"},
      pQuebra_completa{this, "pQuebra_completa"},
      pSepararProvDesc{this, "pSepararProvDesc"},
      pImprimirEventoFGTSPIS{this, "pImprimirEventoFGTSPIS"},
      pImprimirDebitoGPS{this, "pImprimirDebitoGPS"},
      pQuebraPagina_geral{this, "pQuebraPagina_geral"},
      pQuebraImp{this, "pQuebraImp"},
      pDetalharTipoAula{this, "pDetalharTipoAula"},
      pTotalizar{this, "pTotalizar"},
      pExibir{this, "pExibir"},
      pAdicionais{this, "pAdicionais"},
      pExibirFaixaIRRFeINSS{this, "pExibirFaixaIRRFeINSS"},
      pDetalharMemoriaCalcINSS{this, "pDetalharMemoriaCalcINSS"},
      pLogoTipo{this, "pLogoTipo"},
      pZebrarLinha{this, "pZebrarLinha"},
      pExibirUsuario{this, "pExibirUsuario"},
      pDetalharSalarioPorAula{this, "pDetalharSalarioPorAula"},
      pAjustarPagina{this, "pAjustarPagina"},
      pOrdenarFunc{this, "pOrdenarFunc"},
      pQuebraPagina_resumo{this, "pQuebraPagina_resumo"},
      pQuebra_resumo{this, "pQuebra_resumo"},
      ModoPgto{this, "ModoPgto"},
      pLiquido{this, "pLiquido"},
      pQuebraPagina_liquidos{this, "pQuebraPagina_liquidos"},
      pQuebra_Liquidos{this, "pQuebra_Liquidos"},
      pListarDemitido{this, "pListarDemitido"},
      pQuebraPagina_eventos{this, "pQuebraPagina_eventos"},
      pQuebra_eventos{this, "pQuebra_eventos"},
      pEnvioAutoFendo{this, "pEnvioAutoFendo"},
      pTipoEnvioFendo{this, "pTipoEnvioFendo"};
};
struct TnMoxMapRelatoriosContabilizacao : pl::TFieldMap {
  pl::MapField CodigoConfig{this, "CodigoConfig"},
      pListarOutrasEmp{this, "pListarOutrasEmp"},
      pListarTerceiros{this, "pListarTerceiros"},
      DiaMesLancamento{this, "DiaMesLancamento"},
      RegraDataLancamento{this, "RegraDataLancamento"},
      pEnvioAutoFENDO{this, "pEnvioAutoFENDO"},
      pTipoEnvioFENDO{this, "pTipoEnvioFENDO"};
};
struct TnMoxMapRelatoriosGPS : pl::TFieldMap {
  pl::MapField CodigoConfig{this, "CodigoConfig"},
      pImprimirDebito{this, "pImprimirDebito"},
      pOrdenar{this, "pOrdenar"},
      pQuebrarGPS{this, "pQuebrarGPS"},
      pImpConvenio{this, "pImpConvenio"},
      pTipoGPScombo{this, "pTipoGPScombo"},
      pTipo{this, "pTipo"},
      pTotal{this, "pTotal"},
      pQuebraPagina{this, "pQuebraPagina"},
      pQuebra{this, "pQuebra"},
      pListar{this, "pListar"},
      pDetalharCalculo{this, "pDetalharCalculo"},
      pCompensRealiz{this, "pCompensRealiz"},
      pEnvioAutoFENDO{this, "pEnvioAutoFENDO"},
      pTipoEnvioFENDO{this, "pTipoEnvioFENDO"};
};
struct TnMoxMapGuiaGPS : pl::TFieldMap {
  pl::MapField CodigoConfig{this, "CodigoConfig"},
      QtdCopias{this, "QtdCopias"},
      ImpCodigoEmpr{this, "ImpCodigoEmpr"},
      ImpValorTotal{this, "ImpValorTotal"},
      ImpRemun{this, "ImpRemun"},
      ImpGPSPaga{this, "ImpGPSPaga"},
      ImpInferiorLim{this, "ImpInferiorLim"},
      OmiteObs{this, "OmiteObs"},
      ModeloImp{this, "ModeloImp"},
      OrdemDebitoImpGPS{this, "OrdemDebitoImpGPS"},
      IgnorarOutrasEntidades{this, "IgnorarOutrasEntidades"},
      EnvioAutoFENDO{this, "EnvioAutoFENDO"},
      TipoEnvioFENDO{this, "TipoEnvioFENDO"};
};
struct TnMoxMapRelatoriosHolerite : pl::TFieldMap {
  pl::MapField CodigoConfig{this, "CodigoConfig"},
      ConsideraEmiteEnv{this, "ConsideraEmiteEnv"},
      EventoFerias{this, "EventoFerias"},
      ExibirEventoAuxDoenca{this, "ExibirEventoAuxDoenca"},
      ExibirEventoLiquidoZerado{this, "ExibirEventoLiquidoZerado"},
      ExibirFelicitacaoAniversario{this, "ExibirFelicitacaoAniversario"},
      Mensagem{this, "Mensagem"},
      ImprimeTomador{this, "ImprimeTomador"},
      QuantidaDeCopias{this, "QuantidaDeCopias"},
      CodigoMoeda{this, "CodigoMoeda"},
      DiaConversao{this, "DiaConversao"},
      SalarioProfessores{this, "SalarioProfessores"},
      ModoPgto{this, "ModoPgto"},
      pUtilizaSarvela{this, "pUtilizaSarvela"},
      ExibirEventoPlanosaude{this, "ExibirEventoPlanosaude"},
      DetalharEventoPensaoJudicial{this, "DetalharEventoPensaoJudicial"},
      DetalharFaixaINSS{this, "DetalharFaixaINSS"},
      DetalharProfessores{this, "DetalharProfessores"},
      ReferenciaProfessor{this, "ReferenciaProfessor"},
      QuebraRateio{this, "QuebraRateio"},
      OrdemRateio{this, "OrdemRateio"},
      ExibirReferencia{this, "ExibirReferencia"},
      Ordenar{this, "Ordenar"},
      OrdenarEvento{this, "OrdenarEvento"},
      PlataformaFENDO{this, "PlataformaFENDO"},
      EnvioAutoFENDO{this, "EnvioAutoFENDO"},
      TipoEnvioFENDO{this, "TipoEnvioFENDO"},
      PEnvioAutoFENDO{this, "PEnvioAutoFENDO"},
      PTipoEnvioFENDO{this, "PTipoEnvioFENDO"};
};
struct TnMoxMapRelatoriosIRRF : pl::TFieldMap {
  pl::MapField CodigoConfig{this, "CodigoConfig"},
      pTipo{this, "pTipo"},
      pQuebra{this, "pQuebra"},
      pQuebraPagina{this, "pQuebraPagina"},
      pOrigemIRRFBox{this, "pOrigemIRRFBox"},
      pOrdenacao{this, "pOrdenacao"},
      pFiltrar{this, "pFiltrar"},
      pOrdenar{this, "pOrdenar"},
      pEnvioAutoFENDO{this, "pEnvioAutoFENDO"},
      pTipoEnvioFENDO{this, "pTipoEnvioFENDO"};
};
struct TnMoxMapRelatoriosProvisoes : pl::TFieldMap {
  pl::MapField CodigoConfig{this, "CodigoConfig"},
      pQuebraPagina{this, "pQuebraPagina"},
      pQuebra{this, "pQuebra"},
      pNivelOrg{this, "pNivelOrg"},
      pTipo{this, "pTipo"},
      OrdenarEmpresa{this, "OrdenarEmpresa"},
      OrdenarEmpregado{this, "OrdenarEmpregado"},
      pEnvioAutoFENDO{this, "pEnvioAutoFENDO"},
      pTipoEnvioFENDO{this, "pTipoEnvioFENDO"};
};
struct TnMoxMapRelatoriosSEFIP : pl::TFieldMap {
  pl::MapField CodigoConfig{this, "CodigoConfig"},
      pOrdenar{this, "pOrdenar"},
      pQuebraPagina{this, "pQuebraPagina"},
      pQuebraCateg{this, "pQuebraCateg"},
      pTotalizar{this, "pTotalizar"},
      pTipoGPSCombo{this, "pTipoGPSCombo"},
      pOrdenar_Sefip{this, "pOrdenar_Sefip"},
      pListar{this, "pListar"},
      TipoArquivo{this, "TipoArquivo"},
      CodigoImposto{this, "CodigoImposto"},
      VariacaoImposto{this, "VariacaoImposto"},
      ModalidadeArquivo{this, "ModalidadeArquivo"},
      Organograma{this, "Organograma"},
      pEnvioAutoFENDO{this, "pEnvioAutoFENDO"},
      pTipoEnvioFENDO{this, "pTipoEnvioFENDO"};
};
struct TnMoxMapRelatoriosPIS : pl::TFieldMap {
  pl::MapField CodigoConfig{this, "CodigoConfig"},
      CodigoImpostoPIS{this, "CodigoImpostoPIS"},
      VariacaoImpostoPIS{this, "VariacaoImpostoPIS"},
      pEnvioAutoFENDO{this, "pEnvioAutoFENDO"},
      pTipoEnvioFENDO{this, "pTipoEnvioFENDO"};
};
struct TnMoxMapRelatorioSindical : pl::TFieldMap {
  pl::MapField CodigoConfig{this, "CodigoConfig"},
      pQuebra{this, "pQuebra"},
      pQuebraPagina{this, "pQuebraPagina"},
      pTipoGRCS{this, "pTipoGRCS"},
      pOrdenar{this, "pOrdenar"},
      pEnvioAutoFENDO{this, "pEnvioAutoFENDO"},
      pTipoEnvioFENDO{this, "pTipoEnvioFENDO"};
};

// The text of a map member: empty when unbound, null or the dataset has no
// rows.
std::string Texto(const pl::MapField& campo);

}  // namespace staffdesk
