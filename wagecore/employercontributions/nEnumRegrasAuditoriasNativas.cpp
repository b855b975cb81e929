/*
 * Holds three parallel tables for the audit rules and finds a rule by its description. The
 * position in each table is the numeric value of the enumerator, which ties identifiers, codes and
 * descriptions together, so a new rule must be inserted at the same place in the enum and in all
 * three tables.
 */
#include "wagecore/employercontributions/nEnumRegrasAuditoriasNativas.h"

const std::vector<std::string>& TnRegrasAuditoriasEnum::GetArrayIdentifiers() {
  static const std::vector<std::string> ids = {
      "raNenhum", "ET_1",  "ET_2",  "ET_3",  "ET_4",  "ET_5",  "ET_6", "EP_1", "EP_2", "EP_3",
      "EP_4",     "EP_5",  "EP_6",  "EP_7",  "EP_8",  "EP_9",  "EP_10", "EP_11", "EP_12", "EP_13",
      "EP_14",    "NP_1",  "NP_2",  "NP_3",  "NP_4",  "NP_5",  "NP_6", "NP_7"};
  return ids;
}

const std::vector<int>& TnRegrasAuditoriasEnum::GetArrayValues() {
  // A code differs from the enumerator's own value after the ET_ group: EP_3 is position 9 with
  // code 103, and NP_1 is position 21 with code 201. Casting a code to the enum would therefore
  // give a wrong rule.
  static const std::vector<int> codigos = {0,   1,   2,   3,   4,   5,   6,   101, 102, 103, 104, 105, 106, 107,
                                           108, 109, 110, 111, 112, 113, 114, 201, 202, 203, 204, 205, 206, 207};
  return codigos;
}

const std::vector<std::string>& TnRegrasAuditoriasEnum::GetArrayNames() {
  // Two descriptions occur twice, the manual receipt one (EP_5 and NP_4) and the building
  // registration one (EP_11 and NP_7), so a description alone does not always identify a rule.
  static const std::vector<std::string> descricoes = {
      "Não Informado",
      "Classificação Tributária da Empresa diferente do eSocial",
      "FPAS da Lotação Tributária divergente do eSocial",
      "RAT/FAP ajustado Divergente do eSocial",
      "Incidência tributária dos Eventos divergente do eSocial",
      "Incidência tributária dos Serviços Terceiros divergente do eSocial",
      "Relação de Eventos de Tabela Pendentes/Rejeitados",
      "Empresa Desonerada com Percentual Diferente do Informado no eSocial",
      "Não foi enviado S-1200 para o Trabalhador na Competência",
      "Eventos Periódicos do Trabalhador com status Pendente/Rejeitada na Competência",
      "Lotação atual do Trabalhador com FPAS diferente do Enviado ao eSocial",
      "Trabalhador com recibo informado manualmente",
      "Não foi enviado S-1210 para o Trabalhador na Competência",
      "Relação de Trabalhador recalculado após o envio do S-1200",
      "Relação de Trabalhador recalculado após o envio do S-1210",
      "Empresa Optante do Simples Concomitante com Percentual de Receita Diferente do Informado no eSocial",
      "Não foi enviado S-1280 na Competência",
      "Inscrição da Obra do Trabalhador Divergente com o eSocial",
      "Relação de Trabalhador Classificação Tributária divergente do eSocial",
      "Relação de Trabalhador Lotação Tributária divergente do eSocial",
      "Relação de Terceiros Lotação Tributária divergente do eSocial",
      "Transação S-22XX; S-23XX de (inclusão Retificação, Exclusão) para o Trabalhador com status Rejeitada na "
      "Competência",
      "Não foi enviado S-2299 para o Trabalhador na Competência",
      "Lotação atual do Trabalhador com FPAS diferente do eSocial",
      "Trabalhador com recibo informado manualmente",
      "Trabalhador recalculado após o envio do S-2299 ou S-2399",
      "Rescisão de Trabalhador com salário de contribuição superior a primeira faixa calculada antes da vigência da "
      "nova tabela de INSS",
      "Inscrição da Obra do Trabalhador Divergente com o eSocial"};
  return descricoes;
}

TRegrasAuditorias TnRegrasAuditoriasEnum::NameToEnum(std::string_view descricao) {
  if (descricao.empty()) return raNenhumaRegra;
  const auto& d = GetArrayNames();
  // The scan goes in table order and stops at the first match, so a repeated description gives its
  // EP_ rule. The index can be cast directly because table positions equal enumerator values.
  for (std::size_t i = 0; i < d.size(); ++i)
    if (d[i] == descricao) return static_cast<TRegrasAuditorias>(i);
  return raNenhumaRegra;
}
