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
  };
  return m;
}

}  // namespace teste
