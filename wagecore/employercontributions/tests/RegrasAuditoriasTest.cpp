// The native audit rules: codes, descriptions and their conversions.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Exceptions.h"
#include "wagecore/employercontributions/nEnumRegrasAuditoriasNativas.h"

namespace {

using R = TnRegrasAuditoriasEnum;

// Codes come in blocks: 0 for raNenhum, ET from 1, EP from 101 and NP from 201. The table takes
// the first and last rule of each block, so a shifted number shows up at an edge, and each code is
// checked in both directions.
TEST(RegrasAuditorias, CodigoDeCadaRegraEVolta) {
  struct Caso {
    TRegrasAuditorias regra;
    int codigo;
    const char* identificador;
  };
  const Caso casos[] = {{raNenhum, 0, "raNenhum"}, {ET_1, 1, "ET_1"},  {ET_6, 6, "ET_6"},   {EP_1, 101, "EP_1"},
                        {EP_7, 107, "EP_7"},       {EP_14, 114, "EP_14"}, {NP_1, 201, "NP_1"}, {NP_5, 205, "NP_5"},
                        {NP_7, 207, "NP_7"}};
  for (const Caso& c : casos) {
    EXPECT_EQ(R::EnumToValue(c.regra), c.codigo) << c.identificador;
    EXPECT_EQ(R::ValueToEnum(c.codigo), c.regra) << c.identificador;
    EXPECT_EQ(R::GetName(c.regra, pl::tiEnumName), c.identificador);
    EXPECT_EQ(R::GetInfo(c.regra, pl::tiValue), std::to_string(c.codigo));
  }
  // The 28 entries match 1 + 6 + 14 + 7: the "none" rule plus the ET, EP and NP blocks.
  EXPECT_EQ(R::GetEnums().size(), 28u);
  EXPECT_EQ(R::GetEnums().back(), NP_7);
  // The text overload takes a fallback code: "205" converts by itself, while "x" is no number and
  // falls back to 114, which is EP_14.
  EXPECT_EQ(R::ValueToEnum("205", 0), NP_5);
  EXPECT_EQ(R::ValueToEnum("x", 114), EP_14);
}

TEST(RegrasAuditorias, CodigoSemRegraLevantaErroDeConversao) {
  // These values lie just outside the blocks: 7 follows ET_6, 100 precedes EP_1, 208 follows NP_7,
  // and -1 is below raNenhum.
  for (int codigo : {7, -1, 100, 208}) {
    try {
      R::ValueToEnum(codigo);
      // Without this failure the test would pass silently if no exception were thrown.
      ADD_FAILURE() << codigo;
    } catch (const pl::EConvertError& e) {
      EXPECT_EQ(e.Message(), "O Parâmetro \"" + std::to_string(codigo) +
                                 "\" passado não \r\n corresponde a um Tipo Enumerado");
    }
  }
}

TEST(RegrasAuditorias, DescricaoDaRegra) {
  EXPECT_EQ(R::GetName(EP_7, pl::tiName), "Relação de Trabalhador recalculado após o envio do S-1200");
  EXPECT_EQ(R::GetName(EP_7, pl::tiValue), "");
  // Rules have no separate description list: its kind 1 is the identifier.
  EXPECT_EQ(R::GetDescription(EP_7, pl::tiName), "EP_7");
  EXPECT_TRUE(R::GetArrayDescription().empty());
  // Two rules share each of these texts: the first is found.
  EXPECT_EQ(R::NameToEnum("Trabalhador com recibo informado manualmente"), EP_5);
  EXPECT_EQ(R::NameToEnum("Inscrição da Obra do Trabalhador Divergente com o eSocial"), EP_11);
  EXPECT_EQ(R::NameToEnum("Não foi enviado S-2299 para o Trabalhador na Competência"), NP_2);
  // A text with no match gives raNenhumaRegra instead of the exception that ValueToEnum raises.
  // The match is exact, so a lower-case first letter or the identifier itself finds nothing.
  EXPECT_EQ(R::NameToEnum(""), raNenhumaRegra);
  EXPECT_EQ(R::NameToEnum("trabalhador com recibo informado manualmente"), raNenhumaRegra);
  EXPECT_EQ(R::NameToEnum("EP_5"), raNenhumaRegra);
}

TEST(RegrasAuditorias, TextosParaTelasESQL) {
  // A list is wrapped in parentheses, with identifiers quoted and codes bare; a single rule gets
  // no parentheses.
  EXPECT_EQ(R::ValorParaSQL({ET_1, EP_2}, pl::tiValue), "(1, 102)");
  EXPECT_EQ(R::ValorParaSQL({ET_1, EP_2}, pl::tiEnumName), "('ET_1', 'EP_2')");
  EXPECT_EQ(R::ValorParaSQL(NP_5, pl::tiValue), "205");
  // The code is padded to two digits in the label only, so the part after the equals sign stays 3
  // and not 03.
  EXPECT_EQ(R::NamesValues({ET_3}, pl::tiValueName), "03 - RAT/FAP ajustado Divergente do eSocial=03\r\n");
  EXPECT_EQ(R::NamesValues({ET_3, EP_10}, pl::tiName),
            "RAT/FAP ajustado Divergente do eSocial=03\r\nNão foi enviado S-1280 na Competência=110\r\n");
  try {
    R::NamesValues({ET_3}, pl::tiEnumName);
    ADD_FAILURE();
  } catch (const pl::Exception& e) {
    EXPECT_EQ(e.Message(), "Utilize somente TINAME ou TIVALUENAME para o evento NamesValues. Revise o código.");
  }
  // Implode adds a space after the separator it is given.
  EXPECT_EQ(R::Implode({ET_1, ET_2, ET_3}, pl::tiValue, ";"), "1; 2; 3");
  // Here tiName yields the identifier, whereas in NamesValues the same kind yields the
  // description.
  EXPECT_EQ(R::Implode({EP_7, NP_5}, pl::tiName, ";"), "EP_7; NP_5");
  EXPECT_TRUE(R::EstaNoArray(EP_8, {EP_7, EP_8}));
  EXPECT_FALSE(R::EstaNoArray(NP_5, {EP_7, EP_8}));
  // For two lists one common element is enough: ET_1 is missing from the second, but NP_5 is in
  // both.
  EXPECT_TRUE(R::EstaNoArray(std::vector<TRegrasAuditorias>{ET_1, NP_5}, std::vector<TRegrasAuditorias>{NP_5}));
  // The code must lie in the range and also belong to a rule: 115 is inside 101 to 199 but has no
  // rule, and 205 has a rule but is outside 101 to 114.
  EXPECT_TRUE(R::GetValueInRange(107, 101, 114));
  EXPECT_FALSE(R::GetValueInRange(115, 101, 199));
  EXPECT_FALSE(R::GetValueInRange(205, 101, 114));
}

}  // namespace
