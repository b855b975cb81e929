#pragma once
// The members of the catalogue around third parties and contracts (their
// details, the contract, people and transfer look-ups), as their tables
// give them: caption, key, selection check, object type, twin and every
// menu placement (path, caption, order, mark A).
#include <optional>
#include <string>
#include <vector>

namespace teste {

struct MembroDetalhe {
  struct Menu {
    std::string categoria, caption;
    std::optional<int> ordem;
    bool marcaA = false;
  };
  const char* classe;
  int tipo;
  const char* caption;  // "" for a variant
  const char* chave;    // nullptr: left to the base
  const char* check;    // nullptr: left to the base
  const char* cadCons;
  std::vector<Menu> menus;
  const char* varianteDe = "";
};

inline const std::vector<MembroDetalhe>& MembrosCatalogoDetalhes() {
  static const char* const cfg = "Configurações\\60 Folha de Pagamento\\000 Consulta";
  static const char* const cfgs = "10 Configurações";
  static const char* const fer = "01 Cadastros\\00 Consultas\\02 Funcionários\\050 Férias";
  static const char* const eve = "01 Cadastros\\00 Consultas\\030 Eventos";
  static const char* const cad2 = "01 Cadastros\\00 Consultas\\02 Cadastros";
  static const char* const cad = "01 Cadastros\\00 Consultas\\02 Funcionários\\010 Cadastros";
  static const std::vector<MembroDetalhe> m = {
      {"TnMoxDCTerceiroServico", 2, "Serviços prestados por Terceiro", "CODIGOTERC;CODIGOSERVICO", nullptr,
       "nMoxDMTerceiroServico",
       {{"01 Cadastros\\00 Consultas\\205 Terceiros", "Serviços prestados por Terceiro", 100},
        {"00 Consultas", "Serviços prestados por Terceiro", 0}}},
      {"TnMoxDCTerceiroTribProdRural", 2, "Opção Tributaria Produtor Rural", "CODIGOTERC;DATAINICIALCOMPET",
       "CODIGOTERC", "nMoxDMTerceiroTribProdRural",
       {{"01 Cadastros\\00 Consultas\\205 Terceiros", "Opção Tributaria Produtor Rural", 100}}},
      {"TnMoxDCTerceiroDependente", 2, "Consulta Terceiro Dependente", "CODIGOTERC;CODIGODEPEND", "CODIGOTERC",
       "nMoxDMTerceiroDependente", {{"00 Consultas", "Consulta Terceiro Dependente", 0}}},
      {"TnMoxDCTerceiroBancoMultVinculo", 2, "Banco do Terceiro", "INSCRFEDERAL;CODIGOEMPRESA;CODIGOTERC",
       "CodigoEmpresa", "",
       {{"01 Cadastros\\00 Consultas\\03 Terceiros", "Banco do Terceiro - Múltiplos Vínculos", 50}}},
      {"TnMoxDCServicoTerc", 2, "Serviço Terceiros", "CODIGOSERVICO", nullptr, "nMoxDMServicoTerc",
       {{"01 Cadastros\\00 Consultas\\03 Terceiros", "Serviço Terceiros", 40}, {"00 Consultas", "Serviço Terceiros", 0}}},
      {"TnMoxDCPessoasETerceiros", 2, "Pessoas e/ou Terceiros", "CODIGOEMPRESA;DOC", "CODIGOEMPRESA", "",
       {{"01 Cadastros\\00 Consultas", "Pessoas e/ou Terceiros", 10}}},
      {"TnMoxDCFuncContrato", 2, "Contratos de Empregados", "CODIGOEMPRESA;CODIGOFUNCCONTR",
       "CODIGOEMPRESA;DataDem_MAIORIGUAL", "nMoxDMFuncContrato",
       {{cad, "Contratos de Empregados", 20}, {cfg, "Contratos de Empregados", std::nullopt}}},
      {"TnMoxDCFuncContratoEstab", 2, "", "", "", "",
       {{cad, "Contratos de Empregados", 20}, {cfg, "Contratos de Empregados", std::nullopt}},
       "TnMoxDCFuncContrato"},
      {"TnMoxDCFuncionario", 2, "Contratos de Empregados", "CODIGOEMPRESA;CODIGOFUNCCONTR",
       "CodigoEmpresa;DataDem_MAIORIGUAL", "nMoxDMFuncionario",
       {{cad, "Contratos de Funcionários", 20}, {cfg, "Contratos de Empregados", std::nullopt}}},
      {"TnMoxDCFuncionarioProf", 2, "Contratos de Empregados", "CODIGOEMPRESA;CODIGOFUNCCONTR",
       "CodigoEmpresa;DataDem_MAIORIGUAL", "nMoxDMFuncionario",
       {{cad, "Contratos de Empregados de Professor", 20}, {cfg, "Contratos de Empregados", std::nullopt}}},
      {"TnMoxDCFuncionarioDest", 2, "Contratos de Empregados", "CODIGOEMPRESA;CODIGOFUNCCONTR", nullptr, "",
       {{cad, "Contratos de Empregados - Destino", 20}, {cfg, "Contratos de Empregados", std::nullopt}}},
      {"TnMoxDCFuncContratoMultVinc", 2, "Contratos de Empregados", "INSCRFEDERAL;CODIGOEMPRESA;CODIGOFUNCCONTR",
       nullptr, "nMoxDMFuncContrato", {{cad, "Contratos de Empregados Múltiplo Vínculo", 0, true}}},
      {"TnmoxDCEmpresaMultiploVinculo", 2, "Empresas", "TIPOMULTVINCULO;INSCRFEDERAL;CODIGOEMPRESA", nullptr,
       "nKivDMEmpresa",
       {{"01 Cadastros\\00 Consultas", "Empresas", 1},
        {"01 Cadastros\\00 Consultas\\00 Corvane", "Empresas - Múltiplos Vínculos", 1},
        {"", "Empresas", std::nullopt}}},
      {"TnMoxDCFuncContratoFuncContratoPre", 2, "Contratos de Empregados", "CODIGOEMPRESA;CODIGOFUNCCONTR",
       "CodigoEmpresa", "nMoxDMFuncContrato", {{"02 Funcionários\\010 Cadastros", "Contratos de Empregados", 20, true}}},
      {"TnMoxDCFuncPessoa", 2, "Cadastro Geral", "CODIGOFUNCPESSOA", "CodigoEmpresa", "nMoxDMFuncPessoa",
       {{"01 Cadastros\\00 Consultas", "Cadastro Geral", 10}, {"01 Cadastros\\00 Consultas", "Cadastro Geral", 10, true}}},
      {"TnMoxDCFuncLocal", 2, "Transferência de Funcionário", "CODIGOEMPRESA;CodigoFuncContr;DATATRANSF",
       "CodigoEmpresa;DataDem_MAIORIGUAL;DataTransf_MAIORIGUAL", "",
       {{"01 Cadastros\\00 Consultas\\02 Funcionários\\030 Históricos", "Locais/Filiais/Tomadores de Serviços", 70},
        {"02 Consultas", "Transferência de Funcionário", 0, true}}},
      {"TnMoxDMTerceiroServico", 1, "Terceiro Serviço", "CODIGOTERC;CODIGOSERVICO", nullptr, "nMoxDCTerceiroServico",
       {{"01 Cadastros\\53 Terceiros", "Serviços prestados por Terceiro", 0},
        {"00 Consultas", "Serviços prestados por Terceiro", 0}}},
      {"TnMoxDMTerceiroTribProdRural", 1, "Opção Tributaria Produtor Rural", "CODIGOTERC;DATAINICIALCOMPET",
       "CODIGOTERC", "nMoxDCTerceiroTribProdRural",
       {{"01 Cadastros\\205 Terceiros", "Opção Tributaria Produtor Rural", 100}}},
      {"TnMoxDMTerceiroDependente", 1, "Terceiros Dependente", "CODIGOTERC;CODIGODEPEND", "CODIGOTERC",
       "nMoxDCTerceiroDependente",
       {{"03 Terceiros\\02 Terceiros", "Terceiros Dependente", 0},
        {"00 Consultas", "Terceiros Dependente", 0},
        {"00 Consultas", "Terceiros Dependente", 0}}},
      {"TnMoxDMLotacaoTributaria", 1, "Lotação Tributária", "CODIGOEMPRESA;ORIGEMLOTACAO;CODIGOFPAS;TIPOLOTACAO;CODIGOLOTACAO",
       "CODIGOEMPRESA", "nMoxDCLotacaoTributaria",
       {{cfgs, "Lotação Tributária", 80}, {cfgs, "Lotação Tributária", 80}}},
      {"TnMoxDCLotacaoTributaria", 2, "Lotação Tributaria", "CODIGOEMPRESA;ORIGEMLOTACAO;CODIGOFPAS;TIPOLOTACAO;CODIGOLOTACAO",
       "CODIGOEMPRESA", "nMoxDMLotacaoTributaria",
       {{cfgs, "Lotação Tributaria", 80}, {cfgs, "Lotação Tributária", 80}}},
      {"TnMoxDMLotacaoTributariaDet", 1, "Detalhes da Lotação Tributária",
       "CODIGOEMPRESA;ORIGEMLOTACAO;CODIGOFPAS;TIPOLOTACAO;CODIGOLOTACAO;COMPETINICIAL", "CODIGOEMPRESA",
       "nMoxDCLotacaoTributariaDet",
       {{cfgs, "Detalhes da Lotação Tributária", 81}, {cfgs, "Detalhes da Lotacao Tributaria", 81}}},
      {"TnMoxDCLotacaoTributariaDet", 2, "Detalhes da Lotação Tributária",
       "CODIGOEMPRESA;ORIGEMLOTACAO;CODIGOFPAS;TIPOLOTACAO;CODIGOLOTACAO;COMPETINICIAL", nullptr,
       "nMoxDMLotacaoTributariaDet", {{cfgs, "Detalhes da Lotacao Tributaria", 81}}},
      {"TnMoxDMOrganogramaLotacao", 1, "Lotação Organograma",
       "CODIGOEMPRESA;CODIGOESTAB;CLASSIFORGAN;ORIGEMLOTACAO;CODIGOFPAS;TIPOLOTACAO;CODIGOLOTACAO;COMPETINICIAL",
       "CODIGOEMPRESA", "nMoxDCOrganogramaLotacao", {{"03 Configurações", "Lotação Organograma", 0}}},
      {"TnMoxDMOrganogramaLotacaoDetalhe", 1, "", "", "", "",
       {{"03 Configurações", "Lotação Organograma", 0}, {"03 Configurações", "Lotação Organograma", 0}},
       "TnMoxDMOrganogramaLotacao"},
      {"TnMoxDMOrganogramaLotacaoCfgInteligente", 1, "", "", "", "",
       {{"03 Configurações", "Lotação Organograma", 0}, {"03 Configurações", "Lotação Organograma", 0}},
       "TnMoxDMOrganogramaLotacao"},
      {"TnMoxDMOrganogramaLotacaoKiv", 1, "", "", "", "",
       {{"Configurações\\60 Folha de Pagamento", "Lotação Organograma", 0}}, "TnMoxDMOrganogramaLotacao"},
      {"TnMoxDCCfgEstabMoxLotacao", 2, "Cadastro da Lotação Filial",
       "CODIGOEMPRESA;CODIGOESTAB;ORIGEMLOTACAO;CODIGOLOTACAO;CODIGOFPAS;TIPOLOTACAO;COMPETINICIAL", "CODIGOEMPRESA",
       "nMoxDMCfgEstabMoxLotacao", {{"", "Cadastro da Lotação Filial", 0}}},
      {"TnMoxDCFPAS", 2, "Cadastro de FPAS", "CODIGOFPAS", "CODIGOFPAS", "nMoxDMFPAS", {{"", "Cadastro de FPAS", 0}}},
      {"TnMoxDCLotacao", 2, "Lotações", "CODIGOEMPRESA;CODIGOLOTACAO", "CODIGOEMPRESA", "",
       {{"01 Cadastros\\00 Consultas\\030 Eventos", "Lotações", 10}, {cfgs, "Lotações", 0}}},
      {"TnMoxDMEscritDigitalTempo", 1, "Gerenciador de Tempo", "CHAVE", "", "nMoxDCEscritDigitalTempo",
       {{"10 Configurações\\", "Gerenciador de Tempo", 4}, {"10 Configurações\\", "Gerenciador de Tempo", 14}}},
      {"TnMoxDCEscritDigitalTempo", 2, "Gerenciador de Tempo", "CHAVE", "", "nMoxDMEscritDigitalTempo",
       {{cad2, "Gerenciador de Tempo", std::nullopt}}},
      {"TnMoxDMeSocialPrecedeSocial", 1, "Eventos - eSocial", nullptr, "", "nMoxDCeSocialPrecedeSocial",
       {{"02 Cadastros\\Consultas", "Eventos - eSocial", std::nullopt}}},
      {"TnMoxDMeSocialPrecedEFDReinf", 1, "Eventos - Reinf", nullptr, "", "nMoxDCeSocialPrecedEFDReinf",
       {{"02 Cadastros\\Consultas", "Eventos - Reinf", std::nullopt}}},
      {"TnMoxDCeSocialPrecedeSocial", 2, "Eventos - eSocial", nullptr, "", "nMoxDMeSocialPrecedeSocial",
       {{cad2, "Eventos - eSocial", std::nullopt}}},
      {"TnMoxDCeSocialPrecedEFDReinf", 2, "Eventos - Reinf", nullptr, "", "nMoxDMeSocialPrecedEFDReinf",
       {{cad2, "Eventos - Reinf", std::nullopt}}},
      {"TnmoxDMeSocialPrecedRegra", 1, "Eventos - eSocial  Regra Precedência ", "ESCRITURACAO;EVENTO;SEQ", "",
       "nMoxDCeSocialPrecedRegra", {{"02 Cadastros\\Consultas", "Eventos - eSocial  Regra Precedência ", 0}}},
      {"TnMoxDCeSocialPrecedRegra", 2, "Eventos - eSocial  Regra Precedência ", "ESCRITURACAO;EVENTO;SEQ", "",
       "nmoxDMeSocialPrecedRegra", {{cad2, "Eventos - eSocial  Regra Precedência ", 0}}},
      {"TnMoxDCeSocialEvento", 2, "Evento eSocial", "CODIGOEVENTOESOCIAL", nullptr, "nMoxDMeSocialEvento",
       {{"01 Cadastros\\00 Consultas\\010 Gerais", "Evento eSocial", 50}, {"00 Consultas", "Evento eSocial", 0}}},
      {"TnMoxDCPeriodoCalculo", 2, "Período de Cálculo", "CODIGOEMPRESA;CODIGOPERCALCULO", "", "",
       {{"04 Cálculo\\000 Consulta", "Período de Cálculo", 10, true}, {cfg, "Período de Cálculo", 10, true}}},
      {"TnMoxDCPeriodoCalculo2", 2, "", "", "", "",
       {{"04 Cálculo\\000 Consulta", "Período de Cálculo", 10, true}, {cfg, "Período de Cálculo", 10, true}},
       "TnMoxDCPeriodoCalculo"},
      {"TnMoxDCPeriodoCalculoRascunho", 2, "", "", "", "",
       {{"00 Áreas de Trabalho\\02 Cálculo do Dissídio", "Consulta do Período de Cálculo Rascunho", 10, true}},
       "TnMoxDCPeriodoCalculo"},
      {"TnMoxDCPeriodoCalculoEfetivado", 2, "", "", "", "",
       {{"00 Áreas de Trabalho\\02 Cálculo do Dissídio", "Consulta do Período de Cálculo Efetivado", 10, true}},
       "TnMoxDCPeriodoCalculo"},
      {"TnMoxDCVale", 2, "Vales", "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAVALE;SEQ",
       "CodigoEmpresa;DataVale_MAIORIGUAL;DataDem_MAIORIGUAL", "",
       {{"01 Cadastros\\00 Consultas\\04 Cálculo\\060 Vales", "Vales", 20}, {cfg, "Vales", std::nullopt}}},
      {"TnMoxDCPeriodoAquis", 2, "Período Aquisitivo do Funcionário", "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL",
       "CodigoEmpresa;DataFinal_MAIORIGUAL;DataDem_MAIORIGUAL", "",
       {{fer, "Período Aquisitivo do Funcionário", 10},
        {"02 Funcionários\\050 Férias\\000 Consulta", "Período Aquisitivo do Funcionário", std::nullopt}}},
      {"TnMoxDCReciboFerias", 2, "Recibo de Férias",
       "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL;DATAINICIALFERIAS;SEQRECIBOFERIAS",
       "CodigoEmpresa;DataFinalFerias_MAIORIGUAL;DataDem_MAIORIGUAL", "",
       {{fer, "Recibo de Férias", 20}, {cfg, "Recibo de Férias", std::nullopt}}},
      {"TnMoxDCAdtoFerias", 2, "Adiantamento de Férias", "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL;DATAADTO",
       "CodigoEmpresa;DataAdto_MAIORIGUAL;DataDem_MAIORIGUAL", "",
       {{fer, "Adiantamento de Férias", 50}, {cfg, "Adiantamento de Férias", std::nullopt}}},
      {"TnMoxDCEvento", 2, "Evento", "CODIGOEVENTO", nullptr, "",
       {{eve, "Evento", 10}, {cfg, "Evento", std::nullopt}, {eve, "Evento", 10, true}}},
      {"TnMoxDCEventoFeriasMovim", 2, "", "", "", "", {{eve, "Evento", 10}}, "TnMoxDCEvento"},
      {"TnMoxDCOFEventoFeriasMovim", 2, "Evento", nullptr, nullptr, "", {{eve, "Evento", 10}}},
      {"TnMoxDCEventoDecTerAdiant", 2, "Evento", "CODIGOEVENTO", nullptr, "",
       {{eve, "Evento - Décimo Terceiro Adiantamento", 10}}},
      {"TnMoxDCEstrutura", 2, "Estrutura", "CODIGOESTRUT", nullptr, "nMoxDMEstrutura",
       {{eve, "Estrutura", 20}, {cfg, "Estrutura", std::nullopt}, {cfg, "Estrutura", std::nullopt, true}}},
  };
  return m;
}

}  // namespace teste
