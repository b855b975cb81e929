// The co-participation expense file (splitting and reading lines) and the
// company share of an expense, without a database.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "staffdesk/providerfiles/coparticipation/ArquivoCoparticipacao.h"
#include "staffdesk/providerfiles/coparticipation/RateioCoparticipacao.h"

namespace {

using V = std::vector<std::string>;

// Double quotes group a field, so a ";" inside them does not split it, and a doubled quote inside
// them becomes one quote. An empty line gives no fields at all, while a final ";" gives one more,
// empty field. Blanks and tabs around a field are kept.
TEST(CoparticipacaoArquivo, SeparaCamposComAspasEPontoEVirgulaFinal) {
  struct C {
    const char* linha;
    V campos;
  } cs[] = {
      {"", {}},
      {"1;a;b", {"1", "a", "b"}},
      {"1;;b", {"1", "", "b"}},
      {"1;b;", {"1", "b", ""}},
      {"\"a;b\";c", {"a;b", "c"}},
      {"\"diz \"\"oi\"\"\";x", {"diz \"oi\"", "x"}},
      {" a ;\tb", {" a ", "\tb"}},
  };
  for (const C& c : cs) EXPECT_EQ(copart::SepararCampos(c.linha), c.campos) << c.linha;
}

// The three readers return 0 for text they cannot read, so a caller sees the same result for a bad
// value as for a real zero.
TEST(CoparticipacaoArquivo, ValoresLidosComoAImportacaoLe) {
  EXPECT_DOUBLE_EQ(copart::LerDecimal("12,5"), 12.5);
  EXPECT_DOUBLE_EQ(copart::LerDecimal("-3,25"), -3.25);
  EXPECT_DOUBLE_EQ(copart::LerDecimal("1.234,50"), 0);  // thousands point: not a number
  EXPECT_DOUBLE_EQ(copart::LerDecimal("abc"), 0);
  EXPECT_EQ(copart::LerInteiro("12"), 12);
  EXPECT_EQ(copart::LerInteiro("1a"), 0);
  EXPECT_EQ(copart::LerData("15/01/2024"), pl::EncodeDate(2024, 1, 15));
  EXPECT_EQ(copart::LerData("2024-01-15"), 0);
  // The day is checked against the calendar: the text has the right form, but February has no day
  // 31, so it reads as 0.
  EXPECT_EQ(copart::LerData("31/02/2024"), 0);
}

TEST(CoparticipacaoArquivo, LinhaPadraoComOnzeCamposRecusadaEConvertidaLida) {
  std::string erro;
  // A trailing ";" gives the standard line an eleventh field.
  const auto onze = copart::SepararCampos("1;Ana;111.222.333-44;10;01/01/2024;;;0;12,5;Consulta;");
  ASSERT_EQ(onze.size(), 11u);
  EXPECT_FALSE(copart::LerLinhaDespesa(onze, false, 1, erro));
  EXPECT_EQ(erro, "Linha 1: Linha mal formatada. Eram esperadas 10 colunas. Foram encontradas 11 colunas.");
  // An empty line splits into no fields, so the message counts 0 columns. The third argument is
  // only the line number shown in the message.
  EXPECT_FALSE(copart::LerLinhaDespesa(copart::SepararCampos(""), false, 3, erro));
  EXPECT_EQ(erro, "Linha 3: Linha mal formatada. Eram esperadas 10 colunas. Foram encontradas 0 colunas.");

  // Ten fields with the flag false are the standard line. The empty name and the empty second date
  // do not refuse it.
  const auto l = copart::LerLinhaDespesa(
      copart::SepararCampos("1;;111.222.333-44;10;01/01/2024;;222.333.444-55;2,5;12,5;" + std::string(80, 'x')),
      false, 1, erro);
  ASSERT_TRUE(l) << erro;
  EXPECT_EQ(l->CodigoEmpresa, 1);
  EXPECT_EQ(l->CPFFunc, "111.222.333-44");
  EXPECT_EQ(l->CodigoOutEmp, 10);
  EXPECT_EQ(l->DataInicial, pl::EncodeDate(2024, 1, 1));
  EXPECT_EQ(l->CPFDependente, "222.333.444-55");
  EXPECT_DOUBLE_EQ(l->ValorEmpresa, 2.5);
  EXPECT_DOUBLE_EQ(l->Valor, 12.5);
  // A description of 80 characters is cut to 70; its length does not refuse the line.
  EXPECT_EQ(l->Descricao.size(), 70u);
  // With the flag true the line must carry an eleventh field, the expense type, here 2. Empty
  // dates and a CPF of "x" still pass, so the reader does not check those fields.
  const auto c = copart::LerLinhaDespesa(copart::SepararCampos("1;;x;10;;;;0;1;d;2"), true, 1, erro);
  ASSERT_TRUE(c) << erro;
  EXPECT_EQ(c->TipoDespesa, 2);
}

TEST(CoparticipacaoArquivo, CarregaLinhasEmQualquerFimDeLinhaECodificacao) {
  const std::string p = ::testing::TempDir() + "copart_linhas_" + std::to_string(::getpid()) + ".csv";
  // Binary mode keeps the bytes exactly as given, which matters because the line ends are what is
  // being tested.
  auto gravar = [&](const std::string& bytes) {
    std::ofstream f(p, std::ios::binary);
    f << bytes;
  };
  // One file mixes all three line ends: CR LF after "cab", a lone CR after the name and a lone LF
  // after "2". The byte E9 alone is not valid UTF-8 and is read as a single-byte "é".
  gravar("cab\r\n1;Jos\xE9\r2\n3\r\n");
  EXPECT_EQ(copart::CarregarLinhas(p), (V{"cab", "1;José", "2", "3"}));
  // The literal is split after the byte order mark because "c", "a" and "b" are hex digits and
  // would be taken into the \xBF escape. The last line has no line end and is still returned.
  gravar("\xEF\xBB\xBF" "cab\n1;Jos\xC3\xA9");
  EXPECT_EQ(copart::CarregarLinhas(p), (V{"cab", "1;José"}));
  // UTF-16 little endian with its mark. The length 8 is passed because the text contains zero
  // bytes, at which the plain constructor would stop.
  gravar(std::string("\xFF\xFE" "a\0\n\0\xE9\0", 8));
  EXPECT_EQ(copart::CarregarLinhas(p), (V{"a", "é"}));
  std::filesystem::remove(p);
  // The time is a fraction of a day: 13:05:06 is 47106 seconds, divided by 86400. The name ends in
  // year, month, day, hour, minute and second, 250304 and 130506, followed by 000.
  EXPECT_EQ(copart::NomeArquivoConvertido(1, 10, pl::EncodeDate(2025, 3, 4) + (13 * 3600 + 5 * 60 + 6) / 86400.0),
            "ARQUIVO_IMPORTACAO_DESPESAS_MEDICAS_EMP_1_OPER_10_250304130506000.CSV");
}

TEST(CoparticipacaoRateio, PercentualPorPlanoTipoDeDespesaEFaixaEtaria) {
  copart::TnRateioCoparticipacao r;
  // The first percentage of the pair is for expense type 2 and the second for the other expenses,
  // so this holder's company share is 30% or 15%.
  r.AdicionarPlanoTitular(1, 1, 10, {2, {30.0, 15.0}});
  // Null percentages send the calculation to the age bands, unlike a missing plan, which gives the
  // company a share of 0.
  r.AdicionarPlanoTitular(1, 2, 10, {2, {std::nullopt, std::nullopt}});
  r.AdicionarPlanoDependente(1, 2, 10, 1, {std::nullopt, 40.0});
  // Each band starts at its age and holds until the next one starts: 25 falls in the band of 19
  // (20%) and 18 in the band of 0 (10%). Dependants have their own percentages, one point higher
  // here, and use their own age: a dependant aged 30 gets 31%, not the holder's 30%.
  for (auto [idade, perc] : {std::pair{0, 10.0}, {19, 20.0}, {29, 30.0}})
    r.AdicionarFaixa(1, 10, 2, {idade, {perc, perc}, {perc + 1, perc + 1}});
  // Bands of another plan type and of another operator never apply.
  r.AdicionarFaixa(1, 10, 3, {0, {99.0, 99.0}, {99.0, 99.0}});
  r.AdicionarFaixa(1, 11, 2, {0, {77.0, 77.0}, {77.0, 77.0}});
  struct C {
    const char* caso;
    copart::TEntradaRateio e;
    double s, p;
  } cs[] = {
      {"titular mensalidade 30%", {1, 1, 10, 0, 2, 100.0, 0, 40, 0, false}, 30.0, 70.0},
      {"titular outros 15%", {1, 1, 10, 0, 3, 100.0, 0, 40, 0, false}, 15.0, 85.0},
      {"adesão fica com o funcionário", {1, 1, 10, 0, 1, 100.0, 0, 40, 0, false}, 0.0, 100.0},
      {"nulo: faixa de 19 anos aos 25", {1, 2, 10, 0, 2, 100.0, 0, 25, 0, false}, 20.0, 80.0},
      {"nulo: faixa de 0 aos 18", {1, 2, 10, 0, 2, 100.0, 0, 18, 0, false}, 10.0, 90.0},
      {"dependente nulo: faixa do dependente", {1, 2, 10, 1, 2, 100.0, 0, 40, 30, false}, 31.0, 69.0},
      {"dependente outros 40%", {1, 2, 10, 1, 3, 50.0, 0, 40, 30, false}, 20.0, 30.0},
      {"dependente sem plano: 0", {1, 2, 10, 2, 2, 100.0, 0, 40, 30, false}, 0.0, 100.0},
      {"outra operadora sem plano: 0", {1, 1, 11, 0, 2, 100.0, 0, 40, 0, false}, 0.0, 100.0},
      {"só valor empresa, padrão", {1, 1, 10, 0, 2, 0.0, 200.0, 40, 0, false}, 60.0, 0.0},
      {"só valor empresa, convertido", {1, 1, 10, 0, 2, 0.0, 200.0, 40, 0, true}, 60.0, 140.0},
      {"arredondado a 2 casas", {1, 1, 10, 0, 2, 33.33, 0, 40, 0, false}, 10.0, 23.33},
  };
  for (const C& c : cs) {
    // The company share is rounded to two places: 30% of 33.33 is 9.999, which becomes 10.00 and
    // leaves 23.33. When only the company value of 200 is given, the company pays 60; the employee
    // gets 0 on a standard line and the remaining 140 on a converted one.
    const copart::TRateio x = r.CalcularRateio(c.e);
    EXPECT_DOUBLE_EQ(x.Empresa, c.s) << c.caso;
    EXPECT_DOUBLE_EQ(x.Funcionario, c.p) << c.caso;
  }
}

}  // namespace
